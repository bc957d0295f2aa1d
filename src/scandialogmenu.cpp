/*
 * Scans the lines inside dialog and menu bodies for highlighting and diagnostics. Each body line
 * first takes its depth from the brace state above it and is marked Dialog or Menu; blank and
 * comment lines stop there. A dialog line must start with an item keyword or be a lone "}". A menu
 * line at depth 0 or 1 is an item whose label runs to the ":"; an optional "{" then opens the
 * item's block, and the rest of the line is scanned as statements. A line that ends at depth 0 is
 * marked Root again.
 */
#include "scandialogmenu.h"

#include "msyntaxer.h"
#include "scanstatement.h"

namespace ScanDialogMenu {

namespace {

// Matches a word the caller has already lowercased, so "Title" must be lowered before it matches
// "title".
bool isDialogItem(const QString &word)
{
    static const char *const items[] = {"title", "icon",  "size",  "option", "text", "edit",
                                        "button", "check", "radio", "box",   "scroll", "list",
                                        "combo", "link",  "tab",   "menu",  "item"};
    for (const char *item : items) {
        if (word == QLatin1String(item))
            return true;
    }
    return false;
}

// The label of a menu item: the text before the first ":" (or the whole line
// when it has none), pos on its first character.
void menuLabel(MSyntaxer &s, int colon)
{
    // The label is read on the text cut at the ":"; a label that ends in a
    // "$&" keeps its ":" (see endsInContinuation): inside the menu's braces
    // the "$&" would otherwise join the next line onto the cut text, which is
    // dropped again below.
    QString line;
    const int savedLen = s.len;
    if (colon >= 0) {
        line = s.text;
        s.text.truncate(endsInContinuation(line, 0, colon) ? colon + 1 : colon);
        s.len = s.text.length();
    }
    s.skipSpaces();
    // Each leading dot is coloured as control, so "..Sub" colours two characters and leaves pos on
    // "S".
    while (s.pos < s.len && s.text.at(s.pos) == QLatin1Char('.')) {
        s.setFormat(s.pos, 1, Constructs_Cntrl);
        ++s.pos;
    }
    // A "-" at the label's start is coloured, but pos stays on it.
    if (s.at(s.pos) == QLatin1Char('-'))
        s.setFormat(s.pos, 1, Constructs_Cntrl);
    s.checkBraces();
    // The full line and its length come back, so the caller's colon position and the code after it
    // index the uncut text.
    if (colon >= 0) {
        s.text.swap(line);
        s.len = savedLen;
    }
}

} // namespace

bool endsInContinuation(const QString &text, int from, int to)
{
    // Trailing spaces are dropped first, but never past from; e.g. "a $&  " with from 0 and to 6
    // shrinks to 4 and ends in "$&", so it is true. Fewer than two characters left gives false.
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return to - from >= 2 && text.at(to - 2) == QLatin1Char('$') && text.at(to - 1) == QLatin1Char('&');
}

bool bodyComment(MSyntaxer &s)
{
    const QStringRef rest = s.text.midRef(s.pos);
    if (rest.startsWith(QLatin1Char(';'))) {
        s.setFormat(s.pos, s.len - s.pos, Comment_SingleLine);
        return true;
    }
    if (rest.startsWith(QLatin1String("/*"))) {
        s.setFormat(s.pos, s.len - s.pos, Comment_MultiLine);
        s.curData->inComment = 1;
        return true;
    }
    // "rem" counts only as a whole word: a bare "rem" and "rem x" match, "remove" does not.
    if (rest.startsWith(QLatin1String("rem")) && (rest.size() == 3 || rest.at(3) == QLatin1Char(' '))) {
        s.setFormat(s.pos, s.len - s.pos, Comment_RemLine);
        s.reportError(QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments."),
                      Information);
        return true;
    }
    return false;
}

} // namespace ScanDialogMenu

void MSyntaxer::checkDialogBodyLine()
{
    curData->depth = ScanStatement::depthAbove(*this);
    curData->kind = Dialog;
    skipSpaces();
    // An empty line returns after depth and kind are set, so it still counts as part of the
    // dialog.
    if (pos >= len || ScanDialogMenu::bodyComment(*this))
        return;
    const int wordStart = pos;
    int wordEnd = pos;
    // The first word runs to the first space and is lowercased, so "BUTTON" matches the item list.
    while (wordEnd < len && text.at(wordEnd) != QLatin1Char(' '))
        ++wordEnd;
    const QString word = text.mid(wordStart, wordEnd - wordStart).toLower();
    if (ScanDialogMenu::isDialogItem(word)) {
        setFormat(wordStart, wordEnd - wordStart, Dialog_Command);
    } else if (word == QLatin1String("}")) {
        checkBraces();
    } else {
        reportError(QStringLiteral("Invalid dialog item"), Error);
        setFormat(wordStart, wordEnd - wordStart, Debug_Err);
        // An invalid item returns before the Root check, so the line keeps the Dialog kind.
        return;
    }
    if (curData->depth == 0)
        curData->kind = Root;
}

void MSyntaxer::checkMenuBodyLine()
{
    curData->depth = ScanStatement::depthAbove(*this);
    curData->kind = Menu;
    // Blank lines are tested on the whole text, before skipSpaces moves pos.
    if (text.trimmed().isEmpty())
        return;
    skipSpaces();
    if (ScanDialogMenu::bodyComment(*this))
        return;
    // Depth 0 or 1 makes this an item line rather than code inside an item's block; deeper lines
    // go straight to the statement scan.
    if (curData->depth <= 1) {
        // The colon is the first one in the whole line, searched from its start, not from pos.
        const int colon = text.indexOf(QLatin1Char(':'));
        ScanDialogMenu::menuLabel(*this, colon);
        if (colon >= 0) {
            pos = colon + 1;
            // A ":" that ends the line leaves the item without code, e.g. "Quit:" gets a warning
            // on its colon.
            if (pos >= len) {
                setFormat(colon, 1, Debug_Warn);
                reportError(QStringLiteral("The menu item specified will never be displayed without any code."),
                            Warning);
            }
        }
        skipSpaces();
        // A "{" after the label opens the item's block: its position is kept for brace matching
        // and depth rises by one, so the statements after it on this line are scanned as inside
        // braces.
        if (tokenAt(pos, QLatin1Char('{'))) {
            curData->openBraces.append(pos);
            setFormat(pos, 1, Constructs_Cntrl);
            curData->depth += 1;
            pos += 1;
        }
    }
    skipSpaces();
    ScanStatement::statementsToEnd(*this, curData->depth > 0,
                                   QStringLiteral("Unexpected characters after end of alias."));
    if (curData->depth == 0)
        curData->kind = Root;
}
