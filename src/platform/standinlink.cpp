#include "standinlink.h"

#include "standinregistry.h"
#include "standinround.h"

#include <algorithm>
#include <iterator>
#include <utility>

// The owners take turns: first every owner's first top-level window, then every
// second one, and so on, so that one process with many windows cannot crowd
// the others out of a rescan that stops early.
QList<HWND> StandinLink::topLevelWindows()
{
    // Owners that do not answer are missing from lists, and value() gives them an empty list, so
    // they add no windows.
    const QHash<QString, QVector<HWND>> lists = windowsOfAll();
    QVector<QVector<HWND>> byOwner;
    int most = 0;
    for (const QString &socket : StandinRegistry::peerSockets()) {
        const QVector<HWND> pairs = lists.value(socket);
        QVector<HWND> tops;
        // Entries come in (window, parent) pairs, where a parent of 0 marks a top-level window; a
        // trailing odd entry is ignored.
        for (int i = 0; i + 1 < pairs.size(); i += 2) {
            if (pairs[i + 1] == 0)
                tops << pairs[i];
        }
        most = qMax(most, tops.size());
        byOwner << tops;
    }
    QList<HWND> result;
    // Example: owner A has tops 1, 2, 3 and owner B has 7, so the turns give 1, 7, then 2, then 3.
    for (int turn = 0; turn < most; ++turn) {
        for (const QVector<HWND> &tops : qAsConst(byOwner)) {
            if (turn < tops.size())
                result << tops[turn];
        }
    }
    return result;
}

QList<HWND> StandinLink::descendants(HWND window)
{
    // An unknown window, or one marked gone, has no owner to ask, so it has no descendants.
    const QString socket = ownerOf(window);
    if (socket.isEmpty())
        return {};
    // In pre-order the descendants follow the window directly, up to the first
    // entry whose ancestry does not reach it.
    const QVector<HWND> pairs = windowsOf(socket);
    // The table is filled as the list is read, so the walk below only sees parents listed earlier,
    // which pre-order gives for every ancestor.
    QHash<HWND, HWND> parentOf;
    QList<HWND> result;
    bool inside = false;
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        const HWND child = pairs[i];
        parentOf.insert(child, pairs[i + 1]);
        if (child == window) {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        HWND up = pairs[i + 1];
        // An ancestor missing from the table gives 0 and ends the walk. Example: pairs (5,0),
        // (6,5), (8,6), (9,0) asked for 5 give 6, then 8 by way of 6, and stop at 9.
        while (up != 0 && up != window)
            up = parentOf.value(up);
        if (up != window)
            break;
        result << child;
    }
    return result;
}

QString StandinLink::windowTitle(HWND window)
{
    StandinWire::Request request;
    request.operation = StandinWire::Title;
    request.window = window;
    StandinWire::Reply reply;
    // The text is cut to TextBufferSize - 1 characters. An empty string means either no delivery
    // or an empty title, and lastDelivery tells the two apart.
    return ask(window, request, &reply) ? reply.text.left(TextBufferSize - 1) : QString();
}

QString StandinLink::className(HWND window)
{
    StandinWire::Request request;
    request.operation = StandinWire::ClassName;
    request.window = window;
    StandinWire::Reply reply;
    return ask(window, request, &reply) ? reply.text.left(TextBufferSize - 1) : QString();
}

qint64 StandinLink::sendMessage(HWND window, quint32 message, quint64 wParam, qint64 lParam)
{
    StandinWire::Request request;
    request.operation = StandinWire::Send;
    request.window = window;
    request.message = message;
    request.wParam = wParam;
    request.lParam = lParam;
    StandinWire::Reply reply;
    // A 0 after a failure looks the same as a handler that returned 0, so callers tell them apart
    // through lastDelivery.
    return ask(window, request, &reply) ? reply.result : 0;
}

qint64 StandinLink::listBoxText(HWND listBox, int index, QString *text)
{
    StandinWire::Request request;
    request.operation = StandinWire::ListBoxText;
    request.window = listBox;
    request.wParam = quint64(index);
    StandinWire::Reply reply;
    // ListBoxError stands both for a failed delivery and for an index the owner rejects.
    if (!ask(listBox, request, &reply))
        return ListBoxError;
    // text is written only on success, so on error the caller's string is left as it was.
    if (reply.result != ListBoxError)
        *text = reply.text;
    return reply.result;
}

