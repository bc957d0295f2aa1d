#ifndef STANDINREGISTRY_H
#define STANDINREGISTRY_H

#include "windowhandle.h"

#include <QString>
#include <QStringList>

// The per-user directory through which the stand-in window layer works: every
// process that owns windows listens on its own local socket there, handles are
// drawn from one counter file, and shared blocks are files mapped by name. There
// is no daemon. The directory is private to the user (mode 0700).
class StandinRegistry
{
public:
    // The directory, created when missing; empty when it cannot be made or is not
    // private (with one warning on stderr for each such directory).
    static QString directory();
    // Tests point the layer at their own directory; an empty path restores the default.
    static void setDirectoryForTesting(const QString &path);

    // A handle that no process of this registry has had before; 0 on failure
    // (and once all 2^32 - 1 handles are used up).
    static HWND allocateHandle();
    // The sockets of the processes that own windows, oldest name first.
    static QStringList peerSockets();
    // The socket this process listens on (one per process).
    static QString ownSocket();
    // The file that backs the shared block of this name.
    static QString blockFile(const QString &name);
};

#endif // STANDINREGISTRY_H
