#ifndef STANDINWIRE_H
#define STANDINWIRE_H

#include "windowhandle.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The frames that travel between a StandinLink and the process that owns a
// window: a 32-bit length, then the fields in QDataStream form. Either side may
// be any local program of the user, so a frame is read only when it is small
// and well formed.
class StandinWire
{
public:
    enum Operation : quint8 { ListWindows, Title, ClassName, Send, ListBoxText, Flash };

    // No frame carries more than this many bytes after its length.
    static constexpr quint32 MaxPayload = 64 * 1024;
    static constexpr int HeaderSize = 4;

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

    enum class Take {
        Incomplete, // the frame has not arrived whole yet
        Taken,      // one frame was taken off the buffer
        Refused,    // too long or malformed: nothing more can be read from this peer
    };

    static QByteArray frame(const Request &request);
    static QByteArray frame(const Reply &reply);
    // Takes one whole frame off the front of buffer.
    static Take take(QByteArray *buffer, Request *request);
    static Take take(QByteArray *buffer, Reply *reply);
    // The payload length a frame header announces; header holds HeaderSize bytes.
    static quint32 announcedLength(const char *header);
};

#endif // STANDINWIRE_H
