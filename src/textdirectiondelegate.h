#ifndef TEXTDIRECTIONDELEGATE_H
#define TEXTDIRECTIONDELEGATE_H

#include <QStyledItemDelegate>

// Shows each cell's text in the direction its own first letters are written
// in, whatever the list's direction: the checker's findings are English with
// mSL in them, and a right-to-left list would move their quotes and brackets
// to the other end. A text in a right-to-left script still reads right to left.
//
// A text longer than its cell is cut short there (the rows of a report list
// are one line high), so the cell's tooltip then holds the whole of it.
class TextDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // Whether the cell's text needs more room than one line of the cell gives it.
    bool cutShort(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

#endif // TEXTDIRECTIONDELEGATE_H
