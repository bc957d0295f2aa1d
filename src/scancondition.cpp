#include "scancondition.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

#include <QLatin1String>
#include <QVector>

namespace {

// The operator words of a bare condition, separated by single spaces. "\\"
// (is not a multiple of) stands beside "//" (is a multiple of); the single
// backslash is kept as well. "isinvite" and "isexcept" ask the channel's
// invite and except lists as "isban" asks its ban list.
const char operatorWords[] = "= == === < > >= <= // \\ \\\\ & isin isincs iswm iswmcs isnum isletter isalnum isalpha "
                             "islower isupper ison isop ishop isvoice isreg ischan isban isinvite isexcept isaop "
                             "isavoice isignore isprotect isnotify isowner";

const QVector<QLatin1String> &operatorList()
{
    static const QVector<QLatin1String> list = [] {
        QVector<QLatin1String> words;
        const char *from = operatorWords;
        for (const char *p = operatorWords;; ++p) {
            if (*p == ' ' || *p == '\0') {
                words.append(QLatin1String(from, int(p - from)));
                if (*p == '\0')
                    break;
                from = p + 1;
            }
        }
        return words;
    }();
    return list;
}

// ASCII letters compared without regard to case; op is lower case.
bool equalsAsciiNoCase(const QStringRef &word, QLatin1String op)
{
    if (word.size() != op.size())
        return false;
    for (int i = 0; i < word.size(); ++i) {
        ushort c = word.at(i).unicode();
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c != uchar(op.at(i).toLatin1()))
            return false;
    }
    return true;
}

const QString strayCloseBrace = QStringLiteral("Stray '}' bracket found inside condition. (Meant a closing paren? (')'))");
const QString trailingAfterClose = QStringLiteral("Trailing Characters after closing bracket.");
const QString excessOrIncomplete = QStringLiteral("Excess characters or incomplete condition");

// One checkCondition call: its own opened flag; the bare and the
// parenthesised scan keep their token state in locals.
template<class Twin>
class ConditionScan
{
public:
    ConditionScan(Twin &s, bool nested) : s(s), nested(nested) {}

    void run()
    {
        ScanDepthGuard guard(s);
        if (!guard) {
            s.pos = s.len;
            return;
        }
        s.skipSpaces();
        handContinuation();
        s.skipSpaces();
        if (s.at(s.pos) == QLatin1Char('(')) {
            opened = true;
            s.setFormat(s.pos, 1, Constructs_Cntrl);
            ++s.pos;
        }
        s.skipSpaces();
        if (s.pos >= s.len) {
            s.setFormat(s.pos - 1, 1, Debug_Err);
            closing();
            return;
        }
        if (s.text.at(s.pos) == QLatin1Char('(')) {
            s.checkCondition(true);
            closing();
            return;
        }
        const bool finished = opened || nested ? parenthesised() : bare();
        if (!finished)
            closing();
    }

private:
    QChar at(int i) const { return s.at(i); }

    // A "$&" continuation at pos goes to the identifier scanner of this level.
    void handContinuation()
    {
        if (!s.isDollarAmp())
            return;
        if (nested)
            s.parseNestedIdentifier(nullptr, false);
        else
            s.parseIdentifier();
    }

    // "&&" or "||" at pos.
    bool pairAt() const
    {
        return s.pos + 1 < s.len && ((s.text.at(s.pos) == QLatin1Char('&') && s.text.at(s.pos + 1) == QLatin1Char('&')) ||
                                     (s.text.at(s.pos) == QLatin1Char('|') && s.text.at(s.pos + 1) == QLatin1Char('|')));
    }

    // A joining pair followed by a space, with at least four characters left.
    bool joinAt() const { return s.len - s.pos >= 4 && pairAt() && s.text.at(s.pos + 2) == QLatin1Char(' '); }

    // Colours the pair and moves past it and the space after it.
    void takeJoin()
    {
        s.setFormat(s.pos, 2, Constructs_Cntrl);
        s.pos += 3;
    }

    int wordEnd(int from) const
    {
        const int space = s.text.indexOf(QLatin1Char(' '), from);
        return space < 0 ? s.len : space;
    }

    // A "{" from `from` on, before the next command separator " | ".
    bool braceBeforeSeparator(int from) const
    {
        const int separator = s.text.indexOf(QLatin1String(" | "), from);
        const int limit = separator < 0 ? s.len : separator;
        const int brace = s.text.indexOf(QLatin1Char('{'), from);
        return brace >= 0 && brace < limit;
    }

