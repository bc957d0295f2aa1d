#ifndef FILESTAMP_H
#define FILESTAMP_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file held when the program last read or wrote it, so that a later
// change by another program can be told: its size, its modification time and
// the time its status last changed, and a digest of its content for when
// those moved without a change. The status time cannot be set back, so it
// also tells a file that another program wrote and then gave the old
// modification time (copied over with its times kept, or put in place by a
// rename).
class FileStamp
{
public:
    // No file known: nothing on disk counts as changed.
    FileStamp() = default;
    // The file at path as it is now, holding bytes (a missing file: no bytes).
    static FileStamp of(const QString &path, const QByteArray &bytes);

    const QString &path() const { return filePath; }
    // Whether the file at the stamp's path now holds something else than it
    // did: created since it was missing, or other bytes. A file removed since
    // holds nothing that a write would lose, so it does not count.
    bool changedOnDisk() const;

private:
    // A file above this many bytes is not read to compare it: it counts as changed.
    static constexpr qint64 CompareLimit = 64 * 1024 * 1024;

    static QByteArray digest(const QByteArray &bytes);

    QString filePath;
    bool existed = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime statusChanged;
    QByteArray contentDigest;
};

#endif // FILESTAMP_H
