#ifndef CRASHGUARD_H
#define CRASHGUARD_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The last line of defence on this platform: a handler for the fatal signals
// (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) that runs on its own signal stack,
// calls the program's crash filter once and then lets the process die by the
// same signal, so the exit status still tells what happened. An alarm bounds
// the whole handling: when the filter does not return in time, the process
// dies by that signal all the same.
//
// After a fault the heap may be broken, so nothing the filter uses allocates:
// the recovery text and the helper programs' command lines are prepared while
// the program runs, and the filter's steps below are plain system calls. The
// warning is shown by a separate small program and the recovery file opened
// with the desktop's handler for text files, both from a process of their own
// that the dying one does not wait for.
class CrashGuard
{
public:
    using Filter = void (*)();

    // How long the handling of a fault may take, in seconds.
    static constexpr unsigned HandlerLimitSeconds = 3;

    // Installs the signal handlers; the filter runs at most once.
    static void install(Filter filter);

    // Prepared ahead of a crash: the warning's title and text, and the bytes a
    // recovery file is to hold (kept until replaced; replacing them is safe
    // against a crash in the middle).
    static void setWarning(const QString &title, const QString &text);
    static void setRecoveryText(const QByteArray &bytes);

    // For the filter, safe inside the signal handler:
    // Writes the recovery text into a new file in the temporary folder and
    // returns its name; "" when no file could be made.
    static const char *writeRecoveryFile();
    // Shows the warning and, once the user has dismissed it, opens the file
    // when path is not null. Returns at once.
    static void warnThenOpen(const char *path);

    // Test hooks: the command that shows the warning (the title and the text are
    // appended as its last two arguments) and the command that opens a file (the
    // path is appended as its last argument).
    static void setNoticeCommandForTesting(const QStringList &command);
    static void setOpenCommandForTesting(const QStringList &command);
};

#endif // CRASHGUARD_H
