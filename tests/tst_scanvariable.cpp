/*
 * Tests the variable markers and the var command of both checkers one line at a time. Each row
 * prepares a ScannerHarness on its text, runs one scanner through scan, which picks the statement
 * marker, the argument marker or the var command by name, and compares the position it stops at,
 * the variable records, the findings and a per-column colour map. Rows name the checkers they
 * apply to, and kindsOf turns that name into the harness kinds to loop over. A last test rewrites
 * the checker's text to imitate a "$&" join and checks that record columns count from the joined
 * line.
 */
#include "asyntaxer.h"
#include "msyntaxer.h"
#include "scanexpect.h"
#include "scannerharness.h"
#include "testsupport.h"

using namespace ScanExpect;

namespace {

// These three texts are the messages handed to findingList for the var command rows; their wording
// is compared as is.
const QString invalidName = QStringLiteral("Invalid variable name being declared.");
const QString invalidSwitch = QStringLiteral("Invalid switchs for /var command.");
const QString trailing = QStringLiteral("Trailing Characters after closing bracket.");
const QStringList messages{invalidName, invalidSwitch, trailing};

// Formats a finding as type, "@", column, a space and text, so finding(3, 5, invalidName) gives
// "3@5 " followed by the message.
QString finding(int type, int col, const QString &text)
{
    return QStringLiteral("%1@%2 %3").arg(type).arg(col).arg(text);
}

// h.alias() is null for a remote-script harness, so the non-null accessor decides which checker
// runs.
void checkVarCommand(ScannerHarness &h)
{
    if (h.alias())
        h.alias()->checkVarCommand();
    else
        h.remote()->checkVarCommand();
}

// Any string other than "alias" or "remote", such as "both", gives both kinds, alias file first.
QList<ScannerHarness::Kind> kindsOf(const QString &which)
{
    if (which == QLatin1String("alias"))
        return {ScannerHarness::AliasFile};
    if (which == QLatin1String("remote"))
        return {ScannerHarness::RemoteScript};
    return {ScannerHarness::AliasFile, ScannerHarness::RemoteScript};
}

// Runs the scanner named `what` with pos at `start`.
void scan(ScannerHarness &h, const QString &what)
{
    // Any name other than "statement" or "args" runs the var command, so the "var" rows of the
    // joined-line test land here.
    if (what == QLatin1String("statement"))
        h.checker().markVariableAtStatement();
    else if (what == QLatin1String("args"))
        h.checker().markVariableInArgs();
    else
        checkVarCommand(h);
}

} // namespace

// The %variable markers and the var command on one line at a time.
class TestScanVariable : public QObject
{
    Q_OBJECT

private slots:
    void markers_data();
    void markers();
    void varCommand_data();
    void varCommand();
    void columnsCountFromTheJoinedLine_data();
    void columnsCountFromTheJoinedLine();
};

