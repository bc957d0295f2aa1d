/*
 * Keeps one process-wide responder; exec hands each menu to it when set, otherwise runs the menu
 * modally.
 */
#include "menuseam.h"

#include <QMenu>

namespace {

MenuSeam::Responder &responder()
{
    static MenuSeam::Responder current;
    return current;
}

} // namespace

QAction *MenuSeam::exec(QMenu *menu, const QPoint &globalPos)
{
    if (responder())
        return responder()(menu);
    return menu->exec(globalPos);
}

void MenuSeam::setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}
