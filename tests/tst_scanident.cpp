/*
 * Tests the alias-file and remote-script scanners on identifiers ("$name", "$name(...)",
 * properties, "$&" continuations), running every table row once per scanner kind through a
 * ScannerHarness. The data functions build rows with addColumns and addRows. checkRow prepares a
 * one-line document, sets the preceding brace depth, runs a scanner call and then compares the end
 * position, findings, IdentRec records and coloured ranges. It also requires inCalc and scanDepth
 * to be back at false and 0. Further tests check brace counting, restoration of the calc flag, and
 * recursion on a very deep line, both by a direct call and by highlighting a whole document.
 */
#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scannerharness.h"
#include "testsupport.h"

#include <QTextDocument>

// Identifiers as the twins read them: findings (line, column, type, text),
// colours over exact ranges and the IdentRec records left on the line.
class TestScanIdent : public QObject
{
    Q_OBJECT

private slots:
    void statementLevel_data();
    void statementLevel();
    void nested_data();
    void nested();
    void nestedDirect_data();
    void nestedDirect();
    void braceCountsAsOpened_data();
    void braceCountsAsOpened();
    void calcFlagRestored_data();
    void calcFlagRestored();
    void deepNestingStaysBounded_data();
    void deepNestingStaysBounded();
    void deepNestingThroughRunLoop_data();
    void deepNestingThroughRunLoop();
};

namespace {

using Kind = ScannerHarness::Kind;

// "from:count:Category" ranges, space separated; "-" is the default look.
int categoryByName(const QString &name)
{
    // Maps the category names used in the colour strings to highlight categories, with "-" as -1
    // for the default look.
    static const QHash<QString, int> names{
        {QStringLiteral("-"), -1},
        {QStringLiteral("Iden"), Identifier_Iden},
        {QStringLiteral("Prop"), Identifier_Prop},
        {QStringLiteral("Err"), Debug_Err},
        {QStringLiteral("Warn"), Debug_Warn},
        {QStringLiteral("Info"), Debug_Info},
        {QStringLiteral("Paren"), Calc_Paren},
        {QStringLiteral("Opers"), Calc_Opers},
        {QStringLiteral("Regex"), Regex_Markers},
    };
    // An unknown name yields -3, which compareColours turns into a failure naming the range, so a
    // mistyped category cannot pass silently.
    return names.value(name, -3);
}

// Checks each listed range, e.g. "0:5:Iden 5:3:-" means positions 0 to 4 are Iden and 5 to 7 have
// the default look. Positions that no range lists are not checked, and an empty string checks
// nothing.
void compareColours(const ScannerHarness &h, const QString &colours)
{
    // SkipEmptyParts lets rows use an empty colour string, or double spaces, without producing a
    // bogus empty range.
    for (const QString &range : colours.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The fields are start offset, character count and category name, in that order.
        const QStringList f = range.split(QLatin1Char(':'));
        // A malformed range fails here before at() could index past the list.
        QCOMPARE(f.size(), 3);
        const int category = categoryByName(f.at(2));
        QVERIFY2(category != -3, qPrintable(range));
        // The range text is the failure message, so the failing span is shown directly.
        QVERIFY2(h.categoryOver(f.at(0).toInt(), f.at(1).toInt()) == category, qPrintable(range));
    }
}

// "line:col:type:text" per finding, joined by "|".
QString findingsOf(ScannerHarness &h, const QString &block)
{
    // The findings are serialised in the order the harness reports them, so an expected string
    // also fixes the order of the messages.
    QStringList out;
    // Every finding must belong to the block of the scanner under test; a foreign block ends the
    // loop early.
    for (const ErrorRow &r : h.findings().rows) {
        if (r.block != block)
            return QStringLiteral("wrong block ") + r.block;
        out << QStringLiteral("%1:%2:%3:%4").arg(r.line).arg(r.col).arg(r.type).arg(r.text);
    }
    // No findings gives an empty string, which matches rows that expect a clean scan.
    return out.join(QLatin1Char('|'));
}

// "name|start|end|propStart|complete|commas|completable|closed" per record, joined by " ; ".
QString recordsOf(const MBlockData *data)
{
    // Records are listed in the order held in idents, and in the nested rows inner calls come
    // before the outer one.
    QStringList out;
    // An example record is "$len|0|8|-1|1||0|1": name "$len", start 0, end 8, no property (-1),
    // complete, no commas, not completable, closed.
    for (const IdentRec &r : data->idents) {
        QStringList commas;
        // Comma positions are absolute offsets on the line, e.g. "$left($nick,1)" records the
        // comma at 11.
        for (int c : r.commas)
            commas << QString::number(c);
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(r.name)
                   .arg(r.start)
                   .arg(r.end)
                   .arg(r.propStart)
                   .arg(int(r.complete))
                   .arg(commas.join(QLatin1Char(',')))
                   .arg(int(r.completable))
                   .arg(int(r.closed));
    }
    // An empty idents list gives an empty string, as in the "$!" and "$2-" rows, which leave no
    // record.
    return out.join(QStringLiteral(" ; "));
}

// Findings carry "Alias" for the alias-file scanner and "Root" for the remote-script scanner;
// findingsOf compares against this name.
QString blockOf(Kind kind)
{
    return kind == ScannerHarness::AliasFile ? QStringLiteral("Alias") : QStringLiteral("Root");
}

// These are the columns shared by statementLevel, nested and nestedDirect; the order must match
// the << chain in addRows, and nestedDirect appends one more column after them.
void addColumns()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("document"); // the identifier starts line 1 at column 0
    // A depth of 1 is what makes "$&" legal; with 0 the line counts as a one-liner and the
    // construct is reported.
    QTest::addColumn<int>("depth");        // brace depth of the line before the identifier
    // This is where pos rests after the call; for "$len(abc)" it is 8, the closing parenthesis,
    // not the character past it.
    QTest::addColumn<int>("endPos");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QString>("records");  // of the current record after the call
    QTest::addColumn<QString>("colours");
}

