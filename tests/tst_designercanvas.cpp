// The dialog designer's canvas, driven as a user drives it: toolbox buttons,
// presses and pointer moves start drags through the drag seam, whose plays
// send the drag events a platform would send.

#include "colourcontrast.h"
#include "designerkinds.h"
#include "desktoplook.h"
#include "dragplayer.h"
#include "mdichilddialogdummy.h"
#include "menuseam.h"
#include "testsupport.h"
#include "tqpushbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPicture>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {

// Builds the event with both the local point and its global position, then delivers it straight to
// the widget with sendEvent, so no window or hit test is involved. The held-buttons state is set
// to the button itself. A press therefore holds its button, and a move given Qt::NoButton holds
// none.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, button == Qt::NoButton ? Qt::NoButton : button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Only a press is sent, never a release. Any drag the press starts is played to its end inside
// this call, which is why tests read player.drags right after it. A control the press reaches
// stays pressed, which is what selectionSwitches checks with isDown().
void press(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, button);
}

// A pointer move without a button held, as mouse tracking reports it.
void hover(QWidget *widget, QPoint at)
{
    // The canvas reports such moves because it tracks the mouse, as startsEmpty checks. A hover
    // over a selected control's band starts a resize drag with no button held (resizeFromBand).
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton);
}

// A canvas shown on its own, with the two labels a designer window hands it.
struct Canvas {
    // The labels are declared before the canvas, so they are built before it and destroyed after
    // it. The canvas keeps their addresses for its whole life.
    QLabel position;
    QLabel size;
    // A null parent makes the canvas a top-level window, so its coordinates are the window's
    // coordinates in the tests that click through windowHandle().
    MdiChildDialogDummy canvas{nullptr};
    Canvas()
    {
        canvas.setPositionLabel(&position);
        canvas.setSizeLabel(&size);
        // Every pixel position and the "  400, 300" size label in the tests assume this 400 x 300
        // size with the canvas shown.
        canvas.resize(400, 300);
        canvas.show();
    }
};

// Drags the kind from its toolbox button onto the canvas and releases it at the point.
void dropKind(DragPlayer &player, MdiChildDialogDummy &canvas, const QString &kind, QPoint at)
{
    TQPushButton button(designerFormat(kind), nullptr);
    // The play is queued before the press because the press's drag takes the next queued play.
    player.queue(dragTo(&canvas, {at}));
    press(&button, QPoint(2, 2));
}

// The newest placed control.
QWidget *lastPlaced(const MdiChildDialogDummy &canvas)
{
    // The items are kept in placement order, so the last one is the newest. The result is null on
    // an empty canvas, and callers that go on to dereference it assume a drop has succeeded.
    return canvas.items.isEmpty() ? nullptr : canvas.items.last()->widget;
}

// What a user sees a control hold: its text, value, check or choice.
QString controlState(QWidget *control)
{
    // The casts are tried in order. QAbstractSlider covers the scroll bars, and QAbstractButton
    // covers push, check and radio buttons. Labels, combos, group boxes and tabs match none of
    // them and give an empty string, so the before/after comparisons hold for them without showing
    // anything.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *rich = qobject_cast<QTextEdit *>(control))
        return rich->toPlainText();
    if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        return QString::number(slider->value());
    // Both the checked and the held-down flags go into the text. A press that only leaves a button
    // down therefore still counts as a change.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return QStringLiteral("%1 %2").arg(button->isChecked()).arg(button->isDown());
    if (auto *list = qobject_cast<QListWidget *>(control))
        return QString::number(list->currentRow());
    return QString();
}

// The popup that the window's events opened, closed again (a control's own
// context menu runs modally); null when none opened.
struct PopupWatch {
    // The timer's connection is tied to this member. If the watch is destroyed first, the lambda
    // never runs on a destroyed object.
    QObject context;
    QByteArray opened;
    PopupWatch()
    {
        // A zero-delay timer fires at the next event-loop pass. That pass is either inside a modal
        // context menu's own loop, or the processEvents() in result(). Closing the popup lets a
        // modal loop return, so the right click in the test does not hang.
        QTimer::singleShot(0, &context, [this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                opened = popup->metaObject()->className();
                popup->close();
            }
        });
    }
    // Lets the watch look when nothing ran modally.
    QByteArray result()
    {
        // Gives the timer its turn when no modal loop ran during the click. Without this call the
        // watch would report nothing even if a non-modal popup had opened.
        QCoreApplication::processEvents();
        return opened;
    }
};

QRgb pixel(QWidget *widget, QPoint at)
{
    // Grabs the whole widget on every call. Tests that check many pixels grab once and reuse the
    // image instead.
    return widget->grab().toImage().pixel(at);
}

} // namespace

// Each slot builds its own Canvas, DragPlayer and spies, so nothing carries over between slots.
// The exception is process-wide state such as the MenuSeam responder, which menuBarContextMenu
// clears again.
class TestDesignerCanvas : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void toolboxDrop_data();
    void toolboxDrop();
    void everyKindPlaced_data();
    void everyKindPlaced();
    void everyKindShows_data();
    void everyKindShows();
    void moveControl_data();
    void moveControl();
    void resizeFromBand_data();
    void resizeFromBand();
    void pressInViewport_data();
    void pressInViewport();
    void pressesNeverReachTheControl_data();
    void pressesNeverReachTheControl();
    void tabPageRefused();
    void menuBarDrop();
    void menuBarContextMenu();
    void leaveHidesTemplateGhost();
    void foreignControlNotTaken_data();
    void foreignControlNotTaken();
    void selectionSwitches();
    void painting();
    void gridDots_data();
    void gridDots();
    void gridInOneFill();
    void marksStandOutOnEveryDesktop_data();
    void marksStandOutOnEveryDesktop();
    void labels();
    void refusesToClose();
};

