#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QLockFile *SingleInstance::held = nullptr;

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
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The name may hold characters that do not belong in a file name.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("pendra-%1.lock").arg(QString::fromLatin1(digest)));
}

bool SingleInstance::acquire(const QString &name)
{
    auto *lock = new QLockFile(lockPath(name));
    lock->setStaleLockTime(0); // stale only when its owner process is gone
    if (!lock->tryLock(0)) {
        delete lock;
        return false;
    }
    delete held;
    held = lock; // kept until the process ends
    return true;
}
