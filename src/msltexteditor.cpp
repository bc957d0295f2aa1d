#include "msltexteditor.h"

#include "calltip.h"
#include "configstore.h"
#include "mainwindow.h"
#include "mblockdata.h"
#include "syntaxer.h"
#include "themestore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QUrl>

#include <algorithm>

namespace {

bool popupVisible(const QCompleter *completer)
{
    return completer && completer->popup()->isVisible();
}

bool isScriptFile(const QUrl &url)
{
    const QString path = url.toLocalFile();
    return path.endsWith(QLatin1String(".mrc"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
}

// The depth walk of the re-indent, one line at a time, on the line's text alone.
struct IndentWalk {
    int depth = 0;        // open braces so far, never below 0
    int commentDepth = 0; // the depth where the open "/*" comment began
    bool inComment = false;
    bool continued = false; // the line before ended with "$&"

    // The indentation the line gets; updates the walk for the next line.
    // `leading` is the line's count of leading spaces and the line is not blank.
    int target(const QString &text, int leading)
    {
        int before = depth;
        const QStringRef rest = text.midRef(leading);
        const bool semicolonComment = rest.startsWith(QLatin1Char(';'));
        int lineDepth = before;
        if (!semicolonComment && !rest.left(4).startsWith(QLatin1String("rem "), Qt::CaseInsensitive)) {
            if (!inComment && rest.startsWith(QLatin1String("/*"))) {
                commentDepth = depth;
                inComment = true;
            } else if (inComment && rest.startsWith(QLatin1String("*/"))) {
                before = depth = commentDepth;
                inComment = false;
            }
            countBraces(text, leading);
            lineDepth = depth;
        }
        const int indent = lineDepth == 0 ? 0 : 2 * qMin(lineDepth, before) + (continued ? 2 : 0);
        if (text.trimmed().endsWith(QLatin1String("$&"))) {
            if (!semicolonComment && !inComment)
                continued = true;
        } else {
            continued = false;
        }
        return indent;
    }

    // A brace counts only as a word of its own; "{" may also follow a ":" directly.
    void countBraces(const QString &text, int from)
    {
        bool openAllowed = true;
        bool closeAllowed = true;
        const int len = text.size();
        for (int k = from; k < len; ++k) {
            const QChar ch = text.at(k);
            const bool wordEnds = k + 1 == len || text.at(k + 1) == QLatin1Char(' ');
            if (ch == QLatin1Char('{') && openAllowed && wordEnds)
                ++depth;
            else if (ch == QLatin1Char('}') && closeAllowed && wordEnds && depth > 0)
                --depth;
            if (ch == QLatin1Char(' ')) {
                openAllowed = closeAllowed = true;
            } else {
                openAllowed = ch == QLatin1Char(':');
                closeAllowed = false;
            }
        }
    }
};

int leadingSpaceCount(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

} // namespace

MslTextEditor::MslTextEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    setAcceptDrops(true);
    callTip = new CallTip(this);
    connect(this, SIGNAL(cursorPositionChanged()), this, SLOT(highlightCurrentLine()));
    highlightCurrentLine();
    createCompleters();
    connect(verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(scrollBarValueChanged(int)));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showContextMenu(QPoint)));
    applyTheme();
}

MslTextEditor::~MslTextEditor() = default;

bool MslTextEditor::mayEdit() const
{
    return !isReadOnly();
}

// --- key dispatcher ----------------------------------------------------------

