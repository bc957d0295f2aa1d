#include "workbenchstyle.h"

#include "deferrediconengine.h"

#include <QApplication>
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
