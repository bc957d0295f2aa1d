#include "reportmodel.h"

#include <algorithm>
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
    emit aboutToSort();
    const QVector<int> sources = sortedRows(column, order);
    QVector<int> target(sources.size());
    for (int row = 0; row < sources.size(); ++row)
        target[sources.at(row)] = row;
    if (std::is_sorted(sources.begin(), sources.end()))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    moveContents(sources);
    movePersistentIndexes(target);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit contentsSorted(target);
}

QVector<int> ReportModel::sortedRows(int column, Qt::SortOrder order) const
{
    QVector<int> rows(rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [this, column, order](int a, int b) {
        const QStandardItem *x = item(a, column);
        const QStandardItem *y = item(b, column);
        if (!x || !y)
            return false;
        return order == Qt::AscendingOrder ? *x < *y : *y < *x;
    });
    return rows;
}

void ReportModel::moveContents(const QVector<int> &sources)
{
    const int columns = columnCount();
    QVector<QStandardItem *> contents;
    contents.reserve(sources.size() * columns);
    for (int row = 0; row < sources.size(); ++row) {
        for (int c = 0; c < columns; ++c) {
            const QStandardItem *cell = item(row, c);
            contents.append(cell ? cell->clone() : nullptr);
        }
    }
    for (int row = 0; row < sources.size(); ++row) {
        for (int c = 0; c < columns; ++c) {
            QStandardItem *cell = item(row, c);
            const QStandardItem *content = contents.at(sources.at(row) * columns + c);
            if (cell && content)
                ItemContents::copy(*cell, *content);
        }
    }
    qDeleteAll(contents);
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
