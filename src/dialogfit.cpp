#include "dialogfit.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

DialogFit::DialogFit(QWidget *dialog, const QSize &drawnSize)
    : QObject(dialog)
    , dialog(dialog)
    , drawnSize(drawnSize)
{
}

void DialogFit::keep(QWidget *dialog, const QSize &drawnSize)
{
    auto *keeper = new DialogFit(dialog, drawnSize);
    dialog->installEventFilter(keeper);
    keeper->fit();
}

void DialogFit::fit()
{
    dialog->ensurePolished();
    const QSize smallest = drawnSize.expandedTo(dialog->layout()->totalMinimumSize());
    dialog->setMinimumSize(smallest);
    dialog->resize(dialog->size().expandedTo(smallest));
}

// Before the layout takes the request in, so that it lays the contents out in
// the size they need.
bool DialogFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dialog && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        fit();
    return false;
}
