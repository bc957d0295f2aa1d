#ifndef CATALOGUES_H
#define CATALOGUES_H

#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface catalogues the program carries, by code ("en", "fr", ...), as
// they are embedded under ":/translation/".
QStringList catalogueCodes();

// One catalogue installed as the program's translation for as long as it lives.
class InstalledCatalogue
{
public:
    explicit InstalledCatalogue(const QString &code);
    ~InstalledCatalogue();
    InstalledCatalogue(const InstalledCatalogue &) = delete;
    InstalledCatalogue &operator=(const InstalledCatalogue &) = delete;

    bool isLoaded() const { return loaded; }

private:
    QTranslator translator;
    bool loaded = false;
};

#endif // CATALOGUES_H
