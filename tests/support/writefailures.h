#ifndef WRITEFAILURES_H
#define WRITEFAILURES_H

// Ways to make a write fail, for every user root included.

#include <QString>

#include <csignal>
#include <sys/resource.h>

// Makes a file or folder refuse changes for as long as it lives, for every
// user: through its permissions for an ordinary user, and for root, whom
// permissions do not stop, through the file system's immutable flag. A
// locked folder takes no new file, while the files already in it stay
// writable as they were.
class WriteLock
{
public:
    explicit WriteLock(const QString &path);
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    // Whether the path refuses changes now; else failure() says why it could not be made so.
    bool locked() const { return failureText.isEmpty(); }
    const QString &failure() const { return failureText; }

private:
    bool setImmutable(bool on);

    QString path;
    QString failureText;
    bool byFlag = false;
    int oldPermissions = 0;
};

// Makes every write beyond the given file size fail (the write returns an
// error instead of raising SIGXFSZ) for as long as it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved;
    sighandler_t oldHandler;
};

#endif // WRITEFAILURES_H
