#include "configstore.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "tabwidget.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QAction>
#include <QDataStream>
#include <QDockWidget>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <memory>

namespace {

std::unique_ptr<QSettings> settingsFile(const char *application)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"),
                                       QLatin1String(application));
}

void putCaret(MslTextEditor *view, int position)
{
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(position);
    view->setTextCursor(cursor);
}

// What a document window shows: "kind path caret read-only|writable".
QStringList documents(MainWindow &window)
{
    QStringList out;
    for (int i = 0; i < window.tabWidget->count(); ++i) {
        QWidget *page = window.tabWidget->widget(i);
        if (auto *win = qobject_cast<MdiChildEditor *>(page))
            out << QStringLiteral("remote %1 %2 %3")
                       .arg(win->fileInfo().absoluteFilePath())
                       .arg(win->currentEditor()->textCursor().position())
                       .arg(win->currentEditor()->isReadOnly() ? "read-only" : "writable");
        else if (auto *win = qobject_cast<MdiChildAliasEditor *>(page))
            out << QStringLiteral("alias %1 %2 %3")
                       .arg(win->fileInfo().absoluteFilePath())
                       .arg(win->currentEditor()->textCursor().position())
                       .arg(win->currentEditor()->isReadOnly() ? "read-only" : "writable");
        else
            out << QString::fromLatin1(page->metaObject()->className());
    }
    return out;
}

// The view flags as the window shows them, in the order of the options file's keys.
struct ViewFlags {
    bool wordWrap, syncBar, msgBar, chkup, mainToolBar, formatToolBar;
};

// Dock arrangements a user makes, each different from the one of a first start.
enum class Arrangement { SyncBarRight, Tabbed, SyncBarFloating, SplitInOneArea };

void arrange(MainWindow &w, Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::SyncBarRight:
        w.addDockWidget(Qt::RightDockWidgetArea, w.syncDock);
        break;
    case Arrangement::Tabbed:
        w.tabifyDockWidget(w.syncDock, w.reportDock);
        break;
    case Arrangement::SyncBarFloating:
        w.syncDock->setFloating(true);
        break;
    case Arrangement::SplitInOneArea:
        w.addDockWidget(Qt::LeftDockWidgetArea, w.reportDock);
        w.splitDockWidget(w.syncDock, w.reportDock, Qt::Horizontal);
        break;
    }
    QCoreApplication::sendPostedEvents();
}

// Where the two docks are: "area floating tabbed-with-the-other" for each.
QString dockLayout(const MainWindow &w)
{
    QString out;
    for (QDockWidget *dock : {w.syncDock, w.reportDock}) {
        out += QStringLiteral("%1%2%3 ")
                   .arg(int(w.dockWidgetArea(dock)))
                   .arg(dock->isFloating() ? "F" : "")
                   .arg(w.tabifiedDockWidgets(dock).isEmpty() ? "" : "T");
    }
    return out;
}

QString flagsShown(const MainWindow &w)
{
    const auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    QString out;
    out += bit(w.wordWrapAction->isChecked());
    out += bit(w.syncBarAction->isChecked()) + QString(bit(!w.syncDock->isHidden()));
    out += bit(w.debugPaneAction->isChecked()) + QString(bit(!w.reportDock->isHidden()));
    out += bit(w.checkUpdatesAtStart);
    out += bit(w.mainToolbarAction->isChecked()) + QString(bit(!w.mainToolbar->isHidden()));
    out += bit(w.formatToolbarAction->isChecked()) + QString(bit(!w.formatToolbar->isHidden()));
    return out;
}

