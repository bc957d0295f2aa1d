/*
 * Drives the alias-file and remote-script checkers over single statements and block-body lines
 * through ScannerHarness, then compares findings, colour spans, block depth, recorded brace
 * columns and comment state against data tables. Most rows run once per checker through
 * addBothKinds, since both read statements the same way. Two tests go through a full MslTextEditor
 * or QTextDocument so that filling the text makes the checker scan it: alias definitions with
 * commands on the name's line, and a megabyte line of repeated words. The join tests set the
 * previous block's depth and kind by hand before calling checkBlockBodyLine, so the line is read
 * as the body of an open block.
 */
#include "checkerrecorder.h"
#include "linecase.h"
#include "scannerharness.h"
#include "msltexteditor.h"
#include "testsupport.h"

#include <QTextDocument>
#include <memory>

namespace {

// The message texts must match the checkers' wording character for character, since findings are
// compared as strings; the two rem notes differ in punctuation and come from different cases, rem
// as a first statement and rem after an alias name.
const QString tabsNote = QStringLiteral("Hidden tab characters before command name");
const QString remNote = QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments.");
const QString strayNote = QStringLiteral(
    "Stray opening bracket ({). Bracket must be on the same line as the alias/if/elseif/else/while");
const QString trailing = QStringLiteral("Trailing Characters after closing brace.");
const QString inlineRemNote = QStringLiteral("Old-style rem comments are deprecated, consider using `;' comments.");
const QString endOfAlias = QStringLiteral("Unexpected characters after end of alias.");

// Adds one row per checker; both read statements alike.
void addBothKinds(const char *name, const QString &text, int depth, const QString &findings, const Spans &spans,
                  int endDepth, const QList<int> &braces, int inComment = 0)
{
    // Row names get an "alias: " or "remote: " prefix so each pair stays unique; the alias flag
    // picks the checker in bodyLine.
    for (const bool alias : {true, false}) {
        QTest::addRow("%s: %s", alias ? "alias" : "remote", name)
            << alias << text << depth << findings << spans << endDepth << braces << inComment;
    }
}

} // namespace

// Statement words, conditionals and block-body lines of both checkers.
class TestScanStatement : public QObject
{
    Q_OBJECT

private slots:
    void bodyLine_data();
    void bodyLine();
    void barePercent();
    void aliasFileCommands_data();
    void aliasFileCommands();
    void joinedLineStartsFresh_data();
    void joinedLineStartsFresh();
    void conditionalBraceAfterJoin_data();
    void conditionalBraceAfterJoin();
    void longLineOfRepeatedWords_data();
    void longLineOfRepeatedWords();
};

