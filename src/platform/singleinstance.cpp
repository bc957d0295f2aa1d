#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int SingleInstance::heldDescriptor = -1;
QString SingleInstance::lastFailure;

namespace {
QString lockFolderOverride;
}

void SingleInstance::setLockFolderForTesting(const QString &folder)
{
    lockFolderOverride = folder;
}

QString SingleInstance::lockPath(const QString &name)
{
    QString folder = lockFolderOverride;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString owner;
    if (folder.isEmpty()) {
        // Every user's folder: the lock carries this user's id, so that
        // another user's lock does not turn this user's start away.
        folder = QDir::tempPath();
        owner = QStringLiteral("-%1").arg(::getuid());
    }
    // The name may hold characters that do not belong in a file name.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("pendra-%1%2.lock").arg(QString::fromLatin1(digest), owner));
}

bool SingleInstance::acquire(const QString &name)
{
    // An exclusive lock on the open file: the system gives it back when the
    // process ends, however it ends, and taking it writes nothing to the disk.
    // A link in the lock's place is not followed: it would have the start
    // make a file wherever the link points.
    const QString lock = lockPath(name);
    const auto failedWith = [&lock](int error) {
        lastFailure = QStringLiteral("%1: %2").arg(lock, QString::fromLocal8Bit(std::strerror(error)));
    };
    lastFailure.clear();
    const QByteArray path = QFile::encodeName(lock);
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        failedWith(errno);
        return false;
    }
    // In the shared temporary folder another user can make the file first and
    // hold its lock; a lock of theirs says nothing of this user's copies.
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || info.st_uid != ::geteuid()) {
        lastFailure = lock + QStringLiteral(": the file belongs to another user");
        ::close(descriptor);
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) // not held by another process
            failedWith(errno);
        ::close(descriptor);
        return false;
    }
    if (heldDescriptor >= 0)
        ::close(heldDescriptor);
    heldDescriptor = descriptor; // kept open until the process ends
    return true;
}

QString SingleInstance::failure()
{
    return lastFailure;
}

void SingleInstance::releaseInForkedChild()
{
    if (heldDescriptor >= 0)
        ::close(heldDescriptor);
    heldDescriptor = -1;
}
