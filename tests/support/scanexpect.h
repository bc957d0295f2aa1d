#ifndef SCANEXPECT_H
#define SCANEXPECT_H

#include "mblockdata.h"
#include "scannerharness.h"
#include "syntaxer.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Compact texts of what a scanner left in a ScannerHarness, for tables of cases.
namespace ScanExpect {

// One letter per character of the text: '.' the default look, 'C'
// Constructs_Cntrl, 'V' Variable, 'E' Debug_Err, 'W' Debug_Warn, 'B'
// Command_BuiltIn, '?' any other category.
inline QString colourMap(const ScannerHarness &h, int length)
{
    QString map;
    for (int i = 0; i < length; ++i) {
        switch (h.categoryOf(i)) {
        case -1: map += QLatin1Char('.'); break;
        case Constructs_Cntrl: map += QLatin1Char('C'); break;
        case Variable: map += QLatin1Char('V'); break;
        case Debug_Err: map += QLatin1Char('E'); break;
        case Debug_Warn: map += QLatin1Char('W'); break;
        case Command_BuiltIn: map += QLatin1Char('B'); break;
        default: map += QLatin1Char('?'); break;
        }
    }
    return map;
}

// True when the map matches the expected one, where a '*' in the expected
// map accepts any colour (characters that another scanner colours).
inline bool coloursMatch(const QString &actual, const QString &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (expected.at(i) != QLatin1Char('*') && expected.at(i) != actual.at(i))
            return false;
    }
    return true;
}

// "name start-end" per record, a bare-percent record with " bare", joined by ", ".
inline QString varList(const MBlockData *data)
{
    QStringList out;
    for (const VarRec &v : data->vars)
        out << QStringLiteral("%1 %2-%3%4").arg(v.name).arg(v.start).arg(v.end).arg(v.bare ? " bare" : "");
    return out.join(QStringLiteral(", "));
}

// "type@column text" per finding whose text is one of `own` (or contains
// "unknown operator"), joined by " | "; findings of other scanners are left out.
inline QString findingList(ScannerHarness &h, const QStringList &own)
{
    QStringList out;
    for (const ErrorRow &r : h.findings().rows) {
        if (own.contains(r.text) || r.text.endsWith(QLatin1String("' unknown operator")))
            out << QStringLiteral("%1@%2 %3").arg(r.type).arg(r.col).arg(r.text);
    }
    return out.join(QStringLiteral(" | "));
}

} // namespace ScanExpect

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
