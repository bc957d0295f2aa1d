#include "windowhints.h"

#include <QByteArray>
#include <QWidget>

void WindowHints::setKeepAbove(QWidget *window, bool on)
{
    if (keepsAbove(window) == on)
        return;
    const bool wasVisible = window->isVisible();
    const QByteArray geometry = window->saveGeometry();
    // The new flag re-creates the native window, which hides it; it comes
    // back where it was, at its size and window state.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->restoreGeometry(geometry);
    if (wasVisible)
        window->show();
}

bool WindowHints::keepsAbove(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void WindowHints::bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
