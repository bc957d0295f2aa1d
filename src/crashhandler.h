#ifndef CRASHHANDLER_H
#define CRASHHANDLER_H

#include "recoveryfile.h"

#include <QVector>

class MainWindow;

// The main window while the event loop runs; null before and after. Only the
// crash handler reads it.
extern MainWindow *crashWindow;

// Makes crashHandler the filter for fatal faults and starts keeping the
// recovery text of crashWindow's scripts up to date (at most
// RecoveryRefreshMs behind), since a crashed process cannot gather it safely.
void installCrashHandler();
constexpr int RecoveryRefreshMs = 1000;
// Gathers the recovery text now, when a document changed since the last time.
void refreshRecoveryText();

// The filter for fatal faults: writes the recovery text gathered last into a
// new recovery file in the temporary folder (while crashWindow is set), warns
// the user and then opens that file in the desktop's text editor.
void crashHandler();

// Path and text of each remote-script window of the main window, then of each
// alias-file window, each kind in opening order; the text holds every
// character as the document does.
QVector<RecoveryDocument> recoveryDocuments(const MainWindow *window);

#endif // CRASHHANDLER_H
