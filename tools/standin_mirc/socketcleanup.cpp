/*
 * One handler for SIGTERM and SIGINT unlinks the prepared path, restores the default action and
 * raises the signal again, so the process still ends by that signal.
 */
#include "socketcleanup.h"

#include <QFile>

#include <csignal>
#include <unistd.h>

namespace {

QByteArray socketFile; // prepared ahead: the handler only calls what is safe in it

void removeThenDie(int signalNumber)
{
    ::unlink(socketFile.constData());
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The default action is restored first; otherwise raise would enter this handler again.
    sigaction(signalNumber, &action, nullptr);
    ::raise(signalNumber);
}

} // namespace

void removeSocketOnTermination(const QString &socketPath)
{
    socketFile = QFile::encodeName(socketPath);
    struct sigaction action = {};
    action.sa_handler = removeThenDie;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGTERM, SIGINT})
        sigaction(signalNumber, &action, nullptr);
}
