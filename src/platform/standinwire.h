#ifndef STANDINWIRE_H
#define STANDINWIRE_H

#include "windowhandle.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The frames that travel between a StandinLink and the process that owns a
// window: a 32-bit length, then the fields in QDataStream form.
class StandinWire
{
public:
    enum Operation : quint8 { ListWindows, Title, ClassName, Send, ListBoxText, Flash };

    struct Request
    {
        quint8 operation = ListWindows;
        HWND window = 0;
        quint32 message = 0;
        quint64 wParam = 0;
        qint64 lParam = 0;
    };

    struct Reply
    {
        qint64 result = 0;
        QString text;
        // ListWindows: the owner's windows in pre-order, as (window, parent) pairs
        // (parent 0 for a top-level window).
        QVector<HWND> windows;
    };

    static QByteArray frame(const Request &request);
    static QByteArray frame(const Reply &reply);
    // Takes one whole frame off the front of buffer; false while it is incomplete.
    static bool take(QByteArray *buffer, Request *request);
    static bool take(QByteArray *buffer, Reply *reply);
};

#endif // STANDINWIRE_H
