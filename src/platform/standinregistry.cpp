#include "standinregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString &testDirectory()
{
    static QString path;
    return path;
}

const char SocketSuffix[] = ".sock";

// Says once per directory and reason why it is not used (it is asked for at
// every rescan).
void refuse(const QString &path, const char *why)
{
    static QSet<QString> warned;
    const QString warning = QStringLiteral("pendra: the window registry %1 %2; it is not used").arg(path, QLatin1String(why));
    if (!warned.contains(warning)) {
        warned.insert(warning);
        QTextStream(stderr) << warning << '\n';
    }
}

// Makes the directory if needed and insists that it is a real directory of this
// user that nobody else may enter. A directory that others could have entered is
// not repaired: whatever they left in it could not be trusted.
bool makePrivate(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        refuse(path, "is not a directory");
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        refuse(path, "belongs to another user");
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        refuse(path, "may be entered by other users");
        return false;
    }
    return true;
}

} // namespace

QString StandinRegistry::directory()
{
    const QString path = testDirectory().isEmpty()
                             ? QStringLiteral("/tmp/pendra-windows-%1").arg(::geteuid())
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
    QFile counter(dir + QStringLiteral("/handles"));
    if (!counter.open(QIODevice::ReadWrite))
        return 0;
    // Every process of the registry draws from this file; the lock goes with
    // the file's closing, also when a process dies holding it.
    if (::flock(counter.handle(), LOCK_EX) != 0)
        return 0;
    bool ok = false;
    quint64 handle = QString::fromLatin1(counter.readAll()).trimmed().toULongLong(&ok);
    if (!ok || handle == 0)
        handle = 1;
    if (handle > 0xFFFFFFFFu)
        return 0; // every handle has been given out once
    counter.resize(0);
    counter.seek(0);
    counter.write(QByteArray::number(handle + 1));
    return counter.flush() ? HWND(handle) : 0;
}

QStringList StandinRegistry::peerSockets()
{
    const QString dir = directory();
    if (dir.isEmpty())
        return {};
    QStringList sockets;
    // The suffix is tested here: a name filter is a wildcard, which QDir
    // compiles to a regular expression on every listing.
    const QStringList names = QDir(dir).entryList(QDir::System | QDir::Files, QDir::Name);
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String(SocketSuffix)))
            sockets << dir + QLatin1Char('/') + name;
    }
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
