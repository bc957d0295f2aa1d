#ifndef PEERROLE_H
#define PEERROLE_H

#include <QString>
#include <QStringList>

// How a stand-in misbehaves, for trying the workbench against peers that hang,
// answer late, flood or break the framing. By default it is a well-behaved
// mIRC. (Odd answers to single requests come from the state's "answers".)
struct PeerRole
{
    enum class Framing {
        Normal,
        Silent,    // accepts every connection and never answers
        HugeFrame, // answers every request with a frame header announcing 0xFFFFFFF0 bytes
    };

    Framing framing = Framing::Normal;
    int extraWindows = 0;           // top-level mIRC windows beside the main one, each answering as it does
    int delayMs = 0;                // every evaluate or command message is answered this much later
    QString stopOn;                 // the first request that begins with this stops the process (SIGSTOP)
    QString killOn;                 // the first request that begins with this kills the process (SIGKILL)

    // Takes the role's options off the front of args:
    //   --silent | --huge-frame    the framing
    //   --windows N                extraWindows
    //   --delay MS                 delayMs
    //   --stop-on TEXT             stopOn
    //   --kill-on TEXT             killOn
    // False (with args as far as it got) on an option it cannot read.
    bool take(QStringList *args);
    // Waits delayMs, then stops or kills this process when the request calls
    // for it; returns when it goes on.
    void actOn(const QString &request);
};

// Listens in the registry as a window owner would and breaks the framing as the
// role says, for as long as the process runs. Prints "ready 0" once it listens.
int serveBrokenFraming(PeerRole::Framing framing);

#endif // PEERROLE_H
