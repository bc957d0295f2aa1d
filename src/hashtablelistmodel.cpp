#include "hashtablelistmodel.h"

#include "mirccommandtext.h"
#include "mirclink.h"

#include <algorithm>

namespace {

// A typed key as a command can carry it: spaces become "_" (mIRC would take
// the first word as the key and the rest as data); empty for spaces only.
QString storableKey(const QString &typed)
{
    if (QString(typed).remove(QLatin1Char(' ')).isEmpty())
        return QString();
    return QString(typed).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The questions and commands of one edit go to mIRC in one batch: one
// connection, and a mIRC that stops answering part-way is waited for once.
class EditBatch : public MircLink::Batch
{
public:
    EditBatch() : MircLink::Batch(MircLink::instance()) {}
};

} // namespace

HashTableListModel::HashTableListModel(QObject *parent) : QAbstractListModel(parent)
{
}

int HashTableListModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return count;
}

int HashTableListModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 2;
}

QVariant HashTableListModel::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || window == 0 || !isCell(index))
        return QVariant();
    const QString cell =
        index.column() == 0 ? QStringLiteral("$hget(%1,%2).item") : QStringLiteral("$hget(%1,%2).data");
    return ask(cell.arg(table, QString::number(index.row() + 1)));
}

bool HashTableListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || window == 0 || !isCell(index))
        return false;
    EditBatch batch;
    const QString text = value.toString();
    if (index.column() == 0) {
        rename(index.row(), text);
        return true;
    }
    // The command names the item by its number; an item that has gone, or
    // whose key a command cannot carry, is left alone.
    const QString key = keyOf(index.row());
    if (!addressable(key)) {
        if (!key.isEmpty())
            emit keyUnnamable();
        return true;
    }
    const QString number = QString::number(index.row() + 1);
    if (!sendEdit(QStringLiteral("//!.hadd %1 $hget(%1, %2).item %3")
                      .arg(table, number, MircCommandText::literal(text))))
        return true;
    // mIRC takes the command word by word: what it holds now may differ from
    // the text, in its spaces.
    const QString held = ask(QStringLiteral("$hget(%1, %2).data").arg(table, number));
    if (isAnswering() && held != text && !MircLink::mayBeCut(held))
        emit valueAltered(held);
    return true;
}

void HashTableListModel::rename(int row, const QString &text)
{
    const QString newKey = storableKey(text);
    if (newKey.isEmpty())
        return;
    const QString oldKey = keyOf(row);
    if (!addressable(oldKey)) {
        if (!oldKey.isEmpty())
            emit keyUnnamable();
        return;
    }
    // mIRC compares item names ignoring case, so a change of case alone is no
    // change: the add would change the item itself, and the delete then remove it.
    if (oldKey.compare(newKey, Qt::CaseInsensitive) == 0) {
        if (oldKey != newKey)
            emit caseOnlyRename(oldKey, newKey);
        return;
    }
    const QString add =
        QStringLiteral("//!.hadd %1 %2 $hget(%1, %4).data")
            .arg(table, MircCommandText::literal(newKey), QString::number(row + 1));
    const QString remove = QStringLiteral("//!.hdel %1 %2").arg(table, MircCommandText::literal(oldKey));
    if (!MircLink::fitsBlock(add) || !MircLink::fitsBlock(remove)) {
        emit editTooLong();
        return;
    }
    beginResetModel();
    send(add);
    // $hget(table, key) answers "" for a missing item and for an empty one
    // alike; only a found item proves that the add went through.
    if (!itemNamed(newKey).isEmpty())
        send(remove);
    endResetModel();
}

QVariant HashTableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section == 0 ? QStringLiteral("Key") : QStringLiteral("Value");
}

Qt::ItemFlags HashTableListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void HashTableListModel::setTable(const QString &name, HWND newWindow)
{
    beginResetModel();
    table = MircCommandText::literal(name);
    window = newWindow;
    recount();
    endResetModel();
}

QString HashTableListModel::tableName() const
{
    return table;
}

