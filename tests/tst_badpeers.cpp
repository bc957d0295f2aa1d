// Peers that hang, flood, break the framing or belong to someone else, played
// by real stand-in processes and small fake peers: the workbench waits on none
// of them longer than its limit, lists the others and says which one failed.
#include "configstore.h"
#include "hashtablelistmodel.h"
#include "mainwindow.h"
#include "mdihashtableviewer.h"
#include "mdichild_editor.h"
#include "menuseam.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "standinconnection.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"
#include "testsupport.h"
#include "writefailures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QComboBox>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolBar>
#include <QTreeWidget>

#include <csignal>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Delivery = PlatformLink::Delivery;

constexpr int TestTimeoutMs = 1000;
// What a loaded machine may need beyond the waits themselves. Every time is an
// upper bound: a peer that held the workbench would hold it until resumed.
constexpr int SlackMs = 10000;

QJsonObject namedState(const QString &name, const QStringList &scripts)
{
    return QJsonObject{{"aliases", QJsonObject{{"pendra_get_name", name}}},
                       {"scripts", QJsonArray::fromStringList(scripts)}};
}

// The state of an instance of that name with one hash table "t" of 40 items, k0=v0 to k39=v39.
QJsonObject fortyItemState(const QString &name)
{
    QJsonObject state = namedState(name, {});
    QStringList items;
    for (int i = 0; i < 40; ++i)
        items << QStringLiteral("k%1=v%1").arg(i);
    state.insert(QStringLiteral("tables"), QJsonArray{StandinProcess::table(QStringLiteral("t"), items)});
    return state;
}

// A script file "s.mrc" holding ";old" in the folder; empty when it could not be written.
QString oldScript(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("s.mrc"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(";old\r\n") == 6 ? path : QString();
}

// Opens the script in the window, which holds no other; its document window,
// or null when it is not the window's only one.
MdiChildEditor *openAlone(MainWindow &window, const QString &path)
{
    window.openScriptFile(QFileInfo(path), false, 0);
    return window.editors.size() == 1 ? window.editors.first() : nullptr;
}

QStringList names(const QList<MircInstance *> &list)
{
    QStringList result;
    for (const MircInstance *instance : list)
        result << instance->name;
    return result;
}

// Lets a stopped stand-in go on, and returns once it has finished what it was
// doing when it stopped: its next answer (on a fresh connection, without the
// shared block) comes only after that.
void resume(StandinProcess &standin)
{
    ::kill(pid_t(standin.pid()), SIGCONT);
    StandinLink().topLevelWindows();
}

// A listener in the registry that never answers and reports on a pipe every
// time it has been sent anything. As root it may run as another user.
class FakeListener
{
public:
    FakeListener(const QString &socketPath, int uid)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        reports = fds[0];
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        memcpy(address.sun_path, path.constData(), size_t(qMin<int>(path.size(), sizeof address.sun_path - 1)));
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return;
        child = ::fork();
        if (child == 0) { // only system calls from here on
            if (uid >= 0 && ::setuid(uid_t(uid)) != 0)
                ::_exit(1);
            ::listen(server, 8);
            (void)::write(fds[1], "r", 1); // listening: connections are taken from here on
            for (;;) {
                const int connection = ::accept(server, nullptr, nullptr);
                char byte;
                if (connection >= 0 && ::read(connection, &byte, 1) == 1)
                    (void)::write(fds[1], "x", 1);
            }
        }
        ::close(server);
        ::close(fds[1]);
        // Only a listener that listens counts as running.
        pollfd wait = {reports, POLLIN, 0};
        char ready = 0;
        if (child > 0 && (::poll(&wait, 1, 30000) != 1 || ::read(reports, &ready, 1) != 1 || ready != 'r')) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            child = -1;
        }
    }
    ~FakeListener()
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (reports >= 0)
            ::close(reports);
    }
    bool running() const { return child > 0; }
    // Whether it has been sent anything, waiting at most waitMs for the report.
    bool wasSentAnything(int waitMs) const
    {
        pollfd wait = {reports, POLLIN, 0};
        return ::poll(&wait, 1, waitMs) == 1;
    }

private:
    pid_t child = -1;
    int reports = -1;
};

} // namespace

class TestBadPeers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString registry;
    std::unique_ptr<StandinLink> platform;
    std::unique_ptr<MircLink> link;
    std::unique_ptr<StandinProcess> goodPeers[2];

    // A link over the registry, installed as the process's link.
    void makeLink();
    QStringList messageTexts(const MainWindow &window) const;

private slots:
    void init();
    void cleanup();

    void rescanSurvivesBadPeer_data();
    void rescanSurvivesBadPeer();
    void slowPeerProbedFirstIsCutOffAlone_data();
    void slowPeerProbedFirstIsCutOffAlone();
    void ownersTakeTurns();
    void stoppedPeerIsAskedOncePerBatch();
    void batchDeadlineEndsEveryExchange();
    void connectionIsKeptForTheBatch();
    void foreignPeerIsNeverTalkedTo_data();
    void foreignPeerIsNeverTalkedTo();
    void stoppedBeforeStartUp();
    void stoppedBetweenRescans();
    void hungPeerIsReportedOncePerHang_data();
    void hungPeerIsReportedOncePerHang();
    void hungPeerIsWaitedForOnce();
    void stoppedDuringSaveWithSync();
    void failedSaveSaysWhoDidNotTakeTheFileBack();
    void resumedPeerRunsNoLaterRequest();
    void silentPeersCostOneWait_data();
    void silentPeersCostOneWait();
    void saveWithStoppedPeers();
    void oneActionWaitsOncePerStoppedPeer_data();
    void oneActionWaitsOncePerStoppedPeer();
    void roundAsksAgainOnceARescanFindsThePeer();
    void hashViewerOfPeerThatStops_data();
    void hashViewerOfPeerThatStops();
    void hashViewerOfSlowPeer();
    void hashViewerPaintOfSlowPeer();
    void stoppedPeerCostsOneWaitPerRefresh();
    void hashEditOfPeerThatStopsCostsOneWait_data();
    void hashEditOfPeerThatStopsCostsOneWait();
    void hashEditOfStoppedPeerBlamesNoChange_data();
    void hashEditOfStoppedPeerBlamesNoChange();
    void quitPeerCostsNoWait_data();
    void quitPeerCostsNoWait();
    void socketRemovedOnTermination_data();
    void socketRemovedOnTermination();
};

void TestBadPeers::init()
{
    static int run = 0;
    registry = dir.path() + QStringLiteral("/registry%1").arg(++run);
    StandinRegistry::setDirectoryForTesting(registry);
    QCOMPARE(StandinRegistry::directory(), registry);
    evalLine = QStringLiteral("$ddename");
    peerTimeoutMs = TestTimeoutMs;
}

void TestBadPeers::cleanup()
{
    MircLink::setInstanceForTesting(nullptr);
    link.reset();
    platform.reset();
    StandinConnection::setTrustedUserForTesting(-1);
    peerTimeoutMs = peerTimeoutDefault;
    editorOptions = 0;
}

