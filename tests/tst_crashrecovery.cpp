/*
 * Crashes a helper program in chosen ways and checks what the crash handling leaves behind: the
 * signal the process dies by, the notice and editor launches its recorders report, and the
 * recovery file in its temporary folder. runCrashChild hands the child the write end of a pipe and
 * treats the first record on it as the sign that the crash happened. It then waits for the child
 * to end and reads until every holder of the write end has closed it. Finally it splits the bytes
 * into records and lists the folder. Each test picks when and how the child crashes plus options
 * forwarded to it, and compares records and file bytes against recoveryFileBytes with the expected
 * text appended.
 */
#include "crashguard.h"
#include "recoveryfile.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Compared exactly as the third field of every notice record, so any change to the crash wording
// has to be made here as well.
const QString warningText = QStringLiteral("Oops! Something went terribly wrong.\n"
                                           "Pendra has crashed.\n"
                                           "A last-ditch effort to create a recovery file will now take place.");

// What one crashing child left behind.
struct CrashRun {
    // Read from QProcess after the child ends; on CrashExit the tests compare exitCode with the
    // signal that killed the child.
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    QList<QStringList> records; // what the notice and editor recorders were given, in order
    QStringList files;          // files in the child's temporary folder
    qint64 crashToExitMs = -1;  // from the first record, which the crash sends, to the child's end
    // Empty only when every wait succeeded; tests check it first, since the other fields mean
    // little otherwise.
    QString error;
};

// Reads the pipe until every writer (the child and its recorders) has closed it.
bool readToEnd(int fd, QByteArray *data)
{
    char buffer[4096];
    for (;;) {
        pollfd wait = {fd, POLLIN, 0};
        // Waits up to 30 s per chunk; a timeout or poll failure returns false, so a recorder that
        // keeps the pipe open forever fails the run instead of hanging it.
        if (poll(&wait, 1, 30000) <= 0)
            return false;
        // read returns 0 only once no process holds the write end, which is why runCrashChild
        // closes its own copy right after starting the child; a failed read, even an interrupted
        // one, counts as failure.
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        data->append(buffer, int(got));
    }
}

// afterCrash runs once the child has died, while its helpers may still run.
CrashRun runCrashChild(const QString &when, const QString &how, const QString &tempFolder,
                       const QStringList &options = {}, const std::function<void()> &afterCrash = {})
{
    CrashRun run;
    // fds[0] is the read end kept here, fds[1] the write end whose number the child gets as an
    // argument.
    int fds[2];
    if (pipe(fds) != 0) {
        run.error = QStringLiteral("no pipe");
        return run;
    }
    // Close-on-exec on the read end keeps the child and anything it starts from holding it; the
    // write end has no such flag and so stays open across exec.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // Passed as the fourth argument and removed when this function returns.
    QTemporaryDir settings;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the child's temporary files into tempFolder, which is listed at the end to find the
    // recovery file.
    environment.insert(QStringLiteral("TMPDIR"), tempFolder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(PENDRA_BINARY_DIR "/tests/crashchild/crashchild"),
                QStringList{when, how, QString::number(fds[1]), settings.path()} + options);
    const bool started = child.waitForStarted();
    // Until the parent drops its own writer, readToEnd could never see end of file.
    close(fds[1]);
    pollfd firstRecord = {fds[0], POLLIN, 0};
    // Up to 60 s for the first record; if the start failed, poll is never called and crashed stays
    // false.
    const bool crashed = started && poll(&firstRecord, 1, 60000) == 1;
    QElapsedTimer sinceCrash;
    // Started when the first record arrives, so crashToExitMs covers crash to child exit, or to
    // the failed wait.
    sinceCrash.start();
    QByteArray recorded;
    if (!crashed || !child.waitForFinished(60000))
        run.error = QStringLiteral("the child did not end");
    run.crashToExitMs = sinceCrash.elapsed();
    // Runs before the pipe is drained, while helpers may still be running;
    // secondStartWhileNoticeShows depends on this to act while the notice still shows.
    if (run.error.isEmpty() && afterCrash)
        afterCrash();
    if (run.error.isEmpty() && !readToEnd(fds[0], &recorded))
        run.error = QStringLiteral("the helpers did not run to their end");
    close(fds[0]);
    run.status = child.exitStatus();
    run.exitCode = child.exitCode();
    // Records end with 0x1E and fields with 0x1F, e.g. "open\x1f/t/f\x1f\x1e" splits into "open",
    // "/t/f" and a trailing empty field that removeLast drops; the empty chunk after the last
    // record is skipped.
    for (const QByteArray &record : recorded.split('\x1e')) {
        if (record.isEmpty())
            continue;
        QStringList fields = QString::fromUtf8(record).split(QLatin1Char('\x1f'));
        fields.removeLast(); // every field ends with the separator
        run.records << fields;
    }
    QDir folder(tempFolder);
    // Regular files only, as full paths in QDir's default name order.
    for (const QString &name : folder.entryList(QDir::Files))
        run.files << folder.filePath(name);
    return run;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so it shows up as a content mismatch
    // rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private slots:
    void crashWhileRunning_data();
    void crashWhileRunning();
    void crashAfterEventLoopWritesNoFile();
    void recoveryTextGatheredAhead_data();
    void recoveryTextGatheredAhead();
    void recoveryFileIsTextWhateverItHolds_data();
    void recoveryFileIsTextWhateverItHolds();
    void hangingFilterStillEnds();
    void secondStartWhileNoticeShows();
};

