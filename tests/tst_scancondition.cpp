/*
 * Runs the condition scanner of both checkers, the alias file and the remote script, on single
 * lines and checks the result. Each table row is prepared in a harness at a start column and
 * passed to checkCondition. The row then checks where the scan stops, the findings it reports, the
 * variables it records with their column spans, and a colour letter for every character. Other
 * tests call the static operator-word predicates directly and check that columns on a "$&"-joined
 * line count from that line's start. They also check that an open group continues across a join
 * and that nesting stops at maxScanDepth. Every harness-based test runs once per entry of kinds,
 * so both checkers must agree on every row.
 */
#include "asyntaxer.h"
#include "linecase.h"
#include "msyntaxer.h"
#include "scanexpect.h"
#include "scannerharness.h"
#include "testsupport.h"

using namespace ScanExpect;

namespace {

// The condition and nesting tests compare these texts character for character, so a change of
// wording in either checker must be copied here.
const QString stray = QStringLiteral("Stray '}' bracket found inside condition. (Meant a closing paren? (')'))");
const QString incomplete = QStringLiteral("Incomplete conditional statement. (Missing a closing paren? (')'))");
const QString invalidClose = QStringLiteral("Invalid closing brace, no opening brace found");
const QString trailing = QStringLiteral("Trailing Characters after closing bracket.");
const QString excess = QStringLiteral("Excess characters or incomplete condition");
// Handed to findingList in the condition tests together with the harness.
const QStringList messages{stray, incomplete, invalidClose, trailing, excess};

// Builds the expected text of one finding: the fixed "3@" prefix, the column, a space and the
// message. For example, finding(11, excess) gives "3@11 Excess characters or incomplete
// condition".
QString finding(int col, const QString &text)
{
    return QStringLiteral("3@%1 %2").arg(col).arg(text);
}

// Wraps the rejected word in a backquote and a quote, so unknown(6, "foo") gives "3@6 `foo'
// unknown operator".
QString unknown(int col, const QString &word)
{
    return finding(col, QStringLiteral("`%1' unknown operator").arg(word));
}

// Calls whichever checker the harness holds, alias() when it is set and remote() otherwise. nested
// is passed through unchanged, and every test in this file passes false.
void checkCondition(ScannerHarness &h, bool nested)
{
    if (h.alias())
        h.alias()->checkCondition(nested);
    else
        h.remote()->checkCondition(nested);
}

// Every harness-based test loops over both kinds, building a fresh harness for each one.
const ScannerHarness::Kind kinds[] = {ScannerHarness::AliasFile, ScannerHarness::RemoteScript};

} // namespace

// The condition scanner on one line at a time, in both checkers: where it
// stops, what it reports, records and colours.
class TestScanCondition : public QObject
{
    Q_OBJECT

private slots:
    void condition_data();
    void condition();
    void operatorWords_data();
    void operatorWords();
    void everyListedOperator();
    void columnsCountFromTheJoinedLine();
    void groupGoesOnAfterJoin_data();
    void groupGoesOnAfterJoin();
    void nestingIsCapped_data();
    void nestingIsCapped();
};

