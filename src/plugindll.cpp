#include "plugindll.h"

#include "pluginanswers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibrary>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

QList<PluginDll> loadedPlugins;

namespace {

bool hasPluginSuffix(const QString &path)
{
    return path.endsWith(QLatin1String(".dll")) || path.endsWith(QLatin1String(".so"));
}

// What loading one library gave: its answers are null when it did not load,
// lacked an export or threw from one of them.
struct LoadResult {
    std::shared_ptr<QLibrary> library;
    std::shared_ptr<const PluginAnswers> answers;
};

LoadResult loadLibrary(const QString &absolutePath)
{
    LoadResult result;
    // An absolute name keeps QLibrary from trying other prefixes and suffixes first.
    result.library = std::make_shared<QLibrary>(absolutePath);
    if (!result.library->load())
        return result;
    auto syntaxFn = reinterpret_cast<GetIdentsSyntaxListFn>(result.library->resolve("getIdentsSyntaxList"));
    auto identsFn = reinterpret_cast<GetIdentsListFn>(result.library->resolve("getIdentsList"));
    auto idents2Fn = reinterpret_cast<GetIdents2ListFn>(result.library->resolve("getIdents2List"));
    auto infoFn = reinterpret_cast<GetPluginInfoFn>(result.library->resolve("getPluginInfo"));
    if (!syntaxFn || !identsFn || !idents2Fn || !infoFn)
        return result;
    try {
        const IdentSyntax *syntaxList = syntaxFn();
        const IdentEntry *identsList = identsFn();
        const char *const *idents2List = idents2Fn();
        const char *const *info = infoFn();
        result.answers = std::make_shared<const PluginAnswers>(syntaxList, identsList, idents2List, info);
    } catch (...) {
        // A plugin's exception ends its load, not the program.
    }
    return result;
}

// Loads the library on a thread of its own and waits for it at most
// timeLimitMs: a library whose start-up or functions never return is left
// to its thread, which keeps only its own copies of what it uses.
LoadResult loadWithin(const QString &absolutePath, int timeLimitMs)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        LoadResult result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread loader([shared, absolutePath] {
        LoadResult result = loadLibrary(absolutePath);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(result);
        shared->done = true;
        shared->finished.notify_one();
    });
    std::unique_lock<std::mutex> lock(shared->mutex);
    if (!shared->finished.wait_for(lock, std::chrono::milliseconds(timeLimitMs), [&] { return shared->done; })) {
        loader.detach();
        return {};
    }
    lock.unlock();
    loader.join();
    return shared->result;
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

void loadPlugins(const QString &programFolder, int timeLimitMs)
{
    const QDir home(programFolder);
    QDirIterator it(home.filePath(QStringLiteral("plugins")), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString found = it.next();
        const QString path = home.relativeFilePath(found);
        if (!it.fileInfo().isFile() || !hasPluginSuffix(path))
            continue;
        const LoadResult loaded = loadWithin(it.fileInfo().absoluteFilePath(), timeLimitMs);
        if (!loaded.answers)
            continue;
        PluginDll plugin;
        plugin.module = loaded.library;
        plugin.answers = loaded.answers;
        plugin.syntaxList = loaded.answers->syntaxList();
        plugin.identsList = loaded.answers->identsList();
        plugin.idents2List = loaded.answers->idents2List();
        plugin.info = loaded.answers->info();
        plugin.path = path;
        loadedPlugins.append(plugin);
    }
}
