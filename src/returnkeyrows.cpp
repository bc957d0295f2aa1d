/*
 * Installs itself as an event filter on the view, so that an unmodified Return or Enter press with
 * a valid current index calls the action, and the key is consumed only then.
 */
#include "returnkeyrows.h"

#include <QAbstractItemView>
#include <QKeyEvent>

ReturnKeyRows::ReturnKeyRows(QAbstractItemView *view, std::function<void(const QModelIndex &)> action)
    : QObject(view)
    , view(view)
    , action(std::move(action))
{
    view->installEventFilter(this);
}

bool ReturnKeyRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries the keypad modifier, so that bit is masked out, while any other
    // modifier lets the key pass on.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return false;
    action(current);
    return true;
}
