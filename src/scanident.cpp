#include "scanident.h"

#include "asyntaxer.h"
#include "identcheck.h"
#include "msyntaxer.h"

#include <climits>
#include <cstring>

namespace {

const QChar space(QLatin1Char(' '));

// The names "$calc", "$iif" and "$&" are compared as their Latin-1 form would
// be, ASCII letters ignoring case: a character outside ASCII matches none of
// those literals, and only a name of the literal's length can match.
bool isName(const QString &name, const char *literal)
{
    const int n = int(strlen(literal));
    if (name.size() != n)
        return false;
    auto fold = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const QChar *c = name.constData();
    for (int i = 0; i < n; ++i) {
        if (c[i].unicode() >= 128 || fold(c[i].unicode()) != fold(uchar(literal[i])))
            return false;
    }
    return true;
}

// Folding keeps each UTF-16 unit one unit, so names of another length never match.
bool isNameCi(const QString &name, const char *literal)
{
    return name.size() == int(strlen(literal)) && name.compare(QLatin1String(literal), Qt::CaseInsensitive) == 0;
}

bool isOneOf(QChar c, const char *set)
{
    return c.unicode() != 0 && c.unicode() < 128 && strchr(set, c.toLatin1());
}

// After an empty property: " [ $+ ... " appends the property by evaluation,
// which is not worth a note. Matches ^ +\[ +(\$\+)+ + at from.
bool appendsProperty(const QString &text, int from)
{
    const int len = text.size();
    auto spaces = [&](int &i) {
        const int first = i;
        while (i < len && text.at(i) == space)
            ++i;
        return i > first;
    };
    int i = from;
    if (!spaces(i) || i >= len || text.at(i) != QLatin1Char('['))
        return false;
    ++i;
    if (!spaces(i))
        return false;
    int joins = 0;
    while (i + 1 < len && text.at(i) == QLatin1Char('$') && text.at(i + 1) == QLatin1Char('+')) {
        i += 2;
        ++joins;
    }
    return joins > 0 && spaces(i);
}

// A back-reference or escape that may follow a call in a replacement text:
// "\t", "\a", "\A", or "\" and digits (none at all included).
bool isRegexMarker(const QString &run)
{
    if (!run.startsWith(QLatin1Char('\\')))
        return false;
    if (run == QLatin1String("\\t") || run == QLatin1String("\\a") || run == QLatin1String("\\A"))
        return true;
    return isAllDigits(run.mid(1));
}

// One identifier read from its "$". Statement level and nested identifiers
// follow the same rules; `nested` selects where they differ: a nested one also
// ends at "," and ")", leaves pos for the enclosing scan to read the character
// that ended it, checks "$calc" loosely and accepts regex markers after a call
// in a replacement text.
template<class Twin>
class IdentifierScan
{
public:
    IdentifierScan(Twin &s, bool nested, bool *joined, bool inReplacement)
        : s(s), nested(nested), joined(joined), inReplacement(inReplacement), start(s.pos), savedCalc(s.inCalc)
    {
    }

    void run();

private:
    void anchor();
    void bang();
    void parameterReference();
    void readName();
    void plainName();
    void dollarAmp();
    // Rule of the parameter list; true when its closing ")" was met (pos on it).
    bool parameters();
    bool nestedIdentifier();
    void condition();
    void afterCharacter();
    void closingParenthesis();
    void finish();
    void checkAgainstVocabulary();

    void report(const QString &msg, int type) { s.reportError(msg, type); }
    void record(int end, bool complete, bool completable)
    {
        s.curData->idents.append(IdentRec(name, start, end, completable ? 0 : propStart, complete, commas,
                                          completable, closed));
    }

    Twin &s;
    const bool nested;
    bool *const joined;
    const bool inReplacement;
    const int start;
    const bool savedCalc;