void TestScanVariable::markers_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("text");
    // start is the column pos is set to before the scan; a record reads as name, start-end, and
    // "bare" for a lone "%".
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // pos on return
    QTest::addColumn<QString>("vars");
    QTest::addColumn<QString>("colours");

    // clang-format off
    QTest::addRow("assignment") << "statement" << "%x = 5" << 0 << 2 << "%x 0-2" << "VV....";
    QTest::addRow("argument of a command") << "statement" << "echo %n" << 5 << 7 << "%n 5-7" << ".....VV";
    // The statement marker keeps commas and parentheses in the name, so "%a,%b c" becomes one
    // record 0-5.
    QTest::addRow("statement, comma kept") << "statement" << "%a,%b c" << 0 << 5 << "%a,%b 0-5" << "VVVVV..";
    QTest::addRow("statement, parenthesis kept") << "statement" << "%a(1)) y" << 0 << 6 << "%a(1)) 0-6" << "VVVVVV..";
    // A lone "%" makes a bare record: at the line's end it spans 5-5, while before a space it
    // spans 0-1, and in both cases pos does not move.
    QTest::addRow("statement, percent at the end") << "statement" << "echo %" << 5 << 5 << "% 5-5 bare" << "......";
    QTest::addRow("statement, percent and space") << "statement" << "% x" << 0 << 0 << "% 0-1 bare" << "...";
    // After the statement marker's "%" a comma still joins a name, so "%,x" is an ordinary record
    // 0-3.
    QTest::addRow("statement, percent and comma") << "statement" << "%,x" << 0 << 3 << "%,x 0-3" << "VVV";

    // The argument marker stops at a comma outside parentheses, so "%a,%b" records only %a and pos
    // stops at 2, on the comma.
    QTest::addRow("args, comma ends") << "args" << "%a,%b" << 0 << 2 << "%a 0-2" << "VV...";
    QTest::addRow("args, call then comma") << "args" << "%a(1),x" << 0 << 5 << "%a(1) 0-5" << "VVVVV..";
    // An unmatched ")" ends the name: the record spans 0-2 but pos is left at 1, one before the
    // ")", as the close-after-a-group row gives 0-6 with pos 5.
    QTest::addRow("args, unmatched close") << "args" << "%a)" << 0 << 1 << "%a 0-2" << "VV.";
    // Commas inside parentheses stay in the name, so the record runs to 9, just before the comma
    // outside them.
    QTest::addRow("args, commas inside parentheses") << "args" << "%a((1),2),y" << 0 << 9 << "%a((1),2) 0-9" << "VVVVVVVVV..";
    QTest::addRow("args, close after a group") << "args" << "%a(b)c)d" << 0 << 5 << "%a(b)c 0-6" << "VVVVVV..";
    QTest::addRow("args, space ends") << "args" << "%a b" << 0 << 2 << "%a 0-2" << "VV..";
    QTest::addRow("args, percent at the end") << "args" << "$f(%" << 3 << 3 << "% 3-3 bare" << "....";
    QTest::addRow("args, percent and space") << "args" << "% x" << 0 << 0 << "% 0-1 bare" << "...";
    // Unlike the statement marker, the argument marker treats "%," as a bare "%".
    QTest::addRow("args, percent and comma") << "args" << "%,x" << 0 << 0 << "% 0-1 bare" << "...";
    QTest::addRow("args, percent and close") << "args" << "%)" << 0 << 0 << "% 0-1 bare" << "..";
    // clang-format on
}

void TestScanVariable::markers()
{
    QFETCH(QString, marker);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, vars);
    QFETCH(QString, colours);
    // The colour map has one character per text column, so a row with a mistyped map fails here
    // first.
    QCOMPARE(colours.size(), text.size());

    for (ScannerHarness::Kind kind : kindsOf(QStringLiteral("both"))) {
        ScannerHarness h(kind);
        h.prepare(text, 0, start);
        scan(h, marker);
        QCOMPARE(h.checker().pos, end);
        QCOMPARE(varList(h.checker().curData), vars);
        QCOMPARE(colourMap(h, text.size()), colours);
        QVERIFY(h.findings().rows.isEmpty());
    }
}