void TestBadPeers::makeLink()
{
    platform = std::make_unique<StandinLink>();
    link = std::make_unique<MircLink>(platform.get());
    MircLink::setInstanceForTesting(link.get());
}

QStringList TestBadPeers::messageTexts(const MainWindow &window) const
{
    QStringList texts;
    for (int row = 0; row < window.messageModel->rowCount(); ++row)
        texts << window.messageModel->item(row, 4)->text();
    return texts;
}

void TestBadPeers::rescanSurvivesBadPeer_data()
{
    QTest::addColumn<QStringList>("role");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("scriptCount"); // what "$script(0)" answers, when not the real count
    QTest::addColumn<int>("badListed");    // instances of the bad peer that are listed
    QTest::addColumn<QStringList>("badScripts");
    QTest::addColumn<QString>("reported"); // "" none, "?" unnamed, else the name reported
    QTest::addColumn<int>("limitMs");      // what the rescan may take

    const QStringList both{"/b/one.mrc", "/b/two.mrc"};
    const int oneWait = TestTimeoutMs + SlackMs;
    const int wholeBudget = MircLink::RescanBudgetMs + SlackMs;
    const QString bigTitle = QStringLiteral("mIRC ") + QString(1 << 20, QLatin1Char('t'));
    // clang-format off
    QTest::addRow("accepts, never answers") << QStringList{"--silent"} << "mIRC" << "" << 0 << QStringList() << "?" << oneWait;
    QTest::addRow("huge frame header")     << QStringList{"--huge-frame"} << "mIRC" << "" << 0 << QStringList() << "?" << oneWait;
    QTest::addRow("title of 1 MB")         << QStringList() << bigTitle << "" << 0 << QStringList() << "?" << oneWait;
    QTest::addRow("500 windows")           << QStringList{"--windows", "499"} << "mIRC" << "" << MircLink::MaxInstances - 2 << both << "" << wholeBudget;
    QTest::addRow("count -1")              << QStringList() << "mIRC" << "-1" << 1 << QStringList() << "" << oneWait;
    QTest::addRow("count x")               << QStringList() << "mIRC" << "x" << 1 << QStringList() << "" << oneWait;
    // A slow machine may spend the whole budget on its 10,000 answers: it is
    // then left out, and only it, as the others are probed first.
    QTest::addRow("count 2147483647")      << QStringList() << "mIRC" << "2147483647" << -1 << both << "" << wholeBudget;
    QTest::addRow("killed during probe")   << QStringList{"--kill-on", "$script(2)"} << "mIRC" << "" << 0 << QStringList() << "Bad" << oneWait;
    QTest::addRow("stopped during probe")  << QStringList{"--stop-on", "$script(2)"} << "mIRC" << "" << 0 << QStringList() << "Bad" << oneWait;
    // clang-format on
}

void TestBadPeers::rescanSurvivesBadPeer()
{
    QFETCH(QStringList, role);
    QFETCH(QString, title);
    QFETCH(QString, scriptCount);
    QFETCH(int, badListed);
    QFETCH(QStringList, badScripts);
    QFETCH(QString, reported);
    QFETCH(int, limitMs);

    // Two well-behaved instances serve every row; each bad one is started
    // after them, so it is probed last.
    registry = dir.path() + QStringLiteral("/shared");
    StandinRegistry::setDirectoryForTesting(registry);
    if (!goodPeers[0]) {
        const char *const goodNames[] = {"First", "Second"};
        for (int i = 0; i < 2; ++i) {
            const QString name = QLatin1String(goodNames[i]);
            goodPeers[i] = std::make_unique<StandinProcess>(dir.path(), name, namedState(name, {"/g/" + name}));
            QVERIFY(goodPeers[i]->start(registry));
        }
    }
    QJsonObject badState = namedState(QStringLiteral("Bad"), {"/b/one.mrc", "/b/two.mrc"});
    badState.insert(QStringLiteral("title"), title);
    if (!scriptCount.isEmpty())
        badState.insert(QStringLiteral("answers"), QJsonObject{{"$script(0)", scriptCount}});
    StandinProcess bad(dir.path(), QStringLiteral("bad"), badState);
    QVERIFY(bad.start(registry, role));
    const auto socketOf = [this](const StandinProcess &peer) {
        return StandinRegistry::peerSockets().indexOf(registry + QStringLiteral("/%1.sock").arg(peer.pid()));
    };
    if (socketOf(bad) < socketOf(*goodPeers[0]) || socketOf(bad) < socketOf(*goodPeers[1]))
        QSKIP("The process ids came out of order.");
    makeLink();
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);

    QElapsedTimer blocked;
    blocked.start();
    link->rescan();
    QVERIFY2(blocked.elapsed() < limitMs, qPrintable(QString::number(blocked.elapsed())));

    const QStringList listed = names(link->instances());
    QVERIFY(listed.contains(QStringLiteral("First")));
    QVERIFY(listed.contains(QStringLiteral("Second")));
    QVERIFY(listed.size() <= MircLink::MaxInstances);
    // A count the machine may not get through within the budget is listed
    // whole or not at all.
    if (badListed >= 0)
        QCOMPARE(listed.count(QStringLiteral("Bad")), badListed);
    for (const MircInstance *instance : link->instances()) {
        if (instance->name == QLatin1String("Bad"))
            QCOMPARE(instance->remoteFiles, badScripts);
    }
    if (reported.isEmpty()) {
        QVERIFY(reports.isEmpty());
    } else {
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().at(0).toString(), reported == QLatin1String("?") ? QString() : reported);
        QCOMPARE(reports.first().at(1).toLongLong(), bad.pid());
    }

    if (role.contains(QStringLiteral("--stop-on"))) {
        // Once it goes on it is listed whole again, and nothing is reported.
        resume(bad);
        link->rescan();
        QCOMPARE(names(link->instances()).count(QStringLiteral("Bad")), 1);
        QCOMPARE(reports.size(), 1);
    }
}

void TestBadPeers::slowPeerProbedFirstIsCutOffAlone_data()
{
    QTest::addColumn<QStringList>("role");
    QTest::addColumn<QString>("scriptCount"); // what "$script(0)" answers, when not the real count
    QTest::addColumn<bool>("slowListed");
    // clang-format off
    QTest::addRow("every answer late")         << QStringList{"--delay", "600"} << "" << false;
    QTest::addRow("count 2147483647, answers a little late") << QStringList{"--delay", "2"} << "2147483647" << false;
    // Its nine answers take about two seconds, which the budget has room for.
    QTest::addRow("every answer a little late") << QStringList{"--delay", "250"} << "" << true;
    // clang-format on
}

