#ifndef PANECYCLE_H
#define PANECYCLE_H

#include <QList>
#include <QObject>

#include <functional>

class QDockWidget;
class QMainWindow;
class QTabWidget;
class QWidget;

// F6 gives the keyboard focus to the next pane of a main window, Shift+F6 to
// the one before, as the desktop the program was made for does: the current
// document, then each dock the user has not closed, in the order given. A
// script's view keeps Tab and Shift+Tab for its indentation and Ctrl+Tab for
// the next document, so nothing else leads from the text to the lists beside
// it. A pane gets the focus back where it last was.
class PaneCycle : public QObject
{
public:
    // The docks' panes follow the documents' in the order of the list. Each
    // dock names the widget that takes the focus the first time.
    struct Dock {
        QDockWidget *dock;
        std::function<QWidget *()> firstFocus;
    };
    PaneCycle(QMainWindow *window, QTabWidget *documents, const QList<Dock> &docks);

private:
    void step(int by);
    // The pane that holds the focus now: 0 the documents, then the docks.
    int focusedPane() const;
    // Where the pane takes the focus; null when it cannot take it now. A dock
    // behind another in their shared place comes to the front for it.
    QWidget *focusTarget(int pane) const;

    QTabWidget *documents;
    QList<Dock> docks;
};

#endif // PANECYCLE_H
