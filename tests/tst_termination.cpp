#include "terminationrequests.h"
#include "testsupport.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

namespace {

// Starts a workbench on folders of its own and waits until it has loaded its
// plugins (the tracer beside it says so), by when it takes requests to end.
bool startWorkbench(QProcess &workbench, const QString &runtime, const QString &config)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    workbench.setProcessEnvironment(environment);
    workbench.start(QStringLiteral(PENDRA_BINARY_DIR "/pendra"), {});
    return workbench.waitForStarted() && workbench.waitForReadyRead(60000)
           && workbench.readLine().trimmed() == "plugin loaded";
}

} // namespace

class TestTermination : public QObject
{
    Q_OBJECT

private slots:
    void requestsReachTheEventLoop();
    void workbenchClosesItsWindow_data();
    void workbenchClosesItsWindow();
};

// A request is a call on the event loop, never the end of the process; one
// that comes before there is a handler waits for it.
void TestTermination::requestsReachTheEventLoop()
{
    TerminationRequests::install();
    int calls = 0;
    ::raise(SIGTERM);
    QCoreApplication::processEvents();
    TerminationRequests::setHandler([&calls] { ++calls; });
    QCOMPARE(calls, 0);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    ::raise(SIGHUP);
    ::raise(SIGINT);
    QCoreApplication::processEvents();
    QVERIFY(calls == 2 || calls == 3); // both may be taken in one read
    TerminationRequests::setHandler({});
}

void TestTermination::workbenchClosesItsWindow_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("the system shutting down") << int(SIGTERM);
    QTest::addRow("its terminal closed") << int(SIGHUP);
    QTest::addRow("Ctrl+C in its terminal") << int(SIGINT);
}

// The workbench ends as its window's close does: it exits normally and writes
// down the document it had open, to reopen it at the next start. Killed as
// before, it died by the signal and its document was forgotten (the list of
// documents to reopen leaves the file as they open).
void TestTermination::workbenchClosesItsWindow()
{
    QFETCH(int, signalNumber);
    QTemporaryDir runtime, config, scripts;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString script = scripts.filePath(QStringLiteral("open.mrc"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("alias a echo a\n") > 0);
    file.close();
    const QString general = config.filePath(QStringLiteral("Pendra/general.ini"));
    QSettings(general, QSettings::IniFormat).setValue(QStringLiteral("rmt_saved/file_0"), script);

    QProcess workbench;
    QVERIFY(startWorkbench(workbench, runtime.path(), config.path()));
    QVERIFY(::kill(pid_t(workbench.processId()), signalNumber) == 0);
    QVERIFY2(workbench.waitForFinished(60000), "the workbench kept running");
    QCOMPARE(workbench.exitStatus(), QProcess::NormalExit);
    QCOMPARE(workbench.exitCode(), 0);
    QCOMPARE(QSettings(general, QSettings::IniFormat).value(QStringLiteral("rmt_saved/file_0")).toString(), script);
}

PENDRA_TEST_MAIN(TestTermination)
#include "tst_termination.moc"
