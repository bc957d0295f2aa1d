#include "foldopener.h"

#include "msltexteditor.h"

#include <QTextBlock>
#include <QTextDocument>

FoldOpener::FoldOpener(QTextDocument *doc) : QObject(doc), doc(doc)
{
    connect(doc, &QTextDocument::contentsChange, this,
            [this](int from, int, int charsAdded) { note(from, charsAdded); });
    // After every listener of the change (the checker, the layout) has had it.
    connect(doc, &QTextDocument::contentsChanged, this, &FoldOpener::openNoted);
}

void FoldOpener::note(int from, int charsAdded)
{
    if (pauses > 0)
        return;
    const int to = from + qMax(0, charsAdded - 1);
    first = first < 0 ? from : qMin(first, from);
    last = qMax(last, to);
}

// A line the edit only ends in front of (text typed at the end of a folded
// block's first line) is not reached: the range stops at the last character put
// in. An edited line that no fold can hang from any more (a header that lost
// its "{") shows the lines folded below it.
void FoldOpener::openNoted()
{
    if (first < 0)
        return;
    const int from = first;
    const int to = last;
    first = last = -1;
    openLines(doc, from, to);
}

void FoldOpener::openLines(QTextDocument *doc, int from, int to)
{
    const QTextBlock end = doc->findBlock(qMin(to, doc->characterCount() - 1));
    for (QTextBlock line = doc->findBlock(from); line.isValid(); line = line.next()) {
        if (!line.isVisible())
            MslTextEditor::showLine(line);
        MslTextEditor::showLinesFoldedUnderPlainLine(line);
        if (line == end)
            break;
    }
}

FoldOpener::Pause::Pause(QTextDocument *doc) : opener(doc->findChild<FoldOpener *>(QString(), Qt::FindDirectChildrenOnly))
{
    if (opener)
        ++opener->pauses;
}

FoldOpener::Pause::~Pause()
{
    if (opener)
        --opener->pauses;
}