// A geometry as QWidget::saveGeometry lays it out in its version 3.
QByteArray storedGeometry(const QRect &normal, bool maximized = false)
{
    QByteArray geometry;
    QDataStream out(&geometry, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << normal << normal << qint32(0) << quint8(maximized)
        << quint8(0) << qint32(800) << normal;
    return geometry;
}

// Reads the groups of the window-state file on disk as the first remote-script
// window is being made, where a crash in opening it would leave the file.
class GroupsAtFirstWindow : public QObject
{
public:
    QStringList groups;
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (!seen && qobject_cast<MdiChildEditor *>(watched)) {
            seen = true;
            groups = settingsFile("general")->childGroups();
        }
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Arrangement)

class TestViewSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStart();
    void viewFlagsRoundTrip_data();
    void viewFlagsRoundTrip();
    void syncBarClosedByItsButton();
    void geometryRoundTrip();
    void dockSizesRoundTrip();
    void unusableGeometry_data();
    void unusableGeometry();
    void maximizedWithoutNormalSize();
    void geometryBeyondAnyScreen_data();
    void geometryBeyondAnyScreen();
    void storedDockState_data();
    void storedDockState();
    void tornOffToolbarOutOfSight_data();
    void tornOffToolbarOutOfSight();
    void documentsRoundTrip();
    void missingFileSkipped();
    void recordedCaretOutOfRange_data();
    void recordedCaretOutOfRange();
    void listsGoneBeforeTheFirstDocumentOpens();
    void recentFilesStopAtAGap();
    void closeRefusedAtSecondOfThree();
    void refusedExitThenEmptyExit();
    void savedUnderNewNameInPrompt();

private:
    // A fresh start of the program: the recent files live only as long as the process.
    std::unique_ptr<MainWindow> start();
    WindowFixture fixture;
};

void TestViewSettings::init()
{
    fixture.start();
}

void TestViewSettings::cleanup()
{
    fixture.finish();
}

std::unique_ptr<MainWindow> TestViewSettings::start()
{
    runDeferredDeletes();
    recentFiles.clear();
    return std::make_unique<MainWindow>();
}

void TestViewSettings::firstStart()
{
    std::unique_ptr<MainWindow> window = start();
    // Word wrap off; both docks and the main toolbar shown, the format toolbar
    // hidden; the update check on.
    QCOMPARE(flagsShown(*window), QStringLiteral("0111111100"));
    QCOMPARE(window->tabWidget->count(), 0);
    QVERIFY(recentFiles.isEmpty());

    // Two thirds of the screen, centred.
    window->show();
    const QRect available = window->screen()->availableGeometry();
    const QRect geometry = window->geometry();
    QCOMPARE(geometry.size(), available.size() * 2 / 3);
    QVERIFY(qAbs(geometry.center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(geometry.center().y() - available.center().y()) <= 1);

    // After it, the state file holds no documents and the options file the defaults.
    QVERIFY(window->close());
    std::unique_ptr<QSettings> general = settingsFile("general");
    QVERIFY(!general->childGroups().contains("rmt_saved"));
    std::unique_ptr<QSettings> options = settingsFile("settings");
    QCOMPARE(options->value("wordWrap").toBool(), false);
    QCOMPARE(options->value("syncBar").toBool(), true);
    QCOMPARE(options->value("msgBar").toBool(), true);
    QCOMPARE(options->value("chkup").toBool(), true);
    QCOMPARE(options->value("mainToolBar").toBool(), true);
    QCOMPARE(options->value("formatToolBar").toBool(), false);
}

void TestViewSettings::viewFlagsRoundTrip_data()
{
    QTest::addColumn<QString>("stored"); // wordWrap syncBar msgBar chkup mainToolBar formatToolBar
    QTest::addColumn<QString>("shown");

    QTest::addRow("all on") << "111111" << "1111111111";
    QTest::addRow("all off") << "000000" << "0000000000";
    QTest::addRow("mixed") << "101010" << "1001101100";
    QTest::addRow("mixed the other way") << "010101" << "0110010011";
}

// Stored flags show at start, and a close writes back what the window shows.
void TestViewSettings::viewFlagsRoundTrip()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    const char *const keys[] = {"wordWrap", "syncBar", "msgBar", "chkup", "mainToolBar", "formatToolBar"};
    {
        std::unique_ptr<QSettings> options = settingsFile("settings");
        for (int i = 0; i < 6; ++i)
            options->setValue(QLatin1String(keys[i]), stored.at(i) == QLatin1Char('1'));
    }
    const QString path = fixture.writeFile("w.mrc", "echo one");
    std::unique_ptr<MainWindow> window = start();
    QCOMPARE(flagsShown(*window), shown);
    // An opened document takes the stored wrap mode.
    window->openScriptFile(QFileInfo(path), false, 0);
    QCOMPARE(window->editors[0]->mainView->wordWrapMode(),
             stored.at(0) == QLatin1Char('1') ? QTextOption::WordWrap : QTextOption::NoWrap);

    settingsFile("settings")->clear();
    QVERIFY(window->close());
    std::unique_ptr<QSettings> options = settingsFile("settings");
    for (int i = 0; i < 6; ++i)
        QCOMPARE(options->value(QLatin1String(keys[i])).toBool(), stored.at(i) == QLatin1Char('1'));
}