// A row without its scanner kind; addRows pairs each row with both kinds.
struct Row {
    const char *name;
    QString document;
    int depth;
    int endPos;
    QString findings;
    QString records;
    QString colours;
};

void addRows(const QList<Row> &rows)
{
    // Each row is registered twice, named "alias <name>" and "remote <name>", so both scanners
    // must give identical results for the same expectations.
    for (const Kind kind : {ScannerHarness::AliasFile, ScannerHarness::RemoteScript}) {
        for (const Row &r : rows)
            QTest::addRow("%s %s", kind == ScannerHarness::AliasFile ? "alias" : "remote", r.name)
                << int(kind) << r.document << r.depth << r.endPos << r.findings << r.records << r.colours;
    }
}

// Runs one scanner call on line 1 and compares everything the row expects.
template<typename Call>
void checkRow(Call call)
{
    // The fields are read in column order; the kind was stored as int because the table columns
    // are registered as int.
    QFETCH(int, kind);
    QFETCH(QString, document);
    QFETCH(int, depth);
    QFETCH(int, endPos);
    QFETCH(QString, findings);
    QFETCH(QString, records);
    QFETCH(QString, colours);

    // The harness is rebuilt for each row, so no findings, records or colours carry over from
    // earlier rows.
    ScannerHarness h{Kind(kind)};
    h.prepare(document);
    Syntaxer &s = h.checker();
    // The depth is set after prepare, so the value chosen by the row is the one the scanner sees.
    s.curData->depth = depth;
    call(h);
    // The end position is checked first; a wrong value here usually explains the mismatches that
    // follow.
    QCOMPARE(s.pos, endPos);
    // The findings must also sit in the block that matches the kind, or the string carries "wrong
    // block".
    QCOMPARE(findingsOf(h, blockOf(Kind(kind))), findings);
    QCOMPARE(recordsOf(s.curData), records);
    compareColours(h, colours);
    // "$calc" raises inCalc only for its own parameters, so every row must end with the flag off
    // again, even after errors.
    QCOMPARE(s.inCalc, false);
    // scanDepth counts nested scanner calls and must unwind to 0 on every path, including unclosed
    // calls.
    QCOMPARE(s.scanDepth, 0);
}

void callParseIdentifier(ScannerHarness &h)
{
    // Calls the scanner the harness holds for its kind, checking the alias scanner first.
    if (h.alias())
        h.alias()->parseIdentifier();
    else
        h.remote()->parseIdentifier();
}

// The joined output and the inReplacement flag are passed through unchanged; only nestedDirect
// uses this entry point.
void callParseNested(ScannerHarness &h, bool *joined, bool inReplacement)
{
    if (h.alias())
        h.alias()->parseNestedIdentifier(joined, inReplacement);
    else
        h.remote()->parseNestedIdentifier(joined, inReplacement);
}

// The four message templates take the identifier as written, so a doubled dollar appears in them,
// e.g. "$$len".
const QString noCloseTop = QStringLiteral("No closing brace (')') found on identifier `%1'");
// The nested form differs from the top-level one only in its wording, which lets the rows tell
// which level reported a missing ")".
const QString noCloseNested = QStringLiteral("No closing brace found on identifier `%1'.");
const QString illegalAfter = QStringLiteral("Illegal characters after identifier `%1' closing bracket.");
const QString openBracket = QStringLiteral("Unexpected opening bracket inside an identifier. (Use $chr(123) instead?)");

} // namespace

