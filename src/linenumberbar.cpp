#include "linenumberbar.h"

#include "msltexteditor.h"

// The view's painting fills every part of the bar it is asked to paint, so the
// widgets under it need not paint there first.
LineNumberBar::LineNumberBar(MslTextEditor *editor) : QWidget(editor), editor(editor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize LineNumberBar::sizeHint() const
{
    return QSize(editor->lineNumberAreaWidth(), 0);
}

void LineNumberBar::mousePressEvent(QMouseEvent *event)
{
    editor->lineNumberAreaMousePress(event);
}

void LineNumberBar::paintEvent(QPaintEvent *event)
{
    editor->lineNumberAreaPaintEvent(event);
}
