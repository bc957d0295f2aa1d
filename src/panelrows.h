#ifndef PANELROWS_H
#define PANELROWS_H

#include <QList>
#include <QObject>

class QDockWidget;
class QGridLayout;
class QWidget;

// Keeps a one-row panel readable in a narrow window: while the panel is
// narrower than its row needs, the row's tail moves to a second row under its
// start and the panel's dock grows by that row; wide enough again, the tail
// goes back. The panel is never narrower than its two rows need.
class PanelRows : public QObject
{
public:
    // The widgets of tail lie in the grid's row 0, after the others; in a
    // second row they take the columns from 0 on, in their order.
    static void keep(QDockWidget *dock, QGridLayout *grid, const QList<QWidget *> &tail);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PanelRows(QDockWidget *dock, QGridLayout *grid, const QList<QWidget *> &tail);
    void fit();
    void place(bool wrapped);
    // The narrowest the grid lays its widgets out in, in one row or with the tail below.
    int width(bool wrapped) const;

    // Held as a widget: the contents have events while the dock is being destroyed.
    QWidget *dock;
    QWidget *content;
    QGridLayout *grid;
    QList<QWidget *> tail;
    QList<int> rowColumns; // the tail's columns in one row
    int rowHeight;         // the dock's highest in one row
    bool wrapped = false;
};

#endif // PANELROWS_H
