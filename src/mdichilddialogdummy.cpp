/*
 * Serves as the designer's canvas: the dialog being drawn, onto which controls are dragged, moved
 * and resized. One hidden template widget per droppable kind is the ghost that follows a drag of a
 * new control. A drop makes a real control of that kind and records it as a DesignItem in items.
 * Placed controls and their scroll viewports are filtered here, so a press selects the control and
 * starts a move drag, while pointer moves over a corner band of the selected control start a
 * resize drag; during those drags the control itself is the ghost. Selection changes go out
 * through newSelection, with the canvas and the window kind when nothing is selected.
 */
#include "mdichilddialogdummy.h"

#include "colourcontrast.h"
#include "designerdrag.h"
#include "designergeometry.h"
#include "designerkinds.h"
#include "menuseam.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolTip>

namespace {

// These are the drag payload formats. A move carries the press point inside the control as "x y",
// a resize carries the corner handle's number, and a menu drag carries only its format.
const QString movedFormat = QStringLiteral("gui.moved");
const QString resizeFormat = QStringLiteral("gui.resize");
const QString menuFormat = QStringLiteral("gui/menu");
const QString windowKind = QStringLiteral("window");

// Position of a droppable kind among the templates.
int templateIndex(const QString &kind)
{
    // Only droppable kinds are counted, in the same order createTemplates walks them, so the
    // result indexes templates. The result is -1 when the kind is not a droppable one.
    int index = 0;
    for (const DesignerKind &each : designerKinds()) {
        if (!each.droppable())
            continue;
        if (each.name == kind)
            return index;
        ++index;
    }
    return -1;
}

Qt::CursorShape bandCursor(CornerHandle handle)
{
    // The top-right and bottom-left corners resize along the rising diagonal, the other two along
    // the falling one.
    return handle == TopRightHandle || handle == BottomLeftHandle ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
}

// One grid cell: its top-left pixel the dot's colour, the rest clear. Tiled, it gives a
// dot every spacing pixels in both directions at the cost of one fill; a point
// drawn apiece made a paint of a 1900 by 1000 canvas at spacing 4 take 17 ms.
QPixmap gridTile(int spacing, const QColor &dot)
{
    QImage tile(spacing, spacing, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    tile.setPixelColor(0, 0, dot);
    return QPixmap::fromImage(tile);
}

QString pairText(const char *format, int first, int second)
{
    return QString::fromLatin1(format).arg(first).arg(second);
}

} // namespace

MdiChildDialogDummy::MdiChildDialogDummy(QWidget *parent)
    : QMainWindow(parent, Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Input Request"));
    setWindowIcon(QIcon(QStringLiteral(":/general/resources/img_assets/frmIcon.png")));
    setMinimumSize(300, 250);
    setAcceptDrops(true);
    // Mouse tracking makes mouseMoveEvent arrive without a button held, so the position label and
    // resize cursor follow the bare pointer.
    setMouseTracking(true);
    createTemplates();
    createMenuBar();
}

MdiChildDialogDummy::~MdiChildDialogDummy()
{
    // This deletes the DesignItem records kept in items.
    qDeleteAll(items);
}

void MdiChildDialogDummy::createTemplates()
{
    for (const DesignerKind &kind : designerKinds()) {
        if (!kind.droppable())
            continue;
        QWidget *widget = kind.create(this);
        // Each template waits hidden at the canvas's origin at its kind's default size, until a
        // drag of that kind shows it and moves it.
        widget->setGeometry(QRect(QPoint(0, 0), kind.size));
        widget->hide();
        templates.append(widget);
    }
}

void MdiChildDialogDummy::createMenuBar()
{
    dialogMenuBar = new QMenuBar(this);
    dialogMenuBar->addMenu(QStringLiteral("Menu Item"));
    setMenuBar(dialogMenuBar);
    // The menu bar stays hidden until a menu drag is dropped on the canvas.
    dialogMenuBar->hide();
    dialogMenuBar->setAcceptDrops(true);
    dialogMenuBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dialogMenuBar, &QWidget::customContextMenuRequested, this, &MdiChildDialogDummy::menuBarContextMenu);
}

