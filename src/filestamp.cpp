#include "filestamp.h"

#include "regularfile.h"

#include <QCryptographicHash>
#include <QFileInfo>

FileStamp FileStamp::of(const QString &path, const QByteArray &bytes)
{
    FileStamp stamp;
    stamp.filePath = path;
    const QFileInfo now(path);
    stamp.existed = now.exists();
    if (stamp.existed) {
        stamp.size = now.size();
        stamp.modified = now.lastModified();
        stamp.statusChanged = now.metadataChangeTime();
        stamp.contentDigest = digest(bytes);
    }
    return stamp;
}

bool FileStamp::changedOnDisk() const
{
    if (filePath.isEmpty())
        return false;
    const QFileInfo now(filePath);
    if (!now.exists())
        return false;
    if (!existed)
        return true;
    if (now.size() == size && now.lastModified() == modified && now.metadataChangeTime() == statusChanged)
        return false;
    // A file that cannot be read as a regular one of a sane size holds something else.
    QByteArray bytes;
    if (RegularFile::read(filePath, CompareLimit, &bytes) != RegularFile::Outcome::Read)
        return true;
    return digest(bytes) != contentDigest;
}

// The digest tells an accidental change from none, so a fast one does: MD5
// reads a 1 MiB script in a fifth of the time SHA-256 takes.
QByteArray FileStamp::digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}
