/*
 * Tests MircLink against FakePlatform, an in-process PlatformLink that keeps windows in a flat
 * list with parent links, lets mIRC windows answer evaluations from a lookup table, serves
 * list-box lines and records every message it receives. The shared block carries each exchange:
 * MircLink writes a request into the bytes that sharedBlock hands out, and sendMessage reads that
 * text back, looks it up and copies the answer over the same bytes. Each test builds a fake
 * desktop, constructs a MircLink over it and calls rescan, evaluate, command or pollDebugWindows.
 * It then checks the link's usable and locked instance lists, its debug lines, and the requests
 * and batches the fake recorded. Hangs are simulated per window and per batch, and surface as
 * silences that the link must report through instanceNotAnswering.
 */
#include "configstore.h"
#include "mirclink.h"
#include "platformlink.h"
#include "standinregistry.h"
#include "testsupport.h"

#include <QHash>
#include <QSet>

#include <QSignalSpy>

#include <cstring>
#include <functional>
#include <utility>

namespace {

using Answers = QMap<QString, QString>;

// The fake matches requests by exact string equality, so these three texts must equal byte for
// byte what MircLink writes for the options, name and variables steps of its probe.
const QString OptionsQuery = QStringLiteral("$iif($isalias(pendra_get_options), $pendra_get_options, $null)");
const QString NameQuery = QStringLiteral("$iif($isalias(pendra_get_name), $pendra_get_name)");
const QString VariablesQuery = QStringLiteral("$longfn($readini($mircini, n, rfiles, n1))");

// An in-process desktop: windows in a pre-order list, mIRC main windows that
// answer evaluations from a table, list boxes, and a record of every message.
class FakePlatform : public PlatformLink
{
public:
    // One fake window; a parent of 0 makes it top level, and lines are used only when the class
    // name is exactly "ListBox".
    struct Window
    {
        HWND handle;
        HWND parent;
        QString title;
        QString className;
        QStringList lines;
    };
    struct Sent
    {
        HWND window;
        quint32 message;
        quint64 wParam;
        qint64 lParam;
        QString request; // the block's text for the two mIRC messages
    };

    // The order of this list is the order in which topLevelWindows and descendants return handles,
    // so the order of addWindow calls decides the order in which MircLink meets the windows.
    QVector<Window> windows;
    QHash<HWND, Answers> answers;       // windows that answer the evaluate message
    QHash<HWND, QSet<QString>> ignored; // requests such a window leaves unanswered
    // Every sendMessage and listBoxText call is appended, whether or not it succeeds; tests clear
    // it after rescan when they want to look only at later traffic.
    QList<Sent> sent;
    // When false, sharedBlock returns null for every request.
    bool blockAvailable = true;
    QByteArray block = QByteArray(MircLink::BlockSize + 16, 'y'); // the bytes past the block are a guard
    QByteArray rawAnswer;              // when set, written to the block as it is
    QSet<QString> unreadableLines;     // list-box lines whose text cannot be read
    bool countFails = false;           // list boxes answer the count with an error
    qint64 claimedCount = -1;          // when set, the count every list box claims
    // Runs after each successful delete and receives the list box, so a test can add lines while a
    // drain is in progress.
    std::function<void(Window &)> onDelete;
    QHash<HWND, QString> stopsAt;      // from this request on the window's owner answers nothing
    // Windows that hung in the current batch; endBatch empties it, so a hung window is tried again
    // in the next batch.
    QSet<HWND> stopped;
    // Result of the most recent sendMessage, read back through lastDelivery.
    Delivery last = Delivery::Delivered;
    // Filled by sendMessage when a window first hangs, and emptied by takeSilences so each silence
    // is handed over once.
    QList<Silence> silences;
    int batches = 0;                   // batches begun
    // Rises in beginBatch and falls in endBatch; zero after a test means every batch the link
    // opened was closed.
    int openBatches = 0;
    int timeoutSeen = 0;               // the timeout of the last batch begun

    void addWindow(HWND handle, HWND parent, const QString &title, const QString &className = QString())
    {
        windows << Window{handle, parent, title, className, {}};
    }
    // The window gets class "mIRC" whatever its title, so probesOnlyMircTitles varies only the
    // title; the entry in answers is what makes it respond to evaluations and commands.
    void addMirc(HWND handle, const Answers &table, const QString &title = QStringLiteral("mIRC"))
    {
        addWindow(handle, 0, title, QStringLiteral("mIRC"));
        answers.insert(handle, table);
    }
    Window *find(HWND handle)
    {
        for (Window &window : windows) {
            if (window.handle == handle)
                return &window;
        }
        return nullptr;
    }
    // Only evaluate messages count, in send order; a window of 0 means all windows, and command or
    // list-box messages are left out.
    QStringList requests(HWND window = 0) const
    {
        QStringList list;
        for (const Sent &message : sent) {
            if (message.message == MircLink::EvaluateMessage && (window == 0 || message.window == window))
                list << message.request;
        }
        return list;
    }
    // Reads the block as UTF-8 up to its first NUL, which is where the link ends a request.
    QString blockText() const { return QString::fromUtf8(block.constData()); }

