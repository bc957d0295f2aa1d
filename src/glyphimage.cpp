#include "glyphimage.h"

#include "colourcontrast.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

namespace {

// What a mark in a picture needs to stand out from what lies behind it.
constexpr qreal markContrast = 3;

bool isGlyph(const QString &file)
{
    static const QStringList names{
        QStringLiteral("format_bold.png"),        QStringLiteral("format_italics.png"),
        QStringLiteral("format_underline.png"),   QStringLiteral("format_overline.png"),
        QStringLiteral("font_strikethrough.png"), QStringLiteral("format_plain.png"),
        QStringLiteral("text.bmp"),               QStringLiteral("link.bmp")};
    return names.contains(QFileInfo(file).fileName());
}

// The colour moved towards ink in tenths until it stands out from the window.
QColor towards(const QColor &colour, const QColor &ink, const QColor &window)
{
    QColor moved = colour;
    for (int step = 1; step <= 10 && ColourContrast::ratio(moved, window) < markContrast; ++step) {
        const qreal t = step / 10.0;
        moved = QColor::fromRgbF(colour.redF() + (ink.redF() - colour.redF()) * t,
                                 colour.greenF() + (ink.greenF() - colour.greenF()) * t,
                                 colour.blueF() + (ink.blueF() - colour.blueF()) * t);
    }
    return moved;
}

// The image with each pixel that does not stand out from the window in ink,
// or moved towards it, keeping its opacity.
QImage inked(const QImage &image, const QColor &ink, const QColor &window)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0)
                continue;
            const QColor colour(qRed(p), qGreen(p), qBlue(p));
            if (ColourContrast::ratio(colour, window) >= markContrast)
                continue;
            const bool black = qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 96;
            const QColor shown = black ? ink : towards(colour, ink, window);
            line[x] = qRgba(shown.red(), shown.green(), shown.blue(), qAlpha(p));
        }
    }
    return result;
}

} // namespace

QImage GlyphImage::forDesktop(const QString &file, const QImage &image)
{
    if (!isGlyph(file))
        return image;
    const QPalette desktop = QGuiApplication::palette();
    const QColor window = desktop.color(QPalette::Window);
    // Black reads on the window as the pictures were drawn for: they stay.
    if (ColourContrast::ratio(Qt::black, window) >= markContrast)
        return image;
    return inked(image, ColourContrast::readableOn(desktop.color(QPalette::WindowText), window), window);
}
