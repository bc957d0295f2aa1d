// The dialog designer's document window: its MDI area with the canvas, the
// object toolbar and its grid rules, the toolbox, the property panel and the
// status bar.

#include "catalogues.h"
#include "designerkinds.h"
#include "desktoplook.h"
#include "dragplayer.h"
#include "mdichildbuilder.h"
#include "mdichilddialogdummy.h"
#include "propertyeditor.h"
#include "propertyeditormodel.h"
#include "testsupport.h"
#include "tqpushbutton.h"

#include <QAction>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Renders an icon at 16 by 16 into an image, so icons from the program and from resource files
// compare pixel for pixel.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Loads the file as a QIcon, so both sides of a comparison go through the same rendering.
QImage imageOf(const QString &path)
{
    return imageOf(QIcon(path));
}

// Searches the actions of the builder's first QToolBar for an exact text match; callers check for
// the nullptr returned when none has it.
QAction *actionNamed(MdiChildBuilder &builder, const QString &text)
{
    for (QAction *action : builder.findChild<QToolBar *>()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Shown and active, so that its shortcuts reach it.
void showActive(MdiChildBuilder &builder)
{
    builder.resize(900, 700);
    builder.show();
    QApplication::setActiveWindow(&builder);
}

// Each press goes through QTest::keySequence to the builder, so it resolves through the window's
// shortcuts as a keyboard would; showActive must have run first.
void pressKeys(MdiChildBuilder &builder, const QKeySequence &keys, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keySequence(&builder, keys);
}

// The given button is both the event's button and its held buttons, and sendEvent delivers it
// synchronously, so its effects, drags included, are done when this returns.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The model's index() writes a debug line on every call, which a shown panel
// makes by the thousand; they are kept out of the test log.
QtMessageHandler testLog = nullptr;

// Drops only debug messages containing QModelIndex(; everything else, warnings included, goes on
// to the handler that was in place before initTestCase.
void withoutIndexLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.contains(QLatin1String("QModelIndex(")))
        return;
    testLog(type, context, message);
}

} // namespace

// Tests build their own parentless MdiChildBuilder, on the stack except in closesWithoutDeleting,
// so no window state carries over from one test to the next.
class TestDesignerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mdiAreaHoldsTheCanvas();
    void objectToolbar_data();
    void objectToolbar();
    void objectToolbarStaysInTheWindow();
    void gridSizeBounds();
    void gridHiddenDisablesSizes();
    void switchesReachTheCanvas();
    void toolboxLayout();
    void toolboxButtonDrags();
    void toolboxPicturesShowOnEveryDesktop_data();
    void toolboxPicturesShowOnEveryDesktop();
    void toolboxDropOnCanvas();
    void propertiesDock();
    void dockTitlesShowWhole_data();
    void dockTitlesShowWhole();
    void statusBar();
    void debugLines();
    void closesWithoutDeleting();
};

void TestDesignerWindow::initTestCase()
{
    // Installed once for the whole test case; the handler it replaces is kept in testLog for
    // withoutIndexLines to forward to.
    testLog = qInstallMessageHandler(withoutIndexLines);
}

