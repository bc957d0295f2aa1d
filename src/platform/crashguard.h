#ifndef CRASHGUARD_H
#define CRASHGUARD_H

#include <QString>
#include <QStringList>

// The last line of defence on this platform: a handler for the fatal signals
// (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) that runs on its own signal stack,
// calls the program's crash filter once and then lets the process die by the
// same signal, so the exit status still tells what happened.
//
// The helpers that the filter calls work without the toolkit's event loop: the
// warning is shown by a separate small program (a broken user interface cannot
// hang it) and the recovery file is opened with the desktop's handler for text
// files. Both helpers resolve their programs when the guard is installed, not
// while a crash is being handled.
class CrashGuard
{
public:
    using Filter = void (*)();

    // Installs the signal handlers; the filter runs at most once.
    static void install(Filter filter);

    // Shows a warning message box from a separate process and waits until it is
    // dismissed. Does nothing when the notice program cannot be started.
    static void showWarning(const QString &title, const QString &text);
    // Starts the desktop's handler for the file; does not wait for it.
    static void openWithTextEditor(const QString &path);

    // Test hooks: the command that shows the warning (the title and the text are
    // appended as its last two arguments) and the command that opens a file (the
    // path is appended as its last argument).
    static void setNoticeCommandForTesting(const QStringList &command);
    static void setOpenCommandForTesting(const QStringList &command);
};

#endif // CRASHGUARD_H
