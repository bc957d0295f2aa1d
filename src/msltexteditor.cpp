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

void MslTextEditor::checkBrackets()
{
    if (syntaxer)
        syntaxer->pause();
    QTextCursor caret = textCursor(); // a cursor follows the edits made around it
    caret.clearSelection();
    QTextCursor edit(document());
    edit.beginEditBlock();
    int depth = 0;
    int commentDepth = 0;
    bool inComment = false;
    bool continued = false;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        int spaces = 0;
        while (spaces < text.size() && text.at(spaces) == QLatin1Char(' '))
            ++spaces;
        if (spaces == text.size()) {
            edit.setPosition(b.position());
            edit.setPosition(b.position() + spaces, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
            continue;
        }
        int before = depth;
        int lineDepth = depth;
        const QStringRef rest = text.midRef(spaces);
        const bool semicolonComment = rest.startsWith(QLatin1Char(';'));
        if (!semicolonComment && rest.left(4).compare(QLatin1String("rem "), Qt::CaseInsensitive) != 0) {
            if (!inComment && rest.startsWith(QLatin1String("/*"))) {
                commentDepth = depth;
                inComment = true;
            } else if (inComment && rest.startsWith(QLatin1String("*/"))) {
                before = depth = commentDepth;
                inComment = false;
            }
            bool openAllowed = true;
            bool closeAllowed = true;
            for (int k = spaces; k < text.size(); ++k) {
                const QChar c = text.at(k);
                const bool alone = k + 1 == text.size() || text.at(k + 1) == QLatin1Char(' ');
                if (c == QLatin1Char('{') && openAllowed && alone)
                    ++depth;
                else if (c == QLatin1Char('}') && closeAllowed && alone && depth > 0)
                    --depth;
                openAllowed = c == QLatin1Char(' ') || c == QLatin1Char(':');
                closeAllowed = c == QLatin1Char(' ');
            }
            lineDepth = depth;
        }
        const int target = lineDepth == 0 ? 0 : 2 * qMin(lineDepth, before) + (continued ? 2 : 0);
        if (spaces < target) {
            edit.setPosition(b.position() + spaces);
            edit.insertText(QString(target - spaces, QLatin1Char(' ')));
        } else if (spaces > target) {
            edit.setPosition(b.position() + target);
            edit.setPosition(b.position() + spaces, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        if (!text.trimmed().endsWith(QLatin1String("$&")))
            continued = false;
        else if (!semicolonComment && !inComment)
            continued = true;
    }
    edit.endEditBlock();
    setTextCursor(caret);
    if (syntaxer) {
        syntaxer->resume();
        syntaxer->rehighlight();
    }
}

void MslTextEditor::gotoLine(int n)
{
    const QTextBlock line = document()->findBlockByNumber(qBound(1, n, document()->blockCount()) - 1);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    cursor.setPosition(line.position());
    setTextCursor(cursor);
}

void MslTextEditor::gotoPosition(int n)
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    if (n > 1)
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, n - 1);
    setTextCursor(cursor);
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
