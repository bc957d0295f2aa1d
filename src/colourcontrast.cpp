/*
 * Measures contrast from each colour's relative luminance and falls back to black or white when a
 * colour misses the readable ratio.
 */
#include "colourcontrast.h"

#include <cmath>

namespace {

qreal luminance(const QColor &c)
{
    // Each channel is linearised, with a straight scale for small values and a 2.4 power above,
    // then weighted with green counting most.
    const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

qreal ColourContrast::ratio(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ColourContrast::blackOrWhite(const QColor &background)
{
    const QColor black(Qt::black), white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor ColourContrast::readableOn(const QColor &colour, const QColor &background)
{
    return ratio(colour, background) >= readable ? colour : blackOrWhite(background);
}
