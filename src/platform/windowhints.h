#ifndef WINDOWHINTS_H
#define WINDOWHINTS_H

class QWindow;

// Window-system requests for top-level windows (a widget's is its windowHandle()).
class WindowHints
{
public:
    // Asks the window system to keep the window above others, or not; the
    // hint stays on the window, so it can be read back with keepsAbove. A
    // shown window stays shown, with its geometry.
    static void setKeepAbove(QWindow *window, bool on);
    static bool keepsAbove(const QWindow *window);
    // Restores a minimised window and makes it the active one.
    static void bringToFront(QWindow *window);
};

#endif // WINDOWHINTS_H
