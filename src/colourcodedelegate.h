#ifndef COLOURCODEDELEGATE_H
#define COLOURCODEDELEGATE_H

#include <QColor>
#include <QItemDelegate>

class QAbstractItemView;

// Paints the rows of the colour-code popup so that every one can be read:
// each code in its colours, as the list gives them, and a code whose colour
// does not stand out from what lies behind it (white on white, yellow on the
// popup's white) outlined in black or white, whichever stands out more.
// Like the completer's own delegate, the popup's current row looks focused.
class ColourCodeDelegate : public QItemDelegate
{
public:
    explicit ColourCodeDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;

private:
    QAbstractItemView *view;
    mutable QColor behind; // what the row being painted lies on
};

#endif // COLOURCODEDELEGATE_H