void TestCrashRecovery::crashWhileRunning_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signalNumber");

    // One real null write, then raise-N for five signals; every row expects the child to die by
    // that same signal.
    QTest::addRow("null write") << "null-write" << SIGSEGV;
    QTest::addRow("SIGSEGV") << QStringLiteral("raise-%1").arg(SIGSEGV) << SIGSEGV;
    QTest::addRow("SIGBUS") << QStringLiteral("raise-%1").arg(SIGBUS) << SIGBUS;
    QTest::addRow("SIGILL") << QStringLiteral("raise-%1").arg(SIGILL) << SIGILL;
    QTest::addRow("SIGFPE") << QStringLiteral("raise-%1").arg(SIGFPE) << SIGFPE;
    QTest::addRow("SIGABRT") << QStringLiteral("raise-%1").arg(SIGABRT) << SIGABRT;
}

void TestCrashRecovery::crashWhileRunning()
{
    QFETCH(QString, how);
    QFETCH(int, signalNumber);

    QTemporaryDir temp;
    const CrashRun run = runCrashChild(QStringLiteral("running"), how, temp.path());
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.exitCode, signalNumber);

    // The warning first (waited for), then the editor with the recovery file.
    QCOMPARE(run.files.size(), 1);
    const QList<QStringList> expected = {
        {QStringLiteral("notice"), QStringLiteral("Opps!"), warningText},
        {QStringLiteral("open"), run.files.first()},
    };
    QCOMPARE(run.records, expected);
    // With no documents the file is just recoveryFileBytes({}), and its size is pinned as well.
    QCOMPARE(readAll(run.files.first()), recoveryFileBytes({}));
    QCOMPARE(readAll(run.files.first()).size(), 355);
}

void TestCrashRecovery::crashAfterEventLoopWritesNoFile()
{
    QTemporaryDir temp;
    const CrashRun run = runCrashChild(QStringLiteral("afterLoop"), QStringLiteral("raise-%1").arg(SIGSEGV),
                                       temp.path());
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.exitCode, SIGSEGV);
    const QList<QStringList> expected = {{QStringLiteral("notice"), QStringLiteral("Opps!"), warningText}};
    // The notice is still recorded after the event loop, but no editor is launched and no file is
    // written.
    QCOMPARE(run.records, expected); // no editor started
    QVERIFY(run.files.isEmpty());
}

