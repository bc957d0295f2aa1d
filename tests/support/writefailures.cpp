/*
 * Makes writes fail for tests, under any user. WriteLock makes a path refuse changes, through its
 * permissions for a non-root user or through the file system's immutable flag for root, and its
 * destructor undoes whichever was used. FileSizeLimit lowers the process's file-size limit and
 * ignores SIGXFSZ, then restores both on destruction. Neither can be copied, so each restore runs
 * once.
 */
#include "writefailures.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

WriteLock::WriteLock(const QString &path) : path(path)
{
    if (geteuid() != 0) {
        oldPermissions = int(QFile::permissions(path));
        // A folder keeps its execute bits so its existing files can still be reached. Only adding
        // or removing entries is refused.
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                  | (QFileInfo(path).isDir() ? QFileDevice::ExeOwner | QFileDevice::ExeUser
                                                                             : QFileDevice::Permissions());
        if (!QFile::setPermissions(path, readOnly))
            failureText = QStringLiteral("the permissions of %1 cannot be changed").arg(path);
        return;
    }
    byFlag = setImmutable(true);
    if (!byFlag)
        failureText = QStringLiteral("running as root, whom permissions do not stop, and the file system of %1 refuses "
                                     "the immutable flag (%2)")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

WriteLock::~WriteLock()
{
    if (byFlag)
        setImmutable(false);
    else if (geteuid() != 0)
        QFile::setPermissions(path, QFileDevice::Permissions(oldPermissions));
}

bool WriteLock::setImmutable(bool on)
{
    // Opening read-only with O_NONBLOCK works for files and folders alike and does not block on
    // special files.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // errno is saved across close so that the constructor's message reports the error from open or
    // ioctl.
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of the signal's
    // default action of ending the process.
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit is kept, so the destructor can raise the soft
    // limit back.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}
