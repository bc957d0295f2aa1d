#include "scanstatement.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

namespace ScanStatement {

template<class Twin>
void blockBodyLine(Twin &s)
{
    s.curData->depth = s.prevData->depth;
    s.curData->kind = s.prevData->kind;
    const bool blockOpen = s.curData->depth > 0;
    s.firstStatement = 1;
    while (s.pos < s.len) {
        const int before = s.pos;
        s.checkStatement();
        if (blockOpen && s.curData->depth == 0)
            break;
        if (s.pos == before)
            ++s.pos; // every statement consumes at least one character
    }
    if (s.pos < s.len) {
        s.setFormat(s.pos, s.len - s.pos, Debug_Err);
        s.reportError(QStringLiteral("Unexpected characters after end of alias."), Error);
    }
    if (s.curData->depth == 0)
        s.curData->kind = Root;
}

// Statements are not yet read word by word: a statement is scanned for its
// block braces ("{" and "}" tokens), its end at a "|" separator and a "$&"
// continuation at the end of the text.
template<class Twin>
void statement(Twin &s)
{
    s.skipSpaces();
    s.firstStatement = 0;
    bool wordStart = true;
    while (s.pos < s.len) {
        const QChar c = s.text.at(s.pos);
        if (wordStart && s.tokenAt(s.pos, QLatin1Char('{'))) {
            s.curData->openBraces.append(s.pos);
            s.setFormat(s.pos, 1, Bracket_Open);
            s.curData->depth += 1;
        } else if (wordStart && s.tokenAt(s.pos, QLatin1Char('}'))) {
            if (s.curData->depth > 0) {
                s.curData->depth -= 1;
                s.curData->openBraces.append(s.pos);
                s.setFormat(s.pos, 1, Bracket_Close);
                if (s.curData->depth == 0) {
                    ++s.pos;
                    s.skipSpaces();
                    return;
                }
            }
        } else if (wordStart && c == QLatin1Char('|') && s.pos + 1 < s.len &&
                   s.text.at(s.pos + 1) == QLatin1Char(' ')) {
            ++s.pos;
            return;
        } else if (wordStart && s.isDollarAmp() && s.pos + 2 >= s.len) {
            s.pos = s.len;
            s.joinNextBlock();
            continue;
        }
        wordStart = c == QLatin1Char(' ');
        ++s.pos;
    }
}

template void blockBodyLine<ASyntaxer>(ASyntaxer &);
template void blockBodyLine<MSyntaxer>(MSyntaxer &);
template void statement<ASyntaxer>(ASyntaxer &);
template void statement<MSyntaxer>(MSyntaxer &);

} // namespace ScanStatement

void ASyntaxer::checkBlockBodyLine()
{
    ScanStatement::blockBodyLine(*this);
}

void ASyntaxer::checkStatement()
{
    ScanStatement::statement(*this);
}

void MSyntaxer::checkBlockBodyLine()
{
    ScanStatement::blockBodyLine(*this);
}

void MSyntaxer::checkStatement()
{
    ScanStatement::statement(*this);
}
