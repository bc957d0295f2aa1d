// The dialog designer's geometry: snapping to the grid, the top-left resize,
// the corner bands of a selected control and the ghost kind a drag carries.

#include "designergeometry.h"
#include "designerkinds.h"
#include "testsupport.h"

#include <QMimeData>

// Lets QFETCH and addColumn carry an optional QRect; the topLeftResize rows expect an empty one
// where no new geometry comes back.
Q_DECLARE_METATYPE(std::optional<QRect>)

class TestDesignerGeometry : public QObject
{
    Q_OBJECT

private slots:
    void snap_data();
    void snap();
    void snapPointOnlyWhenOn();
    void topLeftResize_data();
    void topLeftResize();
    void cornerBand_data();
    void cornerBand();
    void ghostKind_data();
    void ghostKind();
};

// Every expected value equals value / grid * grid under C++ integer division, which truncates
// towards zero: 17 / 8 is 2, giving 16, and -15 / 8 is -1, giving -8 rather than -16.
void TestDesignerGeometry::snap_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("snapped");
    QTest::addRow("on a line") << 16 << 8 << 16;
    QTest::addRow("just past a line") << 17 << 8 << 16;
    QTest::addRow("just before a line") << 23 << 8 << 16;
    QTest::addRow("x of (21, 35)") << 21 << 8 << 16;
    QTest::addRow("y of (21, 35)") << 35 << 8 << 32;
    QTest::addRow("zero") << 0 << 8 << 0;
    QTest::addRow("small spacing") << 7 << 4 << 4;
    QTest::addRow("large spacing") << 59 << 30 << 30;
    QTest::addRow("negative, inside the first cell") << -3 << 8 << 0;
    QTest::addRow("negative, on a line") << -8 << 8 << -8;
    QTest::addRow("negative, past a line") << -15 << 8 << -8;
    QTest::addRow("negative, large spacing") << -61 << 30 << -60;
}

// The grid line at the coordinate or next to it towards zero.
void TestDesignerGeometry::snap()
{
    QFETCH(int, value);
    QFETCH(int, grid);
    QFETCH(int, snapped);
    QCOMPARE(snapToGrid(value, grid), snapped);
}

// Each coordinate snaps on its own and only when the flag is true; with spacing 10, x -21 goes to
// -20 and y 35 to 30, both towards zero.
void TestDesignerGeometry::snapPointOnlyWhenOn()
{
    QCOMPARE(snapPoint(QPoint(21, 35), 8, true), QPoint(16, 32));
    QCOMPARE(snapPoint(QPoint(21, 35), 8, false), QPoint(21, 35));
    QCOMPARE(snapPoint(QPoint(-21, 35), 10, true), QPoint(-20, 30));
}

// With grid 8 the bottom-right corner stays at (114, 62) and the top-left follows the cursor,
// snapped first when asked: (29, 27) snaps to (24, 24), giving width 114 - 24 + 1 = 91 and height
// 62 - 24 + 1 = 39.
void TestDesignerGeometry::topLeftResize_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<std::optional<QRect>>("result");
    // The control is a 75 x 23 button at (40, 40): its last column is 114, its last row 62.
    QTest::addRow("up and left, snapped") << QPoint(29, 27) << true << std::optional<QRect>(QRect(24, 24, 91, 39));
    QTest::addRow("into the control, snapped") << QPoint(50, 45) << true
                                               << std::optional<QRect>(QRect(48, 40, 67, 23));
    QTest::addRow("into the control, not snapped") << QPoint(50, 45) << false
                                                   << std::optional<QRect>(QRect(50, 45, 65, 18));
    // Neither side goes below 15: (100, 48) gives exactly 114 - 100 + 1 = 15 and 62 - 48 + 1 = 15,
    // and a cursor past an edge keeps its own coordinate with that side held at 15.
    QTest::addRow("the smallest size exactly") << QPoint(100, 48) << false
                                               << std::optional<QRect>(QRect(100, 48, 15, 15));
    QTest::addRow("past the right edge") << QPoint(130, 40) << false << std::optional<QRect>(QRect(130, 40, 15, 23));
    QTest::addRow("past the bottom edge") << QPoint(50, 90) << false << std::optional<QRect>(QRect(50, 90, 65, 15));
    // Snapping goes towards zero here too, so (-5, -3) becomes (0, 0) and the control grows to 115
    // by 63.
    QTest::addRow("negative cursor, snapped") << QPoint(-5, -3) << true << std::optional<QRect>(QRect(0, 0, 115, 63));
    // A cursor x equal to the left edge, 40, gives no result whatever its y or the snap flag,
    // while x 41 in the last row, snapped back onto 40, still returns a rectangle: together these
    // rows tie the empty result to the unsnapped x.
    QTest::addRow("x on the left edge, moved up") << QPoint(40, 10) << true << std::optional<QRect>();
    QTest::addRow("x on the left edge, moved down") << QPoint(40, 55) << false << std::optional<QRect>();
    // Snapping back onto the old corner still counts as a change.
    QTest::addRow("snapped onto the old corner") << QPoint(41, 44) << true
                                                 << std::optional<QRect>(QRect(40, 40, 75, 23));
}