// Rows scan one statement-level identifier. In "call at end", "$len(abc)" ends at 8; the colours
// Iden 0:5 over "$len(", default 5:3 over "abc" and Iden 8:1 on ")" show that parameter text keeps
// the default look.
void TestScanIdent::statementLevel_data()
{
    addColumns();
    // clang-format off
    addRows({
        {"lone dollar", "$", 0, 1, "", "|0|0|0|0||1|0", "0:1:-"},
        {"dollar before space", "$ x", 0, 1, "", "|0|0|0|0||1|0", "0:3:-"},
        {"bang", "$!foo bar", 0, 5, "", "", "0:9:-"},
        {"reference range open", "$2-", 0, 3, "", "", "0:3:Iden"},
        {"reference range", "$2-4 x", 0, 4, "", "", "0:4:Iden 4:2:-"},
        {"reference then letter", "$1x", 0, 2, "", "", "0:2:Iden 2:1:-"},
        {"plain at end", "$me", 0, 3, "", "$me|0|3|-1|0||0|0", "0:3:Iden"},
        {"comma belongs to name", "$nick, x", 0, 6, "", "$nick,|0|6|-1|0||0|0", "0:6:Iden 6:2:-"},
        {"call at end", "$len(abc)", 0, 8, "", "$len|0|8|-1|1||0|1", "0:5:Iden 5:3:- 8:1:Iden"},
        {"doubled dollar too many", "$$len(a,b) x", 0, 9, "1:10:3:Ident: $len: Too many parameters",
         "$len|0|9|-1|1|7|0|1", "0:10:Err 10:2:-"},
        {"doubled dollar unclosed", "$$len(a", 0, 7, "1:7:3:" + noCloseTop.arg("$$len"),
         "$$len|0|7|-1|1||0|0", "0:7:Err"},
        {"too few", "$left(abc) x", 0, 9, "1:10:3:Ident: $left: Too few parameters",
         "$left|0|9|-1|1||0|1", "0:10:Err"},
        {"too few at end keeps the parenthesis", "$left(abc)", 0, 9, "1:9:3:Ident: $left: Too few parameters",
         "$left|0|9|-1|1||0|1", "0:9:Err 9:1:Iden"},
        {"parity", "$replace(a,b,c,d) x", 0, 16,
         "1:17:3:Ident: $replace: Invalid format - invalid number of parameters",
         "$replace|0|16|-1|1|10,12,14|0|1", "0:17:Err"},
        {"property", "$chan(#).topic", 0, 14, "", "$chan|0|14|8|1||0|1", "0:6:Iden 6:1:- 7:1:Iden 8:6:Prop"},
        {"bad property", "$chan(#).foo x", 0, 11,
         "1:12:2:Ident: $chan: Invalid property - Ident possess no such property",
         "$chan|0|11|8|1||0|1", "0:6:Iden 7:1:Iden 8:4:Warn"},
        {"empty property", "$chan(#). x", 0, 8, "1:9:1:Ident: $chan: Empty property does nothing",
         "$chan|0|8|8|1||0|1", "7:1:Iden 8:1:Info"},
        {"empty property appended later", "$chan(#). [ $+ %p ]", 0, 8, "", "$chan|0|8|8|1||0|1", "8:1:Prop 9:10:-"},
        {"empty property unknown name", "$foo(#).", 0, 8, "1:8:1:Ident: $foo: Empty property does nothing",
         "$foo|0|8|7|1||0|1", "7:1:Info"},
        {"letters after call", "$foo(x)bar", 0, 10, "1:10:3:" + illegalAfter.arg("$foo"),
         "$foo|0|10|-1|1||0|1", "6:1:Iden 7:3:Err"},
        {"pipe glued to call", "$foo(x)| echo", 0, 7,
         "1:8:3:Illegal pipe after identifier `$foo' Did you forget a space?", "$foo|0|7|-1|1||0|1",
         "6:1:Iden 7:1:Err 8:5:-"},
        {"pipe at end", "$foo(x)|", 0, 8, "", "$foo|0|8|-1|1||0|1", "7:1:Err"},
        {"pipe inside", "$foo(a | b)", 0, 12,
         "1:7:3:Invalid format: $foo. Unexpected pipe ('|'). (Use $chr(124) instead?)|1:12:3:" + noCloseTop.arg("$foo"),
         "$foo|0|12|-1|1||0|0", "0:11:Err"},
        {"unclosed", "$foo(a", 0, 6, "1:6:3:" + noCloseTop.arg("$foo"), "$foo|0|6|-1|1||0|0", "0:6:Err"},
        {"opening brace inside", "$foo(a { b)", 0, 10, "1:7:3:" + openBracket, "$foo|0|10|-1|1||0|1",
         "0:5:Iden 5:2:- 7:1:Err 8:2:- 10:1:Iden"},
        {"calc letter", "$calc(2 * x)", 0, 11, "1:11:3:Illegal math operations in $calc()",
         "$calc|0|11|-1|1||0|1", "0:6:Iden 6:2:- 8:1:Opers 9:1:- 10:1:Err 11:1:Iden"},
        {"calc parentheses", "$calc((1 + 2) ^ 3)", 0, 17, "", "$calc|0|17|-1|1||0|1",
         "0:6:Iden 6:1:Paren 7:2:- 9:1:Opers 10:2:- 12:1:Paren 13:1:- 14:1:Opers 15:2:- 17:1:Iden"},
        {"calc doubled dollar", "$$CALC(4 / 2)", 0, 12, "", "$CALC|0|12|-1|1||0|1", "0:7:Iden 9:1:Opers 12:1:Iden"},
        {"iif trailing", "$iif((1 == 1)x, b, c)", 0, 20, "1:13:3:Unexpected trailing characters after closing brace.",
         "$iif|0|20|-1|1|14,17|0|1", "0:5:Iden 13:1:Err 14:6:- 20:1:Iden"},
        {"iif negation", "$iif(!(1 == 1), b, c)", 0, 20, "", "$iif|0|20|-1|1|14,17|0|1", "0:5:Iden 20:1:Iden"},
        // "[ ]" evaluation brackets: their group is a value, and may hold several parameters.
        {"calc with evaluation brackets", "$calc( [ $window(%a).w ] - %w)", 0, 29, "", "$window|9|21|20|1||0|1 ; $calc|0|29|-1|1||0|1", "7:1:- 23:1:- 25:1:Opers"},
        {"calc letters in brackets", "$calc( [ %a $+ px ] / 2)", 0, 23, "", "$+|12|14|-1|0||0|0 ; $calc|0|23|-1|1||0|1", "15:2:- 20:1:Opers"},
        {"calc letters after brackets", "$calc( [ %a ] * x)", 0, 17, "1:17:3:Illegal math operations in $calc()", "$calc|0|17|-1|1||0|1",
         "14:1:Opers 16:1:Err"},
        {"count made up by brackets", "$inrect(%x,%y, [ [ %r ] ])", 0, 25, "", "$inrect|0|25|-1|1|10,13|0|1", "0:8:Iden 25:1:Iden"},
        {"too many even with brackets", "$inrect(1,2,3,4,5,6, [ %r ]) x", 0, 27,
         "1:28:3:Ident: $inrect: Too many parameters", "$inrect|0|27|-1|1|9,11,13,15,17,19|0|1", "0:28:Err"},
        {"parity left to brackets", "$replace(%s, [ %pairs ])", 0, 23, "", "$replace|0|23|-1|1|11|0|1", "0:9:Iden 23:1:Iden"},
        {"bracket glued to a comma is text", "$inrect(%x,%y,[ %r ]) x", 0, 20,
         "1:21:3:Ident: $inrect: Too few parameters", "$inrect|0|20|-1|1|10,13|0|1", "0:21:Err"},
        {"brackets of a nested call", "$len($inrect(%x,%y, [ %r ]))", 0, 27, "", "$inrect|5|26|-1|1|15,18|0|1 ; $len|0|27|-1|1||0|1", "0:5:Iden 26:2:Iden"},
        {"continuation refused on one-liner", "$&", 0, 2, "1:0:3:The $& construct may not be used with one-liners.",
         "", "0:2:Err"},
        {"continuation with text", "$& x", 1, 4, "1:3:3:Unexpected characters after $& construct.", "",
         "0:2:Iden 2:2:Err"},
        {"continuation joins", "$&\n  next", 1, 4, "", "$&|0|4|-1|0||0|0", "0:2:Iden 2:6:-"},
        {"continuation inside call", "$foo(a, $&\n  b)", 1, 13, "", "$&|8|12|-1|0||0|0 ; $foo|0|13|-1|1|6|0|1",
         "0:5:Iden 8:2:Iden 13:1:Iden"},
        {"continuation inside call on one-liner", "$foo(a, $&\n  b)", 0, 11,
         "1:8:3:The $& construct may not be used with one-liners.|1:11:3:" + noCloseTop.arg("$foo"),
         "$foo|0|11|-1|1|6|0|0", "0:10:Err"},
    });
    // clang-format on
}

