#ifndef VERSIONFILE_H
#define VERSIONFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The update server's "version.txt" as the update check reads it: a first line
// "Pendra|" followed by a version of four "."-separated decimal numbers, then
// one release note per line.
struct VersionFile
{
    // Reads the body of a reply as UTF-8; each line loses one trailing carriage
    // return, so CR LF files read as LF files. An empty body (a failed request)
    // is not readable.
    static VersionFile read(const QByteArray &body);

    // The first line names this product and holds exactly four version parts.
    bool readable = false;
    // The version above programVersion; a part that is no number counts as 0.
    bool newer = false;
    // Everything after the first "|", as written (to be shown as plain text).
    QString version;
    // The lines after the first that are not empty, in order.
    QStringList changes;
};

#endif // VERSIONFILE_H
