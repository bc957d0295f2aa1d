#include "windowhints.h"

#include <QWindow>

// The flag goes to the native window as it is: unlike a widget's flags it does
// not make the window anew, so a shown window is neither hidden nor moved.
void WindowHints::setKeepAbove(QWindow *window, bool on)
{
    window->setFlag(Qt::WindowStaysOnTopHint, on);
}

bool WindowHints::keepsAbove(const QWindow *window)
{
    return window->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void WindowHints::bringToFront(QWindow *window)
{
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates((window->windowStates() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->requestActivate();
}
