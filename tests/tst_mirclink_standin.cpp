/*
 * Tests MircLink, StandinRegistry and StandinWire against real StandinProcess children, each
 * started from a JSON state inside a fresh registry directory. init gives every test run its own
 * registry. Each test then starts its Standin processes and builds a MircLink over a StandinLink.
 * It checks what rescan, evaluate, command and pollDebugWindows return, and what each process
 * reports through reported() and evaluated(). Other tests check, without any process, how the
 * registry refuses unsafe directories, how handles are allocated, and how StandinWire::take treats
 * crafted byte buffers.
 */
#include "configstore.h"
#include "mirclink.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"
#include "standinwire.h"
#include "testsupport.h"

#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Standin = StandinProcess;

// Starting state for every commandsChangeStandinState row: three scripts, one alias file, all four
// remote flags on, locked, and one table t holding k=v. Each row's expected value is this state
// after its single command.
QJsonObject commandState()
{
    return QJsonObject{
        {"scripts", QJsonArray{"C:/s/c1.mrc", "C:/s/c2.mrc", "C:/s/c3.mrc"}},
        {"aliasFiles", QJsonArray{"C:/m/aliases.ini"}},
        {"scriptdir", "C:/mirc/scripts"},
        {"remote", QJsonObject{{"on", true}, {"ctcps", true}, {"events", true}, {"raw", true}}},
        {"locked", true},
        {"tables", QJsonArray{QJsonObject{{"name", "t"}, {"items", QJsonArray{QJsonArray{"k", "v"}}}}}},
    };
}

// Keeps the list's order, so comparing the results checks order as well as membership.
QList<HWND> handles(const QList<MircInstance *> &list)
{
    QList<HWND> result;
    for (const MircInstance *instance : list)
        result << instance->hwnd;
    return result;
}

} // namespace

class TestMircLinkStandin : public QObject
{
    Q_OBJECT

private:
    // Removed with the test object; holds every registry and the Standin processes' files.
    QTemporaryDir dir;
    // Registry path of the current test run, set by init.
    QString registry;

private slots:
    void init();
    void registryIsPrivate();
    void framesAreReadOnlyWhenSmallAndWellFormed_data();
    void framesAreReadOnlyWhenSmallAndWellFormed();
    void rescanSortsAndFilesStandins();
    void commandsChangeStandinState_data();
    void commandsChangeStandinState();
    void standinAnswers_data();
    void standinAnswers();
};

// QTestLib calls this before each test function runs, so no test starts with another's registry.
void TestMircLinkStandin::init()
{
    evalLine = QStringLiteral("$ddename");
    // The counter gives each run a new name (registry1, registry2, ...), so no handle counter or
    // socket left by an earlier test is seen.
    static int run = 0;
    registry = dir.path() + QStringLiteral("/registry%1").arg(++run);
    StandinRegistry::setDirectoryForTesting(registry);
}

