#include "configstore.h"
#include "mainwindow.h"
#include "nomirclink.h"
#include "testsupport.h"
#include "updatedialog.h"
#include "updateserver.h"
#include "urlrecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// A small HTTP server on 127.0.0.1 in the place of the update server. It
// records every request line; it answers each request with body at once, or,
// while holding, keeps it waiting until answer() is called.
class VersionServer : public QObject
{
public:
    VersionServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, &VersionServer::accept);
    }

    QString base(const QString &path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }

    QByteArray body;
    QByteArray rawReply; // when set, sent as it is in the place of an answer, and the connection closed
    bool rawReplyHeldOpen = false; // closed by closeRawReply() only, not as it is sent
    bool holding = false;
    bool endless = false; // sends body, then more lines for as long as the client reads (256 MiB at most)
    qint64 sent = 0;      // bytes sent as endless
    bool clientLeft = false;
    int connections = 0;
    QStringList requests; // "GET /version.txt"
    QList<QTcpSocket *> waiting;

    void closeRawReply()
    {
        if (rawReplySocket)
            rawReplySocket->disconnectFromHost();
    }

    void answer(int index, const QByteArray &text)
    {
        QTcpSocket *socket = waiting.at(index);
        waiting[index] = nullptr;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(text.size()) + "\r\n\r\n" + text);
        socket->disconnectFromHost();
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &received = pending[socket];
        received += socket->readAll();
        if (!received.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = received.left(received.indexOf("\r\n")).split(' ');
        requests << QString::fromLatin1(words.value(0) + ' ' + words.value(1));
        pending.remove(socket);
        waiting << socket;
        if (!rawReply.isNull()) {
            socket->write(rawReply);
            if (rawReplyHeldOpen)
                rawReplySocket = socket;
            else
                socket->disconnectFromHost();
        } else if (endless)
            sendWithoutEnd(socket);
        else if (!holding)
            answer(waiting.size() - 1, body);
    }

    void sendWithoutEnd(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body);
        const QByteArray lines = QByteArray(64, 'x').append('\n').repeated(4096);
        const auto more = [this, socket, lines] {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < (1 << 20)
                   && sent < (qint64(256) << 20)) {
                socket->write(lines);
                sent += lines.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        connect(socket, &QTcpSocket::disconnected, this, [this] { clientLeft = true; });
        more();
    }

    QTcpServer server;
    QPointer<QTcpSocket> rawReplySocket;
    QHash<QTcpSocket *, QByteArray> pending;
};

// Runs the event loop until done() holds; false after ten seconds without.
bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // bounds each wait for an event
    wake.start(50);
    while (!done()) {
        if (clock.hasExpired(10000))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The address of the update server, given the way a user gives it: in the options file.
void setServer(const QString &address)
{
    QSettings options(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("settings"));
    options.setValue(QStringLiteral("updateServer"), address);
    options.sync();
    loadOptions();
}

// A port on which nothing listens.
QString closedPortBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
}

// What an update dialog showed when it ran.
struct ShownDialog
{
    QString version;
    bool plainVersion = false;
    QStringList changes;
    bool autoCheck = false;
    bool modalChildOfWindow = false;
};

ShownDialog readDialog(QDialog *shown, QWidget *window)
{
    ShownDialog seen;
    auto *dialog = qobject_cast<UpdateDialog *>(shown);
    if (!dialog)
        return seen;
    seen.version = dialog->versionLabel->text();
    seen.plainVersion = dialog->versionLabel->textFormat() == Qt::PlainText;
    for (int row = 0; row < dialog->changeList->count(); ++row)
        seen.changes << dialog->changeList->item(row)->text();
    seen.autoCheck = dialog->autoCheckBox->isChecked();
    seen.modalChildOfWindow = dialog->parentWidget() == window && dialog->isModal();
    return seen;
}

enum Outcome { Newer, NotNewer, Failure };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void requestPath_data();
    void requestPath();
    void noServerSet_data();
    void noServerSet();
    void manualWhileStartupPending();
    void replyWhileDialogOpen();
    void checkBoxFollowsAndIsStoredAtExit();
    void dialogContents_data();
    void dialogContents();
    void dialogArrangement();
    void dialogTextsAreFixed();
    void boundedRequest_data();
    void boundedRequest();
    void brokenReplies_data();
    void brokenReplies();
    void downloadPage_data();
    void downloadPage();

