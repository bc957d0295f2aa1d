#ifndef SCANNERHARNESS_H
#define SCANNERHARNESS_H

#include "checkerrecorder.h"

#include <QString>

#include <memory>

class ASyntaxer;
class MSyntaxer;
class MslTextEditor;
class QTextDocument;
class Syntaxer;

// Takes the document away from the view, which then has none; the checker
// keeps it, and it no longer lays out (shapes) its lines as a view's document
// does: for a line of a megabyte that takes far longer than checking it.
std::unique_ptr<QTextDocument> releaseDocument(MslTextEditor &view);

// Runs one scanner alone on one line: puts a text into the document of a code
// view's checker of the chosen kind (checked by the run loop as usual, under a
// theme whose categories are all distinct; the view itself lets the document
// go, so nothing lays it out), then sets up the checker's working state
// for one line as the run loop does right before it dispatches that line.
// The test then calls a scanner entry point and reads pos, the working formats,
// the line's record and the recorded findings.
class ScannerHarness
{
public:
    enum Kind { AliasFile, RemoteScript };
    explicit ScannerHarness(Kind kind);
    ~ScannerHarness();

    // line is 0-based; the record of the line before becomes prevData and the
    // line's own record is reset; findings recorded so far are dropped.
    void prepare(const QString &text, int line = 0, int startPos = 0);

    Syntaxer &checker() { return *syntaxer; }
    ASyntaxer *alias();   // null for a remote-script harness
    MSyntaxer *remote();  // null for an alias-file harness
    CheckerRecorder &findings() { return *recorder; }

    // The FormatCategory that the working formats give position i, -1 for the
    // default look.
    int categoryOf(int i) const;
    // The category of every position from..from+count-1 when they all share
    // one, else -2.
    int categoryOver(int from, int count) const;

private:
    DistinctTheme theme;
    std::unique_ptr<MslTextEditor> editor;
    std::unique_ptr<QTextDocument> document;
    Syntaxer *syntaxer = nullptr;
    std::unique_ptr<CheckerRecorder> recorder;
};

#endif // SCANNERHARNESS_H