// Each row is a single parseIdentifier call from offset 0; all checking is done by checkRow.
void TestScanIdent::statementLevel()
{
    checkRow([](ScannerHarness &h) { callParseIdentifier(h); });
}

void TestScanIdent::nested_data()
{
    addColumns();
    // The prefix is 30 characters long: "$upper" starts at 21 and its ")" is at 29, so any marker
    // appended starts at 30.
    const QString regsubex = QStringLiteral("$regsubex(abc,/(b)/g,$upper(x)");
    // clang-format off
    QList<Row> rows{
        {"comma ends inner name", "$left($nick,1) x", 0, 13, "", "$nick|6|11|-1|0||0|0 ; $left|0|13|-1|1|11|0|1",
         "0:6:Iden 6:5:Iden 11:2:- 13:1:Iden"},
        {"parenthesis ends inner name", "$len($me)", 0, 8, "", "$me|5|8|-1|0||0|0 ; $len|0|8|-1|1||0|1",
         "0:8:Iden 8:1:Iden"},
        {"inner anchor", "$len($)", 0, 6, "", "|5|5|0|0||1|0 ; $len|0|6|-1|1||0|1", "5:1:- 6:1:Iden"},
        {"inner anchor before comma", "$left($,1)", 0, 9, "", "|6|6|0|0||1|0 ; $left|0|9|-1|1|7|0|1", "6:1:-"},
        {"inner reference", "$len($1)", 0, 7, "", "$len|0|7|-1|1||0|1", "5:2:Iden 7:1:Iden"},
        {"inner reference range", "$left($2-,1)", 0, 11, "", "$left|0|11|-1|1|9|0|1", "6:3:Iden 9:2:- 11:1:Iden"},
        {"inner bang with parentheses", "$len($!a(b),c)", 0, 13, "1:13:3:Ident: $len: Too many parameters",
         "$len|0|13|-1|1|11|0|1", "0:13:Err 13:1:Iden"},
        {"inner bang before parenthesis", "$len($!a)", 0, 8, "", "$len|0|8|-1|1||0|1", "5:3:- 8:1:Iden"},
        {"inner property before comma", "$left($chan(#).topic,2)", 0, 22, "",
         "$chan|6|19|14|1||0|1 ; $left|0|22|-1|1|20|0|1", "6:6:Iden 13:1:Iden 14:6:Prop 20:2:- 22:1:Iden"},
        {"inner calc is loose", "$len($calc(1 + x))", 0, 17, "", "$calc|5|16|-1|1||0|1 ; $len|0|17|-1|1||0|1",
         "5:6:Iden 11:2:- 13:1:Opers 14:2:- 16:1:Iden 17:1:Iden"},
        {"call inside calc is not calc", "$calc($len(abc))", 0, 15, "", "$len|6|14|-1|1||0|1 ; $calc|0|15|-1|1||0|1",
         "0:6:Iden 6:5:Iden 11:3:- 14:1:Iden 15:1:Iden"},
        {"operator after inner call", "$calc($len(ab)*2)", 0, 16, "", "$len|6|13|-1|1||0|1 ; $calc|0|16|-1|1||0|1",
         "13:1:Iden 14:1:Opers 15:1:- 16:1:Iden"},
        {"operator after inner call before space", "$calc($len(ab)* 2)", 0, 17, "",
         "$len|6|14|-1|1||0|1 ; $calc|0|17|-1|1||0|1", "13:1:Iden 14:1:Opers 15:2:- 17:1:Iden"},
        {"power after inner call", "$calc($len(ab)^2)", 0, 16, "", "$len|6|13|-1|1||0|1 ; $calc|0|16|-1|1||0|1",
         "13:1:Iden 14:1:Opers 15:1:- 16:1:Iden"},
        {"remainder after inner call before space", "$calc($len(ab)% 2)", 0, 17, "",
         "$len|6|14|-1|1||0|1 ; $calc|0|17|-1|1||0|1", "13:1:Iden 14:1:Opers 15:2:- 17:1:Iden"},
        {"remainder after inner call", "$calc($len(ab)%9)", 0, 16, "", "$len|6|13|-1|1||0|1 ; $calc|0|16|-1|1||0|1",
         "13:1:Iden 14:1:Opers 15:1:- 16:1:Iden"},
        {"variable glued to inner call in calc", "$calc($len(ab)%x)", 0, 16, "1:16:3:" + illegalAfter.arg("$len"),
         "$len|6|15|-1|1||0|1 ; $calc|0|16|-1|1||0|1", "13:1:Iden 14:2:Err 16:1:Iden"},
        {"letter after inner call in calc", "$calc($len(ab)x)", 0, 15, "1:15:3:" + illegalAfter.arg("$len"),
         "$len|6|14|-1|1||0|1 ; $calc|0|15|-1|1||0|1", "13:1:Iden 14:1:Err 15:1:Iden"},
        {"parenthesis after inner call in calc", "$calc($len(ab)(2))", 0, 17, "1:17:3:" + illegalAfter.arg("$len"),
         "$len|6|16|-1|1||0|1 ; $calc|0|17|-1|1||0|1", "13:1:Iden 14:3:Err 17:1:Iden"},
        {"inner iif trailing", "$len($iif((1 == 1)x, a, b))", 0, 26, "1:18:3:Trailing Characters after closing bracket..",
         "$iif|5|25|-1|1|19,22|0|1 ; $len|0|26|-1|1||0|1", "5:5:Iden 18:1:Err 19:6:- 25:1:Iden 26:1:Iden"},
        {"inner unclosed", "$len($foo(a", 0, 12,
         "1:11:3:" + noCloseNested.arg("$foo") + "|1:12:3:" + noCloseTop.arg("$len"),
         "$foo|5|11|-1|1||0|0 ; $len|0|12|-1|1||0|0", "0:11:Err"},
        {"regsubex marker in first parameter", "$regsubex($upper(x)\\1,/(b)/g,abc)", 0, 32,
         "1:21:3:" + illegalAfter.arg("$upper"), "$upper|10|20|-1|1||0|1 ; $regsubex|0|32|-1|1|21,28|0|1",
         "18:1:Iden 19:2:Err 21:11:- 32:1:Iden"},
        {"regsub markers in fourth parameter only", "$regsub(a,b,c,$upper(x)\\1,$upper(y)\\1)", 0, 37,
         "1:37:3:" + illegalAfter.arg("$upper"),
         "$upper|14|24|-1|1||0|1 ; $upper|26|36|-1|1||0|1 ; $regsub|0|37|-1|1|9,11,13,25|0|1",
         "23:2:Regex 35:2:Err 37:1:Iden"},
        {"regsubex letters after inner call", regsubex + "zz)", 0, 32, "1:32:3:" + illegalAfter.arg("$upper"),
         "$upper|21|31|-1|1||0|1 ; $regsubex|0|32|-1|1|13,20|0|1", "29:1:Iden 30:2:Err 32:1:Iden"},
        {"continuation then indented identifier", "$len($foo(a $&\n  $me))", 1, 20, "",
         "$&|12|14|-1|0||0|0 ; $me|16|19|-1|0||0|0 ; $foo|5|19|-1|1||0|1 ; $len|0|20|-1|1||0|1",
         "12:2:Iden 16:3:Iden 19:2:Iden"},
        // A continued line's first character is read, not skipped.
        {"continued line starts with closing parenthesis", "$len($foo(a $&\n))", 1, 15, "",
         "$&|12|14|-1|0||0|0 ; $foo|5|14|-1|1||0|1 ; $len|0|15|-1|1||0|1", "14:1:Iden 15:1:Iden"},
        {"continued line starts with brace", "$len($foo(a $&\n{ b))", 1, 18, "2:0:3:" + openBracket,
         "$&|12|14|-1|0||0|0 ; $foo|5|17|-1|1||0|1 ; $len|0|18|-1|1||0|1", "14:1:Err 17:2:Iden"},
        {"continued line starts with pipe", "$len($foo(a $& \n| b))", 1, 21,
         "2:0:3:Invalid format: $foo. Unexpected pipe ('|'). (Use $chr(124) instead?)|2:5:3:" +
             noCloseNested.arg("$foo") + "|2:6:3:" + noCloseTop.arg("$len"),
         "$&|12|15|-1|0||0|0 ; $foo|5|20|-1|1||0|0 ; $len|0|21|-1|1||0|0", "0:20:Err"},
    };
    // Each back-reference marker placed after the inner call in the third parameter of "$regsubex"
    // must be coloured Regex rather than reported.
    for (const char *marker : {"\\1", "\\t", "\\a", "\\A", "\\"}) {
        const QString m = QString::fromLatin1(marker);
        // The outer ")" follows the marker; for "\\1", m has 2 characters, so close is 32, the
        // "$upper" record ends at 31, and Regex covers 30:2.
        const int close = 30 + m.size();
        rows.append({marker, regsubex + m + ")", 0, close, "",
                     QStringLiteral("$upper|21|%1|-1|1||0|1 ; $regsubex|0|%2|-1|1|13,20|0|1").arg(close - 1).arg(close),
                     QStringLiteral("21:7:Iden 28:1:- 29:1:Iden 30:%1:Regex %2:1:Iden").arg(m.size()).arg(close)});
    }
    // clang-format on
    addRows(rows);
}