void TestScanStatement::bodyLine_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("depth"); // open at the end of the line before
    // findings holds the expected finding strings joined by "|", as the two stray braces row
    // builds them; inComment defaults to 0 in addBothKinds.
    QTest::addColumn<QString>("findings");
    QTest::addColumn<Spans>("spans");
    QTest::addColumn<int>("endDepth");
    // braces lists the column of every brace the line recorded, closing ones included, as the "}
    // }" row expects {0, 2}.
    QTest::addColumn<QList<int>>("braces");
    QTest::addColumn<int>("inComment");

    // clang-format off
    // command words and their prefixes
    addBothKinds("built-in", "echo hi", 1, "", {{0, 4, Command_BuiltIn}, {4, 3, -1}}, 1, {});
    // Leading "/" and "." prefixes are part of the coloured command word: "//echo" colours six
    // characters as one built-in.
    addBothKinds("double slash", "//echo hi", 1, "", {{0, 6, Command_BuiltIn}}, 1, {});
    addBothKinds("mixed prefixes", "!.echo hi", 1, "", {{0, 6, Command_BuiltIn}}, 1, {});
    addBothKinds("capitals", "ECHO hi", 1, "", {{0, 4, Command_BuiltIn}}, 1, {});
    addBothKinds("five prefixes", "/////echo", 1, "", {{0, 9, Command_BuiltIn}}, 1, {});
    // Up to five prefix characters still allow the lookup; with six, "//////echo" is not a known
    // word and all ten characters are coloured as a custom command.
    addBothKinds("sixth slash stays", "//////echo", 1, "", {{0, 10, Command_Custom}}, 1, {});
    addBothKinds("custom", "myalias hi", 1, "", {{0, 7, Command_Custom}, {7, 3, -1}}, 1, {});
    addBothKinds("irc command", "kick # $nick", 1, "", {{0, 4, Command_BuiltIn}, {4, 3, -1}}, 1, {});
    addBothKinds("irc command, silent", ".part #", 1, "", {{0, 5, Command_BuiltIn}}, 1, {});
    addBothKinds("later command", "sockpause -r s", 1, "", {{0, 9, Command_BuiltIn}}, 1, {});
    addBothKinds("slashes before x", "//////x", 1, "", {{0, 7, Command_Custom}}, 1, {});
    addBothKinds("remark is a command", "remark x", 1, "", {{0, 6, Command_Custom}}, 1, {});
    // A tab does not end the command word, so "echo\tx" is one six-character custom name.
    addBothKinds("tab inside word", "echo\tx y", 1, "", {{0, 6, Command_Custom}}, 1, {});
    // Tabs before the command are coloured Debug_Info and reported, while leading spaces stay
    // uncoloured, as the next row shows.
    addBothKinds("hidden tabs", "\t\techo x", 1, finding(1, 2, tabsNote), {{0, 2, Debug_Info}, {2, 4, Command_BuiltIn}}, 1, {});
    addBothKinds("spaces then tab", "  \techo", 1, finding(1, 3, tabsNote), {{0, 2, -1}, {2, 1, Debug_Info}, {3, 4, Command_BuiltIn}}, 1, {});
    // comments as the first statement
    addBothKinds("semicolon comment", "  ; note | echo x", 1, "", {{0, 2, -1}, {2, 15, Comment_SingleLine}}, 1, {});
    addBothKinds("comment start", "/* start */", 1, "", {{0, 11, Comment_MultiLine}}, 1, {}, 1);
    addBothKinds("rem", "rem note", 1, finding(1, 3, remNote), {{0, 8, Comment_RemLine}}, 1, {});
    addBothKinds("rem alone", "  rem", 1, finding(1, 5, remNote), {{2, 3, Comment_RemLine}}, 1, {});
    // if, elseif, while
    addBothKinds("if alone", "if", 1, "", {{0, 2, Constructs_Cntrl}}, 1, {});
    // "IF" matches in capitals; its brace raises depth from 1 to 2 and its column, 7, is recorded.
    addBothKinds("if block", "IF (x) {", 1, "", {{0, 2, Constructs_Cntrl}, {7, 1, Bracket_Open}}, 2, {7});
    // A "{" glued to the condition is reported and still opens the block;
    // the braces after it on the line pair off with it.
    addBothKinds("if glued brace", "if (x){", 1, finding(3, 6, trailing), {{0, 2, Constructs_Cntrl}, {6, 1, Debug_Err}}, 2, {6});
    // Here the "}" at 15 closes the block again, so depth ends at 1 while Debug_Err covers from
    // column 6 to the end of the 25-character line, 19 characters.
    addBothKinds("if glued brace with its block on the line", "if (x){ echo y } | echo z", 1, finding(3, 6, trailing),
                 {{0, 2, Constructs_Cntrl}, {6, 19, Debug_Err}}, 1, {6, 15});
    // A third brace at 17 closes the enclosing block as well, leaving depth 0.
    addBothKinds("if glued brace closing the block", "if (x){ echo y } }", 1, finding(3, 6, trailing),
                 {{6, 12, Debug_Err}}, 0, {6, 15, 17});
    // Without a brace the condition's command is scanned on the same line and depth is unchanged.
    addBothKinds("if one-liner", "if (x) echo y", 1, "", {{0, 2, Constructs_Cntrl}, {7, 4, Command_BuiltIn}}, 1, {});
    addBothKinds("and", "if (a) && (b) {", 1, "", {{0, 2, Constructs_Cntrl}, {7, 2, Constructs_Cntrl}, {14, 1, Bracket_Open}}, 2, {14});
    addBothKinds("or then command", "if (a) || (b) echo", 1, "", {{7, 2, Constructs_Cntrl}, {14, 4, Command_BuiltIn}}, 1, {});
    // A trailing "&&" with nothing after it is still coloured and changes nothing else.
    addBothKinds("operator last", "if (a) &&", 1, "", {{7, 2, Constructs_Cntrl}}, 1, {});
    addBothKinds("while", "while (%i < 3) {", 1, "", {{0, 5, Constructs_Cntrl}, {15, 1, Bracket_Open}}, 2, {15});
    addBothKinds("elseif one-line block", "elseif (x) { echo y }", 1, "",
                 {{0, 6, Constructs_Cntrl}, {11, 1, Bracket_Open}, {13, 4, Command_BuiltIn}, {20, 1, Bracket_Close}}, 1, {11, 20});
    // else
    addBothKinds("else alone", "else", 1, "", {{0, 4, Constructs_Cntrl}}, 1, {});
    // The block opened after else stays open, so depth ends at 2 with only column 5 recorded.
    addBothKinds("else block", "else { echo x", 1, "", {{0, 4, Constructs_Cntrl}, {5, 1, Bracket_Open}, {7, 4, Command_BuiltIn}}, 2, {5});
    addBothKinds("else if", "else if (x) {", 1, "", {{0, 4, Constructs_Cntrl}, {5, 2, Constructs_Cntrl}, {12, 1, Bracket_Open}}, 2, {12});
    addBothKinds("else else", "else else echo", 1, "", {{0, 4, Constructs_Cntrl}, {5, 4, Constructs_Cntrl}, {10, 4, Command_BuiltIn}}, 1, {});
    // With no space before the brace, "else{" is read as one five-character custom command and
    // opens nothing.
    addBothKinds("else glued brace", "else{", 1, "", {{0, 5, Command_Custom}}, 1, {});
    // stray braces
    addBothKinds("stray brace", "{", 1, finding(1, 1, strayNote), {{0, 1, Debug_Err}}, 2, {0});
    addBothKinds("two stray braces", "{ { echo", 1, finding(1, 1, strayNote) + "|" + finding(1, 3, strayNote),
                 {{0, 1, Debug_Err}, {1, 1, -1}, {2, 1, Debug_Err}, {4, 4, Command_BuiltIn}}, 3, {0, 2});
    // the end of the block
    addBothKinds("closing brace", "}", 1, "", {{0, 1, Bracket_Close}}, 0, {0});
    addBothKinds("closed after command", "echo x }", 1, "", {{0, 4, Command_BuiltIn}, {7, 1, Bracket_Close}}, 0, {7});
    // Closing the last open block ends the alias or event, so text after the separator is reported
    // and coloured Debug_Err from column 3 to the end.
    addBothKinds("text after the block", "} | echo x", 1, finding(3, 3, endOfAlias), {{0, 1, Bracket_Close}, {1, 2, -1}, {3, 7, Debug_Err}}, 0, {0});
    // Starting at depth 2, the "}" only closes an inner block, so the else after it is allowed and
    // its brace brings depth back to 2.
    addBothKinds("else after inner block", "} | else {", 2, "", {{0, 1, Bracket_Close}, {4, 4, Constructs_Cntrl}, {9, 1, Bracket_Open}}, 2, {0, 9});
    addBothKinds("two closed", "} }", 2, "", {{0, 1, Bracket_Close}, {2, 1, Bracket_Close}}, 0, {0, 2});
    addBothKinds("spaces only", "   ", 2, "", {{0, 3, -1}}, 2, {});
    // An empty line leaves depth and braces as they were and sets no format.
    addBothKinds("empty", "", 1, "", {}, 1, {});
    // clang-format on
}

