#include "lineends.h"

#include <QHash>
#include <QPair>

#include <algorithm>

namespace {

// Lines [a0, a1) of the file and [b0, b1) of the text to write.
struct Stretch {
    int a0, a1, b0, b1;
};

// For each line of the text to write, the line of the file it stands for, or -1.
using Pairing = QVector<int>;

// Pairs the equal lines at the start and at the end of the stretch; what is
// left between them.
Stretch pairEqualEnds(const QStringList &a, const QStringList &b, Stretch s, Pairing *pair)
{
    while (s.a0 < s.a1 && s.b0 < s.b1 && a.at(s.a0) == b.at(s.b0))
        (*pair)[s.b0++] = s.a0++;
    while (s.a0 < s.a1 && s.b0 < s.b1 && a.at(s.a1 - 1) == b.at(s.b1 - 1))
        (*pair)[--s.b1] = --s.a1;
    return s;
}

// Pairs the lines of a stretch between two anchors: its equal ends, then the
// rest line by line when both sides hold as many.
void pairGap(const QStringList &a, const QStringList &b, Stretch s, Pairing *pair)
{
    s = pairEqualEnds(a, b, s, pair);
    if (s.a1 - s.a0 == s.b1 - s.b0) {
        for (int k = 0; k < s.a1 - s.a0; ++k)
            (*pair)[s.b0 + k] = s.a0 + k;
    }
}

// The lines that each side of the stretch holds exactly once, paired, as the
// longest chain whose order both sides share.
QVector<QPair<int, int>> anchors(const QStringList &a, const QStringList &b, Stretch s)
{
    QHash<QString, int> timesInA;
    for (int i = s.a0; i < s.a1; ++i)
        ++timesInA[a.at(i)];
    QHash<QString, int> placeInB; // -1 for a line found more than once
    for (int j = s.b0; j < s.b1; ++j) {
        const auto found = placeInB.find(b.at(j));
        if (found == placeInB.end())
            placeInB.insert(b.at(j), j);
        else
            *found = -1;
    }
    QVector<QPair<int, int>> candidates; // in the file's order
    for (int i = s.a0; i < s.a1; ++i) {
        const int j = timesInA.value(a.at(i)) == 1 ? placeInB.value(a.at(i), -1) : -1;
        if (j >= 0)
            candidates.append({i, j});
    }
    // The longest run of candidates rising in the text to write too: tails[n]
    // is the candidate that ends the best chain of n + 1 found so far.
    QVector<int> tails;
    QVector<int> previous(candidates.size(), -1);
    for (int k = 0; k < candidates.size(); ++k) {
        const int j = candidates.at(k).second;
        const int length = int(std::lower_bound(tails.begin(), tails.end(), j,
                                                [&](int t, int value) { return candidates.at(t).second < value; })
                               - tails.begin());
        if (length > 0)
            previous[k] = tails.at(length - 1);
        if (length == tails.size())
            tails.append(k);
        else
            tails[length] = k;
    }
    QVector<QPair<int, int>> chain;
    for (int k = tails.isEmpty() ? -1 : tails.last(); k >= 0; k = previous.at(k))
        chain.append(candidates.at(k));
    std::reverse(chain.begin(), chain.end());
    return chain;
}

Pairing pairLines(const QStringList &a, const QStringList &b)
{
    Pairing pair(b.size(), -1);
    const Stretch middle = pairEqualEnds(a, b, {0, a.size(), 0, b.size()}, &pair);
    int a0 = middle.a0;
    int b0 = middle.b0;
    for (const QPair<int, int> &anchor : anchors(a, b, middle)) {
        pairGap(a, b, {a0, anchor.first, b0, anchor.second}, &pair);
        pair[anchor.second] = anchor.first;
        a0 = anchor.first + 1;
        b0 = anchor.second + 1;
    }
    pairGap(a, b, {a0, middle.a1, b0, middle.b1}, &pair);
    return pair;
}

// The lines as an INI file's entries are matched: a section line as it is,
// any other line by what follows its first "=", marked apart from sections.
QStringList iniEntryTexts(const QStringList &lines)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            texts << line;
        else
            texts << QLatin1Char('=') + line.mid(line.indexOf(QLatin1Char('=')) + 1);
    }
    return texts;
}

} // namespace

LineEnds LineEnds::of(const QString &fileText, QString *lfText)
{
    LineEnds result;
    const int first = fileText.indexOf(QLatin1Char('\r'));
    if (first < 0) {
        *lfText = fileText;
        if (fileText.contains(QLatin1Char('\n')))
            result.usual = End::Lf;
        return result;
    }
    // One pass from the first CR, in place.
    QString text = fileText;
    const int n = text.size();
    QChar *d = text.data();
    QVector<End> ends(fileText.leftRef(first).count(QLatin1Char('\n')), End::Lf);
    int kept = first;
    for (int i = first; i < n; ++i) {
        if (d[i] == QLatin1Char('\n'))
            ends.append(End::Lf);
        if (d[i] != QLatin1Char('\r')) {
            d[kept++] = d[i];
            continue;
        }
        d[kept++] = QLatin1Char('\n');
        const bool withLf = i + 1 < n && d[i + 1] == QLatin1Char('\n');
        ends.append(withLf ? End::CrLf : End::Cr);
        if (withLf)
            ++i;
    }
    text.truncate(kept);

    int times[3] = {};
    for (End end : qAsConst(ends))
        ++times[int(end)];
    // On a tie the first in the order CR LF, LF, CR.
    result.usual = End(std::max_element(std::begin(times), std::end(times)) - std::begin(times));
    if (times[int(result.usual)] < ends.size()) {
        result.lines = text.split(QLatin1Char('\n'));
        result.ends = ends;
    }
    *lfText = text;
    return result;
}

QString LineEnds::applied(QString lfText, Match match) const
{
    if (ends.isEmpty()) {
        if (usual != End::Lf)
            lfText.replace(QLatin1Char('\n'), endText(usual));
        return lfText;
    }
    const QStringList written = lfText.split(QLatin1Char('\n'));
    const Pairing pair = match == Match::WholeLine ? pairLines(lines, written)
                                                   : pairLines(iniEntryTexts(lines), iniEntryTexts(written));
    QString out;
    out.reserve(lfText.size() + written.size());
    for (int j = 0; j < written.size(); ++j) {
        out += written.at(j);
        if (j + 1 == written.size())
            break;
        const int i = pair.at(j);
        // The file's last line had no end to keep.
        const End end = i >= 0 && i < ends.size() ? ends.at(i) : usual;
        // An empty line's LF right after a lone CR would join it into one CR
        // LF, and a line would be lost: that CR becomes CR LF.
        if (end == End::Lf && out.endsWith(QLatin1Char('\r')))
            out += QLatin1Char('\n');
        out += endText(end);
    }
    return out;
}

QString LineEnds::endText(End end)
{
    switch (end) {
    case End::Lf:
        return QStringLiteral("\n");
    case End::Cr:
        return QStringLiteral("\r");
    case End::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}