// Uses the same call as statementLevel; only the rows differ, each placing identifiers inside a
// parameter list.
void TestScanIdent::nested()
{
    checkRow([](ScannerHarness &h) { callParseIdentifier(h); });
}

void TestScanIdent::nestedDirect_data()
{
    addColumns();
    // This column follows the shared ones, so the bool is pushed last in the << chain below.
    QTest::addColumn<bool>("joinedFlag");
    // clang-format off
    const QList<std::pair<Row, bool>> rows{
        {{"anchor stays", "$)", 0, 0, "", "|0|0|0|0||1|0", "0:2:-"}, false},
        {{"plain before parenthesis", "$me)", 0, 2, "", "$me|0|3|-1|0||0|0", "0:3:Iden 3:1:-"}, false},
        {{"plain before comma", "$me,x", 0, 3, "", "$me|0|3|-1|0||0|0", "0:3:Iden"}, false},
        {{"bang before comma", "$!a,b", 0, 2, "", "", "0:5:-"}, false},
        {{"bang on space", "$!a(b c) d", 0, 7, "", "", "0:10:-"}, false},
        {{"property before parenthesis", "$chan(a).topic)", 0, 13, "", "$chan|0|13|8|1||0|1",
          "7:1:Iden 8:6:Prop 14:1:-"}, false},
        {{"bad property before parenthesis", "$chan(a).foo)", 0, 11,
          "1:11:2:Ident: $chan: Invalid property - Ident possess no such property", "$chan|0|11|8|1||0|1",
          "7:1:Iden 8:4:Warn 12:1:-"}, false},
        {{"regex marker in replacement", "$upper(x)\\1 y", 0, 10, "", "$upper|0|10|-1|1||0|1", "8:1:Iden 9:2:Regex"}, false},
        {{"no regex marker", "$upper(x)\\b y", 0, 10, "1:11:3:" + illegalAfter.arg("$upper"),
          "$upper|0|10|-1|1||0|1", "9:2:Err"}, false},
        {{"unclosed stops at end", "$foo(a | b", 0, 10,
          "1:7:3:Invalid format: $foo. Unexpected pipe ('|'). (Use $chr(124) instead?)|1:10:3:" + noCloseNested.arg("$foo"),
          "$foo|0|10|-1|1||0|0", "0:10:Err"}, false},
        {{"continuation back to indent", "$& \n  $me)", 1, 3, "", "$&|0|3|-1|0||0|0", "0:2:Iden"}, true},
        {{"continuation on first word", "$& \n  me)", 1, 5, "", "$&|0|5|-1|0||0|0", "0:2:Iden"}, true},
        {{"continuation refused", "$&", 0, 2, "1:0:3:The $& construct may not be used with one-liners.", "", "0:2:Err"}, false},
    };
    // clang-format on
    for (const Kind kind : {ScannerHarness::AliasFile, ScannerHarness::RemoteScript}) {
        // Each pair holds a shared-column row and the value joined must have after the call.
        for (const auto &[r, flag] : rows)
            QTest::addRow("%s %s", kind == ScannerHarness::AliasFile ? "alias" : "remote", r.name)
                << int(kind) << r.document << r.depth << r.endPos << r.findings << r.records << r.colours << flag;
    }
}