    // The name from the "%" at pos up to a space or an unmatched ")". A lone
    // "%" in parentheses is the anchor of a "%" just typed; in a bare
    // condition it is a name like any other.
    void variable(bool inParentheses)
    {
        const int start = s.pos;
        int end = start + 1;
        int open = 0;
        bool unmatchedClose = false;
        for (; end < s.len; ++end) {
            const QChar c = s.text.at(end);
            if (c == QLatin1Char(' '))
                break;
            if (c == QLatin1Char('(')) {
                ++open;
            } else if (c == QLatin1Char(')')) {
                if (open == 0) {
                    unmatchedClose = true;
                    break;
                }
                --open;
            }
        }
        const int column = start - s.lineStart;
        if (inParentheses && end - start == 1) {
            s.curData->vars.append(VarRec(QStringLiteral("%"), column, column, true));
        } else {
            s.curData->vars.append(VarRec(s.text.mid(start, end - start), column, column + end - start, false));
            s.setFormat(start, end - start, Variable);
        }
        s.pos = unmatchedClose ? end - 1 : end;
    }

    // A condition joined by "&&" or "||" in a bare condition: the joined
    // condition ends this one, and the caller goes on where it stopped (the
    // command after it, a "{", a "|").
    void joinBare()
    {
        takeJoin();
        if (s.isDollarAmp())
            s.parseIdentifier();
        s.checkCondition(false);
    }

    // Returns true when the condition ended inside the scan, false when the
    // text ran out (the closing step follows).
    bool bare()
    {
        int tokenNo = 1;
        bool tokenStart = true;
        if (s.tokenAt(s.pos, QLatin1Char('}'))) {
            s.setFormat(s.pos, 1, Debug_Err);
            s.reportError(strayCloseBrace, Error);
        }
        while (s.pos < s.len) {
            if (tokenStart) {
                s.skipSpaces();
                if (s.isDollarAmp())
                    s.parseIdentifier();
                if (s.pos >= s.len)
                    break;
                if (s.tokenAt(s.pos, QLatin1Char('|'))) {
                    ++s.pos;
                    return true;
                }
            }
            if (tokenNo == 2) {
                if (tokenStart && s.len - s.pos >= 3 && pairAt()) {
                    if (joinAt()) {
                        joinBare();
                        return true;
                    }
                } else {
                    switch (operatorToken()) {
                    case Ended:
                        return true;
                    case TextEnded:
                        return false;
                    case Next:
                        break;
                    }
                }
            } else {
                const QChar c = s.text.at(s.pos);
                if (tokenNo == 1 && c == QLatin1Char('{'))
                    return true;
                if (tokenStart) {
                    const QChar next = at(s.pos + 1);
                    if (s.tokenAt(s.pos, QLatin1Char('{'))) {
                        return true;
                    } else if (c == QLatin1Char('$')) {
                        s.parseNestedIdentifier(nullptr, false);
                    } else if (c == QLatin1Char('!') && (next == QLatin1Char('%') || next == QLatin1Char('$'))) {
                        ++s.pos;
                        continue;
                    } else if (c == QLatin1Char('%')) {
                        variable(false);
                    } else if (joinAt()) {
                        joinBare();
                        return true;
                    }
                }
                // A ")" that begins a token or stands inside one; the
                // handlers above never start on one.
                if (c == QLatin1Char(')')) {
                    s.setFormat(s.pos, 1, Debug_Err);
                    s.reportError(QStringLiteral("Invalid closing brace, no opening brace found"), Error);
                    ++s.pos;
                    return true;
                }
            }
            if (s.pos < s.len) {
                tokenStart = s.text.at(s.pos) == QLatin1Char(' ');
                if (tokenStart)
                    ++tokenNo;
                ++s.pos;
            }
        }
        return false;
    }

    enum TokenResult { Next, Ended, TextEnded };

    // The second token of a bare condition, the operator.
    TokenResult operatorToken()
    {
        s.skipSpaces();
        if (s.pos >= s.len)
            return TextEnded;
        const int start = s.pos;
        const QChar c = s.text.at(start);
        if (c == QLatin1Char('%')) {
            s.markVariableInArgs();
            return Next;
        }
        const int end = wordEnd(start);
        const QString word = s.text.mid(start, end - start);
        const bool braceAhead = braceBeforeSeparator(start);
        if (ScanCondition::isOperator(word)) {
            s.pos = end;
            if (braceAhead)
                return Next;
            s.skipSpaces();
            s.pos = wordEnd(s.pos);
            return Ended;
        }
        if (c == QLatin1Char('{'))
            return Ended;
        if (!braceAhead && word != QLatin1String("[") && word != QLatin1String("$+")) {
            s.setFormat(start, end - start, Debug_Err);
            s.reportError(QStringLiteral("`%1' unknown operator").arg(word), Error);
            s.pos = s.len;
            return Next;
        }
        s.pos = end;
        return Next;
    }

