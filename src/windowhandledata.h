#ifndef WINDOWHANDLEDATA_H
#define WINDOWHANDLEDATA_H

#include "windowhandle.h"

#include <QVariant>

// Item data that carries a window handle, stored as a plain pointer value.
inline QVariant windowHandleData(HWND window)
{
    return QVariant::fromValue(reinterpret_cast<void *>(quintptr(window)));
}

// The handle in such item data; 0 when the data carries none.
inline HWND windowHandleIn(const QVariant &data)
{
    return HWND(quintptr(data.value<void *>()));
}

#endif // WINDOWHANDLEDATA_H
