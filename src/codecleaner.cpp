#include "codecleaner.h"

namespace {

const QChar lineFeed = QLatin1Char('\n');

} // namespace

CodeCleaner::CodeCleaner(const QString &text) : buffer(text) {}

void CodeCleaner::clean()
{
    pos = 0;
    len = buffer.size();
    while (pos < len)
        cleanLine();
}

void CodeCleaner::skipSpaces()
{
    while (pos < len && spaceAt(pos))
        ++pos;
}

void CodeCleaner::skipToLineEnd()
{
    while (pos < len && buffer.at(pos) != lineFeed)
        ++pos;
}

bool CodeCleaner::startsHere(const char *prefix) const
{
    return buffer.midRef(pos).startsWith(QLatin1String(prefix));
}

void CodeCleaner::cleanLine()
{
    skipSpaces();
    if (pos >= len) {
        ++pos;
        return;
    }
    if (startsHere(";") || startsHere("rem")) {
        skipToLineEnd();
        ++pos;
        return;
    }
    if (startsHere("/*")) {
        // Up to the first line that starts with "*/"; the rest of that line is code.
        while (pos < len && !startsHere("*/")) {
            skipToLineEnd();
            ++pos;
        }
        ++pos;
        return;
    }
    cleanCode();
    skipToLineEnd();
    ++pos;
}

// Each swap puts a line feed at or behind pos, so the loop ends on it and the
// next line step goes on with the rest of the line.
void CodeCleaner::cleanCode()
{
    while (pos < len) {
        const QChar c = buffer.at(pos);
        const bool spaceBefore = pos == 0 || spaceAt(pos - 1);
        const bool spaceAfter = pos + 1 < len && spaceAt(pos + 1);
        if (c == lineFeed)
            return;
        if (c == QLatin1Char('|') && spaceAfter && spaceBefore) {
            buffer[pos] = lineFeed;
        } else if (c == QLatin1Char('{') && spaceAfter &&
                   (spaceBefore || buffer.at(pos - 1) == QLatin1Char(':'))) {
            buffer[pos + 1] = lineFeed;
        } else {
            if (c == QLatin1Char('}') && (pos + 1 >= len || spaceAfter || buffer.at(pos + 1) == lineFeed) &&
                spaceBefore && pos > 0) {
                // The brace moves to a line of its own when code stands before it.
                for (int i = pos - 2; i >= 0 && buffer.at(i) != lineFeed; --i) {
                    if (!spaceAt(i)) {
                        buffer[pos - 1] = lineFeed;
                        break;
                    }
                }
            }
            ++pos;
        }
    }
}