    // Top-level windows are those whose parent is 0, in list order.
    QList<HWND> topLevelWindows() override
    {
        QList<HWND> list;
        for (const Window &window : qAsConst(windows)) {
            if (window.parent == 0)
                list << window.handle;
        }
        return list;
    }
    // Walks each window's parent chain upwards, so grandchildren count too; in debugDrain the list
    // box 5 has the chain 4, 2, 1, so descendants(1) yields 2, 3, 4 and 5.
    QList<HWND> descendants(HWND ancestor) override
    {
        QList<HWND> list;
        for (const Window &window : qAsConst(windows)) {
            for (HWND up = window.parent; up != 0; up = find(up)->parent) {
                if (up == ancestor) {
                    list << window.handle;
                    break;
                }
            }
        }
        return list;
    }
    // Titles and class names are cut to 99 characters before MircLink sees them.
    QString windowTitle(HWND handle) override { return find(handle) ? find(handle)->title.left(99) : QString(); }
    QString className(HWND handle) override { return find(handle) ? find(handle)->className.left(99) : QString(); }
    qint64 sendMessage(HWND handle, quint32 message, quint64 wParam, qint64 lParam) override
    {
        const bool mircMessage = message == MircLink::EvaluateMessage || message == MircLink::CommandMessage;
        // The request text is taken from the block at the moment of sending, so it records what
        // the link wrote just before this call; list-box messages keep an empty request.
        sent << Sent{handle, message, wParam, lParam, mircMessage ? blockText() : QString()};
        last = Delivery::Delivered;
        // A window stops on the exact request named in stopsAt and then stays stopped for every
        // later message in the same batch, so the hung request is the last one recorded as
        // answered-to for that window.
        if (stopped.contains(handle) || (stopsAt.contains(handle) && stopsAt[handle] == sent.last().request)) {
            // Like an owner that hangs: reported once per batch, then skipped.
            if (!stopped.contains(handle))
                silences << Silence{77, {handle}};
            stopped.insert(handle);
            last = Delivery::NotAnswered;
            return 0;
        }
        Window *window = find(handle);
        // An unknown handle returns 0 but leaves last as Delivered.
        if (!window)
            return 0;
        if (message == MircLink::EvaluateMessage) {
            const QString request = sent.last().request;
            // Ignored requests return 0 and leave the request text in the block; a request missing
            // from the table is still answered, with empty text, because value() yields an empty
            // string.
            if (!answers.contains(handle) || ignored.value(handle).contains(request))
                return 0;
            // Table answers get a terminating NUL, so "7.69" is written as five bytes; a rawAnswer
            // is written as given, with no NUL added.
            const QByteArray answer = rawAnswer.isNull() ? answers[handle].value(request).toUtf8() + '\0' : rawAnswer;
            // The copy stops at BlockSize, so the guard bytes past the block are never
            // overwritten, and a rawAnswer of BlockSize bytes without a NUL fills the whole block.
            std::memcpy(block.data(), answer.constData(), size_t(qMin(answer.size(), MircLink::BlockSize)));
            return 1;
        }
        // A command is acknowledged with 1 only by windows that have an answers table.
        if (message == MircLink::CommandMessage)
            return answers.contains(handle) ? 1 : 0;
        // The class check is case-sensitive, so a child of class "Listbox" answers 0 to every
        // list-box message.
        if (window->className != QLatin1String("ListBox"))
            return 0;
        switch (message) {
        case ListBoxGetCount:
            // claimedCount takes precedence over both the real line count and countFails.
            if (claimedCount >= 0)
                return claimedCount;
            return countFails ? ListBoxError : window->lines.size();
        case ListBoxGetTextLength:
            return wParam < quint64(window->lines.size()) ? window->lines.at(int(wParam)).size() : ListBoxError;
        // Removes the line, runs onDelete and then returns the count after both, so lines added by
        // onDelete are included in the returned number.
        case ListBoxDeleteString:
            if (wParam >= quint64(window->lines.size()))
                return ListBoxError;
            window->lines.removeAt(int(wParam));
            if (onDelete)
                onDelete(*window);
            return window->lines.size();
        default:
            return 0;
        }
    }
    // Recorded under the ListBoxGetText message with the index as wParam; it fails for an index
    // past the end or for a line listed in unreadableLines, yet such a line stays in the box until
    // deleted.
    qint64 listBoxText(HWND handle, int index, QString *text) override
    {
        sent << Sent{handle, ListBoxGetText, quint64(index), 0, QString()};
        Window *window = find(handle);
        if (!window || index >= window->lines.size() || unreadableLines.contains(window->lines.at(index)))
            return ListBoxError;
        *text = window->lines.at(index);
        return text->size();
    }
    // The deadline is ignored; only the batch count and the last timeout are kept for the tests to
    // inspect.
    void beginBatch(int timeoutMs, const QDeadlineTimer &) override
    {
        ++batches;
        ++openBatches;
        timeoutSeen = timeoutMs;
    }
    void endBatch() override
    {
        --openBatches;
        stopped.clear();
    }
    Delivery lastDelivery() const override { return last; }
    QList<Silence> takeSilences() override { return std::exchange(silences, {}); }
    // Only the name "mIRC" with exactly BlockSize gets the block; MircLink and the fake then share
    // these same bytes, and any other request gets null.
    char *sharedBlock(const QString &name, int size) override
    {
        return blockAvailable && name == QLatin1String("mIRC") && size == MircLink::BlockSize ? block.data()
                                                                                               : nullptr;
    }
};

// What a fully answering mIRC says: two scripts, a variables file, one alias file.
Answers fullAnswers()
{
    // OptionsQuery and "$ddename" have no entries, so the fake answers them with empty text;
    // because NameQuery answers "Work", the eval line is not sent during a probe with these
    // answers.
    return Answers{{QStringLiteral("$version"), QStringLiteral("7.69")},
                   {NameQuery, QStringLiteral("Work")},
                   {QStringLiteral("$locked"), QStringLiteral("$false")},
                   {QStringLiteral("$script(0)"), QStringLiteral("2")},
                   {QStringLiteral("$script(1)"), QStringLiteral("C:/s/one.mrc")},
                   {QStringLiteral("$script(2)"), QStringLiteral("C:/s/two.mrc")},
                   {VariablesQuery, QStringLiteral("C:/m/vars.ini")},
                   {QStringLiteral("$alias(0)"), QStringLiteral("1")},
                   {QStringLiteral("$alias(1)"), QStringLiteral("C:/m/aliases.ini")}};
}

// Keeps the order of the records, so comparisons also check how the link sorted them.
QList<HWND> handles(const QList<MircInstance *> &list)
{
    QList<HWND> result;
    for (const MircInstance *instance : list)
        result << instance->hwnd;
    return result;
}

} // namespace

