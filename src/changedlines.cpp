#include "changedlines.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// 64-bit FNV-1a over the line's UTF-16 code units.
quint64 textHash(QStringView text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

ChangedLines::Line::Line(QStringView text) : hash(textHash(text)), length(text.size())
{
}

bool ChangedLines::Line::operator==(const Line &o) const
{
    return length == o.length && hash == o.hash;
}

ChangedLines::ChangedLines(const QTextDocument *doc) : doc(doc)
{
    readAll(0);
}

QVector<int> ChangedLines::take(int from, int charsRemoved)
{
    const QTextBlock firstLine = doc->findBlock(from);
    if (!firstLine.isValid())
        return readAll(0);
    const int first = firstLine.blockNumber();
    if (first >= lines.size())
        return readAll(first);
    // The lines before the change kept their text and their places: the
    // removed text began on the same line, and its last character (or the
    // line break it ended with) lay on the line where this walk stops.
    int oldLast = first;
    int start = firstLine.position();
    while (oldLast + 1 < lines.size() && start + lines.at(oldLast).length < from + charsRemoved) {
        start += lines.at(oldLast).length + 1;
        ++oldLast;
    }
    const int newLast = oldLast + doc->blockCount() - lines.size();
    if (newLast < first)
        return readAll(first);

    QVector<Line> now;
    now.reserve(newLast - first + 1);
    QTextBlock line = firstLine;
    for (int n = first; n <= newLast && line.isValid(); ++n, line = line.next())
        now << Line(line.text());
    const QVector<Line> before = lines.mid(first, oldLast - first + 1);
    // In place: a keystroke moves no other line's entry.
    if (now.size() > before.size())
        lines.insert(first, now.size() - before.size(), Line(QString()));
    else
        lines.remove(first, before.size() - now.size());
    std::copy(now.cbegin(), now.cend(), lines.begin() + first);

    QVector<int> changed;
    if (before.size() == now.size()) {
        for (int k = 0; k < now.size(); ++k) {
            if (before.at(k) != now.at(k))
                changed << first + k;
        }
        return changed;
    }
    // Lines came or went. The lines kept at either end stay out, but for the
    // kept line on either side of those put in or taken out: a line put in
    // next to a hidden one, or taken out from between two, changes what a
    // fold holds. A change that begins at a line's start leaves the line above
    // it out.
    int head = 0;
    while (head < before.size() && head < now.size() && before.at(head) == now.at(head))
        ++head;
    int tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    const int above = head > 0 ? first + head - 1 : first;
    const int below = qMin(doc->blockCount() - 1, first + now.size() - tail);
    for (int n = above; n <= below; ++n)
        changed << n;
    return changed;
}

void ChangedLines::restart()
{
    readAll(0);
}

// Reads the lines again from `fromLine` on, all of which count as rewritten:
// for a change the copy cannot follow (it never should). The text is taken in
// one piece, where the lines stand apart by paragraph separators, not a
// string a line.
QVector<int> ChangedLines::readAll(int fromLine)
{
    fromLine = qBound(0, fromLine, qMin(lines.size(), doc->blockCount()));
    lines.resize(fromLine);
    QVector<int> changed;
    const QTextBlock firstLine = doc->findBlockByNumber(fromLine);
    if (!firstLine.isValid())
        return changed;
    const QString text = doc->toRawText();
    const QStringView all(text);
    lines.reserve(doc->blockCount());
    for (int start = firstLine.position(); start <= all.size();) {
        int end = text.indexOf(QChar::ParagraphSeparator, start);
        if (end < 0)
            end = all.size();
        changed << lines.size();
        lines << Line(all.mid(start, end - start));
        start = end + 1;
    }
    return changed;
}
