#include "foldopener.h"

#include "msltexteditor.h"

#include <QTextBlock>
#include <QTextDocument>

FoldOpener::FoldOpener(QTextDocument *doc) : QObject(doc), doc(doc), changedLines(doc)
{
    connect(doc, &QTextDocument::contentsChange, this, &FoldOpener::note);
    // After every listener of the change (the checker, the layout) has had it.
    connect(doc, &QTextDocument::contentsChanged, this, &FoldOpener::openNoted);
}

void FoldOpener::note(int from, int charsRemoved, int charsAdded)
{
    if (refilling)
        return;
    // Followed while paused too, so that the next change is told apart right.
    const QVector<int> lines = changedLines.take(from, charsRemoved);
    if (pauses > 0)
        return;
    const int to = from + qMax(0, charsAdded - 1);
    first = first < 0 ? from : qMin(first, from);
    last = qMax(last, to);
    if (lines.isEmpty())
        return;
    int at = lines.first();
    QTextBlock line = doc->findBlockByNumber(at);
    for (int n : lines) {
        for (; at < n; ++at)
            line = line.next();
        rewritten << line.position();
    }
}

// A line the edit only ends in front of (text typed at the end of a folded
// block's first line) is not rewritten. A line in the changed range that no
// fold can hang from any more (a header that lost its "{") shows the lines
// folded below it.
void FoldOpener::openNoted()
{
    if (first < 0)
        return;
    const QVector<int> starts = rewritten;
    const QTextBlock end = doc->findBlock(qMin(last, doc->characterCount() - 1));
    QTextBlock line = doc->findBlock(first);
    first = last = -1;
    rewritten.clear();
    for (int start : starts) {
        const QTextBlock changed = doc->findBlock(start);
        if (!changed.isVisible())
            MslTextEditor::showLine(changed);
    }
    for (; line.isValid(); line = line.next()) {
        MslTextEditor::showLinesFoldedUnderPlainLine(line);
        if (line == end)
            break;
    }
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

namespace {

FoldOpener *openerOf(QTextDocument *doc)
{
    return doc->findChild<FoldOpener *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void FoldOpener::setWholeText(QTextDocument *doc, const QString &text)
{
    FoldOpener *opener = openerOf(doc);
    if (opener)
        opener->refilling = true;
    doc->setPlainText(text);
    if (opener) {
        opener->refilling = false;
        opener->changedLines.restart();
    }
}

FoldOpener::Pause::Pause(QTextDocument *doc) : opener(openerOf(doc))
{
    if (opener)
        ++opener->pauses;
}

FoldOpener::Pause::~Pause()
{
    if (opener)
        --opener->pauses;
}