// An instance that answers every question in time but slowly may use the
// budget but for a share kept for each of the others: they are listed.
void TestBadPeers::slowPeerProbedFirstIsCutOffAlone()
{
    QFETCH(QStringList, role);
    QFETCH(QString, scriptCount);
    QFETCH(bool, slowListed);
    QJsonObject slowState = namedState(QStringLiteral("Slow"), {"/s/one.mrc", "/s/two.mrc"});
    if (!scriptCount.isEmpty())
        slowState.insert(QStringLiteral("answers"), QJsonObject{{"$script(0)", scriptCount}});
    StandinProcess slow(dir.path(), QStringLiteral("slow"), slowState);
    QVERIFY(slow.start(registry, role));
    StandinProcess first(dir.path(), QStringLiteral("first"), namedState(QStringLiteral("First"), {"/g/first"}));
    StandinProcess second(dir.path(), QStringLiteral("second"), namedState(QStringLiteral("Second"), {"/g/second"}));
    QVERIFY(first.start(registry));
    QVERIFY(second.start(registry));
    if (StandinRegistry::peerSockets().first() != registry + QStringLiteral("/%1.sock").arg(slow.pid()))
        QSKIP("The process ids came out of order.");
    makeLink();
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);

    QElapsedTimer blocked;
    blocked.start();
    link->rescan();
    QVERIFY2(blocked.elapsed() < MircLink::RescanBudgetMs + SlackMs, qPrintable(QString::number(blocked.elapsed())));
    QCOMPARE(names(link->instances()),
             slowListed ? QStringList({"Slow", "First", "Second"}) : QStringList({"First", "Second"}));
    const int good = slowListed ? 1 : 0;
    QCOMPARE(link->instances().at(good)->remoteFiles, QStringList{"/g/first"});
    QCOMPARE(link->instances().at(good + 1)->remoteFiles, QStringList{"/g/second"});
    if (slowListed)
        QCOMPARE(link->instances().at(0)->remoteFiles, QStringList({"/s/one.mrc", "/s/two.mrc"}));
    // It answered every question it was asked: it is slow, not silent.
    QVERIFY(reports.isEmpty());
}

void TestBadPeers::ownersTakeTurns()
{
    StandinProcess many(dir.path(), QStringLiteral("many"), QJsonObject());
    StandinProcess one(dir.path(), QStringLiteral("one"), QJsonObject());
    QVERIFY(many.start(registry, {"--windows", "2"}));
    QVERIFY(one.start(registry));
    if (StandinRegistry::peerSockets().first() != registry + QStringLiteral("/%1.sock").arg(many.pid()))
        QSKIP("The process ids came out of order.");
    // Every owner's first window comes before any owner's second one.
    const QList<HWND> windows = StandinLink().topLevelWindows();
    QCOMPARE(windows.size(), 4);
    QCOMPARE(windows.mid(0, 2), QList<HWND>({many.hwnd, one.hwnd}));
    QVERIFY(!windows.mid(2).contains(one.hwnd));
}

void TestBadPeers::stoppedPeerIsAskedOncePerBatch()
{
    StandinProcess standin(dir.path(), QStringLiteral("stopped"), QJsonObject());
    QVERIFY(standin.start(registry));
    StandinLink desktop;
    QCOMPARE(desktop.topLevelWindows(), QList<HWND>({standin.hwnd}));
    ::kill(pid_t(standin.pid()), SIGSTOP);

    desktop.beginBatch(TestTimeoutMs, QDeadlineTimer(QDeadlineTimer::Forever));
    QElapsedTimer blocked;
    blocked.start();
    QCOMPARE(desktop.windowTitle(standin.hwnd), QString());
    QCOMPARE(desktop.lastDelivery(), Delivery::NotAnswered);
    QVERIFY(blocked.elapsed() < TestTimeoutMs + SlackMs);
    // Not waited for a second time within the batch.
    blocked.restart();
    QCOMPARE(desktop.className(standin.hwnd), QString());
    QCOMPARE(desktop.lastDelivery(), Delivery::NotAnswered);
    QVERIFY(blocked.elapsed() < TestTimeoutMs);
    desktop.endBatch();
    const QList<PlatformLink::Silence> silences = desktop.takeSilences();
    QCOMPARE(silences.size(), 1);
    QCOMPARE(silences.first().processId, standin.pid());
    QVERIFY(silences.first().windows.contains(standin.hwnd));

    resume(standin);
    desktop.beginBatch(TestTimeoutMs, QDeadlineTimer(QDeadlineTimer::Forever));
    QCOMPARE(desktop.windowTitle(standin.hwnd), QStringLiteral("mIRC"));
    QCOMPARE(desktop.lastDelivery(), Delivery::Delivered);
    desktop.endBatch();
    QVERIFY(desktop.takeSilences().isEmpty());
}

void TestBadPeers::batchDeadlineEndsEveryExchange()
{
    StandinProcess standin(dir.path(), QStringLiteral("stopped"), QJsonObject());
    QVERIFY(standin.start(registry));
    StandinLink desktop;
    desktop.topLevelWindows();
    ::kill(pid_t(standin.pid()), SIGSTOP);

    // The batch runs out long before the exchange would: it ends then, and the
    // peer is not blamed for it.
    const int longWait = 60000;
    desktop.beginBatch(longWait, QDeadlineTimer(200));
    QElapsedTimer blocked;
    blocked.start();
    QCOMPARE(desktop.windowTitle(standin.hwnd), QString());
    QCOMPARE(desktop.lastDelivery(), Delivery::OutOfTime);
    QVERIFY(blocked.elapsed() < longWait);
    desktop.endBatch();
    QVERIFY(desktop.takeSilences().isEmpty());
    resume(standin);
}

void TestBadPeers::connectionIsKeptForTheBatch()
{
    StandinProcess standin(dir.path(), QStringLiteral("kept"), QJsonObject());
    QVERIFY(standin.start(registry));
    StandinLink desktop;
    desktop.topLevelWindows();
    desktop.beginBatch(TestTimeoutMs, QDeadlineTimer(QDeadlineTimer::Forever));
    QCOMPARE(desktop.windowTitle(standin.hwnd), QStringLiteral("mIRC"));
    // With its socket gone nobody can connect to it any more, but the
    // connection of this batch still carries the next exchanges.
    QVERIFY(QFile::remove(registry + QStringLiteral("/%1.sock").arg(standin.pid())));
    QCOMPARE(desktop.className(standin.hwnd), QStringLiteral("mIRC"));
    QCOMPARE(desktop.windowTitle(standin.hwnd), QStringLiteral("mIRC"));
    desktop.endBatch();
    QCOMPARE(desktop.windowTitle(standin.hwnd), QString());
    QCOMPARE(desktop.lastDelivery(), Delivery::Gone);
}

void TestBadPeers::foreignPeerIsNeverTalkedTo_data()
{
    QTest::addColumn<int>("listenAs");   // -1: this user
    QTest::addColumn<bool>("trustOther"); // the check's seam: trust some other user instead
    QTest::addColumn<bool>("talkedTo");
    QTest::addRow("own user") << -1 << false << true;
    QTest::addRow("another user, by the seam") << -1 << true << false;
    QTest::addRow("another user") << 65534 << false << false;
}

