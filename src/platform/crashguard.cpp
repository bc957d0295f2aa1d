#include "crashguard.h"

#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

const int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

CrashGuard::Filter installedFilter = nullptr;
volatile sig_atomic_t handling = 0;
volatile sig_atomic_t fatalSignal = 0;

// A command line made ready for execve while the program still runs: its own
// arguments, then places for arguments that are known only later.
class PreparedCommand
{
public:
    void prepare(const QStringList &command, int laterArguments)
    {
        path.clear();
        parts.clear();
        argv.clear();
        if (command.isEmpty())
            return;
        const QString found = command.first().contains(QLatin1Char('/'))
                                  ? command.first()
                                  : QStandardPaths::findExecutable(command.first());
        path = QFile::encodeName(found.isEmpty() ? command.first() : found);
        for (const QString &part : command)
            parts.push_back(part.toLocal8Bit());
        for (QByteArray &part : parts)
            argv.push_back(part.data());
        own = argv.size();
        argv.resize(own + size_t(laterArguments) + 1, nullptr);
    }
    // The value must outlive the call to exec.
    void setLaterArgument(int index, const char *value) { argv[own + size_t(index)] = const_cast<char *>(value); }
    bool ready() const { return !path.isEmpty(); }
    // Replaces the calling process; returns only when that fails.
    void exec() const { ::execve(path.constData(), argv.data(), environ); }

private:
    QByteArray path;
    std::vector<QByteArray> parts;
    std::vector<char *> argv;
    size_t own = 0;
};

QStringList noticeCommand;
QStringList openCommand;
QByteArray warningTitle;
QByteArray warningText;
PreparedCommand notice;
PreparedCommand opener;

// Two buffers, so that the one a crash may read is never the one being filled.
QByteArray recoveryBuffers[2];
std::atomic<const QByteArray *> recoveryText{nullptr};
// "<temporary folder>/<program>.XXXXXX.txt": the desktop's handler is chosen
// by the type of the file, which its name settles. Without a suffix the type
// is guessed from the text, and a script holding "<html>" went to a browser.
const char recoverySuffix[] = ".txt";
QByteArray fileTemplate;
std::vector<char> fileName; // filled in by the crash

void prepareCommands()
{
    notice.prepare(noticeCommand, 2);
    if (notice.ready()) {
        notice.setLaterArgument(0, warningTitle.constData());
        notice.setLaterArgument(1, warningText.constData());
    }
    opener.prepare(openCommand, 1);
}

void dieBy(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signalNumber);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber);
}

// The filter took too long: die as the fault would have made us.
void onHandlerTimeout(int)
{
    dieBy(fatalSignal);
}

void onFatalSignal(int signalNumber)
{
    if (!handling) {
        handling = 1;
        fatalSignal = signalNumber;
        alarm(CrashGuard::HandlerLimitSeconds);
        if (installedFilter)
            installedFilter();
    }
    dieBy(signalNumber);
}

void waitFor(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

void CrashGuard::install(Filter filter)
{
    installedFilter = filter;
    if (noticeCommand.isEmpty()) {
        noticeCommand = QStringList{
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pendra_crashnotice"))};
    }
    if (openCommand.isEmpty())
        openCommand = QStringList{QStringLiteral("xdg-open")};
    prepareCommands();
    fileTemplate = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + QCoreApplication::applicationName()
                                     + QStringLiteral(".XXXXXX") + QLatin1String(recoverySuffix));
    fileName.assign(size_t(fileTemplate.size()) + 1, '\0');

    static std::vector<char> alternateStack(1 << 16);
    stack_t stack = {};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : fatalSignals)
        sigaction(signalNumber, &action, nullptr);
    action.sa_handler = onHandlerTimeout;
    sigaction(SIGALRM, &action, nullptr);
}

void CrashGuard::setWarning(const QString &title, const QString &text)
{
    warningTitle = title.toLocal8Bit();
    warningText = text.toLocal8Bit();
    prepareCommands();
}

void CrashGuard::setRecoveryText(const QByteArray &bytes)
{
    QByteArray *spare = recoveryText.load() == &recoveryBuffers[0] ? &recoveryBuffers[1] : &recoveryBuffers[0];
    *spare = bytes;
    recoveryText.store(spare);
}

const char *CrashGuard::writeRecoveryFile()
{
    if (fileName.empty())
        return "";
    std::memcpy(fileName.data(), fileTemplate.constData(), size_t(fileTemplate.size()) + 1);
    const int fd = mkostemps(fileName.data(), int(sizeof recoverySuffix) - 1, O_CLOEXEC);
    if (fd < 0)
        return "";
    if (const QByteArray *text = recoveryText.load()) {
        const char *data = text->constData();
        size_t left = size_t(text->size());
        while (left > 0) {
            const ssize_t written = write(fd, data, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            data += written;
            left -= size_t(written);
        }
    }
    close(fd);
    return fileName.data();
}

void CrashGuard::warnThenOpen(const char *path)
{
    // The helper outlives this process; it only waits and starts programs. It
    // lets go of the single-instance guard first, so that the workbench can be
    // started again while the notice shows.
    if (_Fork() != 0)
        return;
    SingleInstance::releaseInForkedChild();
    if (path && opener.ready()) {
        const pid_t shown = notice.ready() ? _Fork() : -1;
        if (shown == 0) {
            notice.exec();
            _exit(127);
        }
        if (shown > 0)
            waitFor(shown);
        opener.setLaterArgument(0, path);
        opener.exec();
    } else if (notice.ready()) {
        notice.exec();
    }
    _exit(127);
}

void CrashGuard::setNoticeCommandForTesting(const QStringList &command)
{
    noticeCommand = command;
    prepareCommands();
}

void CrashGuard::setOpenCommandForTesting(const QStringList &command)
{
    openCommand = command;
    prepareCommands();
}
