#include "pathitemdelegate.h"

#include "plaintooltip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

bool PathItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString path = index.data(Qt::DisplayRole).toString();
    if (path.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), plainToolTip(path), view->viewport(), option.rect);
    return true;
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideLeft;
    // A path is one word: wrapped, its folders would be cut at both ends.
    option->features &= ~QStyleOptionViewItem::WrapText;
    // And it is written left to right in every interface language: in a
    // right-to-left list its folders and the ellipsis would change places.
    option->direction = Qt::LeftToRight;
}
