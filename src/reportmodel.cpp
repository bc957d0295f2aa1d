/*
 * Reorders a standard item model's rows by copying each item's data into another row's items,
 * never moving the items themselves. sort and mergeLastRows work out, for each row, the old row
 * whose contents it takes, and moveRowsToEnd does the same. reorder inverts that list into each
 * old row's new place and announces a layout change. It then moves the contents cycle by cycle,
 * remaps the persistent indexes and emits contentsSorted with the new places.
 */
#include "reportmodel.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// QStandardItem's assignment copies another item's data, every role and the
// flags, and nothing else: the item keeps its place and its model. It is
// protected, so it is named through a class of our own.
class ItemContents : public QStandardItem
{
public:
    using QStandardItem::operator=;

    static void copy(QStandardItem &to, const QStandardItem &from)
    {
        using Assign = QStandardItem &(QStandardItem::*)(const QStandardItem &);
        // The member pointer is taken through this class, where the operator is reachable. Called
        // through it, the operator copies onto any QStandardItem.
        const Assign assign = &ItemContents::operator=;
        (to.*assign)(from);
    }
};

} // namespace

ReportModel::ReportModel(int columns, QObject *parent) : QStandardItemModel(0, columns, parent)
{
}

void ReportModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // Sent before sortedRows reads the rows, so changes a listener makes are compared too. It goes
    // out even when no row then moves.
    emit aboutToSort();
    const QVector<int> sources = sortedRows(column, order);
    // A source list of 0, 1, 2, … means no row moves, and no layout change is announced.
    if (std::is_sorted(sources.begin(), sources.end()))
        return;
    reorder(sources);
}

QVector<int> ReportModel::moveRowsToEnd(const QVector<int> &rows)
{
    QVector<int> sources;
    sources.reserve(rowCount());
    QVector<bool> moved(rowCount(), false);
    for (const int row : rows)
        moved[row] = true;
    for (int row = 0; row < rowCount(); ++row) {
        if (!moved.at(row))
            sources.append(row);
    }
    // The given rows come bottom up, so reversing them puts them at the end top down. With 5 rows
    // and rows {3, 1}, sources is 0, 2, 4, 1, 3.
    std::copy(rows.rbegin(), rows.rend(), std::back_inserter(sources));
    return reorder(sources);
}

QVector<int> ReportModel::reorder(const QVector<int> &sources)
{
    QVector<int> target(sources.size());
    // Inverts sources: sources 2, 0, 1 gives target 1, 2, 0, so old row 2 now stands at row 0.
    for (int row = 0; row < sources.size(); ++row)
        target[sources.at(row)] = row;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    moveContents(sources);
    movePersistentIndexes(target);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit contentsSorted(target);
    return target;
}

QVector<int> ReportModel::sortedRows(int column, Qt::SortOrder order) const
{
    QVector<int> rows(rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(),
                     [this, column, order](int a, int b) { return goesBefore(a, b, column, order); });
    return rows;
}

bool ReportModel::goesBefore(int a, int b, int column, Qt::SortOrder order) const
{
    const QStandardItem *x = item(a, column);
    const QStandardItem *y = item(b, column);
    // A missing cell goes before nothing, so the stable sort keeps its row in its order among
    // equals.
    if (!x || !y)
        return false;
    return order == Qt::AscendingOrder ? *x < *y : *y < *x;
}

void ReportModel::mergeLastRows(int count, int column, Qt::SortOrder order)
{
    const int total = rowCount();
    const int firstLast = total - count;
    QVector<int> sources;
    sources.reserve(total);
    int above = 0;
    int last = firstLast;
    while (above < firstLast || last < total) {
        // A lower row is taken only when it goes strictly before the row above, so equals keep the
        // row above first. With rows valued 1, 3 above 2, 3, ascending, sources is 0, 2, 1, 3.
        if (last == total || (above < firstLast && !goesBefore(last, above, column, order)))
            sources.append(above++);
        else
            sources.append(last++);
    }
    if (!std::is_sorted(sources.begin(), sources.end()))
        reorder(sources);
}

// Row r takes the contents of row sources[r]. The rows are walked cycle by
// cycle of that order, the first row's contents of each cycle held aside.
void ReportModel::moveContents(const QVector<int> &sources)
{
    const int columns = columnCount();
    // contentOf gives the item whose data column c takes. A column missing a cell on either side
    // is skipped.
    const auto copyRow = [this, columns](int to, const auto &contentOf) {
        for (int c = 0; c < columns; ++c) {
            QStandardItem *cell = item(to, c);
            const QStandardItem *content = contentOf(c);
            if (cell && content)
                ItemContents::copy(*cell, *content);
        }
    };
    QVector<bool> placed(sources.size(), false);
    for (int start = 0; start < sources.size(); ++start) {
        if (placed.at(start) || sources.at(start) == start)
            continue;
        // The cycle's first row is overwritten first, yet its contents are needed at the cycle's
        // end, so they are cloned.
        QVector<QStandardItem *> held(columns, nullptr);
        for (int c = 0; c < columns; ++c) {
            if (const QStandardItem *cell = item(start, c))
                held[c] = cell->clone();
        }
        int row = start;
        // With sources 1, 2, 0, row 0 takes row 1's contents and row 1 takes row 2's. Row 2, whose
        // source is the start, then takes the clone.
        for (; sources.at(row) != start; row = sources.at(row)) {
            const int from = sources.at(row);
            copyRow(row, [this, from](int c) { return item(from, c); });
            placed[row] = true;
        }
        copyRow(row, [&held](int c) { return held.at(c); });
        placed[row] = true;
        qDeleteAll(held);
    }
}

void ReportModel::movePersistentIndexes(const QVector<int> &target)
{
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from)
        to.append(old.parent().isValid() ? old : index(target.at(old.row()), old.column()));
    changePersistentIndexList(from, to);
}
