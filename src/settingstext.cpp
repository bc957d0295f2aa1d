/*
 * Turns one settings value into text, whether the INI reader gave it as a single text or as a
 * list.
 */
#include "settingstext.h"

#include <QSettings>
#include <QStringList>

QString SettingsText::read(const QSettings &settings, const QString &key, const QString &fallback)
{
    const QVariant value = settings.value(key, fallback);
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
