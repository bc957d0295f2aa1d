#ifndef DESIGNERKINDS_H
#define DESIGNERKINDS_H

#include <QSize>
#include <QString>
#include <QVector>

class QMimeData;
class QWidget;

// One kind of control the dialog designer offers.
struct DesignerKind
{
    QString name;        // its drag format is "gui/" + name
    QString toolboxText; // tool tip of its toolbox button
    QString iconFile;    // below the toolbox's image folder
    QSize size;          // default size of a placed control
    // A new widget of the kind, a child of parent; null for the kinds that place no widget.
    QWidget *(*create)(QWidget *parent);

    bool droppable() const { return create != nullptr; }
};

// The 19 kinds in toolbox order. Tab Page and Menubar place no widget: the
// first cannot be placed yet, and a Menubar drop shows the canvas's menu bar.
const QVector<DesignerKind> &designerKinds();

// The kind of that name, or null.
const DesignerKind *designerKind(const QString &name);

// The drag format of a kind: "gui/" followed by its name.
QString designerFormat(const QString &kind);

// The first droppable kind, in toolbox order, whose drag format the data carries;
// empty when it carries none.
QString droppableKindIn(const QMimeData &data);

// The kinds that scroll their content: their presses arrive at the viewport.
bool isScrollingKind(const QString &kind);

#endif // DESIGNERKINDS_H
