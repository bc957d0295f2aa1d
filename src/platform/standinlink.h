#ifndef STANDINLINK_H
#define STANDINLINK_H

#include "platformlink.h"
#include "standinblock.h"
#include "standinconnection.h"
#include "standinwire.h"

#include <QHash>
#include <QSet>

#include <map>
#include <memory>

// PlatformLink over the stand-in window registry: every request is one
// exchange on the owning process's local socket. A send waits on that socket
// alone, runs no event loop meanwhile and ends by its deadline; a process that
// is gone, closes the socket first, answers too late or sends a frame that
// cannot be read counts as not answering. Within a batch each owner keeps one
// connection. The window lists and the null message go to every owner at
// once, in one round against one timeout. An owner that let its time pass is
// sent the null message on a connection of its own, and taken to hang, and not
// waited for again, until it has answered that (as a desktop does not wait on
// a window it knows to be hung).
class StandinLink : public PlatformLink
{
public:
    static constexpr int DefaultTimeoutMs = 2000;

    QList<HWND> topLevelWindows() override;
    QList<HWND> descendants(HWND window) override;
    QString windowTitle(HWND window) override;
    QString className(HWND window) override;
    qint64 sendMessage(HWND window, quint32 message, quint64 wParam, qint64 lParam) override;
    qint64 listBoxText(HWND listBox, int index, QString *text) override;
    char *sharedBlock(const QString &name, int size) override;
    void releaseBlock(char *block) override;
    void flashWindow(HWND window, bool invert) override;
    QList<HWND> answering(const QList<HWND> &windows) override;
    void beginBatch(int timeoutMs, const QDeadlineTimer &deadline) override;
    void setBatchDeadline(const QDeadlineTimer &deadline) override;
    void endBatch() override;
    Delivery lastDelivery() const override { return last; }
    bool lastMayBeHandledLate() const override { return lastLeftPending; }
    QList<Silence> takeSilences() override;

private:
    // One owner within the current batch.
    struct Peer
    {
        StandinConnection connection;
        Delivery failure = Delivery::Delivered; // once it failed, it is not asked again
    };

    using Requests = QList<QPair<QString, StandinWire::Request>>; // (socket, request)

    // Every owner's windows as (window, parent) pairs in pre-order, by socket,
    // asked in one round; an owner that does not answer has none.
    QHash<QString, QVector<HWND>> windowsOfAll();
    // One owner's windows, the same way; empty when it does not answer.
    QVector<HWND> windowsOf(const QString &socket);
    void learnOwner(const QString &socket, const QVector<HWND> &pairs);
    // The socket of the process that owns the window; empty when no process has
    // it or the window is known to be gone.
    QString ownerOf(HWND window);
    bool exchange(const QString &socket, const StandinWire::Request &request, StandinWire::Reply *reply);
    // The replies of the owners that answered, by socket.
    QHash<QString, StandinWire::Reply> round(const Requests &requests);
    bool ask(HWND window, const StandinWire::Request &request, StandinWire::Reply *reply);
    // The peer of the current batch for the socket; null when it failed in
    // this batch already (or the batch ran out of time), with last set so.
    Peer *usablePeer(const QString &socket);
    // The deadline of one exchange that starts now, and whether the batch's is the one that binds.
    QDeadlineTimer exchangeDeadline(bool *batchDeadlineBinds) const;
    // Records how an exchange with the peer went; true when it was answered.
    bool settle(const QString &socket, Peer &peer, StandinConnection::Outcome outcome, bool batchDeadlineBinds);
    Delivery failureOf(StandinConnection::Outcome outcome, bool batchDeadlineBinds) const;
    QList<HWND> knownWindowsOf(const QString &socket) const;
    // Sends the owner that let its time pass the null message, without waiting.
    void watchHang(const QString &socket);
    // Whether that owner has not answered it yet.
    bool stillHangs(const QString &socket);

    QHash<HWND, QString> owners;          // learnt from every window list read
    // Windows whose process was gone when last asked: they fail at once, as a
    // destroyed window does, rather than being searched for among every
    // owner, until a window list shows them again.
    QSet<HWND> gone;
    QHash<QString, qint64> processOf;     // the process behind each socket, once connected
    std::map<QString, std::unique_ptr<Peer>> peers; // the current batch's owners
    bool inBatch = false;
    int timeoutMs = DefaultTimeoutMs;
    QDeadlineTimer batchDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
    Delivery last = Delivery::Delivered;
    bool lastLeftPending = false;
    QList<Silence> silences;
    std::map<char *, std::unique_ptr<StandinBlock>> blocks; // by the view sharedBlock gave
    // The owners taken to hang, each with the connection that waits for its answer.
    std::map<QString, std::unique_ptr<StandinConnection>> hangs;
};

#endif // STANDINLINK_H