// The alias lets the macro take a map type whose template arguments contain a comma, and QFETCH
// needs the registration to carry Answers in partialAnswers rows.
Q_DECLARE_METATYPE(Answers)

class TestMircLink : public QObject
{
    Q_OBJECT

private:
    // Removed together with the test object, which takes the redirected registry directory with
    // it.
    QTemporaryDir registry;

private slots:
    // The real link that instance() makes must not touch the user's own registry.
    void initTestCase() { StandinRegistry::setDirectoryForTesting(registry.path() + QStringLiteral("/windows")); }
    // QtTest calls init before each test function, so a row of probeRequestsInOrder that changes
    // the shared eval line cannot leak into later tests.
    void init() { evalLine = QStringLiteral("$ddename"); }

    // QtTest runs each function once for every row added by its _data companion.
    void probesOnlyMircTitles_data();
    void probesOnlyMircTitles();
    void probeRequestsInOrder_data();
    void probeRequestsInOrder();
    void optionsAndLock_data();
    void optionsAndLock();
    void partialAnswers_data();
    void partialAnswers();
    void peerCountsAreBounded_data();
    void peerCountsAreBounded();
    void cutOffProbeLeavesInstanceOut_data();
    void cutOffProbeLeavesInstanceOut();
    void instancesPerRescanAreBounded();
    void silenceReportedOnceAtOutermostBatchEnd();
    void sortsByUnsignedHandle();
    void rescanReplacesRecords();
    void evaluateAndCommandMessages();
    void instanceCanBeReplacedForTests();
    void requestMustFitBlock_data();
    void requestMustFitBlock();
    void answerIsReadWithinBlock_data();
    void answerIsReadWithinBlock();
    void missingBlockSendsNothing();
    void debugDrain_data();
    void debugDrain();
    void debugLinesAccumulate();
    void debugCountIsBounded();
};

// In these rows a title is accepted only when it is "mIRC" or starts with it, matched with case
// and without leading spaces; "mIR" is too short.
void TestMircLink::probesOnlyMircTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("probed");
    // clang-format off
    QTest::addRow("mIRC")            << QStringLiteral("mIRC") << true;
    QTest::addRow("mIRC with more")  << QStringLiteral("mIRC - [Status: me on net]") << true;
    QTest::addRow("lower case")      << QStringLiteral("mirc") << false;
    QTest::addRow("upper case")      << QStringLiteral("MIRC") << false;
    QTest::addRow("leading space")   << QStringLiteral(" mIRC") << false;
    QTest::addRow("too short")       << QStringLiteral("mIR") << false;
    QTest::addRow("empty")           << QString() << false;
    QTest::addRow("other program")   << QStringLiteral("Notepad") << false;
    // clang-format on
}

// A rejected window is not even probed, so nothing at all is recorded in sent.
void TestMircLink::probesOnlyMircTitles()
{
    QFETCH(QString, title);
    QFETCH(bool, probed);
    FakePlatform platform;
    platform.addMirc(7, fullAnswers(), title);
    MircLink link(&platform);
    link.rescan();
    QCOMPARE(link.instances().size(), probed ? 1 : 0);
    QVERIFY(link.lockedInstances().isEmpty());
    QCOMPARE(platform.sent.isEmpty(), !probed);
}

void TestMircLink::probeRequestsInOrder_data()
{
    QTest::addColumn<QString>("evalLine");
    QTest::addColumn<QString>("nameAnswer");
    QTest::addColumn<QString>("evalAnswer");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("evalSent");
    // clang-format off
    QTest::addRow("naming alias")       << "$ddename" << "Work" << "dde1" << "Work" << false;
    QTest::addRow("default eval line")  << "$ddename" << ""     << "dde1" << "dde1" << true;
    QTest::addRow("user's eval line")   << "$me é"    << ""     << "nick" << "nick" << true;
    QTest::addRow("both empty")         << "$ddename" << ""     << ""     << ""     << true;
    // clang-format on
}

void TestMircLink::probeRequestsInOrder()
{
    QFETCH(QString, evalLine);
    QFETCH(QString, nameAnswer);
    QFETCH(QString, evalAnswer);
    QFETCH(QString, expectedName);
    QFETCH(bool, evalSent);
    ::evalLine = evalLine;
    Answers answers = fullAnswers();
    answers.insert(NameQuery, nameAnswer);
    // The eval line is itself the request text, so its answer is stored under the same string.
    answers.insert(evalLine, evalAnswer);
    FakePlatform platform;
    platform.addMirc(0x42, answers);
    MircLink link(&platform);
    link.rescan();

    // Expected probe order: version, options, name, the eval line only when the name came back
    // empty, lock, script count and each script, variables file, alias count and each alias.
    QStringList expected{QStringLiteral("$version"), OptionsQuery, NameQuery};
    if (evalSent)
        expected << evalLine;
    expected << QStringLiteral("$locked") << QStringLiteral("$script(0)") << QStringLiteral("$script(1)")
             << QStringLiteral("$script(2)") << VariablesQuery << QStringLiteral("$alias(0)")
             << QStringLiteral("$alias(1)");
    QCOMPARE(platform.requests(), expected);
    // Every message of the probe is an evaluate to 0x42 with zero parameters, since sent also
    // holds non-evaluate messages and none may appear here.
    for (const FakePlatform::Sent &message : qAsConst(platform.sent)) {
        QCOMPARE(message.window, HWND(0x42));
        QCOMPARE(message.message, quint32(1225));
        QCOMPARE(message.wParam, quint64(0));
        QCOMPARE(message.lParam, qint64(0));
    }

    QCOMPARE(link.instances().size(), 1);
    const MircInstance *record = link.instances().first();
    QCOMPARE(record->name, expectedName);
    QCOMPARE(record->version, QStringLiteral("7.69"));
    QCOMPARE(record->hwnd, HWND(0x42));
    QCOMPARE(record->remoteFiles, QStringList({"C:/s/one.mrc", "C:/s/two.mrc"}));
    QCOMPARE(record->variablesFile, QStringLiteral("C:/m/vars.ini"));
    QCOMPARE(record->aliasFiles, QStringList({"C:/m/aliases.ini"}));
}