void MdiChildDialogDummy::menuBarContextMenu(QPoint point)
{
    QMenu menu;
    // Item-level entries appear only when the right click falls on a menu title; the menu-bar
    // entries always appear.
    if (dialogMenuBar->actionAt(point)) {
        menu.addAction(tr("Rename"));
        menu.addAction(tr("Add Menu Item"));
        menu.addAction(tr("Add Submenu"));
    }
    menu.addAction(QStringLiteral("Add Main Menu Item"));
    menu.addAction(QStringLiteral("Remove Menubar"));
    MenuSeam::exec(&menu, dialogMenuBar->mapToGlobal(point));
}

void MdiChildDialogDummy::menuAdd()
{
}

void MdiChildDialogDummy::incGrid()
{
    // There are no bounds here: the builder disables its size actions at 4 and 30.
    gridSize += 2;
    repaint();
}

void MdiChildDialogDummy::decGrid()
{
    gridSize -= 2;
    repaint();
}

void MdiChildDialogDummy::setPositionLabel(QLabel *label)
{
    positionLabel = label;
}

void MdiChildDialogDummy::setSizeLabel(QLabel *label)
{
    sizeLabel = label;
}

DesignItem *MdiChildDialogDummy::findItem(QObject *obj) const
{
    for (DesignItem *item : items) {
        if (item->widget == obj)
            return item;
    }
    return nullptr;
}

DesignItem *MdiChildDialogDummy::pressedItem(QObject *obj) const
{
    // A scroll area's presses arrive at its viewport, which placeGhost also filters, so viewports
    // are matched before the controls themselves.
    for (DesignItem *item : items) {
        auto *area = qobject_cast<QAbstractScrollArea *>(item->widget);
        if (area && area->viewport() == obj)
            return item;
    }
    return findItem(obj);
}

QWidget *MdiChildDialogDummy::placedSource(const QDropEvent *event) const
{
    // The result is null for a drag that does not come from a placed control, such as one from the
    // toolbox.
    DesignItem *item = findItem(DesignerDrag::source(event));
    return item ? item->widget : nullptr;
}

void MdiChildDialogDummy::setGridVisible(bool visible)
{
    gridVisible = visible;
    repaint();
}

void MdiChildDialogDummy::setSnapIn(bool snap)
{
    snapIn = snap;
}

void MdiChildDialogDummy::objSelect(bool select)
{
    objectSelection = select;
    if (!select)
        clearSelection();
}

void MdiChildDialogDummy::clearSelection()
{
    selected = nullptr;
    repaint();
    // With nothing selected, the canvas itself is reported as the selection, with the window kind.
    emit newSelection(this, windowKind);
}

// --- presses and pointer moves -----------------------------------------------

// A press comes with events of its own: the second press of a double click
// arrives as a double click, a right press brings the control's context menu.
bool MdiChildDialogDummy::eventFilter(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool pressing =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu;
    // With selection off, every event reaches the control, so it can be clicked and typed in as in
    // a running dialog.
    if (!objectSelection || !pressing)
        return QMainWindow::eventFilter(obj, event);
    DesignItem *item = pressedItem(obj);
    if (!item)
        return QMainWindow::eventFilter(obj, event);
    if (type == QEvent::MouseButtonPress)
        pressControl(item, static_cast<QMouseEvent *>(event));
    // Double clicks and context menus on a control are swallowed too, so the control never acts on
    // them while selection is on; only a plain press selects.
    return true;
}

void MdiChildDialogDummy::pressControl(DesignItem *item, QMouseEvent *press)
{
    // The press gave the control the keyboard focus before it came here:
    // typed keys would edit it, or move its slider.
    setFocus(Qt::MouseFocusReason);
    selected = item->widget;
    emit newSelection(item->widget, item->kind);
    repaint();
    // Only the left button drags; a right press just selects. The payload is the press point
    // inside the control, e.g. "12 5", which moveGhost subtracts to keep that point under the
    // pointer.
    if (press->button() == Qt::LeftButton) {
        auto *data = new QMimeData;
        data->setData(movedFormat, pairText("%1 %2", press->x(), press->y()).toLatin1());
        DesignerDrag::run(item->widget, data, Qt::MoveAction);
    }
}

void MdiChildDialogDummy::mousePressEvent(QMouseEvent *)
{
    clearSelection();
}

