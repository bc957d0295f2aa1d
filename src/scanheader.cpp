/*
 * Checks the header line of remote-script blocks (group lines, alias, dialog, on, menu, raw and
 * ctcp), formatting each token and reporting findings on an MSyntaxer. Each check member sets
 * curData->kind, moves pos past the keyword and reads the fields left to right, always advancing
 * pos through the shared text, len and curData. Raw and ctcp headers share handlerHeaderStart,
 * which reads the level and matchtext through levelThenField and ScanEvent::fieldAt. An accepted
 * alias, on, raw or ctcp header hands the rest of the line to ScanStatement::commandTail; a
 * rejected one goes to openRejectedBlock so that a trailing "{" still opens the block.
 */
#include "scanheader.h"

#include "msyntaxer.h"
#include "scanevent.h"
#include "scanstatement.h"

#include <QStringList>

namespace ScanHeader {

namespace {

// The end of the word at from: the next space, or len.
int wordEnd(const MSyntaxer &s, int from)
{
    // When from is already at or past len, from itself is returned, which gives an empty word.
    int end = from;
    while (end < s.len && s.text.at(end) != QLatin1Char(' '))
        ++end;
    return end;
}

// The next ":" from pos, or -1.
int nextColon(const MSyntaxer &s)
{
    // At or past the end no search is made, so a pos of len or more yields -1 rather than a search
    // from outside the text.
    return s.pos < s.len ? s.text.indexOf(QLatin1Char(':'), s.pos) : -1;
}

// Reads the text up to the next ":" (to the end when there is none) as the
// level, and moves pos past that ":" (to 0 when there is none). Returns whether
// a further ":" follows. Used by the raw and ctcp headers.
bool levelThenField(MSyntaxer &s)
{
    // Example: "1:*hello*:cmd" with pos on "1" gives level "1", leaves pos on "*" and returns
    // true, because the matchtext's ":" still follows.
    const int colon = nextColon(s);
    s.curData->level = s.text.mid(s.pos, (colon < 0 ? s.len : colon) - s.pos);
    s.pos = colon + 1;
    return nextColon(s) >= 0;
}

bool isMenuTarget(const QString &item)
{
    // Names are compared ignoring case, so "Channel" passes; "*" must match exactly and any item
    // that begins with "@" is accepted.
    static const char *const targets[] = {"channel", "query", "status", "nicklist", "chat", "menubar"};
    for (const char *t : targets) {
        if (item.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    }
    return item == QLatin1String("*") || item.startsWith(QLatin1Char('@'));
}

// Passed to variableOrCall for the matchtext field of raw and ctcp headers.
const QString matchtextVariableMessage =
    QStringLiteral("Matchtext containing variables and text must be enclosed by the $() identifier.");

// The part that raw and ctcp headers share: the block kind, the keyword, the
// level and the matchtext field, which names the block. Reports a missing
// level or matchtext on the keyword and returns false; otherwise returns true
// with pos just after the matchtext's ":".
struct HandlerHeader {
    BlockKind kind;
    // Length of the keyword that is formatted and skipped: 3 for raw, 4 for ctcp.
    int keywordLength;
    FormatCategory keywordFormat;
    // Reported when nothing follows the keyword.
    const char *missingLevel;
    // Reported when a level is present but no second ":" closes the matchtext.
    const char *missingMatchtext;
};

// keyword receives the keyword's position, so the caller can recolour the keyword for findings it
// makes later.
bool handlerHeaderStart(MSyntaxer &s, const HandlerHeader &header, int *keyword)
{
    s.curData->kind = header.kind;
    *keyword = s.pos;
    s.setFormat(s.pos, header.keywordLength, header.keywordFormat);
    s.pos += header.keywordLength;
    s.skipSpaces();
    const char *missing = nullptr;
    if (s.pos >= s.len)
        missing = header.missingLevel;
    else if (!levelThenField(s))
        missing = header.missingMatchtext;
    if (missing) {
        // On failure the keyword is recoloured as an error, over the keyword format set above.
        s.setFormat(*keyword, header.keywordLength, Debug_Err);
        s.reportError(QLatin1String(missing), Error);
        return false;
    }
    // levelThenField has left pos just past the level's ":" and has confirmed that another ":"
    // follows, so this field has an end.
    const ScanEvent::Field match = ScanEvent::fieldAt(s);
    const QString matchText = s.text.mid(match.start, match.length());
    // The block is named by the raw matchtext even when variableOrCall reports it.
    s.curData->name = matchText;
    // The return value is not needed: a plain matchtext needs no further check here.
    ScanEvent::variableOrCall(s, matchText, match.start, matchtextVariableMessage);
    s.pos = match.end + 1;
    return true;
}

// The fields of an on header after its keyword. True when they were accepted
// and commands follow at pos; otherwise the finding has been reported.
bool onFields(MSyntaxer &s)
{
    s.curData->kind = Event;
    // The detail is written afresh by the event's fields, or stays empty.
    s.curData->detail.clear();
    s.setFormat(s.pos, 2, On_Keyword);
    s.pos += 2;
    s.skipSpaces();
    const QString missingAll = QStringLiteral("On Event missing name and commands.");
    if (s.pos >= s.len) {
        s.reportError(missingAll, Error);
        return false;
    }
    // checkOnLevel consumes the level, and a "me:" prefix, leaving pos after the level's ":"; it
    // fails when no ":" follows.
    if (!s.checkOnLevel()) {
        s.setFormat(s.pos, s.len - s.pos, Debug_Err);
        s.reportError(QStringLiteral("Erroneous On Event Block."), Error);
        return false;
    }
    // The level's ":" may be the line's last character, as in "on 1:".
    if (s.pos >= s.len) {
        s.reportError(missingAll, Error);
        return false;
    }
    if (!s.checkOnEventParams()) {
        // When pos has already reached the end of the line, nothing further is reported here.
        if (s.pos < s.len) {
            s.setFormat(s.pos, s.len - s.pos, Debug_Err);
            s.reportError(QStringLiteral("Erroneous On Event Block. Misspelled event name?"), Error);
        }
        return false;
    }
    s.skipSpaces();
    if (s.pos >= s.len) {
        // A missing body is only Information, but returning false still sends the header to
        // openRejectedBlock.
        s.reportError(QStringLiteral("On Event missing actual commands."), Information);
        return false;
    }
    return true;
}

// The same for a raw header.
bool rawFields(MSyntaxer &s)
{
    int keyword = 0;
    if (!handlerHeaderStart(s,
                            {Raw, 3, Raw_Keyword, "Raw Event missing numeric, name, and commands.",
                             "Raw Event missing name and commands."},
                            &keyword))
        return false;
    // The matchtext's ":" ended the line, as in "raw 001:*:".
    if (s.pos >= s.len) {
        s.setFormat(keyword, 3, Debug_Info);
        s.reportError(QStringLiteral("Raw Event missing actual commands."), Information);
        return false;
    }
    // Spaces are skipped after the end check, so a header that ends in spaces after the ":"
    // returns true with pos at len.
    s.skipSpaces();
    return true;
}

// The same for a ctcp header.
bool ctcpFields(MSyntaxer &s)
{
    int keyword = 0;
    if (!handlerHeaderStart(s,
                            {Ctcp, 4, Ctcp_Keyword, "Ctcp Event missing numeric, matchtext, target, and commands.",
                             "Ctcp Event missing matchtext, target, and commands."},
                            &keyword))
        return false;
    // The target is the third field; it is missing when no ":" ends it.
    const ScanEvent::Field target = ScanEvent::fieldAt(s);
    if (target.missing()) {
        s.setFormat(keyword, 4, Debug_Err);
        s.reportError(QStringLiteral("Ctcp Event missing target and commands."), Error);
        return false;
    }
    const QString targets = s.text.mid(target.start, target.length());
    // A target that is a variable or a "$(" call is not checked for the "*", "?" and "#" wildcard
    // items.
    if (!ScanEvent::variableOrCall(
            s, targets, target.start,
            QStringLiteral("Matchtext contains variables and text must be enclosed by the $() identifier")))
        ScanEvent::targetWildcards(s, targets, target);
    s.pos = target.end + 1;
    s.skipSpaces();
    if (s.pos >= s.len) {
        s.setFormat(keyword, 4, Debug_Info);
        s.reportError(QStringLiteral("Ctcp Event missing actual commands."), Information);
        return false;
    }
    return true;
}

// An on, raw, ctcp, menu, dialog or alias header whose fields were not
// accepted, its finding reported: when its line ends in a block "{" (after a
// space or a ":"), that brace opens the block all the same, as mIRC reads the
// header, so that the lines up to the "}" are checked as the block's body.
void openRejectedBlock(MSyntaxer &s)
{
    // A negative result means the line has no such brace, and nothing is opened.
    const int brace = s.endingBrace(true);
    if (brace < 0)
        return;
    // Raises depth and records the brace's position, as an accepted block would.
    s.curData->depth += 1;
    s.curData->openBraces.append(brace);
    s.setFormat(brace, 1, Bracket_Open);
}

} // namespace

void groupLine(MSyntaxer &s, const GroupWords &words)
{
    s.skipSpaces();
    // pos is on the "#", so the token is "#name"; a length of 1 means the "#" stands alone.
    const int tokenStart = s.pos;
    s.pos = wordEnd(s, tokenStart);
    s.setFormat(tokenStart, s.pos - tokenStart, Group_Name);
    if (s.pos - tokenStart == 1) {
        s.setFormat(tokenStart, 1, Debug_Err);
        s.reportError(QStringLiteral("Group name and modifier are missing."), Error);
        return;
    }
    s.skipSpaces();
    if (s.pos >= s.len) {
        s.setFormat(tokenStart, s.len - tokenStart, Debug_Err);
        s.reportError(QLatin1String(words.missingMessage), Error);
        return;
    }
    const int modifierStart = s.pos;
    s.pos = wordEnd(s, modifierStart);
    const QStringRef modifier = s.text.midRef(modifierStart, s.pos - modifierStart);
    // The second word counts only when it is non-null; checkGroupEnd passes null. "#grp ON" is
    // accepted because the comparison ignores case.
    if (modifier.compare(QLatin1String(words.first), Qt::CaseInsensitive) == 0 ||
        (words.second && modifier.compare(QLatin1String(words.second), Qt::CaseInsensitive) == 0)) {
        s.setFormat(modifierStart, modifier.length(), Group_Cntrl);
    } else {
        s.setFormat(modifierStart, s.len - modifierStart, Debug_Err);
        s.reportError(QLatin1String(words.unknownMessage), Error);
        // Jumping to len keeps the trailing-token check below from adding a second report.
        s.pos = s.len;
    }
    s.skipSpaces();
    // For example, "#grp on extra" flags "extra".
    if (s.pos < s.len) {
        s.setFormat(s.pos, s.len - s.pos, Debug_Err);
        s.reportError(QStringLiteral("Unrecognized token after group modifier."), Error);
        s.pos = s.len;
    }
}

} // namespace ScanHeader

void MSyntaxer::checkGroupStart()
{
    static const ScanHeader::GroupWords words = {
        "on", "off", "Group missing group modifier. Possible options are: `on', `off'.",
        "Unrecognized group modifier. Possible options are: `on', `off'."};
    ScanHeader::groupLine(*this, words);
}

void MSyntaxer::checkGroupEnd()
{
    static const ScanHeader::GroupWords words = {"end", nullptr,
                                                 "Group missing group modifier. Possible options are: `end'.",
                                                 "Unrecognized group modifier. Possible options are: `end'."};
    ScanHeader::groupLine(*this, words);
}

void MSyntaxer::checkAliasHeader()
{
    curData->kind = Alias;
    setFormat(pos, 5, Alias_Keyword);
    pos += 5;
    skipSpaces();
    const QString missingAll = QStringLiteral("Alias missing name and commands.");
    if (pos >= len) {
        reportError(missingAll, Error);
        return;
    }
    // The trailing space is required, so "-lfoo" is read as the alias name and not as the switch.
    if (matchesAt("-l ")) {
        setFormat(pos, 2, Alias_Switches);
        curData->localAlias = true;
        pos += 2;
    }
    skipSpaces();
    if (pos >= len) {
        reportError(missingAll, Error);
        return;
    }
    const int nameStart = pos;
    // The name runs to the next space, whatever characters it holds.
    pos = ScanHeader::wordEnd(*this, nameStart);
    curData->name = text.mid(nameStart, pos - nameStart);
    setFormat(nameStart, pos - nameStart, Alias_Name);
    skipSpaces();
    if (pos >= len) {
        reportError(QStringLiteral("Alias missing actual commands."), Information);
        // No commands follow the name, so openRejectedBlock decides whether a trailing brace opens
        // the block.
        ScanHeader::openRejectedBlock(*this);
        return;
    }
    ScanStatement::commandTail(*this, QStringLiteral("Unexpected characters after end of alias."));
}

void MSyntaxer::checkDialogHeader()
{
    curData->kind = Dialog;
    const int keyword = pos;
    setFormat(pos, 6, Dialog_Keyword);
    pos += 6;
    skipSpaces();
    const QString missingAll = QStringLiteral("Dialog missing name and commands.");
    if (pos >= len) {
        reportError(missingAll, Error);
        setFormat(keyword, 6, Debug_Err);
        return;
    }
    if (matchesAt("-l ")) {
        setFormat(pos, 2, Dialog_Switches);
        pos += 2;
    }
    skipSpaces();
    if (pos >= len) {
        reportError(missingAll, Error);
        return;
    }
    // Without a space the name is the line's last token: pos stays on it, so the brace check below
    // flags the name itself, as in "dialog foo".
    const int space = text.indexOf(QLatin1Char(' '), pos);
    if (space >= 0) {
        setFormat(pos, space - pos, Dialog_Name);
        pos = space;
    }
    skipSpaces();
    if (pos >= len) {
        reportError(QStringLiteral("Dialog missing actual commands."), Information);
        return;
    }
    const int tokenEnd = ScanHeader::wordEnd(*this, pos);
    // The "{" must be a token of its own; "{x" fails and is reported.
    if (tokenEnd - pos == 1 && text.at(pos) == QLatin1Char('{')) {
        setFormat(pos, 1, Constructs_Cntrl);
        // Only depth is raised here; no position is appended to openBraces, unlike
        // openRejectedBlock.
        curData->depth += 1;
        pos += 1;
        skipSpaces();
        if (pos < len) {
            setFormat(pos, len - pos, Debug_Err);
            reportError(QStringLiteral("Unexpected characters after opening bracket, will result in `creation error'"),
                        Error);
        }
        return;
    }
    setFormat(pos, tokenEnd - pos, Debug_Err);
    reportError(QStringLiteral("Dialog missing opening bracket, will result in `creation error'"), Error);
    ScanHeader::openRejectedBlock(*this);
}

void MSyntaxer::checkOnHeader()
{
    if (ScanHeader::onFields(*this))
        ScanStatement::commandTail(*this, QStringLiteral("Unexpected characters after end of On Event."));
    else
        ScanHeader::openRejectedBlock(*this);
}

bool MSyntaxer::checkOnLevel()
{
    // Example: "me:1:text" gives level "me", then reads on to the next ":", stores level "1 (me)"
    // and leaves pos on "text".
    int colon = ScanHeader::nextColon(*this);
    // With no ":" at all, false is returned and pos is unchanged.
    if (colon < 0)
        return false;
    const int levelStart = pos;
    curData->level = text.mid(levelStart, colon - levelStart);
    pos = colon + 1;
    // The test is exact and case-sensitive, so "ME" is treated as an ordinary level.
    if (curData->level == QLatin1String("me")) {
        setFormat(levelStart, 2, On_MePrefix);
        colon = ScanHeader::nextColon(*this);
        if (colon < 0)
            return false;
        curData->level = text.mid(pos, colon - pos) + QStringLiteral(" (me)");
        pos = colon + 1;
    }
    return true;
}

void MSyntaxer::checkMenuHeader()
{
    curData->kind = Menu;
    const int keyword = pos;
    // The menu keyword is four characters and uses the on-keyword format.
    setFormat(pos, 4, On_Keyword);
    pos += 4;
    skipSpaces();
    if (pos >= len) {
        reportError(QStringLiteral("On Menu missing name and commands."), Error);
        setFormat(keyword, 4, Debug_Err);
        return;
    }
    const int listEnd = text.indexOf(QLatin1Char(' '), pos);
    // With no space, nothing can follow the list, so no block can be opened.
    if (listEnd < 0) {
        reportError(QStringLiteral("Incomplete Menu event."), Warning);
        setFormat(pos, len - pos, Debug_Warn);
        ScanHeader::openRejectedBlock(*this);
        return;
    }
    curData->name = text.mid(pos, listEnd - pos);
    // Empty items, as in "channel,,query", match no target and are reported as invalid.
    const QStringList items = curData->name.split(QLatin1Char(','));
    const bool star = items.contains(QStringLiteral("*"));
    bool starReported = false;
    for (const QString &item : items) {
        if (!ScanHeader::isMenuTarget(item)) {
            // pos steps through the list item by item, the +1 skipping each comma, so formats land
            // on the item. In "channel,*" the warning marks "channel" at the list's start.
            setFormat(pos, item.length(), Debug_Err);
            reportError(QLatin1Char('`') + item + QStringLiteral("' is an invalid menu target."), Error);
        } else if (star && item != QLatin1String("*")) {
            setFormat(pos, item.length(), Debug_Warn);
            if (!starReported) {
                // The override is reported once, while each overridden item is still marked.
                reportError(QStringLiteral("`*' target overrides all other targets."), Warning);
                starReported = true;
            }
        }
        pos += item.length() + 1;
    }
    // The loop leaves pos one past listEnd, so it is reset here.
    pos = listEnd;
    const int p0 = pos;
    skipSpaces();
    if (pos >= len) {
        // Execution continues afterwards: at len, wordEnd gives an empty token, so "Expecting `{'"
        // is also reported and openRejectedBlock runs.
        reportError(QStringLiteral("Menu block is missing."), Warning);
        setFormat(p0, len - p0, Debug_Warn);
    }
    const int tokenEnd = ScanHeader::wordEnd(*this, pos);
    if (tokenEnd - pos == 1 && text.at(pos) == QLatin1Char('{')) {
        setFormat(pos, 1, Constructs_Cntrl);
        curData->depth += 1;
        pos += 1;
        skipSpaces();
        if (pos < len) {
            setFormat(pos, len - pos, Debug_Err);
            reportError(QStringLiteral("Unexpected characters after opening bracket."), Error);
        }
        return;
    }
    setFormat(pos, tokenEnd - pos, Debug_Err);
    reportError(QStringLiteral("Expecting `{' after menu targets"), Error);
    ScanHeader::openRejectedBlock(*this);
}

void MSyntaxer::checkRawHeader()
{
    // Accepted fields pass the rest of the line to commandTail; rejected ones may still open a
    // block.
    if (ScanHeader::rawFields(*this))
        ScanStatement::commandTail(*this, QStringLiteral("Unexpected characters after end of raw Event."));
    else
        ScanHeader::openRejectedBlock(*this);
}

void MSyntaxer::checkCtcpHeader()
{
    // Follows the same path as the raw header, through ctcpFields.
    if (ScanHeader::ctcpFields(*this))
        ScanStatement::commandTail(*this, QStringLiteral("Unexpected characters after end of ctcp Event."));
    else
        ScanHeader::openRejectedBlock(*this);
}