void MslTextEditor::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    if (e->modifiers() == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_B:
            insertBold();
            return;
        case Qt::Key_I:
            insertItalics();
            return;
        case Qt::Key_K:
            insertColors();
            return;
        case Qt::Key_O:
            insertPlainCode();
            return;
        case Qt::Key_R:
            insertReverse();
            return;
        case Qt::Key_U:
            insertUnderline();
            return;
        case Qt::Key_V:
            pasteChecked(e);
            return;
        default:
            tail(e);
            return;
        }
    }

    switch (key) {
    case Qt::Key_BraceLeft:
        braceKey(e);
        return;
    case Qt::Key_Dollar:
        if (popupVisible(identCompleter) || popupVisible(varCompleter))
            tail(e);
        else
            startIdentCompletion(e);
        return;
    case Qt::Key_Percent:
        if (popupVisible(varCompleter) || popupVisible(identCompleter))
            tail(e);
        else
            startVarCompletion(e);
        return;
    case Qt::Key_ParenLeft:
        if (popupVisible(identCompleter))
            identCompleter->popup()->hide();
        openParenOrComma(e);
        return;
    case Qt::Key_Comma:
        openParenOrComma(e);
        return;
    case Qt::Key_ParenRight:
        if (parenAutoClosed) {
            e->ignore();
            return;
        }
        closeParenTyped(e);
        tail(e);
        return;
    case Qt::Key_Period:
        if (popupVisible(propCompleter) || popupVisible(identCompleter) || popupVisible(varCompleter))
            tail(e);
        else
            startPropCompletion(e);
        return;
    case Qt::Key_Backspace:
        if (callTip->isVisible()) {
            qDebug("HERE@@");
            closeParenTyped(e);
        } else if (!anyPopupVisible() && deleteEmptyParens(e)) {
            return;
        }
        tail(e);
        return;
    case Qt::Key_Return:
        returnKey(e);
        return;
    case Qt::Key_Delete:
        QPlainTextEdit::keyPressEvent(e);
        highlightCurrentLine();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (callTip->isVisible())
            callTip->hide();
        tail(e);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (callTip->isVisible() && updateCallTip(e))
            return;
        tail(e);
        return;
    case Qt::Key_Up:
        if (callTip->isVisible()) {
            callTip->showPrevious();
            return;
        }
        tail(e);
        return;
    case Qt::Key_Down:
        if (callTip->isVisible()) {
            callTip->showNext();
            return;
        }
        tail(e);
        return;
    default:
        tail(e);
        return;
    }
}

void MslTextEditor::tail(QKeyEvent *e)
{
    if (popupVisible(propCompleter)) {
        propPopupKey(e);
    } else if (popupVisible(varCompleter)) {
        varPopupKey(e);
    } else if (popupVisible(identCompleter)) {
        identPopupKey(e);
    } else if (popupVisible(comCompleter)) {
        comPopupKey(e);
    } else {
        braceTyped = false;
        parenAutoClosed = false;
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            tabKey(e);
        else
            QPlainTextEdit::keyPressEvent(e);
    }
}

bool MslTextEditor::anyPopupVisible() const
{
    return popupVisible(comCompleter) || popupVisible(propCompleter) || popupVisible(identCompleter) ||
           popupVisible(colorCompleter) || popupVisible(varCompleter);
}

void MslTextEditor::braceKey(QKeyEvent *e)
{
    e->ignore();
    if (!mayEdit())
        return;
    braceTyped = true;
    textCursor().insertText(QStringLiteral("{"));
}

void MslTextEditor::returnKey(QKeyEvent *e)
{
    e->ignore();
    if (anyPopupVisible() || !mayEdit())
        return;
    if (callTip->isVisible())
        callTip->hide();
    int n = leadingSpaces();
    QTextCursor c = textCursor();
    const QTextBlock line = c.block();
    const MBlockData *here = blockData(line);
    const MBlockData *before = blockData(line.previous());
    if (here && before && here->continues && !before->continues)
        n += 2;
    if (braceTyped && (completionOptions & AutoCompleteClosingBracket)) {
        c.insertText(QStringLiteral("\n%1\n%2}").arg(QString(n + 2, QLatin1Char(' ')), QString(n, QLatin1Char(' '))));
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, n + 2);
        setTextCursor(c);
    } else {
        c.insertText(QLatin1Char('\n') + QString(n, QLatin1Char(' ')));
    }
    braceTyped = false;
    ensureCursorVisible();
}

int MslTextEditor::leadingSpaces() const
{
    const QString text = textCursor().block().text();
    int n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return n;
}

void MslTextEditor::tabKey(QKeyEvent *e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *tabs = qobject_cast<QTabWidget *>(w);
            if (tabs && tabs->objectName() == QLatin1String("m1") && tabs->count() > 0)
                tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
        }
        return;
    }
    if (!mayEdit())
        return;
    const bool selection = textCursor().hasSelection();
    if (e->modifiers() & Qt::ShiftModifier) {
        if (selection)
            unindentSelection();
        else
            unindentCaretLine();
    } else if (selection) {
        indentSelection();
    } else {
        textCursor().insertText(QStringLiteral("  "));
    }
}

void MslTextEditor::unindentCaretLine()
{
    const QTextBlock line = textCursor().block();
    const QString text = line.text();
    if (!text.startsWith(QLatin1Char(' ')))
        return;
    const int count = text.startsWith(QLatin1String("  ")) ? 2 : 1;
    // A cursor of its own: the caret follows the removal like any other edit.
    QTextCursor c(line);
    c.beginEditBlock();
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, count);
    c.removeSelectedText();
    c.endEditBlock();
}