void TestDesignerWindow::mdiAreaHoldsTheCanvas()
{
    // The canvas must be the single sub-window of the MDI area, which is the central widget, with
    // a fixed background and scroll bars only as needed.
    MdiChildBuilder builder(nullptr);
    QVERIFY(!builder.parent());
    QCOMPARE(builder.centralWidget(), builder.mdiArea);
    QCOMPARE(builder.mdiArea->background(), QBrush(QColor(140, 181, 255)));
    QCOMPARE(builder.mdiArea->viewMode(), QMdiArea::SubWindowView);
    QCOMPARE(builder.mdiArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(builder.mdiArea->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    const QList<QMdiSubWindow *> windows = builder.mdiArea->subWindowList();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->widget(), builder.canvas);

    builder.show();
    QVERIFY(builder.canvas->isVisible());
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Input Request"));
    QVERIFY(builder.canvas->dialogMenuBar->isHidden());
    // The sub-window's close button asks the canvas, which refuses.
    QVERIFY(!windows[0]->close());
    QVERIFY(windows[0]->isVisible());
    // Still one sub-window: the refused close leaves it in the area.
    QCOMPARE(builder.mdiArea->subWindowList().size(), 1);
}

void TestDesignerWindow::objectToolbar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("tip");
    // One row per toolbar action; the icon is a file name under the controls resource folder, and
    // an empty QKeySequence means no shortcut.
    QTest::addColumn<bool>("checkable");
    QTest::addRow("align") << "Align To Grid" << "alignToGrid.bmp" << QKeySequence("Ctrl+L")
                           << "Toggle to turn on or off auto-align." << true;
    QTest::addRow("grid") << "Show Grid" << "grid.bmp" << QKeySequence("Ctrl+G")
                          << "Toggle to show or hide the snap-in grid." << true;
    QTest::addRow("increase") << "Increase Grid Size" << "grid_plus.bmp" << QKeySequence("Ctrl+=")
                              << "Increase the grid size." << false;
    QTest::addRow("decrease") << "Decrease Grid Size" << "grid_minus.bmp" << QKeySequence("Ctrl+-")
                              << "Decrease the grid size." << false;
    QTest::addRow("selection") << "Object Selection" << "selectable.png" << QKeySequence()
                               << "Disable object selection." << true;
    QTest::addRow("generate") << "Generate Code" << "generate.png" << QKeySequence("F5")
                              << "Generate mSL code for this dialog." << false;
}

void TestDesignerWindow::objectToolbar()
{
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, tip);
    QFETCH(bool, checkable);
    MdiChildBuilder builder(nullptr);
    auto *toolbar = builder.findChild<QToolBar *>();
    QCOMPARE(toolbar->windowTitle(), QStringLiteral("Object Toolbar"));
    QCOMPARE(toolbar->iconSize(), QSize(16, 16));
    QStringList order;
    for (QAction *action : toolbar->actions())
        order << action->text();
    // Every row also checks the full order of the six actions.
    QCOMPARE(order, QStringList({"Align To Grid", "Show Grid", "Increase Grid Size", "Decrease Grid Size",
                                 "Object Selection", "Generate Code"}));

    QAction *action = actionNamed(builder, text);
    QVERIFY(action);
    QCOMPARE(imageOf(action->icon()), imageOf(":/guiToolbar/resources/img_assets/controls/" + icon));
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->statusTip(), tip);
    QCOMPARE(action->isCheckable(), checkable);
    // Checkable actions start checked, so Align To Grid, Show Grid and Object Selection begin
    // checked; the others are unchecked.
    QCOMPARE(action->isChecked(), checkable);
    QVERIFY(action->isEnabled());
}

// The spacing moves by 2 within 4 and 30, and the size actions stop at the bounds.
// Torn off, the toolbar would stay over the other tabs of the main window and
// switch a designer no longer shown: it stays in its window.
void TestDesignerWindow::objectToolbarStaysInTheWindow()
{
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    builder.setAnimated(false); // a toolbar put back goes to its place at once
    auto *toolbar = builder.findChild<QToolBar *>();
    // However the drag ends, the toolbar must be docked again, in the builder window and visible.
    TestSupport::dragToolBarAway(toolbar);
    QVERIFY(!toolbar->isFloating());
    QCOMPARE(toolbar->window(), &builder);
    QVERIFY(toolbar->isVisible());
}

void TestDesignerWindow::gridSizeBounds()
{
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    MdiChildDialogDummy *canvas = builder.canvas;

    // The spacing starts at 8: ten presses of 2 reach 28, and one more reaches the upper bound 30,
    // which disables increase.
    pressKeys(builder, QKeySequence("Ctrl+="), 10);
    QCOMPARE(canvas->getGridSize(), 28);
    QVERIFY(builder.incGridAction->isEnabled());
    pressKeys(builder, QKeySequence("Ctrl+="), 1);
    QCOMPARE(canvas->getGridSize(), 30);
    QVERIFY(!builder.incGridAction->isEnabled());
    QVERIFY(builder.decGridAction->isEnabled());
    pressKeys(builder, QKeySequence("Ctrl+="), 3); // a disabled action does nothing
    QCOMPARE(canvas->getGridSize(), 30);
    pressKeys(builder, QKeySequence("Ctrl+-"), 1);
    QCOMPARE(canvas->getGridSize(), 28);
    QVERIFY(builder.incGridAction->isEnabled());

    // From 28, eleven steps down reach 6 and one more the lower bound 4; the presses after it
    // change nothing, and increase stays enabled.
    pressKeys(builder, QKeySequence("Ctrl+-"), 11);
    QCOMPARE(canvas->getGridSize(), 6);
    QVERIFY(builder.decGridAction->isEnabled());
    pressKeys(builder, QKeySequence("Ctrl+-"), 1);
    QCOMPARE(canvas->getGridSize(), 4);
    QVERIFY(!builder.decGridAction->isEnabled());
    pressKeys(builder, QKeySequence("Ctrl+-"), 2);
    QCOMPARE(canvas->getGridSize(), 4);
    QVERIFY(builder.incGridAction->isEnabled());

    // A fresh window starts at 8 again, so two presses reach 4 and disable decrease at once.
    MdiChildBuilder fresh(nullptr);
    showActive(fresh);
    pressKeys(fresh, QKeySequence("Ctrl+-"), 2);
    QCOMPARE(fresh.canvas->getGridSize(), 4);
    QVERIFY(!fresh.decGridAction->isEnabled());
}