namespace {

// The lines written to stderr while the function runs.
QStringList stderrLines(const std::function<void()> &run)
{
    QTemporaryFile capture;
    // Without a capture file, returns one marker line instead of the real output.
    if (!capture.open())
        return {QStringLiteral("no capture file")};
    // Flushes first so output buffered before the call does not land in the capture.
    fflush(stderr);
    // Keeps the real descriptor 2 so it can be restored after run().
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    run();
    // Flushes again so everything run() buffered reaches the file before stderr is pointed back.
    fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    // SkipEmptyParts drops the piece after the final newline, so each warning counts as exactly
    // one line.
    return QString::fromUtf8(capture.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

void TestMircLinkStandin::registryIsPrivate()
{
    // The registry name from init does not exist yet, so this first call creates it; the stat
    // below shows it was made with mode 0700.
    QCOMPARE(StandinRegistry::directory(), registry);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(registry).constData(), &info), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits.
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    // A directory that others may enter is refused, not repaired: what they put
    // in it cannot be trusted. The user hears of it once.
    ::chmod(QFile::encodeName(registry).constData(), 0750);
    const QStringList warnings = stderrLines([] {
        QCOMPARE(StandinRegistry::directory(), QString());
        QVERIFY(StandinRegistry::peerSockets().isEmpty());
        QCOMPARE(StandinRegistry::allocateHandle(), HWND(0));
    });
    // Three refused calls inside the capture produce only one line in total.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(registry));
    QCOMPARE(::stat(QFile::encodeName(registry).constData(), &info), 0);
    // The mode is still 0750, so the refusal left the directory as it was.
    QCOMPARE(info.st_mode & 0777, mode_t(0750));
    ::chmod(QFile::encodeName(registry).constData(), 0700);
    // Once the mode is 0700 again, the same path is accepted.
    QCOMPARE(StandinRegistry::directory(), registry);
    // Changing the owner needs root, so this part runs only as root.
    if (::geteuid() == 0) {
        // One of another user's is refused as well.
        QVERIFY(::chown(QFile::encodeName(registry).constData(), 65534, 65534) == 0);
        QCOMPARE(stderrLines([] { QCOMPARE(StandinRegistry::directory(), QString()); }).size(), 1);
        // Gives the directory back to root so the checks after this block see an accepted registry
        // again.
        QVERIFY(::chown(QFile::encodeName(registry).constData(), 0, 0) == 0);
        QCOMPARE(StandinRegistry::directory(), registry);
    }
    // Handles are never handed out twice: once they are used up, none is given.
    QCOMPARE(StandinRegistry::allocateHandle(), HWND(1));
    // The handles file holds the next handle as decimal text; writing 4294967294 (0xFFFFFFFE)
    // makes that the next one given.
    QFile counter(registry + QStringLiteral("/handles"));
    QVERIFY(counter.open(QIODevice::WriteOnly));
    counter.write("4294967294");
    counter.close();
    QCOMPARE(StandinRegistry::allocateHandle(), HWND(0xFFFFFFFEu));
    QCOMPARE(StandinRegistry::allocateHandle(), HWND(0xFFFFFFFFu));
    // After 0xFFFFFFFF the counter does not wrap: this call and every later one return 0, meaning
    // no handle.
    QCOMPARE(StandinRegistry::allocateHandle(), HWND(0));
    QCOMPARE(StandinRegistry::allocateHandle(), HWND(0));
}

void TestMircLinkStandin::framesAreReadOnlyWhenSmallAndWellFormed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("taken"); // a StandinWire::Take
    QTest::addColumn<int>("left");  // bytes left in the buffer

    // A valid reply whose frame is the base for most rows; the test function checks these exact
    // values whenever a row is taken.
    StandinWire::Reply reply;
    reply.result = 7;
    reply.text = QStringLiteral("mIRC");
    reply.windows = {1, 0, 2, 1};
    const QByteArray whole = StandinWire::frame(reply);
    // Puts a QDataStream length prefix (a big-endian quint32) before any payload, so a row can
    // frame bytes that are not a valid Reply.
    const auto withPayload = [](const QByteArray &payload) {
        QByteArray framed;
        QDataStream(&framed, QIODevice::WriteOnly) << quint32(payload.size());
        return framed + payload;
    };
    QByteArray claimsManyWindows;
    // Payload with result, empty text and a window count of 0x40000000, followed by a single
    // window value; the count is far more than the remaining bytes can hold.
    QDataStream(&claimsManyWindows, QIODevice::WriteOnly) << qint64(0) << QString() << quint32(0x40000000) << quint32(5);
    QByteArray oddText;
    // QDataStream writes a QString as a byte length and then UTF-16 data. Length 3 is odd, so it
    // cannot be UTF-16. The quint8 and quint16 fill those 3 bytes, and a zero window count
    // follows.
    QDataStream(&oddText, QIODevice::WriteOnly) << qint64(0) << quint32(3) << quint8(0) << quint16(0) << quint32(0);
    const int taken = int(StandinWire::Take::Taken), refused = int(StandinWire::Take::Refused),
              incomplete = int(StandinWire::Take::Incomplete);
    // clang-format off
    QTest::addRow("whole reply")              << whole << taken << 0;
    QTest::addRow("reply and more")           << whole + "xy" << taken << 2;
    // Incomplete frames leave the buffer untouched so more bytes can be appended and take called
    // again.
    QTest::addRow("reply not all there")      << whole.left(whole.size() - 1) << incomplete << whole.size() - 1;
    QTest::addRow("header only")              << whole.left(3) << incomplete << 3;
    // Only 10 bytes of a frame that announces 65536 payload bytes: this is still Incomplete, so 64
    // KiB is within the limit.
    QTest::addRow("64 KiB announced")         << withPayload(QByteArray(64 * 1024, '\0')).left(10) << incomplete << 10;
    // The header is 0x00010001 = 65537, one byte over the limit: refused at once, and the 4 bytes
    // stay in the buffer.
    QTest::addRow("more than 64 KiB")         << QByteArray("\x00\x01\x00\x01", 4) << refused << 4;
    QTest::addRow("0xFFFFFFF0 announced")     << QByteArray("\xff\xff\xff\xf0", 4) << refused << 4;
    // Complete frames with a malformed payload are refused, but unlike size refusals their bytes
    // are removed (0 left).
    QTest::addRow("more windows than bytes")  << withPayload(claimsManyWindows) << refused << 0;
    QTest::addRow("text of odd length")       << withPayload(oddText) << refused << 0;
    // clang-format on
}

void TestMircLinkStandin::framesAreReadOnlyWhenSmallAndWellFormed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, taken);
    QFETCH(int, left);
    StandinWire::Reply reply;
    // take returns a StandinWire::Take; it is compared as an int to match the data column.
    QCOMPARE(int(StandinWire::take(&bytes, &reply)), taken);
    QCOMPARE(bytes.size(), left);
    // Reply fields are checked only when a frame was taken; refused and incomplete rows leave
    // reply unspecified.
    if (taken == int(StandinWire::Take::Taken)) {
        QCOMPARE(reply.result, qint64(7));
        QCOMPARE(reply.text, QStringLiteral("mIRC"));
        QCOMPARE(reply.windows, QVector<HWND>({1, 0, 2, 1}));
    }
}

