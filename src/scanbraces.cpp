#include "scanbraces.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

namespace ScanBraces {

namespace {

QString unexpectedClose() { return QStringLiteral("Unexpected closing bracket ('}') in middle of expression."); }

// One closing brace token at pos: closes a block, or is reported when none is
// open. Returns whether it closed one.
template<class Twin>
bool closeBlock(Twin &s)
{
    if (--s.curData->depth >= 0) {
        s.curData->openBraces.append(s.pos);
        s.setFormat(s.pos, 1, Bracket_Close);
        return true;
    }
    s.curData->depth = 0;
    return false;
}

// An "else" or "elseif" word at i, its letters in either case (lower-cased as
// the statement checker reads its keyword).
bool elseWordAt(const Syntaxer &s, int i)
{
    int end = i;
    while (end < s.len && s.text.at(end) != QLatin1Char(' '))
        ++end;
    const int length = end - i;
    if (length != 4 && length != 6)
        return false;
    static const char word[] = "elseif";
    for (int k = 0; k < length; ++k) {
        if (lowerCase(s.text.at(i + k)) != QLatin1Char(word[k]))
            return false;
    }
    return true;
}

// pos on the first "}" token of a statement. After it only spaces, further
// closing braces and a "|" separator may stand, and an else branch, which the
// caller reads as the next statement, while an enclosing block is still open
// or when the braces closed were opened in the commands of a one-liner.
template<class Twin>
void closingBraces(Twin &s)
{
    const QString afterClose = QStringLiteral("Unexpected characters after closing bracket. (Missing a pipe? ('|')).");
    const bool closed = closeBlock(s);
    if (!closed) {
        s.setFormat(s.pos, 1, Debug_Err);
        s.reportError(unexpectedClose(), Error);
    }
    const auto elseMayFollow = [&] { return s.curData->depth > 0 || (closed && s.braceFreeTail); };
    ++s.pos;
    while (s.pos < s.len) {
        if (s.text.at(s.pos) == QLatin1Char(' ')) {
            ++s.pos;
        } else if (s.tokenAt(s.pos, QLatin1Char('|'))) {
            ++s.pos;
            return;
        } else if (s.tokenAt(s.pos, QLatin1Char('}'))) {
            if (!closeBlock(s)) {
                s.setFormat(s.pos, s.len - s.pos, Debug_Err);
                s.pos = s.len;
                s.reportError(unexpectedClose(), Error);
                return;
            }
            ++s.pos;
        } else if (elseMayFollow() && elseWordAt(s, s.pos)) {
            return;
        } else if (s.curData->depth == 0) {
            s.setFormat(s.pos, s.len - s.pos, Debug_Err);
            s.reportError(afterClose, Error);
            s.pos = s.len;
            return;
        } else {
            // Marked up to the space before the next "|" or "}" token.
            int next = s.pos + 1;
            while (next < s.len && !(s.text.at(next - 1) == QLatin1Char(' ') &&
                                     (s.tokenAt(next, QLatin1Char('|')) || s.tokenAt(next, QLatin1Char('}')))))
                ++next;
            const int end = next < s.len ? next - 1 : s.len;
            s.setFormat(s.pos, end - s.pos, Debug_Err);
            s.pos = end;
            s.reportError(afterClose, Error);
        }
    }
}

// pos on a "{" token among parameters: it belongs to no construct. Marks it and
// what follows up to the next "|", "}" or "{" token, and leaves pos on the
// character before that token (or at the end of the text).
template<class Twin>
void unexpectedOpening(Twin &s)
{
    s.curData->depth += 1;
    s.setFormat(s.pos, 1, Debug_Err);
    ++s.pos;
    s.reportError(QStringLiteral("Unexpected opening bracket without a construct."), Error);
    int next = s.pos;
    while (next < s.len && !s.tokenAt(next, QLatin1Char('|')) && !s.tokenAt(next, QLatin1Char('}')) &&
           !s.tokenAt(next, QLatin1Char('{')))
        ++next;
    s.setFormat(s.pos, next - s.pos, Debug_Err);
    s.pos = next < s.len ? next - 1 : s.len;
}

} // namespace

template<class Twin>
void braces(Twin &s)
{
    s.skipSpaces();
    bool wordStart = true;
    // Steps over the character at pos; the position after a space is a word start.
    const auto passOver = [&] {
        if (s.pos < s.len) {
            wordStart = s.text.at(s.pos) == QLatin1Char(' ');
            ++s.pos;
        }
    };
    while (s.pos < s.len) {
        if (!wordStart) {
            passOver();
            continue;
        }
        const QChar c = s.text.at(s.pos);
        if (s.tokenAt(s.pos, QLatin1Char('}'))) {
            closingBraces(s);
            return;
        }
        if (c == QLatin1Char('|') && s.at(s.pos + 1) == QLatin1Char(' ')) {
            ++s.pos;
            return;
        }
        if (s.tokenAt(s.pos, QLatin1Char('{'))) {
            unexpectedOpening(s);
            passOver();
        } else if (c == QLatin1Char('%')) {
            s.markVariableAtStatement();
            passOver();
        } else if (c == QLatin1Char('$')) {
            const bool continuation = s.isDollarAmp();
            const int identStart = s.pos;
            s.parseIdentifier();
            s.closeBlocksAfterOpenIdentifier(identStart);
            // After a "$&" join pos already stands on the joined text.
            if (!continuation)
                s.pos = qMin(s.pos + 1, s.len);
            wordStart = true;
        } else {
            passOver();
        }
    }
}

template<class Twin>
void inlineComment(Twin &s)
{
    const FormatCategory look = s.text.at(s.pos) == QLatin1Char(';') ? Comment_SingleLine : Comment_RemLine;
    int from = s.pos; // start of the stretch still to colour
    int end = s.len;  // where the comment ends
    int resume = s.len;
    bool wordStart = true;
    for (int i = s.pos; i < s.len; ++i) {
        if (wordStart) {
            if (s.tokenAt(i, QLatin1Char('|'))) {
                end = i - 1;
                resume = i + 1;
                break;
            }
            if (s.tokenAt(i, QLatin1Char('}'))) {
                end = resume = i - 1;
                break;
            }
            if (s.tokenAt(i, QLatin1Char('{'))) {
                s.curData->depth += 1;
                s.setFormat(from, i - from, look);
                s.setFormat(i, 1, Debug_Err);
                s.pos = i;
                s.reportError(QStringLiteral("Unexpected opening bracket in inlined-comment"), Error);
                from = i + 1;
            }
        }
        wordStart = s.text.at(i) == QLatin1Char(' ');
    }
    s.setFormat(from, end - from, look);
    if (look == Comment_RemLine) {
        s.pos = end;
        s.reportError(QStringLiteral("Old-style rem comments are deprecated, consider using `;' comments."),
                      Information);
    }
    s.pos = resume;
}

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
template void braces<ASyntaxer>(ASyntaxer &);
template void braces<MSyntaxer>(MSyntaxer &);
template void inlineComment<ASyntaxer>(ASyntaxer &);
template void inlineComment<MSyntaxer>(MSyntaxer &);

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

void ASyntaxer::checkBraces()
{
    ScanBraces::braces(*this);
}

void MSyntaxer::checkBraces()
{
    ScanBraces::braces(*this);
}

void ASyntaxer::checkInlineComment()
{
    ScanBraces::inlineComment(*this);
}

void MSyntaxer::checkInlineComment()
{
    ScanBraces::inlineComment(*this);
}
