#include "scanstatement.h"

#include "scanvariable.h"

#include "asyntaxer.h"
#include "identcheck.h"
#include "msyntaxer.h"

#include <QByteArray>
#include <QLatin1String>
#include <QSet>
#include <QVarLengthArray>

#include <type_traits>

namespace ScanStatement {

namespace {

// The command names folded to lower case, looked up by the keyword's Latin-1
// bytes as an ASCII case-insensitive comparison with every name would find them.
class CommandNames
{
public:
    CommandNames()
    {
        for (const char *const *name = commandList(); *name; ++name) {
            QByteArray word(*name);
            for (char &c : word)
                c = asciiLower(c);
            longest = qMax(longest, word.size());
            names.insert(word);
        }
    }

    bool contains(const QString &text, int from, int length) const
    {
        QVarLengthArray<char, 32> buffer(longest);
        int n = 0;
        for (int i = from; i < from + length; ++i) {
            const ushort u = lowerCase(text.at(i)).unicode();
            if (u == 0)
                break; // the name ends at a NUL byte
            if (n == longest)
                return false;
            buffer[n++] = asciiLower(u > 0xff ? '?' : char(u));
        }
        return names.contains(QByteArray::fromRawData(buffer.constData(), n));
    }

private:
    static char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    QSet<QByteArray> names;
    int longest = 0;
};

// Whether text[from .. from+length), lower-cased, is the lower-case word.
bool wordIs(const QString &text, int from, int length, QLatin1String word)
{
    if (length != word.size())
        return false;
    for (int i = 0; i < length; ++i) {
        if (lowerCase(text.at(from + i)) != word.at(i))
            return false;
    }
    return true;
}

bool isPrefixChar(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('/');
}

// Opens a block with the "{" token at pos and steps past it.
void openBrace(Syntaxer &s, int recorded)
{
    s.curData->openBraces.append(recorded);
    s.setFormat(s.pos, 1, Bracket_Open);
    s.curData->depth += 1;
    s.pos += 1;
}

// How the twin records an opening brace at i: the remote-script checker by
// its column, the alias-file checker by its place in the text.
template<class Twin>
int braceRecord(const Twin &s, int i)
{
    return std::is_same_v<Twin, MSyntaxer> ? i - s.lineStart : i;
}

// A condition left open took the text from `from` to the end: the braces in
// it still open and close blocks as mIRC reads the line (a "{" there and its
// "}" pair off), so that the lines after are not read inside or outside them.
template<class Twin>
void keepBlocksOfOpenCondition(Twin &s, int from)
{
    QVector<int> opened;
    for (const int brace : s.braceTokens(from)) {
        if (s.text.at(brace) == QLatin1Char('{'))
            opened.append(brace);
        else if (!opened.isEmpty())
            opened.removeLast();
        else
            s.closeBlockAt(brace);
    }
    for (const int brace : opened) {
        s.curData->openBraces.append(braceRecord(s, brace));
        s.curData->depth += 1;
    }
}

// if, elseif and while with pos on the keyword. Returns whether the rest of the
// text is to be read as the next statement.
template<class Twin>
bool conditional(Twin &s)
{
    const int start = s.pos;
    while (s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' '))
        ++s.pos;
    s.setFormat(start, s.pos - start, Constructs_Cntrl);
    s.skipSpaces();
    if (s.pos >= s.len)
        return false;
    const int conditionStart = s.pos;

