#ifndef SCANEXPECT_H
#define SCANEXPECT_H

#include "scannerharness.h"

#include <QStringList>
#include <QVector>

// Expectations for the scanner tables: findings as one string and colours as
// runs, both read from a ScannerHarness after a scanner ran.

// "type:col:block:text" per finding, in order, joined with "|".
inline QString findingsText(const CheckerRecorder &r)
{
    QStringList out;
    for (const ErrorRow &row : r.rows)
        out << QStringLiteral("%1:%2:%3:%4").arg(row.type).arg(row.col).arg(row.block, row.text);
    return out.join(QLatin1Char('|'));
}

inline QString finding(int type, int col, const char *block, const QString &text)
{
    return QStringLiteral("%1:%2:%3:%4").arg(type).arg(col).arg(QLatin1String(block), text);
}

// Runs as flat triples: from, count, FormatCategory. Returns a description of
// the first position that differs, or an empty string. With strict, every
// position outside the runs must have the default look.
inline QString coloursDiffer(const ScannerHarness &h, const QVector<int> &runs, int length, bool strict)
{
    QVector<int> expected(length, strict ? -1 : -3); // -3: not looked at
    for (int i = 0; i + 2 < runs.size(); i += 3) {
        for (int p = runs.at(i); p < runs.at(i) + runs.at(i + 1) && p < length; ++p)
            expected[p] = runs.at(i + 2);
    }
    for (int p = 0; p < length; ++p) {
        if (expected.at(p) != -3 && h.categoryOf(p) != expected.at(p))
            return QStringLiteral("position %1: category %2, expected %3").arg(p).arg(h.categoryOf(p)).arg(expected.at(p));
    }
    return QString();
}

#endif // SCANEXPECT_H