// Only the exact answer "$true" locks, so "$TRUE" and "$true " leave the instance usable; in these
// rows the option values 1, 3 and 5 hide the instance, 0, 2 and 4 file it as usable despite
// "$true", and "abc" or "-1" fall back to the lock answer.
void TestMircLink::optionsAndLock_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("lockAnswer");
    QTest::addColumn<QString>("filed");
    // clang-format off
    QTest::addRow("no alias, locked")        << ""    << "$true"  << "locked";
    QTest::addRow("no alias, unlocked")      << ""    << "$false" << "usable";
    QTest::addRow("lock answer case")        << ""    << "$TRUE"  << "usable";
    QTest::addRow("lock answer exact")       << ""    << "$true " << "usable";
    QTest::addRow("0 ignores the lock")      << "0"   << "$true"  << "usable";
    QTest::addRow("2 ignores the lock")      << "2"   << "$true"  << "usable";
    QTest::addRow("4 ignores the lock")      << "4"   << "$true"  << "usable";
    QTest::addRow("1 hides")                 << "1"   << "$false" << "hidden";
    QTest::addRow("3 hides")                 << "3"   << "$true"  << "hidden";
    QTest::addRow("5 hides")                 << "5"   << "$false" << "hidden";
    QTest::addRow("not a number")            << "abc" << "$true"  << "locked";
    QTest::addRow("negative is no number")   << "-1"  << "$true"  << "locked";
    // clang-format on
}

void TestMircLink::optionsAndLock()
{
    QFETCH(QString, options);
    QFETCH(QString, lockAnswer);
    QFETCH(QString, filed);
    Answers answers = fullAnswers();
    answers.insert(OptionsQuery, options);
    answers.insert(QStringLiteral("$locked"), lockAnswer);
    FakePlatform platform;
    platform.addMirc(5, answers);
    MircLink link(&platform);
    link.rescan();
    // Usable instances go to instances(), locked ones to lockedInstances(), and hidden ones to
    // neither list.
    QCOMPARE(link.instances().size(), filed == QLatin1String("usable") ? 1 : 0);
    QCOMPARE(link.lockedInstances().size(), filed == QLatin1String("locked") ? 1 : 0);
    if (filed == QLatin1String("hidden")) {
        // A hidden instance is probed no further than the options query.
        QCOMPARE(platform.requests(), QStringList({"$version", OptionsQuery}));
    } else {
        // A locked instance is filed with its files read all the same.
        const MircInstance *record = filed == QLatin1String("locked") ? link.lockedInstances().first()
                                                                     : link.instances().first();
        QCOMPARE(record->remoteFiles.size(), 2);
        QCOMPARE(record->aliasFiles.size(), 1);
    }
}

// Each row leaves one request unanswered or overrides answers, then gives whether the instance is
// filed, the files it should hold and the last evaluate sent, which shows where the probe stopped.
void TestMircLink::partialAnswers_data()
{
    QTest::addColumn<QString>("unanswered");
    QTest::addColumn<Answers>("overrides");
    QTest::addColumn<bool>("filed");
    QTest::addColumn<QStringList>("remote");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QStringList>("aliases");
    QTest::addColumn<QString>("lastRequest");

    const QStringList all{"s1", "s2", "s3", "s4", "s5"};
    const QStringList aliases{"a1", "a2", "a3"};
    const Answers none;
    // Answering the name with empty text makes the probe send the eval line, which that row then
    // leaves unanswered.
    const Answers noName{{NameQuery, QString()}};
    // clang-format off
    QTest::addRow("version unanswered")    << "$version"    << none << false << QStringList() << "" << QStringList() << "$version";
    QTest::addRow("version not a number")  << ""            << Answers{{"$version", "seven"}} << false << QStringList() << "" << QStringList() << "$version";
    QTest::addRow("version empty")         << ""            << Answers{{"$version", ""}} << false << QStringList() << "" << QStringList() << "$version";
    QTest::addRow("options unanswered")    << OptionsQuery  << none << false << QStringList() << "" << QStringList() << OptionsQuery;
    QTest::addRow("name unanswered")       << NameQuery     << none << false << QStringList() << "" << QStringList() << NameQuery;
    QTest::addRow("eval line unanswered")  << "$ddename"    << noName << false << QStringList() << "" << QStringList() << "$ddename";
    QTest::addRow("lock unanswered")       << "$locked"     << none << false << QStringList() << "" << QStringList() << "$locked";
    QTest::addRow("script count unanswered") << "$script(0)" << none << true << QStringList() << "" << QStringList() << "$script(0)";
    QTest::addRow("script count no number")  << ""          << Answers{{"$script(0)", "many"}} << true << QStringList() << "v.ini" << aliases << "$alias(3)";
    QTest::addRow("script count zero")     << ""            << Answers{{"$script(0)", "0"}} << true << QStringList() << "v.ini" << aliases << "$alias(3)";
    // An unanswered item ends only its own list: s1 and s2 are kept, and the probe moves on to the
    // variables and aliases.
    QTest::addRow("third script unanswered") << "$script(3)" << none << true << QStringList({"s1", "s2"}) << "v.ini" << aliases << "$alias(3)";
    // An empty answer skips that one item and the list goes on, so s3 to s5 still follow.
    QTest::addRow("empty script skipped")  << ""            << Answers{{"$script(2)", ""}} << true << QStringList({"s1", "s3", "s4", "s5"}) << "v.ini" << aliases << "$alias(3)";
    QTest::addRow("variables unanswered")  << VariablesQuery << none << true << all << "" << aliases << "$alias(3)";
    QTest::addRow("variables empty")       << ""            << Answers{{VariablesQuery, ""}} << true << all << "" << aliases << "$alias(3)";
    QTest::addRow("alias count unanswered") << "$alias(0)"  << none << true << all << "v.ini" << QStringList() << "$alias(0)";
    QTest::addRow("second alias unanswered") << "$alias(2)" << none << true << all << "v.ini" << QStringList({"a1"}) << "$alias(2)";
    QTest::addRow("empty alias skipped")   << ""            << Answers{{"$alias(1)", ""}} << true << all << "v.ini" << QStringList({"a2", "a3"}) << "$alias(3)";
    // clang-format on
}

