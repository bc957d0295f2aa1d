#include "crashguard.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

CrashGuard::Filter installedFilter = nullptr;
volatile sig_atomic_t handling = 0;

QStringList noticeCommand;
QStringList openCommand;

// Runs a program with the given arguments; waits for it when asked.
void runProgram(const QStringList &command, bool wait)
{
    if (command.isEmpty())
        return;
    std::vector<QByteArray> storage;
    for (const QString &part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (child > 0 && wait) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

void onFatalSignal(int signalNumber)
{
    if (!handling) {
        handling = 1;
        if (installedFilter)
            installedFilter();
    }
    // Die by the same signal, with its default action.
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
}

void CrashGuard::showWarning(const QString &title, const QString &text)
{
    runProgram(noticeCommand + QStringList{title, text}, true);
}

void CrashGuard::openWithTextEditor(const QString &path)
{
    runProgram(openCommand + QStringList{path}, false);
}

void CrashGuard::setNoticeCommandForTesting(const QStringList &command)
{
    noticeCommand = command;
}

void CrashGuard::setOpenCommandForTesting(const QStringList &command)
{
    openCommand = command;
}
