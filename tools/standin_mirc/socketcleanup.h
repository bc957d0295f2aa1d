#ifndef SOCKETCLEANUP_H
#define SOCKETCLEANUP_H

#include <QString>

// Makes SIGTERM and SIGINT remove the socket file before the process dies by
// the signal, as a normal exit does, so that no dead socket is left in the
// registry folder.
void removeSocketOnTermination(const QString &socketPath);

#endif // SOCKETCLEANUP_H
