// Start-up: a whole process, from its start until its window is shown and the
// event loop has turned once (the first paint done), for the workbench and for
// a bare Qt window, with the same offscreen platform and empty user settings.
// The child says so on its standard output at that moment; the clock stops
// there, so what the process does at exit is not counted as its start. The
// goal: the workbench starts within 1.5 times the bare window's time.

#include "benchsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

void startChild(benchmark::State &state, const QString &mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), benchProcess->folder() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), benchProcess->folder() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), benchProcess->folder());
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        // The offscreen platform warns on every start; what the child says there is not read.
        child.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        child.start(QStringLiteral(PENDRA_STARTUP_CHILD), {mode});
        const bool shown = child.waitForReadyRead(60000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!shown || !child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0 || !child.readAll().startsWith("shown")) {
            state.SkipWithError("the start-up child did not end well");
            return;
        }
    }
}

void BM_StartBareWindow(benchmark::State &state)
{
    startChild(state, QStringLiteral("bare"));
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_StartWorkbench(benchmark::State &state)
{
    startChild(state, QStringLiteral("workbench"));
}
BENCHMARK(BM_StartWorkbench)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

} // namespace

PENDRA_BENCH_MAIN()
