#include "windowstatecheck.h"

#include <QDataStream>
#include <QRect>
#include <QString>

namespace {

// The markers of QMainWindow::saveState's layout.
constexpr qint32 versionMarker = 0xff;
constexpr quint8 dockStateMarker = 0xfd;
constexpr quint8 floatingTabsMarker = 0xf9;
constexpr quint8 toolBarStateMarker = 0xfe;
constexpr quint8 toolBarStateMarkerEx = 0xfc;
constexpr quint8 sequenceMarker = 0xfc;
constexpr quint8 tabMarker = 0xfa;
constexpr quint8 widgetMarker = 0xfb;

// The magic number of QWidget::saveGeometry's layout.
constexpr quint32 geometryMagic = 0x1D9D0CB;

// Left, right, top and bottom.
constexpr qint32 dockAreaCount = 4;
// Deeper nesting than a real arrangement has: the blob is damaged.
constexpr int maxNesting = 32;

bool skipInts(QDataStream &in, int count)
{
    qint32 value;
    for (int i = 0; i < count; ++i)
        in >> value;
    return in.status() == QDataStream::Ok;
}

// One dock area's arrangement: a sequence or a tab group of dock widgets and
// of nested arrangements.
bool arrangementIntact(QDataStream &in, int nesting)
{
    quint8 marker;
    in >> marker;
    if (nesting > maxNesting || (marker != sequenceMarker && marker != tabMarker))
        return false;
    if (marker == tabMarker && !skipInts(in, 1)) // the tab on top
        return false;
    quint8 orientation;
    qint32 items;
    in >> orientation >> items;
    for (qint32 i = 0; i < items && in.status() == QDataStream::Ok; ++i) {
        quint8 item;
        in >> item;
        if (item == widgetMarker) {
            QString name;
            quint8 flags;
            in >> name >> flags;
            if (!skipInts(in, 4)) // place and size, or the floating geometry
                return false;
        } else if (item != sequenceMarker || !skipInts(in, 4) || !arrangementIntact(in, nesting + 1)) {
            return false;
        }
    }
    return in.status() == QDataStream::Ok;
}

bool dockStateIntact(QDataStream &in)
{
    qint32 areas;
    in >> areas;
    if (areas < 0 || areas > dockAreaCount)
        return false;
    for (qint32 i = 0; i < areas; ++i) {
        qint32 area;
        in >> area;
        if (area < 0 || area >= dockAreaCount || !skipInts(in, 2) || !arrangementIntact(in, 0))
            return false;
    }
    return skipInts(in, 2 + 4); // the central widget's size, the four corners
}

// The toolbars' lines: each in a dock area, each toolbar with its name, its
// shown flag and then intsPerToolBar numbers (place, size, geometry).
bool toolBarsIntact(QDataStream &in, int intsPerToolBar)
{
    qint32 lines;
    in >> lines;
    for (qint32 i = 0; i < lines && in.status() == QDataStream::Ok; ++i) {
        qint32 area;
        qint32 toolBars;
        in >> area >> toolBars;
        if (area < 0 || area >= dockAreaCount)
            return false;
        for (qint32 j = 0; j < toolBars && in.status() == QDataStream::Ok; ++j) {
            QString name;
            quint8 shown;
            in >> name >> shown;
            skipInts(in, intsPerToolBar);
        }
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

bool WindowStateCheck::intact(const QByteArray &state)
{
    QDataStream in(state);
    qint32 marker;
    qint32 version;
    in >> marker >> version;
    if (in.status() != QDataStream::Ok || marker != versionMarker)
        return false;
    while (!in.atEnd()) {
        quint8 part;
        in >> part;
        bool partIntact = false;
        if (part == dockStateMarker)
            partIntact = dockStateIntact(in);
        else if (part == floatingTabsMarker)
            partIntact = skipInts(in, 4) && arrangementIntact(in, 0);
        else if (part == toolBarStateMarker || part == toolBarStateMarkerEx)
            partIntact = toolBarsIntact(in, part == toolBarStateMarkerEx ? 4 : 3);
        if (!partIntact)
            return false;
    }
    return true;
}

// The frame and normal geometries, the screen's number and the maximized and
// full-screen flags, then from version 2 the screen's width and from version 3
// the geometry.
bool WindowStateCheck::geometryIntact(const QByteArray &geometry)
{
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 majorVersion = 0;
    quint16 minorVersion = 0;
    QRect frame;
    QRect normal;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    in >> magic >> majorVersion >> minorVersion >> frame >> normal >> screenNumber >> maximized >> fullScreen;
    if (majorVersion > 1)
        skipInts(in, 1);
    QRect shown;
    if (majorVersion > 2)
        in >> shown;
    return in.status() == QDataStream::Ok && magic == geometryMagic && (maximized || fullScreen || !normal.isEmpty());
}
