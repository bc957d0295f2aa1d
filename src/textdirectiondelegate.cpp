/*
 * Sets each cell's layout direction from its own text, and shows a tooltip with the whole text
 * only when that text does not fit on one line of the cell. helpEvent asks cutShort, which runs
 * initStyleOption again, so the text it measures and the direction it uses are the same as the
 * ones painted.
 */
#include "textdirectiondelegate.h"

#include "plaintooltip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

void TextDirectionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // An empty cell keeps the direction the view gave it.
    if (!option->text.isEmpty())
        option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

bool TextDirectionDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Every tooltip event ends here. A cell whose text fits hides any tooltip already shown, so
    // the model's own tooltip text is never shown either. Passing option.rect keeps the tooltip up
    // only while the mouse stays inside that cell.
    if (cutShort(option, index))
        QToolTip::showText(event->globalPos(), plainToolTip(index.data(Qt::DisplayRole).toString()), view->viewport(),
                           option.rect);
    else
        QToolTip::hideText();
    return true;
}

bool TextDirectionDelegate::cutShort(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    // The option that helpEvent receives does not yet hold this cell's text, font metrics or
    // direction; initStyleOption fills them in before anything is measured.
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The style keeps this margin clear on both sides of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // For example, a text rectangle 200 pixels wide with a focus-frame margin of 2 (so margin is
    // 3) leaves a room of 194 pixels.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
    return cell.fontMetrics.horizontalAdvance(cell.text) > room;
}