void TestBadPeers::foreignPeerIsNeverTalkedTo()
{
    QFETCH(int, listenAs);
    QFETCH(bool, trustOther);
    QFETCH(bool, talkedTo);
    if (listenAs >= 0 && ::geteuid() != 0)
        QSKIP("Only root can run a peer as another user here; the seam covers the check.");
    FakeListener peer(registry + QStringLiteral("/foreign.sock"), listenAs);
    QVERIFY(peer.running());
    if (trustOther)
        StandinConnection::setTrustedUserForTesting(qint64(::geteuid()) + 1);
    makeLink();
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);

    QElapsedTimer blocked;
    blocked.start();
    link->rescan();
    QVERIFY(link->instances().isEmpty());
    if (talkedTo) {
        QVERIFY(peer.wasSentAnything(30000));
        QCOMPARE(reports.size(), 1); // it never answers
    } else {
        // Refused on connect: nothing was sent and nothing was waited for.
        QVERIFY(blocked.elapsed() < TestTimeoutMs);
        QVERIFY(!peer.wasSentAnything(0));
        QVERIFY(reports.isEmpty());
    }
}

void TestBadPeers::stoppedBeforeStartUp()
{
    StandinProcess work(dir.path(), QStringLiteral("work"), namedState(QStringLiteral("Work"), {"/w/1.mrc"}));
    StandinProcess play(dir.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), {"/p/1.mrc"}));
    QVERIFY(work.start(registry));
    QVERIFY(play.start(registry));
    ::kill(pid_t(work.pid()), SIGSTOP);
    makeLink();

    QElapsedTimer blocked;
    blocked.start();
    MainWindow window;
    QVERIFY(blocked.elapsed() < TestTimeoutMs + SlackMs);
    QCOMPARE(window.syncTree->topLevelItemCount(), 1);
    QCOMPARE(window.syncTree->topLevelItem(0)->text(0), QStringLiteral("Play"));
    // Never answered, so only its process is known.
    const QStringList expected{QStringLiteral("mIRC (process %1) did not answer within 1 s").arg(work.pid())};
    QCOMPARE(messageTexts(window), expected);
    QCOMPARE(window.messageModel->item(0, 0)->text(), QString());

    resume(work);
    QVERIFY(QMetaObject::invokeMethod(&window, "update_mirc_scans"));
    QCOMPARE(window.syncTree->topLevelItemCount(), 2);
    QCOMPARE(messageTexts(window), expected);
}

void TestBadPeers::stoppedBetweenRescans()
{
    StandinProcess work(dir.path(), QStringLiteral("work"), namedState(QStringLiteral("Work"), {"/w/1.mrc"}));
    StandinProcess play(dir.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), {"/p/1.mrc"}));
    QVERIFY(work.start(registry));
    QVERIFY(play.start(registry));
    makeLink();
    MainWindow window;
    QCOMPARE(window.syncTree->topLevelItemCount(), 2);
    QVERIFY(messageTexts(window).isEmpty());

    ::kill(pid_t(work.pid()), SIGSTOP);
    peerTimeoutMs = 1500; // a limit that is no whole number of seconds
    QElapsedTimer blocked;
    blocked.start();
    QVERIFY(QMetaObject::invokeMethod(&window, "update_mirc_scans"));
    QVERIFY(blocked.elapsed() < 1500 + SlackMs);
    QCOMPARE(window.syncTree->topLevelItemCount(), 1);
    QCOMPARE(window.syncTree->topLevelItem(0)->text(0), QStringLiteral("Play"));
    QCOMPARE(messageTexts(window), QStringList({"mIRC Work did not answer within 1.5 s"}));
    resume(work);
}

void TestBadPeers::hungPeerIsReportedOncePerHang_data()
{
    QTest::addColumn<QString>("firstSaidBy");
    QTest::addRow("a rescan") << "rescan";
    QTest::addRow("a save with sync") << "save";
}

// A mIRC that hangs for hours is said once in the Messages list, whether a
// rescan or a save said it first, not again at every rescan (four a minute,
// for as long as it hangs); once it has answered again, a new hang is said again.
void TestBadPeers::hungPeerIsReportedOncePerHang()
{
    QFETCH(QString, firstSaidBy);
    QTemporaryDir files;
    const QString path = oldScript(files);
    QVERIFY(!path.isEmpty());
    StandinProcess work(files.path(), QStringLiteral("work"), namedState(QStringLiteral("Work"), {path}));
    StandinProcess play(files.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), {}));
    QVERIFY(work.start(registry));
    QVERIFY(play.start(registry));
    makeLink();
    editorOptions = SyncOnSave;
    MainWindow window;
    MdiChildEditor *editor = openAlone(window, path);
    QVERIFY(editor);
    const auto save = [editor] {
        QTextCursor(editor->mainView->document()).insertText(QStringLiteral("new "));
        return editor->saveFileClicked();
    };

    ::kill(pid_t(work.pid()), SIGSTOP);
    if (firstSaidBy == QLatin1String("save"))
        QVERIFY(save());
    for (int rescan = 0; rescan < 3; ++rescan)
        QVERIFY(QMetaObject::invokeMethod(&window, "update_mirc_scans"));
    const QStringList once{"mIRC Work did not answer within 1 s"};
    QCOMPARE(messageTexts(window), once);
    QCOMPARE(window.syncTree->topLevelItemCount(), 1);

    resume(work);
    QVERIFY(QMetaObject::invokeMethod(&window, "update_mirc_scans"));
    QCOMPARE(window.syncTree->topLevelItemCount(), 2);
    QCOMPARE(messageTexts(window), once);
    ::kill(pid_t(work.pid()), SIGSTOP);
    QVERIFY(QMetaObject::invokeMethod(&window, "update_mirc_scans"));
    QCOMPARE(messageTexts(window), once + once);
    resume(work);
}

// A mIRC that hangs is waited for once: until it has answered again, the
// saves after that leave it out at once, without asking it anything, where
// each would hold the workbench for the whole time limit.
void TestBadPeers::hungPeerIsWaitedForOnce()
{
    QTemporaryDir files;
    const QString path = oldScript(files);
    QVERIFY(!path.isEmpty());
    StandinProcess work(files.path(), QStringLiteral("work"), namedState(QStringLiteral("Work"), {path}));
    StandinProcess play(files.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), {path}));
    QVERIFY(work.start(registry));
    QVERIFY(play.start(registry));
    makeLink();
    editorOptions = SyncOnSave;
    MainWindow window;
    MdiChildEditor *editor = openAlone(window, path);
    QVERIFY(editor);
    const auto save = [editor] {
        QTextCursor(editor->mainView->document()).insertText(QStringLiteral("new "));
        return editor->saveFileClicked();
    };
    const QStringList synced{QStringLiteral("/!.unload -nrs \"%1\"").arg(path),
                             QStringLiteral("/!.reload -rs1 \"%1\"").arg(path)};

    ::kill(pid_t(work.pid()), SIGSTOP);
    for (int i = 0; i < 3; ++i)
        QVERIFY(save());
    QCOMPARE(play.commands(), synced + synced + synced);
    resume(work);
    // Only the first save asked it whether it answers.
    const QString asked = QStringLiteral("message %1 0 0 0").arg(work.hwnd);
    QCOMPARE(work.logLines().filter(asked).size(), 1);
    QCOMPARE(work.commands(), QStringList());

    // Answering again, it is found and synced as before.
    QVERIFY(QMetaObject::invokeMethod(&window, "update_mirc_scans"));
    QCOMPARE(window.syncTree->topLevelItemCount(), 2);
    QVERIFY(save());
    QCOMPARE(work.commands(), synced);
}

