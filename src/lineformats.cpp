#include "lineformats.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cstring>

void DocumentTheme::update(QTextDocument *doc)
{
    bool same = taken;
    for (int c = 0; same && c < FormatCategoryCount; ++c)
        same = seen[c] == themeFormats[c];
    if (same)
        return;

    const QTextCharFormat plain;
    QVector<QTextLayout::FormatRange> probe;
    for (int c = 0; c < FormatCategoryCount; ++c) {
        seen[c] = themeFormats[c];
        looks[c] = seen[c] == plain ? -1 : c;
        for (int d = 0; d < c && looks[c] == c; ++d) {
            if (looks[d] == d && seen[d] == seen[c])
                looks[c] = d;
        }
        if (looks[c] == c)
            probe.append(QTextLayout::FormatRange{c, 1, seen[c]});
    }

    // A layout of the document replaces the formats it is given by the
    // collection's copies; the first line's lends itself for a moment.
    QTextLayout *layout = doc->firstBlock().layout();
    const QVector<QTextLayout::FormatRange> kept = layout->formats();
    layout->setFormats(probe);
    for (const QTextLayout::FormatRange &r : layout->formats())
        shared[r.start] = r.format;
    layout->setFormats(kept);
    for (int c = 0; c < FormatCategoryCount; ++c)
        shared[c] = looks[c] < 0 ? plain : shared[looks[c]];
    taken = true;
}

void LineFormats::clear(int n)
{
    codes.resize(n);
    if (n > 0)
        std::memset(codes.data(), defaultCode, size_t(n));
}

void LineFormats::resize(int n)
{
    const int old = codes.size();
    codes.resize(n);
    if (n > old)
        std::memset(codes.data() + old, defaultCode, size_t(n - old));
}

void LineFormats::appendRanges(int offset, int length, const DocumentTheme &theme, int pStart, int pLen,
                               QVector<QTextLayout::FormatRange> *ranges) const
{
    const qint8 *c = codes.constData();
    const int end = offset + length;
    const auto lookAt = [&](int i) { return c[i] == defaultCode ? -1 : theme.look(c[i]); };
    // Positions of one code share a look: looks are compared where codes change.
    const auto codeRunEnd = [&](int i) {
        const qint8 code = c[i];
        while (++i < end && c[i] == code) {
        }
        return i;
    };
    int i = offset;
    while (i < end) {
        const int runStart = i;
        const int look = lookAt(i);
        i = codeRunEnd(i);
        while (i < end && lookAt(i) == look)
            i = codeRunEnd(i);
        if (look < 0)
            continue;
        QTextLayout::FormatRange r{runStart - offset, i - runStart, theme.format(look)};
        if (pLen > 0) {
            if (r.start >= pStart)
                r.start += pLen;
            else if (r.start + r.length >= pStart)
                r.length += pLen;
        }
        ranges->append(r);
    }
}
