#include "statuslabel.h"

#include <QEvent>
#include <QFont>
#include <QHash>
#include <QPair>

StatusLabel::StatusLabel(const QString &widest, QWidget *parent)
    : QLabel(parent), widest(widest)
{
    // Painting its own background, a new text repaints the label alone, not
    // the widgets under it.
    setAutoFillBackground(true);
    fitText(true);
}

// Measuring a text costs as much as drawing it. The texts of one label differ
// in their digits, so a text no longer than one that fitted is taken to fit.
void StatusLabel::setStatusText(const QString &text)
{
    if (text == this->text())
        return;
    setText(text);
    if (text.size() > fittedLength && QLabel::sizeHint().width() > maximumWidth())
        fitText(false);
    fittedLength = qMax(fittedLength, text.size());
}

void StatusLabel::fitText(bool anew)
{
    const QString shown = text();
    QSize size = shown.isEmpty() ? QSize() : QLabel::sizeHint();
    size = size.expandedTo(widestSize());
    if (!anew)
        size.setWidth(qMax(size.width(), maximumWidth()));
    setFixedSize(size);
    fittedLength = qMax(widest.size(), shown.size());
}

QSize StatusLabel::sizeHint() const
{
    return minimumSize();
}

QSize StatusLabel::minimumSizeHint() const
{
    return minimumSize();
}

// Texts are measured anew in a new font or style.
void StatusLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitText(true);
}

QSize StatusLabel::widestSize()
{
    // A plain label's size depends on its text and its font alone.
    static QHash<QPair<QFont, QString>, QSize> measured;
    const QPair<QFont, QString> key(font(), widest);
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        const QString shown = text();
        setText(widest);
        found = measured.insert(key, QLabel::sizeHint());
        setText(shown);
    }
    return *found;
}
