/*
 * Builds the dialog designer's window around one canvas and keeps the toolbar's grid actions in
 * step with it. The constructor makes the MDI area and the canvas first, then the toolbar,
 * toolbox, properties dock and status bar. The toolbar connects its actions to the canvas, and the
 * status bar hands the canvas its two labels, so the canvas must exist before either is built.
 * Grid size changes pass through this class, which asks the canvas for its spacing after each one
 * to enable or disable the size actions.
 */
#include "mdichildbuilder.h"

#include "deferrediconengine.h"
#include "designerkinds.h"
#include "mdichilddialogdummy.h"
#include "propertyeditor.h"
#include "tqpushbutton.h"

#include <QAction>
#include <QDebug>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QStyleOptionDockWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// These are bounds of the canvas's grid spacing, used only to enable or disable the size actions;
// the canvas itself does not check them.
constexpr int smallestGrid = 4;
constexpr int largestGrid = 30;

const QString controlIcons = QStringLiteral(":/guiToolbar/resources/img_assets/controls/");

// A dock that sits left, right or below and can be moved, but neither closed nor floated.
QDockWidget *movableDock(const QString &title, QWidget *content, QWidget *window)
{
    auto *dock = new QDockWidget(title, window);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setWidget(content);
    return dock;
}

// The narrowest width at which the dock shows its whole title.
int titleWidth(const QDockWidget *dock)
{
    // The option is filled the way the dock's title bar is drawn, with a fixed 1000-pixel width,
    // so the style reports how much of that width is left for the text.
    QStyleOptionDockWidget option;
    option.initFrom(dock);
    option.title = dock->windowTitle();
    option.movable = dock->features().testFlag(QDockWidget::DockWidgetMovable);
    option.closable = dock->features().testFlag(QDockWidget::DockWidgetClosable);
    option.floatable = dock->features().testFlag(QDockWidget::DockWidgetFloatable);
    option.rect.setWidth(1000);
    const int room = dock->style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, dock).width();
    // The text is cut where it is wider than its room by a fraction of a pixel.
    const int text = qCeil(QFontMetricsF(dock->font()).horizontalAdvance(option.title));
    // The result is the width taken by everything but the text, plus the text. For example, if the
    // style leaves 955 of 1000 pixels and the title measures 71.3, the result is 45 + 72 = 117.
    return option.rect.width() - room + text;
}

// A status-bar field: a 16 by 16 picture, then the text label.
QWidget *statusField(const QString &picture, QLabel *text)
{
    auto *field = new QWidget;
    auto *layout = new QHBoxLayout(field);
    // With no spacing or margins, the picture sits right against its text.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(QIcon(picture).pixmap(16, 16));
    layout->addWidget(icon);
    layout->addWidget(text);
    return field;
}

} // namespace

MdiChildBuilder::MdiChildBuilder(QWidget *)
    : QMainWindow(nullptr)
{
    // Everything below hangs off the canvas: the toolbar connects to it and the status bar hands
    // it labels, so it is made before any of the build steps.
    mdiArea = new QMdiArea;
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setViewMode(QMdiArea::SubWindowView);
    mdiArea->setBackground(QBrush(QColor(140, 181, 255)));
    setCentralWidget(mdiArea);

    canvas = new MdiChildDialogDummy(mdiArea);
    mdiArea->addSubWindow(canvas);

    buildObjectToolbar();
    buildToolBox();
    buildPropertiesDock();
    buildStatusBar();
}

void MdiChildBuilder::buildObjectToolbar()
{
    QToolBar *toolbar = addToolBar(QStringLiteral("Object Toolbar"));
    toolbar->setIconSize(QSize(16, 16));
    // Floating, it would stay over the other tabs and switch a designer no longer shown.
    toolbar->setFloatable(false);
    // Each action gets its icon from the controls folder; an empty shortcut leaves the action
    // without one.
    auto add = [toolbar](const char *icon, const QString &text, const QString &shortcut, const QString &tip) {
        QAction *action = toolbar->addAction(QIcon(controlIcons + QLatin1String(icon)), text);
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        action->setStatusTip(tip);
        return action;
    };
    // The action is checked before the connection is made, so toggled is not emitted now and the
    // canvas keeps its own starting state until the user toggles.
    auto checked = [](QAction *action) {
        action->setCheckable(true);
        action->setChecked(true);
        return action;
    };

    QAction *align = checked(add("alignToGrid.bmp", tr("Align To Grid"), tr("Ctrl+L"),
                                 tr("Toggle to turn on or off auto-align.")));
    connect(align, &QAction::toggled, canvas, &MdiChildDialogDummy::setSnapIn);
    QAction *grid = checked(add("grid.bmp", tr("Show Grid"), tr("Ctrl+G"),
                                tr("Toggle to show or hide the snap-in grid.")));
    connect(grid, &QAction::toggled, this, &MdiChildBuilder::showGridTriggered);
    incGridAction = add("grid_plus.bmp", tr("Increase Grid Size"), tr("Ctrl+="), tr("Increase the grid size."));
    connect(incGridAction, &QAction::triggered, this, &MdiChildBuilder::incGridSize);
    decGridAction = add("grid_minus.bmp", tr("Decrease Grid Size"), tr("Ctrl+-"), tr("Decrease the grid size."));
    connect(decGridAction, &QAction::triggered, this, &MdiChildBuilder::decGridSize);
    // Unchecking turns selection off on the canvas, which also clears the current selection there.
    objSelectAction = checked(add("selectable.png", tr("Object Selection"), QString(),
                                  tr("Disable object selection.")));
    connect(objSelectAction, &QAction::triggered, canvas, &MdiChildDialogDummy::objSelect);
    QAction *generate = add("generate.png", tr("Generate Code"), tr("F5"), tr("Generate mSL code for this dialog."));
    connect(generate, &QAction::triggered, this, &MdiChildBuilder::generateCode);
}