void TestMircLink::partialAnswers()
{
    QFETCH(QString, unanswered);
    QFETCH(Answers, overrides);
    QFETCH(bool, filed);
    QFETCH(QStringList, remote);
    QFETCH(QString, variables);
    QFETCH(QStringList, aliases);
    QFETCH(QString, lastRequest);
    Answers answers{{"$version", "7.1"},     {NameQuery, "N"},     {"$ddename", "dde"},   {"$locked", "$false"},
                    {"$script(0)", "5"},     {"$script(1)", "s1"}, {"$script(2)", "s2"},  {"$script(3)", "s3"},
                    {"$script(4)", "s4"},    {"$script(5)", "s5"}, {VariablesQuery, "v.ini"}, {"$alias(0)", "3"},
                    {"$alias(1)", "a1"},     {"$alias(2)", "a2"},  {"$alias(3)", "a3"}};
    // Overrides replace the matching base answers, and new keys are added.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        answers.insert(it.key(), it.value());
    FakePlatform platform;
    platform.addMirc(9, answers);
    // Ignoring the request makes the fake return 0 with the block unchanged.
    platform.ignored[9].insert(unanswered);
    MircLink link(&platform);
    link.rescan();

    QCOMPARE(platform.requests().last(), lastRequest);
    QCOMPARE(link.instances().size(), filed ? 1 : 0);
    if (!filed)
        return;
    const MircInstance *record = link.instances().first();
    QCOMPARE(record->remoteFiles, remote);
    QCOMPARE(record->variablesFile, variables);
    QCOMPARE(record->aliasFiles, aliases);
}

// The count answer is made absurdly large for either list in turn.
void TestMircLink::peerCountsAreBounded_data()
{
    QTest::addColumn<QString>("list");
    QTest::addRow("scripts") << QStringLiteral("$script");
    QTest::addRow("aliases") << QStringLiteral("$alias");
}

// A count of 2000000000 must not turn into that many requests: only MaxListedFiles item requests
// go out, and the probe still reaches the variables file afterwards.
void TestMircLink::peerCountsAreBounded()
{
    QFETCH(QString, list);
    Answers answers = fullAnswers();
    answers.insert(list + QStringLiteral("(0)"), QStringLiteral("2000000000"));
    FakePlatform platform;
    platform.addMirc(3, answers);
    MircLink link(&platform);
    link.rescan();
    int items = 0;
    // Counts item requests such as "$script(3)" while leaving out the count request itself.
    for (const QString &request : platform.requests()) {
        if (request.startsWith(list + QLatin1Char('(')) && request != list + QStringLiteral("(0)"))
            ++items;
    }
    QCOMPARE(items, MircLink::MaxListedFiles);
    QCOMPARE(link.instances().size(), 1);
    // The probe goes on after the bounded list.
    QCOMPARE(link.instances().first()->variablesFile, QStringLiteral("C:/m/vars.ini"));
}

// The name in the report is empty when the hang comes at or before the name query and "Work" from
// the lock onwards, because the report carries the name learned so far.
void TestMircLink::cutOffProbeLeavesInstanceOut_data()
{
    QTest::addColumn<QString>("stopsAt");
    QTest::addColumn<QString>("reportedName");
    // clang-format off
    QTest::addRow("version")        << "$version"     << "";
    QTest::addRow("options")        << OptionsQuery   << "";
    QTest::addRow("name")           << NameQuery      << "";
    QTest::addRow("lock")           << "$locked"      << "Work";
    QTest::addRow("script count")   << "$script(0)"   << "Work";
    QTest::addRow("second script")  << "$script(2)"   << "Work";
    QTest::addRow("variables")      << VariablesQuery << "Work";
    QTest::addRow("alias count")    << "$alias(0)"    << "Work";
    QTest::addRow("first alias")    << "$alias(1)"    << "Work";
    // clang-format on
}