void HashTableListModel::refresh()
{
    beginResetModel();
    recount();
    endResetModel();
}

void HashTableListModel::addItem(const QString &key)
{
    const QString newKey = storableKey(key);
    if (newKey.isEmpty())
        return;
    const QString add = QStringLiteral("//!.hadd %1 %2").arg(table, MircCommandText::literal(newKey));
    if (!MircLink::fitsBlock(add)) {
        emit editTooLong();
        return;
    }
    EditBatch batch;
    const QString existing = itemNamed(newKey);
    if (!existing.isEmpty()) {
        emit keyTaken(existing);
        return;
    }
    beginResetModel();
    send(add);
    recount();
    endResetModel();
}

QModelIndex HashTableListModel::addNewItem()
{
    EditBatch batch;
    if (ask(QStringLiteral("$version")).toDouble() < 7.27)
        return QModelIndex();
    beginResetModel();
    // The answers come from the other program: the search for a free name is bounded.
    int n = 1;
    while (n <= MircLink::MaxListedFiles
           && !ask(QStringLiteral("$hfind(%1, new_item_%2)").arg(table, QString::number(n))).isEmpty())
        ++n;
    const bool found = n <= MircLink::MaxListedFiles;
    if (found)
        send(QStringLiteral("//!.hadd %1 new_item_%2").arg(table, QString::number(n)));
    recount();
    endResetModel();
    if (!found)
        return QModelIndex();
    const QString position =
        ask(QStringLiteral("$hfind(%1, *, 0, w, if ($1 == new_item_%2) halt)").arg(table, QString::number(n)));
    return index(position.toInt(nullptr, 10) - 1, 1);
}

void HashTableListModel::removeItems(const QList<int> &rows)
{
    EditBatch batch;
    beginResetModel();
    // Every deletion renumbers the items after it: all keys first.
    QStringList keys;
    bool unnamable = false;
    for (int row : rows) {
        if (row < 0 || row >= count)
            continue;
        const QString key = keyOf(row);
        if (addressable(key))
            keys << key;
        else
            unnamable = unnamable || !key.isEmpty();
    }
    for (const QString &key : qAsConst(keys))
        send(QStringLiteral("//!.hdel %1 %2").arg(table, MircCommandText::literal(key)));
    recount();
    endResetModel();
    if (unnamable)
        emit keyUnnamable();
}

bool HashTableListModel::tableExists() const
{
    return !ask(QStringLiteral("$hget(%1)").arg(table)).isEmpty();
}

bool HashTableListModel::isCell(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < count && index.column() < 2;
}

QString HashTableListModel::ask(const QString &expression) const
{
    if (stopped)
        return QString();
    bool cutOff = false;
    MircLink *link = MircLink::instance();
    const QString answer = link->evaluate(window, expression, &cutOff);
    stopped = cutOff || link->hasQuit(window);
    return answer;
}

bool HashTableListModel::hasQuit() const
{
    return MircLink::instance()->hasQuit(window);
}

void HashTableListModel::send(const QString &line)
{
    if (!stopped)
        MircLink::instance()->command(window, line);
}

bool HashTableListModel::sendEdit(const QString &line)
{
    if (!MircLink::fitsBlock(line)) {
        emit editTooLong();
        return false;
    }
    send(line);
    return true;
}

QString HashTableListModel::keyOf(int row) const
{
    return ask(QStringLiteral("$hget(%1, %2).item").arg(table, QString::number(row + 1)));
}

QString HashTableListModel::itemNamed(const QString &key) const
{
    return ask(QStringLiteral("$hfind(%1, %2)").arg(table, MircCommandText::literal(key)));
}

bool HashTableListModel::addressable(const QString &key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char(' '));
}

void HashTableListModel::recount()
{
    stopped = false;
    // 0 for an answer that is not a number or is negative; never above what a view can lay out.
    count = std::clamp(ask(QStringLiteral("$hget(%1, 0).item").arg(table)).toInt(nullptr, 10), 0, MaxItems);
}
