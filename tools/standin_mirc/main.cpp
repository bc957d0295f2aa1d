// A stand-in for a running mIRC, for trying the workbench's mIRC features and
// for tests. It owns windows shaped like mIRC's and answers the evaluate and
// command messages from a JSON state file, through the shared block that the
// message names by its lParam ("mIRC" for 0, else "mIRC" and the number), as
// mIRC opens it when it handles the message; a message whose block does not
// exist goes unanswered:
//
//     standin_mirc [--registry DIR] [ROLE OPTIONS] STATE.json
//
// It prints "ready <main window handle>" once it answers, logs every message
// it receives with the request it read (or "<no block>") and every flash of a
// window (to the state's "log" file, or to stdout), and after each command or
// flash writes its state to the file named by the state's "stateOut" (if
// any). Every window answers the null message (0) at once, which tells the
// workbench that the process is not hung; it is logged like any other
// message. The role options (see peerrole.h) make it a peer that hangs, floods
// or breaks the framing. Ended by SIGTERM or SIGINT it removes its socket, as
// on a normal exit.

#include "mirclink.h"
#include "peerrole.h"
#include "platformlink.h"
#include "socketcleanup.h"
#include "standinblock.h"
#include "standinregistry.h"
#include "standinscript.h"
#include "standinstate.h"
#include "standinwindowhost.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <cstring>

namespace {

StandinState state;
QTextStream out(stdout);

// To the state's log file when it names one, else to stdout.
void logLine(const QString &line)
{
    if (state.log.isEmpty()) {
        out << line << '\n';
        out.flush();
        return;
    }
    // Kept open: a peer may be sent tens of thousands of messages in a rescan.
    static QFile file(state.log);
    if (file.isOpen() || file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line.toUtf8() + '\n');
        file.flush();
    }
}

void writeState()
{
    if (state.stateOut.isEmpty())
        return;
    QFile file(state.stateOut + QStringLiteral(".new"));
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(state.toJson()).toJson()) >= 0 && file.flush()) {
        file.close();
        QFile::remove(state.stateOut);
        file.rename(state.stateOut);
    }
}

QString readBlock(const char *view)
{
    const char *end = static_cast<const char *>(std::memchr(view, '\0', MircLink::BlockSize));
    return QString::fromUtf8(view, end ? int(end - view) : MircLink::BlockSize);
}

void writeBlock(char *view, const QString &text)
{
    const QByteArray whole = text.toUtf8();
    QByteArray bytes = whole.left(MircLink::BlockSize - 1);
    // Never leave half a character at the end: cut before the first byte of a
    // character that the cut split.
    if (bytes.size() < whole.size()) {
        int start = bytes.size();
        while (start > 0 && (uchar(whole[start]) & 0xC0) == 0x80)
            --start;
        bytes.truncate(start);
    }
    std::memcpy(view, bytes.constData(), size_t(bytes.size()));
    view[bytes.size()] = '\0';
}

// The block a message names, opened for that message only; null when there is none.
char *messageBlock(StandinBlock *block, qint64 lParam)
{
    if (lParam < 0)
        return nullptr;
    const QString name = QStringLiteral("mIRC") + (lParam == 0 ? QString() : QString::number(lParam));
    return block->attach(name, MircLink::BlockSize, StandinBlock::Opening::ExistingOnly);
}

int fail(const QString &why)
{
    QTextStream(stderr) << "standin_mirc: " << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.first() == QLatin1String("--registry")) {
        StandinRegistry::setDirectoryForTesting(args.at(1));
        args = args.mid(2);
    }
    PeerRole role;
    if (!role.take(&args) || args.size() != 1)
        return fail(QStringLiteral("usage: standin_mirc [--registry DIR] [ROLE OPTIONS] STATE.json"));
    if (role.framing != PeerRole::Framing::Normal)
        return serveBrokenFraming(role.framing);

    QFile stateFile(args.first());
    if (!stateFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + args.first());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(stateFile.readAll(), &error);
    if (!json.isObject())
        return fail(args.first() + QStringLiteral(": ") + error.errorString());
    state = StandinState::fromJson(json.object());

    StandinWindowHost host;
    if (!host.listen())
        return fail(QStringLiteral("cannot listen in the window registry"));
    removeSocketOnTermination(StandinRegistry::ownSocket());
    const HWND mainWindow = host.createWindow(0, state.title, QStringLiteral("mIRC"));
    const HWND client = host.createWindow(mainWindow, QString(), QStringLiteral("MDIClient"));
    host.createWindow(client, QStringLiteral("Status Window"), QStringLiteral("mIRC_Status"));
    const HWND debugWindow = host.createWindow(client, QStringLiteral("@_Pendra_"), QStringLiteral("mIRC_Window"));
    const HWND listBox = host.createWindow(debugWindow, QString(), QStringLiteral("ListBox"));
    QVector<HWND> mainWindows{mainWindow};
    for (int i = 0; i < role.extraWindows; ++i)
        mainWindows << host.createWindow(0, state.title, QStringLiteral("mIRC"));
    if (listBox == 0 || mainWindows.contains(0))
        return fail(QStringLiteral("cannot create windows"));
    host.setListBoxLines(listBox, state.debugLines);

    StandinScript script(state);
    QObject::connect(&host, &StandinWindowHost::messageReceived,
                     [](HWND window, quint32 message, quint64 wParam, qint64 lParam) {
                         QString line = QStringLiteral("message %1 %2 %3 %4").arg(window).arg(message).arg(wParam).arg(lParam);
                         if (message == MircLink::EvaluateMessage || message == MircLink::CommandMessage) {
                             StandinBlock block;
                             const char *view = messageBlock(&block, lParam);
                             line += QLatin1Char(' ') + (view ? readBlock(view) : QStringLiteral("<no block>"));
                         }
                         logLine(line);
                     });
    QObject::connect(&host, &StandinWindowHost::windowFlashed, [](HWND window, bool invert) {
        logLine(QStringLiteral("flash %1 %2").arg(window).arg(invert ? 1 : 0));
        ++state.flashes;
        writeState();
    });
    host.setMessageHandler([&](HWND window, quint32 message, quint64, qint64 lParam) -> qint64 {
        if (!mainWindows.contains(window))
            return 0;
        StandinBlock block;
        char *view = messageBlock(&block, lParam);
        if (!view)
            return 0;
        const QString request = readBlock(view);
        role.actOn(request);
        if (state.unanswered.contains(request))
            return 0;
        if (message == MircLink::EvaluateMessage) {
            writeBlock(view, script.evaluate(request));
            return 1;
        }
        if (message == MircLink::CommandMessage) {
            script.run(request);
            writeState();
            return 1;
        }
        return 0;
    });

    writeState();
    out << "ready " << mainWindow << '\n';
    out.flush();
    return app.exec();
}