void TestBadPeers::stoppedDuringSaveWithSync()
{
    QTemporaryDir files;
    const QString path = oldScript(files);
    QVERIFY(!path.isEmpty());
    StandinProcess work(dir.path(), QStringLiteral("work"), namedState(QStringLiteral("Work"), {path}));
    StandinProcess play(dir.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), {"/p/0.mrc", path}));
    QVERIFY(work.start(registry, {"--stop-on", "/!.unload"}));
    QVERIFY(play.start(registry));
    makeLink();
    editorOptions = SyncOnSave;
    MainWindow window;
    MdiChildEditor *editor = openAlone(window, path);
    QVERIFY(editor);
    QTextCursor(editor->mainView->document()).insertText(QStringLiteral("new "));

    QElapsedTimer blocked;
    blocked.start();
    QVERIFY(editor->saveFileClicked());
    QVERIFY(blocked.elapsed() < TestTimeoutMs + SlackMs);

    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), QByteArray("new ;old\r\n"));
    const QString unload = QStringLiteral("/!.unload -nrs \"%1\"").arg(path);
    QCOMPARE(play.commands(), QStringList({unload, QStringLiteral("/!.reload -rs2 \"%1\"").arg(path)}));
    QCOMPARE(messageTexts(window), QStringList({"mIRC Work did not answer within 1 s"}));
    // The instance that hung was sent nothing after the unload it hung on: the
    // reload was not tried (and waited for) a second time.
    resume(work);
    QCOMPARE(work.commands(), QStringList({unload}));
}

// A save whose write fails gives the unchanged file back to every mIRC it
// took it out of. One that stopped before it took it back is without the
// script: the warning said it had been loaded again in every mIRC.
void TestBadPeers::failedSaveSaysWhoDidNotTakeTheFileBack()
{
    QTemporaryDir files;
    const QString path = oldScript(files);
    QVERIFY(!path.isEmpty());
    StandinProcess work(dir.path(), QStringLiteral("mute"), namedState(QStringLiteral("Work"), {path}));
    StandinProcess play(dir.path(), QStringLiteral("heard"), namedState(QStringLiteral("Play"), {"/p/0.mrc", path}));
    QVERIFY(work.start(registry, {"--stop-on", "/!.reload"}));
    QVERIFY(play.start(registry));
    makeLink();
    editorOptions = SyncOnSave;
    MainWindow window;
    MdiChildEditor *editor = openAlone(window, path);
    QVERIFY(editor);
    // Longer than a shared block, which the link makes anew once the stopped
    // mIRC has left one unanswered (a file here), and which the write must not keep it from.
    QTextCursor(editor->mainView->document()).insertText(QString(MircLink::BlockSize, QLatin1Char('x')));

    DialogScript prompts;
    {
        const FileSizeLimit limit(MircLink::BlockSize);
        QVERIFY(!editor->saveFileClicked());
    }
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].text,
             QStringLiteral("Error accessing file `%1'\nThe file on disk was left unchanged, but not every mIRC it was "
                            "unloaded from took it back: load it there again.")
                 .arg(path));
    QCOMPARE(messageTexts(window), QStringList({"mIRC Work did not answer within 1 s"}));
    QCOMPARE(play.commands(), QStringList({QStringLiteral("/!.unload -nrs \"%1\"").arg(path),
                                           QStringLiteral("/!.reload -rs2 \"%1\"").arg(path)}));
    resume(work);
}

// A mIRC that hangs is sent a command and goes on later, when the shared block
// holds the request of another exchange: it must not run that one (here the
// deletion of an item that it holds too) in place of its own.
void TestBadPeers::resumedPeerRunsNoLaterRequest()
{
    const QJsonObject state{{"tables", QJsonArray{StandinProcess::table(QStringLiteral("t"), {"k=v", "j=w"})}}};
    StandinProcess hung(dir.path(), QStringLiteral("hung"), state);
    StandinProcess other(dir.path(), QStringLiteral("other"), state);
    QVERIFY(hung.start(registry));
    QVERIFY(other.start(registry));
    makeLink();
    link->rescan();
    QCOMPARE(link->instances().size(), 2);

    ::kill(pid_t(hung.pid()), SIGSTOP);
    link->command(hung.hwnd, QStringLiteral("/!.remote off"));
    link->command(other.hwnd, QStringLiteral("//!.hdel t k"));
    QCOMPARE(link->evaluate(other.hwnd, QStringLiteral("$hget(t, 0).item")), QStringLiteral("1"));
    resume(hung);

    QCOMPARE(other.tableItems(QStringLiteral("t")), QStringList{"j=w"});
    QCOMPARE(hung.commands(), QStringList{"<no block>"});
    QCOMPARE(hung.tableItems(QStringLiteral("t")), QStringList({"k=v", "j=w"}));
    QVERIFY(hung.reported().value(QStringLiteral("remote")).toObject().value(QStringLiteral("on")).toBool());
    // Both answer as before.
    link->rescan();
    QCOMPARE(link->instances().size(), 2);
    QCOMPARE(link->evaluate(hung.hwnd, QStringLiteral("$hget(t, 0).item")), QStringLiteral("2"));
}

void TestBadPeers::silentPeersCostOneWait_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("stopped"); // stand-ins stopped before the rescan
    QTest::addColumn<int>("silent");  // peers that accept and never answer
    QTest::addRow("three stopped and one silent, default limit") << int(peerTimeoutDefault) << 3 << 1;
    QTest::addRow("one silent, limit above the probes' budget") << 6000 << 0 << 1;
}

// The window lists go to every peer at once: however many are silent, the
// rescan waits for them once, and the healthy ones are listed whole.
void TestBadPeers::silentPeersCostOneWait()
{
    QFETCH(int, timeoutMs);
    QFETCH(int, stopped);
    QFETCH(int, silent);
    std::vector<std::unique_ptr<StandinProcess>> bad;
    for (int i = 0; i < stopped + silent; ++i) {
        const QString name = QStringLiteral("Bad%1").arg(i);
        bad.push_back(std::make_unique<StandinProcess>(dir.path(), name, namedState(name, {})));
        QVERIFY(bad.back()->start(registry, i < stopped ? QStringList() : QStringList{"--silent"}));
        if (i < stopped)
            ::kill(pid_t(bad.back()->pid()), SIGSTOP);
    }
    StandinProcess first(dir.path(), QStringLiteral("first"), namedState(QStringLiteral("First"), {"/f/1.mrc"}));
    StandinProcess second(dir.path(), QStringLiteral("second"), namedState(QStringLiteral("Second"), {"/s/1.mrc"}));
    QVERIFY(first.start(registry));
    QVERIFY(second.start(registry));
    makeLink();
    peerTimeoutMs = quint32(timeoutMs);
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);

    QElapsedTimer blocked;
    blocked.start();
    link->rescan();
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < timeoutMs * 3 / 2, qPrintable(QString::number(took)));
    QCOMPARE(names(link->instances()), QStringList({"First", "Second"}));
    QCOMPARE(link->instances().at(0)->remoteFiles, QStringList{"/f/1.mrc"});
    QCOMPARE(link->instances().at(1)->remoteFiles, QStringList{"/s/1.mrc"});
    QCOMPARE(reports.size(), stopped + silent);
    for (int i = 0; i < stopped; ++i)
        ::kill(pid_t(bad[size_t(i)]->pid()), SIGCONT);
}