void TestScanStatement::bodyLine()
{
    QFETCH(bool, alias);
    QFETCH(QString, text);
    QFETCH(int, depth);
    QFETCH(QString, findings);
    QFETCH(Spans, spans);
    QFETCH(int, endDepth);
    QFETCH(QList<int>, braces);
    QFETCH(int, inComment);

    // checkBodyLine scans the text as a block-body line at the given depth, with the checker
    // chosen by the alias flag.
    ScannerHarness h(alias ? ScannerHarness::AliasFile : ScannerHarness::RemoteScript);
    checkBodyLine(h, text, depth);
    const Syntaxer &s = h.checker();
    QCOMPARE(findingList(h.findings()), findings);
    for (const ErrorRow &r : h.findings().rows) {
        QCOMPARE(r.line, 2);
        QCOMPARE(r.block, alias ? QStringLiteral("Alias") : QStringLiteral("Event"));
    }
    // spanMismatch gives an empty string when every expected span matches, otherwise a description
    // that QVERIFY2 prints.
    const QString mismatch = spanMismatch(h, spans);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(s.curData->depth, endDepth);
    // Depth 0 means the line closed the last block, so the current block is back to Root;
    // otherwise it stays inside the checker's block type.
    QCOMPARE(s.curData->kind, endDepth == 0 ? int(Root) : alias ? int(Alias) : int(Event));
    QCOMPARE(s.curData->openBraces, braces);
    QCOMPARE(s.curData->inComment, inComment);
}

// A lone "%" records the anchor of the variable list at its column.
void TestScanStatement::barePercent()
{
    // In "echo a | % x" the lone "%" stands at column 9, so for both checkers the record starts
    // and ends at 9, is flagged bare and raises no finding.
    for (const auto kind : {ScannerHarness::AliasFile, ScannerHarness::RemoteScript}) {
        ScannerHarness h(kind);
        checkBodyLine(h, QStringLiteral("echo a | % x"), 1);
        const MBlockData *d = h.checker().curData;
        QVERIFY(!d->vars.isEmpty());
        const VarRec &v = d->vars.first();
        QCOMPARE(v.name, QStringLiteral("%"));
        QCOMPARE(v.start, 9);
        QCOMPARE(v.end, 9);
        QVERIFY(v.bare);
        QCOMPARE(h.findings().rows.size(), 0);
    }
}

