#include "propertyeditormodel.h"

#include <QColor>
#include <QDebug>

PropertyEditorListModel::PropertyEditorListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QModelIndex PropertyEditorListModel::index(int row, int column, const QModelIndex &parent) const
{
    qDebug() << row << column << parent;
    if (column > 5)
        return QModelIndex();
    return createIndex(row, column);
}

int PropertyEditorListModel::rowCount(const QModelIndex &parent) const
{
    // Below a row there is nothing: index() does not look at the parent, so a
    // row counting rows of its own would hold the list again, and again below
    // that, which the tree view's expand-all keys follow for ever.
    return parent.isValid() ? 0 : 10;
}

int PropertyEditorListModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant PropertyEditorListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole)
        return QStringLiteral("XX");
    if (role == Qt::BackgroundRole)
        return index.row() % 2 ? QColor(226, 237, 253) : QColor(Qt::white);
    // The rows are light whatever the desktop's colours: their text is dark
    // on them, where a dark desktop's light text colour would not show.
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black);
    return QVariant();
}

QVariant PropertyEditorListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    return section == 0 ? tr("Property") : tr("Value");
}
