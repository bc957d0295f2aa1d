#ifndef DESIGNERGEOMETRY_H
#define DESIGNERGEOMETRY_H

#include <QPoint>
#include <QRect>

#include <optional>

// The corner handles of a selected control, by the numbers its resize drags carry.
enum CornerHandle {
    NoHandle = 0,
    TopRightHandle = 4,
    TopLeftHandle = 5,
    BottomRightHandle = 6,
    BottomLeftHandle = 7,
};

// A resized control is never narrower or lower than this.
constexpr int minimumControlSide = 15;

// The coordinate moved onto the grid of the given spacing. For the even spacings
// the designer uses this is the grid line at the coordinate or next to it
// towards zero, for negative coordinates as well.
int snapToGrid(int value, int grid);

// The point with both coordinates snapped, or unchanged when snap is off.
QPoint snapPoint(QPoint point, int grid, bool snap);

// The control's geometry after its top-left corner was dragged to the cursor
// (snapped as snapPoint does): the bottom-right corner stays, unless width or
// height would drop below minimumControlSide. Nothing, so no change at all,
// while the cursor's x equals the control's left edge.
std::optional<QRect> resizedFromTopLeft(const QRect &control, QPoint cursor, int grid, bool snap);

// The corner band of the control under the pointer: the 7 by 7 squares (6 by 7
// bottom left) off its corners, bounds included, tested top band first.
CornerHandle cornerBandAt(const QRect &control, QPoint pointer);

#endif // DESIGNERGEOMETRY_H