void TestDesignerWindow::gridHiddenDisablesSizes()
{
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    QAction *grid = actionNamed(builder, QStringLiteral("Show Grid"));
    // trigger() works through the actions directly: eleven steps of 2 from 8 reach 30.
    for (int i = 0; i < 11; ++i)
        builder.incGridAction->trigger();
    QCOMPARE(builder.canvas->getGridSize(), 30);

    // Hiding the grid clears the check, tells the canvas and disables both size actions, whatever
    // the spacing.
    pressKeys(builder, QKeySequence("Ctrl+G"), 1);
    QVERIFY(!grid->isChecked());
    QVERIFY(!builder.canvas->gridVisible);
    QVERIFY(!builder.incGridAction->isEnabled() && !builder.decGridAction->isEnabled());
    pressKeys(builder, QKeySequence("Ctrl+-"), 1); // the spacing changes only while the grid shows
    QCOMPARE(builder.canvas->getGridSize(), 30);

    // Shown again, each size action comes back only if its bound is not reached: at 30 only
    // decrease.
    pressKeys(builder, QKeySequence("Ctrl+G"), 1);
    QVERIFY(builder.canvas->gridVisible);
    QVERIFY(!builder.incGridAction->isEnabled());
    QVERIFY(builder.decGridAction->isEnabled());

    // In between the bounds both come back.
    builder.decGridAction->trigger();
    // The spacing is 28 now, between the bounds, so hiding and showing the grid must bring both
    // actions back.
    grid->trigger();
    grid->trigger();
    QVERIFY(builder.incGridAction->isEnabled() && builder.decGridAction->isEnabled());
}

void TestDesignerWindow::switchesReachTheCanvas()
{
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    MdiChildDialogDummy *canvas = builder.canvas;
    // Ctrl+L toggles the canvas's snapIn, which starts on, as its action starts checked.
    pressKeys(builder, QKeySequence("Ctrl+L"), 1);
    QVERIFY(!canvas->snapIn);
    pressKeys(builder, QKeySequence("Ctrl+L"), 1);
    QVERIFY(canvas->snapIn);

    DragPlayer player;
    TQPushButton button(QStringLiteral("gui/check"), nullptr);
    // The queued drag runs when the press below starts one, dropping a gui/check control at (50,
    // 50) on the canvas, which leaves a selection.
    player.queue(dragTo(canvas, {QPoint(50, 50)}));
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    QVERIFY(canvas->selected);
    // The spy starts after the drop, so it counts only what the selection switch emits.
    QSignalSpy selections(canvas, &MdiChildDialogDummy::newSelection);
    // Turning selection off clears the selection and emits one newSelection naming the canvas with
    // the kind window.
    builder.objSelectAction->trigger();
    QVERIFY(!canvas->objectSelection);
    QVERIFY(!canvas->selected);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections[0][0].value<QWidget *>(), canvas);
    QCOMPARE(selections[0][1].toString(), QStringLiteral("window"));
    // Turning it back on selects nothing and emits nothing further.
    builder.objSelectAction->trigger();
    QVERIFY(canvas->objectSelection);
    QVERIFY(!canvas->selected);
    QCOMPARE(selections.size(), 1);
    // Nothing connects the canvas's selection to the window yet.
    QVERIFY(!builder.selectedObject && builder.selectedKind.isEmpty());
}