void TestScanVariable::varCommand_data()
{
    QTest::addColumn<QString>("kinds"); // "both", "alias" or "remote"
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("end"); // pos on return
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QString>("vars");
    QTest::addColumn<QString>("colours"); // '*': left to other scanners

    // clang-format off
    QTest::addRow("switches") << "both" << "var -sg %a = 1" << 14 << "" << "%a 8-10"
                              << "BBBB....VV....";
    // An unknown switch letter is reported and marked on its own column, and the name after it is
    // still recorded.
    QTest::addRow("unknown switch") << "both" << "var -sx %a" << 10 << finding(2, 7, invalidSwitch) << "%a 8-10"
                                    << "BBBB..W.VV";
    QTest::addRow("two unknown switches") << "both" << "var -sxy %a" << 11 << finding(2, 8, invalidSwitch) << "%a 9-11"
                                          << "BBBB..WW.VV";
    // Switch letters are case-sensitive: "-S" is rejected.
    QTest::addRow("switch in capitals") << "both" << "var -S %a" << 9 << finding(2, 6, invalidSwitch) << "%a 7-9"
                                        << "BBBB.W.VV";
    // Only the first switch group is read as switches; "-g" stands where the name belongs, so
    // columns 7 to the end are marked as an invalid name and nothing is recorded.
    QTest::addRow("second switch group") << "both" << "var -s -g %a" << 12 << finding(3, 12, invalidName) << ""
                                         << "BBBB...EEEEE";
    QTest::addRow("command word with a prefix") << "both" << "/var %a" << 7 << "" << "%a 5-7"
                                                << "BBBBBVV";
    // With "=" glued on, the name record keeps "=1" and runs to 8.
    QTest::addRow("equals glued to the name") << "both" << "var %a=1" << 8 << "" << "%a=1 4-8"
                                              << "BBBBVVVV";
    QTest::addRow("two declarations") << "both" << "var %a = 1, %b = 2" << 18 << "" << "%a 4-6, %b 12-14"
                                      << "BBBBVV......VV....";
    QTest::addRow("name, comma, value") << "both" << "var %a, %b = 2" << 14 << "" << "%a 4-6, %b 8-10"
                                        << "BBBBVV..VV....";
    QTest::addRow("names without spaces") << "both" << "var %a,%b" << 9 << "" << "%a 4-6, %b 7-9"
                                          << "BBBBVV.VV";
    // When no name follows the comma, the comma stays in the name, giving "%a," 4-7; in "%a,,%b"
    // the first comma is kept and the second separates.
    QTest::addRow("comma kept in the name") << "both" << "var %a, b" << 9 << "" << "%a, 4-7"
                                            << "BBBBVVV..";
    QTest::addRow("two commas") << "both" << "var %a,,%b" << 10 << "" << "%a, 4-7, %b 8-10"
                                << "BBBBVVV.VV";
    QTest::addRow("variable value, next name") << "both" << "var %a = %b,%c" << 14 << "" << "%a 4-6, %b 9-11, %c 12-14"
                                               << "BBBBVV...VV.VV";
    QTest::addRow("name without percent") << "both" << "var x = 1" << 9 << finding(3, 9, invalidName) << ""
                                          << "BBBBEEEEE";
    // An invalid name is marked up to the next name and scanning resumes there, recording %a at
    // 7-9; with a doubled comma, as in the next row, the rest of the line is marked and nothing is
    // recorded.
    QTest::addRow("invalid name up to the next one") << "both" << "var x, %a" << 9 << finding(3, 7, invalidName) << "%a 7-9"
                                                     << "BBBBEEEVV";
    QTest::addRow("invalid name, doubled comma") << "both" << "var x,,%a" << 9 << finding(3, 9, invalidName) << ""
                                                 << "BBBBEEEEE";
    // A lone "%" is recorded bare at 4-4 and reported, whether or not a value follows.
    QTest::addRow("percent alone") << "both" << "var %" << 5 << finding(3, 5, invalidName) << "% 4-4 bare"
                                   << "BBBBE";
    QTest::addRow("percent before a value") << "both" << "var % = 1" << 9 << finding(3, 5, invalidName) << "% 4-4 bare"
                                            << "BBBBE....";
    // A "%" joined to later text with $+ is a name built at run time: it records 4-5, not bare,
    // and %n is recorded too; the '*' columns are left to other scanners.
    QTest::addRow("name built by concatenation") << "both" << "var % $+ %n = 1" << 15 << "" << "% 4-5, %n 9-11"
                                                 << "BBBBV.**.VV....";
    QTest::addRow("name built with evaluation brackets") << "both" << "var % [ $+ [ %n ] ] 1" << 21 << "" << "% 4-5, %n 13-15"
                                                         << "BBBBV...**...VV......";
    // Unlike the spaced evaluation brackets of the row above, "[x]" has its content glued on, so
    // the lone "%" is reported as an invalid name.
    QTest::addRow("percent before a glued bracket") << "both" << "var % [x] 1" << 11 << finding(3, 5, invalidName)
                                                    << "% 4-4 bare" << "BBBBE......";
    // A "|" ends the declarations; pos still goes on to the line's end, 19, and the statement
    // after it is left to other scanners.
    QTest::addRow("separator after a value") << "both" << "var %a = 1 | echo y" << 19 << "" << "%a 4-6"
                                             << "BBBBVV......*******";
    QTest::addRow("separator after a name") << "both" << "var %a | echo" << 13 << "" << "%a 4-6"
                                            << "BBBBVV..*****";
    QTest::addRow("command word alone") << "both" << "var" << 3 << "" << "" << "BBB";
    QTest::addRow("switches alone") << "both" << "var -s" << 6 << "" << "" << "BBBB..";
    // A "}" ends the command: pos stops at 11, on the brace.
    QTest::addRow("close brace ends the command") << "both" << "var %a = 1 }" << 11 << "" << "%a 4-6"
                                                  << "BBBBVV......";
    // Text glued after an identifier's closing bracket, ")y", is reported as trailing and marked;
    // in the next row a comma after it lets %b be read.
    QTest::addRow("text glued to an identifier") << "both" << "var %a = $x)y z" << 15 << finding(3, 13, trailing) << "%a 4-6"
                                                 << "BBBBVV...**EE..";
    QTest::addRow("glued text up to the next name") << "both" << "var %a = $x)y, %b" << 17 << finding(3, 13, trailing)
                                                    << "%a 4-6, %b 15-17" << "BBBBVV...**EE..VV";
    // The remote-script checker checks the first name before a "$&".
    QTest::addRow("continuation as the first name") << "remote" << "var $&" << 6 << finding(3, 6, invalidName) << ""
                                                    << "BBBBEE";
    // clang-format on
}

