#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariantMap>

namespace {

// The folder that QSettings keeps the user's INI files in: the desktop's
// configuration folder, or the one QSettings::setPath named. It is learnt
// from a QSettings made for an organisation that has no files, which reads
// nothing.
QString userFolder()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra-no-such-organisation"),
                          QStringLiteral("none"));
    return QFileInfo(QFileInfo(probe.fileName()).path()).path();
}

bool mayBeRead(const QFileInfo &file)
{
    if (!file.exists() || file.isDir())
        return true; // nothing to read; a folder fails to open, and its save fails
    return file.isFile() && file.size() <= SettingsFile::MaxSize;
}

} // namespace

QString SettingsFile::path(const QString &organisation, const QString &application)
{
    return QDir(userFolder()).filePath(organisation + QLatin1Char('/') + application + QStringLiteral(".ini"));
}

std::unique_ptr<QSettings> SettingsFile::open(const QString &organisation, const QString &application)
{
    const QString file = path(organisation, application);
    if (mayBeRead(QFileInfo(file)))
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    // A name below the file itself: no file is found there, and no folder can
    // be made there for a save, so this QSettings neither reads nor writes.
    return std::make_unique<QSettings>(file + QStringLiteral("/unread.ini"), QSettings::IniFormat);
}

void SettingsFile::save(const QString &organisation, const QString &application,
                        const std::function<void(QSettings &)> &write)
{
    const std::unique_ptr<QSettings> settings = open(organisation, application);
    QVariantMap stored;
    for (const QString &key : settings->allKeys())
        stored.insert(key, settings->value(key));
    write(*settings);
    settings->sync();
    // A file that could not be read or written; a damaged one reads as a
    // format error and takes the values all the same.
    if (settings->status() != QSettings::AccessError)
        return;
    for (const QString &key : settings->allKeys()) {
        if (stored.contains(key))
            settings->setValue(key, stored.value(key));
        else
            settings->remove(key);
    }
}
