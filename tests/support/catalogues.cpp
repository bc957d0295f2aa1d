/*
 * Lists the translation catalogues embedded under ":/translation" and installs one as the
 * application's translator while an InstalledCatalogue lives, removing it again in the destructor.
 */
#include "catalogues.h"

#include <QCoreApplication>
#include <QDir>

QStringList catalogueCodes()
{
    const QString prefix = QStringLiteral("pendra_");
    const QString suffix = QStringLiteral(".qm");
    QStringList codes;
    // The code is what lies between the 7-character prefix and the 3-character suffix:
    // "pendra_fr.qm" gives "fr".
    for (const QString &file : QDir(QStringLiteral(":/translation")).entryList({prefix + QLatin1Char('*') + suffix}))
        codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return codes;
}

InstalledCatalogue::InstalledCatalogue(const QString &code)
    : loaded(translator.load(QStringLiteral(":/translation/pendra_%1.qm").arg(code)))
{
    QCoreApplication::installTranslator(&translator);
}

InstalledCatalogue::~InstalledCatalogue()
{
    QCoreApplication::removeTranslator(&translator);
}
