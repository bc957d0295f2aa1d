#include "standinwindowhost.h"

#include "platformlink.h"
#include "standinregistry.h"

#include <QLocalServer>
#include <QLocalSocket>

StandinWindowHost::StandinWindowHost(QObject *parent) : QObject(parent), server(new QLocalServer(this))
{
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *connection = server->nextPendingConnection()) {
            connect(connection, &QLocalSocket::readyRead, this, [this, connection] { serve(connection); });
            connect(connection, &QLocalSocket::disconnected, this, [this, connection] {
                buffers.remove(connection);
                connection->deleteLater();
            });
            // The connection is served at once, so a request already buffered on it is answered
            // now.
            serve(connection);
        }
    });
}

StandinWindowHost::~StandinWindowHost()
{
    server->close(); // removes the socket file, so nobody finds these windows any more
}

bool StandinWindowHost::listen()
{
    const QString socket = StandinRegistry::ownSocket();
    if (socket.isEmpty())
        return false;
    // The socket name is built from the process id, so an existing file with that name can only be
    // left over.
    QLocalServer::removeServer(socket); // left behind by an earlier process with this id
    server->setSocketOptions(QLocalServer::UserAccessOption);
    return server->listen(socket);
}

HWND StandinWindowHost::createWindow(HWND parent, const QString &title, const QString &className)
{
    int at = windows.size();
    if (parent != 0) {
        int index = 0;
        while (index < windows.size() && windows[index].handle != parent)
            ++index;
        // An unknown parent fails before a handle is drawn, so no handle is spent on it.
        if (index == windows.size())
            return 0;
        // After the parent's last descendant, so the list stays in pre-order.
        at = index + 1;
        QVector<HWND> subtree{parent};
        // Example: with A, B (parent A), C (parent B) and D (top level), a new child of A goes in
        // at index 3, after C and before D.
        while (at < windows.size() && subtree.contains(windows[at].parent))
            subtree << windows[at++].handle;
    }
    Window window;
    window.handle = StandinRegistry::allocateHandle();
    // A 0 from the registry is passed on as failure, and nothing is inserted.
    if (window.handle == 0)
        return 0;
    window.parent = parent;
    window.title = title;
    window.className = className;
    windows.insert(at, window);
    return window.handle;
}

void StandinWindowHost::setListBoxLines(HWND listBox, const QStringList &lines)
{
    // An unknown handle is ignored.
    if (Window *window = find(listBox))
        window->lines = lines;
}

QStringList StandinWindowHost::listBoxLines(HWND listBox) const
{
    for (const Window &window : windows) {
        if (window.handle == listBox)
            return window.lines;
    }
    return {};
}

void StandinWindowHost::serve(QLocalSocket *connection)
{
    // The buffer is held here, not in the table: a peer that has given up
    // closes the connection while an answer goes out, and the disconnect then
    // drops the connection's entry at once.
    QByteArray buffer = buffers.take(connection) + connection->readAll();
    StandinWire::Request request;
    StandinWire::Take taken;
    // Each complete frame is answered before the next one is taken, so replies go out in request
    // order.
    while ((taken = StandinWire::take(&buffer, &request)) == StandinWire::Take::Taken) {
        connection->write(StandinWire::frame(answer(request)));
        connection->flush();
        // If the peer closed while the answer went out, the rest of the buffer is dropped with the
        // connection.
        if (connection->state() != QLocalSocket::ConnectedState)
            return;
    }
    if (taken == StandinWire::Take::Refused)
        connection->abort(); // nothing sensible can follow
    else if (connection->state() == QLocalSocket::ConnectedState)
        buffers.insert(connection, buffer);
}

StandinWire::Reply StandinWindowHost::answer(const StandinWire::Request &request)
{
    StandinWire::Reply reply;
    if (request.operation == StandinWire::ListWindows) {
        for (const Window &window : qAsConst(windows))
            reply.windows << window.handle << window.parent;
        return reply;
    }
    Window *window = find(request.window);
    if (!window) {
        // An unknown window answers like one that ignores the message: 0, or ListBoxError for a
        // list-box read.
        reply.result = request.operation == StandinWire::ListBoxText ? PlatformLink::ListBoxError : 0;
        return reply;
    }
    switch (request.operation) {
    case StandinWire::Title:
        reply.text = window->title;
        break;
    case StandinWire::ClassName:
        reply.text = window->className;
        break;
    case StandinWire::ListBoxText:
        // Observers see the read as a ListBoxGetText message before it is answered, and the result
        // is the line's length.
        emit messageReceived(window->handle, PlatformLink::ListBoxGetText, request.wParam, 0);
        if (request.wParam < quint64(window->lines.size())) {
            reply.text = window->lines.at(int(request.wParam));
            reply.result = reply.text.size();
        } else {
            reply.result = PlatformLink::ListBoxError;
        }
        break;
    case StandinWire::Send:
        emit messageReceived(window->handle, request.message, request.wParam, request.lParam);
        if (request.message == PlatformLink::NullMessage)
            break; // answered from the event loop, whatever the window: its owner is not hung
        // Windows of class ListBox answer their messages from lines; only other windows reach the
        // handler, and without one they answer 0.
        if (window->className == QLatin1String("ListBox"))
            reply.result = answerListBox(*window, request.message, request.wParam);
        else if (handler)
            reply.result = handler(window->handle, request.message, request.wParam, request.lParam);
        break;
    case StandinWire::Flash:
        emit windowFlashed(window->handle, request.wParam != 0);
        break;
    default:
        break;
    }
    return reply;
}

qint64 StandinWindowHost::answerListBox(Window &window, quint32 message, quint64 wParam)
{
    // Example: with 3 lines, deleting index 1 returns 2, and deleting index 3 returns
    // ListBoxError.
    const bool inRange = wParam < quint64(window.lines.size());
    switch (message) {
    case PlatformLink::ListBoxGetCount:
        return window.lines.size();
    case PlatformLink::ListBoxGetTextLength:
        return inRange ? window.lines.at(int(wParam)).size() : PlatformLink::ListBoxError;
    case PlatformLink::ListBoxDeleteString:
        if (!inRange)
            return PlatformLink::ListBoxError;
        window.lines.removeAt(int(wParam));
        return window.lines.size();
    default:
        // Any other message, including list-box messages not handled above, answers 0.
        return 0;
    }
}

StandinWindowHost::Window *StandinWindowHost::find(HWND handle)
{
    // The search is linear, and the returned pointer is valid only until windows next changes.
    for (Window &window : windows) {
        if (window.handle == handle)
            return &window;
    }
    return nullptr;
}