    QString name;
    int paramNo = 1;
    int depth = 1;
    QVector<int> commas;
    int propStart = -1;
    QString property;
    bool closed = false;
    bool tokenStart = true;
    bool plain = false;
    bool isCalc = false;
    bool isIif = false;
    int replacementFrom = 0; // first parameter of a replacement text, 0 for none
    int replacementTo = 0;
    int evaluation = 0;        // "[ ]" evaluation brackets open in the parameters
    bool countAtLeast = false; // a top-level bracket group may hold several parameters
    bool endedAtClose = false;
    bool endedAtDelimiter = false;
};

template<class Twin>
void IdentifierScan<Twin>::run()
{
    const QChar next = s.at(start + 1);
    if (start + 1 >= s.len || next == space || (nested && (next == QLatin1Char(')') || next == QLatin1Char(',')))) {
        anchor();
        return;
    }
    if (next == QLatin1Char('!')) {
        bang();
        return;
    }
    if (next.isDigit()) {
        parameterReference();
        return;
    }
    readName();
    if (s.at(s.pos) != QLatin1Char('(')) {
        plainName();
        return;
    }
    closed = parameters();
    if (closed)
        closingParenthesis();
    finish();
}

template<class Twin>
void IdentifierScan<Twin>::anchor()
{
    record(start, false, true);
    if (!nested)
        s.pos += 1;
}

template<class Twin>
void IdentifierScan<Twin>::bang()
{
    if (!nested) {
        while (s.pos < s.len && s.text.at(s.pos) != space)
            ++s.pos;
        return;
    }
    int d = 0;
    for (++s.pos; s.pos < s.len; ++s.pos) {
        const QChar c = s.text.at(s.pos);
        if (c == space && d == 0)
            return;
        if (c == QLatin1Char('(')) {
            ++d;
        } else if (c == QLatin1Char(')')) {
            if (d == 0) {
                --s.pos;
                return;
            }
            if (--d == 0)
                return;
        } else if (c == QLatin1Char(',') && d == 0) {
            --s.pos;
            return;
        }
    }
}

template<class Twin>
void IdentifierScan<Twin>::parameterReference()
{
    s.pos = start + 1;
    while (s.at(s.pos).isDigit())
        ++s.pos;
    if (s.at(s.pos) == QLatin1Char('-')) {
        ++s.pos;
        while (s.at(s.pos).isDigit())
            ++s.pos;
    }
    s.setFormat(start, s.pos - start, Identifier_Iden);
    if (nested)
        --s.pos;
}

template<class Twin>
void IdentifierScan<Twin>::readName()
{
    while (s.pos < s.len) {
        const QChar c = s.text.at(s.pos);
        if (c == QLatin1Char('(') || c == space)
            break;
        if (nested && c == QLatin1Char(','))
            break;
        if (nested && c == QLatin1Char(')')) {
            endedAtClose = true;
            break;
        }
        ++s.pos;
    }
    name = s.text.mid(start, s.pos - start);
}

template<class Twin>
void IdentifierScan<Twin>::plainName()
{
    s.setFormat(start, s.pos - start, Identifier_Iden);
    if (isName(name, "$&")) {
        dollarAmp();
        return;
    }
    record(s.pos, false, false);
    if (nested && endedAtClose)
        --s.pos;
}

template<class Twin>
void IdentifierScan<Twin>::dollarAmp()
{
    if (s.curData->depth == 0) {
        s.pos = start;
        report(QStringLiteral("The $& construct may not be used with one-liners."), Error);
        s.setFormat(start, s.len - start, Debug_Err);
        s.pos = s.len;
        return;
    }
    for (int i = start + 2; i < s.len; ++i) {
        if (s.text.at(i) != space) {
            s.pos = i;
            report(QStringLiteral("Unexpected characters after $& construct."), Error);
            s.setFormat(start + 2, s.len - start - 2, Debug_Err);
            s.pos = s.len;
            return;
        }
    }
    s.pos = s.len;
    if (nested && joined)
        *joined = true;
    s.joinNextBlock();
    const int lineBegin = s.pos;
    s.skipSpaces();
    // A "$" after the joined line's indent: the enclosing scan starts on the
    // indent, so it meets a space and reads the "$" as a new token.
    if (nested && s.pos < s.len && s.pos - 1 > 0 && s.text.at(s.pos - 1) == space &&
        s.text.at(s.pos) == QLatin1Char('$'))
        s.pos = lineBegin;
    record(s.pos, false, false);
}

template<class Twin>
bool IdentifierScan<Twin>::parameters()
{
    s.pos += 1;
    s.setFormat(start, s.pos - start, Identifier_Iden);
    isCalc = isName(name, "$calc") || isName(name, "$$calc");
    if (isCalc)
        s.inCalc = true;
    else
        isIif = isName(name, "$iif") || isName(name, "$$iif");
    if (!nested) {
        if (isNameCi(name, "$regsub") || isNameCi(name, "$$regsub")) {
            replacementFrom = 3;
            replacementTo = 4;
        } else if (isNameCi(name, "$regsubex") || isNameCi(name, "$$regsubex")) {
            replacementFrom = 3;
            replacementTo = INT_MAX;
        }
    }

    while (s.pos < s.len) {
        if (!nested && tokenStart && s.isDollarAmp())
            s.parseIdentifier();
        plain = false;
        bool handled = false; // a token handler of its own took the character
        if (tokenStart) {
            const QChar c = s.at(s.pos);
            handled = true;
            if (c == QLatin1Char('$')) {
                // Nested too deep for another level: the rest is read as
                // parameter text of this call.
                if (s.scanDepth >= maxScanDepth)
                    handled = false;
                else if (nestedIdentifier())
                    continue;
            } else if (s.tokenAt(s.pos, QLatin1Char('{'))) {
                s.curData->depth += 1;
                s.setFormat(s.pos, 1, Debug_Err);
                report(QStringLiteral("Unexpected opening bracket inside an identifier. (Use $chr(123) instead?)"),
                       Error);
            } else if (c == QLatin1Char('%')) {
                s.markVariableInArgs();
            } else if (c == QLatin1Char('[') && s.at(s.pos - 1) == space && s.at(s.pos + 1) == space) {
                // Evaluated before the call, as though its value stood here.
                ++evaluation;
                if (depth == 1)
                    countAtLeast = true;
            } else if (c == QLatin1Char(']') && evaluation > 0 && s.at(s.pos - 1) == space &&
                       (s.pos + 1 >= s.len || isOneOf(s.at(s.pos + 1), " ,)"))) {
                --evaluation;
            } else if (c == QLatin1Char('|') && s.pos > 0 && s.at(s.pos - 1) == space && s.at(s.pos + 1) == space) {
                s.setFormat(s.pos, s.len - s.pos, Debug_Err);
                report(QStringLiteral("Invalid format: ") + name +
                           QStringLiteral(". Unexpected pipe ('|'). (Use $chr(124) instead?)"),
                       Error);
                s.pos = s.len;
            } else {
                handled = false;
            }
        }
        if (!handled) {
            const QChar c = s.at(s.pos);
            if (c == QLatin1Char('(')) {
                if (isIif && commas.isEmpty()) {
                    condition();
                    continue;
                }
                if (isCalc && !nested)
                    s.setFormat(s.pos, 1, Calc_Paren);
                ++depth;
            } else if (c == QLatin1Char(')')) {
                if (isCalc)
                    s.setFormat(s.pos, 1, Calc_Paren);
                if (--depth == 0)
                    return true;
            } else {
                plain = true;
            }
        }
        afterCharacter();
        ++s.pos;
    }
    return false;
}

// The "$" handler: true when the nested identifier was a "$&" that joined the
// next line. pos is then on the joined text, whose first character has not
// been read yet: the next pass starts there, as a new token.
template<class Twin>
bool IdentifierScan<Twin>::nestedIdentifier()
{
    bool joinedHere = false;
    if (isCalc) {
        s.parseNestedIdentifier(&joinedHere, false);
    } else {
        const bool calc = s.inCalc;
        s.inCalc = false;
        const bool replacement =
            nested ? inReplacement : replacementFrom > 0 && paramNo >= replacementFrom && paramNo <= replacementTo;
        s.parseNestedIdentifier(&joinedHere, replacement);
        s.inCalc = calc;
    }
    if (!joinedHere)
        return false;
    tokenStart = true;
    return true;
}

// The first parameter of "$iif" opens with a condition.
template<class Twin>
void IdentifierScan<Twin>::condition()
{
    const int open = s.pos;
    s.checkCondition(false);
    if (s.pos <= open)
        s.pos = open + 1; // every pass reads at least the "("
    const QChar c = s.at(s.pos);
    if (s.pos >= s.len || c == space || c == QLatin1Char(','))
        return;
    int e = s.pos;
    while (e < s.len) {
        const QChar t = s.text.at(e);
        if (t == space || t == QLatin1Char(',') || (!nested && t == QLatin1Char(')')))
            break;
        ++e;
    }
    s.setFormat(s.pos, e - s.pos, Debug_Err);
    if (nested) {
        // The trailing characters are read again as parameter text.
        report(QStringLiteral("Trailing Characters after closing bracket.."), Error);
    } else {
        report(QStringLiteral("Unexpected trailing characters after closing brace."), Error);
        s.pos = e;
    }
}

// What the character at pos means for the tokens that follow it.
template<class Twin>
void IdentifierScan<Twin>::afterCharacter()
{
    if (s.pos >= s.len)
        return;
    const QChar c = s.text.at(s.pos);
    if (c == space) {
        tokenStart = true;
    } else if (c == QLatin1Char(',') && depth <= 1) {
        ++paramNo;
        commas.append(s.pos);
        tokenStart = true;
    } else if (c == QLatin1Char('!') && isIif && tokenStart) {
        // a negated condition value: the token still starts after it
    } else if (nested) {
        if (s.inCalc && isCalc && isOneOf(c, "+-*/^%(")) {
            tokenStart = true;
            s.setFormat(s.pos, 1, c == QLatin1Char('(') ? Calc_Paren : Calc_Opers);
        } else {
            tokenStart = false;
        }
    } else if (s.inCalc && isOneOf(c, "+-*/^%(")) {
        tokenStart = true;
        if (plain)
            s.setFormat(s.pos, 1, Calc_Opers);
    } else if (s.inCalc && plain && evaluation == 0 && !c.isDigit() && c != QLatin1Char('.')) {
        const int from = s.pos;
        while (s.at(s.pos).isLetter())
            ++s.pos;
        s.setFormat(from, s.pos - from, Debug_Err);
        report(QStringLiteral("Illegal math operations in $calc()"), Error);
        if (s.pos > from)
            --s.pos;
    } else {
        tokenStart = false;
    }
}

// pos on the ")" that closes the parameter list: the property or other run
// right after it.
template<class Twin>
void IdentifierScan<Twin>::closingParenthesis()
{
    s.setFormat(s.pos, 1, Identifier_Iden);
    if (s.pos + 1 == s.len)
        return;
    const int tail = s.pos + 1;
    const QChar first = s.at(tail);
    if (first == QLatin1Char('.'))
        propStart = tail;
    s.pos = tail;
    if (nested) {
        int d = 0;
        for (; s.pos < s.len; ++s.pos) {
            const QChar c = s.text.at(s.pos);
            if (c == space)
                break;
            if (c == QLatin1Char('(')) {
                ++d;
            } else if (c == QLatin1Char(')')) {
                if (d == 0) {
                    endedAtDelimiter = true;
                    break;
                }
                --d;
            } else if (c == QLatin1Char(',') && d == 0) {
                endedAtDelimiter = true;
                break;
            } else {
                continue;
            }
            if (isCalc)
                s.setFormat(s.pos, 1, Calc_Paren);
        }
    } else {
        while (s.pos < s.len && s.text.at(s.pos) != space)
            ++s.pos;
    }
    const int tailLength = s.pos - tail;

    if (first == QLatin1Char('.')) {
        s.setFormat(tail, tailLength, Identifier_Prop);
        property = s.text.mid(tail, tailLength);
    } else if (s.inCalc && savedCalc) {
        // Inside an enclosing "$calc" an operator may follow the call: "^"
        // raises to a power, and a "%" before a digit or a space is the
        // remainder (before a letter it begins a variable glued to the call).
        // Any other run, a "(" included, is no part of the expression.
        const QChar second = s.at(tail + 1);
        if (isOneOf(first, "*+-/^") ||
            (first == QLatin1Char('%') && (second.isDigit() || second == space || tail + 1 >= s.len))) {
            s.setFormat(tail, 1, Calc_Opers);
            s.pos = tail;
        } else {
            s.setFormat(tail, tailLength, Debug_Err);
            if (tailLength > 0)
                report(QStringLiteral("Illegal characters after identifier `") + name +
                           QStringLiteral("' closing bracket."),
                       Error);
        }
    } else if (nested) {
        if (tailLength > 0) {
            if (inReplacement && isRegexMarker(s.text.mid(tail, tailLength))) {
                s.setFormat(tail, tailLength, Regex_Markers);
            } else {
                s.setFormat(tail, tailLength, Debug_Err);
                report(QStringLiteral("Illegal characters after identifier `") + name +
                           QStringLiteral("' closing bracket."),
                       Error);
            }
        }
    } else {
        s.setFormat(tail, tailLength, Debug_Err);
        if (tailLength > 0) {
            if (s.text.at(s.pos - 1) != QLatin1Char('|'))
                report(QStringLiteral("Illegal characters after identifier `") + name +
                           QStringLiteral("' closing bracket."),
                       Error);
            else if (s.pos + 1 < s.len)
                report(QStringLiteral("Illegal pipe after identifier `") + name +
                           QStringLiteral("' Did you forget a space?"),
                       Error);
        }
    }
    if (nested && endedAtDelimiter)
        --s.pos;
}

template<class Twin>
void IdentifierScan<Twin>::finish()
{
    if (isCalc)
        s.inCalc = savedCalc;
    if (!closed) {
        if (nested) {
            s.pos = qMin(s.pos, s.len);
            s.setFormat(start, s.pos - start, Debug_Err);
            if (s.pos != start)
                report(QStringLiteral("No closing brace found on identifier `") + name + QStringLiteral("'."), Error);
        } else {
            s.setFormat(start, qMin(s.pos, s.len) - start, Debug_Err);
            if (s.pos != start)
                report(QStringLiteral("No closing brace (')') found on identifier `") + name + QStringLiteral("'"),
                       Error);
        }
    } else {
        checkAgainstVocabulary();
    }
    if (s.pos < s.len && s.text.at(s.pos) == space)
        --s.pos;
    record(s.pos, true, false);
}

template<class Twin>
void IdentifierScan<Twin>::checkAgainstVocabulary()
{
    const bool hadDot = !property.isEmpty();
    property.remove(0, 1);
    const IdentCheck verdict = checkIdentifier(name, unsigned(paramNo), property,
                                               countAtLeast ? CountKnown::AtLeast : CountKnown::Exactly);
    // Built only for a report: most identifiers pass.
    const auto ident = [this] { return QStringLiteral("Ident: ") + name; };
    switch (verdict) {
    case IdentUnknown:
    case IdentOk:
        if (hadDot && property.isEmpty() && !appendsProperty(s.text, s.pos)) {
            s.setFormat(propStart, 1, Debug_Info);
            report(ident() + QStringLiteral(": Empty property does nothing"), Information);
        }
        break;
    case IdentTooFewParams:
    case IdentTooManyParams:
    case IdentBadParamParity:
        report(ident() + (verdict == IdentTooFewParams    ? QStringLiteral(": Too few parameters")
                        : verdict == IdentTooManyParams ? QStringLiteral(": Too many parameters")
                                                        : QStringLiteral(": Invalid format - invalid number of parameters")),
               Error);
        s.setFormat(start, s.pos - start, Debug_Err);
        break;
    case IdentBadProperty:
        report(ident() + QStringLiteral(": Invalid property - Ident possess no such property"), Warning);
        s.setFormat(propStart, property.length() + 1, Debug_Warn);
        break;
    }
}

} // namespace

