// Started by bench_startup: one start of a process up to its first turn of the
// event loop with its window shown, then it quits. "bare" shows an empty
// QMainWindow; "workbench" makes the same steps as the workbench's main().

#include "appresources.h"
#include "configstore.h"
#include "crashhandler.h"
#include "mainwindow.h"
#include "plugindll.h"
#include "singleinstance.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    const bool workbench = argc > 1 && qstrcmp(argv[1], "workbench") == 0;
    if (workbench)
        registerResources();
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (workbench) {
        // The lock name carries the process id, so that a running workbench does not turn the start away.
        if (!SingleInstance::acquire(QStringLiteral("pendra-bench-%1").arg(QCoreApplication::applicationPid())))
            return 1;
        loadPlugins();
        loadAllSettings();
        window = std::make_unique<MainWindow>(nullptr);
        crashWindow = static_cast<MainWindow *>(window.get());
    } else {
        window = std::make_unique<QMainWindow>();
    }
    window->show();
    if (workbench)
        installCrashHandler();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int result = app.exec();
    crashWindow = nullptr;
    return result;
}