void TestMircLinkStandin::rescanSortsAndFilesStandins()
{
    QCOMPARE(StandinRegistry::directory(), registry);
    // The first main window gets a handle below the sign bit, every later one above it.
    QFile counter(registry + QStringLiteral("/handles"));
    QVERIFY(counter.open(QIODevice::WriteOnly));
    // 2147483646 is 0x7FFFFFFE, so the four processes started below get handles on both sides of
    // 0x80000000.
    counter.write("2147483646");
    counter.close();

    // Gets no name alias; it is stopped later to show how a vanished process is dropped.
    Standin leaving(dir.path(), QStringLiteral("leaving"), QJsonObject{{"ddename", "leaving"}});
    // Its $alias(0) goes unanswered, and the test then finds its alias files empty although the
    // state lists one.
    Standin locked(dir.path(), QStringLiteral("locked"),
                   QJsonObject{{"title", "mIRC - [Status]"},
                               {"ddename", "alpha"},
                               {"locked", true},
                               {"scripts", QJsonArray{"C:/a/one.mrc"}},
                               {"variables", "C:/a/vars.ini"},
                               {"aliasFiles", QJsonArray{"C:/a/aliases.ini"}},
                               {"unanswered", QJsonArray{"$alias(0)"}}});
    // Answers pendra_get_options with "1" and then appears in neither instance list.
    Standin hidden(dir.path(), QStringLiteral("hidden"),
                   QJsonObject{{"aliases", QJsonObject{{"pendra_get_options", "1"}}}});
    // Answers both aliases; listed with the name Work, and its debug lines contain an empty one.
    Standin named(dir.path(), QStringLiteral("named"),
                  QJsonObject{{"locked", true},
                              {"aliases", QJsonObject{{"pendra_get_options", "2"}, {"pendra_get_name", "Work"}}},
                              {"scripts", QJsonArray{"C:/s/c1.mrc", "C:/s/c2.mrc"}},
                              {"variables", "C:/m/vars.ini"},
                              {"aliasFiles", QJsonArray{"C:/m/aliases.ini"}},
                              {"debugLines", QJsonArray{"first", "", "second"}}});
    // Starting order decides the handle order, which the checks on 219 and 220 rely on.
    for (Standin *standin : {&leaving, &locked, &hidden, &named})
        QVERIFY(standin->start(registry));
    QVERIFY(leaving.hwnd < 0x80000000u);
    QVERIFY(named.hwnd > 0x80000000u);

    StandinLink platform;
    MircLink link(&platform);
    // Sends wait on the socket alone: no event of this program runs inside a rescan.
    bool eventRan = false;
    // A zero-delay timer runs only when the event loop gets control, so it stays unfired unless
    // rescan spins the loop.
    QTimer::singleShot(0, [&eventRan] { eventRan = true; });
    link.rescan();
    QVERIFY(!eventRan);

    // Hidden is absent and locked is listed separately. Leaving, below 0x80000000, comes before
    // named, above it, so the list is in order of handle values.
    QCOMPARE(handles(link.instances()), QList<HWND>({leaving.hwnd, named.hwnd}));
    QCOMPARE(handles(link.lockedInstances()), QList<HWND>({locked.hwnd}));
    // Index 1 is named, by the order checked above.
    const MircInstance *work = link.instances().at(1);
    QCOMPARE(work->name, QStringLiteral("Work"));
    QCOMPARE(work->version, QStringLiteral("7.69"));
    QCOMPARE(work->remoteFiles, QStringList({"C:/s/c1.mrc", "C:/s/c2.mrc"}));
    QCOMPARE(work->variablesFile, QStringLiteral("C:/m/vars.ini"));
    QCOMPARE(work->aliasFiles, QStringList({"C:/m/aliases.ini"}));
    const MircInstance *alpha = link.lockedInstances().first();
    QCOMPARE(alpha->name, QStringLiteral("alpha"));
    QCOMPARE(alpha->remoteFiles, QStringList({"C:/a/one.mrc"}));
    QCOMPARE(alpha->variablesFile, QStringLiteral("C:/a/vars.ini"));
    QVERIFY(alpha->aliasFiles.isEmpty());
    // Without pendra_get_name, the name falls back to the ddename given in the state, here as for
    // alpha.
    QCOMPARE(link.instances().first()->name, QStringLiteral("leaving"));

    // Hidden's queries stop after its options answer; none of the later queries are sent to it.
    QCOMPARE(hidden.evaluated(),
             QStringList({"$version", "$iif($isalias(pendra_get_options), $pendra_get_options, $null)"}));
    // The full query sequence: version, options, name, $locked, then $script(0) for the count and
    // one query per script, the variables file, then $alias(0) and each alias file.
    QCOMPARE(named.evaluated(), QStringList({"$version",
                                             "$iif($isalias(pendra_get_options), $pendra_get_options, $null)",
                                             "$iif($isalias(pendra_get_name), $pendra_get_name)", "$locked",
                                             "$script(0)", "$script(1)", "$script(2)",
                                             "$longfn($readini($mircini, n, rfiles, n1))", "$alias(0)",
                                             "$alias(1)"}));

    QCOMPARE(link.evaluate(named.hwnd, QStringLiteral("$+(a,$chr(44),b) $qt($version)")),
             QStringLiteral("a,b \"7.69\""));
    // An identifier the process cannot answer gives an empty string.
    QCOMPARE(link.evaluate(named.hwnd, QStringLiteral("$no_such_thing")), QString());

    link.pollDebugWindows();
    // The empty debug line is dropped.
    QCOMPARE(link.debugLines(), QStringList({"first", "second"}));
    link.pollDebugWindows();
    // A second poll adds nothing, so lines already read are not appended again.
    QCOMPARE(link.debugLines(), QStringList({"first", "second"}));

    // This command clears the locked flag in the process's reported state.
    link.command(locked.hwnd, QStringLiteral("/!.showmirc -s"));
    QCOMPARE(locked.reported().value("locked").toBool(), false);

    // A stand-in that exits after the rescan no longer answers, and the next rescan drops it.
    leaving.stop();
    // Evaluating on the handle of a stopped process gives an empty string.
    QCOMPARE(link.evaluate(leaving.hwnd, QStringLiteral("$version")), QString());
    link.command(leaving.hwnd, QStringLiteral("/!.remote off"));
    link.rescan();
    // After the rescan, leaving is gone. Locked, now unlocked by the command on 263, is listed
    // between the others in handle order.
    QCOMPARE(handles(link.instances()), QList<HWND>({locked.hwnd, named.hwnd}));
    QVERIFY(link.lockedInstances().isEmpty());
}

