#include "msltexteditor.h"

#include "asyntaxer.h"
#include "calltip.h"
#include "colourcontrast.h"
#include "completionmodels.h"
#include "configstore.h"
#include "foldopener.h"
#include "linenumberbar.h"
#include "mainwindow.h"
#include "mblockdata.h"
#include "reindentguard.h"
#include "syntaxer.h"
#include "themestore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDebug>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

// Whether the text holds a character that can put a run of it right to left
// in a left-to-right line: its places on a row then no longer rise with its
// positions.
bool mayRunRightToLeft(const QString &text)
{
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [](uint c) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return true;
        default:
            return false;
        }
    });
}

// The positions of the row whose places lie between left and right (the
// layout's coordinates), with one more to either side. Of a row that runs
// left to right throughout, whose places rise with its positions.
QPair<int, int> positionsBetween(const QTextLine &row, qreal left, qreal right)
{
    return {qMax(row.textStart(), row.xToCursor(left) - 1),
            qMin(row.textStart() + row.textLength(), row.xToCursor(right) + 1)};
}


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
    bool dialogs = true;    // "dialog" heads a dialog table (a remote script's, not an alias file's)
    bool inDialog = false;  // inside a dialog table's braces

    // The indentation the line gets; updates the walk for the next line.
    // `leading` is the line's count of leading spaces and the line is not blank.
    int target(const QString &text, int leading)
    {
        int before = depth;
        // Tabs in the leading white space are white space to the checker too:
        // a tab-indented "}" closes its block, a tab-indented ";" line is a comment.
        int first = leading;
        while (first < text.size() && (text.at(first) == QLatin1Char(' ') || text.at(first) == QLatin1Char('\t')))
            ++first;
        const QStringRef rest = text.midRef(first);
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
            // An item of a dialog table is read by its first word alone, as the
            // checker reads it: a brace in its text ("Press { to open") is
            // text, and only a "}" line closes the table.
            if (!inDialog || isClosingLine(rest))
                countBraces(text, first);
            if (dialogs && before == 0 && depth > 0)
                inDialog = rest.startsWith(QLatin1String("dialog "), Qt::CaseInsensitive);
            else if (depth == 0)
                inDialog = false;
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

    static bool isClosingLine(const QStringRef &rest)
    {
        return rest.startsWith(QLatin1Char('}')) && (rest.size() == 1 || rest.at(1) == QLatin1Char(' '));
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

// --- what folds: a line without a record is no header, group line or closing line

bool isRegionHeader(const MBlockData *d)
{
    return d && d->blockOpened && !d->oneLiner;
}

bool isGroupStart(const MBlockData *d)
{
    return d && d->kind == GroupStart;
}

bool endsGroup(const MBlockData *d)
{
    return d && d->kind == GroupEnd;
}

bool closesRegion(const MBlockData *d)
{
    return d && d->blockClosed;
}

bool endsFold(const MBlockData *d)
{
    return closesRegion(d) || endsGroup(d);
}

// A line lines can be folded below: a header, a group's start line or a line
// inside a block; not a root line, a group's end line or a one-liner.
bool canFoldBelow(const MBlockData *d)
{
    return d && d->kind != Root && d->kind != GroupEnd && !d->oneLiner;
}

// Has every view of the document lay the lines from `first` to `last` out
// again after their visibility changed. Without it a view that did not run
// the relayout itself (the other view of a split window) keeps its old scroll
// range until it next paints. Changes no text: the checker is not run.
void markLinesDirty(const QTextBlock &first, const QTextBlock &last)
{
    if (first.isValid() && last.isValid())
        QTextCursor(first).document()->markContentsDirty(first.position(),
                                                         last.position() + last.length() - first.position());
}

// Shows or hides the lines from `from` on, down to and including the first one
// whose record `last` accepts, or to the end of the document. Returns that
// line, or an invalid block when the walk ran to the end.
template<class Last>
QTextBlock setVisibleThrough(const QTextBlock &from, bool visible, Last last)
{
    QTextBlock touched;
    for (QTextBlock b = from; b.isValid(); b = b.next()) {
        b.setVisible(visible);
        touched = b;
        if (last(blockData(b))) {
            markLinesDirty(from, b);
            return b;
        }
    }
    markLinesDirty(from, touched);
    return QTextBlock();
}

// Shows the hidden lines from `from` on, stopping before the first line that is
// shown already, or after the first one whose record `last` accepts.
template<class Last>
void showHiddenFrom(const QTextBlock &from, Last last)
{
    QTextBlock touched;
    for (QTextBlock b = from; b.isValid() && !b.isVisible(); b = b.next()) {
        b.setVisible(true);
        touched = b;
        if (last(blockData(b)))
            break;
    }
    markLinesDirty(from, touched);
}

bool nextLineShown(const QTextBlock &line)
{
    const QTextBlock next = line.next();
    return !next.isValid() || next.isVisible();
}

int digitCount(int n)
{
    int digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

// A brace the checker recorded on a line: its column and whether it is a "{".
struct Brace {
    int column;
    bool opens;
};

// The braces the checker recorded on the line that still hold "{" or "}" in
// it, in the order of the line. Stale records (the checker is paused during a
// re-indent) and offsets of a "$&" group that fall on another line are left out.
QVector<Brace> recordedBraces(const QTextBlock &line)
{
    QVector<Brace> braces;
    const MBlockData *d = blockData(line);
    if (!d || d->openBraces.isEmpty())
        return braces;
    const QString text = line.text();
    for (const int offset : d->openBraces) {
        const int column = columnInLine(line, offset);
        if (column < 0 || column >= text.size())
            continue;
        if (text.at(column) == QLatin1Char('{'))
            braces << Brace{column, true};
        else if (text.at(column) == QLatin1Char('}'))
            braces << Brace{column, false};
    }
    return braces;
}

int braceAt(const QVector<Brace> &braces, int column)
{
    for (int k = 0; k < braces.size(); ++k) {
        if (braces.at(k).column == column)
            return k;
    }
    return -1;
}

QTextEdit::ExtraSelection characterSelection(const QTextBlock &line, int column, const QTextCharFormat &format)
{
    QTextEdit::ExtraSelection selection;
    selection.format = format;
    selection.cursor = QTextCursor(line);
    selection.cursor.setPosition(line.position() + column);
    selection.cursor.setPosition(line.position() + column + 1, QTextCursor::KeepAnchor);
    return selection;
}

} // namespace

// A layout that takes formats notes a change of its line in the document, which
// the document hands on with its next edit; the checker would then re-check
// everything between this line and that edit. So the note is handed to this
// layout at once, which lays the line out now anyway; while a change is being
// laid out, the document drops the note with that change's own.
QRectF MslTextEditor::DocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (Syntaxer::applyPendingColours(block) && changing == 0) {
        colouredFrom = block.position();
        colouredLength = block.length();
        document()->markContentsDirty(colouredFrom, colouredLength);
        colouredFrom = -1;
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void MslTextEditor::DocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    if (colouredFrom >= 0) {
        const bool onlyThatLine = from == colouredFrom && charsRemoved == colouredLength && charsAdded == colouredLength;
        colouredFrom = -1;
        if (onlyThatLine)
            return;
        // The note came with the edits of an edit block still open, which its
        // end will not report now: their listeners (the checker) hear of them here.
        emit document()->contentsChange(from, charsRemoved, charsAdded);
    }
    // The plain-text layout takes a change to end on the line that holds
    // from + charsRemoved + charsAdded - 1, past the change whenever it replaced
    // text, and repaints the whole view for a change of more than one line. A
    // check renews the formats of the lines it checks, which the document
    // reports as those lines replaced whole, and checks the line after a
    // deletion too: every keystroke would lay lines out again and repaint the
    // view. The text the change left ends at from + charsAdded, and a change of
    // a few lines that added or removed none is handed on line by line, each
    // laid out and repainted on its own.
    ++changing;
    const int lines = document()->blockCount();
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(from + qMax(charsAdded, 1) - 1);
    if (lines == knownLineCount && first.isValid() && last.isValid()
        && last.blockNumber() - first.blockNumber() < fewLines && sameVisibility(first, last)) {
        for (QTextBlock line = first;; line = line.next()) {
            QPlainTextDocumentLayout::documentChanged(line.position(), 0, line.length());
            if (line == last)
                break;
        }
    } else {
        QPlainTextDocumentLayout::documentChanged(from, 0, qMax(charsAdded, 1));
    }
    knownLineCount = lines;
    --changing;
}

// Whether the lines' laid-out rows agree with their visibility: a line folded
// away or shown again since it was laid out needs the layout's walk over a
// range of lines, which counts rows anew.
bool MslTextEditor::DocumentLayout::sameVisibility(const QTextBlock &first, const QTextBlock &last)
{
    for (QTextBlock line = first;; line = line.next()) {
        if (line.isVisible() ? line.lineCount() == 0 : line.lineCount() > 0)
            return false;
        if (line == last)
            return true;
    }
}

MslTextEditor::MslTextEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    // Set up as the view sets up the document it starts with: its lines are
    // measured with the viewport's fonts and in the view's font.
    auto *doc = new QTextDocument(this);
    auto *layout = new DocumentLayout(doc);
    layout->setPaintDevice(viewport());
    doc->setDocumentLayout(layout);
    doc->setDefaultFont(font());
    setDocument(doc);
    // mSL is written left to right whatever the interface's direction: the
    // lines, the gutter beside them and the call tip keep that direction. A
    // line whose first letter is Hebrew or Arabic (a comment, a menu item)
    // would otherwise be laid out from the right, its indent and its ";" or
    // "/*" at the far end; its right-to-left words still read as written.
    setLayoutDirection(Qt::LeftToRight);
    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    doc->setDefaultTextOption(option);
    new FoldOpener(doc);
    setAcceptDrops(true);
    lineNumberBar = new LineNumberBar(this);
    callTip = new CallTip(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &MslTextEditor::updatelineNumberWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &MslTextEditor::updatelineNumber);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MslTextEditor::highlightCurrentLine);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MslTextEditor::followColourCode);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MslTextEditor::keepCaretLineShaped);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MslTextEditor::followSearchMarks);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &MslTextEditor::followSearchMarks);
    updatelineNumberWidth(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MslTextEditor::scrollBarValueChanged);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MslTextEditor::showContextMenu);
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
    // A character key pressed with Alt is a command: the main window's Alt+0
    // folds every block, and where no enabled command takes it (an alias
    // window has no fold commands) its character would land in the script.
    // AltGr, which X11 reports as a group switch and Windows as Ctrl+Alt,
    // still types; Return, Tab and Backspace keep their rows below.
    const Qt::KeyboardModifiers chord = e->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (chord == Qt::AltModifier && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    buildCompleters();
    // An undo takes away the text the call tip was opened for.
    if (e->matches(QKeySequence::Undo))
        callTip->hide();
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
        followOpenPopup();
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
        followOpenPopup();
        return;
    case Qt::Key_Comma:
        openParenOrComma(e);
        followOpenPopup();
        return;
    case Qt::Key_ParenRight:
        if (parenAutoClosed) {
            e->ignore();
            return;
        }
        closeParenTyped(e);
        if (stepOverAddedParen())
            followOpenPopup();
        else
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
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
            tabKey(e);
        } else if (e->matches(QKeySequence::InsertLineSeparator) && mayEdit()) {
            // Shift+Enter: the base would put a line separator in the line,
            // shown as a line break but none in the file or to the checker.
            textCursor().insertBlock();
            ensureCursorVisible();
        } else {
            const int before = textCursor().position();
            QPlainTextEdit::keyPressEvent(e);
            stepOverHiddenLines(before);
        }
    }
}

