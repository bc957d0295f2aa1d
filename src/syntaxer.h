#ifndef SYNTAXER_H
#define SYNTAXER_H

#include "findinglines.h"
#include "lineformats.h"
#include "mblockdata.h"
#include "themestore.h"

#include <QObject>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

class QTextDocument;

// The type of a finding.
enum ErrorType {
    Information = 1,
    Warning = 2,
    Error = 3,
};

// Recursion rule for every scanner: a scanner that can reach itself again,
// directly or through other scanners (nested identifiers, conditions in
// parentheses, ...), opens a ScanDepthGuard first and, when the guard refuses
// (the nesting reached maxScanDepth), does not descend: it moves pos to len,
// leaving the rest of the text uncoloured and unchecked. This bounds the stack
// whatever a line holds.
constexpr int maxScanDepth = 200;

// The checker of one script document. It runs synchronously inside the
// document's contentsChange: it re-checks the changed lines (a "$&" group
// whole), the first line after them when the change joined or split lines,
// and the lines after that for as long as a line ends in a state other than
// before; it colours each line it checks, stores the line's results in its
// MBlockData and reports the findings through updateError.
//
// The scanners (scan*.cpp) share one working state: text, pos, len, lineStart,
// curData and prevData. Each is called with pos on its construct and returns
// with pos where its construct ends; nothing else passes between them.
class Syntaxer : public QObject
{
    Q_OBJECT

public:
    Syntaxer(QObject *parent, QTextDocument *doc);

    // Takes the theme as themeFormats now hold it and re-checks the whole
    // document in one edit block.
    virtual void rehighlight();
    // While paused, document changes are ignored; resume() does not re-check.
    virtual void pause();
    virtual void resume();

    // --- working state -------------------------------------------------------
    bool inCalc = false;       // inside the parameters of a "$calc" call
    int joinedBlocks = 0;      // lines appended to the current one by "$&"
    MBlockData *prevData = nullptr; // record of the line before the one checked
    MBlockData *curData = nullptr;  // record of the line checked (after a join: the last joined line)
    LineFormats formats;       // one per character of text
    int pos = 0;
    int len = 0;
    int firstStatement = 0;    // 1: the next statement is the first of a block-body line
    // The statements checked are the commands of a one-line definition or
    // header that opened no block "{" of its own: every brace they close was
    // opened on that line, so a "}" back to depth 0 ends a construct of the
    // line, not the definition.
    bool braceFreeTail = false;
    int lineStart = 0;         // offset in text of the line that holds pos
    QString text;              // the line, with "$&"-joined lines appended
    QTextDocument *doc = nullptr;
    QTextBlock curBlock;
    QTextBlock endBlock;       // the last line the current change touched
    MBlockData snapshot;       // a line's state before its re-check
    QString fileName;          // reported with every finding
    bool paused = false;
    int scanDepth = 0;         // nesting of the scanners, see maxScanDepth

    // --- helpers for the scanners -------------------------------------------
    // Formats positions start .. start+count-1; out-of-range positions are skipped.
    void setFormat(int start, int count, FormatCategory category);
    // Skips U+0020 only (a tab is an ordinary character).
    void skipSpaces();
    // True when text at pos begins with the lower-case ASCII literal, ignoring case; pos stays.
    bool matchesAt(const char *literal) const;
    // "$&" at pos, followed by a space or the end of the text.
    bool isDollarAmp() const;
    // The character at pos, or a null QChar at the end of the text.
    QChar at(int i) const { return i >= 0 && i < len ? text.at(i) : QChar(); }
    // The "{" that ends the text (trailing spaces aside), at its start or after
    // a space, or after a ":" when colonToo (a header's brace); -1 when none.
    int endingBrace(bool colonToo) const;
    // The positions of the "{" and "}" tokens from i to the end of the text.
    QVector<int> braceTokens(int i) const;
    // A "}" at i that closes a block open on the line: recorded, and the
    // depth lowered; nothing when none is open.
    void closeBlockAt(int i);
    // After the identifier from i was read: when it was left open and took
    // the rest of the text (pos at the end), its findings made, its "}" tokens
    // still close the blocks they close as mIRC reads the line (a "{" in it
    // was counted already), so the lines after are not read inside them.
    void closeBlocksAfterOpenIdentifier(int i);
    // A token "c": the character c at i, followed by a space or the end of the text.
    bool tokenAt(int i, QChar c) const { return at(i) == c && (i + 1 >= len || text.at(i + 1) == QLatin1Char(' ')); }

