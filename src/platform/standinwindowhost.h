#ifndef STANDINWINDOWHOST_H
#define STANDINWINDOWHOST_H

#include "standinwire.h"
#include "windowhandle.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

class QLocalServer;
class QLocalSocket;

// The owning side of the stand-in window layer: a process creates its windows
// here and answers the messages sent to them. It listens on its own socket in
// the registry directory while it lives and answers from its event loop. Windows
// of class "ListBox" answer the list-box messages themselves from their lines,
// and every window answers the null message itself, with 0.
// A process has at most one host.
class StandinWindowHost : public QObject
{
    Q_OBJECT

public:
    using MessageHandler = std::function<qint64(HWND window, quint32 message, quint64 wParam, qint64 lParam)>;

    explicit StandinWindowHost(QObject *parent = nullptr);
    ~StandinWindowHost() override;

    // Starts listening; false when the registry or the socket cannot be used.
    bool listen();
    // A new window under parent (0: a top-level window); 0 on failure.
    HWND createWindow(HWND parent, const QString &title, const QString &className);
    void setMessageHandler(MessageHandler messageHandler) { handler = std::move(messageHandler); }
    void setListBoxLines(HWND listBox, const QStringList &lines);
    QStringList listBoxLines(HWND listBox) const;

signals:
    // Every message and list-box read that arrives, before it is answered.
    void messageReceived(HWND window, quint32 message, quint64 wParam, qint64 lParam);
    // The window was asked to flash once.
    void windowFlashed(HWND window, bool invert);

private:
    struct Window
    {
        HWND handle = 0;
        HWND parent = 0;
        QString title;
        QString className;
        QStringList lines;
    };

    void serve(QLocalSocket *connection);
    StandinWire::Reply answer(const StandinWire::Request &request);
    qint64 answerListBox(Window &window, quint32 message, quint64 wParam);
    Window *find(HWND handle);

    QLocalServer *server;
    QVector<Window> windows; // pre-order
    QHash<QLocalSocket *, QByteArray> buffers;
    MessageHandler handler;
};

#endif // STANDINWINDOWHOST_H