// A popup follows text that went in past its handler (a "(", "," or "{",
// an input method's text) as it follows its own keys, in the tail's order:
// it closes once the caret is no longer in a name.
void MslTextEditor::followOpenPopup()
{
    if (popupVisible(propCompleter)) {
        followProperty();
    } else if (popupVisible(varCompleter)) {
        followVariable();
    } else if (popupVisible(identCompleter)) {
        if (completionOptions & AutoCompleteIdent)
            followIdentifier();
    } else if (popupVisible(comCompleter)) {
        followComName();
    }
}

// An input method's text goes in as typed keys do; the open popup follows it.
void MslTextEditor::inputMethodEvent(QInputMethodEvent *e)
{
    const bool textChanges = !e->commitString().isEmpty() || e->replacementLength() > 0;
    QPlainTextEdit::inputMethodEvent(e);
    if (textChanges)
        followOpenPopup();
}

// Up and Down pass over folded lines by themselves; Left, Right and the word
// steps would stop on them, where the caret has no line of its own to stand on.
void MslTextEditor::stepOverHiddenLines(int before)
{
    QTextCursor c = textCursor();
    QTextBlock line = c.block();
    if (line.isVisible())
        return;
    bool forward = c.position() > before;
    while (line.isValid() && !line.isVisible())
        line = forward ? line.next() : line.previous();
    if (!line.isValid() && forward && c.hasSelection()) {
        // Folded down to the end: a selection takes the folded lines in.
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        setTextCursor(c);
        return;
    }
    if (!line.isValid()) { // folded down to the end: back to the shown line above
        forward = false;
        for (line = c.block(); line.previous().isValid() && !line.isVisible();)
            line = line.previous();
    }
    const int at = forward ? line.position() : line.position() + line.length() - 1;
    c.setPosition(at, c.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(c);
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
    // The block begins where the caret stands, so an undo puts it back there.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.setPosition(line.position());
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
    int s = c.selectionStart();
    int e = c.selectionEnd();
    c.beginEditBlock();
    for (QTextBlock b = document()->findBlock(s); b.isValid() && b.position() <= e; b = b.next()) {
        const QString text = b.text();
        const int count = text.startsWith(QLatin1String("  ")) ? 2 : text.startsWith(QLatin1Char(' ')) ? 1 : 0;
        if (count == 0)
            continue;
        // Both ends stay on their characters, an end inside the removed spaces
        // at the line start: a start later in the first line would otherwise
        // end up in its text, or past it on the next line. Spaces at or after
        // the selection's end (a selection that ends at a line start) do not
        // move the end.
        const auto lowered = [&b, count](int at) { return at - qBound(0, at - b.position(), count); };
        s = lowered(s);
        e = lowered(e);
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
    if (c.hasSelection())
        putAroundSelection(c, code);
    else
        c.insertText(code);
    setTextCursor(c);
    return true;
}

// One edit block, so that one undo takes both codes away. The document reports
// it as one change from the first code to the second; only the folds of the
// two lines that get a code open, not those between.
void MslTextEditor::putAroundSelection(QTextCursor &c, QChar code)
{
    const int s = c.selectionStart();
    const int e = c.selectionEnd();
    {
        const FoldOpener::Pause opensItsOwnLines(document());
        c.beginEditBlock();
        c.setPosition(s);
        c.insertText(code);
        c.setPosition(e + 1);
        c.insertText(code);
        c.endEditBlock();
    }
    showLine(document()->findBlock(s));
    showLine(document()->findBlock(e + 1));
    c.setPosition(s + 1);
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
    if (!insertControlCode(QChar(0x03)))
        return;
    // Digits typed after the code leave the selection.
    colourCode = textCursor();
    colourCode.setPosition(colourCode.position() - 1);
    colourCode.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    colourCode.setKeepPositionOnInsert(true);
    buildCompleters();
    useColorList(colorCompleter);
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
    {
        const ReindentGuard guard(this);
        // Only the folds of the lines that change open, not all between the
        // first and the last; after the edit block, whose changes the document
        // reports as one.
        const FoldOpener::Pause opensItsOwnLines(document());
        QList<QTextBlock> foldedAndChanged;
        // The block begins at the caret: an undo of it puts the caret back
        // there, not at the document's start.
        QTextCursor work = caret;
        work.beginEditBlock();
        IndentWalk walk;
        walk.dialogs = !qobject_cast<ASyntaxer *>(syntaxer);
        for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next()) {
            const QString text = line.text();
            const int leading = leadingSpaceCount(text);
            const int start = line.position();
            const int want = leading == text.size() ? 0 : walk.target(text, leading);
            if (leading != want && !line.isVisible())
                foldedAndChanged << line;
            if (leading < want) {
                work.setPosition(start + leading);
                work.insertText(QString(want - leading, QLatin1Char(' ')));
            } else if (leading > want) {
                work.setPosition(start + want);
                work.setPosition(start + leading, QTextCursor::KeepAnchor);
                work.removeSelectedText();
            }
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        work.endEditBlock();
        for (const QTextBlock &line : qAsConst(foldedAndChanged))
            showLine(line);
        setTextCursor(caret);
        if (syntaxer) {
            syntaxer->resume();
            syntaxer->rehighlight();
        }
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
    addBraceMatch(selections);
    addVariableMatch(selections);
    setExtraSelections(selections);
}

void MslTextEditor::keepCaretLineShaped()
{
    const QTextBlock line = textCursor().block();
    if (!shapedLine.isNull() && shapedLine.block() != line)
        shapedLine.block().layout()->setCacheEnabled(false);
    if (line.length() > longLine) {
        shapedLine = QTextCursor(line);
        line.layout()->setCacheEnabled(true);
    } else {
        shapedLine = QTextCursor();
    }
}

// Only braces the checker recorded take part, so one in a comment or in text
// is neither matched nor counted.
void MslTextEditor::addBraceMatch(QList<QTextEdit::ExtraSelection> &selections) const
{
    const QTextCursor caret = textCursor();
    QTextBlock line = caret.block();
    QVector<Brace> braces = recordedBraces(line);
    int k = braceAt(braces, caret.positionInBlock());
    if (k < 0)
        k = braceAt(braces, caret.positionInBlock() - 1);
    if (k < 0)
        return;
    const QTextCharFormat &format = themeFormats[Bracket_Match];
    selections << characterSelection(line, braces.at(k).column, format);

    // The partner: the first brace of the other kind met at nesting 0, forwards
    // from a "{", backwards from a "}". Lines without a record are skipped.
    const bool forward = braces.at(k).opens;
    const int step = forward ? 1 : -1;
    int nesting = 0;
    for (;;) {
        for (k += step; k >= 0 && k < braces.size(); k += step) {
            if (braces.at(k).opens == forward) {
                ++nesting;
            } else if (nesting > 0) {
                --nesting;
            } else {
                selections << characterSelection(line, braces.at(k).column, format);
                return;
            }
        }
        line = forward ? line.next() : line.previous();
        if (!line.isValid())
            return;
        braces = recordedBraces(line);
        k = forward ? -1 : braces.size();
    }
}

// The caret's variable in its block: from the nearest header at or above the
// caret's line down to the block's end or the next header, other lines only.
void MslTextEditor::addVariableMatch(QList<QTextEdit::ExtraSelection> &selections) const
{
    if (!(editorOptions & VarMatchHighlight))
        return;
    const QTextCursor caret = textCursor();
    const QTextBlock caretLine = caret.block();
    const MBlockData *here = blockData(caretLine);
    if (!here)
        return;
    const int c = caret.positionInBlock();
    const VarRec *atCaret = nullptr;
    for (const VarRec &v : here->vars) {
        if (v.start <= c && v.end >= c)
            atCaret = &v;
    }
    if (!atCaret)
        return;

    QTextBlock line = caretLine;
    const MBlockData *d = here;
    while (!d->blockOpened && line.previous().isValid()) {
        line = line.previous();
        d = blockData(line);
        if (!d)
            return;
    }
    // A one-line definition's kind is that of its block, which the next
    // definition's header then follows directly: a header ends the block too.
    const QTextBlock header = line;
    const QTextCharFormat &format = themeFormats[Variable_Match];
    for (; line.isValid(); line = line.next()) {
        d = blockData(line);
        if (!d || d->kind == Root || (line != header && d->blockOpened))
            return;
        if (line == caretLine)
            continue;
        const int length = line.length() - 1;
        for (const VarRec &v : d->vars) {
            if (v.end > length || v.name.compare(atCaret->name, Qt::CaseInsensitive) != 0)
                continue;
            QTextEdit::ExtraSelection selection;
            selection.format = format;
            selection.cursor = QTextCursor(line);
            selection.cursor.setPosition(line.position() + v.start);
            selection.cursor.setPosition(line.position() + v.end, QTextCursor::KeepAnchor);
            selections << selection;
        }
    }
}

// --- go-to -------------------------------------------------------------------

// Offsets count UTF-16 code units, as the status bar, the go-to panel and the
// checker's columns do (stepping by characters, a surrogate pair or a letter
// with its accents would count once). One that falls inside such a character
// goes back to its start, where the caret can stand.
QTextCursor MslTextEditor::cursorAfter(int from, int steps) const
{
    QTextCursor c = textCursor();
    const int end = document()->characterCount() - 1;
    c.setPosition(qMin(from + qBound(0, steps, end), end));
    const QTextBlock line = c.block();
    const int column = c.positionInBlock();
    if (!line.layout()->isValidCursorPosition(column))
        c.setPosition(line.position() + line.layout()->previousCursorPosition(column));
    return c;
}

// Offsets and columns count from 1; any number below (a caret value from a
// damaged settings file) is the start. An offset inside a fold opens it: the
// caret never lands out of sight.
void MslTextEditor::gotoPosition(int n)
{
    const QTextCursor c = cursorAfter(0, qMax(n, 1) - 1);
    if (!c.block().isVisible()) {
        showLine(c.block());
        relayout();
    }
    setTextCursor(c);
}

void MslTextEditor::gotoColumn(int n)
{
    setTextCursor(cursorAfter(textCursor().block().position(), qMax(n, 1) - 1));
}

void MslTextEditor::gotoLine(int n)
{
    const QTextBlock line = document()->findBlockByNumber(qBound(0, n - 1, document()->blockCount() - 1));
    // A relayout drops the layout of every line of the document: the walk
    // through a long script's matches would pay for one at every step.
    if (openFoldFor(line))
        relayout();
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
    c.setPosition(line.position());
    setTextCursor(c);
}

void MslTextEditor::setScriptText(const QString &text)
{
    const int lines = int(std::count(text.cbegin(), text.cend(), QLatin1Char('\n'))) + 1;
    setViewportMargins(gutterWidthFor(lines), 0, 0, 0);
    // While the text comes in, the views' carets wait in an empty document of
    // their own: a document moves every caret it holds at each line it takes
    // in, and a caret that kept its place would end with the text selected.
    // Their marks (current line, matched braces and variables) go meanwhile,
    // to be made anew.
    QTextDocument waiting;
    if (partner)
        partner->setTextCursorIn(&waiting);
    setTextCursorIn(&waiting);
    // The document takes the text itself: setPlainText would also give every
    // character the format it has already, a walk over the whole text.
    FoldOpener::setWholeText(document(), text);
    document()->setModified(false);
    if (partner)
        partner->caretBackAtStart();
    caretBackAtStart();
}

int MslTextEditor::rowsInView() const
{
    // At least a screen of a common window: a view not yet shown has no height.
    return qMax(viewport()->height() / qMax(fontMetrics().lineSpacing(), 1) + 1, 40);
}

MslTextEditor::Lines MslTextEditor::shownLines(int count) const
{
    QTextBlock last = firstVisibleBlock();
    const int first = last.blockNumber();
    for (int shown = 1; shown < count && last.next().isValid();) {
        last = last.next();
        if (last.isVisible())
            ++shown;
    }
    return {first, last.blockNumber()};
}

MslTextEditor::Lines MslTextEditor::linesAboutView() const
{
    const int rows = rowsInView();
    QTextBlock first = firstVisibleBlock();
    for (int shown = 0; shown < rows && first.previous().isValid();) {
        first = first.previous();
        if (first.isVisible())
            ++shown;
    }
    return {first.blockNumber(), shownLines(2 * rows).last};
}

MslTextEditor::Columns MslTextEditor::columnsAboutView(const QTextBlock &line) const
{
    const Columns all{0, line.length() - 1};
    if (line.length() <= longLine || mayRunRightToLeft(line.text()))
        return all;
    // Where the view draws the line, which lays it out.
    const QPointF origin = blockBoundingGeometry(line).translated(contentOffset()).topLeft();
    const QTextLayout *layout = line.layout();
    if (layout->lineCount() != 1)
        return all;
    const int width = viewport()->width();
    const QPair<int, int> shown = positionsBetween(layout->lineAt(0), -width - origin.x(), 2 * width - origin.x());
    return {shown.first, shown.second};
}

void MslTextEditor::setSearchMarks(const QList<QTextEdit::ExtraSelection> &selections, Lines marked,
                                   bool cutSideways, std::function<void()> again)
{
    QPlainTextEdit::setExtraSelections(selections);
    searchMarked = marked;
    searchMarkedAt = cutSideways ? horizontalScrollBar()->value() : -1;
    markSearchAgain = std::move(again);
}

void MslTextEditor::setExtraSelections(const QList<QTextEdit::ExtraSelection> &selections)
{
    markSearchAgain = nullptr;
    QPlainTextEdit::setExtraSelections(selections);
}

void MslTextEditor::followSearchMarks()
{
    if (!markSearchAgain)
        return;
    const Lines shown = shownLines(rowsInView());
    // The columns marked reach a view's width to either side of those shown then.
    const bool columnsMarked =
        searchMarkedAt < 0 || qAbs(horizontalScrollBar()->value() - searchMarkedAt) <= viewport()->width();
    if (shown.first >= searchMarked.first && shown.last <= searchMarked.last && columnsMarked)
        return;
    // The pass sets new marks, and with them a new way to make them again.
    const std::function<void()> again = markSearchAgain;
    again();
}

void MslTextEditor::setTextCursorIn(QTextDocument *doc)
{
    setExtraSelections({});
    setTextCursor(QTextCursor(doc));
}

// At the start of the view's document without a selection, and announced there.
void MslTextEditor::caretBackAtStart()
{
    setTextCursor(QTextCursor(document()));
    ensureCursorVisible();
    emit cursorPositionChanged();
}

bool MslTextEditor::openFoldFor(const QTextBlock &block)
{
    if (!block.isVisible()) {
        showLine(block);
        return true;
    }
    const MBlockData *d = blockData(block);
    if (nextLineShown(block) || !((d && d->blockOpened) || isGroupStart(d)))
        return false;
    if (isGroupStart(d))
        setVisibleThrough(block, true, endsGroup);
    else
        setVisibleThrough(block, true, closesRegion);
    return true;
}

// Each round opens one fold: from the nearest shown line above the line (or
// the group line it is in) down to where that fold ends. A line that still
// hides lies below that end, so the next round starts further down.
void MslTextEditor::showLine(const QTextBlock &line)
{
    while (!line.isVisible()) {
        QTextBlock start = line;
        while (start.previous().isValid() && !start.isVisible() && !isGroupStart(blockData(start)))
            start = start.previous();
        const QTextBlock from = start.isVisible() ? start.next() : start;
        if (isGroupStart(blockData(start)))
            setVisibleThrough(from, true, endsGroup);
        else
            setVisibleThrough(from, true, closesRegion);
    }
}

void MslTextEditor::showLinesFoldedUnderPlainLine(const QTextBlock &line)
{
    if (line.isVisible() && !nextLineShown(line) && !canFoldBelow(blockData(line)))
        showHiddenFrom(line.next(), [](const MBlockData *) { return false; });
}

// The caret goes to the end of the line the fold hangs from: the nearest
// shown line above its own.
void MslTextEditor::moveCaretOffHiddenLine()
{
    QTextBlock line = textCursor().block();
    if (line.isVisible())
        return;
    while (line.previous().isValid() && !line.isVisible())
        line = line.previous();
    QTextCursor c(line);
    c.movePosition(QTextCursor::EndOfBlock);
    setTextCursor(c);
}

void MslTextEditor::keepCaretsShown()
{
    moveCaretOffHiddenLine();
    if (partner)
        partner->moveCaretOffHiddenLine();
}

void MslTextEditor::relayout()
{
    QResizeEvent event(QSize(0, 0), QSize(1, 1));
    resizeEvent(&event);
}

// --- gutter and folding ------------------------------------------------------

namespace {

const QString foldIconPath = QStringLiteral(":/block/resources/img_assets/editor/block/");
const QColor gutterInk(160, 160, 160);

int numberColumnWidth(const QFontMetrics &metrics, int lines)
{
    return 3 + metrics.horizontalAdvance(QLatin1Char('9')) * digitCount(qMax(1, lines));
}

} // namespace

int MslTextEditor::lineNumberAreaWidth() const
{
    return numberColumnWidth(fontMetrics(), blockCount());
}

int MslTextEditor::gutterWidth() const
{
    return gutterWidthFor(blockCount());
}

int MslTextEditor::gutterWidthFor(int lines) const
{
    return numberColumnWidth(fontMetrics(), lines) + 18;
}

void MslTextEditor::updatelineNumberWidth(int)
{
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

void MslTextEditor::updatelineNumber(QRect rect, int dy)
{
    if (dy)
        lineNumberBar->scroll(0, dy);
    else
        lineNumberBar->update(0, rect.y(), gutterWidth(), rect.height());
    if (rect.contains(viewport()->rect()))
        updatelineNumberWidth(0);
}

void MslTextEditor::resizeEvent(QResizeEvent *e)
{
    QPlainTextEdit::resizeEvent(e);
    const QRect cr = contentsRect();
    // The margin, which setScriptText may have sized before the lines came.
    lineNumberBar->setGeometry(QRect(cr.left(), cr.top(), viewportMargins().left(), cr.height()));
    // Grown, the view may show lines its search marks were not made for.
    followSearchMarks();
}

template<class F>
void MslTextEditor::walkShownLines(int fromY, int toY, F f)
{
    QTextBlock line = firstVisibleBlock();
    int top = int(blockBoundingGeometry(line).translated(contentOffset()).top());
    int bottom = top + int(blockBoundingRect(line).height());
    while (line.isValid() && top <= toY) {
        if (line.isVisible() && bottom >= fromY && !f(line, top, bottom))
            return;
        line = line.next();
        top = bottom;
        bottom = top + int(blockBoundingRect(line).height());
    }
}

// Numbers padded with "0" to the width of the largest, the caret's in bold;
// fold icons on region headers and group lines; grey guides along regions and
// blue ones along groups, each with a corner on its last line.
void MslTextEditor::lineNumberAreaPaintEvent(QPaintEvent *event)
{
    QPainter painter(lineNumberBar);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    const int w = gutterWidth();
    const int fontHeight = fontMetrics().height();
    const int half = fontHeight / 2;
    const int digits = digitCount(blockCount());
    const QTextBlock caretLine = textCursor().block();
    walkShownLines(area.top(), area.bottom(), [&](const QTextBlock &line, int top, int bottom) {
        painter.setPen(gutterInk);
        const QString number = QString::number(line.blockNumber() + 1).rightJustified(digits, QLatin1Char('0'));
        const QRect numberBox(0, top, w - 18, fontHeight);
        if (line == caretLine) {
            // The weight goes back to normal, not to what the painter held before.
            QFont font = painter.font();
            font.setWeight(75);
            painter.setFont(font);
            painter.drawText(numberBox, Qt::AlignRight, number);
            font.setWeight(50);
            painter.setFont(font);
        } else {
            painter.drawText(numberBox, Qt::AlignRight, number);
        }

        const MBlockData *d = blockData(line);
        if (!d)
            return true;
        const bool open = nextLineShown(line);
        QString icon;
        if (d->inGroup && d->kind == GroupStart)
            icon = QLatin1String(open ? "expanded2.png" : "right2.png");
        else if (isRegionHeader(d) && d->kind != Root)
            icon = QLatin1String(open ? "expanded.png" : "right.png");
        if (!icon.isEmpty())
            painter.drawPixmap(w - 16, top, QPixmap(foldIconPath + icon));

        if (icon.isEmpty() && d->kind != Root && d->kind != GroupEnd && !d->blockOpened && !d->oneLiner) {
            painter.drawLine(w - 7, top, w - 7, bottom);
        } else if (d->blockClosed) {
            painter.drawLine(w - 7, top, w - 7, top + half);
            painter.drawLine(w - 7, top + half, w - 4, top + half);
        }
        painter.setPen(Qt::blue);
        if (d->inGroup && !d->blockOpened && d->kind != GroupStart) {
            painter.drawLine(w - 10, top, w - 10, bottom);
        } else if (d->kind == GroupEnd) {
            painter.drawLine(w - 10, top, w - 10, top + half);
            painter.drawLine(w - 10, top + half, w - 4, top + half);
        }
        return true;
    });
}

// A line's fold box is the 16 pixels square at its top, cut to the line's own
// height: in a font whose lines are less than 16 pixels high, the box would
// reach into the next line, whose icon the click at its top is meant for.
void MslTextEditor::lineNumberAreaMousePress(QMouseEvent *event)
{
    const int boxLeft = gutterWidth() - 18;
    QTextBlock clicked;
    walkShownLines(0, event->pos().y(), [&](const QTextBlock &line, int top, int bottom) {
        if (!QRect(boxLeft, top, 16, qMin(16, bottom - top)).contains(event->pos()))
            return true;
        clicked = line;
        return false;
    });
    if (clicked.isValid())
        toggleFoldAt(clicked);
    relayout();
    if (partner)
        partner->relayout();
    keepCaretsShown();
}

void MslTextEditor::toggleFoldAt(const QTextBlock &line)
{
    const MBlockData *d = blockData(line);
    if (!d)
        return;
    const bool open = nextLineShown(line);
    if (d->kind == GroupStart) {
        if (open)
            setVisibleThrough(line.next(), false, endsGroup);
        else
            showHiddenFrom(line.next(), endsGroup);
    } else if (d->kind != Root && isRegionHeader(d)) {
        if (open)
            setVisibleThrough(line.next(), false, [](const MBlockData *e) { return !e || e->kind == Root || e->blockClosed; });
        else
            showHiddenFrom(line.next(), [](const MBlockData *) { return false; });
    }
}

void MslTextEditor::foldAll()
{
    for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next()) {
        if (isRegionHeader(blockData(line)))
            line = setVisibleThrough(line.next(), false, closesRegion);
        if (!line.isValid())
            break;
    }
    relayout();
    keepCaretsShown();
}

void MslTextEditor::unfoldAll()
{
    setVisibleThrough(document()->firstBlock(), true, [](const MBlockData *) { return false; });
    relayout();
}

// Tests its own start whatever the View menu showed when it last opened (the
// shortcut can fire later, with the caret elsewhere). The caret may stand on
// a hidden line (folds and keys move it off them, a program's move need not):
// then the fold starts at the line where the walk up stops, the shown line
// above, which it hides too, as it hides the caret's own line when that is a
// body line.
void MslTextEditor::foldCurrent()
{
    const QTextBlock caretLine = textCursor().block();
    const MBlockData *caretData = blockData(caretLine);
    QTextBlock start = caretLine.next();
    QTextBlock tested = caretLine;
    if (!caretData || !caretData->blockOpened) {
        start = caretLine;
        for (;;) {
            const MBlockData *d = blockData(start);
            if (start.isVisible() || !d || d->kind == GroupStart || d->blockOpened || !start.previous().isValid())
                break;
            start = start.previous();
        }
        tested = start;
        // From a line hidden already, the walk ends on the shown line above the
        // hidden run: that line stays shown, so the fold keeps its marker.
        if (start != caretLine && start.isVisible())
            start = start.next();
    }
    const MBlockData *d = blockData(tested);
    if (!canFoldBelow(d))
        return;
    if (d->kind == GroupStart)
        setVisibleThrough(tested.next(), false, endsGroup);
    else
        setVisibleThrough(start, false, endsFold);
    relayout();
    keepCaretsShown();
}

// From a group line the opening runs down to the group's end line, over every
// region inside it, as folding the group hid them all.
void MslTextEditor::unfoldCurrent()
{
    QTextBlock start = textCursor().block();
    while (!start.isVisible() && !isGroupStart(blockData(start)) && start.previous().isValid())
        start = start.previous();
    if (isGroupStart(blockData(start)))
        setVisibleThrough(start, true, endsGroup);
    else
        setVisibleThrough(start, true, endsFold);
    relayout();
}

void MslTextEditor::paintEvent(QPaintEvent *e)
{
    QPlainTextEdit::paintEvent(e);
    QPainter painter(viewport());
    LetterFonts letterFonts;
    walkShownLines(e->rect().top(), e->rect().bottom(), [&](const QTextBlock &line, int top, int bottom) {
        paintControlCodes(painter, line, e->rect(), letterFonts);
        paintFoldMarker(painter, line, top, bottom);
        return true;
    });
}

namespace {

// A character that the view draws a mark of its own for, as the font shows
// nothing a user can tell apart from a space, or nothing at all: mIRC's
// control codes and the other control characters (but the tab), and the
// invisible characters that join or split a word as mIRC reads it (zero-width
// space, word joiner, byte-order mark) or reorder how the rest of the line
// reads (the direction embeddings, overrides and isolates).
bool isControlCode(QChar ch)
{
    const ushort c = ch.unicode();
    if (c < 0x20)
        return ch != QLatin1Char('\t');
    if (c >= 0x7F && c <= 0x9F)
        return true;
    if (c == 0x200B || c == 0x2060 || c == 0xFEFF)
        return true;
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The letter of the key that types the code (Ctrl+B, K, O, R, I, U), else its
// caret-notation letter; none for the characters that have no such letter.
QChar controlCodeLetter(QChar code)
{
    switch (code.unicode()) {
    case 0x03:
        return QLatin1Char('K');
    case 0x1D:
        return QLatin1Char('I');
    case 0x1F:
        return QLatin1Char('U');
    case 0x16:
        return QLatin1Char('R');
    case 0x7F:
        return QLatin1Char('?');
    default:
        return code.unicode() < 0x20 ? QChar(code.unicode() + 0x40) : QChar();
    }
}

QColor formatColour(const QBrush &brush, const QColor &fallback)
{
    return brush.style() == Qt::NoBrush ? fallback : brush.color();
}

} // namespace

// Over the place the font gives the code (a box of its own, or nothing), the
// code's letter (if it has one) in a box of the theme's text colour, in the
// theme's background colour: selected, in the selection's colours. A code the
// font gives no width gets a thin mark. The text is not touched. Only the codes in the painted
// area are drawn, and only those near it are measured: a line of colour codes
// holds thousands, most of them beyond the view's edge, and each measure walks
// the whole row. On a row that runs left to right throughout, those are the
// codes between the places at the area's edges.
void MslTextEditor::paintControlCodes(QPainter &painter, const QTextBlock &line, const QRect &area,
                                      LetterFonts &fonts)
{
    const QString text = line.text();
    if (std::none_of(text.begin(), text.end(), isControlCode))
        return;
    const bool inOrder = !mayRunRightToLeft(text);
    const QTextCharFormat &theme = themeFormats[Default];
    const QColor box = formatColour(theme.foreground(), palette().color(QPalette::Text));
    const QColor letter = formatColour(theme.background(), palette().color(QPalette::Base));
    const QTextCursor selection = textCursor();
    // Where the view draws the line's layout, as the caret's place is reckoned.
    const QPointF origin = blockBoundingGeometry(line).translated(contentOffset()).topLeft();
    const QTextLayout *layout = line.layout();
    for (int r = 0; r < layout->lineCount(); ++r) {
        // Each code on its own row, also where a wrapped line breaks after it.
        const QTextLine row = layout->lineAt(r);
        if (origin.y() + row.y() > area.bottom() || origin.y() + row.y() + row.height() < area.top())
            continue;
        QPair<int, int> positions{row.textStart(), row.textStart() + row.textLength()};
        if (inOrder) {
            const qreal reach = 2 * fontMetrics().averageCharWidth();
            positions = positionsBetween(row, area.left() - origin.x() - reach, area.right() + 1 - origin.x() + reach);
        }
        for (int i = positions.first; i < positions.second; ++i) {
            if (!isControlCode(text.at(i)))
                continue;
            const qreal x = row.cursorToX(i);
            const qreal advance = row.cursorToX(i + 1) - x;
            const QRect before = QRectF(origin.x() + x, origin.y() + row.y(), 1, row.height()).toRect();
            QRect cell(before.left() + int(qMin(0.0, advance)), before.top() + 2, int(qAbs(advance)),
                       before.height() - 4);
            if (!cell.adjusted(-2, 0, 2, 0).intersects(area))
                continue;
            const int position = line.position() + i;
            const bool selected = position >= selection.selectionStart() && position < selection.selectionEnd();
            const QColor fill = selected ? palette().color(QPalette::Highlight) : box;
            if (cell.width() < 5) {
                painter.fillRect(QRect(before.left() - 1, cell.top(), 2, cell.height()), fill);
                painter.fillRect(QRect(before.left() - 2, cell.top(), 4, 2), fill);
                continue;
            }
            cell.adjust(1, 0, -1, 0);
            painter.fillRect(cell, fill);
            const QChar shown = controlCodeLetter(text.at(i));
            if (shown.isNull())
                continue;
            painter.setFont(letterFont(fonts, shown, cell.size()));
            painter.setPen(selected ? palette().color(QPalette::HighlightedText) : letter);
            painter.drawText(cell, Qt::AlignCenter, QString(shown));
        }
    }
}

// The bold letter at the largest pixel size, from three quarters of the box's
// height down to 6, that fits its width; each letter and box size measured once
// a paint.
const QFont &MslTextEditor::letterFont(LetterFonts &fonts, QChar shown, QSize cell) const
{
    const quint64 key = (quint64(shown.unicode()) << 32) | (quint64(quint16(cell.width())) << 16) | quint16(cell.height());
    auto found = fonts.find(key);
    if (found != fonts.end())
        return *found;
    QFont small = font();
    small.setBold(true);
    int size = qMax(6, cell.height() * 3 / 4);
    do {
        small.setPixelSize(size--);
    } while (size > 5 && QFontMetrics(small).horizontalAdvance(shown) > cell.width() - 2);
    return *fonts.insert(key, small);
}

// A line below the line's last row and, after its text, what the fold hides.
void MslTextEditor::paintFoldMarker(QPainter &painter, const QTextBlock &line, int top, int bottom)
{
    const MBlockData *d = blockData(line);
    if (!d || d->kind == Root || nextLineShown(line))
        return;
    // Black, unless the theme's page is too dark for it.
    painter.setPen(ColourContrast::readableOn(Qt::black, palette().color(QPalette::Base)));
    painter.drawLine(2, bottom, viewport()->width(), bottom);
    FormatCategory category = Constructs_Cntrl;
    QString marker = QStringLiteral("  ...  }");
    if (d->kind == MultiLineComment) {
        category = Comment_MultiLine;
        marker = QStringLiteral("  ...  */");
    } else if (d->kind == GroupStart) {
        category = Group_Cntrl;
        marker = QStringLiteral("  ...  end");
    }
    const QTextCharFormat &format = themeFormats[category];
    const QColor colour = format.foreground().color();
    painter.setFont(format.font());
    painter.setPen(colour);
    painter.setBrush(QBrush(colour));
    // After the end of the text as the view lays it out, on its last row: past
    // its tabs, on the row a wrapped line ends on, and wherever the view is
    // scrolled to, since it moves with the text. Right-to-left words that end
    // the line end it at their left edge, so the row's right edge counts too.
    const QTextLayout *layout = line.layout();
    if (layout->lineCount() == 0)
        return;
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    const QFontMetrics metrics = fontMetrics();
    const qreal textEnd =
        contentOffset().x() + qMax(last.cursorToX(line.length() - 1), last.x() + last.naturalTextWidth());
    const int x = int(textEnd) + metrics.horizontalAdvance(QStringLiteral("  "));
    painter.drawText(x, top + int(last.y()) + metrics.ascent(), marker);
}

// --- theme, mouse, focus, drops, context menu -------------------------------

void MslTextEditor::applyLook()
{
    const QTextCharFormat &format = themeFormats[Default];
    // A theme without a background leaves the view's own: a view without one
    // would show, and repaint, the widgets behind it. The text colour goes
    // with the background: text that carries no colour of its own (a file's
    // text as it loads, what is typed into an empty document) and the caret
    // are drawn in it. Both hold while the window is not the active one (a
    // dialog open, another program in front): the view would go back to the
    // desktop's colours there, the theme's text colours on a white page.
    QPalette p = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (format.background().style() != Qt::NoBrush)
            p.setBrush(group, QPalette::Base, format.background());
        if (format.foreground().style() != Qt::NoBrush)
            p.setBrush(group, QPalette::Text, format.foreground());
    }
    setPalette(p);
    setFont(format.font());
    // The gutter's numbers are as wide as the font makes them.
    updatelineNumberWidth(0);
    // The band and the matches hold the formats they were made with.
    highlightCurrentLine();
}

void MslTextEditor::applyTheme()
{
    applyLook();
    // The other view of the document has a palette, a font and marks of its own.
    if (partner)
        partner->applyLook();
    // The text itself carries no format: it is drawn in the palette and the
    // font just set, and the checker's colours lie over it. A format set on
    // the whole text would be an edit of the document, an undo step that,
    // undone, gave the text the look of the theme before and marked the
    // document modified.
    if (syntaxer)
        syntaxer->rehighlight();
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

// The tip is hidden even when it shows no longer because its window or tab
// went first: it would come back with them, over text typed since.
void MslTextEditor::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (!callTip->isHidden() && !callTip->hasFocus())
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
        if (!movePartnersText(e))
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

// Not the base's data: its text turns every no-break space into a space and
// every line separator into a line feed, so a cut and paste, or a drag, changed
// characters the user never touched.
QMimeData *MslTextEditor::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    selectionData = data;
    selectionSource = textCursor();
    return data;
}

// A view that drags its text away removes it itself once the drop answers
// with a move. Dropped in the other view of the same document, the text went
// in first, and the dragged selection, which follows every edit, took in the
// copy too when it went in right after or inside it: both were removed. So
// the whole move is made here, in one undo step, and answered as a copy.
bool MslTextEditor::movePartnersText(QDropEvent *e)
{
    if (!partner || !partner->selectionData || e->mimeData() != partner->selectionData ||
        e->dropAction() != Qt::MoveAction || !mayEdit())
        return false;
    QTextCursor moved = partner->selectionSource;
    if (!moved.hasSelection())
        return false;
    QTextCursor step = cursorForPosition(e->pos());
    const int at = step.position();
    if (at >= moved.selectionStart() && at <= moved.selectionEnd()) {
        // Onto itself: nothing moves. The drop marker goes as when the drag leaves.
        QDragLeaveEvent leave;
        QPlainTextEdit::dragLeaveEvent(&leave);
        e->ignore();
        return true;
    }
    // Begun where the text goes, as a move inside one view is: an undo of it
    // puts the caret there.
    step.beginEditBlock();
    QPlainTextEdit::dropEvent(e);
    moved.removeSelectedText();
    step.endEditBlock();
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
}

void MslTextEditor::processMouseHover() {}

void MslTextEditor::undo()
{
    callTip->hide();
    QPlainTextEdit::undo();
}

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
