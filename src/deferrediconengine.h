#ifndef DEFERREDICONENGINE_H
#define DEFERREDICONENGINE_H

#include <QIcon>
#include <QIconEngine>
#include <QString>

// An icon from an image file that reads the file only when the icon is first
// drawn, measured or asked whether it is null; from then on it answers as an
// icon made from the file at once. For entries of menus that may never open,
// whose images need not be decoded while the window starts.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString &file);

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

    QString file;
    mutable QIcon real;
    mutable bool read = false;
};

#endif // DEFERREDICONENGINE_H