void MdiChildDialogDummy::mouseMoveEvent(QMouseEvent *event)
{
    if (positionLabel)
        positionLabel->setText(pairText("  %1, %2", event->x(), event->y()));
    // The cursor goes back to the arrow on each move; a diagonal cursor is set only while the
    // pointer is on a corner band of the selected control.
    setCursor(Qt::ArrowCursor);
    if (!selected)
        return;
    const CornerHandle handle = cornerBandAt(selected->geometry(), event->pos());
    if (handle == NoHandle)
        return;
    setCursor(bandCursor(handle));
    auto *data = new QMimeData;
    // The payload is the handle's number, which resizeGhost reads back.
    data->setData(resizeFormat, QByteArray::number(handle));
    DesignerDrag::run(selected, data, Qt::MoveAction);
    setCursor(Qt::SizeFDiagCursor);
}

// --- painting and size -------------------------------------------------------

void MdiChildDialogDummy::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    QPainter painter(this);
    // The canvas lies on the desktop's window colour: the dots and handles
    // keep their own colours where those stand out from it, and are drawn
    // black or white where they would not (on a dark desktop).
    const QColor ground = palette().color(backgroundRole());
    if (gridVisible) {
        // Only the exposed part, the tile laid from the canvas's corner.
        const QRect area = event->rect() & QRect(0, 0, width() + 1, height() + 1);
        // Passing the area's top-left as the tiling offset keeps the dots at multiples of the
        // spacing from the canvas's corner. For example, an exposed rectangle starting at (13, 7)
        // with spacing 4 starts in the tile at (1, 3), so its first dots fall at x 16 and y 8.
        painter.drawTiledPixmap(area, gridTile(gridSize, ColourContrast::readableOn(Qt::black, ground)),
                                area.topLeft());
    }
    if (!selected)
        return;
    // Outlines of 5 by 5 pixels off the four corners, each filled inside.
    const QRect control = selected->geometry();
    // The top boxes start 6 pixels above the control and the bottom ones just below it. The left
    // boxes start 4 pixels left of its left edge, the right ones 3 pixels inside its right edge.
    const QPoint corners[] = {{control.left() - 4, control.top() - 6},
                              {control.right() - 3, control.top() - 6},
                              {control.left() - 4, control.bottom() + 1},
                              {control.right() - 3, control.bottom() + 1}};
    painter.setPen(ColourContrast::readableOn(Qt::blue, ground));
    const QColor fill = ColourContrast::readableOn(QColor(31, 28, 27), ground);
    for (const QPoint &corner : corners) {
        painter.drawRect(QRect(corner, QSize(5, 5)));
        painter.fillRect(QRect(corner + QPoint(1, 1), QSize(4, 4)), fill);
    }
}

void MdiChildDialogDummy::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    repaint();
    // The size is shown as "  width, height", the form the builder's label starts with.
    if (sizeLabel)
        sizeLabel->setText(pairText("  %1, %2", width(), height()));
}

void MdiChildDialogDummy::closeEvent(QCloseEvent *event)
{
    // Every close is refused, so the canvas cannot be closed.
    event->ignore();
}

// --- drags -------------------------------------------------------------------

bool MdiChildDialogDummy::pickGhost(const QMimeData *data)
{
    const QString kind = droppableKindIn(*data);
    // An empty kind means the drag is not a new control of a droppable kind. The ghost is cleared,
    // and the callers go on to the other kinds of drag.
    if (kind.isEmpty()) {
        ghost = nullptr;
        return false;
    }
    // The ghost chosen on the first event of a drag is kept for its later moves; dragEnterEvent
    // clears it before each new drag.
    if (!ghost) {
        ghost = templates.value(templateIndex(kind));
        ghostKind = kind;
    }
    return true;
}

void MdiChildDialogDummy::dragEnterEvent(QDragEnterEvent *event)
{
    // A template ghost still shown under the last placed control is hidden now; a placed control
    // used as the ghost stays where it is.
    if (ghost && !findItem(ghost))
        ghost->hide();
    ghost = nullptr;
    // The drag is accepted for a new control from the toolbox, a placed control being moved or
    // resized, or a menu drag.
    if (pickGhost(event->mimeData()) || placedSource(event) || event->mimeData()->hasFormat(menuFormat))
        event->acceptProposedAction();
}

