#ifndef WINDOWHANDLE_H
#define WINDOWHANDLE_H

#include <QtGlobal>

// An opaque window handle. 0 is never a window. Handles are not reused while
// the program runs, and they sort as unsigned numbers.
using HWND = quint32;

#endif // WINDOWHANDLE_H
