#include "plugindll.h"

#include "pluginanswers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibrary>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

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

// The answers of a library whose load() has returned.
LoadResult answersOf(std::shared_ptr<QLibrary> library, bool loaded)
{
    LoadResult result;
    result.library = std::move(library);
    if (!loaded)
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

// A library loading on a thread of its own. One whose start-up or functions
// never return is left to its thread, which keeps only its own copies of what
// it uses.
struct Loading {
    std::mutex mutex;
    std::condition_variable finished;
    bool started = false; // the library's own start-up has returned
    bool done = false;
    LoadResult result;
};

std::shared_ptr<Loading> startLoading(const QString &absolutePath)
{
    auto loading = std::make_shared<Loading>();
    std::thread([loading, absolutePath] {
        // An absolute name keeps QLibrary from trying other prefixes and suffixes first.
        auto library = std::make_shared<QLibrary>(absolutePath);
        const bool loaded = library->load();
        {
            const std::lock_guard<std::mutex> lock(loading->mutex);
            loading->started = true;
        }
        LoadResult result = answersOf(std::move(library), loaded);
        const std::lock_guard<std::mutex> lock(loading->mutex);
        loading->result = std::move(result);
        loading->done = true;
        loading->finished.notify_one();
    }).detach();
    return loading;
}

// What the library gave by the deadline; nothing when it had not finished.
// *started tells whether its start-up had returned.
LoadResult loadedBy(Loading &loading, std::chrono::steady_clock::time_point deadline, bool *started)
{
    std::unique_lock<std::mutex> lock(loading.mutex);
    const bool done = loading.finished.wait_until(lock, deadline, [&] { return loading.done; });
    *started = loading.started;
    return done ? loading.result : LoadResult();
}

// A library whose start-up never returns holds the dynamic loader's lock. The
// normal end of the process takes that lock to run the libraries' finalisers,
// and would wait for it for ever: the window closed, the process stayed, and
// with it the guard that makes the next start leave at once. Such a process
// ends with its status once the handlers and destructors of the program's
// own that came after the plugins have run, without the libraries' finalisers.
void endWithoutLibraryFinalisers()
{
    static bool arranged = false;
    if (std::exchange(arranged, true))
        return;
    on_exit(
        [](int status, void *) {
            std::fflush(nullptr);
            std::_Exit(status);
        },
        nullptr);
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
    // Every library loads at once, each on its thread, and all are waited for
    // together: libraries that hang cost one time limit between them, not one
    // each.
    const QDir home(programFolder);
    QStringList paths;
    QVector<std::shared_ptr<Loading>> loadings;
    QDirIterator it(home.filePath(QStringLiteral("plugins")), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString found = it.next();
        const QString path = home.relativeFilePath(found);
        if (!it.fileInfo().isFile() || !hasPluginSuffix(path))
            continue;
        paths << path;
        loadings << startLoading(it.fileInfo().absoluteFilePath());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    for (int i = 0; i < loadings.size(); ++i) {
        bool started = false;
        const LoadResult loaded = loadedBy(*loadings.at(i), deadline, &started);
        if (!started)
            endWithoutLibraryFinalisers();
        if (!loaded.answers)
            continue;
        PluginDll plugin;
        plugin.module = loaded.library;
        plugin.answers = loaded.answers;
        plugin.syntaxList = loaded.answers->syntaxList();
        plugin.identsList = loaded.answers->identsList();
        plugin.idents2List = loaded.answers->idents2List();
        plugin.info = loaded.answers->info();
        plugin.path = paths.at(i);
        loadedPlugins.append(plugin);
    }
}