private:
    std::unique_ptr<NoMircLink> noMirc;
    std::unique_ptr<VersionServer> server;
};

void TestUpdateCheck::initTestCase()
{
    qRegisterMetaType<QNetworkReply *>();
}

void TestUpdateCheck::init()
{
    for (const char *file : {"settings", "general"})
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QLatin1String(file)).clear();
    noMirc.reset(new NoMircLink);
    server.reset(new VersionServer);
    setServer(server->base());
}

void TestUpdateCheck::cleanup()
{
    server.reset();
    noMirc.reset();
}

void TestUpdateCheck::replies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("changes");

    const QStringList none;
    QTest::addRow("newer, three notes and an empty line")
        << QByteArray("Pendra|0.4.0.137\nFirst note\nSecond note\nThird note\n\n") << Newer << "0.4.0.137"
        << QStringList{"First note", "Second note", "Third note"};
    QTest::addRow("equal") << QByteArray("Pendra|0.4.0.136\nA note") << NotNewer << "" << none;
    QTest::addRow("older") << QByteArray("Pendra|0.3.99.999") << NotNewer << "" << none;
    QTest::addRow("newer third part") << QByteArray("Pendra|0.4.1.0") << Newer << "0.4.1.0" << none;
    QTest::addRow("newer first part") << QByteArray("Pendra|1.0.0.0") << Newer << "1.0.0.0" << none;
    QTest::addRow("x last part counts as 0") << QByteArray("Pendra|0.4.0.x") << NotNewer << "" << none;
    QTest::addRow("x third part counts as 0") << QByteArray("Pendra|0.4.x.137") << Newer << "0.4.x.137" << none;
    QTest::addRow("white space around parts") << QByteArray("Pendra| 0 . 4 . 0 . 137 ") << Newer
                                              << " 0 . 4 . 0 . 137 " << none;
    QTest::addRow("two parts") << QByteArray("Pendra|0.5\nA note") << Failure << "" << none;
    QTest::addRow("five parts") << QByteArray("Pendra|0.4.0.137.1") << Failure << "" << none;
    QTest::addRow("no bar") << QByteArray("Pendra\n0.4.0.137") << Failure << "" << none;
    QTest::addRow("no bar, CR LF") << QByteArray("Pendra\r\n") << Failure << "" << none;
    QTest::addRow("other letter case") << QByteArray("pendra|0.4.0.137") << Failure << "" << none;
    QTest::addRow("name not trimmed") << QByteArray("Pendra |0.4.0.137") << Failure << "" << none;
    QTest::addRow("CR LF with blank lines") << QByteArray("Pendra|0.4.0.137\r\nFirst\r\n\r\nSecond\r\n\r\n")
                                            << Newer << "0.4.0.137" << QStringList{"First", "Second"};
    QTest::addRow("CR after the version") << QByteArray("Pendra|0.4.0.137\r") << Newer << "0.4.0.137" << none;
    QTest::addRow("equal, CR LF") << QByteArray("Pendra|0.4.0.136\r\n") << NotNewer << "" << none;
    QTest::addRow("UTF-8 note") << QByteArray("Pendra|0.4.0.137\nCaf\xc3\xa9 \xe2\x9c\x93") << Newer << "0.4.0.137"
                                << QStringList{QString::fromUtf8("Caf\xc3\xa9 \xe2\x9c\x93")};
    QTest::addRow("markup shown as written") << QByteArray("Pendra|0.5.0.0 <b>beta</b>\n<i>note</i>") << Newer
                                             << "0.5.0.0 <b>beta</b>" << QStringList{"<i>note</i>"};
    QTest::addRow("empty body") << QByteArray() << Failure << "" << none;
    QTest::addRow("no server at all") << QByteArray("unused") << Failure << "" << none;
}

