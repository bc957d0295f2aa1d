#ifndef REPORTMODEL_H
#define REPORTMODEL_H

#include <QStandardItemModel>
#include <QVector>

// The model of a report list (the Error List or the Messages list). Its sort
// moves the rows' contents, not their items: every item stays at its place.
//
// Qt finds an item's row by searching outward from where it last saw the
// item, and its own sort moves the items without telling them. After it, each
// later search for an item (a renumbering, a withdrawal, the removal of a
// file's rows, the list's destruction) ran over the rows between the item's
// old and new places, so a walk over the list cost the square of its length:
// closing a script with 10,000 findings after the list was sorted took seconds.
class ReportModel : public QStandardItemModel
{
    Q_OBJECT

public:
    ReportModel(int columns, QObject *parent);

    // A stable sort by the column's items, as QStandardItemModel's own sort
    // orders the rows; the view's current row and selection follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // Before the rows are compared: the list's pending changes go in first.
    void aboutToSort();
    // The contents of row r now stand in row target[r].
    void contentsSorted(const QVector<int> &target);

private:
    // The rows in their new order: the old row of each.
    QVector<int> sortedRows(int column, Qt::SortOrder order) const;
    void moveContents(const QVector<int> &sources);
    void movePersistentIndexes(const QVector<int> &target);
};

#endif // REPORTMODEL_H
