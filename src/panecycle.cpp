/*
 * Moves the keyboard focus between the panes of a main window on F6 and Shift+F6. Pane 0 is the
 * current document page and panes 1 onward are the docks in list order. step walks from the
 * focused pane in the given direction, wrapping around, and asks focusTarget about each pane until
 * one yields a widget; when none does, the focus stays where it is.
 */
#include "panecycle.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QShortcut>
#include <QTabWidget>

namespace {

bool takesFocus(const QWidget *w)
{
    // Only widgets that Tab can reach count, so click-only widgets are skipped; a null widget
    // never takes focus.
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The widget inside the area that last had the focus, when it can have it again.
QWidget *lastFocusIn(QWidget *area)
{
    QWidget *last = area->focusWidget();
    return last && last != area && area->isAncestorOf(last) && takesFocus(last) ? last : nullptr;
}

// The first widget inside the area that Tab would stop at.
QWidget *firstFocusIn(QWidget *area)
{
    for (QWidget *w = area->nextInFocusChain(); w != area; w = w->nextInFocusChain()) {
        if (!area->isAncestorOf(w))
            continue;
        if (takesFocus(w))
            return w;
    }
    return nullptr;
}

} // namespace

PaneCycle::PaneCycle(QMainWindow *window, QTabWidget *documents, const QList<Dock> &docks)
    : QObject(window)
    , documents(documents)
    , docks(docks)
{
    connect(new QShortcut(QKeySequence(Qt::Key_F6), window), &QShortcut::activated, this, [this] { step(1); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F6), window), &QShortcut::activated, this,
            [this] { step(-1); });
}

void PaneCycle::step(int by)
{
    const int panes = docks.size() + 1;
    const int from = focusedPane();
    // With two docks, panes is 3: from 0 by -1 the walk visits (0-1+3)%3=2, then 1, and stops on
    // reaching 0, so the pane holding the focus is never its own target. Adding panes keeps the
    // remainder from going negative.
    for (int pane = (from + by + panes) % panes; pane != from; pane = (pane + by + panes) % panes) {
        if (QWidget *target = focusTarget(pane)) {
            if (!target->isActiveWindow())
                target->activateWindow(); // a floating dock
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

int PaneCycle::focusedPane() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < docks.size(); ++i) {
        // A focus outside every dock, or no focus at all, counts as the documents' pane.
        if (focus && docks.at(i).dock->isAncestorOf(focus))
            return i + 1;
    }
    return 0;
}

QWidget *PaneCycle::focusTarget(int pane) const
{
    if (pane == 0) {
        QWidget *page = documents->currentWidget();
        if (!page)
            return nullptr;
        QWidget *last = lastFocusIn(page);
        return last ? last : firstFocusIn(page);
    }
    const Dock &entry = docks.at(pane - 1);
    // A dock the user closed is no pane.
    if (!entry.dock->toggleViewAction()->isChecked())
        return nullptr;
    entry.dock->raise();
    if (QWidget *last = lastFocusIn(entry.dock))
        return last;
    // firstFocus may give null or a hidden widget; takesFocus turns both into no target.
    QWidget *first = entry.firstFocus();
    return takesFocus(first) ? first : nullptr;
}