// Each row gives a command line, the key of the reported state it should change, and that key's
// expected value afterwards.
void TestMircLinkStandin::commandsChangeStandinState_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("expected");
    // clang-format off
    QTest::addRow("unload")               << "//!.unload -nrs \"C:/s/c2.mrc\"" << "scripts"
                                          << QJsonValue(QJsonArray{"C:/s/c1.mrc", "C:/s/c3.mrc"});
    // Paths are matched without regard to case, and the stored spelling of the rest is kept.
    QTest::addRow("unload ignores case")  << "/!.unload -rs \"c:/S/C1.mrc\"" << "scripts"
                                          << QJsonValue(QJsonArray{"C:/s/c2.mrc", "C:/s/c3.mrc"});
    // The number after -rs is the 1-based place: c3 moves to the front.
    QTest::addRow("reload at a place")    << "//!.reload -rs1 \"C:/s/c3.mrc\"" << "scripts"
                                          << QJsonValue(QJsonArray{"C:/s/c3.mrc", "C:/s/c1.mrc", "C:/s/c2.mrc"});
    QTest::addRow("load a new script")    << "/!.load -rs \"C:/new.mrc\"" << "loadEvents"
                                          << QJsonValue(QJsonArray{"C:/new.mrc"});
    // A reload of a script reports no load event, while a load (row above) does.
    QTest::addRow("reload runs no on load") << "/!.reload -rs \"C:/new.mrc\"" << "loadEvents" << QJsonValue(QJsonArray{});
    QTest::addRow("alias unload")         << "//!.unload -a \"C:/m/aliases.ini\"" << "aliasFiles" << QJsonValue(QJsonArray{});
    QTest::addRow("alias load at a place") << "//!.load -a1 \"C:/m/more.ini\"" << "aliasFiles"
                                          << QJsonValue(QJsonArray{"C:/m/more.ini", "C:/m/aliases.ini"});
    QTest::addRow("remote off")           << "/!.remote off" << "remote"
                                          << QJsonValue(QJsonObject{{"on", false}, {"ctcps", true}, {"events", true}, {"raw", true}});
    QTest::addRow("ctcps off")            << "/!.ctcps off" << "remote"
                                          << QJsonValue(QJsonObject{{"on", true}, {"ctcps", false}, {"events", true}, {"raw", true}});
    QTest::addRow("run is evaluated")     << "//!.run $qt($scriptdir)" << "runs" << QJsonValue(QJsonArray{"C:/mirc/scripts"});
    // With two slashes the line is evaluated first; with one, $qt($scriptdir) is passed as
    // written.
    QTest::addRow("one slash not evaluated") << "/!.run $qt($scriptdir)" << "runs" << QJsonValue(QJsonArray{"$qt($scriptdir)"});
    QTest::addRow("unlock")               << "/!.showmirc -s" << "locked" << QJsonValue(false);
    // The key's comma survives as part of the key, and everything after the key, "x y", becomes
    // the data.
    QTest::addRow("hadd literal key")     << "//!.hadd t $+(a,$chr(44),b) x y" << "tables"
                                          << QJsonValue(QJsonArray{QJsonObject{{"name", "t"}, {"items", QJsonArray{QJsonArray{"k", "v"}, QJsonArray{"a,b", "x y"}}}}});
    // K matches the stored k; the key keeps its stored spelling, and $hget(t, 1).data expands to
    // v, giving "v w".
    QTest::addRow("hadd replaces, any case") << "//!.hadd t K $hget(t, 1).data w" << "tables"
                                          << QJsonValue(QJsonArray{QJsonObject{{"name", "t"}, {"items", QJsonArray{QJsonArray{"k", "v w"}}}}});
    QTest::addRow("hdel")                 << "//!.hdel t k" << "tables"
                                          << QJsonValue(QJsonArray{QJsonObject{{"name", "t"}, {"items", QJsonArray{}}}});
    const QJsonObject tableT{{"name", "t"}, {"items", QJsonArray{QJsonArray{"k", "v"}}}};
    // Without -m, hadd to a missing table changes nothing.
    QTest::addRow("hadd makes no table")  << "//!.hadd u k v" << "tables" << QJsonValue(QJsonArray{tableT});
    QTest::addRow("hadd -m makes one")    << "//!.hadd -m u k v" << "tables"
                                          << QJsonValue(QJsonArray{tableT, QJsonObject{{"name", "u"}, {"items", QJsonArray{QJsonArray{"k", "v"}}}}});
    QTest::addRow("hmake")                << "/!.hmake u 10" << "tables"
                                          << QJsonValue(QJsonArray{tableT, QJsonObject{{"name", "u"}, {"items", QJsonArray{}}}});
    // Since T matches the existing t regardless of case, hmake leaves it untouched.
    QTest::addRow("hmake of a table held") << "/!.hmake T 10" << "tables" << QJsonValue(QJsonArray{tableT});
    QTest::addRow("hfree, any case")      << "/!.hfree T" << "tables" << QJsonValue(QJsonArray{});
    // clang-format on
}

