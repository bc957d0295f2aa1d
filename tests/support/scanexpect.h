#ifndef SCANEXPECT_H
#define SCANEXPECT_H

#include "mblockdata.h"
#include "scannerharness.h"
#include "syntaxer.h"

#include <QString>
#include <QStringList>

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

#endif // SCANEXPECT_H