    for (bool another = true; another;) {
        another = false;
        s.checkCondition(false);
        if (s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' ') &&
            !(s.text.at(s.pos) == QLatin1Char('{') && s.at(s.pos - 1) == QLatin1Char(' '))) {
            const int glued = s.tokenAt(s.pos, QLatin1Char('{')) ? s.pos : -1;
            s.setFormat(s.pos, s.len - s.pos, Debug_Err);
            s.reportError(QStringLiteral("Trailing Characters after closing brace."), Error);
            s.pos = s.len;
            if (glued >= 0) {
                // "if (x){": reported, and still the block's brace, so that
                // its body and its "}" are not read as the lines after.
                s.curData->openBraces.append(braceRecord(s, glued));
                s.curData->depth += 1;
                keepBlocksOfOpenCondition(s, glued + 1);
                return false;
            }
        }
        while (s.pos < s.len) {
            s.skipSpaces();
            const QChar c = s.at(s.pos);
            if ((c == QLatin1Char('|') || c == QLatin1Char('&')) && s.at(s.pos + 1) == c) {
                s.setFormat(s.pos, 2, Constructs_Cntrl);
                s.pos = qMin(s.pos + 3, s.len); // the operator and the character after it
                another = s.pos < s.len;
                break;
            }
            if (!s.isDollarAmp())
                break;
            s.parseIdentifier(); // joins the next line
        }
    }

    // A condition left open took the rest of the line, its findings made; a
    // "{" that ends the line still opens the block, as mIRC reads it, so that
    // its body and its "}" are checked as such and not as the lines after.
    const int brace = s.pos >= s.len ? s.endingBrace(false) : -1;
    if (brace >= 0)
        s.pos = brace;
    else if (s.pos >= s.len)
        keepBlocksOfOpenCondition(s, conditionStart);
    if (s.tokenAt(s.pos, QLatin1Char('{')))
        openBrace(s, braceRecord(s, s.pos));
    return s.pos < s.len;
}

// Reads one statement word and acts on it. Returns whether the rest of the
// text is to be read as the next statement (the caller loops instead of
// descending, so a long line of "else" or "{" words needs no stack).
template<class Twin>
bool statementStep(Twin &s)
{
    s.skipSpaces();
    const bool first = s.firstStatement == 1;
    s.firstStatement = 0;
    if (s.pos >= s.len)
        return false;

    const int tabs = s.pos;
    while (s.pos < s.len && s.text.at(s.pos) == QLatin1Char('\t'))
        ++s.pos;
    if (s.pos > tabs) {
        s.setFormat(tabs, s.pos - tabs, Debug_Info);
        s.reportError(QStringLiteral("Hidden tab characters before command name"), Information);
    }

    const int start = s.pos;
    while (s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' '))
        ++s.pos;
    const int wordLength = s.pos - start;
    int keyword = start;
    while (keyword - start < 5 && keyword < s.pos && isPrefixChar(s.text.at(keyword)))
        ++keyword;
    const int keywordLength = s.pos - keyword;
    const QChar c0 = s.at(start);
    const auto keywordIs = [&](const char *word) {
        return wordIs(s.text, keyword, keywordLength, QLatin1String(word));
    };

    if (keywordIs("var")) {
        s.pos = start;
        return ScanVariable::varCommand(s); // the statement that follows is this loop's next step
    }
    if (keywordIs("if") || keywordIs("elseif") || keywordIs("while")) {
        s.pos = start;
        return conditional(s);
    }
    if (keywordIs("else")) {
        s.setFormat(start, wordLength, Constructs_Cntrl);
        s.skipSpaces();
        if (s.tokenAt(s.pos, QLatin1Char('{')))
            openBrace(s, s.pos);
        return s.pos < s.len;
    }
    if (c0 == QLatin1Char('$')) {
        s.pos = start;
        const bool continuation = s.isDollarAmp();
        s.parseIdentifier();
        s.closeBlocksAfterOpenIdentifier(start);
        // After a "$&" join pos already stands on the joined text.
        if (!continuation)
            s.pos = qMin(s.pos + 1, s.len);
        s.checkBraces();
        return false;
    }
    if (c0 == QLatin1Char(';') || (c0 == QLatin1Char('/') && s.at(start + 1) == QLatin1Char('*'))) {
        if (!first) {
            s.pos = start;
            s.checkInlineComment();
        } else if (c0 == QLatin1Char(';')) {
            s.setFormat(start, s.len - start, Comment_SingleLine);
            s.pos = s.len;
        } else {
            s.setFormat(start, s.len - start, Comment_MultiLine);
            s.curData->inComment = 1;
            s.pos = s.len;
        }
        return false;
    }
    if (wordLength == 1 && c0 == QLatin1Char('{')) {
        s.setFormat(start, 1, Debug_Err);
        s.reportError(QStringLiteral("Stray opening bracket ({). Bracket must be on the same line as the "
                                     "alias/if/elseif/else/while"),
                      Information);
        s.curData->openBraces.append(start);
        s.curData->depth += 1;
        return true;
    }
    if (keywordIs("rem")) {
        if (first) {
            s.setFormat(start, s.len - start, Comment_RemLine);
            s.reportError(QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments."),
                          Information);
            s.pos = s.len;
        } else {
            s.pos -= 3;
            s.checkInlineComment();
        }
        return false;
    }
    if (c0 == QLatin1Char('%')) {
        if (wordLength == 1) {
            s.pos = start;
            const int column = s.pos - s.lineStart;
            s.curData->vars.append(VarRec(QStringLiteral("%"), column, column, true));
        } else {
            s.pos = start;
            s.markVariableAtStatement();
        }
        s.checkBraces();
        return false;
    }
    if (wordLength == 1 && c0 == QLatin1Char('}')) {
        s.pos = start;
        s.checkBraces();
        return false;
    }
    const bool builtin = isBuiltinCommand(s.text, keyword, keywordLength);
    s.setFormat(start, wordLength, builtin ? Command_BuiltIn : Command_Custom);
    s.checkBraces();
    return false;
}

} // namespace

