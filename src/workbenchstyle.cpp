#include "workbenchstyle.h"

#include "deferrediconengine.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

WorkbenchStyle::WorkbenchStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void WorkbenchStyle::install()
{
    QApplication::setStyle(new WorkbenchStyle(QStyleFactory::create(QApplication::style()->objectName())));
}

QIcon WorkbenchStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                   const QWidget *widget) const
{
    Q_UNUSED(widget)
    // As the base decides it: the option's direction, else the application's.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const QPair<int, int> key(standardIcon, direction);
    auto found = icons.constFind(key);
    if (found == icons.constEnd()) {
        const QPointer<QStyle> base = baseStyle();
        found = icons.insert(key, QIcon(new DeferredIconEngine([base, standardIcon, direction] {
                                 if (!base)
                                     return QIcon();
                                 QStyleOption made;
                                 made.direction = direction;
                                 return base->standardIcon(standardIcon, &made);
                             })));
    }
    return *found;
}

int WorkbenchStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    // While the style gives animations a length, a main window places each of
    // its bars, docks and central widget through an animation, one of no
    // length when nothing is dragged, made and deleted again for every widget
    // at every layout. A document window, a main window shown as a tab page,
    // places them at once: its panels cannot be dragged, and its toolbar lands
    // where it is dropped without sliding there.
    if (hint == SH_Widget_Animation_Duration && widget) {
        const auto *window = qobject_cast<const QMainWindow *>(widget->parentWidget());
        if (window && !window->isWindow())
            return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
