#ifndef FINDINGJUMP_H
#define FINDINGJUMP_H

#include "msltexteditor.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QTextBlock>
#include <QVector>

// Goes to a finding in the first window of the list whose file has the given
// absolute path: that window becomes the current tab and its current view gets
// the caret and the focus. Works for both kinds of script window, which share
// fileInfo() and currentEditor(). The finding's column counts from 0, the view's
// columns from 1; a column past the end of the line stands for that end.
template<class Window>
void goToFindingIn(const QVector<Window *> &windows, QTabWidget *tabs, const QString &path, int line, int col)
{
    for (Window *window : windows) {
        if (window->fileInfo().absoluteFilePath() != path)
            continue;
        tabs->setCurrentWidget(window);
        MslTextEditor *view = window->currentEditor();
        view->gotoLine(line);
        // A finding may stand past its line's end (a bracket still missing
        // there): the caret goes to that end, not on into the next line.
        view->gotoColumn(qMin(col, view->textCursor().block().length() - 1) + 1);
        view->setFocus(Qt::OtherFocusReason);
        return;
    }
}

#endif // FINDINGJUMP_H
