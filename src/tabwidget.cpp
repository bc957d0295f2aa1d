#include "tabwidget.h"

#include <QMouseEvent>
#include <QTabBar>

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
}

TabWidget::~TabWidget() = default;

bool TabWidget::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == tabBar() && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::MiddleButton) {
            emit tabCloseRequested(tabBar()->tabAt(press->pos()));
            return true;
        }
    }
    return QTabWidget::eventFilter(obj, event);
}
