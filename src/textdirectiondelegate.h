#ifndef TEXTDIRECTIONDELEGATE_H
#define TEXTDIRECTIONDELEGATE_H

#include <QStyledItemDelegate>

// Shows each cell's text in the direction its own first letters are written
// in, whatever the list's direction: the checker's findings are English with
// mSL in them, and a right-to-left list would move their quotes and brackets
// to the other end. A text in a right-to-left script still reads right to left.
class TextDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // TEXTDIRECTIONDELEGATE_H
