#include "filestamp.h"

#include <QCryptographicHash>
#include <QFile>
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
    if (now.size() == size && now.lastModified() == modified)
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return digest(file.readAll()) != contentDigest;
}

QByteArray FileStamp::digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