// Alias-file definitions whose commands follow the name on the same line,
// through the whole run.
void TestScanStatement::aliasFileCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("findings");
    // column names one character whose category is read after the text is set; depth and oneLiner
    // come from the line's block data.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("oneLiner");

    // clang-format off
    QTest::addRow("command") << "greet echo hi" << "" << 6 << int(Command_BuiltIn) << 0 << true;
    // Column 13 is the "{" after the condition; it opens the alias body, so depth is 1 and the
    // line is not a one-liner.
    QTest::addRow("if opens a block") << "greet if (x) {" << "" << 13 << int(Bracket_Open) << 1 << false;
    QTest::addRow("if one-liner") << "greet if (x) msg #c hi" << "" << 13 << int(Command_BuiltIn) << 0 << true;
    // Column 13 is the inner brace after else; both braces close on the line, so depth returns to
    // 0 and the definition counts as a one-liner.
    QTest::addRow("else in braces") << "greet { else { echo } }" << "" << 13 << int(Bracket_Open) << 0 << true;
    // The second "{", at column 8, has no construct before it, so it is reported as stray and
    // leaves depth 1.
    QTest::addRow("stray brace") << "greet { { }" << finding(1, 9, strayNote) << 8 << int(Debug_Err) << 1 << false;
    // rem after the alias name takes the inline message and is coloured Comment_RemLine from
    // column 6.
    QTest::addRow("rem after the name is inline") << "greet rem x" << finding(1, 11, inlineRemNote) << 6 << int(Comment_RemLine) << 0 << true;
    // clang-format on
}

void TestScanStatement::aliasFileCommands()
{
    QFETCH(QString, text);
    QFETCH(QString, findings);
    QFETCH(int, column);
    QFETCH(int, category);
    QFETCH(int, depth);
    QFETCH(bool, oneLiner);

    DistinctTheme theme;
    MslTextEditor view(nullptr);
    // setPlainText is what makes the checker scan the line in this test, so the ASyntaxer and the
    // CheckerRecorder that collects its findings are installed first.
    view.syntaxer = new ASyntaxer(&view);
    CheckerRecorder recorder(view.syntaxer);
    view.setPlainText(text);
    const QTextBlock block = view.document()->firstBlock();
    const MBlockData *d = blockData(block);
    QVERIFY(d);
    // Only the first recorded finding is compared; value(0) yields a default row when none was
    // recorded, so a missing finding fails the comparison instead of reading out of range.
    if (findings.isEmpty())
        QCOMPARE(recorder.rows.size(), 0);
    else
        QCOMPARE(finding(recorder.rows.value(0).type, recorder.rows.value(0).col, recorder.rows.value(0).text), findings);
    QCOMPARE(categoryAt(block, column), category);
    QCOMPARE(d->depth, depth);
    QCOMPARE(d->oneLiner, oneLiner);
}

// After a "$&" continuation the scan stands on the joined line's first
// character, so a "}" there still closes the block.
void TestScanStatement::joinedLineStartsFresh_data()
{
    // brace is the column of the "}" in the joined line: "  $&" is 4 characters long, so the brace
    // from the next line lands at 4, and after "  echo a $&" at 11.
    QTest::addColumn<bool>("alias");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("brace");

    for (const bool alias : {true, false}) {
        const char *kind = alias ? "alias" : "remote";
        QTest::addRow("%s: statement word", kind) << alias << "x\n  $&\n}" << 4;
        QTest::addRow("%s: parameter", kind) << alias << "x\n  echo a $&\n}" << 11;
    }
}

void TestScanStatement::joinedLineStartsFresh()
{
    QFETCH(bool, alias);
    QFETCH(QString, document);
    QFETCH(int, brace);

    ScannerHarness h(alias ? ScannerHarness::AliasFile : ScannerHarness::RemoteScript);
    h.prepare(document, 1);
    Syntaxer &s = h.checker();
    // The previous block is set to depth 1 inside an alias or event body and not a one-liner, so
    // the line is read as a body line of an open block.
    s.prevData->depth = 1;
    s.prevData->kind = alias ? int(Alias) : int(Event);
    s.prevData->oneLiner = false;
    if (alias)
        h.alias()->checkBlockBodyLine();
    else
        h.remote()->checkBlockBodyLine();
    // One following line was pulled in by the "$&", and its "}" closed the only block, returning
    // to Root.
    QCOMPARE(s.joinedBlocks, 1);
    QCOMPARE(s.curData->depth, 0);
    QCOMPARE(s.curData->kind, int(Root));
    QCOMPARE(s.curData->openBraces, QList<int>{brace});
    QCOMPARE(h.categoryOf(brace), int(Bracket_Close));
    QCOMPARE(h.findings().rows.size(), 0);
}