// Pins the defaults that later tests depend on. A grid of 8 with snapping on is why a drop at (50,
// 60) lands at (48, 56). Object selection being on is why presses select controls instead of
// reaching them.
void TestDesignerCanvas::startsEmpty()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    QCOMPARE(canvas.windowTitle(), QStringLiteral("Input Request"));
    QCOMPARE(canvas.windowIcon().pixmap(16, 16).toImage(),
             QIcon(QStringLiteral(":/general/resources/img_assets/frmIcon.png")).pixmap(16, 16).toImage());
    QCOMPARE(canvas.minimumSize(), QSize(300, 250));
    QVERIFY(canvas.acceptDrops() && canvas.hasMouseTracking());
    QVERIFY(canvas.items.isEmpty() && !canvas.selected && !canvas.ghost);
    QVERIFY(canvas.gridVisible && canvas.snapIn && canvas.objectSelection);
    QCOMPARE(canvas.getGridSize(), 8);
    // The dialog's menu bar exists from the start but stays hidden until a menu is dropped
    // (menuBarDrop).
    QCOMPARE(canvas.menuBar(), canvas.dialogMenuBar);
    QVERIFY(canvas.dialogMenuBar->isHidden());
}

void TestDesignerCanvas::toolboxDrop_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("corner");
    // Snapping rounds each coordinate down to a multiple of the spacing of 8: 21 becomes 16 and 35
    // becomes 32. Without snapping, the corner is the cursor itself.
    QTest::addRow("snapped") << true << QPoint(21, 35) << QPoint(16, 32);
    QTest::addRow("not snapped") << false << QPoint(21, 35) << QPoint(21, 35);
}

void TestDesignerCanvas::toolboxDrop()
{
    QFETCH(bool, snap);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, corner);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    canvas.setSnapIn(snap);
    QSignalSpy selections(&canvas, &MdiChildDialogDummy::newSelection);
    DragPlayer player;
    PlayedDrag played;
    TQPushButton button(QStringLiteral("gui/button"), nullptr);
    // This lambda stands in for the platform's drag loop and runs inside the press at the end of
    // the test. A failed check inside it returns only from the lambda. played.dropped then stays
    // false, and the check after the press fails as well.
    player.queue([&](const DesignerDrag::Request &request) {
        DragEvents events(&canvas, request.data, request.action);
        played.entered = events.enter(QPoint(3, 4));
        events.move(QPoint(3, 4));
        events.move(cursor);
        // Before the drop, the button's template follows the drag.
        QVERIFY(canvas.ghost && canvas.ghost->isVisible());
        QCOMPARE(canvas.ghost->geometry(), QRect(corner, QSize(75, 23)));
        // The tooltip shows the snapped corner the control would take, while the position label
        // shows the raw cursor with two leading spaces.
        QCOMPARE(QToolTip::text(), QStringLiteral("(%1,%2)").arg(corner.x()).arg(corner.y()));
        QCOMPARE(c.position.text(), QStringLiteral("  %1, %2").arg(cursor.x()).arg(cursor.y()));
        QVERIFY(canvas.items.isEmpty());
        // The canvas has to accept the enter and the moves, or the drop would not be delivered.
        QVERIFY(events.accepted);
        events.drop(cursor);
        played.dropped = true;
    });
    press(&button, QPoint(2, 2));

    // The recorded drag shows where the toolbox drag came from: the button is its source, the
    // action is a copy, and the data is a single format with an empty payload.
    QCOMPARE(player.drags.size(), 1);
    QCOMPARE(player.drags[0].source.data(), &button);
    QCOMPARE(player.drags[0].action, Qt::CopyAction);
    QCOMPARE(player.drags[0].data, (QMap<QString, QByteArray>{{"gui/button", QByteArray()}}));
    QVERIFY(played.entered && played.dropped);
    QCOMPARE(canvas.items.size(), 1);
    QWidget *placed = lastPlaced(canvas);
    QCOMPARE(canvas.items[0]->kind, QStringLiteral("button"));
    QVERIFY(qobject_cast<QPushButton *>(placed) && placed->parent() == &canvas && placed->isVisible());
    QCOMPARE(placed->geometry(), QRect(corner, QSize(75, 23)));
    QCOMPARE(canvas.selected, placed);
    QCOMPARE(selections.size(), 1);
    // newSelection carries the widget and then its kind name, which is read here as arguments 0
    // and 1.
    QCOMPARE(selections[0][0].value<QWidget *>(), placed);
    QCOMPARE(selections[0][1].toString(), QStringLiteral("button"));
}

