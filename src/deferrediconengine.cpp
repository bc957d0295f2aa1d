/*
 * Wraps an icon-making function in an icon engine that calls it only when the icon is first drawn,
 * measured, listed, named or tested for null, and answers every later call from the icon it made.
 * shared keeps one such deferred icon per path for the whole process.
 */
#include "deferrediconengine.h"

#include "glyphimage.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : make(std::move(make))
{
}

QIcon DeferredIconEngine::read(const QString &file)
{
    // The formats of the program's images, both read by QtGui itself.
    const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
    if (format != "png" && format != "bmp")
        return QIcon(file);
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    QIcon icon;
    QImage image;
    // Each image the file holds becomes one pixmap of the icon; a file that cannot be read at all
    // leaves the icon null.
    while (reader.read(&image))
        icon.addPixmap(QPixmap::fromImage(GlyphImage::forDesktop(file, image)));
    return icon;
}

QIcon DeferredIconEngine::icon(const QString &file)
{
    return QIcon(new DeferredIconEngine([file] { return read(file); }));
}

// Kept to the end of the process: the icons' images must not go after the
// application that drew them.
QIcon DeferredIconEngine::shared(const QString &file)
{
    // Allocated once and never deleted; a path's first call reads nothing, it stores a deferred
    // icon that every later call for that path returns.
    static auto *const icons = new QHash<QString, QIcon>;
    auto found = icons->constFind(file);
    if (found == icons->constEnd())
        found = icons->insert(file, icon(file));
    return *found;
}

const QIcon &DeferredIconEngine::loaded() const
{
    // made, not real's nullness, marks the first call, so a make that yields a null icon is not
    // called again.
    if (!made) {
        real = make();
        made = true;
    }
    return real;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return loaded().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName() const
{
    return loaded().name();
}

QIconEngine *DeferredIconEngine::clone() const
{
    // The copy carries make, real and made as they are: a clone of a loaded engine does not load
    // again.
    return new DeferredIconEngine(*this);
}

void DeferredIconEngine::virtual_hook(int id, void *data)
{
    if (id == QIconEngine::IsNullHook)
        *static_cast<bool *>(data) = loaded().isNull();
    else
        QIconEngine::virtual_hook(id, data);
}
