#ifndef MSLTEXTEDITOR_H
#define MSLTEXTEDITOR_H

#include <QFont>
#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QPlainTextDocumentLayout>

#include <functional>

class CallTip;
class LineNumberBar;
class QCompleter;
class QMimeData;
class QPainter;
class Syntaxer;

// The mSL code view of both script document windows. It reads the block data
// that the document's checker keeps current on every line.
//
// Every edit that the view's own handlers make (typing aids, control codes,
// the re-indent) asks mayEdit() first: edits through a QTextCursor pass the
// read-only flag, so without that one check a read-only document would change.
class MslTextEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The layout of a code view's document, shared by every view of it. A view
    // lays each line out through blockBoundingRect before it draws, measures or
    // hit-tests the line, so that is where a line first laid out gets the
    // colours its check left pending (Syntaxer::applyPendingColours): a check
    // does no layout work for lines that no view has reached yet.
    class DocumentLayout : public QPlainTextDocumentLayout
    {
    public:
        explicit DocumentLayout(QTextDocument *doc) : QPlainTextDocumentLayout(doc) {}
        QRectF blockBoundingRect(const QTextBlock &block) const override;

    protected:
        void documentChanged(int from, int charsRemoved, int charsAdded) override;

    private:
        static bool sameVisibility(const QTextBlock &first, const QTextBlock &last);
        // Up to this many changed lines are laid out and repainted one by one.
        static constexpr int fewLines = 8;

        // The line whose new colours are being handed on (-1: none), and
        // whether a change of the document is being laid out.
        mutable int colouredFrom = -1;
        mutable int colouredLength = 0;
        int changing = 0;
        int knownLineCount = 1; // the document's line count after the last change laid out
    };

    // The view starts with a document of its own, laid out by a DocumentLayout.
    explicit MslTextEditor(QWidget *parent);
    ~MslTextEditor() override;

    // Control codes: with a selection the code goes before and after it and the
    // caret ends after the first code; without one it goes at the caret.
    void insertBold();
    void insertItalics();
    void insertUnderline();
    void insertReverse();
    // Also prepares (and, with AutoCompleteColors, opens) the colour popup.
    void insertColors();
    void insertPlainCode();

    // White-space characters (spaces and tabs) at the start of the caret's line.
    int leadingSpaces() const;
    // Two spaces at the selection's start and at the start of every later line
    // it touches; the selection grows over them.
    void indentSelection();
    // Up to two leading spaces off every line the selection touches; the
    // selection keeps the text it held.
    void unindentSelection();

    // Positions count from 1: an offset in the document, a column of the
    // caret's line (both in UTF-16 code units, not visual steps), a line
    // number. Numbers beyond the end stop at the end; 1 or less gives the start.
    void gotoPosition(int n);
    void gotoColumn(int n);
    // Opens the fold that hides the line, then scrolls it to the top of the view.
    void gotoLine(int n);

    // Gives the document a file's whole text, as setPlainText does (the caret
    // of this view and of its partner at the start, no undo step, not
    // modified, one change for the checker).
    // The gutter takes the width of the text's line count first, so that the
    // view's width changes while the document is still empty: every change of
    // that width lays all lines out again. Shown first, the view then lays out
    // only the lines it shows.
    void setScriptText(const QString &text);

    // Line numbers (from 0), first and last.
    struct Lines {
        int first;
        int last;
    };
    // The lines shown, with a screen's worth of lines above and below them.
    Lines linesAboutView() const;
    // Columns of a line (from 0), from `from` up to `to`, which is not one of them.
    struct Columns {
        int from;
        int to;
    };
    // The columns of the line shown, with a view's width of them to either
    // side, when it is a long line on one row that runs left to right
    // throughout; every column of any other line. (Each mark of a line costs
    // a walk over the whole line at every paint of it.)
    Columns columnsAboutView(const QTextBlock &line) const;
    // Sets the extra selections with the search's marks of the lines given
    // (of their columns about the view when cutSideways is set); while they
    // stay, the view calls `again` to mark anew once it shows a line, or a
    // column of a long line, outside those. Any other setting of the
    // selections ends that.
    void setSearchMarks(const QList<QTextEdit::ExtraSelection> &selections, Lines marked, bool cutSideways,
                        std::function<void()> again);
    void setExtraSelections(const QList<QTextEdit::ExtraSelection> &selections);

    // Re-indents the whole document by brace depth in one undo step, the checker
    // paused meanwhile, and re-checks it afterwards. Processes pending events
    // after every line, all but input: typing and window closes asked for
    // meanwhile wait for the end of the run.
    void checkBrackets();

    // --- gutter and folding ----------------------------------------------
    // Folds live only in the visibility of the lines; every operation lays the
    // view out again. A region runs from a header line (block opened, not a
    // one-liner) to its closing line, a group from its start line to its end line.

    // Width of the number column: 3 pixels and one "9" per digit of the line
    // count. The gutter is 18 pixels wider, for the fold icons and guides.
    int lineNumberAreaWidth() const;
    void lineNumberAreaPaintEvent(QPaintEvent *event);
    // A click on a fold icon folds or shows its region or group; both views
    // are laid out again.
    void lineNumberAreaMousePress(QMouseEvent *event);
    // Every region folded; groups stay open.
    void foldAll();
    // The region or group of the caret's line, from that line (from the line
    // after it on a header or group line). Nothing on a root line.
    void foldCurrent();
    void unfoldAll();
    // Shows the fold that hides the caret's line, or that starts on it.
    void unfoldCurrent();
    // Opens every fold that hides the line. (A fold that would hide the
    // caret's line leaves the caret at the end of the shown line above.)
    static void showLine(const QTextBlock &line);
    // Shows the lines folded below a shown line that no fold can hang from
    // any more (a header that lost its "{"): nothing else would open them.
    static void showLinesFoldedUnderPlainLine(const QTextBlock &line);