namespace ScanIdent {

template<class Twin>
void identifier(Twin &s)
{
    ScanDepthGuard guard(s);
    if (!guard) {
        s.pos = s.len;
        return;
    }
    IdentifierScan<Twin>(s, false, nullptr, false).run();
}

template<class Twin>
void nestedIdentifier(Twin &s, bool *joined, bool inReplacement)
{
    if (joined)
        *joined = false;
    ScanDepthGuard guard(s);
    if (!guard) {
        s.pos = s.len;
        return;
    }
    IdentifierScan<Twin>(s, true, joined, inReplacement).run();
}

template void identifier<ASyntaxer>(ASyntaxer &);
template void identifier<MSyntaxer>(MSyntaxer &);
template void nestedIdentifier<ASyntaxer>(ASyntaxer &, bool *, bool);
template void nestedIdentifier<MSyntaxer>(MSyntaxer &, bool *, bool);

} // namespace ScanIdent

void ASyntaxer::parseIdentifier()
{
    ScanIdent::identifier(*this);
}

void MSyntaxer::parseIdentifier()
{
    ScanIdent::identifier(*this);
}

void ASyntaxer::parseNestedIdentifier(bool *joined, bool inReplacement)
{
    ScanIdent::nestedIdentifier(*this, joined, inReplacement);
}

void MSyntaxer::parseNestedIdentifier(bool *joined, bool inReplacement)
{
    ScanIdent::nestedIdentifier(*this, joined, inReplacement);
}