// Each version file against a start-up check, then a manual one from the menu.
void TestUpdateCheck::replies()
{
    QFETCH(QByteArray, body);
    QFETCH(Outcome, outcome);
    QFETCH(QString, version);
    QFETCH(QStringList, changes);

    const bool unreachable = QTest::currentDataTag() == QLatin1String("no server at all");
    server->body = body;
    if (unreachable)
        setServer(closedPortBase());
    DialogScript script;
    QList<ShownDialog> shown;
    const auto answer = [&shown](MainWindow *window) {
        return [&shown, window](QDialog *dialog) {
            shown << readDialog(dialog, window);
            return int(QDialog::Rejected);
        };
    };

    MainWindow window; // the start-up check goes out here
    QAction *entry = window.checkForUpdatesAction; // Help > Check For Updates
    script.answerDialog(answer(&window));
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    QVERIFY(entry->isEnabled());
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    // A start-up check shows only a newer version, and leaves the entry alone.
    QCOMPARE(script.dialogs.size(), outcome == Newer ? 1 : 0);
    QVERIFY(script.messages.isEmpty());
    QVERIFY(entry->isEnabled());

    script.answerDialog(answer(&window));
    entry->trigger();
    QVERIFY(!entry->isEnabled());
    QVERIFY(waitUntil([&] { return replies.size() == 2; }));
    QVERIFY(entry->isEnabled());
    if (outcome == Newer) {
        QCOMPARE(script.dialogs, QList<QString>({QStringLiteral("UpdateDialog"), QStringLiteral("UpdateDialog")}));
        QVERIFY(script.messages.isEmpty());
        for (const ShownDialog &dialog : qAsConst(shown)) {
            QCOMPARE(dialog.version, version);
            QVERIFY(dialog.plainVersion);
            QCOMPARE(dialog.changes, changes);
            QVERIFY(dialog.autoCheck);
            QVERIFY(dialog.modalChildOfWindow);
        }
    } else {
        QVERIFY(script.dialogs.isEmpty());
        QCOMPARE(script.messages.size(), 1);
        const DialogSeam::Message &box = script.messages.first();
        QCOMPARE(box.kind, DialogSeam::MessageKind::Information);
        QCOMPARE(box.title, QStringLiteral("Updates"));
        QCOMPARE(box.text, outcome == NotNewer ? QStringLiteral("No new updates were found.")
                                               : QStringLiteral("Error checking for updates."));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    const QStringList expected = unreachable ? QStringList() : QStringList{QStringLiteral("GET /version.txt"), QStringLiteral("GET /version.txt")};
    QCOMPARE(server->requests, expected);
    QVERIFY(window.findChildren<UpdateDialog *>().isEmpty()); // the dialog went when it closed
}

void TestUpdateCheck::requestPath_data()
{
    QTest::addColumn<QString>("path"); // below the server's root
    QTest::addColumn<QString>("request");

    QTest::addRow("root without slash") << "" << "GET /version.txt";
    QTest::addRow("root") << "/" << "GET /version.txt";
    QTest::addRow("folder") << "/pendra/" << "GET /pendra/version.txt";
    QTest::addRow("folder without slash") << "/pendra" << "GET /pendra/version.txt";
}

void TestUpdateCheck::requestPath()
{
    QFETCH(QString, path);
    QFETCH(QString, request);

    server->body = "Pendra|0.4.0.136";
    setServer(server->base(path));
    MainWindow window;
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    QCOMPARE(server->requests, QStringList{request});
}

void TestUpdateCheck::noServerSet_data()
{
    QTest::addColumn<QString>("address"); // %1: the local server's port

    QTest::addRow("not set") << "";
    QTest::addRow("blank") << "   ";
    QTest::addRow("no scheme") << "127.0.0.1:%1";
    QTest::addRow("ftp") << "ftp://127.0.0.1:%1/";
    QTest::addRow("no host") << "http://";
    QTest::addRow("file") << "file:///tmp/";
}

// Without a usable address nothing leaves the machine: the start-up check says
// nothing, a manual check fails at once, and the menu entry stays enabled.
void TestUpdateCheck::noServerSet()
{
    QFETCH(QString, address);

    setServer(address.contains(QLatin1String("%1")) ? address.arg(server->base().section(':', 2).section('/', 0, 0))
                                                     : address);
    server->body = "Pendra|0.4.0.137";
    DialogScript script;
    MainWindow window;
    QAction *entry = window.checkForUpdatesAction; // Help > Check For Updates
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    entry->trigger();
    QCOMPARE(script.messages.size(), 1); // at once, no reply awaited
    QCOMPARE(script.messages.first().text, QStringLiteral("Error checking for updates."));
    QVERIFY(entry->isEnabled());

    // A check with a usable address afterwards is the only one that reaches the server.
    setServer(server->base());
    server->body = "Pendra|0.4.0.136";
    entry->trigger();
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    QCOMPARE(script.messages.size(), 2);
    QCOMPARE(script.messages.last().text, QStringLiteral("No new updates were found."));
    QCOMPARE(server->connections, 1);
    QCOMPARE(server->requests, QStringList{QStringLiteral("GET /version.txt")});
    QVERIFY(script.dialogs.isEmpty());
}

// The first reply to arrive is handled, as a manual one; the other is not, and
// both reply objects go.
void TestUpdateCheck::manualWhileStartupPending()
{
    server->holding = true;
    DialogScript script;
    MainWindow window;
    QAction *entry = window.checkForUpdatesAction; // Help > Check For Updates
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    QList<QPointer<QNetworkReply>> objects;
    connect(window.network(), &QNetworkAccessManager::finished, this,
            [&objects](QNetworkReply *reply) { objects << reply; });
    QVERIFY(waitUntil([&] { return server->waiting.size() == 1; }));
    entry->trigger();
    QVERIFY(!entry->isEnabled());
    QVERIFY(waitUntil([&] { return server->waiting.size() == 2; }));

    server->answer(0, "Pendra|0.4.0.136");
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages.first().text, QStringLiteral("No new updates were found."));
    QVERIFY(entry->isEnabled());

    server->answer(1, "Pendra|0.4.0.137");
    QVERIFY(waitUntil([&] { return replies.size() == 2; }));
    QCOMPARE(script.messages.size(), 1);
    QVERIFY(script.dialogs.isEmpty());
    QVERIFY(entry->isEnabled());

    QCOMPARE(objects.size(), 2);
    QCoreApplication::sendPostedEvents(); // the manager posts each deletion
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QNetworkReply> &reply : qAsConst(objects))
        QVERIFY(reply.isNull());
}

