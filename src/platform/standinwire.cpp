#include "standinwire.h"

#include <QDataStream>
#include <QIODevice>

namespace {

QByteArray withLength(const QByteArray &payload)
{
    QByteArray framed;
    QDataStream out(&framed, QIODevice::WriteOnly);
    // QDataStream writes the quint32 big-endian by default, the byte order announcedLength reads
    // back.
    out << quint32(payload.size());
    framed.append(payload);
    return framed;
}

// The payload of the first frame, removed from the buffer.
StandinWire::Take takePayload(QByteArray *buffer, QByteArray *payload)
{
    if (buffer->size() < StandinWire::HeaderSize)
        return StandinWire::Take::Incomplete;
    const quint32 length = StandinWire::announcedLength(buffer->constData());
    // This check comes before any wait for the rest, so an announced length of 0x01000000 is
    // refused at once rather than buffering 16 MiB.
    if (length > StandinWire::MaxPayload)
        return StandinWire::Take::Refused;
    // Widened to 64 bits so the sum cannot wrap; with 10 bytes buffered and a length of 8, 4 + 8 =
    // 12 > 10, and the frame waits.
    if (quint64(buffer->size()) < StandinWire::HeaderSize + quint64(length))
        return StandinWire::Take::Incomplete;
    *payload = buffer->mid(StandinWire::HeaderSize, int(length));
    buffer->remove(0, StandinWire::HeaderSize + int(length));
    return StandinWire::Take::Taken;
}

// A window list as QDataStream writes a QVector<quint32>, read without trusting
// its count: it can never claim more entries than the payload holds.
bool readWindows(QDataStream &in, QVector<HWND> *windows)
{
    quint32 count = 0;
    in >> count;
    // Each HWND takes 4 bytes, so 20 remaining bytes allow a count of at most 5 before the vector
    // is resized.
    if (in.status() != QDataStream::Ok || count > quint32(in.device()->bytesAvailable() / sizeof(HWND)))
        return false;
    windows->resize(int(count));
    for (HWND &window : *windows)
        in >> window;
    return in.status() == QDataStream::Ok;
}

} // namespace

quint32 StandinWire::announcedLength(const char *header)
{
    return quint32(uchar(header[0])) << 24 | quint32(uchar(header[1])) << 16 | quint32(uchar(header[2])) << 8
           | quint32(uchar(header[3]));
}

QByteArray StandinWire::frame(const Request &request)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << request.operation << request.window << request.message << request.wParam << request.lParam;
    return withLength(payload);
}

QByteArray StandinWire::frame(const Reply &reply)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << reply.result << reply.text << reply.windows;
    return withLength(payload);
}

StandinWire::Take StandinWire::take(QByteArray *buffer, Request *request)
{
    QByteArray payload;
    const Take taken = takePayload(buffer, &payload);
    if (taken != Take::Taken)
        return taken;
    QDataStream in(payload);
    in >> request->operation >> request->window >> request->message >> request->wParam >> request->lParam;
    // A payload shorter than the five fields leaves the stream past its end, which refuses the
    // frame; it has already been removed from the buffer.
    return in.status() == QDataStream::Ok ? Take::Taken : Take::Refused;
}

StandinWire::Take StandinWire::take(QByteArray *buffer, Reply *reply)
{
    QByteArray payload;
    const Take taken = takePayload(buffer, &payload);
    if (taken != Take::Taken)
        return taken;
    QDataStream in(payload);
    in >> reply->result >> reply->text;
    if (in.status() != QDataStream::Ok || !readWindows(in, &reply->windows))
        return Take::Refused;
    return Take::Taken;
}
