#ifndef MDIHASHTABLEVIEWER_H
#define MDIHASHTABLEVIEWER_H

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>

class HashTableListModel;
struct MircInstance;
class MircLink;
class QAction;
class QCloseEvent;
class QComboBox;
class QItemSelection;
class QTableView;
class QToolBar;
class QVBoxLayout;

// The document window in which the user picks a hash table of any usable
// running mIRC and views and edits it live. It deletes itself when closed and
// says so from its destructor.
class MdiHashTableViewer : public QMainWindow
{
    Q_OBJECT

public:
    // The parent is not used: the window becomes a tab page of the main window.
    explicit MdiHashTableViewer(QWidget *parent);
    ~MdiHashTableViewer() override;

signals:
    void closing(MdiHashTableViewer *win);

public slots:
    // The view's context menu: copies the clicked cell's text or mSL code for it.
    void customContextMenu(QPoint point);

protected:
    // A viewer never refuses to close.
    void closeEvent(QCloseEvent *event) override;

private:
    // Lists every table of every usable mIRC, once.
    void fillTableChooser();
    // The tables of one instance, for peerTimeoutMs at most.
    void addTableEntries(MircLink *link, MircInstance *instance);
    void chooseTable(int index);
    void trackSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void forgetSelection();
    // The key of the row (from 0), asked of mIRC now.
    QString keyOf(int row) const;
    // Deletes the items of selectedRows while each row still holds the item it held when selected.
    void deleteSelectedItems();
    void dispatch(QAction *action);
    void addAnItem();
    // Says that an edit was not sent, as its command does not fit the block.
    void tellEditTooLong();
    // Says that an item was not added, as the table holds one of that name.
    void tellKeyTaken(const QString &key);
    // Says that an edit or a deletion was not sent, as the item's key holds a space.
    void tellKeyUnnamable();
    // Says that a key was not changed, as the new one differs in letter case alone.
    void tellCaseOnlyRename(const QString &oldKey, const QString &newKey);
    // Says that mIRC holds a value set otherwise than it was typed.
    void tellValueAltered(const QString &held);
    // Says that an edit was not sent, as the cell showed only the start of the item's text.
    void tellValueCut();
    // Says that an edit was not sent, as its row came to hold another item meanwhile.
    void tellRowMoved();
    // Whether the table's mIRC no longer answers; one that has quit is said
    // to have, followed by the outcome (what was not done).
    bool tellIfUnreachable(const QString &outcome);

    QWidget *centralArea;
    QVBoxLayout *centralLayout;
    QAction *addItemAction;
    QAction *deleteItemsAction;
    QAction *refreshTableAction;
    QHash<int, QString> selectedKeys; // the key each of selectedRows held when it was selected

public:
    QList<int> selectedRows; // the rows "Delete Item(s)" acts on
    HashTableListModel *model;
    QTableView *view;
    QToolBar *toolbar;
    QComboBox *tableChooser;
};

#endif // MDIHASHTABLEVIEWER_H
