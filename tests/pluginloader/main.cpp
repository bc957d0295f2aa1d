// Loads the plugins below a folder as the workbench does at start, prints the
// path of each one loaded, and ends with the status given.
// Arguments: the folder, the time limit in milliseconds, the exit status.
#include "plugindll.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 4)
        return 2;
    loadPlugins(app.arguments().at(1), app.arguments().at(2).toInt());
    QTextStream out(stdout);
    for (const PluginDll &plugin : qAsConst(loadedPlugins))
        out << plugin.path << '\n';
    out.flush();
    return app.arguments().at(3).toInt();
}
