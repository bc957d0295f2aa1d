// Working scripts as they are shared (tests/scripts), checked whole and then
// with one typical slip made in them at a time: the working script gets no
// finding, and a slip gets its findings on its own line (a brace's where the
// block it leaves open or closes shows it), not on the lines after it. Every
// check is the live one of the text typed or edited into a document, compared
// with a fresh check of the same text.
#include "livecheck.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <functional>

namespace {

const QStringList scriptFiles{"calc.mrc",     "clock.mrc",     "dialogs.mrc",  "evals.mrc",    "events.mrc",
                              "flat.mrc",     "flood.mrc",     "hangman.mrc",  "ircbot.mrc",   "logger.mrc",
                              "misc.mrc",     "nickcomp.mrc",  "regexen.mrc",  "seen.mrc",     "settings.mrc",
                              "texttools.mrc", "tools.mrc",    "weather.mrc",  "webreader.mrc"};

QString remoteScript(const QString &file)
{
    QString text = QString::fromUtf8(TestSupport::readFile(TestSupport::sourcePath(QStringLiteral("tests/scripts/") + file)));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The script's aliases written as an alias file: each alias block without its
// keyword (and "-l" switch), its comments kept, its other blocks left out.
QString aliasFile(const QString &remote)
{
    static const QRegularExpression keyword(QStringLiteral("^alias +(-l +)?"));
    QStringList out;
    int depth = -1; // inside an alias block while 0 or more
    for (const QString &line : remote.split(QLatin1Char('\n'))) {
        if (depth < 0) {
            const QRegularExpressionMatch m = keyword.match(line);
            if (m.hasMatch()) {
                out << line.mid(m.capturedLength());
                depth = line.count(QLatin1Char('{')) - line.count(QLatin1Char('}'));
                depth = depth > 0 ? depth : -1;
            } else if (line.startsWith(QLatin1Char(';'))) {
                out << line;
            }
            continue;
        }
        out << line;
        depth += line.count(QLatin1Char('{')) - line.count(QLatin1Char('}'));
        if (depth <= 0)
            depth = -1;
    }
    return out.join(QLatin1Char('\n'));
}

// Where the findings of a slip may stand. A slip that may not show in a line
// must show in one of the lines it is made in, unless it may hide in all.
enum Placement {
    OwnLine,           // on the slip's line, one at least
    OwnLineIfAny,      // on the slip's line, when the slip shows at all
    OwnOrNextLine,     // on the slip's line or the one below it, one at least
    MissingBrackets,   // one finding, the count of brackets left open, on the slip's line or below
    MissingBracketsIfAny, // as MissingBrackets, when the slip shows at all
    StrayNote,         // the slip's line, and one count of brackets left open below it
    BelowExtraBrace,   // one finding, on the "}" too many or below it, where the blocks it closed show it
};

// The slip made in one line: the lines that replace it (none: the line is
// deleted) and which of them holds the slip.
struct Slip {
    QStringList lines;
    int at = 0;
};

struct Fault {
    const char *name;
    bool remote;
    bool alias;
    Placement placement;
    // The slip may leave working code (a bare condition's second operand is
    // not read) or fall into a comment, in every line it is made in.
    bool mayHide;
    // The slip made in the line, or none when the line does not hold what the
    // slip changes.
    std::function<bool(const QString &line, Slip &slip)> make;
};

// A slip that replaces the first capture of the pattern.
std::function<bool(const QString &, Slip &)> replacing(const char *pattern, const char *with)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    const QString replacement = QString::fromLatin1(with);
    return [re, replacement](const QString &line, Slip &slip) {
        const QRegularExpressionMatch m = re.match(line);
        if (!m.hasMatch())
            return false;
        slip.lines = QStringList{QString(line).replace(m.capturedStart(1), m.capturedLength(1), replacement)};
        return true;
    };
}

// Drops the ")" that closes the call whose "(" stands at open.
bool dropClosing(const QString &line, int open, Slip &slip)
{
    int depth = 0;
    for (int i = open; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('('))
            ++depth;
        else if (line.at(i) == QLatin1Char(')') && --depth == 0) {
            slip.lines = QStringList{QString(line).remove(i, 1)};
            return true;
        }
    }
    return false;
}

// Drops the ")" that closes the line's first identifier call.
bool closeDropped(const QString &line, Slip &slip)
{
    static const QRegularExpression call(QStringLiteral("(^| )\\$[a-z]+\\("));
    const QRegularExpressionMatch m = call.match(line);
    return m.hasMatch() && dropClosing(line, m.capturedEnd() - 1, slip);
}

// Drops the ")" that closes the last identifier call of the line standing
// among another call's parameters (not in a "$!" text, which is evaluated
// later, when a timer runs it).
bool innerCloseDropped(const QString &line, Slip &slip)
{
    if (line.contains(QLatin1String("$!")))
        return false;
    static const QRegularExpression call(QStringLiteral("[(,]\\$[a-z]+\\("));
    QRegularExpressionMatchIterator it = call.globalMatch(line);
    int open = -1;
    while (it.hasNext())
        open = it.next().capturedEnd() - 1;
    return open >= 0 && dropClosing(line, open, slip);
}