void TestViewSettings::syncBarClosedByItsButton()
{
    std::unique_ptr<MainWindow> window = start();
    window->show();
    window->syncDock->close();
    QVERIFY(!window->syncBarAction->isChecked());
    QVERIFY(window->close());
    QCOMPARE(settingsFile("settings")->value("syncBar").toBool(), false);

    window = start();
    window->show();
    QVERIFY(window->syncDock->isHidden());
    QVERIFY(!window->syncBarAction->isChecked());
    QVERIFY(!window->reportDock->isHidden());
}

void TestViewSettings::geometryRoundTrip()
{
    std::unique_ptr<MainWindow> window = start();
    window->setGeometry(QRect(30, 40, 500, 420));
    window->show();
    window->addDockWidget(Qt::RightDockWidgetArea, window->syncDock);
    QVERIFY(window->close());

    window = start();
    window->show();
    QCOMPARE(window->geometry(), QRect(30, 40, 500, 420));
    QCOMPARE(window->dockWidgetArea(window->syncDock), Qt::RightDockWidgetArea);
}

// The Debug Pane made taller and the Sync Bar wider than they start come back
// at those sizes, beside the same window geometry.
void TestViewSettings::dockSizesRoundTrip()
{
    std::unique_ptr<MainWindow> window = start();
    window->setGeometry(QRect(20, 30, 900, 700));
    window->show();
    window->resizeBar(); // the window has settled: the pane may grow
    QCoreApplication::sendPostedEvents();
    window->resizeDocks({window->reportDock}, {320}, Qt::Vertical);
    window->resizeDocks({window->syncDock}, {260}, Qt::Horizontal);
    QCoreApplication::sendPostedEvents();
    const QSize pane = window->reportDock->size();
    const QSize bar = window->syncDock->size();
    QCOMPARE(pane.height(), 320);
    QCOMPARE(bar.width(), 260);
    QVERIFY(window->close());

    window = start();
    window->show();
    QCOMPARE(window->geometry(), QRect(20, 30, 900, 700));
    QCOMPARE(window->reportDock->size(), pane);
    QCOMPARE(window->syncDock->size(), bar);
}

void TestViewSettings::unusableGeometry_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addRow("not a geometry") << QByteArray("not a geometry");
    // The toolkit took these and made the window as small as it may be, in
    // the corner of the screen.
    const QByteArray whole = storedGeometry(QRect(40, 50, 700, 500));
    QTest::addRow("cut short in the normal geometry") << whole.left(30);
    QTest::addRow("cut short at the end") << whole.left(whole.size() - 1);
    QTest::addRow("no normal size") << storedGeometry(QRect(40, 50, 0, 0));
    QTest::addRow("a normal size below nothing") << storedGeometry(QRect(40, 50, -700, -500));
}

void TestViewSettings::unusableGeometry()
{
    QFETCH(QByteArray, stored);
    settingsFile("general")->setValue("initGeo", stored);
    std::unique_ptr<MainWindow> window = start();
    window->show();
    QCOMPARE(window->geometry().size(), window->screen()->availableGeometry().size() * 2 / 3);
}

// A window stored maximized needs no normal size of its own.
void TestViewSettings::maximizedWithoutNormalSize()
{
    settingsFile("general")->setValue("initGeo", storedGeometry(QRect(), true));
    std::unique_ptr<MainWindow> window = start();
    window->show();
    QVERIFY(window->isMaximized());
}

void TestViewSettings::geometryBeyondAnyScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("kept");
    QTest::addRow("as wide as a widget may be") << QRect(0, 0, QWIDGETSIZE_MAX, 500) << false;
    QTest::addRow("as high as a widget may be") << QRect(10, 10, 600, QWIDGETSIZE_MAX) << false;
    QTest::addRow("wider than the screen, within reason") << QRect(20, 30, 900, 700) << true;
}

