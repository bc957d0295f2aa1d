#include "mdihashtableviewer.h"

#include <QCloseEvent>

MdiHashTableViewer::MdiHashTableViewer(QWidget *parent)
    : QMainWindow(nullptr)
{
    Q_UNUSED(parent)
    setAttribute(Qt::WA_DeleteOnClose);
}

MdiHashTableViewer::~MdiHashTableViewer()
{
    emit closing(this);
}

void MdiHashTableViewer::closeEvent(QCloseEvent *event)
{
    event->accept();
}