// The remote-script checker records a conditional's brace by its column in
// the joined line, the alias-file checker by its offset in the checked text.
void TestScanStatement::conditionalBraceAfterJoin_data()
{
    // In "  if (1) $&" joined with "  && (2) {", the 11-character first line puts "&&" at 13 and
    // the brace at 20; within the second line alone the brace is at 9, the column the
    // remote-script checker records.
    QTest::addColumn<bool>("alias");
    QTest::addColumn<int>("recorded");

    QTest::addRow("alias") << true << 20;
    QTest::addRow("remote") << false << 9;
}

void TestScanStatement::conditionalBraceAfterJoin()
{
    QFETCH(bool, alias);
    QFETCH(int, recorded);

    ScannerHarness h(alias ? ScannerHarness::AliasFile : ScannerHarness::RemoteScript);
    h.prepare(QStringLiteral("x\n  if (1) $&\n  && (2) {"), 1);
    Syntaxer &s = h.checker();
    s.prevData->depth = 1;
    s.prevData->kind = alias ? int(Alias) : int(Event);
    s.prevData->oneLiner = false;
    if (alias)
        h.alias()->checkBlockBodyLine();
    else
        h.remote()->checkBlockBodyLine();
    QCOMPARE(s.joinedBlocks, 1);
    QCOMPARE(h.categoryOver(13, 2), int(Constructs_Cntrl));
    QCOMPARE(h.categoryOf(20), int(Bracket_Open));
    // The brace opens a block on top of depth 1, giving 2.
    QCOMPARE(s.curData->depth, 2);
    QCOMPARE(s.curData->openBraces, QList<int>{recorded});
}

// A megabyte of one word repeated on one line is read without running out of
// stack, whole, through the run loop.
void TestScanStatement::longLineOfRepeatedWords_data()
{
    // Each word leaves the scan at statement level again, so every repetition is another statement
    // on the same line.
    QTest::addColumn<bool>("alias");
    QTest::addColumn<QString>("word");

    for (const bool alias : {true, false}) {
        const char *kind = alias ? "alias" : "remote";
        QTest::addRow("%s: braces", kind) << alias << "{ ";
        QTest::addRow("%s: else", kind) << alias << "else ";
        QTest::addRow("%s: var", kind) << alias << "var %a = 1 | ";
    }
}

void TestScanStatement::longLineOfRepeatedWords()
{
    QFETCH(bool, alias);
    QFETCH(QString, word);

    // The word is repeated to about a mebibyte: 2^20 / 2 = 524288 times for "{ ", 209715 for "else
    // " and 80659 for the 13-character var statement.
    const int count = (1 << 20) / word.size();
    const QString header = alias ? QStringLiteral("a {\n") : QStringLiteral("alias a {\n");
    MslTextEditor view(nullptr);
    if (alias)
        view.syntaxer = new ASyntaxer(&view);
    else
        view.syntaxer = new MSyntaxer(&view);
    // The view's document comes back as a std::unique_ptr owned by the test; filling it is what
    // runs the checker over both lines.
    const std::unique_ptr<QTextDocument> doc = releaseDocument(view);
    doc->setPlainText(header + word.repeated(count));

    const MBlockData *d = blockData(doc->findBlockByNumber(1));
    QVERIFY(d);
    const bool braces = word.startsWith(QLatin1Char('{'));
    const bool vars = word.startsWith(QLatin1String("var"));
    QCOMPARE(d->vars.size(), vars ? count : 0); // every statement was checked, to the end
    // Each "{ " is a stray brace that still opens a block, so depth ends at 1 + count and every
    // brace is recorded; "else " and var statements leave the alias body's depth of 1.
    QCOMPARE(d->depth, braces ? 1 + count : 1);
    QCOMPARE(d->openBraces.size(), braces ? count : 0);
    // Only the stray-brace rows leave a severity, Information; the others leave 0.
    QCOMPARE(d->severity, braces ? int(Information) : 0);
    QCOMPARE(d->kind, int(Alias));
}

PENDRA_TEST_MAIN(TestScanStatement)
#include "tst_scanstatement.moc"