void TestScanCondition::condition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // pos on return
    // Expected findings in report order, joined by " | ", and empty when none is expected.
    QTest::addColumn<QString>("findings");
    // Expected records as "name from-to", separated by commas, with the end exclusive: "%a 4-6" in
    // "if (%a == 1)" covers the two characters at 4 and 5.
    QTest::addColumn<QString>("vars");
    // One letter per character of text: V over recorded variable spans, E over reported
    // characters, and "." where no category is expected.
    QTest::addColumn<QString>("colours");

    // clang-format off
    // Parenthesised conditions.
    QTest::addRow("group") << "if (%a == 1) echo x" << 3 << 12 << "" << "%a 4-6"
                           << "...CVV.....C.......";
    // An unclosed group reports excess at the end of the text (column 11, the length), and pos
    // stops there too.
    QTest::addRow("group never closed") << "if (%a == 1" << 3 << 11 << finding(11, excess) << "%a 4-6"
                                        << "...CVV.....";
    // The lone "(" itself is marked E, and nothing is recorded.
    QTest::addRow("only an opening paren") << "if (" << 3 << 4 << finding(4, excess) << ""
                                           << "...E";
    QTest::addRow("two groups joined") << "if ((%a == 1) && (%b == 2)) echo" << 3 << 27 << "" << "%a 5-7, %b 18-20"
                                       << "...CCVV.....C.CC.CVV.....CC.....";
    // The inner group closes at 12, then "x" at 14 is reported and both "x" and the final ")" are
    // marked E, although the scan still ends at 16.
    QTest::addRow("text after an inner group") << "if ((%a == 1) x)" << 3 << 16 << finding(14, excess) << "%a 5-7"
                                               << "...CCVV.....C.EE";
    QTest::addRow("joined inside one group") << "if (%a == 1 && %b == 2) echo" << 3 << 23 << "" << "%a 4-6, %b 15-17"
                                             << "...CVV......CC.VV.....C.....";
    QTest::addRow("joined, group never closed") << "if (%a == 1 && %b == 2" << 3 << 22 << finding(22, excess)
                                                << "%a 4-6, %b 15-17" << "...CVV......CC.VV.....";
    // "&&x" is not taken as a join, so its characters stay uncoloured, while %b is still recorded
    // and the group closes at 18.
    QTest::addRow("pair glued to a word") << "if (%a == 1 &&x %b)" << 3 << 19 << "" << "%a 4-6, %b 16-18"
                                          << "...CVV..........VVC";
    // The "}" at 10 is reported as stray, but scanning goes on and still closes the group at 12.
    QTest::addRow("stray close brace") << "if (%a == } )" << 3 << 13 << finding(10, stray) << "%a 4-6"
                                       << "...CVV....E.C";
    // Three findings come from one line: the "{" at 12 as an incomplete condition, the "}" at 19
    // as stray, and excess at the end (20) because the group never closed.
    QTest::addRow("open brace in a group") << "if (%a == 1 { echo }" << 3 << 20
                                           << finding(12, incomplete) + " | " + finding(19, stray) + " | " + finding(20, excess)
                                           << "%a 4-6" << "...CVV......E......E";
    // The parentheses around the operand are counted, so the group ends at the last ")", pos 14,
    // and only that ")" gets the C colour.
    QTest::addRow("inner parentheses counted") << "if (%a == (1)) echo" << 3 << 14 << "" << "%a 4-6"
                                               << "...CVV.......C.....";
    // Parentheses glued to a variable name belong to the name, so "%a(1)" is recorded over 4-9 and
    // the group closes at 14.
    QTest::addRow("parentheses in a name") << "if (%a(1) == 2) echo" << 3 << 15 << "" << "%a(1) 4-9"
                                           << "...CVVVVV.....C.....";
    // A lone "%" inside a group is recorded with an empty span (4-4) and marked "bare", with no V
    // colour; compare the bare-condition row below, which records "% 3-4" without the mark.
    QTest::addRow("lone percent in a group") << "if (% == 1)" << 3 << 11 << "" << "% 4-4 bare"
                                             << "...C......C";
    QTest::addRow("negated variable") << "if (!%a) echo" << 3 << 8 << "" << "%a 5-7"
                                      << "...C.VVC.....";
    QTest::addRow("three levels") << "if (((%a == 1))) x" << 3 << 16 << "" << "%a 6-8"
                                  << "...CCCVV.....CCC..";
    // The scan needs three closing parens; after two, the glued "x" at 17 is reported as trailing,
    // and the rest of the line becomes excess at 18 and is marked E up to the end (22).
    QTest::addRow("text glued to an inner close") << "if (((%a == 1))x) echo" << 3 << 22
                                                  << finding(17, trailing) + " | " + finding(18, excess) << "%a 6-8"
                                                  << "...CCCVV.....CCEE.EEEE";
    // The trailing "x" at 24 is reported and marked, but the outer ")" at 25 still closes the
    // condition, so there is no excess finding.
    QTest::addRow("text glued to a joined group") << "if (%a == 1 && (%b == 2)x) echo" << 3 << 26 << finding(24, trailing)
                                                  << "%a 4-6, %b 16-18" << "...CVV......CC.CVV.....CEC.....";
    // Only the first group is the condition: pos stops at 12 after its ")", and the "&&" and
    // second group are left to the caller, uncoloured and unrecorded.
    QTest::addRow("first group of a statement") << "if (%a == 1) && (%b == 2) echo" << 3 << 12 << "" << "%a 4-6"
                                                << "...CVV.....C..................";

    // Bare conditions.
    QTest::addRow("bare") << "if %a == 1 echo x" << 3 << 10 << "" << "%a 3-5"
                          << "...VV............";
    QTest::addRow("bare before a separator") << "if %a == 1 | echo x" << 3 << 10 << "" << "%a 3-5"
                                             << "...VV..............";
    // Only the first operand is recorded; %b is passed over as the second operand without a record
    // or colour.
    QTest::addRow("second operand passed over") << "if %a == %b echo x" << 3 << 11 << "" << "%a 3-5"
                                                << "...VV.............";
    QTest::addRow("lone percent, bare") << "if % == 1 echo" << 3 << 9 << "" << "% 3-4"
                                        << "...V..........";
    QTest::addRow("variable alone") << "if %a" << 3 << 5 << "" << "%a 3-5" << "...VV";
    // "|" is accepted in the operator slot, so the scan ends right after it at 7.
    QTest::addRow("separator as operator") << "if %a | echo x" << 3 << 7 << "" << "%a 3-5"
                                           << "...VV.........";
    // The C++ literal holds two backslashes, an accepted operator word (see operatorWords).
    QTest::addRow("not a multiple of") << "if %a \\\\ 2 echo odd" << 3 << 10 << "" << "%a 3-5"
                                       << "...VV..............";
    QTest::addRow("invite list") << "if %a isinvite # return" << 3 << 16 << "" << "%a 3-5"
                                 << "...VV..................";
    QTest::addRow("negated except list") << "if %a !isexcept # return" << 3 << 17 << "" << "%a 3-5"
                                         << "...VV...................";
    // An unknown operator with no brace later runs the scan to the end of the line (18), reporting
    // the word at 6 and marking its three characters.
    QTest::addRow("unknown operator") << "if %a foo 1 echo x" << 3 << 18 << unknown(6, "foo") << "%a 3-5"
                                      << "...VV.EEE.........";
    // With a "{" later on the line the same unknown word is not reported, and the scan stops at
    // 12, the brace's column.
    QTest::addRow("unknown operator, brace later") << "if %a foo 1 { echo x }" << 3 << 12 << "" << "%a 3-5"
                                                   << "...VV.................";
    // A "[" operand runs the scan to the end of the line with no finding.
    QTest::addRow("bracket operand") << "if %a [ 1 echo x" << 3 << 16 << "" << "%a 3-5"
                                     << "...VV...........";
    QTest::addRow("concatenation operand") << "if %a $+ 1 echo x" << 3 << 17 << "" << "%a 3-5"
                                           << "...VV............";
    // A "[" operand stops at 10, the brace, when a "{" follows.
    QTest::addRow("bracket operand, brace later") << "if %a [ 1 { echo }" << 3 << 10 << "" << "%a 3-5"
                                                  << "...VV.............";
    QTest::addRow("brace after the condition") << "if %a == 1 {" << 3 << 11 << "" << "%a 3-5"
                                               << "...VV.......";
    // A "{" right at the start leaves pos at 3: the condition is empty, and nothing is reported or
    // recorded.
    QTest::addRow("brace first") << "if {" << 3 << 3 << "" << "" << "....";
    QTest::addRow("stray close brace, bare") << "if }" << 3 << 4 << finding(3, stray) << "" << "...E";
    // A ")" with no group open is reported at its own column (5) and ends the scan just after it.
    QTest::addRow("unmatched close") << "if %a) == 1" << 3 << 6 << finding(5, invalidClose) << "%a 3-5"
                                     << "...VVE.....";
    QTest::addRow("unmatched close after a call") << "if %a(1)) == 2" << 3 << 9 << finding(8, invalidClose) << "%a(1) 3-8"
                                                  << "...VVVVVE.....";
    QTest::addRow("negated, bare") << "if !%a == 1 echo" << 3 << 11 << "" << "%a 4-6"
                                   << "....VV..........";
    // "&&" as the last characters is an unknown operator, but the next row shows that one trailing
    // space makes it accepted with no finding.
    QTest::addRow("pair at the end") << "if %a &&" << 3 << 8 << unknown(6, "&&") << "%a 3-5"
                                     << "...VV.EE";
    QTest::addRow("pair and a space at the end") << "if %a && " << 3 << 9 << "" << "%a 3-5"
                                                 << "...VV....";
    QTest::addRow("trailing spaces") << "if %a  " << 3 << 7 << "" << "%a 3-5" << "...VV..";

    // Bare conditions joined by "&&" or "||": the command after the joined
    // condition is left to the caller.
    QTest::addRow("joined, command follows") << "if %a && %b == 2 echo x" << 3 << 16 << "" << "%a 3-5, %b 9-11"
                                             << "...VV.CC.VV............";
    QTest::addRow("joined, separator follows") << "if %a || %b | echo x" << 3 << 13 << "" << "%a 3-5, %b 9-11"
                                               << "...VV.CC.VV.........";
    // The joined condition ends at 22 on the "{", leaving the block to the caller.
    QTest::addRow("joined after an operand") << "if %a == 1 && %b == 2 { echo }" << 3 << 22 << "" << "%a 3-5, %b 14-16"
                                             << "...VV......CC.VV..............";
    QTest::addRow("joined group") << "if %a && (%b == 2) echo x" << 3 << 18 << "" << "%a 3-5, %b 10-12"
                                  << "...VV.CC.CVV.....C.......";

    // Operator words.
    QTest::addRow("upper-case word") << "if %a ISIN %b echo" << 3 << 13 << "" << "%a 3-5"
                                     << "...VV.............";
    QTest::addRow("negated word") << "if %a !iswmcs *x* echo" << 3 << 17 << "" << "%a 3-5"
                                  << "...VV.................";
    QTest::addRow("negated equals") << "if %a != 1 echo" << 3 << 10 << "" << "%a 3-5"
                                    << "...VV..........";
    // Only one "!" is allowed before an operator, so "!!=" is unknown and the scan runs to the end
    // of the line.
    QTest::addRow("two negations") << "if %a !!= 1 echo" << 3 << 16 << unknown(6, "!!=") << "%a 3-5"
                                   << "...VV.EEE.......";

    // The first parameter of $iif, called at its inner "(".
    QTest::addRow("iif group") << "$iif((%a == 1),yes,no)" << 5 << 14 << "" << "%a 6-8"
                               << ".....CVV.....C........";
    // As with the statement form, only the first group is scanned when groups are joined inside
    // $iif.
    QTest::addRow("iif joined groups") << "$iif((%a == 1) && (%b < 2),y,n)" << 5 << 14 << "" << "%a 6-8"
                                       << ".....CVV.....C.................";
    QTest::addRow("iif operator word") << "$iif((%a isin %b),y,n)" << 5 << 17 << "" << "%a 6-8, %b 14-16"
                                       << ".....CVV......VVC.....";
    QTest::addRow("iif lone percent") << "$iif((% == 1),y,n)" << 5 << 13 << "" << "% 6-6 bare"
                                      << ".....C......C.....";
    // clang-format on
}

