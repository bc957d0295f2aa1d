#ifndef MDICHILDBUILDER_H
#define MDICHILDBUILDER_H

#include <QMainWindow>
#include <QString>

class MdiChildDialogDummy;
class PropertyEditor;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMouseEvent;

// The dialog designer's document window: the canvas as the only sub-window of
// an MDI area, an object toolbar for the grid, snapping and object selection,
// a toolbox of control kinds to drag onto the canvas, a property panel that
// holds placeholders so far, and a status bar with the cursor position and the
// canvas size. It neither deletes itself when closed nor announces its
// closing: whoever closes it removes its tab and deletes it.
class MdiChildBuilder : public QMainWindow
{
    Q_OBJECT

public:
    // The parent is not used: the window becomes a tab page of the main window.
    explicit MdiChildBuilder(QWidget *parent);

    QMdiArea *mdiArea = nullptr;
    MdiChildDialogDummy *canvas = nullptr;
    QDockWidget *toolBox = nullptr;
    PropertyEditor *propertyEditor = nullptr;
    QDockWidget *propertiesDock = nullptr;
    QLabel *positionLabel = nullptr;
    QAction *incGridAction = nullptr;
    QAction *decGridAction = nullptr;
    QAction *objSelectAction = nullptr;
    // What newSelection was last told; nothing connects it yet.
    QWidget *selectedObject = nullptr;
    QString selectedKind;

public slots:
    void newSelection(QWidget *obj, QString str);
    void mousePressEvent(QMouseEvent *event) override;
    // The size actions follow the grid: both off while it is hidden.
    void showGridTriggered(bool checked);
    // The spacing changes by 2 within 4 to 30; the actions stop at the bounds.
    void incGridSize();
    void decGridSize();
    void generateCode();
    // Property editing has no field to read from yet.
    void textValueChanged();

private:
    void buildObjectToolbar();
    void buildToolBox();
    void buildPropertiesDock();
    void buildStatusBar();
};

#endif // MDICHILDBUILDER_H
