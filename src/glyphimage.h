#ifndef GLYPHIMAGE_H
#define GLYPHIMAGE_H

#include <QImage>
#include <QString>

// The program's letter pictures (bold, italics, underline, overline,
// strike-out, plain text) are black strokes on nothing, some with a coloured
// mark. On a desktop whose windows are dark their black would not show: there
// it takes the desktop's text colour, and the coloured marks stay as they are.
class GlyphImage
{
public:
    // The image read from the file as the desktop's colours show it best:
    // any other file's image as it is.
    static QImage forDesktop(const QString &file, const QImage &image);
    // The image with its black and near-black pixels in ink, each keeping its opacity.
    static QImage inked(const QImage &image, const QColor &ink);
};

#endif // GLYPHIMAGE_H