char *StandinLink::sharedBlock(const QString &name, int size)
{
    auto block = std::make_unique<StandinBlock>();
    char *view = block->attach(name, size);
    // The block is kept only when attaching worked; otherwise it is destroyed on return and null
    // comes back.
    if (view)
        blocks[view] = std::move(block);
    return view;
}

void StandinLink::releaseBlock(char *view)
{
    const auto found = blocks.find(view);
    // A view that sharedBlock did not hand out, or one already released, is ignored.
    if (found == blocks.end())
        return;
    found->second->release();
    blocks.erase(found);
}

void StandinLink::flashWindow(HWND window, bool invert)
{
    StandinWire::Request request;
    request.operation = StandinWire::Flash;
    request.window = window;
    request.wParam = invert ? 1 : 0;
    StandinWire::Reply reply;
    // The reply carries nothing, so success or failure shows only through lastDelivery.
    ask(window, request, &reply);
}

QHash<QString, QVector<HWND>> StandinLink::windowsOfAll()
{
    StandinWire::Request request;
    request.operation = StandinWire::ListWindows;
    Requests requests;
    const QStringList sockets = StandinRegistry::peerSockets();
    for (const QString &socket : sockets)
        requests << qMakePair(socket, request);
    // An owner whose socket has gone has ended.
    for (auto it = hangs.begin(); it != hangs.end();)
        it = sockets.contains(it->first) ? std::next(it) : hangs.erase(it);
    QHash<QString, QVector<HWND>> lists;
    // One round runs against one deadline; owners that fail or run out of time are simply absent
    // from replies.
    const QHash<QString, StandinWire::Reply> replies = round(requests);
    for (auto it = replies.constBegin(); it != replies.constEnd(); ++it) {
        // Each answer refreshes the owner of its windows and takes them out of gone.
        learnOwner(it.key(), it.value().windows);
        lists.insert(it.key(), it.value().windows);
    }
    return lists;
}

QVector<HWND> StandinLink::windowsOf(const QString &socket)
{
    StandinWire::Request request;
    request.operation = StandinWire::ListWindows;
    StandinWire::Reply reply;
    if (!exchange(socket, request, &reply))
        return {};
    // Only a window list that was actually read updates owners; a failed exchange changes nothing
    // here.
    learnOwner(socket, reply.windows);
    return reply.windows;
}

void StandinLink::learnOwner(const QString &socket, const QVector<HWND> &pairs)
{
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        // A window listed by another socket moves to it, and any gone mark is lifted because the
        // list shows it alive.
        owners.insert(pairs[i], socket);
        gone.remove(pairs[i]);
    }
}

QString StandinLink::ownerOf(HWND window)
{
    const QString known = owners.value(window);
    // A known owner, or a window marked gone, is answered from the cache without asking anyone.
    if (!known.isEmpty() || gone.contains(window))
        return known;
    // Otherwise every owner is asked once. A handle that is still unlisted afterwards is not
    // marked gone, so the next lookup for it rescans again.
    windowsOfAll();
    return owners.value(window);
}

// Like a null message sent with a timeout to every window at once: one
// request to each owner, since one process answers for all its windows.
QList<HWND> StandinLink::answering(const QList<HWND> &windows)
{
    for (HWND window : windows) {
        // One rescan covers every unknown window at once rather than one rescan per window.
        if (!owners.contains(window) && !gone.contains(window)) {
            windowsOfAll();
            break;
        }
    }
    Requests requests;
    for (HWND window : windows) {
        const QString socket = owners.value(window);
        // Windows with no owner are skipped, and each owner is asked once, through the first of
        // its windows in the list; the check is a linear scan of the requests made so far.
        if (socket.isEmpty() || std::any_of(requests.cbegin(), requests.cend(),
                                            [&](const auto &asked) { return asked.first == socket; }))
            continue;
        StandinWire::Request request;
        request.operation = StandinWire::Send;
        request.window = window;
        request.message = NullMessage;
        requests << qMakePair(socket, request);
    }
    const QHash<QString, StandinWire::Reply> replies = round(requests);
    QList<HWND> result;
    for (HWND window : windows) {
        // A window counts as answering when its owner answered; a window without an owner maps to
        // an empty key that no reply has.
        if (replies.contains(owners.value(window)))
            result << window;
    }
    return result;
}

