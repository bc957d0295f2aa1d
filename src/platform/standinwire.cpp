#include "standinwire.h"

#include <QDataStream>
#include <QIODevice>

namespace {

QByteArray withLength(const QByteArray &payload)
{
    QByteArray framed;
    QDataStream out(&framed, QIODevice::WriteOnly);
    out << quint32(payload.size());
    framed.append(payload);
    return framed;
}

// The payload of the first frame, removed from the buffer; false while incomplete.
bool takePayload(QByteArray *buffer, QByteArray *payload)
{
    if (buffer->size() < 4)
        return false;
    quint32 length = 0;
    QDataStream in(*buffer);
    in >> length;
    if (quint64(buffer->size()) < 4 + quint64(length))
        return false;
    *payload = buffer->mid(4, int(length));
    buffer->remove(0, int(4 + length));
    return true;
}

} // namespace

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

bool StandinWire::take(QByteArray *buffer, Request *request)
{
    QByteArray payload;
    if (!takePayload(buffer, &payload))
        return false;
    QDataStream in(payload);
    in >> request->operation >> request->window >> request->message >> request->wParam >> request->lParam;
    return true;
}

bool StandinWire::take(QByteArray *buffer, Reply *reply)
{
    QByteArray payload;
    if (!takePayload(buffer, &payload))
        return false;
    QDataStream in(payload);
    in >> reply->result >> reply->text >> reply->windows;
    return true;
}
