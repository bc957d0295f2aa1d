// Started by bench_startup: one start of a process up to its first turn of the
// event loop with its window shown, which it tells on standard output, then it
// quits. "bare" shows an empty QMainWindow; "workbench" makes the same steps as
// the workbench's main().
// A second argument "split" prints the time of each step in the process on
// standard error, to see where a start goes.

#include "appresources.h"
#include "configstore.h"
#include "crashhandler.h"
#include "mainwindow.h"
#include "plugindll.h"
#include "singleinstance.h"
#include "workbenchstyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Prints the time since the previous step when asked to, else nothing.
class StepClock
{
public:
    explicit StepClock(bool shown)
        : shown(shown)
    {
        clock.start();
    }

    void step(const char *name)
    {
        if (shown)
            std::fprintf(stderr, "%-16s %7.2f ms\n", name, double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
    }

private:
    bool shown;
    QElapsedTimer clock;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool workbench = argc > 1 && qstrcmp(argv[1], "workbench") == 0;
    StepClock clock(argc > 2 && qstrcmp(argv[2], "split") == 0);
    if (workbench)
        registerResources();
    QApplication app(argc, argv);
    clock.step("QApplication");
    std::unique_ptr<QMainWindow> window;
    if (workbench) {
        // The lock name carries the process id, so that a running workbench does not turn the start away.
        if (!SingleInstance::acquire(QStringLiteral("pendra-bench-%1").arg(QCoreApplication::applicationPid())))
            return 1;
        clock.step("acquire");
        loadPlugins(QCoreApplication::applicationDirPath());
        clock.step("loadPlugins");
        loadAllSettings();
        clock.step("loadAllSettings");
        WorkbenchStyle::install();
        clock.step("style");
        window = std::make_unique<MainWindow>(nullptr);
        crashWindow = static_cast<MainWindow *>(window.get());
    } else {
        window = std::make_unique<QMainWindow>();
    }
    clock.step("window");
    window->show();
    if (workbench)
        installCrashHandler();
    clock.step("show");
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int result = app.exec();
    // The parent's clock stops here; what follows is the process's exit.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    clock.step("event loop");
    crashWindow = nullptr;
    return result;
}