// A reply that arrives while the update dialog is open is not handled.
void TestUpdateCheck::replyWhileDialogOpen()
{
    server->holding = true;
    DialogScript script;
    MainWindow window;
    QAction *entry = window.checkForUpdatesAction; // Help > Check For Updates
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    QVERIFY(waitUntil([&] { return server->waiting.size() == 1; }));
    entry->trigger();
    QVERIFY(waitUntil([&] { return server->waiting.size() == 2; }));

    bool secondArrived = false;
    bool entryDisabledMeanwhile = false;
    script.answerDialog([&](QDialog *) {
        // The reply being handled is announced to the other receivers only after the handler.
        const int announced = replies.size();
        server->answer(1, "Pendra|0.4.0.136");
        secondArrived = waitUntil([&] { return replies.size() == announced + 1; });
        entryDisabledMeanwhile = !entry->isEnabled();
        return int(QDialog::Rejected);
    });
    server->answer(0, "Pendra|0.4.0.137\nA note");
    QVERIFY(waitUntil([&] { return !script.dialogs.isEmpty(); }));
    QVERIFY(secondArrived);
    QVERIFY(entryDisabledMeanwhile); // the manual check lasts as long as the dialog
    QCOMPARE(script.dialogs.size(), 1);
    QVERIFY(script.messages.isEmpty());
    QVERIFY(entry->isEnabled());
}

// The dialog's box shows the start-up setting and sets it at each toggle; the
// setting is written at exit, and the next start asks nothing.
void TestUpdateCheck::checkBoxFollowsAndIsStoredAtExit()
{
    server->body = "Pendra|0.4.0.137";
    DialogScript script;
    QList<bool> boxStates;
    QList<bool> settingStates;
    // Notes the box and the window's setting as the dialog opens and after each click.
    const auto clickBox = [&](MainWindow *window, int clicks) {
        return [&, window, clicks](QDialog *shown) {
            QCheckBox *box = qobject_cast<UpdateDialog *>(shown)->autoCheckBox;
            for (int click = 0; click <= clicks; ++click) {
                if (click > 0)
                    box->click();
                boxStates << box->isChecked();
                settingStates << window->checkUpdatesAtStart;
            }
            return int(QDialog::Rejected);
        };
    };

    {
        MainWindow window;
        QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
        script.answerDialog(clickBox(&window, 1));
        QVERIFY(waitUntil([&] { return replies.size() == 1; }));
        QCOMPARE(boxStates, QList<bool>({true, false}));
        QCOMPARE(settingStates, QList<bool>({true, false}));
        QVERIFY(window.close());
    }
    QSettings options(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("settings"));
    QCOMPARE(options.value(QStringLiteral("chkup")), QVariant(false));

    // The next start asks nothing; a manual check still shows the dialog, its box unticked.
    boxStates.clear();
    settingStates.clear();
    MainWindow window;
    QVERIFY(!window.checkUpdatesAtStart);
    script.answerDialog(clickBox(&window, 2));
    // The first request of this window: its network access is made here.
    window.checkForUpdatesAction->trigger();
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    QCOMPARE(server->requests.size(), 2); // the first start's and this manual one
    QCOMPARE(boxStates, QList<bool>({false, true, false}));
    QCOMPARE(settingStates, QList<bool>({false, true, false}));
}