void TestMircLink::cutOffProbeLeavesInstanceOut()
{
    QFETCH(QString, stopsAt);
    QFETCH(QString, reportedName);
    FakePlatform platform;
    platform.addMirc(3, fullAnswers());
    platform.addMirc(4, fullAnswers());
    // Window 3 hangs at the row's request while window 4 answers everything, so the rescan must
    // carry on past a hung instance.
    platform.stopsAt.insert(3, stopsAt);
    MircLink link(&platform);
    QSignalSpy reports(&link, &MircLink::instanceNotAnswering);
    // The timeout setting is changed for this rescan only and restored at once, so other tests see
    // the default; beginBatch records what the link passed.
    peerTimeoutMs = 1234;
    link.rescan();
    peerTimeoutMs = peerTimeoutDefault;

    // Not listed with half its files, while the other instance is listed whole.
    QCOMPARE(handles(link.instances()), QList<HWND>({4}));
    QVERIFY(link.lockedInstances().isEmpty());
    QCOMPARE(link.instances().first()->remoteFiles.size(), 2);
    // Nothing more was sent to window 3 after the request it hung on.
    QCOMPARE(platform.requests(3).last(), stopsAt);
    QCOMPARE(reports.size(), 1);
    // The signal carries the name and the value 77 that the fake put in its silence.
    QCOMPARE(reports.first(), QVariantList({reportedName, qint64(77)}));
    // The whole rescan was one batch, bounded by the option.
    QCOMPARE(platform.batches, 1);
    QCOMPARE(platform.openBatches, 0);
    QCOMPARE(platform.timeoutSeen, 1234);
}

// Handles 1 to 100 are added in order, and the first MaxInstances of them are filed, so the last
// filed handle equals MaxInstances.
void TestMircLink::instancesPerRescanAreBounded()
{
    FakePlatform platform;
    for (HWND window = 1; window <= 100; ++window)
        platform.addMirc(window, fullAnswers());
    MircLink link(&platform);
    link.rescan();
    QCOMPARE(link.instances().size(), MircLink::MaxInstances);
    QCOMPARE(link.instances().last()->hwnd, HWND(MircLink::MaxInstances));
    // Nothing was sent to the windows past the bound.
    QVERIFY(platform.requests(MircLink::MaxInstances + 1).isEmpty());
}

// The first rescan teaches the link the name "Work"; the hang is armed afterwards on a command,
// which works because a command's text is also read from the block.
void TestMircLink::silenceReportedOnceAtOutermostBatchEnd()
{
    FakePlatform platform;
    platform.addMirc(5, fullAnswers());
    MircLink link(&platform);
    link.rescan();
    platform.stopsAt.insert(5, QStringLiteral("/!.unload"));
    QSignalSpy reports(&link, &MircLink::instanceNotAnswering);
    {
        // The Batch object opens a batch for its scope, and the report is expected only once that
        // scope is left.
        MircLink::Batch save(&link);
        link.command(5, QStringLiteral("/!.unload"));
        link.command(5, QStringLiteral("/!.reload"));
        // The window stays stopped for the rest of the batch, so this evaluate yields a null
        // string.
        QCOMPARE(link.evaluate(5, QStringLiteral("$version")), QString());
        QVERIFY(reports.isEmpty());
        QCOMPARE(platform.openBatches, 1);
    }
    QCOMPARE(platform.batches, 2); // the rescan's and the save's
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), QVariantList({QStringLiteral("Work"), qint64(77)}));
}

// Handles are added out of order; both lists come back ascending as unsigned values, so 0x80000000
// and 0xFFFFFFFF sort after 0x2, which a signed comparison would reverse, and locked and usable
// instances are sorted separately.
void TestMircLink::sortsByUnsignedHandle()
{
    Answers lockedAnswers = fullAnswers();
    lockedAnswers.insert(QStringLiteral("$locked"), QStringLiteral("$true"));
    FakePlatform platform;
    platform.addMirc(0x80000000u, fullAnswers());
    platform.addMirc(0x7FFFFFFFu, lockedAnswers);
    platform.addMirc(0xFFFFFFFFu, fullAnswers());
    platform.addMirc(0x10u, lockedAnswers);
    platform.addMirc(0x2u, fullAnswers());
    MircLink link(&platform);
    link.rescan();
    QCOMPARE(handles(link.instances()), QList<HWND>({0x2u, 0x80000000u, 0xFFFFFFFFu}));
    QCOMPARE(handles(link.lockedInstances()), QList<HWND>({0x10u, 0x7FFFFFFFu}));
}

void TestMircLink::rescanReplacesRecords()
{
    FakePlatform platform;
    platform.addMirc(1, fullAnswers());
    platform.addMirc(2, fullAnswers());
    MircLink link(&platform);
    link.rescan();
    QCOMPARE(handles(link.instances()), QList<HWND>({1, 2}));
    // Window 1 disappears and window 2 now reports no scripts; the second rescan must show only
    // window 2 with empty remote files, so older records are neither kept nor merged.
    platform.windows.removeFirst();
    platform.answers[2].insert(QStringLiteral("$script(0)"), QStringLiteral("0"));
    link.rescan();
    QCOMPARE(handles(link.instances()), QList<HWND>({2}));
    QVERIFY(link.instances().first()->remoteFiles.isEmpty());
}

void TestMircLink::evaluateAndCommandMessages()
{
    FakePlatform platform;
    platform.addMirc(11, Answers{{QStringLiteral("$remote"), QStringLiteral("3")}});
    platform.addWindow(12, 0, QStringLiteral("mIRC but deaf"));
    MircLink link(&platform);

    QCOMPARE(link.evaluate(11, QStringLiteral("$remote")), QStringLiteral("3"));
    // A record with only hwnd set is enough for the pointer overload.
    MircInstance record;
    record.hwnd = 11;
    QCOMPARE(link.evaluate(&record, QStringLiteral("$remote")), QStringLiteral("3"));
    // Window 12 exists but has no answers table, and 99 does not exist; both give a null string,
    // yet each evaluate is still sent and recorded.
    QCOMPARE(link.evaluate(12, QStringLiteral("$remote")), QString());
    QCOMPARE(link.evaluate(99, QStringLiteral("$remote")), QString());
    link.command(11, QStringLiteral("/!.remote on"));

    // Five messages: two evaluates to 11, one to 12, one to 99, then the command.
    QCOMPARE(platform.sent.size(), 5);
    const FakePlatform::Sent &evaluate = platform.sent.at(1);
    QCOMPARE(evaluate.window, HWND(11));
    QCOMPARE(evaluate.message, quint32(1225));
    QCOMPARE(evaluate.wParam, quint64(0));
    QCOMPARE(evaluate.lParam, qint64(0));
    const FakePlatform::Sent &command = platform.sent.last();
    QCOMPARE(command.window, HWND(11));
    // A command goes out as message 1224 with wParam 1, and its text is written to the block just
    // as a request is.
    QCOMPARE(command.message, quint32(1224));
    QCOMPARE(command.wParam, quint64(1));
    QCOMPARE(command.lParam, qint64(0));
    QCOMPARE(command.request, QStringLiteral("/!.remote on"));
}

