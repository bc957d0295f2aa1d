#include "linenumberbar.h"

#include "msltexteditor.h"

LineNumberBar::LineNumberBar(MslTextEditor *editor) : QWidget(editor), editor(editor) {}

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