void TestScanVariable::varCommand()
{
    QFETCH(QString, kinds);
    QFETCH(QString, text);
    QFETCH(int, end);
    QFETCH(QString, findings);
    QFETCH(QString, vars);
    QFETCH(QString, colours);
    QCOMPARE(colours.size(), text.size());

    // Rows limited to one checker run only that kind.
    for (ScannerHarness::Kind kind : kindsOf(kinds)) {
        ScannerHarness h(kind);
        // Default line and start column: the start of the one-line text.
        h.prepare(text);
        checkVarCommand(h);
        QCOMPARE(h.checker().pos, end);
        // An empty expected string means the scan reported nothing.
        QCOMPARE(findingList(h, messages), findings);
        QCOMPARE(varList(h.checker().curData), vars);
        const QString actual = colourMap(h, text.size());
        // The '*' columns are coloured by other scanners, so coloursMatch compares the maps
        // instead of QCOMPARE, and the actual map is printed on a mismatch.
        QVERIFY2(coloursMatch(actual, colours), qPrintable(actual));
    }
}

void TestScanVariable::columnsCountFromTheJoinedLine_data()
{
    QTest::addColumn<QString>("scanner");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("vars");

    // Each line is scanned as the second line of a "$&" join; the expected records count columns
    // from that line's start.
    QTest::addRow("statement marker") << "statement" << "%x = 1" << "%x 0-2";
    QTest::addRow("statement marker, bare") << "statement" << "% x" << "% 0-1 bare";
    QTest::addRow("argument marker") << "args" << "%y,1" << "%y 0-2";
    QTest::addRow("argument marker, bare") << "args" << "%)" << "% 0-1 bare";
    QTest::addRow("var command") << "var" << "var %a, %b = 1" << "%a 4-6, %b 8-10";
    QTest::addRow("var command, bare") << "var" << "var %" << "% 4-4 bare";
}

// On a line reached through a "$&" join, records count from that line's start.
void TestScanVariable::columnsCountFromTheJoinedLine()
{
    QFETCH(QString, scanner);
    QFETCH(QString, line);
    QFETCH(QString, vars);
    // first is 9 characters long, so the joined line starts at column 9 of the checker's text.
    const QString first = QStringLiteral("  echo $&");
    for (ScannerHarness::Kind kind : kindsOf(QStringLiteral("both"))) {
        ScannerHarness h(kind);
        h.prepare(first + QLatin1Char('\n') + line, 1);
        Syntaxer &s = h.checker();
        // The checker's text becomes both lines joined, with formats resized to match, so
        // positions run across both; lineStart and pos are set to 9, the joined line's first
        // character.
        s.text = first + line;
        s.len = s.text.size();
        s.formats.resize(s.len);
        s.lineStart = s.pos = first.size();
        scan(h, scanner);
        // For "%x = 1" the name lies at 9-11 of the joined text but is recorded as 0-2, counted
        // from lineStart.
        QCOMPARE(varList(s.curData), vars);
    }
}

PENDRA_TEST_MAIN(TestScanVariable)
#include "tst_scanvariable.moc"
