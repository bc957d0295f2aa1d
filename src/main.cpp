#include "appresources.h"
#include "configstore.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    registerResources();
    QApplication app(argc, argv);
    loadAllSettings();
    MainWindow window(nullptr);
    window.show();
    return app.exec();
}
