/*
 * Grid snapping, the top-left resize step and the corner hit test of the dialog designer's
 * selection handles.
 */
#include "designergeometry.h"

#include <algorithm>

int snapToGrid(int value, int grid)
{
    // value / grid truncates towards zero, and for an even grid the rest cancels: with grid 8, 13
    // gives 1.5*8 - 4 = 8 and -13 gives -0.5*8 - 4 = -8.
    return int((value / grid + 0.5) * grid - grid / 2);
}

QPoint snapPoint(QPoint point, int grid, bool snap)
{
    if (!snap)
        return point;
    return QPoint(snapToGrid(point.x(), grid), snapToGrid(point.y(), grid));
}

std::optional<QRect> resizedFromTopLeft(const QRect &control, QPoint cursor, int grid, bool snap)
{
    if (cursor.x() == control.left())
        return std::nullopt;
    const QPoint topLeft = snapPoint(cursor, grid, snap);
    // A control at (10,10), 50 by 30, has right 59: a cursor at x 20 gives width 40; at x 55 it
    // gives 5, raised to 15, so the right edge moves to 69.
    const int width = std::max(minimumControlSide, control.right() - topLeft.x() + 1);
    const int height = std::max(minimumControlSide, control.bottom() - topLeft.y() + 1);
    return QRect(topLeft, QSize(width, height));
}

namespace {

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

CornerHandle cornerBandAt(const QRect &control, QPoint pointer)
{
    const int left = control.x();
    const int top = control.y();
    const int right = left + control.width(); // one past the last column
    const int bottom = top + control.height();
    const int x = pointer.x();
    const int y = pointer.y();
    if (within(y, top - 6, top)) {
        if (within(x, left - 6, left))
            return TopLeftHandle;
        if (within(x, right, right + 6))
            return TopRightHandle;
        // On a control low enough for the bands to overlap, a pointer in both gets a top handle or
        // none.
        return NoHandle;
    }
    if (within(y, bottom, bottom + 6)) {
        if (within(x, left - 5, left))
            return BottomLeftHandle;
        if (within(x, right, right + 6))
            return BottomRightHandle;
    }
    return NoHandle;
}
