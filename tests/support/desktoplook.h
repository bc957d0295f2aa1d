#ifndef DESKTOPLOOK_H
#define DESKTOPLOOK_H

#include <QFont>
#include <QPalette>

class QImage;
class QRect;

// The colours and the interface font that the desktop gives the program, set
// as the application's before the windows of a test are built, as a desktop
// theme sets them; the test's own come back when it goes.
class DesktopLook
{
public:
    // Light keeps the test platform's own colours, which are light.
    enum Scheme { Light, Dark };
    // With pointSize 0 the font stays the test's.
    explicit DesktopLook(Scheme scheme, int pointSize = 0);
    ~DesktopLook();
    DesktopLook(const DesktopLook &) = delete;
    DesktopLook &operator=(const DesktopLook &) = delete;

    // A dark scheme as dark desktop themes give it: light text on dark
    // windows, lists and buttons.
    static QPalette darkPalette();

    // For a test's _data(): the column "scheme" (an int) with a row for
    // each scheme, "light desktop" and "dark desktop".
    static void addSchemeRows();

private:
    QPalette palette;
    QFont font;
};

// The pixels of the area that stand out from the background (a contrast
// ratio of at least 3 to 1): the text or marks drawn there that can be seen.
int inkPixels(const QImage &image, const QRect &area, const QColor &background);

#endif // DESKTOPLOOK_H
