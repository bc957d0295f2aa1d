#ifndef STANDINLINK_H
#define STANDINLINK_H

#include "platformlink.h"
#include "standinblock.h"
#include "standinwire.h"

#include <QHash>

// PlatformLink over the stand-in window registry: every request is one
// exchange on the owning process's local socket. A send blocks on that socket
// until the answer has arrived and runs no event loop meanwhile; a process that
// is gone, or closes the socket first, counts as not answering.
class StandinLink : public PlatformLink
{
public:
    QList<HWND> topLevelWindows() override;
    QList<HWND> descendants(HWND window) override;
    QString windowTitle(HWND window) override;
    QString className(HWND window) override;
    qint64 sendMessage(HWND window, quint32 message, quint64 wParam, qint64 lParam) override;
    qint64 listBoxText(HWND listBox, int index, QString *text) override;
    char *sharedBlock(const QString &name, int size) override;
    void flashWindow(HWND window, bool invert) override;

private:
    // The owner's windows as (window, parent) pairs in pre-order; empty when it does not answer.
    QVector<HWND> windowsOf(const QString &socket);
    // The socket of the process that owns the window; empty when no process has it.
    QString ownerOf(HWND window);
    bool exchange(const QString &socket, const StandinWire::Request &request, StandinWire::Reply *reply);
    bool ask(HWND window, const StandinWire::Request &request, StandinWire::Reply *reply);

    QHash<HWND, QString> owners; // learnt from every window list read
    StandinBlock block;
};

#endif // STANDINLINK_H