// Nineteen buttons, two a row in toolbox order; the Menubar alone in the last row.
void TestDesignerWindow::toolboxLayout()
{
    MdiChildBuilder builder(nullptr);
    builder.show();
    QDockWidget *dock = builder.toolBox;
    QCOMPARE(dock->windowTitle(), QStringLiteral("  ToolBox"));
    QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable);
    QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    QCOMPARE(dock->maximumHeight(), 280);
    QCOMPARE(builder.dockWidgetArea(dock), Qt::LeftDockWidgetArea);

    auto *grid = qobject_cast<QGridLayout *>(dock->widget()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 0);
    QCOMPARE(grid->contentsMargins(), QMargins());
    // Nineteen buttons, two to a row, take ten rows, the last one half full.
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->count(), 19);
    const QVector<DesignerKind> &kinds = designerKinds();
    QCOMPARE(kinds.size(), 19);
    const QStringList tips{"Button", "Edit Box", "Password Edit Box", "Rich Edit Box", "Label", "Hyperlink Label",
                           "Combo Box", "List Box", "Check List Box", "Check Box", "Radio List Box",
                           "Radio Button", "Image Icon", "Group Box", "Tab Control", "Tab Page",
                           "Vertical Scroll Bar", "Horizontal Scroll Bar", "Menubar"};
    for (int i = 0; i < kinds.size(); ++i) {
        // Kind i sits at row i / 2, column i % 2: the Menubar, i = 18, lands at row 9, column 0.
        QLayoutItem *item = grid->itemAtPosition(i / 2, i % 2);
        auto *button = item ? qobject_cast<TQPushButton *>(item->widget()) : nullptr;
        QVERIFY2(button, qPrintable(kinds[i].name));
        QCOMPARE(button->mimeType, "gui/" + kinds[i].name);
        QCOMPARE(button->toolTip(), tips[i]);
        QVERIFY(button->isFlat());
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->cursor().shape(), Qt::OpenHandCursor);
        // Pictures are named after the kind with .bmp, except the menu, which uses menu.png.
        const QString file = kinds[i].name == QLatin1String("menu") ? "menu.png" : kinds[i].name + ".bmp";
        QCOMPARE(imageOf(button->icon()), imageOf(":/toolbox/resources/img_assets/toolbox/" + file));
    }
    QCOMPARE(qobject_cast<TQPushButton *>(grid->itemAtPosition(9, 0)->widget())->mimeType,
             QStringLiteral("gui/menu"));
    QVERIFY(!grid->itemAtPosition(9, 1));
}

// The left button drags the kind out; no button ever makes it look pressed or click.
void TestDesignerWindow::toolboxPicturesShowOnEveryDesktop_data()
{
    // The rows it adds carry the int column scheme fetched below.
    DesktopLook::addSchemeRows();
}

// Each toolbox button shows a picture and no text: every picture stands out
// from the toolbox as its button draws it, the Label's black letters on a
// dark desktop too.
void TestDesignerWindow::toolboxPicturesShowOnEveryDesktop()
{
    QFETCH(int, scheme);
    DesktopLook look{DesktopLook::Scheme(scheme)};
    MdiChildBuilder builder(nullptr);
    builder.show();
    for (TQPushButton *button : builder.toolBox->widget()->findChildren<TQPushButton *>()) {
        const QImage image = button->grab().toImage();
        // The picture's 16 by 16 square centred on the button: a 40 by 30 button gives the square
        // from (12, 7).
        const QRect picture(QPoint(button->width() / 2 - 8, button->height() / 2 - 8), QSize(16, 16));
        const QColor ground = image.pixelColor(1, 1); // a flat button shows what lies behind it
        // The tooltip names the button whose square fails the check.
        QVERIFY2(inkPixels(image, picture, ground) >= 12, qPrintable(button->toolTip()));
    }
}