// The keyword's first two letters swapped.
bool keywordMisspelt(const QString &line, Slip &slip)
{
    static const QRegularExpression header(QStringLiteral("^(alias|on|menu|dialog|raw|ctcp) "));
    if (!header.match(line).hasMatch())
        return false;
    QString slipped = line;
    slipped[0] = line.at(1);
    slipped[1] = line.at(0);
    slip.lines = QStringList{slipped};
    return true;
}

const QVector<Fault> &faults()
{
    static const QVector<Fault> list = {
        {"identifier left open", true, true, OwnLineIfAny, false, closeDropped},
        {"inner identifier left open", true, true, OwnLine, false, innerCloseDropped},
        {"comma for a closing parenthesis", true, true, OwnLine, false, replacing("\\$[a-z]+\\([^()]*(,)[^()]*\\)", ")")},
        {"condition left open", true, true, OwnLine, false, replacing("^ *(?:if|elseif|while) \\(.*(\\)) \\{$", "")},
        {"condition's parenthesis left out", true, true, OwnLineIfAny, true, replacing("^ *(?:if|elseif|while) (\\()", "")},
        {"parenthesis too many", true, true, OwnLine, false, replacing("^ *(?:if|elseif|while) \\(.*(\\))", "))")},
        {"opening parenthesis too many", true, true, OwnLine, false, replacing("^ *(?:if|elseif|while) (\\()", "((")},
        {"brace glued to the condition", true, true, OwnLine, false, replacing("^ *(?:if|elseif|while) .*\\)( )\\{$", "")},
        {"variable without its %", true, true, OwnLine, false, replacing("^ *var (%)", "")},
        {"dialog item misspelt", true, false, OwnLine, false,
         replacing("^  (button|edit|text|check|radio|list|combo|tab|box|title|size|option|link|scroll|icon|item) ",
                   "buton")},
        {"event name misspelt", true, false, OwnLine, false, replacing("^on [^:]+:([A-Za-z]+):", "TEXXT")},
        {"header keyword misspelt", true, false, OwnLine, false, keywordMisspelt},
        {"header's brace left out", true, false, OwnLine, false, replacing("^(?:on|raw|ctcp|alias|menu|dialog) .*[: ](\\{)$", "")},
        {"header's brace glued", true, false, OwnLine, false, replacing("^(?:alias|dialog|menu) .*( )\\{$", "")},
        // The field's ":" left out leaves the "{" glued to the field: the
        // line below is the first that is wrong.
        {"header's last colon left out", true, false, OwnOrNextLine, false, replacing("^on .*(:)\\{$", "")},
        {"definition's brace left out", false, true, OwnLine, false, replacing("^[a-z][^ ]*( \\{)$", "")},
        {"closing brace left out", true, true, MissingBrackets, false,
         [](const QString &line, Slip &slip) {
             slip.lines.clear();
             return line.trimmed() == QLatin1String("}");
         }},
        {"closing brace too many", true, false, BelowExtraBrace, false,
         [](const QString &line, Slip &slip) {
             slip = {QStringList{line, line}, 1};
             return line.trimmed() == QLatin1String("}") && line.startsWith(QLatin1Char(' '));
         }},
        {"closing brace too many, from the first column", true, false, BelowExtraBrace, false,
         [](const QString &line, Slip &slip) {
             slip = {QStringList{line, line}, 1};
             return line == QLatin1String("}");
         }},
        {"opening brace too many", true, true, StrayNote, false, replacing("^ *(?:if|elseif|while|else).*( \\{)$", " { {")},
        {"comment left open", true, true, MissingBracketsIfAny, true,
         [](const QString &line, Slip &slip) {
             slip = {QStringList{QStringLiteral("  /* note"), line}, 0};
             return line.startsWith(QLatin1String("  ")) && !line.trimmed().startsWith(QLatin1Char('}'));
         }},
    };
    return list;
}

bool isBracketCount(const ErrorRow &row)
{
    return row.text.startsWith(QLatin1String("Missing")) && row.text.contains(QLatin1String("closing bracket"));
}

QString describe(const QList<ErrorRow> &rows, const QStringList &lines)
{
    QStringList out;
    for (const ErrorRow &r : rows)
        out << QStringLiteral("  %1:%2 %3  | %4").arg(r.line).arg(r.col).arg(r.text, lines.value(r.line - 1));
    return out.join(QLatin1Char('\n'));
}