void TestDesignerGeometry::topLeftResize()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, snap);
    QFETCH(std::optional<QRect>, result);
    // Every row uses the same 75 by 23 control at (40, 40) and a grid spacing of 8.
    QCOMPARE(resizedFromTopLeft(QRect(40, 40, 75, 23), cursor, 8, snap), result);
}

void TestDesignerGeometry::cornerBand_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("handle");
    // The control is a 75 x 23 button at (40, 40): one past its edges are x 115 and y 63.
    QTest::addRow("top left, outer corner") << QPoint(34, 34) << int(TopLeftHandle);
    QTest::addRow("top left, inner corner") << QPoint(40, 40) << int(TopLeftHandle);
    QTest::addRow("top left, left of it") << QPoint(33, 36) << int(NoHandle);
    QTest::addRow("top left, above it") << QPoint(36, 33) << int(NoHandle);
    QTest::addRow("top left, right of it") << QPoint(41, 36) << int(NoHandle);
    // The top-right band runs from x 115, one past the right edge, to 121; x 114 and x 122 fall
    // outside it.
    QTest::addRow("top right, inner corner") << QPoint(115, 40) << int(TopRightHandle);
    QTest::addRow("top right, outer corner") << QPoint(121, 34) << int(TopRightHandle);
    QTest::addRow("top right, left of it") << QPoint(114, 36) << int(NoHandle);
    QTest::addRow("top right, right of it") << QPoint(122, 36) << int(NoHandle);
    // Only the corners carry handles: a pointer in the top band between them, or inside the
    // control, gets NoHandle.
    QTest::addRow("top band between the corners") << QPoint(70, 37) << int(NoHandle);
    // The bottom bands run from y 63, one past the last row, to 69; (118, 62) on the last row
    // itself gets NoHandle.
    QTest::addRow("bottom left, inner corner") << QPoint(40, 63) << int(BottomLeftHandle);
    QTest::addRow("bottom left, outer corner") << QPoint(35, 69) << int(BottomLeftHandle);
    QTest::addRow("bottom left, one column further left") << QPoint(34, 65) << int(NoHandle);
    QTest::addRow("bottom left, below it") << QPoint(38, 70) << int(NoHandle);
    QTest::addRow("bottom right, inner corner") << QPoint(115, 63) << int(BottomRightHandle);
    QTest::addRow("bottom right, outer corner") << QPoint(121, 69) << int(BottomRightHandle);
    QTest::addRow("bottom right, above it") << QPoint(118, 62) << int(NoHandle);
    QTest::addRow("inside the control") << QPoint(70, 50) << int(NoHandle);
}

void TestDesignerGeometry::cornerBand()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, handle);
    // Both sides go through int, the handle column's type, so the enum compares as a number.
    QCOMPARE(int(cornerBandAt(QRect(40, 40, 75, 23), pointer)), handle);
}

void TestDesignerGeometry::ghostKind_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QString>("kind");
    // The seventeen kinds a drag may carry, in toolbox order without tabPage and menu.
    const QStringList droppable{"button", "edit", "pass", "rich", "text", "link", "combo", "list", "checkList",
                                "check", "radioList", "radio", "icon", "box", "tab", "vscroll", "hscroll"};
    for (const QString &kind : droppable)
        QTest::addRow("%s", qPrintable(kind)) << QStringList{"gui/" + kind} << kind;
    QTest::addRow("tab page") << QStringList{"gui/tabPage"} << QString();
    QTest::addRow("menu bar") << QStringList{"gui/menu"} << QString();
    QTest::addRow("a moved control") << QStringList{"gui.moved"} << QString();
    QTest::addRow("plain text") << QStringList{"text/plain"} << QString();
    QTest::addRow("nothing") << QStringList() << QString();
    // The match is case-sensitive: gui/Button yields no kind.
    QTest::addRow("name in another case") << QStringList{"gui/Button"} << QString();
    // With several formats the kind earlier in toolbox order wins, whatever order the formats were
    // set in, and a kind that cannot be dropped beside one is passed over.
    QTest::addRow("two kinds: the earlier in the toolbox") << QStringList{"gui/hscroll", "gui/edit"} << "edit";
    QTest::addRow("tab page beside a kind") << QStringList{"gui/tabPage", "gui/vscroll"} << "vscroll";
}

void TestDesignerGeometry::ghostKind()
{
    QFETCH(QStringList, formats);
    QFETCH(QString, kind);
    // Each format gets an empty payload, so the expected kind rests on the format names alone.
    QMimeData data;
    for (const QString &format : formats)
        data.setData(format, QByteArray());
    QCOMPARE(droppableKindIn(data), kind);
}

PENDRA_TEST_MAIN(TestDesignerGeometry)
#include "tst_designergeometry.moc"
