#include "appresources.h"
#include "configstore.h"
#include "mainwindow.h"
#include "plugindll.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    registerResources();
    QApplication app(argc, argv);
    loadPlugins();
    loadAllSettings();
    MainWindow window(nullptr);
    window.show();
    return app.exec();
}
