#ifndef SETTINGSTEXT_H
#define SETTINGSTEXT_H

#include <QString>

class QSettings;

// A text value of a settings file as it was written. The INI reader takes an
// unquoted value with commas for a list of its parts, and a list reads as an
// empty text: a line written by hand, such as evalLine=$gettok($ddename,1,32),
// comes back here whole, its parts joined by the commas they stood between
// (spaces beside a comma are not kept).
namespace SettingsText {
QString read(const QSettings &settings, const QString &key, const QString &fallback = QString());
} // namespace SettingsText

#endif // SETTINGSTEXT_H
