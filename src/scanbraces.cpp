#include "scanbraces.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

namespace ScanBraces {

template<class Twin>
void rootCommentLine(Twin &s)
{
    s.curData->kind = MultiLineComment;
    s.skipSpaces();
    if (s.pos >= s.len)
        return;
    if (s.matchesAt("*/")) {
        s.curData->kind = Root;
        s.setFormat(s.pos, 2, Comment_MultiLine);
        s.pos += 2;
        s.skipSpaces();
        if (s.pos < s.len) {
            s.setFormat(s.pos, s.len - s.pos, Debug_Err);
            s.reportError(QStringLiteral("Trailing text after end of a multi-line comment."), Error);
        }
        return;
    }
    s.setFormat(s.pos, s.len - s.pos, Comment_MultiLine);
}

template<class Twin>
void blockCommentLine(Twin &s)
{
    s.curData->kind = s.prevData->kind;
    s.curData->depth = s.prevData->depth;
    s.skipSpaces();
    if (s.matchesAt("*/")) {
        s.setFormat(s.pos, 2, Comment_MultiLine);
        s.pos += 2;
        s.skipSpaces();
        if (s.pos < s.len) {
            s.setFormat(s.pos, s.len - s.pos, Debug_Err);
            s.reportError(QStringLiteral("Unexpected characters after end of multi-line comment"), Error);
        }
        return;
    }
    s.setFormat(s.pos, s.len - s.pos, Comment_MultiLine);
    s.curData->inComment = 1;
}

template void rootCommentLine<ASyntaxer>(ASyntaxer &);
template void rootCommentLine<MSyntaxer>(MSyntaxer &);
template void blockCommentLine<ASyntaxer>(ASyntaxer &);
template void blockCommentLine<MSyntaxer>(MSyntaxer &);

} // namespace ScanBraces

void ASyntaxer::checkRootCommentLine()
{
    ScanBraces::rootCommentLine(*this);
}

void ASyntaxer::checkBlockCommentLine()
{
    ScanBraces::blockCommentLine(*this);
}

void MSyntaxer::checkRootCommentLine()
{
    ScanBraces::rootCommentLine(*this);
}

void MSyntaxer::checkBlockCommentLine()
{
    ScanBraces::blockCommentLine(*this);
}

// Interim until the brace and inline-comment scanners are written: both take
// the rest of the text.
void ASyntaxer::checkBraces()
{
    pos = len;
}

void MSyntaxer::checkBraces()
{
    pos = len;
}

void ASyntaxer::checkInlineComment()
{
    setFormat(pos, len - pos, Comment_SingleLine);
    pos = len;
}

void MSyntaxer::checkInlineComment()
{
    setFormat(pos, len - pos, Comment_SingleLine);
    pos = len;
}
