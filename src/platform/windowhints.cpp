#include "windowhints.h"

#include <QWindow>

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