void TestCrashRecovery::recoveryTextGatheredAhead_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("document");
    QTest::addRow("as opened") << QStringList{"document"} << QByteArray("a\r\nb");
    // The document column is what follows the leading separator; "edited" puts a c before the
    // opened text.
    QTest::addRow("edited, then gathered") << QStringList{"document", "edited"} << QByteArray("ca\r\nb");
    // Each gathering after an edit of one window: every window's latest text.
    const QByteArray second = "\r\n\r\n; File: /s/second.mrc\r\n\r\n";
    QTest::addRow("two windows, the second edited")
        << QStringList{"document", "second", "type=2:y"} << "a\r\nb" + second + "yx";
    QTest::addRow("two windows, each edited in turn")
        << QStringList{"document", "second", "type=1:c", "type=2:y", "type=1:d", "type=2:z"}
        << "dca\r\nb" + second + "zyx";
    QTest::addRow("two windows, the first closed after an edit")
        << QStringList{"document", "second", "type=1:c", "close=1"} << QByteArray("x");
    QTest::addRow("two windows, the second closed, the first edited")
        << QStringList{"document", "second", "close=2", "type=1:c"} << QByteArray("ca\r\nb");
    // Unsaved work in alias files is kept too, after the remote scripts.
    const QByteArray alias = "\r\n\r\n; File: /s/aliases.ini\r\n\r\n";
    QTest::addRow("a remote script and an alias file") << QStringList{"alias", "document"} << "a\r\nb" + alias + "y";
    QTest::addRow("the alias file edited, then the script")
        << QStringList{"document", "alias", "alias=z", "type=1:c"} << "ca\r\nb" + alias + "zy";
}

void TestCrashRecovery::recoveryTextGatheredAhead()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, document);
    QTemporaryDir temp;
    const CrashRun run = runCrashChild(QStringLiteral("running"), QStringLiteral("null-write"), temp.path(), options);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.exitCode, SIGSEGV);
    QCOMPARE(run.files.size(), 1);
    const QByteArray first = options.contains(QStringLiteral("close=1"))
                                 ? "\r\n\r\n; File: /s/second.mrc\r\n\r\n"
                                 : "\r\n\r\n; File: /s/missing.mrc\r\n\r\n";
    // The leading separator names second.mrc when the first window was closed, otherwise
    // missing.mrc; e.g. "as opened" expects header + "\r\n\r\n; File: /s/missing.mrc\r\n\r\n" +
    // "a\r\nb".
    QCOMPARE(readAll(run.files.first()), recoveryFileBytes({}) + first + document);
}

// The file is opened with the desktop's handler for its type, which the
// desktop reads from the name first and guesses from the text without one: a
// script that began with "%PDF-" went to a document viewer, which could not
// show it.
void TestCrashRecovery::recoveryFileIsTextWhateverItHolds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addRow("like a PDF document") << "%PDF-1.4\n";
    QTest::addRow("like a web page") << "<!DOCTYPE html><html><body><script>alert(1)</script></body></html>\n";
}

void TestCrashRecovery::recoveryFileIsTextWhateverItHolds()
{
    QFETCH(QString, typed);
    QTemporaryDir temp;
    const CrashRun run = runCrashChild(QStringLiteral("running"), QStringLiteral("null-write"), temp.path(),
                                       {QStringLiteral("document"), QStringLiteral("type=1:") + typed});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.files.size(), 1);
    // The typed text is stored with \n turned into \r\n, so the check converts it the same way
    // before searching.
    QVERIFY(readAll(run.files.first()).contains(typed.toUtf8().replace("\n", "\r\n")));
    // QMimeDatabase looks at the name and, when needed, the content, so this holds only if the
    // file's type is settled as plain text whatever it contains.
    QCOMPARE(QMimeDatabase().mimeTypeForFile(run.files.first()).name(), QStringLiteral("text/plain"));
    QCOMPARE(run.records.last(), (QStringList{QStringLiteral("open"), run.files.first()}));
}

