#include "scanroot.h"

#include "asyntaxer.h"
#include "msyntaxer.h"
#include "scanstatement.h"

#include <QRegularExpression>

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

// "#name on", "#name off" or "#name end": a group line, not a command.
bool isGroupLine(const QString &text)
{
    static const QRegularExpression groupLine(QStringLiteral("^#\\S+ +(on|off|end) *$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return text.startsWith(QLatin1Char('#')) && groupLine.match(text).hasMatch();
}

// "on level:event:...": there is no command "on", so this is an on header
// even when its commands follow on the same line; so is "alias name { ...",
// which the command alias does not take, and "raw numeric:match:..." or
// "ctcp level:match:...", whose first word the commands raw and ctcp (a
// server command, a nick) never glue to a ":".
bool isOneLineHeader(const QString &text)
{
    static const QRegularExpression oneLineHeader(
        QStringLiteral("^(on +[^ :]+:[^ :]+:|alias +(-l +)?[^ ]+ +\\{( |$)|(raw|ctcp) +[^ :]+:[^:]*:)"),
        QRegularExpression::CaseInsensitiveOption);
    const QChar first = text.at(0).toLower();
    return (first == QLatin1Char('o') || first == QLatin1Char('a') || first == QLatin1Char('r') ||
            first == QLatin1Char('c')) &&
           oneLineHeader.match(text).hasMatch();
}

// A line of an open block (not of a comment) written from its first column,
// the only lines a twin reads as a definition written after blocks left open.
bool firstColumnInOpenBlock(const Syntaxer &s)
{
    const MBlockData *above = s.prevData;
    return above->kind != MultiLineComment && above->inComment != 1 && above->depth > 0 && s.len > 0 &&
           s.text.at(0) != QLatin1Char(' ') && s.text.at(0) != QLatin1Char('\t');
}

// Of a menu's first-column line: a group line, or an alias, dialog or menu
// header whose "{" comes before any ":". An item's label is its text before
// the first ":", where a "{" belongs to no construct, so no working item
// reads like such a header; an item without a ":" is a submenu's title.
// Nor does an item read like an on, raw or ctcp header that opens its block
// (on *:JOIN:#:{): its label would be "on" and a word, and its commands a
// word glued to a ":" up to a "{" that ends the line.
bool headerInMenu(const Syntaxer &s)
{
    static const QRegularExpression header(
        QStringLiteral("^(alias +(-l +)?|dialog +(-l +)?|menu +)[^ :]+ +\\{( |$)"),
        QRegularExpression::CaseInsensitiveOption);
    return isGroupLine(s.text) || header.match(s.text).hasMatch() ||
           (isOneLineHeader(s.text) && s.endingBrace(true) >= 0);
}

// Of such a line: a block header opening a block, a one-line header or a
// group line. No command reads so, so the blocks above it were left open. A
// menu's items stand in the first column and may begin with any word, so in
// a menu only a header that no item reads like counts; a dialog's items begin
// with their keyword, of which only "menu" is a header's, so in a dialog any
// other header counts.
bool headerInBlock(MSyntaxer &s)
{
    if (s.prevData->kind == Menu)
        return headerInMenu(s);
    if (isGroupLine(s.text) || isOneLineHeader(s.text))
        return true;
    for (const Header &h : headers) {
        // No dialog item begins with a header's keyword but "menu".
        if (s.matchesAt(h.keyword))
            return (s.prevData->kind == Dialog && h.kind != Menu) || s.endingBrace(true) >= 0;
    }
    return false;
}

// A construct's keyword or a brace, the first word of a body's line and never
// an alias's name.
bool constructWord(const QStringRef &word)
{
    static const QRegularExpression construct(QStringLiteral("^(if|elseif|else|while|\\{|\\})$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return construct.match(word).hasMatch();
}

// Of such a line in an alias file: "name {" (or "/name {"), with the block's
// commands after the "{" or without. No command reads so (a construct's
// keyword aside): a "{" right after a command word belongs to no construct.
// So the blocks above it were left open.
bool definitionInBlock(const ASyntaxer &s)
{
    static const QRegularExpression definition(QStringLiteral("^/{0,2}([^ ]+) +\\{( |$)"));
    const QRegularExpressionMatch m = definition.match(s.text);
    return m.hasMatch() && !constructWord(m.capturedRef(1));
}

// The blocks above the line were left open: said once, on the line, which is
// then checked as the root line it is. A block that only a guess opened (see
// keepBlocksOfInvalidLine) ends there unsaid: the line that opened it has its
// finding, and the guess was wrong, not the header.
template<class Twin>
void restartAtRoot(Twin &s)
{
    const MBlockData *above = s.prevData;
    const int missing = Syntaxer::bracketsMissing(above);
    if (missing > 0)
        s.emitFinding(Syntaxer::bracketsMissingBefore(missing), Error, Twin::blockName(above));
    s.checkRootLine();
}

// After a block header: the block opens on the record the header ended on.
void openBlock(Syntaxer &s, int kind)
{
    s.curData->blockOpened = true;
    s.curData->kind = kind;
    s.curData->oneLiner = s.curData->depth == 0;
}

// A header just above that opened no block and was reported (short of its
// commands or of its "{"): its "{" may stand on the line below. In an alias
// file the header is a definition short of its commands.
bool openingHeaderAbove(const Syntaxer &s)
{
    const MBlockData *p = s.prevData;
    return p && p->blockOpened && p->oneLiner && p->depth == 0 && p->kind != Root && p->severity > 0;
}

// A root line that is a lone "{" below a header that opened no block: that
// header's "{", written on the next line. The line keeps its own finding (code
// at root level, or in an alias file a definition short of its commands) and
// opens the header's block, so that the body and its "}" are read as such and
// not each reported. The line declares nothing itself. True when the line
// was read so.
bool openBlockBelowHeader(Syntaxer &s)
{
    if (!openingHeaderAbove(s) || s.text.trimmed() != QLatin1String("{"))
        return false;
    s.curData->kind = s.prevData->kind;
    s.curData->depth = 1;
    s.curData->openBraces.append(s.text.indexOf(QLatin1Char('{')));
    s.curData->blockOpened = false;
    s.curData->oneLiner = false;
    s.curData->name.clear();
    return true;
}

bool indented(const QString &text)
{
    return text.startsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char('\t'));
}

// Whether the word is the lower-case keyword with one slip: a letter left
// out, added or changed, or two neighbours swapped.
bool oneSlipFrom(const QString &word, const QString &keyword)
{
    const QString w = word.toLower();
    if (qAbs(w.size() - keyword.size()) > 1)
        return false;
    int i = 0;
    while (i < w.size() && i < keyword.size() && w.at(i) == keyword.at(i))
        ++i;
    const QStringRef a = w.midRef(i), b = keyword.midRef(i);
    const bool swapped = a.size() >= 2 && b.size() >= 2 && a.at(0) == b.at(1) && a.at(1) == b.at(0) && a.mid(2) == b.mid(2);
    return a.mid(1) == b.mid(1) || a == b.mid(1) || a.mid(1) == b || swapped;
}

// The kind of block a header misspelt as `word` would have opened: a dialog's
// or a menu's body is read as such, any other as commands.
int misspeltKind(const QString &word)
{
    if (oneSlipFrom(word, QStringLiteral("dialog")))
        return Dialog;
    if (oneSlipFrom(word, QStringLiteral("menu")))
        return Menu;
    return Alias;
}

// Of a first-column line: a header with a slip in its keyword, its keyword
// one slip from a header's and the line ending in a block "{" (no *:JOIN:#:{,
// laias a {) or, after a slip in on, raw or ctcp, its fields following
// (no *:JOIN:#:echo -a hi). No command reads so.
bool misspeltHeader(const Syntaxer &s)
{
    static const QRegularExpression fields(QStringLiteral("^[^ ]+ +[^ :]+:[^:]*:"));
    const QString word = s.text.left(s.text.indexOf(QLatin1Char(' ')));
    if (word.isEmpty() || indented(s.text))
        return false;
    const bool ending = s.endingBrace(true) >= 0;
    for (const char *keyword : {"alias", "dialog", "menu"}) {
        if (ending && oneSlipFrom(word, QLatin1String(keyword)))
            return true;
    }
    for (const char *keyword : {"on", "raw", "ctcp"}) {
        if (oneSlipFrom(word, QLatin1String(keyword)) && (ending || fields.match(s.text).hasMatch()))
            return true;
    }
    return false;
}

// A dialog or menu has no one-line form: below such a header that lacked its
// "{" and was reported for it, the line is the first of the body all the same
// (a lone "{" there is the brace itself, see openBlockBelowHeader). So is a
// line of commands below an alias, on, raw or ctcp header reported short of
// its commands (nothing read after its fields): no working script has
// commands at root level, so the "{" that ends the header is what is missing.
// Read so, the body's lines and its "}" are not each reported as code at root
// level for the one brace that the header's finding points at. A header with
// a slip in its keyword there starts a block of its own. True when the line
// was read so.
bool bodyBelowBracelessHeader(MSyntaxer &s)
{
    if (!openingHeaderAbove(s) || s.text.trimmed() == QLatin1String("{"))
        return false;
    const MBlockData *p = s.prevData;
    const int kind = p->kind;
    // A menu's items may begin with any word ("Alias list:{").
    if (kind != Menu && misspeltHeader(s))
        return false;
    // A header short of its commands ends on its own information or error
    // finding; one that ends on a warning, or holds identifiers, variables or
    // braces, read its commands.
    if (kind != Dialog && kind != Menu &&
        (p->severity == Warning || !p->idents.isEmpty() || !p->vars.isEmpty() || !p->openBraces.isEmpty()))
        return false;
    s.pos = 0;
    if (kind == Dialog)
        s.checkDialogBodyLine();
    else if (kind == Menu)
        s.checkMenuBodyLine();
    else
        s.checkBlockBodyLine();
    if (s.curData->kind == Root)
        s.curData->blockClosed = true;
    return true;
}

// The first word of a body's line that no definition below a bare name
// begins with: a construct's keyword, "var", a variable or an identifier.
bool bodyWord(const QStringRef &word)
{
    return word.startsWith(QLatin1Char('%')) || word.startsWith(QLatin1Char('$')) ||
           word.compare(QLatin1String("var"), Qt::CaseInsensitive) == 0 ||
           (constructWord(word) && word != QLatin1String("{") && word != QLatin1String("}"));
}

// In an alias file, an indented line below a definition short of its
// commands (a name alone, noted so and nothing else), or one from the first
// column that begins with a word of a body (see bodyWord), as unindented
// scripts write their bodies: that definition's body, whose "{" is what is missing, as below
// a braceless header in a remote script. An indented definition below one
// with commands stays a definition.
bool bodyBelowBareDefinition(ASyntaxer &s)
{
    const MBlockData *p = s.prevData;
    if (s.pos >= s.len || !openingHeaderAbove(s) || p->severity != Information || !p->idents.isEmpty() ||
        !p->vars.isEmpty() || s.text.trimmed() == QLatin1String("{"))
        return false;
    if (!indented(s.text) && !bodyWord(s.text.leftRef(s.text.indexOf(QLatin1Char(' ')))))
        return false;
    s.pos = 0;
    s.checkBlockBodyLine();
    if (s.curData->kind == Root)
        s.curData->blockClosed = true;
    return true;
}

// A group line or a block header at pos.
bool headerOrGroupAt(const MSyntaxer &s)
{
    if (s.at(s.pos) == QLatin1Char('#'))
        return true;
    for (const Header &h : headers) {
        if (s.matchesAt(h.keyword))
            return true;
    }
    return false;
}

// Whether the line begins with what only a block's body holds: a construct
// keyword, a "}", a variable, an identifier, or a built-in command (its
// prefixes aside) written in lower case as code is, where a sentence begins
// with a capital ("Load this script with /load -rs").
bool statementOfABlock(const Syntaxer &s)
{
    static const QRegularExpression construct(QStringLiteral("^(if|elseif|else|while|var|\\})$"),
                                              QRegularExpression::CaseInsensitiveOption);
    int start = s.pos;
    while (start < s.len && (s.text.at(start) == QLatin1Char('.') || s.text.at(start) == QLatin1Char('!') ||
                             s.text.at(start) == QLatin1Char('/')))
        ++start;
    int end = start;
    while (end < s.len && s.text.at(end) != QLatin1Char(' '))
        ++end;
    const QChar first = s.at(start);
    return first == QLatin1Char('%') || first == QLatin1Char('$') ||
           construct.match(s.text.midRef(start, end - start)).hasMatch() ||
           (ScanStatement::isBuiltinCommand(s.text, start, end - start) && first.isLower());
}

// The kind of block an indented line belongs to when it stands right below
// the "}" that closed a block, or below a one-line header with its commands:
// no working script has indented commands at root level, so that "}" was one
// too many, or the header's "{" is missing. Root when the line is no such one.
// A line from the first column below such a "}" is read so only when it is
// a statement of a block (unindented scripts write their bodies so); another
// may be a header with a slip in its keyword, the start of a block of its
// own, or text left without its comment prefix, each line of which is
// reported on its own.
int blockAbove(const MSyntaxer &s)
{
    const MBlockData *p = s.prevData;
    if (!p)
        return Root;
    const bool closedAbove = p->blockClosed && p->kind == Root && p->depth == 0 && !p->openBraces.isEmpty();
    if (!indented(s.text))
        return closedAbove && statementOfABlock(s) ? Alias : Root;
    if (closedAbove)
        return Alias;
    const bool commandsBlock = p->kind == Alias || p->kind == Event || p->kind == Raw || p->kind == Ctcp;
    return p->blockOpened && p->oneLiner && p->depth == 0 && commandsBlock ? p->kind : Root;
}

// A line reported as code at root level keeps its finding, and its braces
// still open and close blocks as mIRC reads them (a misspelt header's "{",
// the braces of a line that belongs to a block above it, see blockAbove), so
// that the lines after it are read inside or outside them and not each
// reported. Lines inside such a block are read as commands, or as a dialog's
// or a menu's body below a misspelt dialog or menu header.
void keepBlocksOfInvalidLine(MSyntaxer &s)
{
    const int above = blockAbove(s);
    int depth = above != Root ? 1 : 0;
    QVector<int> braces = s.braceTokens(0);
    const int headerBrace = s.endingBrace(true);
    if (headerBrace >= 0 && (braces.isEmpty() || braces.last() != headerBrace))
        braces.append(headerBrace);
    QList<int> counted;
    for (const int brace : braces) {
        if (s.text.at(brace) == QLatin1Char('{'))
            ++depth;
        else if (depth > 0)
            --depth;
        else
            continue;
        counted.append(brace);
    }
    if (depth == 0)
        return;
    const int wordStart = s.pos;
    int wordEnd = wordStart;
    while (wordEnd < s.len && s.text.at(wordEnd) != QLatin1Char(' '))
        ++wordEnd;
    if (above != Root) {
        s.curData->kind = above;
        s.curData->guessedBlock = true;
    } else if (headerBrace >= 0)
        s.curData->kind = misspeltKind(s.text.mid(wordStart, wordEnd - wordStart));
    else
        s.curData->kind = Alias;
    s.curData->depth = depth;
    s.curData->openBraces = counted;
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
    else if (s.curData->kind != Root)
        s.curData->guessedBlock = s.prevData->guessedBlock;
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
    if (pos >= len)
        return;
    // An indented comment below a braceless header is its body's, so that the
    // lines after it are still read as the body.
    if (ScanRoot::indented(text) && !ScanRoot::headerOrGroupAt(*this) && ScanRoot::bodyBelowBracelessHeader(*this))
        return;
    if (ScanRoot::rootComment(*this))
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

    if (ScanRoot::bodyBelowBracelessHeader(*this))
        return;
    reportError(QStringLiteral("Invalid code at root level. If comment, consider prefixing with ';' or '/*'."), Error);
    setFormat(pos, len - pos, Debug_Err);
    curData->kind = Root;
    if (!ScanRoot::openBlockBelowHeader(*this))
        ScanRoot::keepBlocksOfInvalidLine(*this);
}

void MSyntaxer::checkContinuation()
{
    if (ScanRoot::firstColumnInOpenBlock(*this) && ScanRoot::headerInBlock(*this))
        ScanRoot::restartAtRoot(*this);
    else
        ScanRoot::continuation(*this);
}

void ASyntaxer::checkRootLine()
{
    ScanRoot::copyGroupState(*this);
    skipSpaces();
    if (ScanRoot::bodyBelowBareDefinition(*this) || ScanRoot::rootComment(*this))
        return;
    if (len > 0) {
        checkAliasLine();
        ScanRoot::openBlock(*this, Alias);
        ScanRoot::openBlockBelowHeader(*this);
    }
}

void ASyntaxer::checkContinuation()
{
    if (ScanRoot::firstColumnInOpenBlock(*this) && ScanRoot::definitionInBlock(*this))
        ScanRoot::restartAtRoot(*this);
    else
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
