#ifndef PATHITEMDELEGATE_H
#define PATHITEMDELEGATE_H

#include <QStyledItemDelegate>

// Shows a file path in a list column that may be narrower than the path:
// the path is cut at its start, so the file's name stays readable, and the
// whole path is the cell's tooltip.
class PathItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // PATHITEMDELEGATE_H
