#include "standinconnection.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

qint64 trustedUser = -1;

// A full listen queue refuses at once; the connection is tried again this often.
constexpr int ConnectRetryMs = 5;

int remainingMs(const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    return left < 0 ? -1 : int(qMin<qint64>(left, 1 << 30));
}

// Waits until the socket is ready for the events; false when the deadline passed first.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd wait = {fd, events, 0};
        const int ready = ::poll(&wait, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Moves size bytes through the non-blocking socket, step(done) moving some of
// the rest, and waits for the events whenever the socket is not ready.
template<class Step>
StandinConnection::Outcome transfer(int fd, int size, short events, const QDeadlineTimer &deadline, Step step)
{
    int done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            if (!waitFor(fd, events, deadline))
                return StandinConnection::Outcome::TimedOut;
            continue;
        }
        return StandinConnection::Outcome::Broken;
    }
    return StandinConnection::Outcome::Ok;
}

StandinConnection::Outcome outcomeOf(StandinWire::Take taken)
{
    return taken == StandinWire::Take::Taken ? StandinConnection::Outcome::Ok
                                             : StandinConnection::Outcome::Broken;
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
}

void StandinConnection::setTrustedUserForTesting(qint64 uid)
{
    trustedUser = uid;
}

StandinConnection::Outcome StandinConnection::open(const QString &socketPath, const QDeadlineTimer &deadline)
{
    close();
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof address.sun_path))
        return Outcome::Refused;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Outcome::Refused;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN) { // the peer is not taking connections just now
            if (deadline.hasExpired()) {
                close();
                return Outcome::TimedOut;
            }
            ::poll(nullptr, 0, qBound(0, remainingMs(deadline), ConnectRetryMs));
            continue;
        }
        close();
        return Outcome::Refused;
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
    if (fd < 0)
        return Outcome::Broken;
    Outcome outcome = sendAll(StandinWire::frame(request), deadline);
    QByteArray frame(StandinWire::HeaderSize, '\0');
    if (outcome == Outcome::Ok)
        outcome = receive(frame.data(), StandinWire::HeaderSize, deadline);
    if (outcome == Outcome::Ok) {
        // The length is checked before anything of that size is made room for.
        const quint32 length = StandinWire::announcedLength(frame.constData());
        if (length > StandinWire::MaxPayload) {
            outcome = Outcome::Broken;
        } else {
            frame.resize(StandinWire::HeaderSize + int(length));
            outcome = receive(frame.data() + StandinWire::HeaderSize, int(length), deadline);
        }
    }
    if (outcome == Outcome::Ok)
        outcome = outcomeOf(StandinWire::take(&frame, reply));
    if (outcome != Outcome::Ok)
        close();
    return outcome;
}

StandinConnection::Outcome StandinConnection::sendAll(const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    return transfer(fd, bytes.size(), POLLOUT, deadline, [&](int done) {
        return ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
    });
}

StandinConnection::Outcome StandinConnection::receive(char *into, int size, const QDeadlineTimer &deadline)
{
    // recv gives 0 once the peer has closed its side.
    return transfer(fd, size, POLLIN, deadline, [&](int done) { return ::recv(fd, into + done, size_t(size - done), 0); });
}
