#ifndef REPORTROWS_H
#define REPORTROWS_H

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVector>

class QStandardItem;
class QTreeView;
class ReportModel;

// The rows of one list of the report dock (the Error List or the Messages
// list) with an index from row id to the rows that carry it, so that a line's
// rows are renumbered or withdrawn at the cost of that line's rows, not of the
// whole list. The index holds each row's first item, which moves with its row
// through every insertion, removal and sort (the view's own sorts included).
//
// A row added to a list that stands in the order of its view's sort indicator
// goes straight to the place a stable sort would give it; only a list that a
// renumbering left out of order is sorted whole, once, by the next row. Past
// a few rows put between others in one run (a script opened while the list
// shows another's rows below its place), the run's rows wait and come in
// together at its end, after the rows there, and are merged into their places
// once. Many rows withdrawn together leave from the end of the list (see
// removeRuns()), so the items of the rows that stay keep their places.
//
// A re-check withdraws the rows of each line it checks and adds the line's new
// ones; the rows withdrawn leave the model together, and the rows added after
// them come in after they left (see settle()). Withdrawn one by one, each row
// going in at the end of its equals (in a list sorted by file, say) would move
// every row between, and the next removal would search past all of them.
class ReportRows
{
public:
    // The list shown by view, whose model holds the row id in idColumn and the
    // line number in lineColumn.
    ReportRows(QTreeView *view, int idColumn, int lineColumn);
    ~ReportRows();
    ReportRows(const ReportRows &) = delete;
    ReportRows &operator=(const ReportRows &) = delete;

    // Adds a row, one item per column; the list ends sorted by the view's sort
    // indicator, as if the row were appended and the list sorted stably. While
    // withdrawn rows or rows of a large run wait for settle(), the row waits
    // with them.
    void add(const QList<QStandardItem *> &items, qlonglong id);
    // Gives every row of the id the line number; rows that show it already
    // are left alone. The list is not sorted again. The view hears of the new
    // numbers once for all renumberings made before the event loop next runs
    // (a change renumbers the rows below it one line after another), not once
    // per row.
    void renumber(qlonglong id, int line);
    // Withdraws every row of the id and returns each row's first item's data
    // of role. The rows leave the model at the next settle(): rows withdrawn
    // one after another (a re-check going down a thousand lines) then leave
    // together, from the bottom up, at the cost of each row alone. Every other
    // change of the list, and the event loop's next turn, settles first.
    QVector<int> remove(qlonglong id, int role);
    // The withdrawn rows leave, then the rows added since come in.
    void settle();
    // Removes every row whose first column shows the path, and returns each
    // removed row's first item's data of role.
    QVector<int> removeFile(const QString &path, int role);
    // Gives every row of the id the path as its file (the window that checked
    // the line was saved under a new name).
    void moveToFile(qlonglong id, const QString &path);

private:
    // A sort of the model moved the rows' contents: each id's rows are now
    // those its contents went to.
    void followSortedContents(const QVector<int> &target);
    // Puts the row in its sorted place (see add()).
    void insert(const QList<QStandardItem *> &items);
    // Whether the row's sorted place is after every row of the list.
    bool goesLast(const QList<QStandardItem *> &items) const;
    // Settles at the event loop's next turn.
    void settleLater();
    void removeLeaving();
    // Removes the rows, given from the bottom up.
    void removeRuns(const QVector<int> &rows);
    // The same, from the end of the list.
    void removeAtEnd(const QVector<int> &rows);
    // Deletes the waiting row whose first item this is.
    void dropArriving(const QStandardItem *first);
    // True when row a belongs before row b in the sort indicator's order.
    bool before(const QStandardItem *a, const QStandardItem *b) const;
    // Whether the row stands in order with the rows next to it.
    bool inOrderAt(int row) const;
    int sortColumn() const;
    // Tells the view, at the event loop's next turn, that line numbers changed.
    void lineNumbersChanged();
    void showLineNumbers();

    QTreeView *view;
    ReportModel *model;
    QMetaObject::Connection settleBeforeSort;
    QMetaObject::Connection followSort;
    int idColumn;
    int lineColumn;
    // The rows of one id, and the line they all show (a renumbering to it
    // changes nothing); -1 while they show different lines.
    struct Rows {
        QVector<QStandardItem *> firsts;
        int line = -1;
    };
    QHash<qlonglong, Rows> rowsOfId;
    // The first items of the rows withdrawn since the last settle, and the
    // rows added since the first of them, in the order they came.
    QVector<QStandardItem *> leaving;
    QVector<QList<QStandardItem *>> arriving;
    // Rows put between others since the last settle; past manyRows the rows
    // of a run wait and come in together (see add() and settle()).
    static constexpr int manyRows = 64;
    // Past this many rows withdrawn together, they leave from the end.
    static constexpr int manyLeaving = 256;
    int placedBetween = 0;
    bool sorted = true; // the rows stand in the order of the sort indicator
    bool lineNumbersPending = false; // the view has not heard of every renumbering yet
};

#endif // REPORTROWS_H