    // Clears curData to a fresh line's state; level and detail stay.
    void resetBlockData();
    // Creates and attaches curBlock's record when curData is null.
    void ensureBlockData();
    // Readies curData (curBlock's record, or null) for a check of its line:
    // created if need be, its old state in the snapshot, reset, and its rows
    // withdrawn.
    void startLineCheck();
    // The field-by-field snapshot of curData and the comparison with it; a field
    // added to one is added to the other. The twins' stateChanged use these.
    void takeSnapshot();
    bool stateFieldsChanged() const;

    void applyFormats();
    void applyFormatsJoined();

    // %variable markers, shared by the twins (scanvariable.cpp), pos on the "%".
    void markVariableAtStatement();
    void markVariableInArgs();

    // Shared by the twins: the "$&" join and the two halves of a report.
    void joinNextBlock();
    void emitFinding(const QString &msg, int type, const QString &block);
    // The finding on a block header met inside count open blocks.
    static QString bracketsMissingBefore(int count);
    // How many "}" the blocks open at the line lack: its depth, less the
    // block only a guess opened (see guessedBlock), which nothing reports.
    static int bracketsMissing(const MBlockData *line);
    // The end-of-document check; blockName maps a record to its block name.
    void checkDocumentEndWith(QString (*blockName)(const MBlockData *));

    // The re-check run, written once for both twins. Twin provides
    // checkRootLine(), checkContinuation() and stateChanged().
    template<class Twin>
    void runChangedSegment(int from, int charsRemoves, int charsAdded);
    template<class Twin>
    void checkChangedSegment(int from, int charsRemoves, int charsAdded);

signals:
    void updateError(QString &fname, int line, int col, QString block, qlonglong id, QString err, int type);
    void updateErrLine(qlonglong id, int line);
    void removeErrLine(qlonglong id);
    // A re-check run is over: every finding it withdrew, renumbered or gave
    // was sent.
    void runEnded();

public slots:
    virtual void highlightChangedSegment(int from, int charsRemoves, int charsAdded);
    virtual void errGone(qlonglong id);

public:
    // A record of this checker went with its line: its rows are withdrawn.
    void recordGone(MBlockData *data);
    // The lines whose records hold findings, each with its rows' identity.
    const FindingLines &linesWithFindings() const { return findingLines; }
    // Hands the line's layout the colours its check left in the record, if the
    // layout does not hold them yet. The code view's document layout calls it
    // whenever a view lays a line out (MslTextEditor::DocumentLayout).
    // Returns whether the layout's formats changed.
    static bool applyPendingColours(const QTextBlock &line);

private:
    // The checked colours of formats[offset .. offset+length) for one line: to
    // its layout when that holds the line's colours already (or the document's
    // layout does not colour lines itself), else kept in the line's record.
    void colourLine(const QTextBlock &block, int offset, int length);
    // Applies the runs of codes[offset .. offset+length) to one line's layout,
    // comparing with what the layout holds. Returns whether the layout changed.
    bool applyLineFormats(const QTextBlock &block, const LineFormats &codes, int offset, int length);
    // Gives back the spare room of curData's strings and comma vectors.
    void trimRecord();
    // Brings the index of lines with findings up to date for the line (or
    // "$&" group) just checked; curBlock is its last line.
    void noteFindings();

    // Every record whose severity the checker set other than 0, so that
    // renumbering after an edit visits only the lines with findings.
    FindingLines findingLines;
    int curPosition = 0;  // position of curBlock during a run
    int knownLineCount;   // the document's line count after the last change it reported
    QString documentText; // the document's text while a long run reads its lines from it
    DocumentTheme theme; // the theme's formats as this document holds them
    // The document's layout gives each line its colours as a view lays the line
    // out, so a line no view has reached yet needs no layout work in a check.
    bool coloursWhenLaidOut = false;
    QVector<QTextLayout::FormatRange> formatRanges; // the ranges of the line being applied
};

bool isAllDigits(const QString &s);

// QChar::toLower, with ASCII worked out inline (a few other characters lower
// to ASCII letters, so those still go through QChar).
inline QChar lowerCase(QChar c)
{
    const ushort u = c.unicode();
    if (u < 128)
        return QChar(u >= 'A' && u <= 'Z' ? ushort(u + ('a' - 'A')) : u);
    return c.toLower();
}

// Opens one level of scanner nesting for as long as it lives; false when the
// nesting is already at maxScanDepth (see the rule above).
class ScanDepthGuard
{
public:
    explicit ScanDepthGuard(Syntaxer &s) : s(s), ok(s.scanDepth < maxScanDepth) { ++s.scanDepth; }
    ~ScanDepthGuard() { --s.scanDepth; }
    ScanDepthGuard(const ScanDepthGuard &) = delete;
    ScanDepthGuard &operator=(const ScanDepthGuard &) = delete;
    explicit operator bool() const { return ok; }

private:
    Syntaxer &s;
    bool ok;
};

#endif // SYNTAXER_H
