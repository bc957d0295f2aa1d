#ifndef LINECASE_H
#define LINECASE_H

#include "asyntaxer.h"
#include "msyntaxer.h"
#include "scannerharness.h"
#include "scanstatement.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

// Helpers for tables of one-line cases run on a ScannerHarness with either
// checker: the expected look of stretches of the text, the findings as one
// string, a block-body line checked inside an open block, and the commands of
// a one-line definition.

// Positions from .. from+count-1 share the category (-1: the default look).
struct Span {
    int from;
    int count;
    int category;
};
using Spans = QVector<Span>;
Q_DECLARE_METATYPE(Spans)

inline QString finding(int type, int col, const QString &text)
{
    return QStringLiteral("%1:%2:%3").arg(type).arg(col).arg(text);
}

// "type:col:text" of every recorded finding, joined with "|".
inline QString findingList(const CheckerRecorder &recorder)
{
    QStringList out;
    for (const ErrorRow &r : recorder.rows)
        out << finding(r.type, r.col, r.text);
    return out.join(QLatin1Char('|'));
}

// The first span whose positions do not all have its category, described; empty when all match.
inline QString spanMismatch(const ScannerHarness &h, const Spans &spans)
{
    for (const Span &s : spans) {
        const int found = h.categoryOver(s.from, s.count);
        if (found != s.category)
            return QStringLiteral("positions %1..%2: category %3, expected %4")
                .arg(s.from)
                .arg(s.from + s.count - 1)
                .arg(found)
                .arg(s.category);
    }
    return QString();
}

// Checks the second line of "x\n" + line as a block-body line, the line before
// it leaving a block of the kind open with the given depth (Alias for an alias
// file, Event for a remote script).
inline void checkBodyLine(ScannerHarness &h, const QString &line, int depth)
{
    h.prepare(QStringLiteral("x\n") + line, 1);
    MBlockData *prev = h.checker().prevData;
    prev->depth = depth;
    prev->kind = h.alias() ? int(Alias) : int(Event);
    prev->inComment = 0;
    prev->oneLiner = false;
    if (h.alias())
        h.alias()->checkBlockBodyLine();
    else
        h.remote()->checkBlockBodyLine();
}

// Checks line as the commands that follow a one-line definition's name (an
// alias-file line, or an alias, on, raw or ctcp header of a remote script),
// on a root line of its own: no block is open before it.
inline void checkCommandTail(ScannerHarness &h, const QString &line)
{
    h.prepare(line);
    const QString trailing = QStringLiteral("Unexpected characters after end of alias.");
    if (h.alias())
        ScanStatement::commandTail(*h.alias(), trailing);
    else
        ScanStatement::commandTail(*h.remote(), trailing);
}

#endif // LINECASE_H
