#include "scanroot.h"

#include "asyntaxer.h"
#include "msyntaxer.h"
#include "scanstatement.h"

namespace ScanRoot {

namespace {

void copyGroupState(Syntaxer &s)
{
    if (s.prevData)
        s.curData->inGroup = s.prevData->inGroup;
}

struct Header {
    const char *keyword;
    void (MSyntaxer::*check)();
    int kind;
};
const Header headers[] = {
    {"alias ", &MSyntaxer::checkAliasHeader, Alias}, {"dialog ", &MSyntaxer::checkDialogHeader, Dialog},
    {"on ", &MSyntaxer::checkOnHeader, Event},       {"menu ", &MSyntaxer::checkMenuHeader, Menu},
    {"raw ", &MSyntaxer::checkRawHeader, Raw},       {"ctcp ", &MSyntaxer::checkCtcpHeader, Ctcp},
};

// A line of an open block that is a block header opening a block, written
// from the line's first column: no command reads so, so the blocks above it
// were left open, and it starts a block of its own. A menu's items stand in
// the first column and may begin with any word, so a menu keeps its lines.
bool headerInBlock(MSyntaxer &s)
{
    const MBlockData *above = s.prevData;
    if (above->kind == MultiLineComment || above->kind == Menu || above->inComment == 1 || above->depth == 0)
        return false;
    if (s.len == 0 || s.text.at(0) == QLatin1Char(' ') || s.text.at(0) == QLatin1Char('\t'))
        return false;
    for (const Header &h : headers) {
        if (s.matchesAt(h.keyword))
            return s.endingBrace(true) >= 0;
    }
    return false;
}

// After a block header: the block opens on the record the header ended on.
void openBlock(Syntaxer &s, int kind)
{
    s.curData->blockOpened = true;
    s.curData->kind = kind;
    s.curData->oneLiner = s.curData->depth == 0;
}

} // namespace

template<class Twin>
bool rootComment(Twin &s)
{
    if (s.at(s.pos) == QLatin1Char(';')) {
        s.setFormat(s.pos, s.len - s.pos, Comment_SingleLine);
        return true;
    }
    if (s.matchesAt("/*")) {
        s.setFormat(s.pos, s.len - s.pos, Comment_MultiLine);
        s.curData->kind = MultiLineComment;
        s.curData->blockOpened = true;
        return true;
    }
    if (s.matchesAt("*/")) {
        s.setFormat(s.pos, s.len - s.pos, Comment_MultiLine);
        s.curData->blockClosed = true;
        s.curData->kind = Root;
        return true;
    }
    if (s.matchesAt("rem") && (s.pos + 3 == s.len || s.text.at(s.pos + 3) == QLatin1Char(' '))) {
        s.setFormat(s.pos, s.len - s.pos, Comment_RemLine);
        s.reportError(QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments."),
                      Information);
        return true;
    }
    return false;
}

template<class Twin>
void continuation(Twin &s)
{
    copyGroupState(s);
    const int prevKind = s.prevData->kind;
    const bool prevInComment = s.prevData->inComment == 1;
    switch (prevKind) {
    case Alias:
    case Event:
    case Raw:
    case Ctcp:
        if (prevInComment)
            s.checkBlockCommentLine();
        else
            s.checkBlockBodyLine();
        break;
    case Dialog:
    case Menu:
        if constexpr (std::is_same_v<Twin, MSyntaxer>) {
            if (prevInComment)
                s.checkBlockCommentLine();
            else if (prevKind == Dialog)
                s.checkDialogBodyLine();
            else
                s.checkMenuBodyLine();
        }
        break;
    case MultiLineComment:
        s.checkRootCommentLine();
        break;
    default:
        break;
    }
    if (prevKind != Root && s.curData->kind == Root)
        s.curData->blockClosed = true;
}

template bool rootComment<ASyntaxer>(ASyntaxer &);
template bool rootComment<MSyntaxer>(MSyntaxer &);
template void continuation<ASyntaxer>(ASyntaxer &);
template void continuation<MSyntaxer>(MSyntaxer &);

} // namespace ScanRoot

void MSyntaxer::checkRootLine()
{
    ScanRoot::copyGroupState(*this);
    skipSpaces();
    if (pos >= len || ScanRoot::rootComment(*this))
        return;

    if (at(pos) == QLatin1Char('#')) {
        if (curData->inGroup) {
            checkGroupEnd();
            curData->inGroup = false;
            curData->kind = GroupEnd;
        } else {
            checkGroupStart();
            curData->kind = GroupStart;
            curData->inGroup = true;
        }
        return;
    }

    for (const ScanRoot::Header &h : ScanRoot::headers) {
        if (matchesAt(h.keyword)) {
            (this->*h.check)();
            ScanRoot::openBlock(*this, h.kind);
            return;
        }
    }

    reportError(QStringLiteral("Invalid code at root level. If comment, consider prefixing with ';' or '/*'."), Error);
    setFormat(pos, len - pos, Debug_Err);
    curData->kind = Root;
}

void MSyntaxer::checkContinuation()
{
    if (ScanRoot::headerInBlock(*this)) {
        emitFinding(bracketsMissingBefore(prevData->depth), Error, blockName(prevData));
        checkRootLine();
        return;
    }
    ScanRoot::continuation(*this);
}

void ASyntaxer::checkRootLine()
{
    ScanRoot::copyGroupState(*this);
    skipSpaces();
    if (ScanRoot::rootComment(*this))
        return;
    if (len > 0) {
        checkAliasLine();
        ScanRoot::openBlock(*this, Alias);
    }
}

void ASyntaxer::checkContinuation()
{
    ScanRoot::continuation(*this);
}

void ASyntaxer::checkAliasLine()
{
    curData->kind = Alias;
    skipSpaces();
    if (pos >= len)
        return;
    for (int slashes = 0; slashes < 2 && at(pos) == QLatin1Char('/'); ++slashes)
        ++pos;
    if (pos >= len) {
        reportError(QStringLiteral("Alias missing actual name."), Information);
        return;
    }
    skipSpaces();
    curData->name.clear();
    const int nameStart = pos;
    while (pos < len && text.at(pos) != QLatin1Char(' '))
        ++pos;
    curData->name.append(text.midRef(nameStart, pos - nameStart));
    setFormat(nameStart, pos - nameStart, Alias_Name);
    skipSpaces();
    if (pos >= len) {
        reportError(QStringLiteral("Alias missing actual commands."), Information);
        return;
    }
    ScanStatement::commandTail(*this, QStringLiteral("Unexpected characters after end of alias."));
}