void TestMircLink::instanceCanBeReplacedForTests()
{
    FakePlatform platform;
    MircLink link(&platform);
    // Passing nullptr restores a link other than the test's own; initTestCase has already
    // redirected the registry that this link uses.
    MircLink::setInstanceForTesting(&link);
    QCOMPARE(MircLink::instance(), &link);
    MircLink::setInstanceForTesting(nullptr);
    QVERIFY(MircLink::instance() != &link);
}

// The limit counts UTF-8 bytes, not characters: 2074 copies of é plus 'a' make 4149 bytes and fit,
// 2075 copies make 4150 and do not, and 1383 euro signs make 4149 bytes.
void TestMircLink::requestMustFitBlock_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    const QString e = QString::fromUtf8("\xc3\xa9");     // two bytes
    const QString euro = QString::fromUtf8("\xe2\x82\xac"); // three bytes
    // clang-format off
    QTest::addRow("4149 ASCII bytes")      << QString(4149, QLatin1Char('a')) << true;
    QTest::addRow("4150 ASCII bytes")      << QString(4150, QLatin1Char('a')) << false;
    QTest::addRow("4149 bytes of é and a") << e.repeated(2074) + QLatin1Char('a') << true;
    QTest::addRow("4150 bytes of é")       << e.repeated(2075) << false;
    QTest::addRow("4149 bytes of euro")    << euro.repeated(1383) << true;
    QTest::addRow("4150 bytes of euro, a") << euro.repeated(1383) + QLatin1Char('a') << false;
    QTest::addRow("empty")                 << QString() << true;
    // clang-format on
}

void TestMircLink::requestMustFitBlock()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    FakePlatform platform;
    platform.addMirc(4, Answers{{text, QStringLiteral("answered")}});
    MircLink link(&platform);
    // The block is filled with 'z' beforehand so that any write by the link shows up.
    platform.block.fill('z', MircLink::BlockSize);

    // A request that does not fit is neither sent nor written, so the block still holds nothing
    // but 'z'.
    QCOMPARE(link.evaluate(4, text), fits ? QStringLiteral("answered") : QString());
    QCOMPARE(platform.sent.size(), fits ? 1 : 0);
    if (fits)
        QCOMPARE(platform.sent.first().request, text);
    else
        QCOMPARE(platform.block.left(MircLink::BlockSize), QByteArray(MircLink::BlockSize, 'z'));

    platform.sent.clear();
    platform.block.fill('z', MircLink::BlockSize);
    // Commands follow the same size rule as evaluations.
    link.command(4, text);
    QCOMPARE(platform.sent.size(), fits ? 1 : 0);
    if (fits) {
        const QByteArray bytes = text.toUtf8();
        // A fitting command lies in the block as its UTF-8 bytes followed by one NUL.
        QCOMPARE(platform.block.left(bytes.size()), bytes);
        QCOMPARE(platform.block.at(bytes.size()), '\0');
    } else {
        QCOMPARE(platform.block.left(MircLink::BlockSize), QByteArray(MircLink::BlockSize, 'z'));
    }
}

// The answer is read up to the first NUL and decoded as UTF-8; with no NUL it is exactly BlockSize
// bytes, so the 'y' guard bytes never appear in it.
void TestMircLink::answerIsReadWithinBlock_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::addRow("up to the NUL")     << QByteArray("h\xc3\xa9llo\0junk", 10) << QString::fromUtf8("h\xc3\xa9llo");
    QTest::addRow("empty answer")      << QByteArray("\0rest", 5) << QString();
    QTest::addRow("no NUL in block")   << QByteArray(MircLink::BlockSize, 'x') << QString(MircLink::BlockSize, QLatin1Char('x'));
    // clang-format on
}

void TestMircLink::answerIsReadWithinBlock()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, expected);
    FakePlatform platform;
    platform.addMirc(4, Answers());
    // The raw bytes bypass the table and the added NUL.
    platform.rawAnswer = raw;
    MircLink link(&platform);
    QCOMPARE(link.evaluate(4, QStringLiteral("$anything")), expected);
}

// Without the shared block the rescan files nothing, evaluate returns a null string and command
// does nothing, and no message at all reaches the fake.
void TestMircLink::missingBlockSendsNothing()
{
    FakePlatform platform;
    platform.blockAvailable = false;
    platform.addMirc(6, fullAnswers());
    MircLink link(&platform);
    link.rescan();
    QVERIFY(link.instances().isEmpty());
    QVERIFY(link.lockedInstances().isEmpty());
    QCOMPARE(link.evaluate(6, QStringLiteral("$version")), QString());
    link.command(6, QStringLiteral("/!.remote on"));
    QVERIFY(platform.sent.isEmpty());
}