// Five instances that had the file loaded stopped before the save: they are
// found out together, before any command, and the healthy one still gets the
// file taken out and put back.
void TestBadPeers::saveWithStoppedPeers()
{
    QTemporaryDir files;
    const QString path = oldScript(files);
    QVERIFY(!path.isEmpty());
    std::vector<std::unique_ptr<StandinProcess>> stopped;
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("Stopped%1").arg(i);
        stopped.push_back(std::make_unique<StandinProcess>(dir.path(), name, namedState(name, {path})));
        QVERIFY(stopped.back()->start(registry));
    }
    StandinProcess play(dir.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), {path}));
    QVERIFY(play.start(registry));
    makeLink();
    editorOptions = SyncOnSave;
    MainWindow window;
    QCOMPARE(window.syncTree->topLevelItemCount(), 6);
    MdiChildEditor *editor = openAlone(window, path);
    QVERIFY(editor);
    QTextCursor(editor->mainView->document()).insertText(QStringLiteral("new "));
    for (const auto &standin : stopped)
        ::kill(pid_t(standin->pid()), SIGSTOP);

    QElapsedTimer blocked;
    blocked.start();
    QVERIFY(editor->saveFileClicked());
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs * 5 / 2, qPrintable(QString::number(took)));

    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), QByteArray("new ;old\r\n"));
    QCOMPARE(play.commands(), QStringList({QStringLiteral("/!.unload -nrs \"%1\"").arg(path),
                                           QStringLiteral("/!.reload -rs1 \"%1\"").arg(path)}));
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("mIRC Stopped%1 did not answer within 1 s").arg(i);
    QStringList texts = messageTexts(window);
    texts.sort();
    QCOMPARE(texts, expected);
    // None of them was sent a command: they were only asked whether they answer.
    for (const auto &standin : stopped) {
        resume(*standin);
        QCOMPARE(standin->commands(), QStringList());
    }
}

void TestBadPeers::oneActionWaitsOncePerStoppedPeer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addRow("Save All of three scripts") << "save all";
    QTest::addRow("Close All, each script saved at its prompt") << "close all";
    QTest::addRow("the main window closed, each script saved at its prompt") << "close window";
    QTest::addRow("Sync && Save of a script") << "sync and save";
    QTest::addRow("an instance's menu, after its remote flags were asked") << "instance menu";
}

// One action of the user that syncs several saves, or a save and a reload,
// waits once for a mIRC that stopped and says so once; the one that answers
// gets every command.
void TestBadPeers::oneActionWaitsOncePerStoppedPeer()
{
    QFETCH(QString, action);
    const bool menu = action == QLatin1String("sync and save") || action == QLatin1String("instance menu");
    QTemporaryDir files;
    QStringList paths;
    for (const QString &name : {"a.mrc", "b.mrc", "c.mrc"}) {
        paths << files.filePath(name);
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(";old\r\n") == 6);
    }
    StandinProcess stopped(files.path(), QStringLiteral("stopped"), namedState(QStringLiteral("Stopped"), paths));
    StandinProcess play(files.path(), QStringLiteral("play"), namedState(QStringLiteral("Play"), paths));
    QVERIFY(stopped.start(registry));
    QVERIFY(play.start(registry));
    makeLink();
    editorOptions = SyncOnSave;
    MainWindow window;
    for (const QString &path : qAsConst(paths))
        window.openScriptFile(QFileInfo(path), false, 0);
    QCOMPARE(window.editors.size(), 3);
    for (MdiChildEditor *editor : qAsConst(window.editors))
        QTextCursor(editor->mainView->document()).insertText(QStringLiteral("new "));
    ::kill(pid_t(stopped.pid()), SIGSTOP);

    DialogScript prompts;
    for (int i = 0; i < 3; ++i)
        prompts.answerMessage(QMessageBox::Save);
    QElapsedTimer blocked;
    blocked.start();
    if (action == QLatin1String("save all")) {
        window.saveAll();
    } else if (action == QLatin1String("close all")) {
        window.closeAllFiles();
    } else if (action == QLatin1String("close window")) {
        QVERIFY(window.close());
    } else {
        // The stopped one's own entries: a command comes after the save's
        // sync, or after the question that fills the menu.
        QTreeWidgetItem *instance = window.syncTree->topLevelItem(0);
        if (instance->text(0) != QLatin1String("Stopped"))
            instance = window.syncTree->topLevelItem(1);
        const bool onFile = action == QLatin1String("sync and save");
        window.syncTree->setCurrentItem(onFile ? instance->child(0)->child(0) : instance);
        const QString chosen = onFile ? QStringLiteral("Sync && Save a.mrc") : QStringLiteral("Open $mircdir");
        MenuSeam::setResponder([chosen](QMenu *menu) {
            for (QAction *entry : menu->actions()) {
                if (entry->text() == chosen)
                    return entry;
            }
            return static_cast<QAction *>(nullptr);
        });
        QMetaObject::invokeMethod(&window, "mircRightclickMenu", Q_ARG(QPoint, QPoint()));
        MenuSeam::setResponder(nullptr);
    }
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs * 3 / 2, qPrintable(QString::number(took)));

    const int saved = !menu ? 3 : action == QLatin1String("sync and save") ? 1 : 0;
    QStringList sent;
    for (const QString &path : paths.mid(0, saved))
        sent << QStringLiteral("/!.unload -nrs \"%1\"").arg(path) << QStringLiteral("/!.reload -rs%1 \"%2\"")
                                                                          .arg(paths.indexOf(path) + 1)
                                                                          .arg(path);
    QCOMPARE(play.commands(), sent);
    for (const QString &path : paths.mid(0, saved)) {
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("new ;old\r\n"));
    }
    QCOMPARE(messageTexts(window), QStringList{"mIRC Stopped did not answer within 1 s"});
    resume(stopped);
    QCOMPARE(stopped.commands(), QStringList());
}

// A mIRC that stopped during one save of a round (the user sits at the next
// close prompt meanwhile) and goes on gets the later saves' commands as soon
// as a rescan has found it answering again.
void TestBadPeers::roundAsksAgainOnceARescanFindsThePeer()
{
    StandinProcess work(dir.path(), QStringLiteral("round"), namedState(QStringLiteral("Work"), {}));
    QVERIFY(work.start(registry));
    makeLink();
    link->rescan();
    MircLink::Round round(link.get());
    ::kill(pid_t(work.pid()), SIGSTOP);
    link->command(work.hwnd, QStringLiteral("/!.remote off"));
    resume(work);
    // Not asked again in the round...
    link->command(work.hwnd, QStringLiteral("/!.ctcps off"));
    QCOMPARE(link->evaluate(work.hwnd, QStringLiteral("$version")), QString());
    // ...until a rescan finds it.
    link->rescan();
    QCOMPARE(link->instances().size(), 1);
    link->command(work.hwnd, QStringLiteral("/!.events off"));
    QCOMPARE(work.commands(), (QStringList{"<no block>", "/!.events off"}));
}

