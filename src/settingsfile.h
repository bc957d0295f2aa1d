#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QSettings;

// One of the program's settings files, an INI file in the user's settings
// folder, opened afresh for each load or save. A QSettings reads its whole
// file as it is made, so only a regular file of at most MaxSize bytes is read:
// a file grown past it, a pipe (whose read would wait for a writer) or a
// device (whose read never ends) is neither read nor written, as a file the
// user may not read or write is not: its values are the defaults and a save
// leaves it as it is. Only the user's own file is read, not the organisation's
// or the system's that QSettings would read beside it.
class SettingsFile
{
public:
    static constexpr qint64 MaxSize = 4 * 1024 * 1024;

    // organisation may name a folder below the settings folder ("Pendra/Theme").
    static std::unique_ptr<QSettings> open(const QString &organisation, const QString &application);
    // Opens the file, lets write set its values and stores them. QSettings
    // keeps what it could not store for every later reader of the file in the
    // process, as if the file held it; when the file does not take the values,
    // later readers are given the file's own values back.
    static void save(const QString &organisation, const QString &application,
                     const std::function<void(QSettings &)> &write);
    // Where the file of that organisation and application lies.
    static QString path(const QString &organisation, const QString &application);
};

#endif // SETTINGSFILE_H