void StandinLink::beginBatch(int timeout, const QDeadlineTimer &deadline)
{
    timeoutMs = timeout;
    batchDeadline = deadline;
    // Until endBatch, peers and their failures are kept, so an owner that failed once is not asked
    // again in this batch.
    inBatch = true;
}

void StandinLink::setBatchDeadline(const QDeadlineTimer &deadline)
{
    // A peer already marked OutOfTime keeps that mark even if this moves the deadline later.
    batchDeadline = deadline;
}

void StandinLink::endBatch()
{
    peers.clear(); // closes every connection
    inBatch = false;
    batchDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
}

QList<PlatformLink::Silence> StandinLink::takeSilences()
{
    // Hands over the silences gathered so far and leaves an empty list.
    return std::exchange(silences, {});
}

bool StandinLink::ask(HWND window, const StandinWire::Request &request, StandinWire::Reply *reply)
{
    lastLeftPending = false;
    const QString socket = ownerOf(window);
    // When no owner is found, the request counts as Gone without any exchange.
    if (socket.isEmpty()) {
        last = Delivery::Gone;
        return false;
    }
    if (exchange(socket, request, reply))
        return true;
    // Only a refused connection marks the window gone; after a timeout or a bad frame it keeps its
    // owner and is asked again later.
    if (last == Delivery::Gone) {
        owners.remove(window);
        gone.insert(window);
    }
    return false;
}

StandinLink::Peer *StandinLink::usablePeer(const QString &socket)
{
    std::unique_ptr<Peer> &slot = peers[socket];
    if (!slot) {
        slot = std::make_unique<Peer>();
        // An owner whose hang watch is still unanswered fails at once, without a connection, but a
        // silence is still recorded for it.
        if (stillHangs(socket)) {
            slot->failure = Delivery::NotAnswered;
            silences << Silence{processOf.value(socket), knownWindowsOf(socket)};
        }
    }
    // The deadline is checked on every use, and once it has expired the peer stays OutOfTime for
    // the rest of the batch.
    if (slot->failure == Delivery::Delivered && batchDeadline.hasExpired())
        slot->failure = Delivery::OutOfTime;
    if (slot->failure != Delivery::Delivered) {
        last = slot->failure;
        return nullptr;
    }
    return slot.get();
}

QDeadlineTimer StandinLink::exchangeDeadline(bool *batchDeadlineBinds) const
{
    const QDeadlineTimer own(timeoutMs, Qt::PreciseTimer);
    *batchDeadlineBinds = batchDeadline < own;
    // Example: a 2000 ms timeout with 500 ms left in the batch gives the batch deadline, and a
    // timeout then counts as OutOfTime. With a Forever batch deadline, the exchange's own deadline
    // always wins.
    return *batchDeadlineBinds ? batchDeadline : own;
}

bool StandinLink::settle(const QString &socket, Peer &peer, StandinConnection::Outcome outcome,
                         bool batchDeadlineBinds)
{
    // The process id is kept only when the connection reports one, so a later silence can still
    // name the process.
    if (peer.connection.peerProcess() != 0)
        processOf.insert(socket, peer.connection.peerProcess());
    // On success peer.failure stays Delivered, so the peer remains usable within the batch.
    last = outcome == StandinConnection::Outcome::Ok ? Delivery::Delivered : failureOf(outcome, batchDeadlineBinds);
    peer.failure = last;
    // A timeout caused by the batch deadline is OutOfTime, so it produces neither a silence nor a
    // hang watch.
    if (last == Delivery::NotAnswered) {
        silences << Silence{processOf.value(socket), knownWindowsOf(socket)};
        // Only a real timeout starts a watch; a closed connection or an unreadable frame records a
        // silence alone.
        if (outcome == StandinConnection::Outcome::TimedOut)
            watchHang(socket);
    }
    return last == Delivery::Delivered;
}