public slots:
    // The base's undo, which also takes away the call tip: the text it was
    // opened for goes with the undo. (Ctrl+Z in the view does the same in
    // keyPressEvent; this is the Edit menu's way in.)
    void undo();
    void updatelineNumberWidth(int newBlockCount);
    void updatelineNumber(QRect rect, int dy);

protected:
    // The base's painting, then the control codes as boxed letters and a
    // marker after each line whose next lines are folded.
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // A cursor `steps` code units after `from` (never past the end), on the
    // start of the character it falls in.
    QTextCursor cursorAfter(int from, int steps) const;
    // The gutter's full width, for the document's line count or another.
    int gutterWidth() const;
    int gutterWidthFor(int lines) const;
    void setTextCursorIn(QTextDocument *doc);
    void caretBackAtStart();
    // The lines from the first one in view, `count` shown lines at most.
    Lines shownLines(int count) const;
    int rowsInView() const;
    // Has the search mark anew when the view shows a line it did not mark.
    void followSearchMarks();
    // The caret's line keeps its shaped glyphs from one paint to the next
    // while it is long: a layout drops them after every paint and every
    // caret placement, and shaping them anew costs time that grows with the
    // line, for each keystroke several times over. The line it leaves lets
    // them go again, so a script of long lines keeps them for one line only.
    void keepCaretLineShaped();
    // Calls f(line, top, bottom) for the shown lines from the first one in
    // view for as long as a line's top is not below toY, skipping those whose
    // bottom is above fromY; viewport coordinates. f returns false to stop.
    template<class F>
    void walkShownLines(int fromY, int toY, F f);
    void toggleFoldAt(const QTextBlock &line);
    void paintFoldMarker(QPainter &painter, const QTextBlock &line, int top, int bottom);
    // The line's control codes in the area drawn where a user can see them,
    // their letters in fonts that one paint fits once.
    using LetterFonts = QHash<quint64, QFont>;
    void paintControlCodes(QPainter &painter, const QTextBlock &line, const QRect &area, LetterFonts &fonts);
    const QFont &letterFont(LetterFonts &fonts, QChar shown, QSize cell) const;
    // The brace match and the variable match of highlightCurrentLine.
    void addBraceMatch(QList<QTextEdit::ExtraSelection> &selections) const;
    void addVariableMatch(QList<QTextEdit::ExtraSelection> &selections) const;
    // This view's share of applyTheme: palette, font and marks.
    void applyLook();