void TestDesignerCanvas::everyKindPlaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    // These are each kind's template sizes, and a placed control keeps them exactly.
    QTest::addRow("button") << "button" << "QPushButton" << QSize(75, 23);
    QTest::addRow("edit") << "edit" << "QLineEdit" << QSize(100, 20);
    QTest::addRow("pass") << "pass" << "QLineEdit" << QSize(100, 20);
    QTest::addRow("rich") << "rich" << "QTextEdit" << QSize(104, 84);
    QTest::addRow("text") << "text" << "QLabel" << QSize(56, 14);
    QTest::addRow("link") << "link" << "QLabel" << QSize(56, 14);
    QTest::addRow("combo") << "combo" << "QComboBox" << QSize(131, 24);
    QTest::addRow("list") << "list" << "QListWidget" << QSize(100, 80);
    QTest::addRow("checkList") << "checkList" << "QListWidget" << QSize(100, 80);
    QTest::addRow("check") << "check" << "QCheckBox" << QSize(88, 19);
    QTest::addRow("radioList") << "radioList" << "QListWidget" << QSize(100, 80);
    QTest::addRow("radio") << "radio" << "QRadioButton" << QSize(99, 19);
    QTest::addRow("icon") << "icon" << "QLabel" << QSize(150, 150);
    QTest::addRow("box") << "box" << "QGroupBox" << QSize(100, 80);
    QTest::addRow("tab") << "tab" << "QTabWidget" << QSize(150, 120);
    QTest::addRow("vscroll") << "vscroll" << "QScrollBar" << QSize(16, 160);
    QTest::addRow("hscroll") << "hscroll" << "QScrollBar" << QSize(160, 16);
}

// Each droppable kind has a hidden template of its default size, and a drop of
// it places a new widget of its class with that size.
void TestDesignerCanvas::everyKindPlaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, className);
    QFETCH(QSize, size);
    Canvas c;
    // There are 17 templates, one for each row of the data.
    QCOMPARE(c.canvas.templates.size(), 17);
    QSignalSpy selections(&c.canvas, &MdiChildDialogDummy::newSelection);
    DragPlayer player;
    dropKind(player, c.canvas, kind, QPoint(50, 60));

    QCOMPARE(c.canvas.items.size(), 1);
    QCOMPARE(c.canvas.items[0]->kind, kind);
    QWidget *placed = lastPlaced(c.canvas);
    QCOMPARE(QString::fromLatin1(placed->metaObject()->className()), className);
    // The drop at (50, 60) snaps to the default grid of 8, giving (48, 56).
    QCOMPARE(placed->geometry(), QRect(QPoint(48, 56), size));
    // After the drop, ghost still points at that kind's template, which is a separate widget from
    // the one placed.
    QWidget *ghost = c.canvas.ghost;
    QVERIFY(c.canvas.templates.contains(ghost) && ghost != placed);
    QCOMPARE(QString::fromLatin1(ghost->metaObject()->className()), className);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections[0][1].toString(), kind);
    if (kind == QLatin1String("pass")) {
        QCOMPARE(qobject_cast<QLineEdit *>(placed)->echoMode(), QLineEdit::Password);
        QCOMPARE(qobject_cast<QLineEdit *>(ghost)->echoMode(), QLineEdit::Password);
    } else if (kind == QLatin1String("edit")) {
        QCOMPARE(qobject_cast<QLineEdit *>(placed)->echoMode(), QLineEdit::Normal);
    } else if (kind.endsWith(QLatin1String("scroll"))) {
        const Qt::Orientation orientation = kind == QLatin1String("vscroll") ? Qt::Vertical : Qt::Horizontal;
        QCOMPARE(qobject_cast<QScrollBar *>(placed)->orientation(), orientation);
        QCOMPARE(qobject_cast<QScrollBar *>(ghost)->orientation(), orientation);
    }
    // Every other template stays hidden and untouched at the origin.
    for (QWidget *other : c.canvas.templates) {
        if (other != ghost)
            QVERIFY(other->isHidden() && other->pos() == QPoint(0, 0));
    }
}

void TestDesignerCanvas::everyKindShows_data()
{
    QTest::addColumn<QString>("kind");
    // The rows come from designerKinds() and keep only the droppable kinds. A new droppable kind
    // is therefore tested here without editing this list.
    for (const DesignerKind &kind : designerKinds()) {
        if (kind.droppable())
            QTest::addRow("%s", qPrintable(kind.name)) << kind.name;
    }
}

// A placed control can be seen where it is once it is no longer selected, so
// that it can be found and pressed again; a label has no text to show.
void TestDesignerCanvas::everyKindShows()
{
    QFETCH(QString, kind);
    // The empty canvas, also without a grid, is the baseline: same size, same background. Any
    // pixel that differs inside the control's area has to come from the control.
    Canvas empty;
    empty.canvas.setGridVisible(false);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    canvas.setGridVisible(false);
    DragPlayer player;
    dropKind(player, canvas, kind, QPoint(40, 40));
    // A press on bare canvas clears the selection, so the control is compared as it looks
    // unselected.
    press(&canvas, QPoint(390, 290));
    QVERIFY(!canvas.selected);

    const QRect area = lastPlaced(canvas)->geometry();
    QVERIFY(canvas.grab(area).toImage() != empty.canvas.grab(area).toImage());
}

void TestDesignerCanvas::moveControl_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("corner");
    // Pressed at (5, 7) inside, moved to (60, 70) and (63, 81).
    QTest::addRow("snapped") << true << QPoint(56, 72);
    // The control keeps the press offset, so the corner is (63 - 5, 81 - 7) = (58, 74). With
    // snapping, each coordinate goes down to a multiple of 8, giving (56, 72).
    QTest::addRow("not snapped") << false << QPoint(58, 74);
}

