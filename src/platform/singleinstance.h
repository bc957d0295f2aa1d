#ifndef SINGLEINSTANCE_H
#define SINGLEINSTANCE_H

#include <QString>

class QLockFile;

// The desktop-wide single-instance guard: a lock file named after the guard's
// name in the user's runtime folder. The first process to take it holds it for
// the rest of its life. A lock is broken only when the process that holds it is
// gone (never because of its age), so a crashed instance does not block the next
// start and a live one is never displaced.
class SingleInstance
{
public:
    // True when this process now holds the guard; false when another live
    // process holds it or the lock file cannot be created.
    static bool acquire(const QString &name);
    // Where the lock file for a name lives.
    static QString lockPath(const QString &name);
    // Test hook: the folder that holds the lock files (default: the runtime folder).
    static void setLockFolderForTesting(const QString &folder);

private:
    static QLockFile *held;
};

#endif // SINGLEINSTANCE_H
