#ifndef MDICHILDDIALOGDUMMY_H
#define MDICHILDDIALOGDUMMY_H

#include <QMainWindow>
#include <QString>
#include <QVector>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QMenuBar;
class QMimeData;

// One control placed on the canvas.
struct DesignItem
{
    QString kind; // a kind name of designerKinds()
    QWidget *widget = nullptr;
};

// The surface of the dialog designer: it stands for the mIRC dialog being
// drawn. Toolbox kinds dropped on it become controls; a press on a control
// selects it and drags it along, the selected control's top-left corner band
// resizes it. A dot grid, the selection's handles and two labels of the
// designer window (cursor position, canvas size) show where things are. It
// cannot be closed.
class MdiChildDialogDummy : public QMainWindow
{
    Q_OBJECT

public:
    explicit MdiChildDialogDummy(QWidget *parent);
    ~MdiChildDialogDummy() override;

    // The grid spacing plus or minus 2; the caller keeps it within 4 to 30.
    void incGrid();
    void decGrid();
    // The labels stay the window's; the canvas writes their texts.
    void setPositionLabel(QLabel *label);
    void setSizeLabel(QLabel *label);
    int getGridSize() const { return gridSize; }
    // The record of the placed control, or null.
    DesignItem *findItem(QObject *obj) const;

    // One hidden template per droppable kind, in toolbox order; a template
    // follows a toolbox drag as its ghost.
    QVector<QWidget *> templates;
    // What follows the current drag: a template, or the placed control being
    // moved or resized.
    QWidget *ghost = nullptr;
    QString ghostKind;
    QLabel *positionLabel = nullptr;
    QLabel *sizeLabel = nullptr;
    // The selected control; null means the canvas itself.
    QWidget *selected = nullptr;
    bool gridVisible = true;
    bool snapIn = true;
    bool objectSelection = true;
    int gridSize = 8;
    QVector<DesignItem *> items; // in drop order
    QMenuBar *dialogMenuBar = nullptr;

signals:
    // The object now selected and its kind; the canvas and "window" for none.
    void newSelection(QWidget *obj, QString str);

public slots:
    void setGridVisible(bool visible);
    void setSnapIn(bool snap);
    // Off also clears the selection.
    void objSelect(bool select);
    // The menu bar's entries are not designed yet.
    void menuAdd();

protected:
    // Presses on the placed controls and their viewports select and drag them;
    // while object selection is on, no press reaches a control.
    bool eventFilter(QObject *obj, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Takes the template of the first kind the data carries as ghost, unless
    // there is a ghost already; false, and no ghost, when it carries none.
    bool pickGhost(const QMimeData *data);
    void createTemplates();
    void createMenuBar();
    void menuBarContextMenu(QPoint point);
    // The placed control of this canvas that the event's drag comes from, or null.
    QWidget *placedSource(const QDropEvent *event) const;
    // The placed control that a press on obj (a control or a viewport) is for, or null.
    DesignItem *pressedItem(QObject *obj) const;
    // Selects the control, and a left press drags it.
    void pressControl(DesignItem *item, QMouseEvent *press);
    // False when the drag changed nothing that needs painting.
    bool resizeGhost(QDragMoveEvent *event);
    void moveGhost(QDragMoveEvent *event);
    // Turns the template ghost into a new placed control.
    void placeGhost();
    void clearSelection();
};

#endif // MDICHILDDIALOGDUMMY_H