void TestDesignerCanvas::moveControl()
{
    QFETCH(bool, snap);
    QFETCH(QPoint, corner);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, QStringLiteral("button"), QPoint(40, 40));
    // The second drop leaves the edit selected, so the press on the button has to switch the
    // selection, and the spy sees exactly that one switch.
    dropKind(player, canvas, QStringLiteral("edit"), QPoint(200, 200));
    QWidget *button = canvas.items[0]->widget;
    QCOMPARE(canvas.selected, canvas.items[1]->widget);
    canvas.setSnapIn(snap);
    QSignalSpy selections(&canvas, &MdiChildDialogDummy::newSelection);

    player.queue([&](const DesignerDrag::Request &request) {
        QCOMPARE(canvas.selected, button); // selected by the press, before the drag
        playDrag(&canvas, request.data, request.action, {QPoint(60, 70), QPoint(63, 81)});
    });
    press(button, QPoint(5, 7));

    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections[0][0].value<QWidget *>(), button);
    QCOMPARE(selections[0][1].toString(), QStringLiteral("button"));
    const DragPlayer::Drag &drag = player.drags.last();
    QCOMPARE(drag.source.data(), button);
    QCOMPARE(drag.action, Qt::MoveAction);
    // The move drag carries the press offset inside the control as text, "x y".
    QCOMPARE(drag.data, (QMap<QString, QByteArray>{{"gui.moved", "5 7"}}));
    QCOMPARE(button->geometry(), QRect(corner, QSize(75, 23)));
    QCOMPARE(canvas.items.size(), 2); // moved, not copied
    QCOMPARE(canvas.selected, button);
    // The position label ends at the drag's last cursor point, not at the control's corner.
    QCOMPARE(c.position.text(), QStringLiteral("  63, 81"));
}

void TestDesignerCanvas::resizeFromBand_data()
{
    QTest::addColumn<QPoint>("hoverAt");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QByteArray>("handle");
    QTest::addColumn<int>("bandCursor");
    QTest::addColumn<QRect>("geometry");
    // The button is 75 x 23 at (40, 40).
    QTest::addRow("top left, up and left") << QPoint(36, 36) << true << QList<QPoint>{QPoint(29, 27)}
                                           << QByteArray("5") << int(Qt::SizeFDiagCursor) << QRect(24, 24, 91, 39);
    // The top-left row above moves to (29, 27), which snaps to (24, 24). With the bottom right
    // fixed at (115, 63), that gives 91 x 39. Here (50, 45) snaps to (48, 40), giving 67 x 23.
    QTest::addRow("top left, inwards") << QPoint(34, 40) << true << QList<QPoint>{QPoint(50, 45)} << QByteArray("5")
                                       << int(Qt::SizeFDiagCursor) << QRect(48, 40, 67, 23);
    // Once the width is down to 15, the right edge follows the cursor.
    QTest::addRow("top left, past the right edge")
        << QPoint(40, 34) << false << QList<QPoint>{QPoint(130, 40), QPoint(150, 44)} << QByteArray("5")
        << int(Qt::SizeFDiagCursor) << QRect(150, 44, 15, 19);
    // This row and the three corner rows below expect the button to stay at (40, 40, 75, 23). Only
    // their handle and band cursor differ.
    QTest::addRow("top left, straight down") << QPoint(40, 36) << true << QList<QPoint>{QPoint(40, 52)}
                                             << QByteArray("5") << int(Qt::SizeFDiagCursor) << QRect(40, 40, 75, 23);
    QTest::addRow("top right") << QPoint(118, 37) << true << QList<QPoint>{QPoint(150, 20)} << QByteArray("4")
                               << int(Qt::SizeBDiagCursor) << QRect(40, 40, 75, 23);
    QTest::addRow("bottom left") << QPoint(37, 65) << true << QList<QPoint>{QPoint(10, 100)} << QByteArray("7")
                                 << int(Qt::SizeBDiagCursor) << QRect(40, 40, 75, 23);
    QTest::addRow("bottom right") << QPoint(118, 65) << true << QList<QPoint>{QPoint(150, 100)} << QByteArray("6")
                                  << int(Qt::SizeFDiagCursor) << QRect(40, 40, 75, 23);
}

void TestDesignerCanvas::resizeFromBand()
{
    QFETCH(QPoint, hoverAt);
    QFETCH(bool, snap);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QByteArray, handle);
    QFETCH(int, bandCursor);
    QFETCH(QRect, geometry);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, QStringLiteral("button"), QPoint(40, 40));
    QWidget *button = lastPlaced(canvas);
    canvas.setSnapIn(snap);

    // -1 matches no cursor shape, so if no drag started, the comparison with bandCursor fails.
    int cursorAtStart = -1;
    player.queue([&](const DesignerDrag::Request &request) {
        // Read inside the play, this is the cursor the band set before the drag began. After the
        // drag the canvas shows Qt::SizeFDiagCursor whichever band was used.
        cursorAtStart = canvas.cursor().shape();
        playDrag(&canvas, request.data, request.action, moves);
    });
    hover(&canvas, hoverAt);

    const DragPlayer::Drag &drag = player.drags.last();
    QCOMPARE(drag.source.data(), button);
    QCOMPARE(drag.action, Qt::MoveAction);
    QCOMPARE(drag.data, (QMap<QString, QByteArray>{{"gui.resize", handle}}));
    QCOMPARE(cursorAtStart, bandCursor);
    QCOMPARE(canvas.cursor().shape(), Qt::SizeFDiagCursor);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(canvas.items.size(), 1);
    QCOMPARE(canvas.selected, button);

    // Away from the bands the pointer only shows where it is.
    const int dragsBefore = player.drags.size();
    // Hovering away from every band must start no drag and must reset the cursor to an arrow.
    hover(&canvas, QPoint(300, 250));
    QCOMPARE(player.drags.size(), dragsBefore);
    QCOMPARE(canvas.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(c.position.text(), QStringLiteral("  300, 250"));
}

