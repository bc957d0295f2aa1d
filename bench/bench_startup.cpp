// Start-up: a whole process, from its start until its window is shown and the
// event loop has turned once, for the workbench and for a bare Qt window, with
// the same offscreen platform and empty user settings. The goal: the workbench
// starts within 1.5 times the bare window's time.

#include "benchsupport.h"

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
        // The offscreen platform warns on every start; what the child says is not read.
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QStringLiteral(PENDRA_STARTUP_CHILD), {mode});
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the start-up child did not end well");
            return;
        }
    }
}

void BM_StartBareWindow(benchmark::State &state)
{
    startChild(state, QStringLiteral("bare"));
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_StartWorkbench(benchmark::State &state)
{
    startChild(state, QStringLiteral("workbench"));
}
BENCHMARK(BM_StartWorkbench)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

PENDRA_BENCH_MAIN()