void TestUpdateCheck::dialogContents_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");

    QTest::addRow("headline") << "headlineLabel" << "label" << "Pendra Updates found a new version of Pendra:";
    QTest::addRow("version") << "versionLabel" << "label_2" << "";
    QTest::addRow("check box") << "autoCheckBox" << "checkBox" << "Check for updates automatically";
    QTest::addRow("ok") << "okButton" << "pushButton" << "Ok";
    QTest::addRow("download") << "downloadButton" << "pushButton_2" << "Download Page";
    QTest::addRow("changes label") << "changesLabel" << "label_3" << "Whats new:";
    QTest::addRow("change list") << "changeList" << "listWidget" << "";
}

void TestUpdateCheck::dialogContents()
{
    QFETCH(QString, member);
    QFETCH(QString, objectName);
    QFETCH(QString, text);

    QWidget parent;
    UpdateDialog dialog(&parent);
    const QMap<QString, QWidget *> members = {
        {"headlineLabel", dialog.headlineLabel}, {"versionLabel", dialog.versionLabel},
        {"autoCheckBox", dialog.autoCheckBox},   {"okButton", dialog.okButton},
        {"downloadButton", dialog.downloadButton}, {"changesLabel", dialog.changesLabel},
        {"changeList", dialog.changeList},
    };
    QWidget *widget = members.value(member);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), objectName);
    QCOMPARE(widget->parent(), &dialog);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);

    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pendra Update!"));
    QVERIFY(dialog.isModal());
    // The drawn 414 x 271 is the smallest size; the dialog starts at the
    // smallest size its texts fit in and can be made larger.
    QCOMPARE(dialog.minimumSize().expandedTo(QSize(414, 271)), dialog.minimumSize());
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QVERIFY(dialog.maximumWidth() > dialog.minimumWidth());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.versionLabel->font().family(), dialog.font().family());
    QCOMPARE(dialog.versionLabel->font().pointSize(), 13);
    QVERIFY(!dialog.autoCheckBox->isChecked());
    QCOMPARE(dialog.changeList->count(), 0);

    dialog.setVersion(QStringLiteral("<b>2.0.0.0</b>"));
    dialog.addChange(QStringLiteral("one"));
    dialog.addChange(QString());
    QCOMPARE(dialog.versionLabel->text(), QStringLiteral("<b>2.0.0.0</b>"));
    QCOMPARE(dialog.versionLabel->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.changeList->count(), 2);
    QCOMPARE(dialog.changeList->item(0)->text(), QStringLiteral("one"));

    // Each toggle of the box is announced with its state; Ok closes.
    QSignalSpy announced(&dialog, &UpdateDialog::checkForUpdate);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.autoCheckBox, Qt::LeftButton);
    QTest::mouseClick(dialog.autoCheckBox, Qt::LeftButton);
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.at(0).first().toBool(), true);
    QCOMPARE(announced.at(1).first().toBool(), false);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// The headline with the version after it, "Whats new:" and the notes below,
