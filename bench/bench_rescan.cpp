// One rescan of the running mIRC programs, as the workbench does at start and
// every 15 seconds, reached through the stand-in window layer: ten stand-in
// mIRC processes with fifty loaded scripts each, one with five thousand, as
// many as a rescan lists (64) with a few each, and ten beside one that hangs.
// Beside it what the rescan feeds: the mIRC Sync dock rebuilt for a mIRC with
// five thousand scripts, the look-up of a saved script that moved in mIRC's
// list since the rescan, a page of a 100,000-item hash table painted, and the
// heap a long session keeps for every mIRC that came and went. Timed by the
// clock, as most of it is spent waiting for the stand-ins' answers.
#include "benchsupport.h"
#include "hashtablelistmodel.h"
#include "mainwindow.h"
#include "mdihashtableviewer.h"
#include "mirclink.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <csignal>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

QJsonArray scriptPaths(int program, int scripts)
{
    QJsonArray files;
    for (int s = 0; s < scripts; ++s)
        files.append(QStringLiteral("/home/me/mirc%1/scripts/script%2.mrc").arg(program).arg(s));
    return files;
}

// Stand-ins in the bench's own registry, stopped and the registry forgotten at the end.
class Standins
{
public:
    Standins() : registry(benchProcess->folder() + QStringLiteral("/registry"))
    {
        StandinRegistry::setDirectoryForTesting(registry);
    }
    ~Standins()
    {
        processes.clear();
        StandinRegistry::setDirectoryForTesting(QString());
    }

    StandinProcess *start(const QString &id, const QJsonObject &state)
    {
        processes.push_back(std::make_unique<StandinProcess>(benchProcess->folder(), id, state));
        return processes.back()->start(registry) ? processes.back().get() : nullptr;
    }
    void stop(StandinProcess *process)
    {
        for (auto it = processes.begin(); it != processes.end(); ++it) {
            if (it->get() == process) {
                processes.erase(it);
                return;
            }
        }
    }

    const QString registry;

private:
    std::vector<std::unique_ptr<StandinProcess>> processes;
};

// A link over the stand-ins, installed as the process's link.
struct StandinMircLink {
    StandinLink platform;
    MircLink link{&platform};

    StandinMircLink() { MircLink::setInstanceForTesting(&link); }
    ~StandinMircLink() { MircLink::setInstanceForTesting(nullptr); }
};

void rescanStandins(benchmark::State &state)
{
    const int programs = int(state.range(0));
    const int scripts = int(state.range(1));
    Standins standins;
    for (int p = 0; p < programs; ++p) {
        const QJsonObject config{{QStringLiteral("title"), QStringLiteral("mIRC - [Status: me%1]").arg(p)},
                                 {QStringLiteral("scripts"), scriptPaths(p, scripts)}};
        if (!standins.start(QStringLiteral("m%1").arg(p), config)) {
            state.SkipWithError("a stand-in did not start");
            return;
        }
    }
    StandinLink platform;
    MircLink link(&platform);
    int found = 0;
    for (auto _ : state) {
        link.rescan();
        found = link.instances().size();
    }
    if (found != programs)
        state.SkipWithError("not every stand-in was found");
    state.counters["instances"] = found;
    state.counters["scripts"] = found ? link.instances().first()->remoteFiles.size() : 0;
}

// The rescans after the first while one of eleven mIRCs hangs: it was
// waited for once, by the first.
void rescanBesideAHungMirc(benchmark::State &state)
{
    Standins standins;
    StandinProcess *hung = standins.start(QStringLiteral("hung"), {});
    for (int p = 0; p < 10; ++p) {
        if (!standins.start(QStringLiteral("m%1").arg(p), {{QStringLiteral("scripts"), scriptPaths(p, 50)}})) {
            state.SkipWithError("a stand-in did not start");
            return;
        }
    }
    if (!hung) {
        state.SkipWithError("a stand-in did not start");
        return;
    }
    ::kill(pid_t(hung->pid()), SIGSTOP);
    StandinLink platform;
    MircLink link(&platform);
    link.rescan();
    int found = 0;
    for (auto _ : state) {
        link.rescan();
        found = link.instances().size();
    }
    ::kill(pid_t(hung->pid()), SIGCONT);
    if (found != 10)
        state.SkipWithError("not every answering stand-in was found");
    state.counters["instances"] = found;
}