// A geometry in the settings file that asks for a window larger than any
// screen could show (a damaged byte): its drawing buffer would not fit in
// memory at the first paint. The window takes its first start's geometry.
void TestViewSettings::geometryBeyondAnyScreen()
{
    QFETCH(QRect, stored);
    QFETCH(bool, kept);
    settingsFile("general")->setValue("initGeo", storedGeometry(stored));
    std::unique_ptr<MainWindow> window = start();
    if (kept)
        QCOMPARE(window->geometry().size(), stored.size());
    else
        QCOMPARE(window->geometry().size(), window->screen()->availableGeometry().size() * 2 / 3);
}

void TestViewSettings::storedDockState_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("damagedAt"); // offset of four bytes replaced, -1 for none
    QTest::addColumn<QByteArray>("intact"); // the bytes there as stored
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<bool>("restored");

    QTest::addRow("sync bar on the right") << Arrangement::SyncBarRight << -1 << QByteArray() << QByteArray() << true;
    QTest::addRow("tabbed") << Arrangement::Tabbed << -1 << QByteArray() << QByteArray() << true;
    QTest::addRow("floating") << Arrangement::SyncBarFloating << -1 << QByteArray() << QByteArray() << true;
    QTest::addRow("split in one area") << Arrangement::SplitInOneArea << -1 << QByteArray() << QByteArray() << true;

    // With the sync bar on the right: the count of dock areas at 9, the
    // number of the first area (right) at 13 and of the second (bottom) at 69;
    // the count of toolbar lines at 148 and of the first line's toolbars at 156.
    const auto bytes = [](const char *hex) { return QByteArray::fromHex(hex); };
    QTest::addRow("too many areas")
        << Arrangement::SyncBarRight << 9 << bytes("00000002") << bytes("00000005") << false;
    QTest::addRow("first area past the last")
        << Arrangement::SyncBarRight << 13 << bytes("00000001") << bytes("00000004") << false;
    QTest::addRow("first area negative")
        << Arrangement::SyncBarRight << 13 << bytes("00000001") << bytes("ffffffff") << false;
    QTest::addRow("first area far off")
        << Arrangement::SyncBarRight << 13 << bytes("00000001") << bytes("000002ff") << false;
    QTest::addRow("second area far off")
        << Arrangement::SyncBarRight << 69 << bytes("00000003") << bytes("ff000003") << false;
    QTest::addRow("toolbar lines without end")
        << Arrangement::SyncBarRight << 148 << bytes("00000001") << bytes("7f000001") << false;
    QTest::addRow("toolbars without end")
        << Arrangement::SyncBarRight << 156 << bytes("00000002") << bytes("7f000002") << false;
}

// A stored dock arrangement comes back; one damaged in the file leaves the
// docks as at a first start, and the program starts all the same.
void TestViewSettings::storedDockState()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, damagedAt);
    QFETCH(QByteArray, intact);
    QFETCH(QByteArray, damage);
    QFETCH(bool, restored);

    QString firstStart;
    QString arranged;
    QByteArray state;
    {
        std::unique_ptr<MainWindow> window = start();
        window->show();
        firstStart = dockLayout(*window);
        arrange(*window, arrangement);
        arranged = dockLayout(*window);
        state = window->saveState(0);
    }
    QVERIFY(arranged != firstStart);
    if (damagedAt >= 0) {
        QCOMPARE(state.mid(damagedAt, 4), intact);
        state.replace(damagedAt, 4, damage);
    }
    settingsFile("general")->setValue("initState", state);

    std::unique_ptr<MainWindow> window = start();
    window->show();
    QCOMPARE(dockLayout(*window), restored ? arranged : firstStart);
}