void TestScanCondition::condition()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, findings);
    QFETCH(QString, vars);
    QFETCH(QString, colours);
    // Guards the table itself: a colour string of the wrong length would make every later
    // comparison meaningless.
    QCOMPARE(colours.size(), text.size());

    for (ScannerHarness::Kind kind : kinds) {
        ScannerHarness h(kind);
        // Loads the single line and places the checker at the row's start column before the scan.
        h.prepare(text, 0, start);
        checkCondition(h, false);
        QCOMPARE(h.checker().pos, end);
        QCOMPARE(findingList(h, messages), findings);
        QCOMPARE(varList(h.checker().curData), vars);
        QCOMPARE(colourMap(h, text.size()), colours);
        // Every nesting level entered during the scan must be left again before checkCondition
        // returns.
        QCOMPARE(h.checker().scanDepth, 0);
    }
}

void TestScanCondition::operatorWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("accepted");

    QTest::addRow("equals") << "=" << true;
    QTest::addRow("triple equals") << "===" << true;
    // The literals are C++-escaped: one and two backslashes are accepted, and three are not.
    QTest::addRow("backslash") << "\\" << true;
    QTest::addRow("double slash") << "//" << true;
    QTest::addRow("double backslash") << "\\\\" << true;
    QTest::addRow("triple backslash") << "\\\\\\" << false;
    QTest::addRow("ampersand") << "&" << true;
    QTest::addRow("upper case") << "ISIN" << true;
    QTest::addRow("mixed case") << "IsOwner" << true;
    QTest::addRow("negated") << "!isin" << true;
    QTest::addRow("not equal") << "!=" << true;
    QTest::addRow("negated double equals") << "!==" << true;
    QTest::addRow("two negations") << "!!=" << false;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("only the negation") << "!" << false;
    QTest::addRow("longer word") << "isinx" << false;
    QTest::addRow("shorter word") << "isi" << false;
    QTest::addRow("four equals") << "====" << false;
    QTest::addRow("not equal the other way") << "=!" << false;
    QTest::addRow("pair") << "&&" << false;
    QTest::addRow("space inside") << "is in" << false;
    // Unicode case mapping relates these letters to ASCII ones, yet both must be rejected, so
    // matching may only fold ASCII case.
    QTest::addRow("letter outside ASCII") << QString::fromUtf8("i\xC5\xBFin") << false; // long s
    QTest::addRow("Turkish capital I") << QString::fromUtf8("\xC4\xB0SIN") << false;
}

