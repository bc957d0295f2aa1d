#include "reportrows.h"

#include "reportmodel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <utility>

ReportRows::ReportRows(QTreeView *view, int idColumn, int lineColumn)
    : view(view), model(static_cast<ReportModel *>(view->model())), idColumn(idColumn), lineColumn(lineColumn)
{
    // A sort (the view's, on a click on a column's header) compares the rows
    // once the withdrawn rows have left and the waiting ones have come in.
    settleBeforeSort = QObject::connect(model, &ReportModel::aboutToSort, model, [this] { settle(); });
    followSort = QObject::connect(model, &ReportModel::contentsSorted, model,
                                  [this](const QVector<int> &target) { followSortedContents(target); });
}

ReportRows::~ReportRows()
{
    QObject::disconnect(settleBeforeSort);
    QObject::disconnect(followSort);
    for (const QList<QStandardItem *> &items : qAsConst(arriving))
        qDeleteAll(items);
}

int ReportRows::sortColumn() const
{
    const int column = view->header()->sortIndicatorSection();
    return column >= 0 && column < model->columnCount() ? column : -1;
}

bool ReportRows::before(const QStandardItem *a, const QStandardItem *b) const
{
    return view->header()->sortIndicatorOrder() == Qt::AscendingOrder ? *a < *b : *b < *a;
}

bool ReportRows::inOrderAt(int row) const
{
    const int column = sortColumn();
    if (column < 0)
        return true;
    const QStandardItem *item = model->item(row, column);
    return (row == 0 || !before(item, model->item(row - 1, column))) &&
           (row + 1 == model->rowCount() || !before(model->item(row + 1, column), item));
}

void ReportRows::add(const QList<QStandardItem *> &items, qlonglong id)
{
    // Known before it goes in: a sort that its coming in makes moves it with the rest.
    const int line = items.at(lineColumn)->data(Qt::DisplayRole).toInt();
    Rows &rows = rowsOfId[id];
    rows.line = rows.firsts.isEmpty() || rows.line == line ? line : -1;
    rows.firsts.append(items.first());
    const bool waiting = !leaving.isEmpty() || !arriving.isEmpty();
    if (!waiting && (placedBetween < manyRows || goesLast(items))) {
        insert(items);
        return;
    }
    // Rows placed between others move every row below them down one, and Qt
    // then searches for each moved item's row from where it last saw it. Past
    // a few, the rows of a run wait and come in together at its end.
    if (!waiting)
        settleLater();
    arriving.append(items);
}

bool ReportRows::goesLast(const QList<QStandardItem *> &items) const
{
    const int column = sortColumn();
    const int rows = model->rowCount();
    return column < 0 || (sorted && (rows == 0 || !before(items.at(column), model->item(rows - 1, column))));
}

void ReportRows::settleLater()
{
    // The model is the context: a list that goes away takes the call with it.
    QMetaObject::invokeMethod(
        model, [this] { settle(); }, Qt::QueuedConnection);
}

void ReportRows::insert(const QList<QStandardItem *> &items)
{
    const int column = sortColumn();
    if (column < 0) {
        model->appendRow(items);
    } else if (!sorted) {
        model->appendRow(items);
        model->sort(column, view->header()->sortIndicatorOrder());
        sorted = true;
    } else {
        // After every row that the new one does not belong before. Rows come
        // mostly in order (a check goes down the lines), so the last row is
        // asked first.
        const int rows = model->rowCount();
        int low = 0;
        int high = rows;
        if (high > 0 && !before(items.at(column), model->item(high - 1, column)))
            low = high;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (before(items.at(column), model->item(middle, column)))
                high = middle;
            else
                low = middle + 1;
        }
        if (low < rows)
            ++placedBetween;
        model->insertRow(low, items);
    }
}

void ReportRows::renumber(qlonglong id, int line)
{
    settle();
    const auto found = rowsOfId.find(id);
    if (found == rowsOfId.end() || found->line == line)
        return;
    found->line = line;
    const QVariant value(line);
    for (QStandardItem *first : qAsConst(found->firsts)) {
        const int row = first->row();
        QStandardItem *item = model->item(row, lineColumn);
        if (item->data(Qt::DisplayRole) == value)
            continue;
        {
            const QSignalBlocker quiet(model);
            item->setData(value, Qt::DisplayRole);
        }
        lineNumbersChanged();
        if (sorted && sortColumn() == lineColumn)
            sorted = inOrderAt(row);
    }
}

void ReportRows::lineNumbersChanged()
{
    if (lineNumbersPending)
        return;
    lineNumbersPending = true;
    // The model is the context: a list that goes away takes the call with it.
    QMetaObject::invokeMethod(
        model, [this] { showLineNumbers(); }, Qt::QueuedConnection);
}

void ReportRows::showLineNumbers()
{
    lineNumbersPending = false;
    const int rows = model->rowCount();
    if (rows > 0)
        emit model->dataChanged(model->index(0, lineColumn), model->index(rows - 1, lineColumn), {Qt::DisplayRole});
}

QVector<int> ReportRows::remove(qlonglong id, int role)
{
    QVector<int> removed;
    const auto found = rowsOfId.find(id);
    if (found == rowsOfId.end())
        return removed;
    if (leaving.isEmpty() && arriving.isEmpty())
        settleLater();
    for (QStandardItem *first : qAsConst(found->firsts)) {
        removed.append(first->data(role).toInt());
        if (first->model())
            leaving.append(first);
        else
            dropArriving(first);
    }
    rowsOfId.erase(found);
    return removed;
}

