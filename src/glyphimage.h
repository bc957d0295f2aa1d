#ifndef GLYPHIMAGE_H
#define GLYPHIMAGE_H

#include <QImage>
#include <QString>

// The program's letter pictures (bold, italics, underline, overline,
// strike-out, plain text, the designer's Label and Hyperlink Label) are
// black or blue strokes on nothing, some with a coloured mark. On a desktop
// whose windows are dark they would not show: there their black takes the
// desktop's text colour, and a colour too dark for the window is lightened
// towards it until it stands out.
class GlyphImage
{
public:
    // The image read from the file as the desktop's colours show it best:
    // any other file's image as it is.
    static QImage forDesktop(const QString &file, const QImage &image);
};

#endif // GLYPHIMAGE_H