void TestDesignerCanvas::pressInViewport_data()
{
    QTest::addColumn<QString>("kind");
    // These kinds are scroll areas, whose presses land on the viewport child rather than on the
    // control itself.
    for (const char *kind : {"list", "checkList", "radioList", "rich"})
        QTest::addRow("%s", kind) << QString::fromLatin1(kind);
}

// A press in the scrolling area selects the control itself and drags it.
void TestDesignerCanvas::pressInViewport()
{
    QFETCH(QString, kind);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, kind, QPoint(40, 40));
    // The button dropped second becomes the selection, so the press on the scroll area has to
    // switch the selection to it.
    dropKind(player, canvas, QStringLiteral("button"), QPoint(200, 40));
    auto *area = qobject_cast<QAbstractScrollArea *>(canvas.items[0]->widget);
    QVERIFY(area);
    auto *list = qobject_cast<QListWidget *>(area);
    if (list)
        list->addItem(QStringLiteral("first"));
    QSignalSpy selections(&canvas, &MdiChildDialogDummy::newSelection);

    // The point is in viewport coordinates, and the move data carries exactly this offset, "10 6".
    press(area->viewport(), QPoint(10, 6));

    QCOMPARE(canvas.selected, area);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections[0][0].value<QWidget *>(), area);
    QCOMPARE(selections[0][1].toString(), kind);
    QCOMPARE(player.drags.last().source.data(), area);
    QCOMPARE(player.drags.last().data, (QMap<QString, QByteArray>{{"gui.moved", "10 6"}}));
    if (list)
        QCOMPARE(list->currentRow(), -1); // the press never reached the list

    // Another button selects without a drag; the press is still taken.
    const int drags = player.drags.size();
    // A right press selects without starting a drag, and the spy still counts it as a selection.
    press(area->viewport(), QPoint(10, 6), Qt::RightButton);
    QCOMPARE(player.drags.size(), drags);
    QCOMPARE(selections.size(), 2);
    if (list)
        QCOMPARE(list->currentRow(), -1);
}

void TestDesignerCanvas::pressesNeverReachTheControl_data()
{
    QTest::addColumn<QString>("kind");
    for (const DesignerKind &kind : designerKinds()) {
        if (kind.droppable())
            QTest::addRow("%s", qPrintable(kind.name)) << kind.name;
    }
}

// Pressed as a user presses, through the canvas's window: a click, typing
// after it, a double click and a right click. While object selection is on
// none of them reaches the control: no focus, no context menu of its own (an
// edit box's Paste, a scroll bar's Bottom), no page of a scroll bar.
void TestDesignerCanvas::pressesNeverReachTheControl()
{
    QFETCH(QString, kind);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, kind, QPoint(40, 40));
    QWidget *control = lastPlaced(canvas);
    const QString before = controlState(control);
    QWindow *window = canvas.windowHandle();
    // Because the canvas is a top-level window, the control's centre in canvas coordinates is also
    // its point in the window.
    const QPoint at = control->geometry().center();
    // True when focus sits on the control or on any widget inside it.
    auto inControl = [control] {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    };

    // Going through the QWindow lets Qt deliver the click to whatever widget is under the point,
    // as a real click would. press() instead sends straight to one chosen widget.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(canvas.selected, control);
    QVERIFY(!inControl());
    // The keys cover typing, stepping a slider or list, and toggling a button. None of them may
    // change what controlState reports.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(window, key);
    QCOMPARE(controlState(control), before);

    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(controlState(control), before);

    // The watch is armed before the right click so that its zero-delay timer runs inside any modal
    // menu the click opens.
    PopupWatch watch;
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(watch.result(), QByteArray());
    QCOMPARE(canvas.selected, control);
    QVERIFY(!inControl());
    QCOMPARE(controlState(control), before);

    // With object selection off the control takes them as it always does.
    if (kind == QLatin1String("vscroll")) {
        // With object selection off, a double click 40 pixels below the bar's centre, still within
        // its 160-pixel height, must change its value. This shows the unchanged state above came
        // from the canvas taking the presses.
        canvas.objSelect(false);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 40));
        QVERIFY(controlState(control) != before);
    }
}

