#ifndef HASHTABLELISTMODEL_H
#define HASHTABLELISTMODEL_H

#include "windowhandle.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <limits>

// A live, two-column view (key, value) of one hash table of a running mIRC.
// Nothing is cached but the number of items: every cell is a query sent to that
// mIRC when a view asks for it, and every edit is a command sent to it. Row r
// is mIRC's item number r + 1; the model never sorts. Once that mIRC stops
// answering (or quits), the model asks it nothing more (its cells are empty)
// until the next refresh or table choice, so it costs one timeout per refresh
// at most.
class HashTableListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The height of a row in the viewer: the item count is capped so that all
    // rows together stay within int range.
    static constexpr int ViewRowHeight = 22;
    static constexpr int MaxItems = std::numeric_limits<int>::max() / ViewRowHeight;

    explicit HashTableListModel(QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // The key (column 0) or the value of a cell, asked of mIRC now.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Column 0 renames the item, column 1 sets its value.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows the named table of the mIRC whose main window is given.
    void setTable(const QString &name, HWND window);
    // The table's name as it is written into requests, in the literal form
    // that keys and values take: a name of other characters than letters,
    // digits and "_" is a "$+(...)" call that joins its parts.
    QString tableName() const;
    // Counts the items again and lets every view re-read every row.
    void refresh();
    // Adds an item with no data; spaces in the key become "_", a key of
    // spaces only adds nothing. A key that the table holds already, in any
    // letter case, adds nothing either: mIRC would empty that item's data.
    void addItem(const QString &key);
    // Adds an item named new_item_n with the first free n; the index of its
    // value cell, or an invalid index when that mIRC is older than 7.27, no
    // free name was found or the new item was not found afterwards.
    QModelIndex addNewItem();
    // Deletes the items of these rows (rows as they are before the first deletion).
    void removeItems(const QList<int> &rows);
    // Whether that mIRC still holds the table, asked of it now.
    bool tableExists() const;
    // Whether that mIRC answered every question since the last recount; once
    // it has not (it stopped answering, or quit), every cell reads empty.
    bool isAnswering() const { return !stopped; }
    // Whether that mIRC has quit since the table was chosen.
    bool hasQuit() const;

signals:
    // An edit was not sent: its command does not fit the link's shared block.
    void editTooLong();
    // An item was not added: the table holds one of that name (as mIRC writes it).
    void keyTaken(const QString &key);
    // An item was not changed or deleted: its key holds a space, and a command
    // cannot name it (mIRC would take the first word for the key).
    void keyUnnamable();
    // A value was set, but mIRC holds it otherwise than it was typed (as it
    // keeps no runs of spaces in a command, nor spaces at either end).
    void valueAltered(const QString &held);
    // A key was not changed: the new one differs from it in letter case alone,
    // which mIRC does not tell apart.
    void caseOnlyRename(const QString &oldKey, const QString &newKey);

private:
    // A cell of this model that mIRC can be asked about.
    bool isCell(const QModelIndex &index) const;
    QString ask(const QString &expression) const;
    void send(const QString &line);
    // Sends an edit's command; one that does not fit the block is refused (false).
    bool sendEdit(const QString &line);
    // The key of row (from 0), asked of mIRC; empty when the item has gone.
    QString keyOf(int row) const;
    // The item of that name as the table holds it (mIRC ignores letter case),
    // asked of mIRC; empty when there is none.
    QString itemNamed(const QString &key) const;
    // Whether a command can carry the key: mIRC splits an evaluated line into
    // words, so a key that is empty or holds a space would name another item.
    static bool addressable(const QString &key);
    void recount();
    void rename(int row, const QString &newKey);

    QString table;
    HWND window = 0;
    int count = 0;
    mutable bool stopped = false; // the mIRC stopped answering, or quit, since the last recount
};

#endif // HASHTABLELISTMODEL_H
