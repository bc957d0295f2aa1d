#ifndef DEFERREDICONENGINE_H
#define DEFERREDICONENGINE_H

#include <QIcon>
#include <QIconEngine>
#include <QString>

#include <functional>

// An icon that is made (its image files read) only when it is first drawn,
// measured or asked whether it is null; from then on it answers as the icon
// made at once would. For entries of menus that may never open and buttons
// that may never show, whose images need not be decoded while a window starts.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    // The icon of an image file, read at once in the format its name ends in
    // (".png" or ".bmp"), so that reading it loads no image plugin: a reader
    // left to find the format itself loads every installed plugin to ask it
    // first. Any other name is read as QIcon reads it. A letter picture is
    // read in the desktop's colours (GlyphImage).
    static QIcon read(const QString &file);
    // The icon of the file, read on first use.
    static QIcon icon(const QString &file);
    // The same, one for the whole process: every caller shares the icon, so
    // the file is read once, whatever the number of windows that show it.
    static QIcon shared(const QString &file);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

private:
    const QIcon &loaded() const;

    std::function<QIcon()> make;
    mutable QIcon real;
    mutable bool made = false;
};

#endif // DEFERREDICONENGINE_H
