#ifndef CHANGEDLINES_H
#define CHANGEDLINES_H

#include <QString>
#include <QStringView>
#include <QVector>
#include <QtGlobal>

class QTextDocument;

// Tells which lines a change of the document rewrote, by their text before and
// after (the copy of a line's text is its length and a 64-bit hash of it). A
// document reports an edit block (a re-indent, a Replace All, and the undo or
// redo of either) as one change from its first edit to its last; the lines
// between that kept their text are not among the rewritten ones.
class ChangedLines
{
public:
    // Starts from the document's text as it stands.
    explicit ChangedLines(const QTextDocument *doc);

    // Reads every line again, after a change that was not taken in (the text
    // replaced whole, whose lines all count as new).
    void restart();

    // Takes in a change as the document reports it (contentsChange: where it
    // began and how much it removed; what it put in is read from the
    // document) and returns the numbers, in the text as it now stands, of the
    // lines whose text the change rewrote, in ascending order. Where it added
    // or removed lines, the lines next to those added or removed are among
    // them too.
    QVector<int> take(int from, int charsRemoved);

private:
    struct Line {
        explicit Line(QStringView text = QStringView());
        bool operator==(const Line &o) const;
        bool operator!=(const Line &o) const { return !(*this == o); }
        quint64 hash;
        int length;
    };

    QVector<int> readAll(int fromLine);

    const QTextDocument *doc;
    // Every line's text, as the changes taken so far left it.
    QVector<Line> lines;
};

#endif // CHANGEDLINES_H
