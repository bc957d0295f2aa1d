#ifndef SINGLEINSTANCE_H
#define SINGLEINSTANCE_H

#include <QString>

// The desktop-wide single-instance guard: a lock on a file named after the
// guard's name in the user's runtime folder. The first process to take it holds
// it for the rest of its life. The lock goes only with the process that holds it
// (never because of its age), so a crashed instance does not block the next
// start and a live one is never displaced; the file itself stays behind. No
// program the holder starts keeps the lock (its descriptor is closed on exec).
class SingleInstance
{
public:
    // True when this process now holds the guard; false when another live
    // process holds it or the lock file cannot be created or belongs to
    // another user.
    static bool acquire(const QString &name);
    // After acquire() returned false: why the lock file could not be made or
    // taken, with its path; empty when another process holds the guard.
    static QString failure();
    // Where the lock file for a name lives.
    static QString lockPath(const QString &name);
    // Test hook: the folder that holds the lock files (default: the runtime folder).
    static void setLockFolderForTesting(const QString &folder);
    // In a child forked from the holder that does not exec at once: lets go of
    // the child's copy of the lock, so that the guard goes with the holder.
    // Safe in a signal handler and after fork.
    static void releaseInForkedChild();

private:
    // The open lock file of the guard this process holds, -1 for none.
    static int heldDescriptor;
    static QString lastFailure;
};

#endif // SINGLEINSTANCE_H