// Whether the findings stand where the placement allows, line being the
// slip's 1-based line.
bool placed(Placement placement, const QList<ErrorRow> &rows, int line)
{
    const auto onLine = [&](int n) {
        return std::all_of(rows.begin(), rows.end(), [n](const ErrorRow &r) { return r.line == n; });
    };
    switch (placement) {
    case OwnLine:
        return !rows.isEmpty() && onLine(line);
    case OwnLineIfAny:
        return onLine(line);
    case OwnOrNextLine:
        return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [line](const ErrorRow &r) {
                   return r.line == line || r.line == line + 1;
               });
    case MissingBrackets:
        return rows.size() == 1 && isBracketCount(rows.first()) && rows.first().line >= line;
    case MissingBracketsIfAny:
        return rows.isEmpty() || placed(MissingBrackets, rows, line);
    case StrayNote: {
        int counts = 0;
        for (const ErrorRow &r : rows) {
            if (isBracketCount(r) && r.line > line)
                ++counts;
            else if (r.line != line)
                return false;
        }
        return counts == 1 && rows.size() > 1;
    }
    case BelowExtraBrace:
        return rows.size() == 1 && rows.first().line >= line;
    }
    return false;
}

// The lines holding what the fault changes: at most three, spread over the script.
QVector<int> chosenLines(const Fault &fault, const QStringList &lines)
{
    QVector<int> fitting;
    Slip slip;
    for (int n = 0; n < lines.size(); ++n) {
        if (fault.make(lines.at(n), slip))
            fitting << n;
    }
    if (fitting.size() <= 3)
        return fitting;
    return {fitting.first(), fitting.at(fitting.size() / 2), fitting.last()};
}

} // namespace

class TestFaultIsolation : public QObject
{
    Q_OBJECT

private slots:
    void workingScripts_data();
    void workingScripts();
    void oneSlip_data();
    void oneSlip();
};

void TestFaultIsolation::workingScripts_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("script");
    for (const QString &file : scriptFiles) {
        const QString remote = remoteScript(file);
        QVERIFY2(remote.count(QLatin1Char('\n')) > 30, qPrintable(file));
        QTest::addRow("%s", qPrintable(file)) << false << remote;
        QTest::addRow("%s as an alias file", qPrintable(file)) << true << aliasFile(remote);
    }
}

// Typed into an empty document character by character, and pasted whole:
// no finding, and the live check equals a fresh one.
void TestFaultIsolation::workingScripts()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, script);

    LiveCheck typed(aliasFile ? LiveCheck::AliasFile : LiveCheck::RemoteScript);
    typed.load(QString());
    for (int i = 0; i < script.size(); ++i)
        typed.insert(i, script.mid(i, 1));
    typed.tick();
    QString difference = typed.difference(true);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY2(typed.findings().rows.isEmpty(), qPrintable(describe(typed.findings().rows, script.split('\n'))));

    LiveCheck pasted(aliasFile ? LiveCheck::AliasFile : LiveCheck::RemoteScript);
    pasted.load(QStringLiteral("\n"));
    pasted.insert(1, script);
    pasted.tick();
    difference = pasted.difference(true);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(pasted.findings().rows.isEmpty());
}

void TestFaultIsolation::oneSlip_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("fault");
    for (const QString &file : scriptFiles) {
        const QString remote = remoteScript(file);
        for (int f = 0; f < faults().size(); ++f) {
            const Fault &fault = faults().at(f);
            if (fault.remote && !chosenLines(fault, remote.split('\n')).isEmpty())
                QTest::addRow("%s: %s", qPrintable(file), fault.name) << false << remote << f;
            const QString aliases = aliasFile(remote);
            if (fault.alias && !chosenLines(fault, aliases.split('\n')).isEmpty())
                QTest::addRow("%s as an alias file: %s", qPrintable(file), fault.name) << true << aliases << f;
        }
    }
}

// The slip made in the loaded script as one edit, then undone: after each the
// live check equals a fresh one, and the slip's findings stand where it is.
void TestFaultIsolation::oneSlip()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, script);
    QFETCH(int, fault);

    const Fault &f = faults().at(fault);
    const QStringList lines = script.split('\n');
    bool shown = false;
    LiveCheck check(aliasFile ? LiveCheck::AliasFile : LiveCheck::RemoteScript);
    for (const int n : chosenLines(f, lines)) {
        Slip slip;
        f.make(lines.at(n), slip);
        int position = 0;
        for (int i = 0; i < n; ++i)
            position += lines.at(i).size() + 1;
        check.load(script);
        if (slip.lines.isEmpty())
            check.remove(position, qMin(lines.at(n).size() + 1, script.size() - position));
        else
            check.replace(position, lines.at(n).size(), slip.lines.join(QLatin1Char('\n')));
        check.tick();
        QString difference = check.difference(true);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        const QList<ErrorRow> rows = check.findings().rows;
        QVERIFY2(placed(f.placement, rows, n + 1 + slip.at),
                 qPrintable(QStringLiteral("slip in line %1:\n%2").arg(n + 1 + slip.at).arg(describe(rows, check.text().split('\n')))));
        shown = shown || !rows.isEmpty();

        check.undo();
        check.tick();
        difference = check.difference(true);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(check.findings().rows.isEmpty());
    }
    QVERIFY2(shown || f.mayHide, "the slip showed nowhere");
}

PENDRA_TEST_MAIN(TestFaultIsolation)
#include "tst_faultisolation.moc"