void TestDesignerCanvas::tabPageRefused()
{
    Canvas c;
    QSignalSpy selections(&c.canvas, &MdiChildDialogDummy::newSelection);
    DragPlayer player;
    PlayedDrag played;
    // The tab page format is refused outright: the canvas never accepts the enter, so no drop
    // arrives.
    TQPushButton button(QStringLiteral("gui/tabPage"), nullptr);
    player.queue([&](const DesignerDrag::Request &request) {
        played = playDrag(&c.canvas, request.data, request.action, {QPoint(50, 50)});
    });
    press(&button, QPoint(2, 2));
    QCOMPARE(player.drags.size(), 1);
    QVERIFY(!played.entered && !played.dropped);
    QVERIFY(c.canvas.items.isEmpty());
    QVERIFY(!c.canvas.ghost);
    QCOMPARE(selections.size(), 0);
    // A refused drag must not show any template either.
    for (QWidget *each : c.canvas.templates)
        QVERIFY(each->isHidden());
}

// The menu bar drag keeps its acceptance through its moves, so its drop
// arrives and shows the menu bar; nothing else is placed.
void TestDesignerCanvas::menuBarDrop()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    QSignalSpy selections(&canvas, &MdiChildDialogDummy::newSelection);
    DragPlayer player;
    QList<PlayedDrag> played;
    TQPushButton button(QStringLiteral("gui/menu"), nullptr);
    // Dropping twice must still leave only the one "Menu Item" entry, and the canvas must place no
    // control.
    for (int i = 0; i < 2; ++i) {
        player.queue([&](const DesignerDrag::Request &request) {
            // Two moves check that the acceptance given on entering is kept through every move,
            // not just the first.
            played << playDrag(&canvas, request.data, request.action, {QPoint(50, 50), QPoint(80, 90)});
        });
        press(&button, QPoint(2, 2));
        QCOMPARE(played.size(), i + 1);
        QVERIFY(played[i].entered && played[i].dropped);
        QVERIFY(canvas.dialogMenuBar->isVisible());
        QCOMPARE(canvas.dialogMenuBar->actions().size(), 1);
        QCOMPARE(canvas.dialogMenuBar->actions()[0]->text(), QStringLiteral("Menu Item"));
    }
    QVERIFY(canvas.items.isEmpty());
    QCOMPARE(selections.size(), 0);
}

void TestDesignerCanvas::menuBarContextMenu()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, QStringLiteral("menu"), QPoint(50, 50));
    QMenuBar *bar = canvas.dialogMenuBar;
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(bar->acceptDrops());

    QList<QStringList> shown;
    // The responder replaces showing the menu. It records each menu's texts and picks an action
    // without running a modal loop.
    MenuSeam::setResponder([&shown](QMenu *menu) {
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        shown << texts;
        return menu->actions().last(); // "Remove Menubar", which does nothing yet
    });
    const QRect entry = bar->actionGeometry(bar->actions()[0]);
    // The signal is emitted directly, as the bar would emit it. The first point is on the entry;
    // the second is 40 pixels right of it, on the bar's empty part, where only the fixed actions
    // are offered.
    emit bar->customContextMenuRequested(entry.center());
    emit bar->customContextMenuRequested(QPoint(entry.right() + 40, entry.center().y()));
    // The responder is cleared so that later menus in this process are shown normally.
    MenuSeam::setResponder({});

    const QStringList fixed{"Add Main Menu Item", "Remove Menubar"};
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], QStringList({"Rename", "Add Menu Item", "Add Submenu"}) + fixed);
    QCOMPARE(shown[1], fixed);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->actions().size(), 1);
}

void TestDesignerCanvas::leaveHidesTemplateGhost()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    TQPushButton button(QStringLiteral("gui/combo"), nullptr);
    QWidget *ghost = nullptr;
    player.queue([&](const DesignerDrag::Request &request) {
        playDrag(&canvas, request.data, request.action, {QPoint(50, 50)}, false);
    });
    // The second play enters and moves to show the ghost, then leaves without dropping.
    player.queue([&](const DesignerDrag::Request &request) {
        DragEvents events(&canvas, request.data, request.action);
        events.enter(QPoint(70, 70));
        events.move(QPoint(70, 70));
        ghost = canvas.ghost;
        QVERIFY(ghost && ghost->isVisible());
        events.leave();
    });
    // Each press takes the next queued play in order: first the drop play, then the leave play.
    press(&button, QPoint(2, 2));
    press(&button, QPoint(2, 2));
    QVERIFY(ghost && ghost->isHidden());
    QVERIFY(!canvas.ghost);
    QVERIFY(canvas.items.isEmpty());

    // A moved control stays where the drag left the canvas.
    dropKind(player, canvas, QStringLiteral("button"), QPoint(40, 40));
    QWidget *placed = lastPlaced(canvas);
    // The press is at (0, 0), so the corner follows the cursor: (100, 100) snaps to (96, 96).
    player.queue(dragTo(&canvas, {QPoint(100, 100)}, false));
    press(placed, QPoint(0, 0));
    QCOMPARE(placed->pos(), QPoint(96, 96));
    QVERIFY(placed->isVisible());
    QCOMPARE(canvas.items.size(), 1);
}

void TestDesignerCanvas::foreignControlNotTaken_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addRow("moved") << false;
    QTest::addRow("resized") << true;
}

