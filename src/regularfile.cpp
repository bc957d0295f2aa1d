/*
 * Reads a file's bytes only when it is a regular file no larger than a bound, and otherwise
 * reports why not. read() checks the path with stat, then opens it without blocking. readOpen then
 * checks the opened descriptor again with fstat and its size before it reads. Errors from stat and
 * open become outcomes through outcomeOfError. Any outcome other than Read leaves the buffer
 * empty.
 */
#include "regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using RegularFile::Outcome;

Outcome outcomeOfError(int error)
{
    switch (error) {
    case ENOENT:
        return Outcome::Missing;
    case ELOOP:
        return Outcome::LinkLoop;
    case ENXIO: // a socket, or a device without its driver
        return Outcome::NotRegular;
    default:
        return Outcome::Unreadable;
    }
}

// Reads up to limit + 1 bytes of the open file.
Outcome readOpen(int fd, qint64 limit, QByteArray *bytes)
{
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0)
        return Outcome::Unreadable;
    if (!S_ISREG(opened.st_mode))
        return Outcome::NotRegular;
    // The reported size is only a first check: a file that grows after fstat is still caught by
    // the read loop.
    if (opened.st_size > limit)
        return Outcome::TooLarge;
    bytes->clear();
    char buffer[1 << 16];
    while (bytes->size() <= limit) {
        // At most limit + 1 bytes are asked for in all. With limit 10, an eleventh byte read means
        // TooLarge. A read cut short by EINTR is tried again.
        const qint64 wanted = qMin<qint64>(sizeof buffer, limit + 1 - bytes->size());
        const ssize_t n = ::read(fd, buffer, size_t(wanted));
        if (n > 0)
            bytes->append(buffer, int(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            return Outcome::Unreadable;
    }
    return bytes->size() > limit ? Outcome::TooLarge : Outcome::Read;
}

} // namespace

RegularFile::Outcome RegularFile::read(const QString &path, qint64 limit, QByteArray *bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before = {};
    if (::stat(name.constData(), &before) != 0)
        return outcomeOfError(errno);
    if (!S_ISREG(before.st_mode))
        return Outcome::NotRegular;
    // Without waiting: it may have been swapped for a pipe since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return outcomeOfError(errno);
    const Outcome outcome = readOpen(fd, limit, bytes);
    ::close(fd);
    if (outcome != Outcome::Read)
        bytes->clear();
    return outcome;
}