void ReportRows::dropArriving(const QStandardItem *first)
{
    for (int i = 0; i < arriving.size(); ++i) {
        if (arriving.at(i).first() == first) {
            qDeleteAll(arriving.takeAt(i));
            return;
        }
    }
}

// The rows that arrived while others were leaving come in after those left:
// with the leaving rows still in the list each would have gone in at the same
// place among the rows that stay, so the list ends as it would have. They come
// in the list's order (equals in the order they came), each below the one
// before it: one put in above rows that came in before would move them, and
// their next removal would search past every row put in above them.
void ReportRows::settle()
{
    placedBetween = 0;
    if (leaving.isEmpty() && arriving.isEmpty())
        return;
    removeLeaving();
    QVector<QList<QStandardItem *>> rows = std::exchange(arriving, {});
    const int column = sortColumn();
    if (column >= 0 && rows.size() > manyRows) {
        // At the end, then into their places by a merge with the rows there,
        // or one sort when those are out of order: the rows that stay keep
        // their items in place. Each row put in between others moved every
        // item below it down one, and Qt then searched for each moved item
        // (the next removal, the list's renumbering) from its old place.
        const Qt::SortOrder order = view->header()->sortIndicatorOrder();
        if (sorted) {
            std::stable_sort(rows.begin(), rows.end(), [this, column](const auto &a, const auto &b) {
                return before(a.at(column), b.at(column));
            });
        }
        for (const QList<QStandardItem *> &items : qAsConst(rows))
            model->appendRow(items);
        if (sorted)
            model->mergeLastRows(rows.size(), column, order);
        else
            model->sort(column, order);
        sorted = true;
        return;
    }
    if (column >= 0) {
        std::stable_sort(rows.begin(), rows.end(), [this, column](const auto &a, const auto &b) {
            return before(a.at(column), b.at(column));
        });
    }
    for (const QList<QStandardItem *> &items : qAsConst(rows))
        insert(items);
}

// A removed row moves every row below it up, and Qt finds an item's row (also
// as it removes the item) by searching from where it last saw it: taken one by
// one from the top, each row would cost a search as long as the rows removed
// before it. Taken from the bottom up, no row still to go has moved.
void ReportRows::removeLeaving()
{
    QVector<int> rows;
    rows.reserve(leaving.size());
    for (const QStandardItem *first : qAsConst(leaving))
        rows.append(first->row());
    leaving.clear();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    removeRuns(rows);
}

// Each run of neighbouring rows leaves in one removal: when the view's current
// row leaves, the view makes another row current and lays every row out again,
// so rows taken one by one around the current row (a closed script's rows at
// the end of the list, after a jump to one of its findings) each cost a layout
// of the whole list. Many rows with others below them go to the end first and
// leave from there (see ReportModel::moveRowsToEnd): the rows of one script
// closed after another above it searched past all of the other's rows.
void ReportRows::removeRuns(const QVector<int> &rows)
{
    const int kept = model->rowCount() - rows.size();
    if (rows.size() >= manyLeaving && rows.last() < kept) {
        removeAtEnd(rows);
        return;
    }
    for (int i = 0; i < rows.size();) {
        int end = i + 1;
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) - 1)
            ++end;
        model->removeRows(rows.at(end - 1), end - i);
        i = end;
    }
}

// The current row, when it leaves, is followed by the row that its removal
// in place would have made current: the one above its run, or below it when
// the run starts the list.
void ReportRows::removeAtEnd(const QVector<int> &rows)
{
    const auto removed = [&rows](int row) { return std::binary_search(rows.rbegin(), rows.rend(), row); };
    QItemSelectionModel *selection = view->selectionModel();
    const QModelIndex current = selection->currentIndex();
    int next = -1;
    if (current.isValid() && removed(current.row())) {
        int first = current.row();
        while (first > 0 && removed(first - 1))
            --first;
        next = first - 1;
        if (next < 0) {
            next = current.row() + 1;
            while (removed(next))
                ++next;
        }
    }
    const QVector<int> target = model->moveRowsToEnd(rows);
    if (next >= 0)
        selection->setCurrentIndex(model->index(target.at(next), current.column()), QItemSelectionModel::NoUpdate);
    model->removeRows(model->rowCount() - rows.size(), rows.size());
}

// Rows waiting to come in are not in the model and keep their items.
void ReportRows::followSortedContents(const QVector<int> &target)
{
    for (Rows &rows : rowsOfId) {
        for (QStandardItem *&first : rows.firsts) {
            if (first->model())
                first = model->item(target.at(first->row()), 0);
        }
    }
}

void ReportRows::moveToFile(qlonglong id, const QString &path)
{
    settle();
    const auto found = rowsOfId.find(id);
    if (found == rowsOfId.end())
        return;
    for (QStandardItem *first : qAsConst(found->firsts)) {
        if (first->text() == path)
            continue;
        first->setText(path);
        if (sorted && sortColumn() == 0)
            sorted = inOrderAt(first->row());
    }
}

QVector<int> ReportRows::removeFile(const QString &path, int role)
{
    settle();
    QVector<int> removed;
    QVector<int> rows;
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        QStandardItem *first = model->item(row, 0);
        if (first->text() != path)
            continue;
        const qlonglong id = model->item(row, idColumn)->data(Qt::DisplayRole).toLongLong();
        const auto found = rowsOfId.find(id);
        if (found != rowsOfId.end()) {
            found->firsts.removeOne(first);
            if (found->firsts.isEmpty())
                rowsOfId.erase(found);
        }
        removed.append(first->data(role).toInt());
        rows.append(row);
    }
    removeRuns(rows);
    return removed;
}