void TestScanCondition::operatorWords()
{
    QFETCH(QString, word);
    QFETCH(bool, accepted);
    // The two syntaxers' static predicates must give the same answer for every word.
    QCOMPARE(ASyntaxer::isConditionOperator(word), accepted);
    QCOMPARE(MSyntaxer::isConditionOperator(word), accepted);
}

void TestScanCondition::everyListedOperator()
{
    const QStringList words = QStringLiteral("= == === < > >= <= // \\ \\\\ & isin isincs iswm iswmcs isnum isletter "
                                             "isalnum isalpha islower isupper ison isop ishop isvoice isreg ischan "
                                             "isban isinvite isexcept isaop isavoice isignore isprotect isnotify "
                                             "isowner")
                                  .split(QLatin1Char(' '));
    // Guards the list against a lost or doubled word when it is edited.
    QCOMPARE(words.size(), 36);
    for (const QString &w : words) {
        QVERIFY2(MSyntaxer::isConditionOperator(w), qPrintable(w));
        // Each listed word must also be accepted in upper case with a leading "!".
        QVERIFY2(ASyntaxer::isConditionOperator(QLatin1Char('!') + w.toUpper()), qPrintable(w));
        // One extra letter must be rejected, so the match is against whole words, not prefixes.
        QVERIFY2(!MSyntaxer::isConditionOperator(w + QLatin1Char('x')), qPrintable(w));
    }
}

