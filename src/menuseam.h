#ifndef MENUSEAM_H
#define MENUSEAM_H

#include <functional>

class QAction;
class QMenu;
class QPoint;

// Context menus of the program run through here, so that tests can look at a
// menu and choose one of its entries without a person. Without a responder the
// menu runs modally as usual.
class MenuSeam
{
public:
    // Gets the menu, filled and about to run, and returns the entry to choose
    // (one of its own or of a submenu's), or null for no choice.
    using Responder = std::function<QAction *(QMenu *menu)>;

    // Runs the menu at the screen position; the chosen entry, null when none was chosen.
    static QAction *exec(QMenu *menu, const QPoint &globalPos);
    static void setResponder(Responder responder);
};

#endif // MENUSEAM_H
