#include "standinlink.h"

#include "standinregistry.h"

#include <algorithm>
#include <utility>

// The owners take turns: first every owner's first top-level window, then every
// second one, and so on, so that one process with many windows cannot crowd
// the others out of a rescan that stops early.
QList<HWND> StandinLink::topLevelWindows()
{
    QVector<QVector<HWND>> byOwner;
    int most = 0;
    for (const QString &socket : StandinRegistry::peerSockets()) {
        const QVector<HWND> pairs = windowsOf(socket);
        QVector<HWND> tops;
        for (int i = 0; i + 1 < pairs.size(); i += 2) {
            if (pairs[i + 1] == 0)
                tops << pairs[i];
        }
        most = qMax(most, tops.size());
        byOwner << tops;
    }
    QList<HWND> result;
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
    const QString socket = ownerOf(window);
    if (socket.isEmpty())
        return {};
    // In pre-order the descendants follow the window directly, up to the first
    // entry whose ancestry does not reach it.
    const QVector<HWND> pairs = windowsOf(socket);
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
    return ask(window, request, &reply) ? reply.result : 0;
}

qint64 StandinLink::listBoxText(HWND listBox, int index, QString *text)
{
    StandinWire::Request request;
    request.operation = StandinWire::ListBoxText;
    request.window = listBox;
    request.wParam = quint64(index);
    StandinWire::Reply reply;
    if (!ask(listBox, request, &reply))
        return ListBoxError;
    if (reply.result != ListBoxError)
        *text = reply.text;
    return reply.result;
}

char *StandinLink::sharedBlock(const QString &name, int size)
{
    return block.attach(name, size);
}

void StandinLink::flashWindow(HWND window, bool invert)
{
    StandinWire::Request request;
    request.operation = StandinWire::Flash;
    request.window = window;
    request.wParam = invert ? 1 : 0;
    StandinWire::Reply reply;
    ask(window, request, &reply);
}

QVector<HWND> StandinLink::windowsOf(const QString &socket)
{
    StandinWire::Request request;
    request.operation = StandinWire::ListWindows;
    StandinWire::Reply reply;
    if (!exchange(socket, request, &reply))
        return {};
    for (int i = 0; i + 1 < reply.windows.size(); i += 2)
        owners.insert(reply.windows[i], socket);
    return reply.windows;
}

QString StandinLink::ownerOf(HWND window)
{
    const QString known = owners.value(window);
    if (!known.isEmpty())
        return known;
    for (const QString &socket : StandinRegistry::peerSockets()) {
        windowsOf(socket);
        if (owners.value(window) == socket)
            return socket;
    }
    return {};
}

void StandinLink::beginBatch(int timeout, const QDeadlineTimer &deadline)
{
    timeoutMs = timeout;
    batchDeadline = deadline;
    inBatch = true;
}

void StandinLink::endBatch()
{
    peers.clear(); // closes every connection
    inBatch = false;
    batchDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
}

QList<PlatformLink::Silence> StandinLink::takeSilences()
{
    return std::exchange(silences, {});
}

bool StandinLink::ask(HWND window, const StandinWire::Request &request, StandinWire::Reply *reply)
{
    const QString socket = ownerOf(window);
    if (socket.isEmpty()) {
        last = Delivery::Gone;
        return false;
    }
    if (exchange(socket, request, reply))
        return true;
    if (last == Delivery::Gone)
        owners.remove(window);
    return false;
}

bool StandinLink::exchange(const QString &socket, const StandinWire::Request &request, StandinWire::Reply *reply)
{
    std::unique_ptr<Peer> &slot = peers[socket];
    if (!slot)
        slot = std::make_unique<Peer>();
    Peer &peer = *slot;
    if (peer.failure == Delivery::Delivered && batchDeadline.hasExpired())
        peer.failure = Delivery::OutOfTime;
    if (peer.failure != Delivery::Delivered) {
        last = peer.failure;
        return false;
    }
    const QDeadlineTimer own(timeoutMs, Qt::PreciseTimer);
    const bool batchDeadlineBinds = batchDeadline < own;
    const QDeadlineTimer deadline = batchDeadlineBinds ? batchDeadline : own;
    StandinConnection::Outcome outcome = StandinConnection::Outcome::Ok;
    if (!peer.connection.isOpen()) {
        outcome = peer.connection.open(socket, deadline);
        if (peer.connection.peerProcess() != 0)
            processOf.insert(socket, peer.connection.peerProcess());
    }
    if (outcome == StandinConnection::Outcome::Ok)
        outcome = peer.connection.exchange(request, reply, deadline);
    last = outcome == StandinConnection::Outcome::Ok ? Delivery::Delivered
                                                      : failureOf(outcome, batchDeadlineBinds);
    peer.failure = last;
    if (last == Delivery::NotAnswered)
        silences << Silence{processOf.value(socket), knownWindowsOf(socket)};
    if (!inBatch)
        peers.erase(socket);
    return last == Delivery::Delivered;
}

PlatformLink::Delivery StandinLink::failureOf(StandinConnection::Outcome outcome, bool batchDeadlineBinds) const
{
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
    std::sort(windows.begin(), windows.end());
    return windows;
}
