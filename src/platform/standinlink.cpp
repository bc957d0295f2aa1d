#include "standinlink.h"

#include "standinregistry.h"

#include <QLocalSocket>

QList<HWND> StandinLink::topLevelWindows()
{
    QList<HWND> result;
    for (const QString &socket : StandinRegistry::peerSockets()) {
        const QVector<HWND> pairs = windowsOf(socket);
        for (int i = 0; i + 1 < pairs.size(); i += 2) {
            if (pairs[i + 1] == 0)
                result << pairs[i];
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

bool StandinLink::ask(HWND window, const StandinWire::Request &request, StandinWire::Reply *reply)
{
    const QString socket = ownerOf(window);
    if (socket.isEmpty())
        return false;
    if (exchange(socket, request, reply))
        return true;
    owners.remove(window); // the owner has gone
    return false;
}

bool StandinLink::exchange(const QString &socket, const StandinWire::Request &request, StandinWire::Reply *reply)
{
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(-1))
        return false;
    connection.write(StandinWire::frame(request));
    while (connection.bytesToWrite() > 0) {
        if (!connection.waitForBytesWritten(-1))
            return false;
    }
    QByteArray buffer;
    while (!StandinWire::take(&buffer, reply)) {
        if (!connection.waitForReadyRead(-1))
            return false;
        buffer.append(connection.readAll());
    }
    return true;
}
