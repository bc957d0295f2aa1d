/*
 * Reads the misbehaviour options off the front of the command line, then applies the delay, stop
 * and kill to each request the message handler reads. For a broken framing, serveBrokenFraming
 * runs in place of the windows: it is a bare local server on the process's own registry socket,
 * and it returns only when the event loop ends. take must run first, since actOn and the caller's
 * framing check read the fields it fills.
 */
#include "peerrole.h"

#include "socketcleanup.h"
#include "standinregistry.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QThread>

#include <csignal>

bool PeerRole::take(QStringList *args)
{
    // Options are read only while the front argument begins with "--", so the state file name ends
    // the loop and stays in args.
    while (!args->isEmpty() && args->first().startsWith(QLatin1String("--"))) {
        const QString option = args->takeFirst();
        // Takes the next argument as the option's value; when none is left it returns false, the
        // chain falls through to the last else, and a trailing "--delay" makes take fail.
        const auto value = [args](QString *into) {
            if (args->isEmpty())
                return false;
            *into = args->takeFirst();
            return true;
        };
        QString first;
        if (option == QLatin1String("--silent")) {
            framing = Framing::Silent;
        } else if (option == QLatin1String("--huge-frame")) {
            framing = Framing::HugeFrame;
        } else if (option == QLatin1String("--windows") && value(&first)) {
            bool ok = false;
            // toInt refuses text such as "3x" or an empty value, and a negative count is refused
            // too, so "--windows -1" returns false.
            extraWindows = first.toInt(&ok);
            if (!ok || extraWindows < 0)
                return false;
        } else if (option == QLatin1String("--delay") && value(&first)) {
            bool ok = false;
            delayMs = first.toInt(&ok);
            if (!ok || delayMs < 0)
                return false;
        } else if (option == QLatin1String("--stop-on") && value(&first)) {
            // An empty text leaves the option off, because actOn ignores an empty prefix.
            stopOn = first;
        } else if (option == QLatin1String("--kill-on") && value(&first)) {
            killOn = first;
        } else {
            return false;
        }
    }
    return true;
}

void PeerRole::actOn(const QString &request)
{
    // The sleep blocks the calling thread before any check, so even a request that will stop or
    // kill the process is held back by delayMs.
    if (delayMs > 0)
        QThread::msleep(ulong(delayMs));
    // Kill is checked before stop, so a request that matches both kills the process without
    // stopping it first.
    if (!killOn.isEmpty() && request.startsWith(killOn))
        ::raise(SIGKILL);
    if (!stopOn.isEmpty() && request.startsWith(stopOn)) {
        // Cleared before the signal, so after SIGCONT later requests with the same prefix go
        // through and only the first one stops the process.
        stopOn.clear();
        ::raise(SIGSTOP); // goes on here once someone sends SIGCONT
    }
}

int serveBrokenFraming(PeerRole::Framing framing)
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString socket = StandinRegistry::ownSocket();
    // Clears a leftover socket file of the same name, which would otherwise make listen fail.
    QLocalServer::removeServer(socket);
    if (socket.isEmpty() || !server.listen(socket)) {
        QTextStream(stderr) << "standin_mirc: cannot listen in the window registry\n";
        return 1;
    }
    removeSocketOnTermination(socket);
    QObject::connect(&server, &QLocalServer::newConnection, [&server, framing] {
        while (QLocalSocket *connection = server.nextPendingConnection()) {
            QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            QObject::connect(connection, &QLocalSocket::readyRead, connection, [connection, framing] {
                // The request is read and thrown away. In Silent mode nothing is written, so the
                // reader waits for ever. HugeFrame sends the header and then only 64 bytes, far
                // short of what the header announces.
                connection->readAll();
                if (framing == PeerRole::Framing::HugeFrame) {
                    connection->write(QByteArray("\xff\xff\xff\xf0", 4) + QByteArray(64, 'x'));
                    connection->flush();
                }
            });
        }
    });
    // There is no window in this mode, so the handle is 0. The temporary stream flushes when it is
    // destroyed.
    QTextStream(stdout) << "ready 0\n";
    return QCoreApplication::exec();
}
