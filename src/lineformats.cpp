/*
 * Keeps a highlight code for each character of a line and turns those codes into format ranges for
 * the line's layout. DocumentTheme::update copies the theme's formats into the document's format
 * collection and groups categories with equal formats into looks. appendRanges reads those looks
 * and shared formats to merge neighbouring characters into ranges. PendingColours packs a line's
 * codes into run-length bytes, and restore unpacks them back into a LineFormats.
 */
#include "lineformats.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QVarLengthArray>
#include <cstring>

void DocumentTheme::update(QTextDocument *doc)
{
    // Work is skipped only after a first update, and only when every category's format still
    // equals the one taken last.
    bool same = taken;
    for (int c = 0; same && c < FormatCategoryCount; ++c)
        same = seen[c] == themeFormats[c];
    if (same)
        return;

    const QTextCharFormat plain;
    QVector<QTextLayout::FormatRange> probe;
    for (int c = 0; c < FormatCategoryCount; ++c) {
        seen[c] = themeFormats[c];
        // A plain format gets -1. Otherwise a category takes the first earlier category with an
        // equal format, or itself: if categories 2 and 5 are equal, looks[5] is 2.
        looks[c] = seen[c] == plain ? -1 : c;
        for (int d = 0; d < c && looks[c] == c; ++d) {
            if (looks[d] == d && seen[d] == seen[c])
                looks[c] = d;
        }
        // Only distinct looks are probed, each as a one-character range whose start is its
        // category number, so the start names the category after the round trip.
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
    // Puts the first line's own ranges back.
    layout->setFormats(kept);
    for (int c = 0; c < FormatCategoryCount; ++c)
        shared[c] = looks[c] < 0 ? plain : shared[looks[c]];
    taken = true;
}

void LineFormats::clear(int n)
{
    codes.resize(n);
    // memset works here because defaultCode, -1 as a qint8, is the same value in every byte.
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
        // Runs of different codes that share a look are merged, so a range ends only where the
        // look changes.
        while (i < end && lookAt(i) == look)
            i = codeRunEnd(i);
        if (look < 0)
            continue;
        QTextLayout::FormatRange r{runStart - offset, i - runStart, theme.format(look)};
        // With pStart 3 and pLen 2, a range at 5 moves to 7, and a range at 1 of length 3 reaches
        // 4, so it grows to length 5.
        if (pLen > 0) {
            if (r.start >= pStart)
                r.start += pLen;
            else if (r.start + r.length >= pStart)
                r.length += pLen;
        }
        ranges->append(r);
    }
}

void PendingColours::take(const LineFormats &formats, int offset, int length)
{
    const qint8 *c = formats.codes.constData() + offset;
    int end = length;
    // Trailing default positions are dropped, so a line that is all default stores nothing.
    while (end > 0 && c[end - 1] == LineFormats::defaultCode)
        --end;
    if (end == 0) {
        runs.reset();
        return;
    }
    // A run of n positions takes at most 2n bytes: its code, and a byte of
    // length for every 7 bits of n.
    QVarLengthArray<quint8, 256> bytes(2 * end + 1);
    quint8 *out = bytes.data();
    for (int i = 0; i < end;) {
        const qint8 code = c[i];
        int run = 1;
        while (i + run < end && c[i + run] == code)
            ++run;
        i += run;
        *out++ = code == LineFormats::defaultCode ? defaultCode : quint8(code);
        // The length is written low 7 bits first, with the high bit set on every byte but the
        // last: a run of 300 is written as 0xAC 0x02.
        for (; run >= 0x80; run >>= 7)
            *out++ = quint8(0x80 | (run & 0x7f));
        *out++ = quint8(run);
    }
    *out++ = endCode;
    const size_t size = size_t(out - bytes.data());
    runs.reset(new quint8[size]);
    std::memcpy(runs.get(), bytes.constData(), size);
}

void PendingColours::restore(int length, LineFormats *formats) const
{
    // Everything starts as default, so the dropped tail and any positions past the stored runs
    // stay default.
    formats->clear(length);
    if (!runs)
        return;
    int pos = 0;
    for (const quint8 *b = runs.get(); *b != endCode && pos < length;) {
        const quint8 code = *b++;
        int run = 0;
        for (int shift = 0;; shift += 7) {
            const quint8 part = *b++;
            run |= int(part & 0x7f) << shift;
            if (!(part & 0x80))
                break;
        }
        // Runs are clipped to length, so restoring into a line shorter than the one taken drops
        // the excess.
        const int count = qMin(run, length - pos);
        if (code != defaultCode)
            formats->set(pos, count, FormatCategory(code));
        pos += count;
    }
}