// On a line reached through a "$&" join, records count from that line's start.
void TestScanCondition::columnsCountFromTheJoinedLine()
{
    // The first line ends in "$&", which joins the second line to it; its length (20) becomes
    // lineStart.
    const QString first = QStringLiteral("  if (%x == 1) && $&");
    const QString second = QStringLiteral("(%b == 2) echo");
    for (ScannerHarness::Kind kind : kinds) {
        ScannerHarness h(kind);
        h.prepare(first + QLatin1Char('\n') + second, 1);
        Syntaxer &s = h.checker();
        // The joined text is built by hand with no newline, so positions past lineStart belong to
        // the second line; formats is resized to match it.
        s.text = first + second;
        s.len = s.text.size();
        s.formats.resize(s.len);
        s.lineStart = first.size();
        // The scan starts at the "(" that opens the second line.
        s.pos = s.lineStart;
        checkCondition(h, false);
        // "(%b == 2)" is nine characters, so the scan stops just after its ")".
        QCOMPARE(s.pos, s.lineStart + 9);
        // The record of %b counts from the second line's start (1-3), not from the joined text
        // (21-23).
        QCOMPARE(varList(s.curData), QStringLiteral("%b 1-3"));
        // Colours, by contrast, are addressed by position in the joined text.
        QCOMPARE(h.categoryOver(s.lineStart + 1, 2), int(Variable));
        QCOMPARE(findingList(h, messages), QString());
    }
}