void TestBadPeers::hashViewerOfPeerThatStops_data()
{
    QTest::addColumn<QString>("tables"); // what "$hget(0)" answers
    QTest::addRow("claims 5") << "5";
    QTest::addRow("claims 10,000") << "10000";
}

// A peer that answers the table count and then stops costs one wait for the
// whole list, however many tables it claims; the others are listed.
void TestBadPeers::hashViewerOfPeerThatStops()
{
    QFETCH(QString, tables);
    QJsonObject badState = namedState(QStringLiteral("Bad"), {});
    badState.insert(QStringLiteral("answers"), QJsonObject{{"$hget(0)", tables}});
    StandinProcess bad(dir.path(), QStringLiteral("bad"), badState);
    QJsonObject goodState = namedState(QStringLiteral("Good"), {});
    goodState.insert(QStringLiteral("tables"), QJsonArray{StandinProcess::table(QStringLiteral("t"), {"a=1"})});
    StandinProcess good(dir.path(), QStringLiteral("good"), goodState);
    QVERIFY(bad.start(registry, {"--stop-on", "$hget(1)"}));
    QVERIFY(good.start(registry));
    makeLink();
    link->rescan();
    QCOMPARE(link->instances().size(), 2);
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);

    QElapsedTimer blocked;
    blocked.start();
    MdiHashTableViewer viewer(nullptr);
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs * 3 / 2, qPrintable(QString::number(took)));
    QCOMPARE(viewer.tableChooser->count(), 2);
    QCOMPARE(viewer.tableChooser->itemText(1), QStringLiteral("t (Good)"));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("Bad"));
    resume(bad);
}

// A peer that claims 10,000 tables and answers every question, each a little
// late: its list is given one wait's time, and the others are listed.
void TestBadPeers::hashViewerOfSlowPeer()
{
    QJsonObject badState = namedState(QStringLiteral("Bad"), {});
    badState.insert(QStringLiteral("answers"), QJsonObject{{"$hget(0)", "10000"}});
    StandinProcess bad(dir.path(), QStringLiteral("bad"), badState);
    QJsonObject goodState = namedState(QStringLiteral("Good"), {});
    goodState.insert(QStringLiteral("tables"), QJsonArray{StandinProcess::table(QStringLiteral("t"), {"a=1"})});
    StandinProcess good(dir.path(), QStringLiteral("good"), goodState);
    QVERIFY(bad.start(registry, {"--delay", "5"}));
    QVERIFY(good.start(registry));
    makeLink();
    link->rescan();
    QCOMPARE(names(link->instances()), QStringList({"Bad", "Good"}));

    QElapsedTimer blocked;
    blocked.start();
    MdiHashTableViewer viewer(nullptr);
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs + SlackMs, qPrintable(QString::number(took)));
    QCOMPARE(viewer.tableChooser->count(), 2);
    QCOMPARE(viewer.tableChooser->itemText(1), QStringLiteral("t (Good)"));
}

// A peer that answers every cell in time but late: a paint of the viewer's
// cells waits for it two timeouts in all, not one answer's time per visible
// cell, and asks nothing more of it until a refresh.
void TestBadPeers::hashViewerPaintOfSlowPeer()
{
    StandinProcess slow(dir.path(), QStringLiteral("slow"), fortyItemState(QStringLiteral("Slow")));
    QVERIFY(slow.start(registry, {"--delay", "300"}));
    makeLink();
    link->rescan();
    MdiHashTableViewer viewer(nullptr);
    viewer.resize(400, 600);
    viewer.tableChooser->setCurrentIndex(1);
    QCOMPARE(viewer.model->rowCount(), 40);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const int asked = slow.evaluated().size();

    QElapsedTimer blocked;
    blocked.start();
    viewer.model->refresh();
    viewer.view->viewport()->repaint();
    viewer.view->viewport()->repaint();
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < 2 * TestTimeoutMs + SlackMs, qPrintable(QString::number(took)));
    // More than 20 rows are visible, and each of their cells would have cost 300 ms.
    QVERIFY(viewer.view->rowAt(viewer.view->viewport()->height() - 1) > 20);
    const int cellsAsked = slow.evaluated().size() - asked - 1; // less the recount
    QVERIFY2(cellsAsked * 300 <= 2 * TestTimeoutMs + 300, qPrintable(QString::number(cellsAsked)));
    // A refresh asks again, and a question outside a paint has its own wait.
    viewer.model->refresh();
    QCOMPARE(viewer.model->index(0, 1).data(), QVariant(QStringLiteral("v0")));
}

// The table's peer stops after it was chosen: the first paint waits for it
// once, and nothing more is asked of it (nor reported) until a refresh.
void TestBadPeers::stoppedPeerCostsOneWaitPerRefresh()
{
    StandinProcess work(dir.path(), QStringLiteral("work"), fortyItemState(QStringLiteral("Work")));
    QVERIFY(work.start(registry));
    makeLink();
    link->rescan();
    MdiHashTableViewer viewer(nullptr);
    viewer.resize(400, 600);
    viewer.tableChooser->setCurrentIndex(1);
    QCOMPARE(viewer.model->rowCount(), 40);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.view->viewport()->repaint();
    const int asked = work.evaluated().size();
    QVERIFY(asked > 2 * 10); // every visible cell was asked for
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);
    ::kill(pid_t(work.pid()), SIGSTOP);

    QElapsedTimer blocked;
    blocked.start();
    viewer.view->viewport()->repaint();
    viewer.view->viewport()->repaint();
    QCOMPARE(viewer.model->index(3, 1).data(), QVariant(QString()));
    qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs * 3 / 2, qPrintable(QString::number(took)));
    QCOMPARE(reports.size(), 1);

    // A refresh asks again: still stopped, it costs one more wait and one more line.
    blocked.restart();
    viewer.model->refresh();
    viewer.view->viewport()->repaint();
    took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs * 3 / 2, qPrintable(QString::number(took)));
    QCOMPARE(reports.size(), 2);
    QCOMPARE(viewer.model->rowCount(), 0);

    resume(work);
    viewer.model->refresh();
    QCOMPARE(viewer.model->rowCount(), 40);
    QCOMPARE(viewer.model->index(3, 1).data(), QVariant(QStringLiteral("v3")));
}

void TestBadPeers::hashEditOfPeerThatStopsCostsOneWait_data()
{
    QTest::addColumn<QString>("stopOn"); // the command the peer stops on
    QTest::addColumn<QString>("edit");
    QTest::addRow("ten rows deleted") << "//!.hdel" << "delete";
    QTest::addRow("key renamed") << "//!.hadd" << "rename";
    QTest::addRow("value set") << "//!.hadd" << "set";
    QTest::addRow("item added") << "//!.hadd" << "add";
}