void MdiChildBuilder::buildToolBox()
{
    auto *content = new QWidget;
    auto *layout = new QGridLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    const QVector<DesignerKind> &kinds = designerKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        // The sixth kind (i = 5) lands in row 2, column 1.
        auto *button = new TQPushButton(designerFormat(kinds[i].name), content);
        button->setFlat(true);
        button->setIcon(
            DeferredIconEngine::icon(QStringLiteral(":/toolbox/resources/img_assets/toolbox/") + kinds[i].iconFile));
        button->setCursor(Qt::OpenHandCursor);
        button->setToolTip(kinds[i].toolboxText);
        layout->addWidget(button, i / 2, i % 2); // two a row
    }
    toolBox = movableDock(tr("  ToolBox"), content, this);
    toolBox->setMaximumHeight(280);
    // Two buttons wide, the toolbox would cut its title short.
    toolBox->setMinimumWidth(titleWidth(toolBox));
    addDockWidget(Qt::LeftDockWidgetArea, toolBox);
}

void MdiChildBuilder::buildPropertiesDock()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    propertyEditor = new PropertyEditor(content);
    layout->addWidget(propertyEditor);
    propertiesDock = movableDock(tr("Properties"), content, this);
    addDockWidget(Qt::RightDockWidgetArea, propertiesDock);
}

void MdiChildBuilder::buildStatusBar()
{
    auto *bar = new QStatusBar;
    setStatusBar(bar);
    // The empty label leads; the position and size fields follow. Both labels start as "  0, 0",
    // the same form the canvas later writes into them.
    bar->addWidget(new QLabel);
    positionLabel = new QLabel(QStringLiteral("  0, 0"));
    bar->addWidget(statusField(QStringLiteral(":/statusbar/resources/img_assets/status/ruler.png"), positionLabel));
    // Only the canvas keeps this label, and it rewrites the text on each resize.
    auto *sizeLabel = new QLabel(QStringLiteral("  0, 0"));
    bar->addWidget(statusField(QStringLiteral(":/statusbar/resources/img_assets/window.png"), sizeLabel));
    canvas->setPositionLabel(positionLabel);
    canvas->setSizeLabel(sizeLabel);
}

void MdiChildBuilder::newSelection(QWidget *obj, QString str)
{
    selectedObject = obj;
    selectedKind = str;
}

void MdiChildBuilder::mousePressEvent(QMouseEvent *)
{
    qDebug("@@@@@@@@@@@@@@@@@");
}

void MdiChildBuilder::showGridTriggered(bool checked)
{
    canvas->setGridVisible(checked);
    const int spacing = canvas->getGridSize();
    // Each action is enabled only while the grid shows and the spacing has room that way: at
    // spacing 30 with the grid shown, only decrease is enabled, and a hidden grid turns both off.
    incGridAction->setEnabled(checked && spacing < largestGrid);
    decGridAction->setEnabled(checked && spacing > smallestGrid);
}

void MdiChildBuilder::incGridSize()
{
    canvas->incGrid();
    // Stepping from 28 to 30 turns the increase action off. Decrease is turned on unconditionally,
    // since the spacing has just grown.
    if (canvas->getGridSize() >= largestGrid)
        incGridAction->setEnabled(false);
    decGridAction->setEnabled(true);
}

void MdiChildBuilder::decGridSize()
{
    canvas->decGrid();
    // Stepping from 6 to 4 fails the test of being at least 5 and turns the decrease action off;
    // increase always has room again.
    if (canvas->getGridSize() < smallestGrid + 1)
        decGridAction->setEnabled(false);
    incGridAction->setEnabled(true);
}

void MdiChildBuilder::generateCode()
{
    qDebug("Code Generation goes here...");
}

void MdiChildBuilder::textValueChanged()
{
}