// A drag of one designer's control is refused by another designer's canvas.
void TestDesignerCanvas::foreignControlNotTaken()
{
    QFETCH(bool, resize);
    // Two canvases stand for two designers. A control placed on canvas a is dragged onto canvas b.
    Canvas a;
    Canvas b;
    DragPlayer player;
    dropKind(player, a.canvas, QStringLiteral("button"), QPoint(40, 40));
    dropKind(player, b.canvas, QStringLiteral("edit"), QPoint(100, 100));
    QWidget *own = lastPlaced(b.canvas);
    QWidget *foreign = lastPlaced(a.canvas);
    QSignalSpy selections(&b.canvas, &MdiChildDialogDummy::newSelection);
    PlayedDrag played;
    player.queue([&](const DesignerDrag::Request &request) {
        played = playDrag(&b.canvas, request.data, request.action, {QPoint(200, 150), QPoint(20, 20)});
    });
    // (36, 36) lies in the top-left band of a's button at (40, 40), as in resizeFromBand, so the
    // hover starts a resize drag. Otherwise the press starts a move.
    if (resize)
        hover(&a.canvas, QPoint(36, 36));
    else
        press(foreign, QPoint(5, 5));

    QCOMPARE(player.drags.last().source.data(), foreign);
    QVERIFY(!played.entered && !played.dropped);
    // The refused drag leaves the foreign control where it was, still on its own canvas.
    QCOMPARE(foreign->geometry(), QRect(40, 40, 75, 23));
    QCOMPARE(foreign->parent(), &a.canvas);
    QCOMPARE(b.canvas.items.size(), 1);
    QCOMPARE(b.canvas.selected, own);
    QVERIFY(!b.canvas.ghost);
    QCOMPARE(selections.size(), 0);
}

void TestDesignerCanvas::selectionSwitches()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, QStringLiteral("button"), QPoint(40, 40));
    auto *button = qobject_cast<QPushButton *>(lastPlaced(canvas));
    QSignalSpy selections(&canvas, &MdiChildDialogDummy::newSelection);

    // A press on the canvas itself announces the canvas.
    canvas.selected = button;
    press(&canvas, QPoint(300, 200));
    QVERIFY(!canvas.selected);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections[0][0].value<QWidget *>(), &canvas);
    QCOMPARE(selections[0][1].toString(), QStringLiteral("window"));

    // Switching object selection off clears the selection and announces the canvas.
    press(button, QPoint(5, 5));
    QCOMPARE(canvas.selected, button);
    canvas.objSelect(false);
    QVERIFY(!canvas.selected);
    // Three announcements so far: the canvas press, the button press, and switching object
    // selection off.
    QCOMPARE(selections.size(), 3);
    QCOMPARE(selections[2][1].toString(), QStringLiteral("window"));

    // Now presses reach the control, and a drop selects nothing.
    const int drags = player.drags.size();
    press(button, QPoint(5, 5));
    // The press now reaches the button and leaves it held down, since no release is sent.
    QVERIFY(button->isDown());
    QCOMPARE(player.drags.size(), drags);
    QVERIFY(!canvas.selected);
    dropKind(player, canvas, QStringLiteral("edit"), QPoint(200, 200));
    QVERIFY(!canvas.selected);
    QCOMPARE(selections.size(), 4); // the new control is still announced
    QCOMPARE(selections[3][1].toString(), QStringLiteral("edit"));

    // Switching it on again selects nothing.
    canvas.objSelect(true);
    QVERIFY(!canvas.selected);
    QCOMPARE(selections.size(), 4);
}

void TestDesignerCanvas::painting()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    const QRgb black = qRgb(0, 0, 0);
    // At the default spacing of 8, (8, 8) is a dot, and so is (392, 296), which is 49 x 8 by 37 x
    // 8 and the last dot inside 400 x 300. (9, 8) is not a dot.
    QCOMPARE(pixel(&canvas, QPoint(8, 8)), black);
    QCOMPARE(pixel(&canvas, QPoint(392, 296)), black);
    QVERIFY(pixel(&canvas, QPoint(9, 8)) != black);
    // One step up takes the spacing from 8 to 10, and one step down takes it back.
    canvas.incGrid();
    QCOMPARE(canvas.getGridSize(), 10);
    QCOMPARE(pixel(&canvas, QPoint(10, 10)), black);
    QVERIFY(pixel(&canvas, QPoint(8, 8)) != black);
    canvas.decGrid();
    QCOMPARE(canvas.getGridSize(), 8);

    DragPlayer player;
    dropKind(player, canvas, QStringLiteral("button"), QPoint(40, 40));
    // Handles off the corners of (40, 40, 75, 23): last column 114, last row 62.
    const QImage image = canvas.grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb fill = qRgb(31, 28, 27);
    // Each handle is a 6 x 6 square. Offsets 0 and 5 are its blue outline, and offsets 1 to 4 are
    // the fill inside it.
    for (const QPoint &outline : {QPoint(36, 34), QPoint(111, 34), QPoint(36, 63), QPoint(111, 63)}) {
        QCOMPARE(image.pixel(outline), blue);
        QCOMPARE(image.pixel(outline + QPoint(5, 5)), blue);
        QCOMPARE(image.pixel(outline + QPoint(1, 1)), fill);
        QCOMPARE(image.pixel(outline + QPoint(4, 4)), fill);
    }
    // (39, 38) lies between the top-left handle and the control.
    QVERIFY(image.pixel(QPoint(39, 38)) != blue); // no outline around the control itself

    canvas.setGridVisible(false);
    QVERIFY(pixel(&canvas, QPoint(8, 8)) != black);
    press(&canvas, QPoint(300, 200));
    // Once nothing is selected, the top-left handle's fill is gone.
    QVERIFY(pixel(&canvas, QPoint(37, 35)) != fill);
}

