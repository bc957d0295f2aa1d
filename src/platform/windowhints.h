#ifndef WINDOWHINTS_H
#define WINDOWHINTS_H

class QWidget;

// Window-system requests for top-level windows.
class WindowHints
{
public:
    // Asks the window system to keep the window above others, or not; the
    // hint stays on the window, so it can be read back with keepsAbove. A
    // shown window stays shown, with its geometry.
    static void setKeepAbove(QWidget *window, bool on);
    static bool keepsAbove(const QWidget *window);
    // Restores a minimised window and makes it the active one.
    static void bringToFront(QWidget *window);
};

#endif // WINDOWHINTS_H