void MslTextEditor::indentSelection()
{
    if (!mayEdit())
        return;
    QTextCursor c = textCursor();
    const int s = c.selectionStart();
    const int e = c.selectionEnd();
    const int lastLine = document()->findBlock(e).blockNumber();
    const QString two = QStringLiteral("  ");
    c.beginEditBlock();
    c.setPosition(s);
    c.insertText(two);
    int inserted = 1;
    for (QTextBlock b = document()->findBlock(s).next(); b.isValid() && b.blockNumber() <= lastLine; b = b.next()) {
        c.setPosition(b.position());
        c.insertText(two);
        ++inserted;
    }
    c.setPosition(s);
    c.setPosition(e + 2 * inserted, QTextCursor::KeepAnchor);
    c.endEditBlock();
    setTextCursor(c);
}

void MslTextEditor::unindentSelection()
{
    if (!mayEdit())
        return;
    QTextCursor c = textCursor();
    const int s = c.selectionStart();
    int e = c.selectionEnd();
    c.beginEditBlock();
    for (QTextBlock b = document()->findBlock(s); b.isValid() && b.position() <= e; b = b.next()) {
        const QString text = b.text();
        const int count = text.startsWith(QLatin1String("  ")) ? 2 : text.startsWith(QLatin1Char(' ')) ? 1 : 0;
        if (count == 0)
            continue;
        // Spaces at or after the selection's end (a selection that ends at a
        // line start) do not move the end.
        if (b.position() < e)
            e -= count;
        c.setPosition(b.position());
        c.setPosition(b.position() + count, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    c.setPosition(s);
    c.setPosition(e, QTextCursor::KeepAnchor);
    c.endEditBlock();
    setTextCursor(c);
}

void MslTextEditor::pasteChecked(QKeyEvent *e)
{
    if (!mayEdit()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const quint32 lineFeeds = static_cast<quint32>(QApplication::clipboard()->text().count(QLatin1Char('\n')));
    QPlainTextEdit::keyPressEvent(e);
    if ((editorOptions & CheckBracketsOnPastes) && lineFeeds >= pasteCheckMinLines)
        checkBrackets();
}

// --- control codes -----------------------------------------------------------

bool MslTextEditor::insertControlCode(QChar code)
{
    if (!mayEdit())
        return false;
    QTextCursor c = textCursor();
    if (c.hasSelection()) {
        const int s = c.selectionStart();
        const int e = c.selectionEnd();
        c.setPosition(s);
        c.insertText(code);
        c.setPosition(e + 1);
        c.insertText(code);
        c.setPosition(s + 1);
    } else {
        c.insertText(code);
    }
    setTextCursor(c);
    return true;
}

void MslTextEditor::insertBold()
{
    insertControlCode(QChar(0x02));
}

void MslTextEditor::insertItalics()
{
    insertControlCode(QChar(0x1D));
}

void MslTextEditor::insertUnderline()
{
    insertControlCode(QChar(0x1F));
}

void MslTextEditor::insertReverse()
{
    insertControlCode(QChar(0x16));
}

void MslTextEditor::insertPlainCode()
{
    insertControlCode(QChar(0x0F));
}

void MslTextEditor::insertColors()
{
    if (insertControlCode(QChar(0x03)))
        openPopup(colorCompleter, QString(QChar(0x03)), completionOptions & AutoCompleteColors);
}

// --- re-indent and highlights ------------------------------------------------

void MslTextEditor::checkBrackets()
{
    if (!mayEdit())
        return;
    if (syntaxer)
        syntaxer->pause();
    // The document moves this cursor along with every edit below, so the caret
    // stays on its character; one inside removed spaces ends where they began.
    QTextCursor caret = textCursor();
    caret.clearSelection();
    QTextCursor work(document());
    work.beginEditBlock();
    IndentWalk walk;
    for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next()) {
        const QString text = line.text();
        const int leading = leadingSpaceCount(text);
        const int start = line.position();
        if (leading == text.size()) {
            if (leading > 0) {
                work.setPosition(start);
                work.setPosition(start + leading, QTextCursor::KeepAnchor);
                work.removeSelectedText();
            }
        } else {
            const int want = walk.target(text, leading);
            if (leading < want) {
                work.setPosition(start + leading);
                work.insertText(QString(want - leading, QLatin1Char(' ')));
            } else if (leading > want) {
                work.setPosition(start + want);
                work.setPosition(start + leading, QTextCursor::KeepAnchor);
                work.removeSelectedText();
            }
        }
        QCoreApplication::processEvents();
    }
    work.endEditBlock();
    setTextCursor(caret);
    if (syntaxer) {
        syntaxer->resume();
        syntaxer->rehighlight();
    }
    QApplication::setActiveWindow(this);
    highlightCurrentLine();
}

void MslTextEditor::highlightCurrentLine()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        QTextEdit::ExtraSelection band;
        band.format = themeFormats[Default_Highlighter];
        band.format.setProperty(QTextFormat::ForegroundBrush, false);
        band.format.setProperty(QTextFormat::FullWidthSelection, true);
        band.cursor = textCursor();
        band.cursor.clearSelection();
        selections << band;
    }
    setExtraSelections(selections);
}

