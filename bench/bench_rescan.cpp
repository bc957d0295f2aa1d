// One rescan of the running mIRC programs, as the workbench does at start and
// every 15 seconds: ten stand-in mIRC processes with fifty loaded scripts each,
// reached through the stand-in window layer. Timed by the clock, as most of
// it is spent waiting for the stand-ins' answers.
#include "benchsupport.h"
#include "mirclink.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void rescanStandins(benchmark::State &state)
{
    const int programs = int(state.range(0));
    const int scripts = int(state.range(1));
    const QString registry = benchProcess->folder() + QStringLiteral("/registry");
    StandinRegistry::setDirectoryForTesting(registry);
    std::vector<std::unique_ptr<StandinProcess>> standins;
    for (int p = 0; p < programs; ++p) {
        QJsonArray files;
        for (int s = 0; s < scripts; ++s)
            files.append(QStringLiteral("/home/me/mirc%1/scripts/script%2.mrc").arg(p).arg(s));
        QJsonObject config{{QStringLiteral("title"), QStringLiteral("mIRC - [Status: me%1]").arg(p)},
                          {QStringLiteral("scripts"), files}};
        standins.push_back(std::make_unique<StandinProcess>(benchProcess->folder(), QStringLiteral("m%1").arg(p), config));
        if (!standins.back()->start(registry)) {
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
    standins.clear();
    StandinRegistry::setDirectoryForTesting(QString());
}

} // namespace

BENCHMARK(rescanStandins)->Args({10, 50})->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
