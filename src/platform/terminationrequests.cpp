/*
 * Turns the termination signals into a call on the event loop through a pipe: the signal handler
 * writes a byte, a socket notifier on the read end wakes the loop, and takeRequests empties the
 * pipe and then calls the handler or marks the request as waiting.
 */
#include "terminationrequests.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int requestSignals[] = {SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};
std::function<void()> requestHandler;
bool requestWaiting = false;

void onRequestSignal(int)
{
    // write may change errno under the interrupted code, so it is put back.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request that has not been seen.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

void takeRequests()
{
    char bytes[64];
    // Several signals collapse into one call; the non-blocking end makes an empty pipe end the
    // loop instead of blocking.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    if (requestHandler)
        requestHandler();
    else
        requestWaiting = true;
}

} // namespace

void TerminationRequests::install()
{
    if (pipeEnds[0] >= 0)
        return;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, takeRequests);
    struct sigaction action = {};
    action.sa_handler = onRequestSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : requestSignals)
        sigaction(signalNumber, &action, nullptr);
}

void TerminationRequests::setHandler(std::function<void()> handler)
{
    requestHandler = std::move(handler);
    if (requestHandler && requestWaiting) {
        requestWaiting = false;
        QTimer::singleShot(0, QCoreApplication::instance(), takeRequests);
    }
}
