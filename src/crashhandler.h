#ifndef CRASHHANDLER_H
#define CRASHHANDLER_H

#include "recoveryfile.h"

#include <QVector>

class MainWindow;

// The main window while the event loop runs; null before and after. Only the
// crash handler reads it.
extern MainWindow *crashWindow;

// The filter for fatal faults: warns the user, writes every open remote-script
// document into a new recovery file in the temporary folder (while crashWindow
// is set) and opens that file in the desktop's text editor.
void crashHandler();

// Path and text of each remote-script window of the main window, in opening order.
QVector<RecoveryDocument> recoveryDocuments(const MainWindow *window);

#endif // CRASHHANDLER_H