// and along the bottom the check box on the left and the two buttons on the
// right, at the drawn margins; a longer version widens the dialog.
void TestUpdateCheck::dialogArrangement()
{
    UpdateDialog dialog(nullptr);
    dialog.setVersion(QStringLiteral("0.4.0.137"));
    dialog.show();
    const int width = dialog.width();
    const QRect headline = dialog.headlineLabel->geometry();
    const QRect version = dialog.versionLabel->geometry();
    const QRect changes = dialog.changesLabel->geometry();
    const QRect list = dialog.changeList->geometry();
    const QRect box = dialog.autoCheckBox->geometry();
    const QRect download = dialog.downloadButton->geometry();
    const QRect ok = dialog.okButton->geometry();

    QCOMPARE(headline.topLeft(), QPoint(10, 10));
    QVERIFY(version.left() > headline.right());
    QCOMPARE(version.center().y(), headline.center().y());
    QCOMPARE(changes.left(), 10);
    QVERIFY(changes.top() > headline.bottom());
    QCOMPARE(list.left(), 10);
    QVERIFY(list.top() > changes.bottom());
    QCOMPARE(list.right(), width - 10);
    QCOMPARE(box.left(), 10);
    QVERIFY(box.top() > list.bottom());
    QVERIFY(download.left() > box.right());
    QVERIFY(ok.left() > download.right());
    QCOMPARE(ok.right(), width - 10);
    QCOMPARE(ok.bottom(), dialog.height() - 9);
    QCOMPARE(download.center().y(), ok.center().y());

    dialog.setVersion(QStringLiteral("0.4.0.137 (the release of many, many mended faults)"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(dialog.width() > width);
    QVERIFY(dialog.versionLabel->width() >= dialog.versionLabel->sizeHint().width());

    // A server's endless version and notes leave the dialog on the screen,
    // the version cut short, a note read by scrolling the list.
    const QString endless = QStringLiteral("9.9.9.9") + QString(60000, QLatin1Char('x'));
    dialog.setVersion(endless);
    dialog.addChange(QString(60000, QLatin1Char('y')));
    QCoreApplication::sendPostedEvents();
    QVERIFY2(dialog.width() <= dialog.screen()->availableGeometry().width(), qPrintable(QString::number(dialog.width())));
    QVERIFY(dialog.rect().contains(dialog.okButton->geometry()));
    const QString shown = dialog.versionLabel->text();
    QVERIFY(shown.size() < 200);
    QVERIFY2(shown.startsWith(QStringLiteral("9.9.9.9xx")), qPrintable(shown));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(dialog.versionLabel->width() >= dialog.versionLabel->sizeHint().width());
}

void TestUpdateCheck::dialogTextsAreFixed()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translation/pendra_fr.qm")));
    QCoreApplication::installTranslator(&translator);
    UpdateDialog dialog(nullptr);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pendra Update!"));
    QCOMPARE(dialog.changesLabel->text(), QStringLiteral("Whats new:"));
    QCOMPARE(dialog.okButton->text(), QStringLiteral("Ok"));
}

void TestUpdateCheck::boundedRequest_data()
{
    QTest::addColumn<bool>("endless");
    QTest::addRow("server never answers") << false;
    QTest::addRow("server sends without end") << true;
}

// Neither a server that never answers nor one that never stops sending holds
// the check: it fails as usual, in bounded time and memory, and the menu
// entry comes back.
void TestUpdateCheck::boundedRequest()
{
    QFETCH(bool, endless);
    const int limitMs = 500;
    setUpdateRequestTimeoutForTesting(limitMs);
    const auto restore = qScopeGuard([] { setUpdateRequestTimeoutForTesting(0); });
    QCOMPARE(updateRequestTimeoutMs(), limitMs);
    server->holding = !endless;
    server->endless = endless;
    server->body = "Pendra|0.4.0.137\n";
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("settings"))
        .setValue(QStringLiteral("chkup"), false);
    DialogScript script;
    MainWindow window;
    QAction *entry = window.checkForUpdatesAction;
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    QElapsedTimer clock;
    clock.start();
    entry->trigger();
    QVERIFY(!entry->isEnabled());
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    const qint64 took = clock.elapsed();
    // Cut at the size bound long before the time limit, or at the time limit.
    QVERIFY2(took < limitMs + 2000, qPrintable(QString::number(took)));
    QVERIFY(entry->isEnabled());
    QVERIFY(script.dialogs.isEmpty());
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].text, QStringLiteral("Error checking for updates."));
    QCOMPARE(server->requests, QStringList{QStringLiteral("GET /version.txt")});
    if (endless) {
        // What the client took in is bounded by what was sent before it left.
        QVERIFY(waitUntil([&] { return server->clientLeft; }));
        QVERIFY2(server->sent < (qint64(32) << 20), qPrintable(QString::number(server->sent)));
    }
}

