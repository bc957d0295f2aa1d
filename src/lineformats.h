#ifndef LINEFORMATS_H
#define LINEFORMATS_H

#include "themestore.h"

#include <QTextCharFormat>
#include <QVector>

// The format of every character of the line being checked, kept as one small
// code per character: the default format, a FormatCategory (read from
// themeFormats) or the format the line was filled with. Filling and writing a
// line costs no QTextCharFormat copies; at() gives the format a position stands for.
class LineFormats
{
public:
    int size() const { return codes.size(); }
    const QTextCharFormat &at(int i) const
    {
        const int code = codes.at(i);
        return code == defaultCode ? plain() : code < FormatCategoryCount ? themeFormats[code] : filled;
    }
    // The end of the positions from i on (up to end) that hold the same code
    // as i: they stand for one format without comparing formats.
    int codeRunEnd(int i, int end) const
    {
        const qint8 *c = codes.constData();
        const qint8 code = c[i];
        while (++i < end && c[i] == code) {
        }
        return i;
    }

    // n positions, all with `format`.
    void fill(const QTextCharFormat &format, int n);
    // Keeps the first n positions; added ones get the default format.
    void resize(int n);
    // Positions start .. start+count-1, which must lie inside the line.
    void set(int start, int count, FormatCategory category)
    {
        qint8 *c = codes.data() + start;
        for (int i = 0; i < count; ++i)
            c[i] = qint8(category);
    }

private:
    static constexpr qint8 defaultCode = -1;
    static constexpr qint8 filledCode = FormatCategoryCount;
    // One shared default format: handing it out costs no allocation.
    static const QTextCharFormat &plain();

    QVector<qint8> codes;
    QTextCharFormat filled; // the format of filledCode
};

#endif // LINEFORMATS_H
