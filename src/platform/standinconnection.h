#ifndef STANDINCONNECTION_H
#define STANDINCONNECTION_H

#include "standinwire.h"

#include <QDeadlineTimer>
#include <QString>

// One connection to the socket of a process that owns windows, through which
// any number of exchanges go, one after the other. Every step waits on the
// socket alone, runs no event loop and ends by the deadline it is given. Only a
// peer that runs as this user is talked to: its credentials are checked on
// connect, before anything is sent.
class StandinConnection
{
public:
    enum class Outcome {
        Ok,        // connected, or the reply is in
        Refused,   // nobody listens there, or the peer is another user's
        TimedOut,  // the deadline passed first
        Broken,    // the peer closed the connection or sent a frame that cannot be read
        Waiting,   // not yet: the peer takes no connection just now, or its reply is not whole
    };

    // A full queue of new connections refuses at once; open tries again this often.
    static constexpr int ConnectRetryMs = 5;

    StandinConnection() = default;
    ~StandinConnection();
    StandinConnection(const StandinConnection &) = delete;
    StandinConnection &operator=(const StandinConnection &) = delete;

    Outcome open(const QString &socketPath, const QDeadlineTimer &deadline);
    // One try at connecting, without waiting: Waiting when the peer's queue of
    // new connections is full.
    Outcome tryOpen(const QString &socketPath);
    // One request and its reply on an open connection. After any outcome but
    // Ok the connection is closed: a late reply must not be taken for the
    // answer to a later request.
    Outcome exchange(const StandinWire::Request &request, StandinWire::Reply *reply, const QDeadlineTimer &deadline);
    // The same in two steps, for waiting on many connections at once: send the
    // request, then read whenever descriptor() has something until the reply
    // is whole. readReply never waits: it gives Waiting while the reply is not
    // whole. Both close the connection on any outcome but Ok and Waiting.
    Outcome sendRequest(const StandinWire::Request &request, const QDeadlineTimer &deadline);
    Outcome readReply(StandinWire::Reply *reply);
    int descriptor() const { return fd; }
    bool isOpen() const { return fd >= 0; }
    void close();
    // The peer's process id, from its credentials; 0 before it is open.
    qint64 peerProcess() const { return processId; }

    // Tests: the user whose peers are talked to (-1: the user this process runs as).
    static void setTrustedUserForTesting(qint64 uid);

private:
    Outcome sendAll(const QByteArray &bytes, const QDeadlineTimer &deadline);
    bool peerIsTrusted();

    int fd = -1;
    qint64 processId = 0;
    QByteArray pending; // the part of the reply read so far
};

#endif // STANDINCONNECTION_H
