#ifndef STANDINLINK_H
#define STANDINLINK_H

#include "platformlink.h"
#include "standinblock.h"
#include "standinconnection.h"
#include "standinwire.h"

#include <QHash>

#include <map>
#include <memory>

// PlatformLink over the stand-in window registry: every request is one
// exchange on the owning process's local socket. A send waits on that socket
// alone, runs no event loop meanwhile and ends by its deadline; a process that
// is gone, closes the socket first, answers too late or sends a frame that
// cannot be read counts as not answering. Within a batch each owner keeps one
// connection.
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
    void flashWindow(HWND window, bool invert) override;
    void beginBatch(int timeoutMs, const QDeadlineTimer &deadline) override;
    void endBatch() override;
    Delivery lastDelivery() const override { return last; }
    QList<Silence> takeSilences() override;

private:
    // One owner within the current batch.
    struct Peer
    {
        StandinConnection connection;
        Delivery failure = Delivery::Delivered; // once it failed, it is not asked again
    };

    // The owner's windows as (window, parent) pairs in pre-order; empty when it does not answer.
    QVector<HWND> windowsOf(const QString &socket);
    // The socket of the process that owns the window; empty when no process has it.
    QString ownerOf(HWND window);
    bool exchange(const QString &socket, const StandinWire::Request &request, StandinWire::Reply *reply);
    bool ask(HWND window, const StandinWire::Request &request, StandinWire::Reply *reply);
    Delivery failureOf(StandinConnection::Outcome outcome, bool batchDeadlineBinds) const;
    QList<HWND> knownWindowsOf(const QString &socket) const;

    QHash<HWND, QString> owners;          // learnt from every window list read
    QHash<QString, qint64> processOf;     // the process behind each socket, once connected
    std::map<QString, std::unique_ptr<Peer>> peers; // the current batch's owners
    bool inBatch = false;
    int timeoutMs = DefaultTimeoutMs;
    QDeadlineTimer batchDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
    Delivery last = Delivery::Delivered;
    QList<Silence> silences;
    StandinBlock block;
};

#endif // STANDINLINK_H
