#ifndef FINDINGJUMP_H
#define FINDINGJUMP_H

#include "msltexteditor.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QVector>

// Goes to a finding in the first window of the list whose file has the given
// absolute path: that window becomes the current tab and its current view gets
// the caret and the focus. Works for both kinds of script window, which share
// fileInfo() and currentEditor(). The finding's column counts from 0, the view's
// columns from 1.
template<class Window>
void goToFindingIn(const QVector<Window *> &windows, QTabWidget *tabs, const QString &path, int line, int col)
{
    for (Window *window : windows) {
        if (window->fileInfo().absoluteFilePath() != path)
            continue;
        tabs->setCurrentWidget(window);
        MslTextEditor *view = window->currentEditor();
        view->gotoLine(line);
        view->gotoColumn(col + 1);
        view->setFocus(Qt::OtherFocusReason);
        return;
    }
}

#endif // FINDINGJUMP_H