// Calls parseNestedIdentifier directly, as a parameter scan would, so pos stops before the ")" or
// "," that ends the inner name; e.g. "$me,x" stops at 3.
void TestScanIdent::nestedDirect()
{
    QFETCH(bool, joinedFlag);
    // joined starts as the opposite of the expected value, so the final comparison only passes if
    // the scanner assigned the flag itself.
    bool joined = !joinedFlag;
    // inReplacement is true throughout, which is why "$upper(x)\\1" accepts the marker here but
    // "\\b" is reported.
    checkRow([&joined](ScannerHarness &h) { callParseNested(h, &joined, true); });
    QCOMPARE(joined, joinedFlag);
}

// before and after are brace depths around the call. Only a "{" that stands apart as a token
// raises the depth; when glued to text, as in "{b" or "a{", it leaves the depth unchanged.
void TestScanIdent::braceCountsAsOpened_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    for (const Kind kind : {ScannerHarness::AliasFile, ScannerHarness::RemoteScript}) {
        // Rows are named by the numeric kind, since they carry no names of their own.
        QTest::addRow("%d token", int(kind)) << int(kind) << QStringLiteral("$foo(a { b)") << 0 << 1;
        QTest::addRow("%d at end", int(kind)) << int(kind) << QStringLiteral("$foo(a {") << 2 << 3;
        QTest::addRow("%d glued after", int(kind)) << int(kind) << QStringLiteral("$foo(a {b)") << 0 << 0;
        QTest::addRow("%d glued before", int(kind)) << int(kind) << QStringLiteral("$foo(a{ b)") << 0 << 0;
        // A brace inside a nested call still counts towards the depth of the line.
        QTest::addRow("%d nested", int(kind)) << int(kind) << QStringLiteral("$len($foo({ b))") << 0 << 1;
        // Starts at depth 1 so the "$&" continuation is accepted and the brace on the next line
        // can be counted.
        QTest::addRow("%d continued line", int(kind)) << int(kind) << QStringLiteral("$len($foo(a $&\n{ b))") << 1 << 2;
    }
}

