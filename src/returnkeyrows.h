#ifndef RETURNKEYROWS_H
#define RETURNKEYROWS_H

#include <QModelIndex>
#include <QObject>

#include <functional>

class QAbstractItemView;

// Return or Enter on a list's current row does what a double click on the row
// does, so that a user of the keyboard reaches it too. A child of the view;
// the key goes no further when it acted.
class ReturnKeyRows : public QObject
{
public:
    ReturnKeyRows(QAbstractItemView *view, std::function<void(const QModelIndex &)> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *view;
    std::function<void(const QModelIndex &)> action;
};

#endif // RETURNKEYROWS_H