    bool parenthesised()
    {
        int depth = opened ? 1 : 0;
        bool tokenStart = true;
        s.skipSpaces();
        while (s.pos < s.len) {
            bool handled = false;
            if (tokenStart) {
                const QChar c = s.text.at(s.pos);
                const QChar next = at(s.pos + 1);
                handled = true;
                if (s.tokenAt(s.pos, QLatin1Char('}'))) {
                    s.setFormat(s.pos, 1, Debug_Err);
                    s.reportError(strayCloseBrace, Error);
                } else if (s.tokenAt(s.pos, QLatin1Char('{'))) {
                    s.setFormat(s.pos, 1, Debug_Err);
                    s.reportError(QStringLiteral("Incomplete conditional statement. (Missing a closing paren? (')'))"),
                                  Error);
                } else if (c == QLatin1Char('$') || (c == QLatin1Char('!') && next == QLatin1Char('$'))) {
                    if (c == QLatin1Char('!'))
                        ++s.pos;
                    bool joined = false;
                    s.parseNestedIdentifier(&joined, false);
                    // A "$&" left pos on the joined text, which is still to
                    // be read, as a new token.
                    if (joined)
                        continue;
                } else if (c == QLatin1Char('%') || (c == QLatin1Char('!') && next == QLatin1Char('%'))) {
                    if (c == QLatin1Char('!'))
                        ++s.pos;
                    variable(true);
                } else if (joinAt()) {
                    takeJoin();
                    s.checkCondition(true);
                    joinedEnd();
                } else {
                    handled = false;
                }
            }
            if (!handled) {
                const QChar c = s.text.at(s.pos);
                if (c == QLatin1Char('(')) {
                    ++depth;
                } else if (c == QLatin1Char(')')) {
                    --depth;
                    if (depth < 0)
                        return true;
                    if (depth == 0) {
                        s.setFormat(s.pos, 1, Constructs_Cntrl);
                        if (!nested || opened)
                            ++s.pos;
                        return true;
                    }
                }
            }
            if (s.pos < s.len) {
                tokenStart = s.text.at(s.pos) == QLatin1Char(' ');
                ++s.pos;
            }
        }
        return false;
    }

    // After an inner condition joined inside parentheses: a space, ")" or the
    // end is where it should stop; anything else is glued to it.
    void joinedEnd()
    {
        if (s.pos >= s.len || s.text.at(s.pos) == QLatin1Char(' ') || s.text.at(s.pos) == QLatin1Char(')')) {
            --s.pos;
            return;
        }
        int end = s.pos;
        while (end < s.len && s.text.at(end) != QLatin1Char(' ') && s.text.at(end) != QLatin1Char(')'))
            ++end;
        s.setFormat(s.pos, end - s.pos, Debug_Err);
        s.pos = end < s.len ? end - 1 : s.len;
        s.reportError(trailingAfterClose, Error);
    }

    // Joined conditions after a group, then the ")" of an opened group.
    void closing()
    {
        while (s.pos < s.len) {
            s.skipSpaces();
            handContinuation();
            if (!joinAt())
                break;
            takeJoin();
            handContinuation();
            s.checkCondition(true);
        }
        s.skipSpaces();
        if (!opened)
            return;
        if (s.pos < s.len && s.text.at(s.pos) == QLatin1Char(')')) {
            s.setFormat(s.pos, 1, Constructs_Cntrl);
            ++s.pos;
            if (s.pos >= s.len || s.text.at(s.pos) == QLatin1Char(' ') || s.text.at(s.pos) == QLatin1Char(')') ||
                !nested)
                return;
            const int end = wordEnd(s.pos);
            s.setFormat(s.pos, end - s.pos, Debug_Err);
            s.pos = end;
            s.reportError(trailingAfterClose, Error);
            return;
        }
        if (s.pos < s.len) {
            s.setFormat(s.pos, s.len - s.pos, Debug_Err);
            s.reportError(excessOrIncomplete, Error);
            s.pos = s.len;
        } else {
            s.reportError(excessOrIncomplete, Error);
        }
    }

    Twin &s;
    const bool nested;
    bool opened = false;
};

} // namespace

namespace ScanCondition {

template<class Twin>
void condition(Twin &s, bool nested)
{
    ConditionScan<Twin>(s, nested).run();
}

bool isOperator(const QString &word)
{
    QStringRef w(&word);
    if (w.startsWith(QLatin1Char('!')))
        w = w.mid(1);
    if (w.isEmpty())
        return false;
    for (const QLatin1String &op : operatorList()) {
        if (equalsAsciiNoCase(w, op))
            return true;
    }
    return false;
}

template void condition<ASyntaxer>(ASyntaxer &, bool);
template void condition<MSyntaxer>(MSyntaxer &, bool);

} // namespace ScanCondition

void ASyntaxer::checkCondition(bool nested)
{
    ScanCondition::condition(*this, nested);
}

void MSyntaxer::checkCondition(bool nested)
{
    ScanCondition::condition(*this, nested);
}

bool ASyntaxer::isConditionOperator(const QString &word)
{
    return ScanCondition::isOperator(word);
}

bool MSyntaxer::isConditionOperator(const QString &word)
{
    return ScanCondition::isOperator(word);
}