// A "{" token in a parameter list is counted as an opened brace of the line.
void TestScanIdent::braceCountsAsOpened()
{
    QFETCH(int, kind);
    QFETCH(QString, document);
    QFETCH(int, before);
    QFETCH(int, after);
    ScannerHarness h{Kind(kind)};
    h.prepare(document);
    // Only the depth is checked here; positions and records are covered by the table tests.
    h.checker().curData->depth = before;
    callParseIdentifier(h);
    QCOMPARE(h.checker().curData->depth, after);
    // Some finding is expected exactly when the depth rose, so a glued "{" must produce no finding
    // at all.
    QCOMPARE(h.findings().rows.size() >= 1, after > before);
    if (after > before)
        QCOMPARE(h.findings().rows.first().text, openBracket);
}

void TestScanIdent::calcFlagRestored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("before");
    for (const Kind kind : {ScannerHarness::AliasFile, ScannerHarness::RemoteScript}) {
        // Both the single and the doubled dollar form of "$calc" are tried, since the doubled one
        // is parsed through a separate prefix.
        for (const char *text : {"$calc(1) $len(abc)", "$$calc(1) $len(abc)"}) {
            // Each text runs with the flag off and on beforehand, so a plain reset to false after
            // "$calc" would fail the "on" rows.
            QTest::addRow("%d %s off", int(kind), text) << int(kind) << QString::fromLatin1(text) << false;
            QTest::addRow("%d %s on", int(kind), text) << int(kind) << QString::fromLatin1(text) << true;
        }
    }
}

// "$calc" sets the calc flag for its own parameters only; the caller's value
// comes back, so a later identifier is not checked as arithmetic.
void TestScanIdent::calcFlagRestored()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, before);
    ScannerHarness h{Kind(kind)};
    h.prepare(text);
    Syntaxer &s = h.checker();
    s.inCalc = before;
    callParseIdentifier(h);
    // The caller's value must come back whatever it was.
    QCOMPARE(s.inCalc, before);
    // The flag is cleared so "$len" is scanned outside arithmetic, whatever the first call left.
    s.inCalc = false;
    // For "$calc(1) $len(abc)" the scan restarts at 9; for the doubled form it restarts at 10.
    s.pos = text.indexOf(QLatin1String("$len"));
    callParseIdentifier(h);
    // Arithmetic rules applied to "abc" would report illegal math here.
    QVERIFY(h.findings().rows.isEmpty());
    // pos now rests on the ")" of "$len", e.g. 17, so pos-3 = 14 spans "abc", which must keep the
    // default look rather than being marked as an operator or error.
    QCOMPARE(h.categoryOver(s.pos - 3, 3), -1);
}