void TestUpdateCheck::brokenReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("message"); // empty: the update dialog
    // Whether the connection ends only once the client has taken in what came,
    // as a connection that drops in the middle of a reply does. (A chunked
    // reply cut short is not among the rows: Qt takes it for a whole one when
    // it sees the end of the connection before it reads the last bytes.)
    QTest::addColumn<bool>("endsOnceRead");

    const QByteArray head("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n");
    const QString failed = QStringLiteral("Error checking for updates.");
    // clang-format off
    // The connection ends before the whole file came: what came is no version file.
    QTest::addRow("cut short") << head + "Content-Length: 100\r\n\r\nPendra|0.4.0.13" << failed << true;
    QTest::addRow("cut short, newer") << head + "Content-Length: 100\r\n\r\nPendra|0.4.0.137\nFirst no" << failed << true;
    QTest::addRow("chunks broken") << head + "Transfer-Encoding: chunked\r\n\r\nzz\r\nPendra|0.4.0.137\r\n0\r\n\r\n" << failed << false;
    QTest::addRow("no HTTP") << QByteArray("Pendra|0.4.0.137\n") << failed << false;
    // Compressed bytes are not unpacked, so no reply holds more than it brought.
    QTest::addRow("compressed") << head + "Content-Encoding: gzip\r\nContent-Length: 37\r\n\r\n"
                                   + QByteArray::fromHex("1f8b08000000000002030b48cd4b294aac31d033d133d0333436e702003df69dbf11000000") << failed << false;
    // A redirection is not followed; its body is read as any other.
    QTest::addRow("redirected") << QByteArray(head).replace("200 OK", "302 Found") + "Location: /other.txt\r\nContent-Length: 0\r\n\r\n" << failed << false;
    QTest::addRow("whole, with a status error") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 16\r\nConnection: close\r\n\r\nPendra|0.4.0.137") << "" << false;
    QTest::addRow("whole, without a length") << head + "\r\nPendra|0.4.0.137\n" << "" << false;
    // clang-format on
}

// A reply that did not come whole, or not as HTTP, fails the check, however
// much of a version file it holds; one that came whole is read whatever its
// status says.
void TestUpdateCheck::brokenReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    QFETCH(bool, endsOnceRead);

    server->rawReply = reply;
    server->rawReplyHeldOpen = endsOnceRead;
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("settings"))
        .setValue(QStringLiteral("chkup"), false);
    DialogScript script;
    MainWindow window;
    window.checkForUpdatesAction->trigger();
    QSignalSpy replies(window.network(), &QNetworkAccessManager::finished);
    if (endsOnceRead) {
        auto *request = window.network()->findChild<QNetworkReply *>();
        QVERIFY(request);
        connect(request, &QNetworkReply::readyRead, server.get(), &VersionServer::closeRawReply);
    }
    QVERIFY(waitUntil([&] { return replies.size() == 1; }));
    // Qt asks again, a few times, for an answer that is no HTTP.
    QVERIFY(!server->requests.isEmpty());
    QCOMPARE(server->requests.count(QStringLiteral("GET /version.txt")), server->requests.size());
    if (message.isEmpty()) {
        QCOMPARE(script.dialogs, QStringList{QStringLiteral("UpdateDialog")});
        QVERIFY(script.messages.isEmpty());
    } else {
        QVERIFY(script.dialogs.isEmpty());
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(script.messages.first().text, message);
    }
    QVERIFY(window.checkForUpdatesAction->isEnabled());
}

void TestUpdateCheck::downloadPage_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: nothing

    QTest::addRow("http root") << "http://updates.example.org/" << "http://updates.example.org/";
    QTest::addRow("https folder") << "https://example.org/pendra" << "https://example.org/pendra";
    QTest::addRow("not set") << "" << "";
    QTest::addRow("file") << "file:///tmp/" << "";
}

// "Download Page" opens the server's page through the desktop; the dialog stays.
void TestUpdateCheck::downloadPage()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);

    UrlRecorder desktop({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    setServer(address);
    UpdateDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.downloadButton, Qt::LeftButton);
    QCOMPARE(desktop.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QVERIFY(dialog.isVisible());
}

PENDRA_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