// Closed with a remote script, an alias file, a read-only script and an
// untitled one open: the next start shows the same documents but the untitled
// one, the read-only one writable, each with its caret; and the view flags,
// docks, toolbars and recent files as they were left.
void TestViewSettings::tornOffToolbarOutOfSight_data()
{
    QTest::addColumn<bool>("formatBar"); // else the main toolbar
    QTest::addColumn<QPoint>("place");   // where it was left, the test screen being 800 x 600
    QTest::addColumn<bool>("kept");

    QTest::addRow("main toolbar on a screen to the right") << false << QPoint(2500, 100) << false;
    QTest::addRow("format toolbar on a screen below") << true << QPoint(100, 1500) << false;
    QTest::addRow("main toolbar above and to the left") << false << QPoint(-3000, -2000) << false;
    QTest::addRow("main toolbar half on the screen") << false << QPoint(760, 300) << true;
}

// A toolbar torn off and left on a screen that is gone at the next start (a
// second monitor unplugged) comes back on the screen the window opens on, where
// the user can reach it; one the screen still shows stays where it was.
void TestViewSettings::tornOffToolbarOutOfSight()
{
    QFETCH(bool, formatBar);
    QFETCH(QPoint, place);
    QFETCH(bool, kept);

    std::unique_ptr<MainWindow> window = start();
    window->show();
    QToolBar *bar = formatBar ? window->formatToolbar : window->mainToolbar;
    bar->show();
    TestSupport::dragToolBarAway(bar);
    QVERIFY(bar->isFloating());
    bar->move(place);
    QCOMPARE(bar->pos(), place);
    QVERIFY(window->close());

    window = start();
    window->show();
    bar = formatBar ? window->formatToolbar : window->mainToolbar;
    QVERIFY(bar->isFloating());
    QVERIFY(bar->isVisible());
    if (kept) {
        QCOMPARE(bar->pos(), place);
    } else {
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(bar->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(bar->x()).arg(bar->y())));
    }
}

void TestViewSettings::documentsRoundTrip()
{
    const QString remote = fixture.writeFile("remote.mrc", "alias one {\n  echo one\n}\n");
    const QString readOnly = fixture.writeFile("readonly.mrc", "alias two {\n  echo two\n}\n");
    const QString alias = fixture.writeFile("aliases.ini", "[aliases]\nn0=three {\nn1=  echo three\nn2=}\n");
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->setValue("recent_file/file_0", "/older/first.mrc");
        general->setValue("recent_file/file_1", readOnly);
        general->setValue("recent_file/file_2", "/older/last.mrc");
    }
    std::unique_ptr<MainWindow> window = start();
    QCOMPARE(recentFiles, (QStringList{"/older/first.mrc", readOnly, "/older/last.mrc"}));
    window->openScriptFile(QFileInfo(remote), false, 0);
    DialogScript script;
    script.answerDialog([](QDialog *) { return 0; });
    window->newFile(); // untitled, between the two scripts
    window->openScriptFile(QFileInfo(readOnly), true, 0);
    window->openAliasFile(QFileInfo(alias), false, 0);
    putCaret(window->editors[0]->currentEditor(), 14);
    putCaret(window->editors[2]->currentEditor(), 20);
    putCaret(window->aliasEditors[0]->currentEditor(), 9);
    window->wordWrapAction->trigger();
    window->formatToolbarAction->trigger();
    window->debugPaneAction->trigger();
    QCOMPARE(recentFiles, (QStringList{"/older/first.mrc", readOnly, "/older/last.mrc", remote}));
    QVERIFY(window->close());
    QVERIFY(script.messages.isEmpty());
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->beginGroup("rmt_saved");
        QCOMPARE(general->childKeys().size(), 4); // two documents, no gap where the untitled one was
        general->endGroup();
    }

    window = start();
    QCOMPARE(documents(*window), (QStringList{"remote " + remote + " 14 writable", "remote " + readOnly + " 20 writable",
                                              "alias " + alias + " 9 writable"}));
    QCOMPARE(flagsShown(*window), QStringLiteral("1110011111"));
    QCOMPARE(window->editors[0]->mainView->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(recentFiles, (QStringList{"/older/first.mrc", readOnly, "/older/last.mrc", remote}));
    std::unique_ptr<QSettings> general = settingsFile("general");
    QVERIFY(!general->childGroups().contains("rmt_saved"));
    QVERIFY(!general->childGroups().contains("als_saved"));
}