namespace {

// "$a(" repeated to a little over 1 MiB of text, then all the ")".
QString deeplyNested()
{
    // Each level costs 4 characters ("$a(" and its ")"), so 262145 levels give 1048580 characters,
    // just over 1048576.
    const int levels = (1 << 20) / 4 + 1;
    QString text;
    // The exact final size is reserved, so appending about a million pieces does not reallocate
    // repeatedly.
    text.reserve(levels * 4);
    for (int i = 0; i < levels; ++i)
        text += QLatin1String("$a(");
    // All closing parentheses come last, after the deepest "$a(".
    text += QString(levels, QLatin1Char(')'));
    return text;
}

} // namespace

void TestScanIdent::deepNestingStaysBounded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addRow("alias") << int(ScannerHarness::AliasFile);
    QTest::addRow("remote") << int(ScannerHarness::RemoteScript);
}

// Nesting deeper than the scanners' limit is read as parameter text of the
// deepest call: the calls entered are all closed by their own ")", and the
// stack is never at risk.
void TestScanIdent::deepNestingStaysBounded()
{
    QFETCH(int, kind);
    ScannerHarness h{Kind(kind)};
    // The same text is built for both kinds, so both scanners must stop at the same depth.
    const QString text = deeplyNested();
    h.prepare(text);
    Syntaxer &s = h.checker();
    callParseIdentifier(h);
    // The scan ends on the final ")", which belongs to the outermost call at offset 0.
    QCOMPARE(s.pos, s.len - 1);
    // Even after hitting the limit, every entered level must have unwound its counter.
    QCOMPARE(s.scanDepth, 0);
    const QList<IdentRec> &records = s.curData->idents;
    // Exactly maxScanDepth calls are entered and recorded; deeper "$a(" groups create no records.
    QCOMPARE(records.size(), maxScanDepth);
    const QStringList recorded = recordsOf(s.curData).split(QStringLiteral(" ; "));
    for (int i = 0; i < records.size(); ++i) {
        // Records run innermost first: record 0 is the deepest entered call at offset
        // (maxScanDepth-1)*3, and the last record starts at 0.
        const int start = (maxScanDepth - 1 - i) * 3;
        // With M = maxScanDepth, the entered calls own the last M ")" characters: record 0 ends at
        // size-M and each outer record ends one character later.
        const int end = text.size() - maxScanDepth + i; // its own ")"
        QCOMPARE(recorded.at(i), QStringLiteral("$a|%1|%2|-1|1||0|1").arg(start).arg(end));
    }
    // The unentered levels are balanced by their own ")", so no missing-brace finding arises.
    QVERIFY(h.findings().rows.isEmpty());
    // The span runs from offset 3M, just past the deepest entered "(", up to size-3M, before the
    // closing parentheses of the entered calls, and must have the default look throughout.
    QCOMPARE(h.categoryOver(maxScanDepth * 3, text.size() - 2 * maxScanDepth * 3), -1);
}

void TestScanIdent::deepNestingThroughRunLoop_data()
{
    // Reuses the kind rows of deepNestingStaysBounded.
    deepNestingStaysBounded_data();
}

// The same line inside an alias body, checked by the run loop as a document.
void TestScanIdent::deepNestingThroughRunLoop()
{
    QFETCH(int, kind);
    // The editor has no parent; the scanner for the kind is attached right after construction,
    // before any text is set.
    MslTextEditor view(nullptr);
    if (kind == ScannerHarness::AliasFile)
        view.syntaxer = new ASyntaxer(&view);
    else
        view.syntaxer = new MSyntaxer(&view);
    // The document is held by a unique_ptr, so it is destroyed when the test returns.
    const std::unique_ptr<QTextDocument> doc = releaseDocument(view);
    // The alias header opens a brace at depth 0, the deep line follows as body text, and the last
    // line closes it.
    doc->setPlainText(QStringLiteral("alias x {\n  echo ") + deeplyNested() + QStringLiteral("\n}"));
    // Three blocks show the deep line was not split into more lines.
    QCOMPARE(doc->blockCount(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(blockData(doc->findBlockByNumber(i)));
    // The closing brace brings the depth back to 0, so the deep line did not disturb the brace
    // count.
    QCOMPARE(blockData(doc->lastBlock())->depth, 0);
    // The scanner's depth counter must be back at 0 after highlighting the whole document, not
    // only after a direct call.
    QCOMPARE(view.syntaxer->scanDepth, 0);
}

PENDRA_TEST_MAIN(TestScanIdent)
#include "tst_scanident.moc"