// The debug window's title must be exactly "@_Pendra_" and its child's class exactly "ListBox";
// pending is what debugLines() should hold afterwards and left is what stays in the box.
void TestMircLink::debugDrain_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("listClass");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<bool>("countFails");
    QTest::addColumn<bool>("lockedInstance");
    QTest::addColumn<bool>("addDuringDrain");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QStringList>("left");

    const QStringList three{"one", "", "two"};
    // clang-format off
    QTest::addRow("lines in order")      << "@_Pendra_"  << "ListBox" << three << "" << false << false << false << QStringList({"one", "two"}) << QStringList();
    QTest::addRow("title with more")     << "@_Pendra_x" << "ListBox" << three << "" << false << false << false << QStringList() << three;
    QTest::addRow("title case")          << "@_pendra_"  << "ListBox" << three << "" << false << false << false << QStringList() << three;
    QTest::addRow("no ListBox child")    << "@_Pendra_"  << "Listbox" << three << "" << false << false << false << QStringList() << three;
    QTest::addRow("empty list box")      << "@_Pendra_"  << "ListBox" << QStringList() << "" << false << false << false << QStringList() << QStringList();
    // When the count fails, the box is left untouched.
    QTest::addRow("count fails")         << "@_Pendra_"  << "ListBox" << three << "" << true << false << false << QStringList() << three;
    // An unreadable line is still deleted, but it is not kept.
    QTest::addRow("unreadable line")     << "@_Pendra_"  << "ListBox" << three << "one" << false << false << false << QStringList({"two"}) << QStringList();
    QTest::addRow("locked not drained")  << "@_Pendra_"  << "ListBox" << three << "" << false << true << false << QStringList() << three;
    // Each of the three deletes adds a "late" line, and all three remain, so the drain handles
    // only the lines it counted at the start.
    QTest::addRow("later lines stay")    << "@_Pendra_"  << "ListBox" << three << "" << false << false << true << QStringList({"one", "two"}) << QStringList({"late", "late", "late"});
    // clang-format on
}

void TestMircLink::debugDrain()
{
    QFETCH(QString, title);
    QFETCH(QString, listClass);
    QFETCH(QStringList, lines);
    QFETCH(QString, unreadable);
    QFETCH(bool, countFails);
    QFETCH(bool, lockedInstance);
    QFETCH(bool, addDuringDrain);
    QFETCH(QStringList, pending);
    QFETCH(QStringList, left);

    Answers answers = fullAnswers();
    if (lockedInstance)
        answers.insert(QStringLiteral("$locked"), QStringLiteral("$true"));
    FakePlatform platform;
    platform.addMirc(1, answers);
    // Tree: mIRC window 1, an MDI client 2 under it, a status window 3 and the debug window 4
    // under the client, and the list box 5 under the debug window.
    platform.addWindow(2, 1, QString(), QStringLiteral("MDIClient"));
    platform.addWindow(3, 2, QStringLiteral("Status Window"), QStringLiteral("mIRC_Status"));
    platform.addWindow(4, 2, title, QStringLiteral("mIRC_Window"));
    platform.addWindow(5, 4, QString(), listClass);
    platform.find(5)->lines = lines;
    if (!unreadable.isEmpty())
        platform.unreadableLines.insert(unreadable);
    platform.countFails = countFails;
    if (addDuringDrain)
        platform.onDelete = [](FakePlatform::Window &listBox) { listBox.lines << QStringLiteral("late"); };
    MircLink link(&platform);
    link.rescan();
    // Cleared so that only the drain's own messages are counted.
    platform.sent.clear();

    link.pollDebugWindows();
    QCOMPARE(link.debugLines(), pending);
    QCOMPARE(platform.find(5)->lines, left);
    if (lines.isEmpty()) {
        // An empty list box is asked for its count only.
        QCOMPARE(platform.sent.size(), 1);
        QCOMPARE(platform.sent.first().message, quint32(PlatformLink::ListBoxGetCount));
    }
}

// Lines from successive polls are appended in order; clearing what debugLines() returns empties
// the link's own list, and the box is already drained, so the next poll adds nothing.
void TestMircLink::debugLinesAccumulate()
{
    FakePlatform platform;
    platform.addMirc(1, fullAnswers());
    // Here the debug window sits directly under the mIRC window, with no MDI client in between.
    platform.addWindow(4, 1, QStringLiteral("@_Pendra_"), QStringLiteral("mIRC_Window"));
    platform.addWindow(5, 4, QString(), QStringLiteral("ListBox"));
    platform.find(5)->lines = QStringList{"a"};
    MircLink link(&platform);
    link.rescan();
    link.pollDebugWindows();
    platform.find(5)->lines = QStringList{"b"};
    link.pollDebugWindows();
    QCOMPARE(link.debugLines(), QStringList({"a", "b"}));
    link.debugLines().clear();
    link.pollDebugWindows();
    QVERIFY(link.debugLines().isEmpty());
}

// The box holds two real lines but claims 2^40, which does not fit in an int.
void TestMircLink::debugCountIsBounded()
{
    // A list box that claims an absurd number of lines must not keep the drain
    // (and so the user interface) busy for ever.
    FakePlatform platform;
    platform.addMirc(1, fullAnswers());
    platform.addWindow(4, 1, QStringLiteral("@_Pendra_"), QStringLiteral("mIRC_Window"));
    platform.addWindow(5, 4, QString(), QStringLiteral("ListBox"));
    platform.find(5)->lines = QStringList{"a", "b"};
    platform.claimedCount = qint64(1) << 40;
    MircLink link(&platform);
    link.rescan();
    platform.sent.clear();
    link.pollDebugWindows();
    QCOMPARE(link.debugLines(), QStringList({"a", "b"}));
    // Deletes are counted from the recorded messages, including those past the two real lines that
    // the fake refuses, and the count equals MaxListedFiles.
    int deletes = 0;
    for (const auto &s : platform.sent)
        deletes += s.message == quint32(PlatformLink::ListBoxDeleteString);
    QCOMPARE(deletes, MircLink::MaxListedFiles);
}

// The moc output for the Q_OBJECT class defined in this file is included right after the main
// macro.
PENDRA_TEST_MAIN(TestMircLink)
#include "tst_mirclink.moc"
