#include "glyphimage.h"

#include "colourcontrast.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

namespace {

bool isGlyph(const QString &file)
{
    static const QStringList names{QStringLiteral("format_bold.png"),      QStringLiteral("format_italics.png"),
                                   QStringLiteral("format_underline.png"), QStringLiteral("format_overline.png"),
                                   QStringLiteral("font_strikethrough.png"), QStringLiteral("format_plain.png")};
    return names.contains(QFileInfo(file).fileName());
}

} // namespace

QImage GlyphImage::forDesktop(const QString &file, const QImage &image)
{
    if (!isGlyph(file))
        return image;
    const QPalette desktop = QGuiApplication::palette();
    const QColor window = desktop.color(QPalette::Window);
    // Black reads on the window as the pictures were drawn for: they stay.
    if (ColourContrast::ratio(Qt::black, window) >= 3)
        return image;
    return inked(image, ColourContrast::readableOn(desktop.color(QPalette::WindowText), window));
}

QImage GlyphImage::inked(const QImage &image, const QColor &ink)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) > 0 && qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 96)
                line[x] = qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(p));
        }
    }
    return result;
}