void TestDesignerCanvas::gridDots_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("exposed");
    QTest::addRow("whole, spacing 8") << 8 << QSize(400, 300) << QRect(0, 0, 400, 300);
    QTest::addRow("whole, spacing 4, odd size") << 4 << QSize(401, 303) << QRect(0, 0, 401, 303);
    QTest::addRow("part off the grid, spacing 6") << 6 << QSize(400, 300) << QRect(37, 53, 71, 29);
    QTest::addRow("part off the grid, spacing 30") << 30 << QSize(400, 300) << QRect(151, 89, 200, 150);
    QTest::addRow("bottom right corner, spacing 10") << 10 << QSize(401, 301) << QRect(383, 287, 18, 14);
}

// A dot at every multiple of the spacing in both directions and nothing else
// black, also where only part of the canvas is painted again.
void TestDesignerCanvas::gridDots()
{
    QFETCH(int, spacing);
    QFETCH(QSize, size);
    QFETCH(QRect, exposed);
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    canvas.resize(size);
    // The steps shown elsewhere go from 8 to 10 and from 8 through 6 to 4. Every spacing in the
    // rows is even, so these loops stop exactly on it.
    while (canvas.getGridSize() < spacing)
        canvas.incGrid();
    while (canvas.getGridSize() > spacing)
        canvas.decGrid();
    // Red marks what render() leaves unpainted, so it cannot be taken for a dot. Only the exposed
    // rectangle is checked.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Rendering at the rectangle's own top left, clipped to it, puts the painted part at its
    // canvas position in the image. That is what lets the dot test below use canvas coordinates.
    canvas.render(&image, exposed.topLeft(), QRegion(exposed));

    const QRgb black = qRgb(0, 0, 0);
    for (int y = exposed.top(); y <= exposed.bottom(); ++y) {
        for (int x = exposed.left(); x <= exposed.right(); ++x) {
            const bool dot = x % spacing == 0 && y % spacing == 0;
            if ((image.pixel(x, y) == black) != dot)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(dot ? "empty" : "a dot")));
        }
    }
}

// The grid is one fill, not a drawing per dot: on a large canvas at the
// finest spacing, drawing a point apiece made every paint take tens of milliseconds.
void TestDesignerCanvas::gridInOneFill()
{
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    // At 1900 x 1000 with a spacing of 4 there are 475 x 250 = 118,750 dots. Recording a drawing
    // per dot would go far past the 4096-byte limit.
    canvas.resize(1900, 1000);
    canvas.decGrid();
    canvas.decGrid();
    QCOMPARE(canvas.getGridSize(), 4);
    QPicture withGrid;
    canvas.render(&withGrid);
    canvas.setGridVisible(false);
    QPicture withoutGrid;
    canvas.render(&withoutGrid);
    // The failure message gives the size of the picture with the grid.
    QVERIFY2(withGrid.size() - withoutGrid.size() < 4096, qPrintable(QString::number(withGrid.size())));
}

void TestDesignerCanvas::marksStandOutOnEveryDesktop_data()
{
    // One row for each desktop colour scheme.
    DesktopLook::addSchemeRows();
}

// The grid dots, the handles' outlines and their fills stand out from the
// canvas, which takes the desktop's window colour: black ones did not on a
// dark desktop.
void TestDesignerCanvas::marksStandOutOnEveryDesktop()
{
    QFETCH(int, scheme);
    // The scheme stays in force for as long as look exists, which covers the whole test.
    DesktopLook look{DesktopLook::Scheme(scheme)};
    Canvas c;
    MdiChildDialogDummy &canvas = c.canvas;
    DragPlayer player;
    dropKind(player, canvas, QStringLiteral("button"), QPoint(40, 40));
    const QImage image = canvas.grab().toImage();
    // (9, 9) is neither a grid dot nor inside a handle, so it shows the bare background.
    const QColor ground = image.pixelColor(9, 9);
    QCOMPARE(ground, canvas.palette().color(canvas.backgroundRole()));
    const struct {
        const char *mark;
        QPoint at;
    } marks[] = {{"grid dot", {8, 8}}, {"far grid dot", {392, 296}}, {"handle outline", {36, 34}},
                 {"handle fill", {37, 35}}, {"last handle's fill", {115, 67}}};
    for (const auto &mark : marks)
        QVERIFY2(ColourContrast::ratio(image.pixelColor(mark.at), ground) >= 3, mark.mark);
}

void TestDesignerCanvas::labels()
{
    Canvas c;
    // The size label shows width and height after two leading spaces, and it follows a resize.
    QCOMPARE(c.size.text(), QStringLiteral("  400, 300"));
    c.canvas.resize(520, 410);
    QCOMPARE(c.size.text(), QStringLiteral("  520, 410"));
    hover(&c.canvas, QPoint(12, 34));
    QCOMPARE(c.position.text(), QStringLiteral("  12, 34"));
    // A hover over bare canvas updates only the position label and keeps the arrow cursor.
    QCOMPARE(c.canvas.cursor().shape(), Qt::ArrowCursor);
}

void TestDesignerCanvas::refusesToClose()
{
    Canvas c;
    // close() returns false and the canvas stays shown.
    QVERIFY(!c.canvas.close());
    QVERIFY(c.canvas.isVisible());
}

PENDRA_TEST_MAIN(TestDesignerCanvas)
#include "tst_designercanvas.moc"
