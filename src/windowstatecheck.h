#ifndef WINDOWSTATECHECK_H
#define WINDOWSTATECHECK_H

#include <QByteArray>

// A look at a stored main-window state (QMainWindow::saveState's blob) before
// it is restored. Qt's restoring trusts the numbers it reads: a damaged dock
// area number makes it write outside its own memory, and a damaged count keeps
// it reading for billions of rounds. So the blob is walked first, as saveState
// lays it out, and restored only when every part of it is whole.
namespace WindowStateCheck {
// Whether every part of the state (dock areas, floating tab groups, toolbar
// lines) reads in full, each dock area and toolbar area among the four that
// exist, and nothing follows them. False for an empty or unknown blob.
bool intact(const QByteArray &state);
// Whether a stored geometry (QWidget::saveGeometry's blob) reads in full and
// holds a window size for the normal state, unless it was stored maximized or
// full screen. The toolkit restores a blob cut short, or one with an empty
// normal geometry, as a window of its least size.
bool geometryIntact(const QByteArray &geometry);
} // namespace WindowStateCheck

#endif // WINDOWSTATECHECK_H