void TestViewSettings::missingFileSkipped()
{
    const QString kept = fixture.writeFile("kept.mrc", "echo kept");
    const QString alias = fixture.writeFile("kept.ini", "[aliases]\nn0=kept echo kept\n");
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->setValue("rmt_saved/file_0", fixture.filePath("gone.mrc"));
        general->setValue("rmt_saved/file_pos_0", 3);
        general->setValue("rmt_saved/file_1", kept);
        general->setValue("rmt_saved/file_pos_1", 6);
        general->setValue("rmt_saved/file_2", fixture.folder()); // a folder is no document
        general->setValue("als_saved/file_0", alias); // no caret recorded: the start
    }
    std::unique_ptr<MainWindow> window = start();
    QCOMPARE(documents(*window), (QStringList{"remote " + kept + " 5 writable", "alias " + alias + " 0 writable"}));
    QCOMPARE(recentFiles, QStringList{kept});
}

// A caret value that no exit wrote (a file edited by hand, damaged, or from
// another version) puts the caret within the text.
void TestViewSettings::recordedCaretOutOfRange_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("caret");
    QTest::newRow("past the end") << "1000" << 9;
    QTest::newRow("largest") << "2147483647" << 9;
    QTest::newRow("negative") << "-7" << 0;
    QTest::newRow("smallest") << "-2147483648" << 0;
    QTest::newRow("beyond an int") << "99999999999" << 9;
    QTest::newRow("no number") << "end" << 0;
}

void TestViewSettings::recordedCaretOutOfRange()
{
    QFETCH(QString, stored);
    QFETCH(int, caret);
    const QString remote = fixture.writeFile("remote.mrc", "echo one\n");
    const QString alias = fixture.writeFile("aliases.ini", "[aliases]\nn0=a echo b\n");
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->setValue("rmt_saved/file_0", remote);
        general->setValue("rmt_saved/file_pos_0", stored);
        general->setValue("als_saved/file_0", alias);
        general->setValue("als_saved/file_pos_0", stored);
    }
    std::unique_ptr<MainWindow> window = start();
    QCOMPARE(documents(*window), (QStringList{QStringLiteral("remote %1 %2 writable").arg(remote).arg(caret),
                                              QStringLiteral("alias %1 %2 writable").arg(alias).arg(caret)}));
}

// A document that brought the program down as it reopened would otherwise be
// reopened, and bring it down, at every start after.
void TestViewSettings::listsGoneBeforeTheFirstDocumentOpens()
{
    const QString first = fixture.writeFile("first.mrc", "alias one {\n  echo one\n}\n");
    const QString alias = fixture.writeFile("kept.ini", "[aliases]\nn0=kept echo kept\n");
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->setValue("rmt_saved/file_0", first);
        general->setValue("rmt_saved/file_pos_0", 4);
        general->setValue("als_saved/file_0", alias);
    }
    GroupsAtFirstWindow watch;
    qApp->installEventFilter(&watch);
    std::unique_ptr<MainWindow> window = start();
    qApp->removeEventFilter(&watch);
    QVERIFY(watch.seen);
    QVERIFY2(!watch.groups.contains("rmt_saved") && !watch.groups.contains("als_saved"),
             qPrintable(watch.groups.join(' ')));
    // Both are still reopened, each at its place (offset 4 is the caret after the fourth character).
    QCOMPARE(documents(*window), (QStringList{"remote " + first + " 3 writable", "alias " + alias + " 0 writable"}));
}

void TestViewSettings::recentFilesStopAtAGap()
{
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->setValue("recent_file/file_0", "/a.mrc");
        general->setValue("recent_file/file_1", "/b.mrc");
        general->setValue("recent_file/file_3", "/d.mrc");
    }
    std::unique_ptr<MainWindow> window = start();
    QCOMPARE(recentFiles, (QStringList{"/a.mrc", "/b.mrc"}));
}

