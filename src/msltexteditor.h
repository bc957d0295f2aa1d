#ifndef MSLTEXTEDITOR_H
#define MSLTEXTEDITOR_H

#include <QPlainTextEdit>

class CallTip;
class LineNumberBar;
class QCompleter;
class Syntaxer;

// The mSL code view of both script document windows. It reads the block data
// that the document's checker keeps current on every line.
class MslTextEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MslTextEditor(QWidget *parent);
    ~MslTextEditor() override;

    // Gives the view the Default format's background and font and re-checks the document.
    void applyTheme();

    // Re-indents the whole document by brace depth, two spaces per open "{"
    // (two more on a line continuing a "$&" line), in one undoable edit; the
    // checker is paused meanwhile and re-checks everything afterwards. The
    // cursor stays on the same character of the text.
    void checkBrackets();
    // Cursor to the start of line n (from 1, clamped to the document), after
    // a move to the end, so the line is scrolled to the top edge.
    void gotoLine(int n);
    // Cursor to character offset n, counted from 1 (clamped to the document).
    void gotoPosition(int n);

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
    void showContextMenu(QPoint p);
    // Steps the scroll value past folded-away lines in the direction of travel.
    void scrollBarValueChanged(int y);
};

#endif // MSLTEXTEDITOR_H
