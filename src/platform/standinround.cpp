/*
 * Runs many request-reply exchanges side by side against one deadline using poll. Each exchange
 * moves from Connecting through Reading to Done. Connects that cannot finish yet are retried on
 * every pass, and replies are read as their sockets become readable. The run ends when nothing is
 * pending; when the deadline passes or poll fails, whatever is unfinished is closed and marked
 * TimedOut.
 */
#include "standinround.h"

#include <cerrno>
#include <poll.h>
#include <vector>

namespace {

using Outcome = StandinConnection::Outcome;

enum class Stage { Connecting, Reading, Done };

int remainingMs(const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    // A Forever deadline gives -1, which poll takes as waiting without limit, and large values are
    // capped at 2^30 ms to fit in an int.
    return left < 0 ? -1 : int(qMin<qint64>(left, 1 << 30));
}

// Connects when needed and sends the request; the stage the exchange is in then.
Stage start(StandinRound::Exchange &exchange, const QDeadlineTimer &deadline)
{
    if (!exchange.connection->isOpen()) {
        exchange.outcome = exchange.connection->tryOpen(exchange.socketPath);
        // A connect that cannot finish yet is retried by run on its next pass.
        if (exchange.outcome == Outcome::Waiting)
            return Stage::Connecting;
        if (exchange.outcome != Outcome::Ok)
            return Stage::Done;
    }
    exchange.outcome = exchange.connection->sendRequest(exchange.request, deadline);
    return exchange.outcome == Outcome::Ok ? Stage::Reading : Stage::Done;
}

} // namespace

void StandinRound::run(QVector<Exchange> *exchanges, const QDeadlineTimer &deadline)
{
    std::vector<Stage> stages;
    for (Exchange &exchange : *exchanges)
        stages.push_back(start(exchange, deadline));
    for (;;) {
        std::vector<pollfd> waits;
        std::vector<int> waiting; // index of the exchange behind each entry of waits
        bool connecting = false;
        for (int i = 0; i < exchanges->size(); ++i) {
            if (stages[size_t(i)] == Stage::Reading) {
                waits.push_back({(*exchanges)[i].connection->descriptor(), POLLIN, 0});
                waiting.push_back(i);
            }
            connecting = connecting || stages[size_t(i)] == Stage::Connecting;
        }
        if (waits.empty() && !connecting)
            return;
        // This check comes after the empty test, so a round that finished right at the deadline
        // keeps its outcomes.
        if (deadline.hasExpired())
            break;
        int waitMs = remainingMs(deadline);
        // Pending connects cap the wait at ConnectRetryMs, so they are retried even when no reply
        // arrives.
        if (connecting)
            waitMs = waitMs < 0 ? StandinConnection::ConnectRetryMs : qMin(waitMs, StandinConnection::ConnectRetryMs);
        // An interrupted poll just loops again, while any other poll error ends the run as a
        // timeout for everything pending.
        if (::poll(waits.data(), nfds_t(waits.size()), waitMs) < 0 && errno != EINTR)
            break;
        for (size_t w = 0; w < waits.size(); ++w) {
            // Any event, including a hangup or an error, leads to a read, and the read reports the
            // outcome.
            if (waits[w].revents == 0)
                continue;
            Exchange &exchange = (*exchanges)[waiting[w]];
            exchange.outcome = exchange.connection->readReply(&exchange.reply);
            if (exchange.outcome != Outcome::Waiting)
                stages[size_t(waiting[w])] = Stage::Done;
        }
        for (int i = 0; i < exchanges->size(); ++i) {
            if (stages[size_t(i)] == Stage::Connecting)
                stages[size_t(i)] = start((*exchanges)[i], deadline);
        }
    }
    // Whatever has not ended by now has run out of time.
    for (int i = 0; i < exchanges->size(); ++i) {
        if (stages[size_t(i)] != Stage::Done) {
            (*exchanges)[i].connection->close();
            (*exchanges)[i].outcome = Outcome::TimedOut;
        }
    }
}
