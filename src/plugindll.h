#ifndef PLUGINDLL_H
#define PLUGINDLL_H

// Plugin libraries that supply identifier data (interface: pluginapi.h).

#include "pluginapi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class PluginAnswers;
class QLibrary;

// One loaded plugin. The list pointers point into the bounded copy of its
// answers (pluginanswers.h) and are never NULL: a plugin function that
// returned NULL is stored as an empty list, and a NULL info array as one whose
// entries are all empty. Records are read within their slots (identtables.h).
struct PluginDll {
    std::shared_ptr<QLibrary> module; // stays loaded until the process ends
    std::shared_ptr<const PluginAnswers> answers; // what the list pointers point into
    const IdentSyntax *syntaxList = nullptr;
    const IdentEntry *identsList = nullptr;
    const char *const *idents2List = nullptr;
    const char *const *info = nullptr;
    QString path; // as the folder walk found it: "plugins/", subfolders, file name

    // The description from info: entries 1 to 4 read as Latin-1, empty when NULL.
    QString version() const { return infoText(1); }
    QString author() const { return infoText(2); }
    QString webAddress() const { return infoText(3); }
    QString emailAddress() const { return infoText(4); }
    // Entries from 6 up to the first NULL, read as UTF-8.
    QStringList noteLines() const;

private:
    QString infoText(int index) const;
};

// The plugins in load order; filled once by loadPlugins.
extern QList<PluginDll> loadedPlugins;

// How long the libraries, loaded side by side, may take together to load and
// answer their four functions.
constexpr int PluginTimeLimitMs = 5000;

// Walks the folder "plugins" below programFolder, subfolders included, loads
// every file whose path ends in ".dll" or ".so" (exact case) and appends a
// record for each one that exports all four plugin functions, after calling
// them once each and copying their answers. Nothing is reported; a missing
// folder, a file that does not load, a library short of an export, one whose
// function throws and one that has not answered within timeLimitMs of the
// start are skipped. When a library's own start-up has not returned by then,
// the process ends, when it ends, without the libraries' finalisers, which
// would wait for that start-up for ever.
//
// The program passes its own folder, never the working folder: a "plugins"
// folder in whatever folder the program was started from (a downloaded
// archive, a shared folder) would otherwise run its libraries' code.
void loadPlugins(const QString &programFolder, int timeLimitMs = PluginTimeLimitMs);

#endif // PLUGINDLL_H
