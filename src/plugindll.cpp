#include "plugindll.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibrary>

QList<PluginDll> loadedPlugins;

namespace {

const IdentSyntax emptySyntaxList[1] = {};
const IdentEntry emptyIdentsList[1] = {};
const char *const emptyNameList[1] = {};
// Reaches index 6, the first note line, like every valid info array.
const char *const emptyInfo[7] = {};

bool hasPluginSuffix(const QString &path)
{
    return path.endsWith(QLatin1String(".dll")) || path.endsWith(QLatin1String(".so"));
}

template <typename T> const T *orEmpty(const T *list, const T *empty)
{
    return list ? list : empty;
}

} // namespace

QString PluginDll::infoText(int index) const
{
    return QString::fromLatin1(info[index]);
}

QStringList PluginDll::noteLines() const
{
    QStringList lines;
    for (int i = 6; info[i]; ++i)
        lines << QString::fromUtf8(info[i]);
    return lines;
}

void loadPlugins(const QString &programFolder)
{
    const QDir home(programFolder);
    QDirIterator it(home.filePath(QStringLiteral("plugins")), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString found = it.next();
        const QString path = home.relativeFilePath(found);
        if (!it.fileInfo().isFile() || !hasPluginSuffix(path))
            continue;
        // An absolute name keeps QLibrary from trying other prefixes and suffixes first.
        auto library = std::make_shared<QLibrary>(it.fileInfo().absoluteFilePath());
        if (!library->load())
            continue;
        auto syntaxFn = reinterpret_cast<GetIdentsSyntaxListFn>(library->resolve("getIdentsSyntaxList"));
        auto identsFn = reinterpret_cast<GetIdentsListFn>(library->resolve("getIdentsList"));
        auto idents2Fn = reinterpret_cast<GetIdents2ListFn>(library->resolve("getIdents2List"));
        auto infoFn = reinterpret_cast<GetPluginInfoFn>(library->resolve("getPluginInfo"));
        if (!syntaxFn || !identsFn || !idents2Fn || !infoFn)
            continue;
        PluginDll plugin;
        plugin.module = library;
        plugin.syntaxList = orEmpty(syntaxFn(), emptySyntaxList);
        plugin.identsList = orEmpty(identsFn(), emptyIdentsList);
        plugin.idents2List = orEmpty(idents2Fn(), emptyNameList);
        plugin.info = orEmpty(infoFn(), emptyInfo);
        plugin.path = path;
        loadedPlugins.append(plugin);
    }
}