// A mIRC that stops while it is sent the commands of one edit is waited for
// once, not once for every command and question that follow.
void TestBadPeers::hashEditOfPeerThatStopsCostsOneWait()
{
    QFETCH(QString, stopOn);
    QFETCH(QString, edit);
    QStringList items;
    for (int i = 0; i < 20; ++i)
        items << QStringLiteral("k%1=v%1").arg(i);
    QJsonObject state = namedState(QStringLiteral("Work"), {});
    state.insert(QStringLiteral("tables"), QJsonArray{StandinProcess::table(QStringLiteral("t"), items)});
    StandinProcess work(dir.path(), QStringLiteral("work"), state);
    QVERIFY(work.start(registry, {"--stop-on", stopOn}));
    makeLink();
    link->rescan();
    HashTableListModel model(nullptr);
    model.setTable(QStringLiteral("t"), work.hwnd);
    QCOMPARE(model.rowCount(), 20);
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);

    QElapsedTimer blocked;
    blocked.start();
    if (edit == QLatin1String("delete"))
        model.removeItems({0, 2, 4, 6, 8, 10, 12, 14, 16, 18});
    else if (edit == QLatin1String("rename"))
        model.setData(model.index(3, 0), QStringLiteral("renamed"));
    else if (edit == QLatin1String("set"))
        model.setData(model.index(3, 1), QStringLiteral("new value"));
    else
        model.addItem(QStringLiteral("added"));
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs * 3 / 2, qPrintable(QString::number(took)));
    QCOMPARE(reports.size(), 1);
    resume(work);
}

void TestBadPeers::hashEditOfStoppedPeerBlamesNoChange_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addRow("Delete Item(s)") << "delete";
    QTest::addRow("a value committed") << "value";
    // Not taken for a mIRC too old to name the new item itself: no key is asked for.
    QTest::addRow("Add An Item") << "add";
}

// A mIRC that stops while the user has items selected or a cell open is not
// said to have changed its table: it did not answer, and is reported so.
void TestBadPeers::hashEditOfStoppedPeerBlamesNoChange()
{
    QFETCH(QString, edit);
    QJsonObject state = namedState(QStringLiteral("Work"), {});
    state.insert(QStringLiteral("tables"), QJsonArray{StandinProcess::table(QStringLiteral("t"), {"a=1", "b=2"})});
    StandinProcess work(dir.path(), QStringLiteral("blames"), state);
    QVERIFY(work.start(registry));
    makeLink();
    link->rescan();
    DialogScript dialogs;
    MdiHashTableViewer viewer(nullptr);
    viewer.resize(400, 300);
    viewer.tableChooser->setCurrentIndex(1);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QSignalSpy reports(link.get(), &MircLink::instanceNotAnswering);
    const auto trigger = [&viewer](const QString &text) {
        for (QAction *action : viewer.toolbar->actions()) {
            if (action->text() == text)
                action->trigger();
        }
    };
    QLineEdit *editor = nullptr;
    if (edit == QLatin1String("delete")) {
        viewer.view->selectionModel()->select(viewer.model->index(1, 0), QItemSelectionModel::Select);
        QCOMPARE(viewer.selectedRows, QList<int>{1});
    } else if (edit == QLatin1String("value")) {
        viewer.view->edit(viewer.model->index(1, 1));
        editor = viewer.view->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("new"));
    }
    ::kill(pid_t(work.pid()), SIGSTOP);
    if (edit == QLatin1String("delete"))
        trigger(QStringLiteral("Delete Item(s)"));
    else if (edit == QLatin1String("value"))
        QTest::keyClick(editor, Qt::Key_Return);
    else
        trigger(QStringLiteral("Add An Item"));
    QCoreApplication::sendPostedEvents(); // the delegate commits, then a refusal would be told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(dialogs.dialogs, QList<QString>());
    resume(work);
    QCOMPARE(work.tableItems(QStringLiteral("t")), QStringList({"a=1", "b=2"}));
    QCOMPARE(work.commands(), QStringList());
}

void TestBadPeers::quitPeerCostsNoWait_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("quit, socket removed") << int(SIGTERM);
    QTest::addRow("killed, socket left behind") << int(SIGKILL);
}

// The table's mIRC quits while the viewer shows it, and a silent peer is about:
// a window that is gone fails at once, as on the desktop, and is not searched
// for among every peer (the silent one included) on each cell of each paint.
void TestBadPeers::quitPeerCostsNoWait()
{
    QFETCH(int, signalNumber);
    StandinProcess silent(dir.path(), QStringLiteral("silent"), QJsonObject());
    QVERIFY(silent.start(registry, {"--silent"}));
    QJsonObject state = namedState(QStringLiteral("Work"), {});
    state.insert(QStringLiteral("tables"),
                 QJsonArray{StandinProcess::table(QStringLiteral("t"), {"a=1", "b=2", "c=3", "d=4"})});
    StandinProcess work(dir.path(), QStringLiteral("work"), state);
    QVERIFY(work.start(registry));
    makeLink();
    link->rescan();
    QCOMPARE(names(link->instances()), QStringList{"Work"});
    MdiHashTableViewer viewer(nullptr);
    viewer.resize(400, 300);
    viewer.tableChooser->setCurrentIndex(1);
    QCOMPARE(viewer.model->rowCount(), 4);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.view->viewport()->repaint();
    QCOMPARE(viewer.model->index(3, 1).data(), QVariant(QStringLiteral("4")));
    ::kill(pid_t(work.pid()), signalNumber);
    QVERIFY(work.waitForExit());

    QElapsedTimer blocked;
    blocked.start();
    viewer.view->viewport()->repaint();
    viewer.view->viewport()->repaint();
    QCOMPARE(viewer.model->index(3, 1).data(), QVariant(QString()));
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < TestTimeoutMs / 2, qPrintable(QString::number(took)));
}

void TestBadPeers::socketRemovedOnTermination_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QStringList>("role");
    QTest::addRow("SIGTERM") << int(SIGTERM) << QStringList();
    QTest::addRow("SIGINT") << int(SIGINT) << QStringList();
    QTest::addRow("SIGTERM, silent peer") << int(SIGTERM) << QStringList{"--silent"};
}

void TestBadPeers::socketRemovedOnTermination()
{
    QFETCH(int, signalNumber);
    QFETCH(QStringList, role);
    StandinProcess standin(dir.path(), QStringLiteral("ended"), QJsonObject());
    QVERIFY(standin.start(registry, role));
    const QString socket = registry + QStringLiteral("/%1.sock").arg(standin.pid());
    QVERIFY(QFileInfo::exists(socket));
    ::kill(pid_t(standin.pid()), signalNumber);
    QVERIFY(standin.waitForExit());
    QVERIFY(!QFileInfo::exists(socket));
    QVERIFY(StandinRegistry::peerSockets().isEmpty());
}

PENDRA_TEST_MAIN(TestBadPeers)
#include "tst_badpeers.moc"
