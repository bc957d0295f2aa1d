/*
 * Sets up the property panel as a flat list over its own model, with one whole row selectable, and
 * editing started when a row becomes current or is clicked again.
 */
#include "propertyeditor.h"

#include "propertyeditormodel.h"

PropertyEditor::PropertyEditor(QWidget *parent)
    : QTreeView(parent)
{
    setAlternatingRowColors(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setModel(new PropertyEditorListModel(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked);
}
