#include "scanvariable.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

#include <type_traits>

namespace {

const QString invalidName = QStringLiteral("Invalid variable name being declared.");

// Records the name text[start .. end) and colours it as a variable.
void recordName(Syntaxer &s, int start, int end)
{
    const int column = start - s.lineStart;
    s.curData->vars.append(VarRec(s.text.mid(start, end - start), column, column + end - start, false));
    s.setFormat(start, end - start, Variable);
}

// The record of a "%" with no name after it yet, the anchor of the variable
// completion; it is not coloured.
void recordBarePercent(Syntaxer &s, int start, int endOffset)
{
    const int column = start - s.lineStart;
    s.curData->vars.append(VarRec(QStringLiteral("%"), column, column + endOffset, true));
}

// The var command, one scan per call.
template<class Twin>
class VarCommandScan
{
public:
    explicit VarCommandScan(Twin &s) : s(s) {}

    // True when a statement follows (after a "|", or at the end of the text),
    // which the caller checks next.
    bool run()
    {
        commandWord();
        s.skipSpaces();
        switches();
        if constexpr (remoteScript) {
            // The remote-script checker checks the first name before anything else.
            s.skipSpaces();
            if (s.pos < s.len && s.text.at(s.pos) != QLatin1Char('%'))
                invalidNameScan(true);
        }
        for (;;) {
            if (s.pos >= s.len)
                return true;
            s.skipSpaces();
            if (s.isDollarAmp()) {
                s.parseNestedIdentifier(nullptr, false);
                continue;
            }
            if (s.pos < s.len && s.text.at(s.pos) != QLatin1Char('%')) {
                invalidNameScan(!remoteScript);
                continue;
            }
            nameScan();
            if (valueScan())
                return false; // on a "}" that ends the command
            if (separatorAt(s.pos)) {
                ++s.pos;
                return true;
            }
        }
    }

private:
    static constexpr bool remoteScript = std::is_same<Twin, MSyntaxer>::value;

    QChar at(int i) const { return s.at(i); }

    // A command separator: a "|" between spaces (or the start and the end of the text).
    bool separatorAt(int i) const
    {
        return at(i) == QLatin1Char('|') && (i == 0 || s.text.at(i - 1) == QLatin1Char(' ')) &&
               (i + 1 >= s.len || s.text.at(i + 1) == QLatin1Char(' '));
    }

    // After a ",": its spaces skipped, the next declaration starts ("%" or
    // "$&" follows, or the text has ended).
    bool declarationFollows(int i) const
    {
        return i >= s.len || s.text.at(i) == QLatin1Char('%') ||
               (s.text.at(i) == QLatin1Char('$') && at(i + 1) == QLatin1Char('&'));
    }

    int afterSpaces(int i) const
    {
        while (i < s.len && s.text.at(i) == QLatin1Char(' '))
            ++i;
        return i;
    }

    void commandWord()
    {
        const int space = s.text.indexOf(QLatin1Char(' '), s.pos);
        const int end = space < 0 ? s.len : space + 1;
        s.setFormat(s.pos, end - s.pos, Command_BuiltIn);
        s.pos = end;
    }

    // One group of switch letters after a "-"; only "s" and "g" are known.
    void switches()
    {
        if (at(s.pos) != QLatin1Char('-'))
            return;
        ++s.pos;
        bool invalid = false;
        for (; s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' '); ++s.pos) {
            const QChar c = s.text.at(s.pos);
            if (c != QLatin1Char('s') && c != QLatin1Char('g')) {
                s.setFormat(s.pos, 1, Debug_Warn);
                invalid = true;
            }
        }
        if (invalid)
            s.reportError(QStringLiteral("Invalid switchs for /var command."), Warning);
    }

    // A declaration that does not begin with "%": runs to a ", " that is
    // followed by a "%", or to the end of the text.
    void invalidNameScan(bool report)
    {
        const int start = s.pos;
        while (s.pos < s.len) {
            if (s.text.at(s.pos) == QLatin1Char(',')) {
                s.pos = afterSpaces(s.pos + 1);
                if (s.pos >= s.len || s.text.at(s.pos) == QLatin1Char('%'))
                    break;
            }
            ++s.pos;
        }
        if (report) {
            s.setFormat(start, s.pos - start, Debug_Err);
            s.reportError(invalidName, Error);
        }
    }

