#include "mainwindow.h"

MainWindow *mainWindow = nullptr;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    mainWindow = this;
    setWindowTitle(QStringLiteral("Pendra"));
    setAcceptDrops(true);
}