void TestCrashRecovery::hangingFilterStillEnds()
{
    QTemporaryDir temp;
    const CrashRun run = runCrashChild(QStringLiteral("running"), QStringLiteral("raise-%1").arg(SIGBUS), temp.path(),
                                       {QStringLiteral("document"), QStringLiteral("hang")});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    // Ended by the alarm, as the fault would have ended it, in time.
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.exitCode, SIGBUS);
    // The limit is HandlerLimitSeconds in milliseconds plus 2000 ms of slack for process start and
    // exit.
    QVERIFY2(run.crashToExitMs < CrashGuard::HandlerLimitSeconds * 1000 + 2000,
             qPrintable(QString::number(run.crashToExitMs)));
    // What the filter did before it hung is all there.
    QCOMPARE(run.files.size(), 1);
    QCOMPARE(run.records, (QList<QStringList>{{QStringLiteral("notice"), QStringLiteral("Opps!"), warningText},
                                              {QStringLiteral("open"), run.files.first()}}));
    // Same bytes as the "as opened" row, so the hang comes only after the text was written.
    QCOMPARE(readAll(run.files.first()), recoveryFileBytes({}) + "\r\n\r\n; File: /s/missing.mrc\r\n\r\na\r\nb");
}

// The crashed workbench held the single-instance guard; while its notice
// still shows, a new start gets past the guard and runs.
void TestCrashRecovery::secondStartWhileNoticeShows()
{
    QTemporaryDir temp, runtime, config, control;
    // Owner-only permissions, as Qt expects of XDG_RUNTIME_DIR; this directory is also given to
    // the child as its lock= option.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString dismiss = control.filePath(QStringLiteral("dismiss"));
    // Opening a FIFO write-only blocks until some process opens it for reading, so the dismissal
    // below waits for a reader.
    QCOMPARE(mkfifo(QFile::encodeName(dismiss).constData(), 0600), 0);
    QByteArray started;
    qint64 startMs = -1;
    // Runs as afterCrash: the child is dead, but whatever holds the pipe may still be running.
    const auto startAgain = [&] {
        QProcess next;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        next.setProcessEnvironment(environment);
        // The plugin beside the workbench says when it is loaded: past the guard.
        QElapsedTimer clock;
        clock.start();
        next.start(QStringLiteral(PENDRA_BINARY_DIR "/pendra"), {});
        // Up to 60 s for the first output line; started stays empty if none comes.
        if (next.waitForStarted() && next.waitForReadyRead(60000))
            started = next.readLine().trimmed();
        startMs = clock.elapsed();
        // Only getting past the guard matters, so the second instance is killed right away.
        next.kill();
        next.waitForFinished();
        // Only now is the notice dismissed.
        QFile pipe(dismiss);
        if (pipe.open(QIODevice::WriteOnly))
            pipe.write("ok\n");
    };
    const CrashRun run = runCrashChild(QStringLiteral("running"), QStringLiteral("null-write"), temp.path(),
                                       {QStringLiteral("document"), QStringLiteral("lock=") + runtime.path(),
                                        QStringLiteral("linger=") + dismiss},
                                       startAgain);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(started, QByteArray("plugin loaded"));
    QVERIFY2(startMs < 60000, qPrintable(QString::number(startMs)));
    // The notice was shown before the file was opened, as always.
    QCOMPARE(run.records.size(), 2);
    // Only the order and kinds of the two records are checked here; their other fields are covered
    // by the other tests.
    QCOMPARE(run.records[0].value(0), QStringLiteral("notice"));
    QCOMPARE(run.records[1].value(0), QStringLiteral("open"));
}

PENDRA_TEST_MAIN(TestCrashRecovery)
#include "tst_crashrecovery.moc"
