#include "singleinstance.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

const QString guardName = QStringLiteral("{Pendra-01DX-4359-92FA-92B2EAA02FB-Pendra}");

// Starts a lock holder and returns what it answered ("locked" or "busy").
QByteArray startHolder(QProcess &holder, const QString &folder)
{
    holder.start(QStringLiteral(PENDRA_BINARY_DIR "/tests/lockholder/lockholder"), {folder, guardName});
    if (!holder.waitForStarted() || !holder.waitForReadyRead(20000))
        return QByteArray("no answer");
    return holder.readLine().trimmed();
}

// Prepares a workbench process on a runtime folder, with settings in a folder
// of their own; the plugin beside it announces its loading.
void prepareWorkbench(QProcess &workbench, const QString &runtime, const QString &config)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    workbench.setProcessEnvironment(environment);
}

// Starts a workbench and waits until it has loaded its plugins, past the guard.
bool startRunningWorkbench(QProcess &workbench)
{
    workbench.start(QStringLiteral(PENDRA_BINARY_DIR "/pendra"), {});
    return workbench.waitForStarted() && workbench.waitForReadyRead(60000)
           && workbench.readLine().trimmed() == "plugin loaded";
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderIsRefused();
    void linkInTheLocksPlaceIsNotFollowed();
    void lockOfAnotherUserIsNotTaken();
    void killedHolderDoesNotBlockTheNext_data();
    void killedHolderDoesNotBlockTheNext();
    void secondWorkbenchExitsAtOnce();
    void workbenchWithoutItsLockSaysWhy();
    void workbenchStartsAfterTheFirstWasKilled();
};

void TestSingleInstance::secondHolderIsRefused()
{
    QTemporaryDir folder;
    QProcess first, second;
    QCOMPARE(startHolder(first, folder.path()), QByteArray("locked"));
    QCOMPARE(startHolder(second, folder.path()), QByteArray("busy"));
    QVERIFY(second.waitForFinished());
    QCOMPARE(second.exitCode(), 1);
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished());
}

// A link where the lock belongs, as another user could leave in a shared
// folder: the start is refused and nothing is made where the link points.
void TestSingleInstance::linkInTheLocksPlaceIsNotFollowed()
{
    QTemporaryDir folder;
    SingleInstance::setLockFolderForTesting(folder.path());
    const QString target = folder.filePath(QStringLiteral("made-through-the-link"));
    QVERIFY(QFile::link(target, SingleInstance::lockPath(guardName)));
    QVERIFY(!SingleInstance::acquire(guardName));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY2(SingleInstance::failure().startsWith(SingleInstance::lockPath(guardName) + ": "),
             qPrintable(SingleInstance::failure()));
    SingleInstance::setLockFolderForTesting(QString());
}

// A lock file another user made first in the shared temporary folder, which
// they could hold for good: the start is refused with the reason, not taken
// for a second copy of this user's.
void TestSingleInstance::lockOfAnotherUserIsNotTaken()
{
    QTemporaryDir folder;
    SingleInstance::setLockFolderForTesting(folder.path());
    const QString lock = SingleInstance::lockPath(guardName);
    QFile made(lock);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    const uid_t someoneElse = ::geteuid() == 0 ? 65534 : 0;
    if (::chown(QFile::encodeName(lock).constData(), someoneElse, gid_t(-1)) != 0) {
        SingleInstance::setLockFolderForTesting(QString());
        QSKIP("only the superuser can give a file to another user here");
    }
    QVERIFY(!SingleInstance::acquire(guardName));
    QCOMPARE(SingleInstance::failure(), lock + QStringLiteral(": the file belongs to another user"));
    SingleInstance::setLockFolderForTesting(QString());
}

void TestSingleInstance::killedHolderDoesNotBlockTheNext_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addRow("normal exit") << false;
    QTest::addRow("killed") << true;
}

void TestSingleInstance::killedHolderDoesNotBlockTheNext()
{
    QFETCH(bool, killed);
    QTemporaryDir folder;
    QProcess first, next;
    QCOMPARE(startHolder(first, folder.path()), QByteArray("locked"));
    if (killed)
        first.kill();
    else
        first.closeWriteChannel();
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
    // The guard is held for the whole life of its process and never given back,
    // so either way a lock file is left behind; its dead owner must not count.
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.lock")}).size(), 1);
    QCOMPARE(startHolder(next, folder.path()), QByteArray("locked"));
    next.closeWriteChannel();
    QVERIFY(next.waitForFinished());
}

void TestSingleInstance::secondWorkbenchExitsAtOnce()
{
    // This process holds the guard in a runtime folder of its own; a workbench
    // started on that folder must leave at once with code 0 and print nothing.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance::setLockFolderForTesting(runtime.path());
    QVERIFY(SingleInstance::acquire(guardName));

    QTemporaryDir config;
    QProcess workbench;
    prepareWorkbench(workbench, runtime.path(), config.path());
    workbench.start(QStringLiteral(PENDRA_BINARY_DIR "/pendra"), {});
    QVERIFY(workbench.waitForStarted());
    QVERIFY2(workbench.waitForFinished(60000), "the second workbench kept running");
    QCOMPARE(workbench.exitStatus(), QProcess::NormalExit);
    QCOMPARE(workbench.exitCode(), 0);
    QCOMPARE(workbench.readAllStandardOutput(), QByteArray()); // no plugin was loaded
    QVERIFY(QDir(config.path()).isEmpty());                    // no setting was read or written
}

// A lock file that cannot be made (here a folder stands in its place) is no
// second copy running: the start ends with a failure and says why, where a
// start from a terminal or a launcher's log shows it.
void TestSingleInstance::workbenchWithoutItsLockSaysWhy()
{
    QTemporaryDir runtime, config;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance::setLockFolderForTesting(runtime.path());
    const QString lock = SingleInstance::lockPath(guardName);
    SingleInstance::setLockFolderForTesting(QString());
    QVERIFY(QDir().mkdir(lock));

    QProcess workbench;
    prepareWorkbench(workbench, runtime.path(), config.path());
    workbench.start(QStringLiteral(PENDRA_BINARY_DIR "/pendra"), {});
    QVERIFY(workbench.waitForStarted());
    QVERIFY2(workbench.waitForFinished(60000), "the workbench kept running");
    QCOMPARE(workbench.exitStatus(), QProcess::NormalExit);
    QCOMPARE(workbench.exitCode(), 1);
    QCOMPARE(workbench.readAllStandardOutput(), QByteArray()); // no plugin was loaded
    const QString said = QString::fromLocal8Bit(workbench.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("pendra: cannot start")) && said.contains(lock), qPrintable(said));
    QVERIFY(QDir(config.path()).isEmpty());
}

void TestSingleInstance::workbenchStartsAfterTheFirstWasKilled()
{
    QTemporaryDir runtime, config;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess first, second, next;
    prepareWorkbench(first, runtime.path(), config.path());
    prepareWorkbench(second, runtime.path(), config.path());
    prepareWorkbench(next, runtime.path(), config.path());

    QVERIFY(startRunningWorkbench(first));
    second.start(QStringLiteral(PENDRA_BINARY_DIR "/pendra"), {});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());

    first.kill();
    QVERIFY(first.waitForFinished());
    QVERIFY(startRunningWorkbench(next));
    next.kill();
    QVERIFY(next.waitForFinished());
}

PENDRA_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
