#include "msltexteditor.h"

#include "calltip.h"
#include "syntaxer.h"
#include "themestore.h"

#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>

MslTextEditor::MslTextEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    setAcceptDrops(true);
    callTip = new CallTip(this);
    connect(verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(scrollBarValueChanged(int)));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showContextMenu(QPoint)));
    applyTheme();
}

MslTextEditor::~MslTextEditor() = default;

void MslTextEditor::applyTheme()
{
    const QTextCharFormat &format = themeFormats[Default];
    const QTextCursor remembered = textCursor();
    QTextCursor all = textCursor();
    all.select(QTextCursor::Document);
    setTextCursor(all);
    QPalette p = palette();
    p.setBrush(QPalette::Active, QPalette::Base, format.background());
    setPalette(p);
    setFont(format.font());
    setCurrentCharFormat(format);
    if (syntaxer)
        syntaxer->rehighlight();
    setTextCursor(remembered);
}

void MslTextEditor::processMouseHover() {}

void MslTextEditor::showContextMenu(QPoint p)
{
    QMenu *menu = createStandardContextMenu();
    menu->exec(mapToGlobal(p));
    delete menu;
}

void MslTextEditor::scrollBarValueChanged(int y)
{
    int v = y;
    QTextBlock b = firstVisibleBlock();
    while (b.isValid() && !b.isVisible() && b.lineCount() != 0) {
        if (lastScrollValue >= v) {
            --v;
            b = b.previous();
        } else {
            ++v;
            b = b.next();
        }
    }
    verticalScrollBar()->setValue(v);
    viewport()->update();
    update();
    lastScrollValue = v;
}
