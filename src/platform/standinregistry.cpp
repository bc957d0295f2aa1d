#include "standinregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString &testDirectory()
{
    static QString path;
    return path;
}

const char SocketSuffix[] = ".sock";

// Makes the directory if needed and insists that it is a real directory of this
// user that nobody else may enter.
bool makePrivate(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

QString StandinRegistry::directory()
{
    const QString path = testDirectory().isEmpty()
                             ? QStringLiteral("/tmp/pendra-windows-%1").arg(::getuid())
                             : testDirectory();
    return makePrivate(path) ? path : QString();
}

void StandinRegistry::setDirectoryForTesting(const QString &path)
{
    testDirectory() = path;
}

HWND StandinRegistry::allocateHandle()
{
    const QString dir = directory();
    if (dir.isEmpty())
        return 0;
    QLockFile lock(dir + QStringLiteral("/handles.lock"));
    if (!lock.lock())
        return 0;
    QFile counter(dir + QStringLiteral("/handles"));
    if (!counter.open(QIODevice::ReadWrite))
        return 0;
    bool ok = false;
    quint64 handle = QString::fromLatin1(counter.readAll()).trimmed().toULongLong(&ok);
    if (!ok || handle == 0)
        handle = 1;
    if (handle > 0xFFFFFFFFu)
        return 0; // every handle has been given out once
    counter.resize(0);
    counter.write(QByteArray::number(handle + 1));
    return counter.flush() ? HWND(handle) : 0;
}

QStringList StandinRegistry::peerSockets()
{
    const QString dir = directory();
    if (dir.isEmpty())
        return {};
    QStringList sockets;
    const QStringList names =
        QDir(dir).entryList({QStringLiteral("*") + QLatin1String(SocketSuffix)}, QDir::System | QDir::Files,
                            QDir::Name);
    for (const QString &name : names)
        sockets << dir + QLatin1Char('/') + name;
    return sockets;
}

QString StandinRegistry::ownSocket()
{
    const QString dir = directory();
    if (dir.isEmpty())
        return {};
    return dir + QStringLiteral("/%1").arg(QCoreApplication::applicationPid()) + QLatin1String(SocketSuffix);
}

QString StandinRegistry::blockFile(const QString &name)
{
    const QString dir = directory();
    if (dir.isEmpty())
        return {};
    return dir + QStringLiteral("/block-") + name;
}