void MdiChildDialogDummy::dragMoveEvent(QDragMoveEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!pickGhost(data)) {
        QWidget *source = placedSource(event);
        if (!source)
            return; // a Menubar drag keeps the acceptance of its enter, so that it can drop
        // Moving or resizing a placed control uses that control itself as the ghost, so it changes
        // live and the drop has nothing left to do.
        ghost = source;
    }
    event->acceptProposedAction();
    if (data->hasFormat(resizeFormat)) {
        if (!resizeGhost(event))
            return;
    } else {
        moveGhost(event);
    }
    // The canvas is repainted 100 ms after each move, redrawing the grid and the handles around
    // the ghost's new place.
    QTimer::singleShot(100, this, [this] { update(); });
}

bool MdiChildDialogDummy::resizeGhost(QDragMoveEvent *event)
{
    const int handle = QString::fromLatin1(event->mimeData()->data(resizeFormat)).toInt();
    // Only the top-left handle changes the geometry; a drag of another handle is accepted and
    // leaves the control as it is.
    if (handle != TopLeftHandle)
        return true;
    setCursor(Qt::SizeFDiagCursor);
    const std::optional<QRect> resized = resizedFromTopLeft(ghost->geometry(), event->pos(), gridSize, snapIn);
    // When resizedFromTopLeft gives no rectangle, the ghost keeps its geometry and the repaint
    // that follows is skipped.
    if (!resized)
        return false;
    ghost->setGeometry(*resized);
    return true;
}

void MdiChildDialogDummy::moveGhost(QDragMoveEvent *event)
{
    QPoint offset;
    if (event->mimeData()->hasFormat(movedFormat)) {
        const QStringList numbers = QString::fromLatin1(event->mimeData()->data(movedFormat)).split(QLatin1Char(' '));
        // A press at (12, 5) inside the control with the pointer at (100, 50) gives the corner
        // (88, 45) before snapping. A new control has no offset, so its top-left follows the
        // pointer.
        offset = QPoint(numbers.value(0).toInt(), numbers.value(1).toInt());
        if (QWidget *source = placedSource(event))
            selected = source;
    }
    const QPoint corner = snapPoint(event->pos() - offset, gridSize, snapIn);
    ghost->move(corner);
    // The tooltip shows the snapped corner, while the position label shows the pointer itself.
    QToolTip::showText(QCursor::pos() + QPoint(10, 10), pairText("(%1,%2)", corner.x(), corner.y()));
    if (positionLabel)
        positionLabel->setText(pairText("  %1, %2", event->pos().x(), event->pos().y()));
    ghost->show();
}

void MdiChildDialogDummy::dragLeaveEvent(QDragLeaveEvent *)
{
    // Only a template ghost is hidden; a placed control keeps the place it was dragged to.
    if (ghost && !findItem(ghost)) {
        ghost->hide();
        ghost = nullptr;
    }
}

void MdiChildDialogDummy::dropEvent(QDropEvent *event)
{
    if (ghost && findItem(ghost))
        return; // moved or resized while the drag went on
    if (event->mimeData()->hasFormat(menuFormat)) {
        // A menu drag only reveals the menu bar; it places no control.
        dialogMenuBar->show();
        return;
    }
    if (!ghost)
        return;
    placeGhost();
}

// A new control of the ghost's kind where the ghost is; the ghost stays
// under it until the next drag enters.
void MdiChildDialogDummy::placeGhost()
{
    QWidget *widget = designerKind(ghostKind)->create(this);
    if (isScrollingKind(ghostKind))
        static_cast<QAbstractScrollArea *>(widget)->viewport()->installEventFilter(this);
    // The new control is announced even with selection off, but the handles move to it only while
    // selection is on.
    emit newSelection(widget, ghostKind);
    widget->setGeometry(ghost->geometry());
    // The record ties the kind to the widget, so findItem and pressedItem can find the control
    // later.
    items.append(new DesignItem{ghostKind, widget});
    widget->show();
    widget->installEventFilter(this);
    if (objectSelection) {
        selected = widget;
        repaint();
    }
}
