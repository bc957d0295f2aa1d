/*
 * Talks to a window owner over a nonblocking Unix stream socket. Every wait is a poll bounded by
 * the caller's deadline. open retries tryOpen while the peer's queue is full. exchange is
 * sendRequest followed by readReply until the frame is whole. pending carries a partial reply
 * between readReply calls, and close clears it, so bytes from an abandoned exchange never join a
 * later reply.
 */
#include "standinconnection.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// -1 means the effective user of this process.
qint64 trustedUser = -1;

// A deadline that never expires gives -1, which poll takes as no limit; longer waits are capped to
// fit an int, so 5000000000 ms becomes 1073741824.
int remainingMs(const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    return left < 0 ? -1 : int(qMin<qint64>(left, 1 << 30));
}

// Waits until the socket is ready for the events; false when the deadline passed first.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    // The remaining time is worked out again after each interruption, so the deadline stays the
    // bound.
    for (;;) {
        pollfd wait = {fd, events, 0};
        const int ready = ::poll(&wait, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

StandinConnection::~StandinConnection()
{
    close();
}

void StandinConnection::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    pending.clear();
}

void StandinConnection::setTrustedUserForTesting(qint64 uid)
{
    trustedUser = uid;
}

StandinConnection::Outcome StandinConnection::open(const QString &socketPath, const QDeadlineTimer &deadline)
{
    for (;;) {
        const Outcome outcome = tryOpen(socketPath);
        if (outcome != Outcome::Waiting)
            return outcome;
        // Between tries it sleeps ConnectRetryMs or whatever time is left, if less: with 3 ms left
        // it sleeps 3.
        if (deadline.hasExpired()) {
            close();
            return Outcome::TimedOut;
        }
        ::poll(nullptr, 0, qBound(0, remainingMs(deadline), ConnectRetryMs));
    }
}

StandinConnection::Outcome StandinConnection::tryOpen(const QString &socketPath)
{
    close();
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero, which the zeroed address supplies.
    if (path.size() >= int(sizeof address.sun_path))
        return Outcome::Refused;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Nonblocking, so a full queue of new connections gives EAGAIN at once instead of blocking the
    // connect.
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Outcome::Refused;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        close();
        // EAGAIN: the peer is not taking connections just now.
        return error == EAGAIN ? Outcome::Waiting : Outcome::Refused;
    }
    if (!peerIsTrusted()) {
        close();
        return Outcome::Refused;
    }
    return Outcome::Ok;
}

bool StandinConnection::peerIsTrusted()
{
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    // SO_PEERCRED gives the user and process that the peer ran as when it connected.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    const qint64 user = trustedUser >= 0 ? trustedUser : qint64(::geteuid());
    if (qint64(credentials.uid) != user)
        return false;
    processId = credentials.pid;
    return true;
}

StandinConnection::Outcome StandinConnection::exchange(const StandinWire::Request &request, StandinWire::Reply *reply,
                                                       const QDeadlineTimer &deadline)
{
    Outcome outcome = sendRequest(request, deadline);
    if (outcome != Outcome::Ok)
        return outcome;
    while ((outcome = readReply(reply)) == Outcome::Waiting) {
        if (!waitFor(fd, POLLIN, deadline)) {
            close();
            return Outcome::TimedOut;
        }
    }
    return outcome;
}

StandinConnection::Outcome StandinConnection::sendRequest(const StandinWire::Request &request,
                                                          const QDeadlineTimer &deadline)
{
    if (fd < 0)
        return Outcome::Broken;
    // Leftover bytes from an earlier reply must not count toward this one.
    pending.clear();
    const Outcome outcome = sendAll(StandinWire::frame(request), deadline);
    if (outcome != Outcome::Ok)
        close();
    return outcome;
}

StandinConnection::Outcome StandinConnection::readReply(StandinWire::Reply *reply)
{
    if (fd < 0)
        return Outcome::Broken;
    for (;;) {
        // The header first: the length is checked before anything of that size is made room for.
        int wanted = StandinWire::HeaderSize;
        // With a length of 10 announced, wanted becomes HeaderSize + 10; a length above MaxPayload
        // ends the connection before any room is made for it.
        if (pending.size() >= StandinWire::HeaderSize) {
            const quint32 length = StandinWire::announcedLength(pending.constData());
            if (length > StandinWire::MaxPayload)
                break;
            wanted += int(length);
        }
        if (pending.size() == wanted) {
            if (StandinWire::take(&pending, reply) != StandinWire::Take::Taken)
                break;
            return Outcome::Ok;
        }
        const int had = pending.size();
        // Room is made for the rest of this frame only and shrunk back to what arrived, so recv
        // never reads into the next frame.
        pending.resize(wanted);
        const ssize_t n = ::recv(fd, pending.data() + had, size_t(wanted - had), 0);
        pending.resize(had + int(qMax<ssize_t>(n, 0)));
        if (n > 0 || (n < 0 && errno == EINTR))
            continue;
        // The partial reply stays in pending for the next call.
        if (n < 0 && errno == EAGAIN)
            return Outcome::Waiting;
        break; // recv gives 0 once the peer has closed its side
    }
    close();
    return Outcome::Broken;
}

StandinConnection::Outcome StandinConnection::sendAll(const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    int done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // process.
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The send buffer is full; the wait is for room in it.
        if (n < 0 && errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline))
                return Outcome::TimedOut;
            continue;
        }
        return Outcome::Broken;
    }
    return Outcome::Ok;
}