    // The declared name, pos on its "%" (or at the end of the text).
    void nameScan()
    {
        const int start = s.pos;
        int end = start;
        for (; end < s.len && s.text.at(end) != QLatin1Char(' '); ++end) {
            if (s.text.at(end) != QLatin1Char(','))
                continue;
            const QChar next = at(end + 1);
            if (end + 1 < s.len && next != QLatin1Char(' ') && next != QLatin1Char('%'))
                continue;
            const int following = afterSpaces(end + 1);
            if (declarationFollows(following)) {
                recordName(s, start, end);
                s.pos = following >= s.len ? s.len - 1 : following - 1;
                return;
            }
        }
        s.pos = end;
        if (end - start == 1) {
            const int next = afterSpaces(end);
            if (s.text.midRef(next, 3) == QLatin1String("$+ ") || s.text.midRef(next, 2) == QLatin1String("[ ")) {
                recordName(s, start, end); // a name built by concatenation or evaluation brackets
            } else {
                recordBarePercent(s, start, 0);
                s.setFormat(start, 1, Debug_Err);
                s.reportError(invalidName, Error);
            }
        } else if (end > start) {
            recordName(s, start, end);
        }
    }

    // The value of one declaration. Returns true when a "}" token ends the
    // command (pos on it); otherwise pos is on a command separator, on the
    // next declaration or at the end of the text.
    bool valueScan()
    {
        s.skipSpaces();
        if (separatorAt(s.pos))
            return false;
        bool tokenStart = true;
        while (s.pos < s.len) {
            if (separatorAt(s.pos))
                return false;
            if (tokenStart) {
                const QChar c = s.text.at(s.pos);
                if (c == QLatin1Char('}'))
                    return true;
                if (c == QLatin1Char('$') && at(s.pos + 1) != QLatin1Char('!')) {
                    if (identifier())
                        return false;
                } else if (c == QLatin1Char('%')) {
                    s.markVariableInArgs();
                }
            }
            if (at(s.pos) == QLatin1Char(',')) {
                s.pos = afterSpaces(s.pos + 1);
                if (declarationFollows(s.pos))
                    return false;
                // the character reached is passed over below, not read as a token start
            }
            if (s.pos < s.len) {
                tokenStart = s.text.at(s.pos) == QLatin1Char(' ');
                ++s.pos;
            }
        }
        return false;
    }

    // An identifier that begins a value token. Returns true when a command
    // separator follows it.
    bool identifier()
    {
        const int start = s.pos;
        bool joined = false;
        s.parseNestedIdentifier(&joined, false);
        if (joined) {
            --s.pos;
            return false;
        }
        s.closeBlocksAfterOpenIdentifier(start);
        if (at(s.pos) == QLatin1Char(','))
            return false;
        if (s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' '))
            ++s.pos;
        if (separatorAt(s.pos))
            return true;
        if (at(s.pos) == QLatin1Char(')'))
            gluedAfterClose();
        return false;
    }

    // Text glued to an identifier's ")": up to a space, a "," that ends the
    // declaration, or the end.
    void gluedAfterClose()
    {
        int end = s.pos;
        for (; end < s.len && s.text.at(end) != QLatin1Char(' '); ++end) {
            if (s.text.at(end) == QLatin1Char(',')) {
                const int following = afterSpaces(end + 1);
                if (following >= s.len || s.text.at(following) == QLatin1Char('%'))
                    break;
            }
        }
        s.setFormat(s.pos, end - s.pos, Debug_Err);
        s.pos = end;
        s.reportError(QStringLiteral("Trailing Characters after closing bracket."), Error);
    }

    Twin &s;
};

} // namespace

namespace ScanVariable {

template<class Twin>
bool varCommand(Twin &s)
{
    return VarCommandScan<Twin>(s).run();
}

template bool varCommand<ASyntaxer>(ASyntaxer &);
template bool varCommand<MSyntaxer>(MSyntaxer &);

} // namespace ScanVariable

void Syntaxer::markVariableAtStatement()
{
    const int start = pos;
    if (start + 1 >= len) {
        recordBarePercent(*this, start, 0);
        return;
    }
    if (text.at(start + 1) == QLatin1Char(' ')) {
        recordBarePercent(*this, start, 1);
        return;
    }
    const int space = text.indexOf(QLatin1Char(' '), start);
    pos = space < 0 ? len : space;
    recordName(*this, start, pos);
}

void Syntaxer::markVariableInArgs()
{
    const int start = pos;
    if (start + 1 >= len) {
        recordBarePercent(*this, start, 0);
        return;
    }
    const QChar next = text.at(start + 1);
    if (next == QLatin1Char(' ') || next == QLatin1Char(',') || next == QLatin1Char(')')) {
        recordBarePercent(*this, start, 1);
        return;
    }
    int end = start + 1;
    int open = 0;
    bool unmatchedClose = false;
    for (; end < len; ++end) {
        const QChar c = text.at(end);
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
        } else if (c == QLatin1Char(',') && open == 0) {
            break;
        }
    }
    recordName(*this, start, end);
    pos = unmatchedClose ? end - 1 : end;
}

void ASyntaxer::checkVarCommand()
{
    if (ScanVariable::varCommand(*this))
        checkStatement();
}

void MSyntaxer::checkVarCommand()
{
    if (ScanVariable::varCommand(*this))
        checkStatement();
}