// Three changed scripts; the first prompt is answered Discard, the second
// Cancel: the first window is gone, the second and third open, and the refused
// exit leaves nothing to reopen. After the second is closed alone, an exit
// with the third records only the third, and only the third comes back.
void TestViewSettings::closeRefusedAtSecondOfThree()
{
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << fixture.writeFile(QStringLiteral("s%1.mrc").arg(i), QStringLiteral("echo s%1\n").arg(i));
    std::unique_ptr<MainWindow> window = start();
    for (const QString &path : paths) {
        window->openScriptFile(QFileInfo(path), false, 0);
        window->editors.last()->mainView->insertPlainText(QStringLiteral("x"));
    }
    QPointer<MdiChildEditor> second = window->editors[1];
    QPointer<MdiChildEditor> third = window->editors[2];

    DialogScript script;
    script.answerMessage(QMessageBox::Discard);
    script.answerMessage(QMessageBox::Cancel);
    QVERIFY(!window->close());
    runDeferredDeletes();
    QCOMPARE(script.messages.size(), 2);
    QCOMPARE(window->editors, (QVector<MdiChildEditor *>{second, third}));
    QCOMPARE(settingsFile("general")->childGroups().filter(QStringLiteral("_saved")), QStringList());

    script.answerMessage(QMessageBox::Discard);
    QVERIFY(second->close());
    runDeferredDeletes();
    putCaret(third->currentEditor(), 3);
    script.answerMessage(QMessageBox::Discard);
    QVERIFY(window->close());
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        QCOMPARE(general->value("rmt_saved/file_0").toString(), paths[2]);
        QCOMPARE(general->value("rmt_saved/file_pos_0").toInt(), 4);
        QVERIFY(!general->contains("rmt_saved/file_1"));
    }
    window = start();
    QCOMPARE(documents(*window), QStringList{"remote " + paths[2] + " 3 writable"});
}

// Exit, Cancel at the first save question, Close All with Discard, then an
// exit with no document open: the next start opens nothing. Entries left by
// an exit of an earlier run that was never completed go at the next exit too.
void TestViewSettings::refusedExitThenEmptyExit()
{
    const QString script1 = fixture.writeFile(QStringLiteral("one.mrc"), QStringLiteral("echo one\n"));
    const QString alias = fixture.writeFile(QStringLiteral("al.ini"), QStringLiteral("[aliases]\nn0=a echo a\n"));
    std::unique_ptr<MainWindow> window = start();
    window->openScriptFile(QFileInfo(script1), false, 0);
    window->openAliasFile(QFileInfo(alias), false, 0);
    window->editors[0]->mainView->insertPlainText(QStringLiteral("x"));

    DialogScript script;
    script.answerMessage(QMessageBox::Cancel);
    QVERIFY(!window->close());
    QCOMPARE(window->tabWidget->count(), 2);
    QCOMPARE(settingsFile("general")->childGroups().filter(QStringLiteral("_saved")), QStringList());

    script.answerMessage(QMessageBox::Discard);
    window->closeAllFiles();
    runDeferredDeletes();
    QCOMPARE(window->tabWidget->count(), 0);
    {
        std::unique_ptr<QSettings> general = settingsFile("general");
        general->setValue("rmt_saved/file_0", script1); // as a run that never finished its exit left it
        general->setValue("als_saved/file_0", alias);
    }
    QVERIFY(window->close());
    QCOMPARE(script.messages.size(), 2);
    QCOMPARE(settingsFile("general")->childGroups().filter(QStringLiteral("_saved")), QStringList());

    window = start();
    QCOMPARE(documents(*window), QStringList());
}

// A document saved under a new name in its close prompt comes back under that name.
void TestViewSettings::savedUnderNewNameInPrompt()
{
    const QString saved = fixture.filePath("named.mrc");
    std::unique_ptr<MainWindow> window = start();
    DialogScript script;
    script.answerDialog([](QDialog *) { return 0; });
    window->newFile();
    window->editors[0]->mainView->insertPlainText(QStringLiteral("echo new"));
    script.answerMessage(QMessageBox::Save);
    script.answerFile(saved);
    QVERIFY(window->close());
    QCOMPARE(script.fileRequests.size(), 1);
    QVERIFY(QFileInfo::exists(saved));
    QCOMPARE(settingsFile("general")->value("rmt_saved/file_0").toString(), saved);

    window = start();
    QCOMPARE(documents(*window), QStringList{"remote " + saved + " 8 writable"});
}

PENDRA_TEST_MAIN(TestViewSettings)
#include "tst_viewsettings.moc"
