/*
 * Moves the tail widgets of a one-row dock panel to a second row and back, as the panel's width
 * changes. An event filter on the contents calls fit on each resize or layout request, and place
 * moves the widgets and sets the dock's height cap.
 */
#include "panelrows.h"

#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QMap>
#include <QWidget>

PanelRows::PanelRows(QDockWidget *dock, QGridLayout *grid, const QList<QWidget *> &tail)
    : QObject(dock->widget())
    , dock(dock)
    , content(dock->widget())
    , grid(grid)
    , tail(tail)
    , rowHeight(dock->maximumHeight())
{
    for (QWidget *w : tail) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        // Each tail widget's one-row column is kept, so that place(false) can put it back there.
        rowColumns << column;
    }
}

void PanelRows::keep(QDockWidget *dock, QGridLayout *grid, const QList<QWidget *> &tail)
{
    auto *keeper = new PanelRows(dock, grid, tail);
    keeper->content->installEventFilter(keeper);
    keeper->fit();
}

int PanelRows::width(bool wrapped) const
{
    QMap<int, int> columns; // the widest of each column used
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *item = grid->itemAt(i);
        int row, column, rows, spanned;
        grid->getItemPosition(i, &row, &column, &rows, &spanned);
        const int at = tail.indexOf(item->widget());
        if (at >= 0)
            column = wrapped ? at : rowColumns[at];
        columns[column] = qMax(columns.value(column), item->minimumSize().width());
    }
    int width = 0;
    for (int w : qAsConst(columns))
        width += w;
    const QMargins margins = grid->contentsMargins();
    return width + grid->horizontalSpacing() * qMax(0, columns.size() - 1) + margins.left() + margins.right();
}

void PanelRows::fit()
{
    content->setMinimumWidth(width(true));
    // The one-row width decides the wrapping, and place runs only when that state changes.
    const bool narrow = content->width() < width(false);
    if (narrow != wrapped)
        place(narrow);
}

void PanelRows::place(bool wrap)
{
    wrapped = wrap;
    int tallest = 0;
    for (int i = 0; i < tail.size(); ++i) {
        grid->removeWidget(tail[i]);
        grid->addWidget(tail[i], wrap ? 1 : 0, wrap ? i : rowColumns[i]);
        tallest = qMax(tallest, tail[i]->sizeHint().height());
    }
    // Wrapped, the cap grows by the spacing and the tallest tail widget's height.
    dock->setMaximumHeight(wrap ? rowHeight + grid->verticalSpacing() + tallest : rowHeight);
}

// After the grid has taken in what changed: a text, a size.
bool PanelRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        fit();
    // The event still goes on to the contents.
    return false;
}