void TestMircLinkStandin::commandsChangeStandinState()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QJsonValue, expected);
    // Each row starts a fresh process, so every command acts on the unchanged commandState.
    Standin standin(dir.path(), QStringLiteral("command"), commandState());
    QVERIFY(standin.start(registry));
    StandinLink platform;
    MircLink link(&platform);
    link.command(standin.hwnd, line);
    QCOMPARE(standin.reported().value(key), expected);
}

void TestMircLinkStandin::standinAnswers_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("answer");
    // clang-format off
    QTest::addRow("remote flags")        << "$remote" << "5";
    // The state from standinAnswers has two tables, t and a,b.
    QTest::addRow("table count")         << "$hget(0)" << "2";
    QTest::addRow("table name")          << "$hget(2)" << "a,b";
    QTest::addRow("no such table")       << "$hget(3)" << "";
    // Table t holds k, new_item_1 and z in that order, so item 2 is new_item_1 and item 3's data
    // is "x y".
    QTest::addRow("item count")          << "$hget(t, 0).item" << "3";
    QTest::addRow("item by number")      << "$hget(t,2).item" << "new_item_1";
    QTest::addRow("data by number")      << "$hget(t,3).data" << "x y";
    // Keys are looked up regardless of case.
    QTest::addRow("data by key")         << "$hget(t, K)" << "v";
    QTest::addRow("table with commas")   << "$hget($+(a,$chr(44),b), 0).item" << "1";
    QTest::addRow("free name taken")     << "$hfind(t, new_item_1)" << "new_item_1";
    QTest::addRow("free name free")      << "$hfind(t, new_item_2)" << "";
    // A position lookup: new_item_1 is the second item, so the answer is 2.
    QTest::addRow("position")            << "$hfind(t, *, 0, w, if ($1 == new_item_1) halt)" << "2";
    QTest::addRow("position missing")    << "$hfind(t, *, 0, w, if ($1 == new_item_9) halt)" << "";
    QTest::addRow("unknown identifier")  << "$nothing(1)" << "";
    QTest::addRow("plain text stays")    << "a $chr(98) c" << "a b c";
    QTest::addRow("mirc folder quoted")  << "$qt($mircdir)" << "\"C:/mirc\"";
    // The alias holds 3000 two-byte characters. The answer keeps 2074 of them, so it is shortened
    // at a character boundary and never ends in half a UTF-8 sequence.
    QTest::addRow("long answer cut whole") << "$long" << QString::fromUtf8("\xc3\xa9").repeated(2074);
    // clang-format on
}

void TestMircLinkStandin::standinAnswers()
{
    QFETCH(QString, expression);
    QFETCH(QString, answer);
    // Item order matters: the numbered lookups in standinAnswers_data count through this list.
    const QJsonArray items{QJsonArray{"k", "v"}, QJsonArray{"new_item_1", ""}, QJsonArray{"z", "x y"}};
    Standin standin(dir.path(), QStringLiteral("answers"),
                    QJsonObject{{"mircdir", "C:/mirc"},
                                {"aliases", QJsonObject{{"long", QString::fromUtf8("\xc3\xa9").repeated(3000)}}},
                                {"remote", QJsonObject{{"on", true}, {"ctcps", true}, {"events", false}, {"raw", true}}},
                                {"tables", QJsonArray{QJsonObject{{"name", "t"}, {"items", items}},
                                                      QJsonObject{{"name", "a,b"}, {"items", QJsonArray{QJsonArray{"i", "d"}}}}}}});
    QVERIFY(standin.start(registry));
    StandinLink platform;
    MircLink link(&platform);
    QCOMPARE(link.evaluate(standin.hwnd, expression), answer);
}

PENDRA_TEST_MAIN(TestMircLinkStandin)
#include "tst_mirclink_standin.moc"
