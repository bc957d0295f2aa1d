#include "tabwidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
    pages = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    connect(this, &QTabWidget::currentChanged, this, &TabWidget::pageShown);
}

TabWidget::~TabWidget() = default;

// A request from the keyboard comes at the middle of the focused tab bar,
// which may be any tab or a close button; it is moved onto the current tab,
// beside its text on the side away from its close button.
bool TabWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        QTabBar *bar = tabBar();
        if (request->reason() == QContextMenuEvent::Keyboard && bar->hasFocus() && currentIndex() >= 0) {
            const QRect tab = bar->tabRect(currentIndex());
            const QPoint inTab = QStyle::visualPos(bar->layoutDirection(), tab, QPoint(tab.left() + 3, tab.center().y()));
            const QPoint at = bar->mapTo(this, inTab);
            QContextMenuEvent onTab(QContextMenuEvent::Keyboard, at, mapToGlobal(at), request->modifiers());
            return QTabWidget::event(&onTab);
        }
    }
    return QTabWidget::event(event);
}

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

void TabWidget::tabInserted(int index)
{
    QWidget *page = widget(index);
    if (page != currentWidget())
        page->setUpdatesEnabled(false);
}

void TabWidget::tabRemoved(int)
{
    // A page taken out of the stack is no longer a hidden tab: it gets its
    // updates back wherever it goes next. Every page is a child of the stack.
    for (QWidget *child : pages->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->updatesEnabled() && indexOf(child) < 0)
            child->setUpdatesEnabled(true);
    }
}

void TabWidget::pageShown(int index)
{
    QWidget *page = widget(index);
    if (shownPage && shownPage != page && indexOf(shownPage) >= 0)
        shownPage->setUpdatesEnabled(false);
    if (page)
        page->setUpdatesEnabled(true);
    shownPage = page;
}
