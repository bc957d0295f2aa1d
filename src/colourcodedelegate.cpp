/*
 * Paints each row of the colour-code list through QItemDelegate and adds an outline only where the
 * text would not read. For each row, paint runs first and stores that row's background colour in
 * the mutable member behind. It then hands on to QItemDelegate::paint, which calls drawDisplay.
 * drawDisplay reads behind to choose whether to outline, so it relies on paint having set it for
 * the same row.
 */
#include "colourcodedelegate.h"

#include "colourcontrast.h"

#include <QAbstractItemView>
#include <QPainter>

ColourCodeDelegate::ColourCodeDelegate(QAbstractItemView *view) : QItemDelegate(view), view(view) {}

void ColourCodeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem o = option;
    o.showDecorationSelected = true;
    // The popup's current row is marked focused by hand.
    if (view->currentIndex() == index)
        o.state |= QStyle::State_HasFocus;
    const QBrush background = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    // A row with no background brush of its own lies on the palette's Base colour, so contrast is
    // measured against that.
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
    if ((option.state & QStyle::State_Selected) || ColourContrast::ratio(ink, behind) >= ColourContrast::readable) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    QStyleOptionViewItem outline = option;
    outline.palette.setColor(QPalette::Text, ColourContrast::blackOrWhite(behind));
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // Eight copies, leaving out the centre offset (0, 0), which the last call draws in the
            // row's own colour on top.
            if (dx || dy)
                QItemDelegate::drawDisplay(painter, outline, rect.translated(dx, dy), text);
        }
    }
    QItemDelegate::drawDisplay(painter, option, rect, text);
}
