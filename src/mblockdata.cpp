/*
 * Tells a dying record's checker it is gone, and maps offsets in a "$&" group's text to columns of
 * the group's lines.
 */
#include "mblockdata.h"

#include "syntaxer.h"

MBlockData::~MBlockData()
{
    if (Syntaxer *checker = watcher.data())
        checker->recordGone(this);
}

int groupOffsetOfLine(const QTextBlock &line)
{
    int offset = 0;
    for (QTextBlock b = line.previous(); b.isValid(); b = b.previous()) {
        const MBlockData *data = blockData(b);
        if (!data || data->continues != 1)
            break;
        // length() counts the line separator, so each joined line adds only its text length.
        offset += b.length() - 1;
    }
    return offset;
}

int columnInLine(const QTextBlock &line, int groupOffset)
{
    if (!line.isValid())
        return -1;
    const int column = groupOffset - groupOffsetOfLine(line);
    return column >= 0 && column <= line.length() - 1 ? column : -1;
}
