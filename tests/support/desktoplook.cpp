/*
 * Switches the application's palette and font for a test and restores the saved ones in the
 * destructor. It also supplies a fixed dark palette, counts the pixels of an area that contrast
 * with a background, and adds the light and dark rows to data-driven tests.
 */
#include "desktoplook.h"

#include "colourcontrast.h"

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QTest>

// The palette and font are copied before anything changes, so the destructor restores them even
// when neither was changed.
DesktopLook::DesktopLook(Scheme scheme, int pointSize) : palette(QApplication::palette()), font(QApplication::font())
{
    if (scheme == Dark)
        QApplication::setPalette(darkPalette());
    // A point size of zero or less leaves the font as it was.
    if (pointSize > 0) {
        QFont large = font;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
}

DesktopLook::~DesktopLook()
{
    QApplication::setPalette(palette);
    QApplication::setFont(font);
}

QPalette DesktopLook::darkPalette()
{
    const QColor window(48, 47, 46), base(34, 32, 32), button(66, 66, 69), text(240, 240, 240);
    // The two-colour constructor derives the remaining roles from the button and window colours.
    // The loop then sets explicit colours for the active and inactive groups.
    QPalette p(button, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(61, 61, 61));
        p.setColor(group, QPalette::ToolTipBase, QColor(63, 63, 54));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Highlight, QColor(18, 96, 138));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(9, 134, 211));
        p.setColor(group, QPalette::LinkVisited, QColor(167, 11, 6));
        p.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
    }
    // Disabled text roles get a mid grey, dimmer than the 240 grey of enabled text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    return p;
}

int inkPixels(const QImage &image, const QRect &area, const QColor &background)
{
    int count = 0;
    // Clipped to the image, so pixelColor is only asked for points inside it; an area wholly
    // outside gives an empty rect and a count of 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += ColourContrast::ratio(image.pixelColor(x, y), background) >= 3;
    }
    return count;
}

void DesktopLook::addSchemeRows()
{
    QTest::addColumn<int>("scheme");
    QTest::addRow("light desktop") << int(Light);
    QTest::addRow("dark desktop") << int(Dark);
}
