#ifndef TEXTFAULTS_H
#define TEXTFAULTS_H

#include <QStringList>

class QWidget;

// Labels, buttons and group titles shown in the widget: each big enough for
// its text, inside its parent, over none of its shown siblings. A label named
// in windows is a window onto a longer text (a scroller): only its width counts.
QStringList textFaults(QWidget *top, const QStringList &windows = QStringList());

// Every entry of the shown lists and trees in the widget in full, and no
// scroll area shown that scrolls sideways.
QStringList scrollingFaults(QWidget *top);

#endif // TEXTFAULTS_H
