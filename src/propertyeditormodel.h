#ifndef PROPERTYEDITORMODEL_H
#define PROPERTYEDITORMODEL_H

#include <QAbstractListModel>

// The property panel's model: ten placeholder rows of "XX" in the columns
// "Property" and "Value", with no real properties behind them yet.
class PropertyEditorListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PropertyEditorListModel(QObject *parent);

    // Writes its arguments to the debug output on every call.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    // Ten at the top, none below a row.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

#endif // PROPERTYEDITORMODEL_H
