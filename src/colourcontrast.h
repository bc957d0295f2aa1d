#ifndef COLOURCONTRAST_H
#define COLOURCONTRAST_H

#include <QColor>

// How well one colour stands out from another, as the lightness of each
// gives it: for text, markers and lines drawn in a colour of their own on a
// background that may be another's (a fixed colour on the desktop's, or the
// desktop's on a fixed one).
class ColourContrast
{
public:
    // Text reads well from this ratio on.
    static constexpr qreal readable = 4.5;

    // The contrast ratio of two colours, from 1 (the same lightness) to 21
    // (black and white).
    static qreal ratio(const QColor &a, const QColor &b);
    // Black or white, whichever stands out more from the background.
    static QColor blackOrWhite(const QColor &background);
    // The colour when it reads on the background, else black or white.
    static QColor readableOn(const QColor &colour, const QColor &background);
};

#endif // COLOURCONTRAST_H