// A "$&" inside a group joins the next line, whose first character is then
// read as part of the group: a ")" there closes it, a variable is recorded.
void TestScanCondition::groupGoesOnAfterJoin_data()
{
    QTest::addColumn<QString>("lines"); // a block-body line and the line it joins
    // Block depth in curData after the whole body line has been checked.
    QTest::addColumn<int>("endDepth");
    QTest::addColumn<QString>("vars"); // recorded on the joined line

    // clang-format off
    QTest::addRow("group closed on the joined line") << "if ( %x == 1 $&\n    ) { echo -a x }" << 1 << "";
    // The group closes on the joined line, and the "{" after it raises the depth to 2.
    QTest::addRow("group closed, block left open") << "while (%i < 3 $&\n  ) {" << 2 << "";
    QTest::addRow("inner group closed") << "if (( $1 == a $&\n    )) echo -a y" << 1 << "";
    QTest::addRow("variable on the joined line") << "if ($1 == $&\n    %x) echo -a y" << 1 << "%x 4-6";
    QTest::addRow("iif condition") << "echo -a $iif(( $1 == a $&\n    ),y,n)" << 1 << "";
    // A "$" identifier on the joined line is not recorded as a variable.
    QTest::addRow("identifier after the indent") << "if ($1 == $&\n    $me) echo -a y" << 1 << "";
    // clang-format on
}

void TestScanCondition::groupGoesOnAfterJoin()
{
    QFETCH(QString, lines);
    QFETCH(int, endDepth);
    QFETCH(QString, vars);

    for (ScannerHarness::Kind kind : kinds) {
        ScannerHarness h(kind);
        checkBodyLine(h, lines, 1);
        const Syntaxer &s = h.checker();
        // Exactly one line was joined through "$&" while checking.
        QCOMPARE(s.joinedBlocks, 1);
        // The unfiltered finding list must be empty: a join inside a group is no error.
        QCOMPARE(::findingList(h.findings()), QString());
        QCOMPARE(s.curData->depth, endDepth);
        QCOMPARE(varList(s.curData), vars);
    }
}

void TestScanCondition::nestingIsCapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("excessFindings");

    // n exceeds the cap by 100, so every case reaches the cap well before the text ends.
    const int n = maxScanDepth + 100;
    // Every level consumes one "(", the cap stops before the variable; each
    // open group reports itself at the end of the text.
    QTest::addRow("opening parentheses") << "if " + QString(n, QLatin1Char('(')) + "%a" + QString(n, QLatin1Char(')'))
                                         << 0 << maxScanDepth;
    // Each " && %a == 1" adds one join, and so one nesting level, inside a single group.
    QString joinedInGroup = QStringLiteral("if (%a == 1");
    QString joinedBare = QStringLiteral("if %a");
    for (int i = 0; i < n; ++i) {
        joinedInGroup += QStringLiteral(" && %a == 1");
        joinedBare += QStringLiteral(" && %a");
    }
    // Each join nests one level and records one variable until the cap.
    QTest::addRow("joins in a group") << joinedInGroup + ")" << maxScanDepth << 1;
    // Bare joins record one variable per level up to the cap and report nothing.
    QTest::addRow("bare joins") << joinedBare + " == 1 echo x" << maxScanDepth << 0;
}

void TestScanCondition::nestingIsCapped()
{
    QFETCH(QString, text);
    QFETCH(int, records);
    QFETCH(int, excessFindings);
    for (ScannerHarness::Kind kind : kinds) {
        ScannerHarness h(kind);
        h.prepare(text, 0, 3);
        checkCondition(h, false);
        Syntaxer &s = h.checker();
        // Even past the cap the scan consumes the whole text.
        QCOMPARE(s.pos, s.len);
        QCOMPARE(s.scanDepth, 0);
        QCOMPARE(s.curData->vars.size(), records);
        QCOMPARE(h.findings().rows.size(), excessFindings);
        // Every finding must be the excess message, placed at the end column.
        for (const ErrorRow &r : h.findings().rows) {
            QCOMPARE(r.text, excess);
            QCOMPARE(r.col, s.len);
        }
    }
}

PENDRA_TEST_MAIN(TestScanCondition)
#include "tst_scancondition.moc"
