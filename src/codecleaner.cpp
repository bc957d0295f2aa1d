#include "codecleaner.h"

namespace {

const QChar lineFeed = QLatin1Char('\n');

} // namespace

CodeCleaner::CodeCleaner(const QString &text) : CodeCleaner(text, CleanupScope::whole()) {}

CodeCleaner::CodeCleaner(const QString &text, const CleanupScope &scope) : buffer(text), scope(scope) {}

void CodeCleaner::clean()
{
    pos = 0;
    len = buffer.size();
    while (pos < len)
        cleanLine();
}

void CodeCleaner::skipIndent()
{
    while (pos < len && (spaceAt(pos) || buffer.at(pos) == QLatin1Char('\t')))
        ++pos;
}

void CodeCleaner::skipToLineEnd()
{
    while (pos < len && buffer.at(pos) != lineFeed)
        ++pos;
}

bool CodeCleaner::startsAt(int i, const char *prefix) const
{
    return buffer.midRef(i).startsWith(QLatin1String(prefix));
}

bool CodeCleaner::commentAfter(int i) const
{
    ++i;
    while (i < len && (spaceAt(i) || buffer.at(i) == QLatin1Char('\t')))
        ++i;
    return startsAt(i, ";") || startsAt(i, "rem") || startsAt(i, "/*");
}

void CodeCleaner::cleanLine()
{
    skipIndent();
    if (pos >= len) {
        ++pos;
        return;
    }
    if (startsAt(pos, ";") || startsAt(pos, "rem")) {
        skipToLineEnd();
        ++pos;
        return;
    }
    if (startsAt(pos, "/*")) {
        // Up to the first line that starts with "*/" after its indent; the
        // rest of that line is code.
        while (pos < len && !startsAt(pos, "*/")) {
            skipToLineEnd();
            ++pos;
            skipIndent();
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
        const bool pipe = c == QLatin1Char('|') && spaceAfter && spaceBefore && scope.statementAt(pos);
        const bool brace = c == QLatin1Char('{') && spaceAfter &&
                           (spaceBefore || buffer.at(pos - 1) == QLatin1Char(':')) && scope.blockBraceAt(pos);
        // A comment that a line break would begin stays where it is, and so
        // does the rest of its line.
        if ((pipe && commentAfter(pos)) || (brace && commentAfter(pos + 1)))
            return;
        if (pipe) {
            buffer[pos] = lineFeed;
        } else if (brace) {
            buffer[pos + 1] = lineFeed;
        } else {
            if (c == QLatin1Char('}') && (pos + 1 >= len || spaceAfter || buffer.at(pos + 1) == lineFeed) &&
                spaceBefore && pos > 0 && scope.blockBraceAt(pos)) {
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
