#ifndef PROPERTYEDITOR_H
#define PROPERTYEDITOR_H

#include <QTreeView>

// The dialog designer's property panel. Its model holds placeholder rows only,
// so nothing can be edited yet.
class PropertyEditor : public QTreeView
{
    Q_OBJECT

public:
    explicit PropertyEditor(QWidget *parent);
};

#endif // PROPERTYEDITOR_H