public:
    // Gives the view and its partner the Default format's background and font,
    // and their marks the theme's looks, and re-checks the document.
    void applyTheme();

    // The single read-only check of every edit the view makes itself, and of
    // the edit commands that others send it.
    bool mayEdit() const;

    // Builds the five completers unless they are: each a child of the view
    // with the view as its widget. A view builds them with its first key or
    // colour code; the pointers below stay null until then.
    void buildCompleters();

    LineNumberBar *lineNumberBar = nullptr;
    CallTip *callTip = nullptr;
    QCompleter *comCompleter = nullptr;
    QCompleter *propCompleter = nullptr;
    QCompleter *identCompleter = nullptr;
    QCompleter *colorCompleter = nullptr;
    QCompleter *varCompleter = nullptr;
    int lastScrollValue = 0;
    Syntaxer *syntaxer = nullptr;
    bool braceTyped = false;
    bool parenAutoClosed = false;
    MslTextEditor *partner = nullptr;

public slots:
    void processMouseHover();
    // Rebuilds the view's own extra selections: the current-line band (not in
    // a read-only view), the brace at the caret with its partner, and the other
    // uses of the caret's %variable in its block.
    void highlightCurrentLine();
    // Runs the standard context menu at p and frees it afterwards.
    void showContextMenu(QPoint p);
    // Steps the scroll value past folded-away lines in the direction of travel.
    void scrollBarValueChanged(int y);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    // The key dispatcher: format and control-code keys, the typing aids and the
    // hand-offs to the completion popups and the call tip, in a fixed order.
    void keyPressEvent(QKeyEvent *e) override;
    // The open popup follows an input method's text.
    void inputMethodEvent(QInputMethodEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    // Only ".mrc" and ".ini" files are accepted; text drags as usual.
    void dragEnterEvent(QDragEnterEvent *e) override;
    // Dropped files go to the main window, which opens them. Text dragged
    // from the other view of the document is moved here in one undo step.
    void dropEvent(QDropEvent *e) override;
    // The selection's characters as the document holds them, as plain text
    // (for a drag, or a copy). Notes the data with the text it was made of,
    // so that the partner view can move that text on a drop.
    QMimeData *createMimeDataFromSelection() const override;

    // --- completion popups and call tip (msltexteditor_completion.cpp) -------
    // Escape while a popup is open is the popup's (it closes it), not the
    // window's Esc shortcut's.
    bool event(QEvent *e) override;

private slots:
    // A chosen row: the part of it that the typed prefix does not cover goes
    // in at the caret (for a COM name, at the end of the word).
    void insertComCompletion(QString completion);
    void insertIdentPropCompletion(QString completion);
    void insertVarCompletion(QString completion);
    // Also adds "()" after an identifier that takes parameters (AutoCompleteIdentParen).
    void insertIdentCompletion(QModelIndex index);
    void insertColorCompletion(QString completion);

private:
    // Completion popups: each is handed the key by the dispatcher.
    void startIdentCompletion(QKeyEvent *e);
    void startVarCompletion(QKeyEvent *e);
    void startPropCompletion(QKeyEvent *e);
    // True when it removed an empty "()" and so consumed the Backspace.
    bool deleteEmptyParens(QKeyEvent *e);
    void propPopupKey(QKeyEvent *e);
    void varPopupKey(QKeyEvent *e);
    void identPopupKey(QKeyEvent *e);
    void comPopupKey(QKeyEvent *e);
    // What each handler does once the key is applied: the popup takes the
    // prefix at the caret, or closes when the caret stands in no name.
    void followProperty();
    void followVariable();
    void followIdentifier();
    void followComName();
    // The same for the open popup, after text went in past its handler.
    void followOpenPopup();
    // The colour popup, which has no key handler, closes once the code it
    // offers colours for is gone, the caret no longer stands behind it on its
    // line, or anything but digits and commas was typed after it: a code
    // chosen then would go in as bare digits, after a word or in another
    // popup's name. Follows every move of the caret, an undo's or a
    // Backspace's too.
    void followColourCode();
    // What a visible popup's handler does first with a key, as ModifierRule
    // says for that popup. True when the key needs nothing more.
    enum ModifierRule { ModifiersKept, HideUnlessShift, HideOnAnyModifier };
    bool applyPopupKey(QKeyEvent *e, QCompleter *completer, ModifierRule rule, bool hidesCallTip);
    // Sets the prefix and makes the first matching row current; shows the
    // popup below the caret when `show` is set.
    void openPopup(QCompleter *completer, const QString &prefix, bool show);
    void setPopupPrefix(QCompleter *completer, const QString &prefix);
    void showPopup(QCompleter *completer);
    // Moves (and if need be shortens) a shown popup into the view, next to the
    // caret's line (global coordinates).
    void keepPopupInside(QWidget *popup, const QRect &line) const;
    // What popups and the call tip keep inside: the text area with the gutter,
    // not the scroll bars; the view's coordinates.
    QRect popupArea() const;
    void insertRest(QCompleter *completer, const QString &completion, QTextCursor at);

    // Call tip: "(" and ","; ")" and Backspace while the tip shows; Left and
    // Right while it shows (true when it applied the key itself).
    void openParenOrComma(QKeyEvent *e);
    void closeParenTyped(QKeyEvent *e);
    bool updateCallTip(QKeyEvent *e);
    // Below the caret (above it when there is no room below), first signature.
    void placeCallTip();
    // The ")" of an automatic "()", with the caret `between` the two, is
    // remembered, with those of its own line made before (those of other
    // lines are let go); a ")" typed right before one steps over it (true)
    // instead of adding another.
    void rememberAddedParen(const QTextCursor &between);
    bool stepOverAddedParen();
    // ---------------------------------------------------------------------------

    // Returns false when the view is read-only and nothing was inserted.
    bool insertControlCode(QChar code);
    // The code before and after the cursor's selection; the cursor ends
    // directly after the first one.
    void putAroundSelection(QTextCursor &c, QChar code);
    void pasteChecked(QKeyEvent *e);
    void braceKey(QKeyEvent *e);
    void returnKey(QKeyEvent *e);
    void tabKey(QKeyEvent *e);
    void unindentCaretLine();
    // Where keys end that no row of the dispatcher consumed.
    void tail(QKeyEvent *e);
    // A caret that a key moved onto a folded line goes on, in the direction
    // it moved from `before`, to the nearest shown line.
    void stepOverHiddenLines(int before);
    bool anyPopupVisible() const;
    // Shows the lines of the folded region that holds (or starts at) block;
    // false when there is none and nothing changed.
    bool openFoldFor(const QTextBlock &block);
    // After a fold: a caret on a hidden line, of this view or its partner,
    // moves to the end of the shown line the fold hangs from.
    void keepCaretsShown();
    void moveCaretOffHiddenLine();
    // Makes the view lay the whole document out again after lines were shown or hidden.
    void relayout();
    // A drop of the text the partner view is dragging: moved here whole.
    // False when the drop is no such move.
    bool movePartnersText(QDropEvent *e);

    // The data last made of the selection and the text it was made from,
    // which follows later edits (noted by a const function, hence mutable).
    mutable QPointer<QMimeData> selectionData;
    mutable QTextCursor selectionSource;

    // Each remembered ")" as a cursor that selects it, which moves along
    // with the text typed before it and loses its selection with the ")".
    QList<QTextCursor> addedParens;

    // The 0x03 the colour popup was opened for, selected.
    QTextCursor colourCode;

    // At the start of the line whose shaped glyphs keepCaretLineShaped keeps
    // (a cursor, which stays on a line that exists); from what length.
    QTextCursor shapedLine;
    static constexpr int longLine = 1000;

    // The lines the search's marks were made for, the horizontal scroll value
    // they were made at when they left out columns (-1 when not), and how to
    // make them again.
    Lines searchMarked{0, -1};
    int searchMarkedAt = -1;
    std::function<void()> markSearchAgain;
};

#endif // MSLTEXTEDITOR_H
