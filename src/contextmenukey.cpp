#include "contextmenukey.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

void ContextMenuKey::install()
{
    QCoreApplication::instance()->installEventFilter(new ContextMenuKey(QCoreApplication::instance()));
}

bool ContextMenuKey::eventFilter(QObject *watched, QEvent *event)
{
    // A key comes to the window first, which passes it to its focused widget:
    // it is taken there, once.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
        return false;
    // As the menu key's request: the window gives it to its focused widget,
    // at the caret or the current item.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint(), key->modifiers());
    QCoreApplication::sendEvent(watched, &request);
    return true;
}
