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
    // Moves the contents of the rows (given from the bottom up) below every
    // other row, in their order, and the other rows' contents up in theirs, as
    // the sort moves them; returns the new row of each old one. Removed from
    // there, the rows leave no item of the list out of its place, where
    // removed in place every item below them would be: each later search for
    // one (the next removal, a renumbering) would run over the rows removed.
    QVector<int> moveRowsToEnd(const QVector<int> &rows);
    // The last `count` rows, in the column's order among themselves, go
    // between the rows above them, in that order too, as the stable sort
    // would place them (after their equals); their contents move, by one merge.
    void mergeLastRows(int count, int column, Qt::SortOrder order);

signals:
    // Before the rows are compared: the list's pending changes go in first.
    void aboutToSort();
    // The contents of row r now stand in row target[r].
    void contentsSorted(const QVector<int> &target);

private:
    // The rows in their new order: the old row of each.
    QVector<int> sortedRows(int column, Qt::SortOrder order) const;
    // Whether row a goes before row b in the column's order.
    bool goesBefore(int a, int b, int column, Qt::SortOrder order) const;
    // Row r takes the contents of row sources[r]; the view and the signal follow.
    QVector<int> reorder(const QVector<int> &sources);
    void moveContents(const QVector<int> &sources);
    void movePersistentIndexes(const QVector<int> &target);
};

#endif // REPORTMODEL_H
