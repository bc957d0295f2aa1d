#ifndef FOLDOPENER_H
#define FOLDOPENER_H

#include "changedlines.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QTextDocument;

// Opens the folds over every line that an edit of the document rewrote, as
// the edit ends: typing, a paste, a replacement, undo and redo alike, so that
// no text changes out of sight; a fold between two lines an edit block
// rewrote stays. One per document, a child of it; the code view
// that makes a document makes its opener.
class FoldOpener : public QObject
{
    Q_OBJECT

public:
    explicit FoldOpener(QTextDocument *doc);

    // For as long as one lives, the document's changes open nothing: changes
    // of formats alone, which leave every line's text as it was, or edits that
    // open the folds of the lines they change themselves.
    class Pause
    {
    public:
        explicit Pause(QTextDocument *doc);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        QPointer<FoldOpener> opener;
    };

    // Replaces the document's text whole. No fold is left and nothing is to
    // open, so its changes are not followed as the lines come in one by one:
    // the lines are read once, after.
    static void setWholeText(QTextDocument *doc, const QString &text);

    // Opens the folds over the lines from position `from` to position `to`,
    // as the end of an edit that reached them does: for an edit made while
    // paused that opens its own lines.
    static void openLines(QTextDocument *doc, int from, int to);

private:
    void note(int from, int charsRemoved, int charsAdded);
    void openNoted();

    QTextDocument *doc;
    ChangedLines changedLines;
    int pauses = 0;
    bool refilling = false;
    // The text the edits so far put in, from `first` up to `last` (-1: none).
    int first = -1;
    int last = -1;
    // Where the lines they rewrote begin.
    QVector<int> rewritten;
};

#endif // FOLDOPENER_H