void StandinLink::watchHang(const QString &socket)
{
    // The watch uses its own connection, apart from any batch peer, so it outlives endBatch. It is
    // kept, replacing any earlier watch for the socket, only when opening and sending both succeed
    // at once; otherwise the owner is not watched.
    auto watch = std::make_unique<StandinConnection>();
    StandinWire::Request request;
    request.operation = StandinWire::Send;
    request.message = NullMessage;
    // The request is a few bytes, which an empty connection takes at once.
    if (watch->tryOpen(socket) == StandinConnection::Outcome::Ok
        && watch->sendRequest(request, QDeadlineTimer(0)) == StandinConnection::Outcome::Ok)
        hangs[socket] = std::move(watch);
}

bool StandinLink::stillHangs(const QString &socket)
{
    const auto found = hangs.find(socket);
    if (found == hangs.end())
        return false;
    StandinWire::Reply reply;
    // Waiting means the null message is still unanswered.
    if (found->second->readReply(&reply) == StandinConnection::Outcome::Waiting)
        return true;
    hangs.erase(found); // it answered, or it has ended: asked as any other again
    return false;
}

bool StandinLink::exchange(const QString &socket, const StandinWire::Request &request, StandinWire::Reply *reply)
{
    lastLeftPending = false;
    Peer *peer = usablePeer(socket);
    if (!peer)
        return false;
    bool batchDeadlineBinds = false;
    const QDeadlineTimer deadline = exchangeDeadline(&batchDeadlineBinds);
    StandinConnection::Outcome outcome = StandinConnection::Outcome::Ok;
    // A peer kept from earlier in the batch reuses its open connection, and one deadline covers
    // both connecting and the exchange.
    if (!peer->connection.isOpen())
        outcome = peer->connection.open(socket, deadline);
    if (outcome == StandinConnection::Outcome::Ok) {
        outcome = peer->connection.exchange(request, reply, deadline);
        // Once connected, the request may have gone out whole: the owner reads
        // it when it gets to it, whether or not anyone waits for the answer.
        lastLeftPending = outcome != StandinConnection::Outcome::Ok;
    }
    const bool answered = settle(socket, *peer, outcome, batchDeadlineBinds);
    // Outside a batch nothing is kept, so the next call connects afresh and does not hold an
    // earlier failure against the owner.
    if (!inBatch)
        peers.erase(socket);
    return answered;
}

QHash<QString, StandinWire::Reply> StandinLink::round(const Requests &requests)
{
    QVector<StandinRound::Exchange> exchanges;
    QStringList sockets;
    // Owners that already failed in this batch get no exchange and no reply; sockets matches
    // exchanges index by index.
    for (const auto &request : requests) {
        Peer *peer = usablePeer(request.first);
        if (!peer)
            continue;
        StandinRound::Exchange exchange;
        exchange.connection = &peer->connection;
        exchange.socketPath = request.first;
        exchange.request = request.second;
        exchanges << exchange;
        sockets << request.first;
    }
    bool batchDeadlineBinds = false;
    // All exchanges share one deadline computed once, so silent owners cost a single wait
    // together.
    StandinRound::run(&exchanges, exchangeDeadline(&batchDeadlineBinds));
    QHash<QString, StandinWire::Reply> replies;
    for (int i = 0; i < exchanges.size(); ++i) {
        if (settle(sockets.at(i), *peers[sockets.at(i)], exchanges.at(i).outcome, batchDeadlineBinds))
            replies.insert(sockets.at(i), exchanges.at(i).reply);
        if (!inBatch)
            peers.erase(sockets.at(i));
    }
    return replies;
}

PlatformLink::Delivery StandinLink::failureOf(StandinConnection::Outcome outcome, bool batchDeadlineBinds) const
{
    // Refused is read as the process being gone, and every other failure counts as not answered.
    switch (outcome) {
    case StandinConnection::Outcome::Refused:
        return Delivery::Gone;
    case StandinConnection::Outcome::TimedOut:
        return batchDeadlineBinds ? Delivery::OutOfTime : Delivery::NotAnswered;
    default:
        return Delivery::NotAnswered;
    }
}

QList<HWND> StandinLink::knownWindowsOf(const QString &socket) const
{
    QList<HWND> windows;
    for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
        if (it.value() == socket)
            windows << it.key();
    }
    // Windows are sorted by handle value, so a silence lists them in a stable order whatever the
    // hash order.
    std::sort(windows.begin(), windows.end());
    return windows;
}