// The tree rebuilt from what the rescan found, the instance and its scripts
// expanded, in a shown main window.
void syncDockRebuild(benchmark::State &state)
{
    const int scripts = int(state.range(0));
    Standins standins;
    if (!standins.start(QStringLiteral("many"), {{QStringLiteral("scripts"), scriptPaths(0, scripts)}})) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    StandinMircLink link;
    MainWindow window;
    window.resize(windowSize);
    window.show();
    eventPass();
    QTreeWidget *tree = window.syncTree;
    if (tree->topLevelItemCount() != 1) {
        state.SkipWithError("the stand-in was not listed");
        return;
    }
    tree->topLevelItem(0)->setExpanded(true);
    tree->topLevelItem(0)->child(0)->setExpanded(true);
    for (auto _ : state) {
        QMetaObject::invokeMethod(&window, "updateSyncDock");
        eventPass();
    }
    state.counters["items"] = tree->topLevelItem(0)->child(0)->childCount();
}

// A save's sync asks where mIRC lists the file now: the place the rescan saw
// no longer holds it, so the list is read until it is found at its end.
void placeOfMovedScript(benchmark::State &state)
{
    const int scripts = int(state.range(0));
    Standins standins;
    StandinProcess *mirc = standins.start(QStringLiteral("moved"), {{QStringLiteral("scripts"), scriptPaths(0, scripts)}});
    if (!mirc) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const QString last = QStringLiteral("/home/me/mirc0/scripts/script%1.mrc").arg(scripts - 1);
    StandinLink platform;
    MircLink link(&platform);
    int place = 0;
    for (auto _ : state)
        place = link.placeOf(mirc->hwnd, QStringLiteral("$script"), last, 1);
    if (place != scripts)
        state.SkipWithError("the script was not found at its place");
}

// The viewer scrolled to the middle of a table of 100,000 items, one page
// painted: every visible cell is a question to mIRC.
void hashTablePage(benchmark::State &state)
{
    const int items = int(state.range(0));
    QStringList pairs;
    for (int i = 0; i < items; ++i)
        pairs << QStringLiteral("key%1=value %1 of a table that has many").arg(i);
    Standins standins;
    if (!standins.start(QStringLiteral("table"), {{QStringLiteral("tables"),
                                                   QJsonArray{StandinProcess::table(QStringLiteral("big"), pairs)}}})) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    StandinMircLink link;
    link.link.rescan();
    MdiHashTableViewer viewer(nullptr);
    viewer.resize(windowSize);
    viewer.tableChooser->setCurrentIndex(1);
    viewer.show();
    eventPass();
    if (viewer.model->rowCount() != items) {
        state.SkipWithError("the table was not listed whole");
        return;
    }
    QScrollBar *bar = viewer.view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    eventPass();
    for (auto _ : state)
        viewer.view->viewport()->repaint();
    state.counters["rows"] = viewer.model->rowCount();
}

// Heap in use, in bytes.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// A session of hours in which mIRCs start and quit: each comes, is found by
// a rescan and listed in the mIRC Sync dock, and quits before the next. The
// counter is the heap that the link and the main window still hold for each
// one that has gone.
void rescansAsStandinsComeAndGo(benchmark::State &state)
{
    const int comings = int(state.range(0));
    Standins standins;
    if (!standins.start(QStringLiteral("stays"), {{QStringLiteral("scripts"), scriptPaths(0, 5)}})) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    StandinMircLink link;
    MainWindow window;
    window.resize(windowSize);
    window.show();
    eventPass();
    const auto rescan = [&] {
        link.link.rescan();
        QMetaObject::invokeMethod(&window, "updateSyncDock");
        eventPass();
    };
    const auto comeAndGo = [&] {
        StandinProcess *visitor = standins.start(QStringLiteral("visitor"), {{QStringLiteral("scripts"), scriptPaths(1, 5)}});
        rescan();
        const bool listed = visitor && window.syncTree->topLevelItemCount() == 2;
        standins.stop(visitor);
        rescan();
        return listed;
    };
    // The first ones pay for what is made once: icons, fonts, connections.
    for (int i = 0; i < 10; ++i)
        comeAndGo();
    double keptPerComing = 0;
    for (auto _ : state) {
        const qint64 before = heapInUse();
        for (int i = 0; i < comings; ++i) {
            if (!comeAndGo()) {
                state.SkipWithError("a visitor was not listed");
                return;
            }
        }
        keptPerComing = double(heapInUse() - before) / comings;
    }
    state.counters["kept bytes per mIRC gone"] = keptPerComing;
}

} // namespace

BENCHMARK(rescanStandins)
    ->Args({10, 50})
    ->Args({1, 5000})
    ->Args({MircLink::MaxInstances, 10})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(rescanBesideAHungMirc)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(syncDockRebuild)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(placeOfMovedScript)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(hashTablePage)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(rescansAsStandinsComeAndGo)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

PENDRA_BENCH_MAIN()