int depthAbove(const Syntaxer &s)
{
    return s.prevData->oneLiner ? 1 : s.prevData->depth;
}

bool isBuiltinCommand(const QString &text, int from, int length)
{
    static const CommandNames names;
    return names.contains(text, from, length);
}

template<class Twin>
void statementsToEnd(Twin &s, bool blockOpen, const QString &trailingMessage)
{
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
        s.reportError(trailingMessage, Error);
    }
}

template<class Twin>
void commandTail(Twin &s, const QString &trailingMessage)
{
    bool openedBrace = false;
    if (s.tokenAt(s.pos, QLatin1Char('{'))) {
        s.curData->depth += 1;
        s.curData->openBraces.append(s.pos);
        s.setFormat(s.pos, 1, Bracket_Open);
        s.pos += 2;
        openedBrace = true;
    }
    s.firstStatement = 0;
    s.braceFreeTail = !openedBrace;
    statementsToEnd(s, openedBrace, trailingMessage);
    s.braceFreeTail = false;
}

template<class Twin>
void blockBodyLine(Twin &s)
{
    s.curData->depth = depthAbove(s);
    s.curData->kind = s.prevData->kind;
    s.firstStatement = 1;
    statementsToEnd(s, s.curData->depth > 0, QStringLiteral("Unexpected characters after end of alias."));
    if (s.curData->depth == 0)
        s.curData->kind = Root;
}

template<class Twin>
void statement(Twin &s)
{
    ScanDepthGuard guard(s);
    if (!guard) {
        s.firstStatement = 0;
        s.pos = s.len;
        return;
    }
    while (statementStep(s)) {
    }
}

template void blockBodyLine<ASyntaxer>(ASyntaxer &);
template void blockBodyLine<MSyntaxer>(MSyntaxer &);
template void statementsToEnd<ASyntaxer>(ASyntaxer &, bool, const QString &);
template void statementsToEnd<MSyntaxer>(MSyntaxer &, bool, const QString &);
template void commandTail<ASyntaxer>(ASyntaxer &, const QString &);
template void commandTail<MSyntaxer>(MSyntaxer &, const QString &);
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
