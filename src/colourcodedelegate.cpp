#include "colourcodedelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal readableContrast = 4.5;

qreal luminance(const QColor &c)
{
    const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

ColourCodeDelegate::ColourCodeDelegate(QAbstractItemView *view) : QItemDelegate(view), view(view) {}

qreal ColourCodeDelegate::contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

void ColourCodeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem o = option;
    o.showDecorationSelected = true;
    if (view->currentIndex() == index)
        o.state |= QStyle::State_HasFocus;
    const QBrush background = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    behind = background.style() == Qt::NoBrush ? o.palette.color(QPalette::Base) : background.color();
    QItemDelegate::paint(painter, o, index);
}

// The outline is the text itself drawn one pixel off in each direction, in
// black or white, whichever stands out more from the row's background (at
// least 4.5 to 1, whatever that colour).
void ColourCodeDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                                     const QString &text) const
{
    const QColor ink = option.palette.color(QPalette::Text);
    if ((option.state & QStyle::State_Selected) || contrast(ink, behind) >= readableContrast) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    const QColor black(Qt::black), white(Qt::white);
    QStyleOptionViewItem outline = option;
    outline.palette.setColor(QPalette::Text, contrast(black, behind) >= contrast(white, behind) ? black : white);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx || dy)
                QItemDelegate::drawDisplay(painter, outline, rect.translated(dx, dy), text);
        }
    }
    QItemDelegate::drawDisplay(painter, option, rect, text);
}
