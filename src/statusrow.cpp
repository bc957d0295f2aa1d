#include "statusrow.h"

#include <QEvent>
#include <QHBoxLayout>

StatusRow::StatusRow(QWidget *parent) : QWidget(parent), inner(new QWidget(this)), row(new QHBoxLayout(inner))
{
    row->setContentsMargins(0, 0, 0, 0);
}

QSize StatusRow::sizeHint() const
{
    return inner->sizeHint();
}

QSize StatusRow::minimumSizeHint() const
{
    return {0, inner->minimumSizeHint().height()};
}

// A label's new size hint reaches the row as a layout request: the status bar
// hears of it, and the labels are placed again.
bool StatusRow::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeLabels();
    }
    return QWidget::event(event);
}

void StatusRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void StatusRow::placeLabels()
{
    inner->setGeometry(0, 0, qMax(width(), inner->minimumSizeHint().width()), height());
}