// --- go-to -------------------------------------------------------------------

void MslTextEditor::gotoPosition(int n)
{
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::Start);
    if (n > 1)
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, qMin(n - 1, document()->characterCount()));
    setTextCursor(c);
}

// NextCharacter, not Right: in a right-to-left line Right steps backwards.
void MslTextEditor::gotoColumn(int n)
{
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::StartOfBlock);
    if (n > 1)
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, qMin(n - 1, document()->characterCount()));
    setTextCursor(c);
}

void MslTextEditor::gotoLine(int n)
{
    const QTextBlock line = document()->findBlockByNumber(qBound(0, n - 1, document()->blockCount() - 1));
    openFoldFor(line);
    relayout();
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
    c.setPosition(line.position());
    setTextCursor(c);
}

void MslTextEditor::openFoldFor(const QTextBlock &block)
{
    const auto isGroupStart = [](const QTextBlock &b) {
        const MBlockData *d = blockData(b);
        return d && d->kind == GroupStart;
    };
    QTextBlock start = block;
    if (block.isVisible()) {
        const MBlockData *d = blockData(block);
        const QTextBlock next = block.next();
        if (!next.isValid() || next.isVisible() || !d || !(d->blockOpened || d->kind == GroupStart))
            return;
    } else {
        while (start.previous().isValid() && !start.isVisible() && !isGroupStart(start))
            start = start.previous();
    }
    const bool group = isGroupStart(start);
    for (QTextBlock b = start; b.isValid(); b = b.next()) {
        b.setVisible(true);
        const MBlockData *d = blockData(b);
        if (d && (group ? d->kind == GroupEnd : d->blockClosed))
            break;
    }
}

void MslTextEditor::relayout()
{
    QResizeEvent event(QSize(0, 0), QSize(1, 1));
    resizeEvent(&event);
}

// --- theme, mouse, focus, drops, context menu -------------------------------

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

void MslTextEditor::mousePressEvent(QMouseEvent *e)
{
    braceTyped = false;
    QPlainTextEdit::mousePressEvent(e);
}

void MslTextEditor::mouseReleaseEvent(QMouseEvent *e)
{
    if (callTip->isVisible())
        callTip->hide();
    QPlainTextEdit::mouseReleaseEvent(e);
}

void MslTextEditor::mouseMoveEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseMoveEvent(e);
}

void MslTextEditor::focusInEvent(QFocusEvent *e)
{
    if (comCompleter)
        comCompleter->setWidget(this);
    QPlainTextEdit::focusInEvent(e);
}

void MslTextEditor::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (callTip->isVisible() && !callTip->hasFocus())
        callTip->hide();
}

void MslTextEditor::dragEnterEvent(QDragEnterEvent *e)
{
    if (!e->mimeData()->hasUrls()) {
        QPlainTextEdit::dragEnterEvent(e);
        return;
    }
    const QList<QUrl> urls = e->mimeData()->urls();
    if (std::all_of(urls.begin(), urls.end(), isScriptFile))
        e->acceptProposedAction();
    else
        e->ignore();
}

void MslTextEditor::dropEvent(QDropEvent *e)
{
    if (!e->mimeData()->hasUrls()) {
        QPlainTextEdit::dropEvent(e);
        return;
    }
    // The main window opens dropped files; without one there is nobody to open
    // them. The event goes to the window's own handler directly: sent through the
    // application, a drop is delivered to the current drag target, this view.
    if (mainWindow)
        static_cast<QObject *>(mainWindow)->event(e);
    else
        e->ignore();
}

void MslTextEditor::processMouseHover() {}

void MslTextEditor::showContextMenu(QPoint p)
{
    // The menu is a child of the view; the guard keeps the delete safe should
    // the view go away while the menu runs.
    QPointer<QMenu> menu = createStandardContextMenu();
    menu->exec(mapToGlobal(p));
    delete menu.data();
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