void TestDesignerWindow::toolboxButtonDrags()
{
    TQPushButton button(QStringLiteral("gui/radio"), nullptr);
    QSignalSpy pressed(&button, &QPushButton::pressed);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    DragPlayer player;
    // Starts true so that the check below fails if the queued callback never runs.
    bool downDuringDrag = true;
    player.queue([&](const DesignerDrag::Request &) { downDuringDrag = button.isDown(); });

    // The left press starts exactly one drag, a copy from this button carrying only the format
    // gui/radio with an empty payload, and the button is no longer down while it runs.
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    QCOMPARE(player.drags.size(), 1);
    QCOMPARE(player.drags[0].source.data(), &button);
    QCOMPARE(player.drags[0].action, Qt::CopyAction);
    QCOMPARE(player.drags[0].data, (QMap<QString, QByteArray>{{"gui/radio", QByteArray()}}));
    QVERIFY(!downDuringDrag);

    // Right and middle presses start no drag, and after the left release no pressed or clicked
    // signal has come at all.
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton);
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3), Qt::MiddleButton);
    QCOMPARE(player.drags.size(), 1);
    sendMouse(&button, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton);
    QVERIFY(!button.isDown());
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(clicked.size(), 0);
}

// From the toolbox onto the canvas in its sub-window, as a user drags it.
void TestDesignerWindow::toolboxDropOnCanvas()
{
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    TQPushButton *list = nullptr;
    // Finds the List Box button by its format among the toolbox's buttons.
    for (auto *button : builder.toolBox->findChildren<TQPushButton *>()) {
        if (button->mimeType == QLatin1String("gui/list"))
            list = button;
    }
    QVERIFY(list);
    DragPlayer player;
    // The drag passes (30, 30) and ends at (61, 45); with snapping on, the drop lands on the grid
    // of 8 at (56, 40), while the position field keeps the unsnapped last point.
    player.queue(dragTo(builder.canvas, {QPoint(30, 30), QPoint(61, 45)}));
    sendMouse(list, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
    QCOMPARE(builder.canvas->items.size(), 1);
    QCOMPARE(builder.canvas->items[0]->kind, QStringLiteral("list"));
    QCOMPARE(builder.canvas->items[0]->widget->geometry(), QRect(56, 40, 100, 80));
    QCOMPARE(builder.positionLabel->text(), QStringLiteral("  61, 45"));
}

void TestDesignerWindow::propertiesDock()
{
    MdiChildBuilder builder(nullptr);
    builder.show();
    QDockWidget *dock = builder.propertiesDock;
    QCOMPARE(dock->windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable);
    QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    // The properties dock starts on the right, opposite the toolbox, with the property editor
    // first in its vertical layout.
    QCOMPARE(builder.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QVERIFY(qobject_cast<QVBoxLayout *>(dock->widget()->layout()));
    QCOMPARE(dock->widget()->layout()->itemAt(0)->widget(), builder.propertyEditor);
    QVERIFY(builder.propertyEditor->isVisible());
    QVERIFY(qobject_cast<PropertyEditorListModel *>(builder.propertyEditor->model()));
}

void TestDesignerWindow::dockTitlesShowWhole_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QFont>("font");
    // The font the test platform gives, and the one an X desktop without
    // settings of its own gives the program.
    for (const QString &code : catalogueCodes()) {
        for (const QFont &font : {QApplication::font(), QFont(QStringLiteral("Sans Serif"), 9)})
            QTest::addRow("%s %dpt", qPrintable(code), font.pointSize()) << code << font;
    }
}

// Each dock's title, as the window starts, looks as it does with room to
// spare: the toolbox, two buttons wide, cut its title short ("Tool...").
void TestDesignerWindow::dockTitlesShowWhole()
{
    QFETCH(QString, catalogue);
    QFETCH(QFont, font);
    const QFont original = QApplication::font();
    // The application font is set before the window is built, and the scope guard puts the old
    // font back even when a check returns early.
    QApplication::setFont(font);
    const auto restoreFont = qScopeGuard([&original] { QApplication::setFont(original); });
    // Loaded before the builder is made, so the window starts with that catalogue in place.
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    for (QDockWidget *dock : {builder.toolBox, builder.propertiesDock}) {
        // The title's strip from its leading edge, short of the far edge.
        const int width = dock->width() - 6;
        const auto leadingStrip = [dock, width] {
            // In a right-to-left layout the title starts at the right, so the strip is taken from
            // the right end: a dock 200 wide gives width 194 and left 6, and once widened to 350
            // the same 194 columns start at 156.
            const int left = dock->isRightToLeft() ? dock->width() - width : 0;
            return dock->grab(QRect(left, 0, width, dock->fontMetrics().height())).toImage();
        };
        const QImage asStarted = leadingStrip();
        // The dock widens by 150, and the posted events are flushed so the new width takes effect
        // before the next grab.
        builder.resizeDocks({dock}, {dock->width() + 150}, Qt::Horizontal);
        QCoreApplication::sendPostedEvents();
        QVERIFY(dock->width() > width + 100);
        // A title cut short at the starting width would draw differently once the dock is wider,
        // so the two strips must match pixel for pixel.
        QVERIFY2(leadingStrip() == asStarted, qPrintable(dock->windowTitle()));
    }
}

void TestDesignerWindow::statusBar()
{
    MdiChildBuilder builder(nullptr);
    QStatusBar *bar = builder.statusBar();
    // The first direct QLabel child of the status bar, expected to be empty and leftmost.
    auto *empty = bar->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(empty && empty->text().isEmpty());

    // The position field, then the size field: a 16 by 16 picture and its text.
    QCOMPARE(builder.canvas->positionLabel, builder.positionLabel);
    QLabel *size = builder.canvas->sizeLabel;
    QVERIFY(size && size != builder.positionLabel);
    // Before the window is shown, both fields read two spaces and 0, 0.
    QCOMPARE(builder.positionLabel->text(), QStringLiteral("  0, 0"));
    QCOMPARE(size->text(), QStringLiteral("  0, 0"));
    const QString pictures[] = {":/statusbar/resources/img_assets/status/ruler.png",
                                ":/statusbar/resources/img_assets/window.png"};
    QLabel *texts[] = {builder.positionLabel, size};
    // Each field is a widget in the status bar whose horizontal layout, with no spacing or
    // margins, holds the picture and then the text label.
    for (int i = 0; i < 2; ++i) {
        QWidget *field = texts[i]->parentWidget();
        QCOMPARE(field->parentWidget(), bar);
        auto *layout = qobject_cast<QHBoxLayout *>(field->layout());
        QVERIFY(layout && layout->spacing() == 0 && layout->contentsMargins() == QMargins());
        QCOMPARE(layout->count(), 2);
        auto *picture = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), QSize(16, 16));
        QCOMPARE(picture->pixmap().toImage(), imageOf(pictures[i]));
        QCOMPARE(layout->itemAt(1)->widget(), texts[i]);
    }

    // Shown, the canvas tells its size and the pointer's place.
    builder.show();
    const QSize canvasSize = builder.canvas->size();
    // The size field shows two spaces, then the canvas's width and height as shown.
    QCOMPARE(size->text(), QStringLiteral("  %1, %2").arg(canvasSize.width()).arg(canvasSize.height()));
    // A move with no button held updates the position field with the point on the canvas.
    sendMouse(builder.canvas, QEvent::MouseMove, QPoint(17, 23), Qt::NoButton);
    QCOMPARE(builder.positionLabel->text(), QStringLiteral("  17, 23"));
    // Left to right: the empty label, the position, the size.
    QVERIFY(empty->x() < builder.positionLabel->parentWidget()->x());
    QVERIFY(builder.positionLabel->parentWidget()->x() < size->parentWidget()->x());
}

void TestDesignerWindow::debugLines()
{
    MdiChildBuilder builder(nullptr);
    showActive(builder);
    // Each expected debug line is declared before the step that prints it; QTest fails the test if
    // a declared message never comes, and keeps it out of the log.
    QTest::ignoreMessage(QtDebugMsg, "@@@@@@@@@@@@@@@@@");
    // A left press on the builder window itself prints the first line, and F5, the Generate Code
    // shortcut, prints the second.
    sendMouse(&builder, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    QTest::ignoreMessage(QtDebugMsg, "Code Generation goes here...");
    pressKeys(builder, QKeySequence("F5"), 1);
}

void TestDesignerWindow::closesWithoutDeleting()
{
    // The QPointer becomes null if the window is deleted, which lets the test see whether close
    // deleted it.
    QPointer<MdiChildBuilder> builder = new MdiChildBuilder(nullptr);
    builder->show();
    QVERIFY(builder->close());
    // Deferred deletions are flushed, so a deleteLater issued by close would have run before the
    // check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(builder);
    QVERIFY(!builder->isVisible());
    // The test owns the window and deletes it itself.
    delete builder;
}

PENDRA_TEST_MAIN(TestDesignerWindow)
#include "tst_designerwindow.moc"
