/*
 * Drives the remote-script and alias-file checkers through ScannerHarness one line at a time and
 * compares what they leave behind. The results checked are: findings as a "|"-joined string, spans
 * as start, length and format (-1 for plain text), the block depth after the line, and the
 * positions of the braces the line recognised. Each data row is added once per checker by
 * addBothKinds or addBothTails, so both checkers must agree on every case. parameters covers
 * pipes, braces and inline comments in body lines and one-liner commands. rootCommentLine and
 * blockCommentLine cover lines inside a multi-line comment, at the top level and inside a block;
 * the state before the line is set by prepare or by hand.
 */
#include "linecase.h"
#include "testsupport.h"

namespace {

// Message texts as the checkers report them. findingList output is compared as strings, so a
// change of wording in a checker must be matched here.
const QString unexpectedOpen = QStringLiteral("Unexpected opening bracket without a construct.");
const QString unexpectedClose = QStringLiteral("Unexpected closing bracket ('}') in middle of expression.");
const QString afterClose = QStringLiteral("Unexpected characters after closing bracket. (Missing a pipe? ('|')).");
const QString openInComment = QStringLiteral("Unexpected opening bracket in inlined-comment");
const QString inlineRem = QStringLiteral("Old-style rem comments are deprecated, consider using `;' comments.");
const QString rootTrailing = QStringLiteral("Trailing text after end of a multi-line comment.");
const QString blockTrailing = QStringLiteral("Unexpected characters after end of multi-line comment");

// A block-body line checked at the depth given, in both checkers.
void addBothKinds(const char *name, const QString &text, int depth, const QString &findings, const Spans &spans,
                  int endDepth, const QList<int> &braces)
{
    for (const bool alias : {true, false}) {
        QTest::addRow("%s: %s", alias ? "alias" : "remote", name)
            << alias << false << text << depth << findings << spans << endDepth << braces;
    }
}

// The commands of a one-line definition with no block "{" of its own, in both
// checkers.
void addBothTails(const char *name, const QString &text, const QString &findings, const Spans &spans, int endDepth,
                  const QList<int> &braces)
{
    for (const bool alias : {true, false}) {
        QTest::addRow("%s one-liner: %s", alias ? "alias" : "remote", name)
            << alias << true << text << 0 << findings << spans << endDepth << braces;
    }
}

} // namespace

// Parameters with braces and separators, inline comments and the lines of
// multi-line comments, for both checkers.
class TestScanBraces : public QObject
{
    Q_OBJECT

private slots:
    void parameters_data();
    void parameters();
    void rootCommentLine_data();
    void rootCommentLine();
    void blockCommentLine_data();
    void blockCommentLine();
};

void TestScanBraces::parameters_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<bool>("tail"); // the commands of a one-liner, not a body line
    QTest::addColumn<QString>("text");
    // depth is the block depth before the line and endDepth the depth after it.
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<Spans>("spans");
    QTest::addColumn<int>("endDepth");
    // braces lists the positions of brace characters formatted as brackets; a brace marked
    // Debug_Err is left out. For example, "echo } }" at depth 1 gives only 5.
    QTest::addColumn<QList<int>>("braces");

    // clang-format off
    // separators
    addBothKinds("pipe ends the statement", "echo a | echo b", 2, "", {{0, 4, Command_BuiltIn}, {4, 5, -1}, {9, 4, Command_BuiltIn}}, 2, {});
    addBothKinds("pipe last is a parameter", "echo a |", 2, "", {{0, 4, Command_BuiltIn}, {4, 4, -1}}, 2, {});
    addBothKinds("glued pipe is a parameter", "echo a|echo b", 2, "", {{0, 4, Command_BuiltIn}, {4, 9, -1}}, 2, {});
    // opening braces among parameters
    addBothKinds("opening brace", "echo { x", 1, finding(3, 6, unexpectedOpen), {{4, 1, -1}, {5, 3, Debug_Err}}, 2, {});
    addBothKinds("opening brace last", "echo {", 1, finding(3, 6, unexpectedOpen), {{5, 1, Debug_Err}}, 2, {});
    addBothKinds("marked up to a pipe", "echo { x | echo y", 1, finding(3, 6, unexpectedOpen),
                 {{5, 4, Debug_Err}, {9, 2, -1}, {11, 4, Command_BuiltIn}}, 2, {});
    addBothKinds("marked up to a closing brace", "echo { }", 1, finding(3, 6, unexpectedOpen), {{5, 2, Debug_Err}, {7, 1, Bracket_Close}}, 1, {7});
    addBothKinds("glued brace is a parameter", "echo {x}", 1, "", {{4, 4, -1}}, 1, {});
    // closing braces
    addBothKinds("closes the block", "echo a }", 1, "", {{7, 1, Bracket_Close}}, 0, {7});
    addBothKinds("no block open", "echo }", 0, finding(3, 5, unexpectedClose), {{5, 1, Debug_Err}}, 0, {});
    addBothKinds("one close too many", "echo } }", 1, finding(3, 8, unexpectedClose), {{5, 1, Bracket_Close}, {7, 1, Debug_Err}}, 0, {5});
    // At depth 2 the first two "}" reach 0. The third closes nothing and is marked together with "
    // x" up to the end of the line.
    addBothKinds("later close too many", "} } } x", 2, finding(3, 7, unexpectedClose),
                 {{0, 1, Bracket_Close}, {2, 1, Bracket_Close}, {4, 3, Debug_Err}}, 0, {0, 2});
    addBothKinds("pipe after a close", "} | echo x", 2, "", {{0, 1, Bracket_Close}, {4, 4, Command_BuiltIn}}, 1, {0});
    addBothKinds("pipe last after a close", "} |", 1, "", {{0, 1, Bracket_Close}, {1, 2, -1}}, 0, {0});
    // At depth 1 the "}" reaches 0, so "else {" is trailing text. At depth 2 the depth stays 1,
    // else is a construct, and its "{" brings the depth back to 2, listing 0 and 7.
    addBothKinds("else without pipe", "} else {", 1, finding(3, 2, afterClose), {{0, 1, Bracket_Close}, {1, 1, -1}, {2, 6, Debug_Err}}, 0, {0});
    // With a block still open, an else branch after the "}" is the next statement.
    addBothKinds("else without pipe, outer open", "} else {", 2, "", {{0, 1, Bracket_Close}, {1, 1, -1}, {2, 4, Constructs_Cntrl}, {7, 1, Bracket_Open}}, 2, {0, 7});
    addBothKinds("else in capitals, outer open", "} ELSE { echo x", 2, "",
                 {{0, 1, Bracket_Close}, {2, 4, Constructs_Cntrl}, {7, 1, Bracket_Open}, {9, 4, Command_BuiltIn}}, 2, {0, 7});
    addBothKinds("elseif, outer open", "} elseif ($1) {", 2, "", {{0, 1, Bracket_Close}, {2, 6, Constructs_Cntrl}, {14, 1, Bracket_Open}}, 2, {0, 14});
    // An else with no "{" leaves the depth at 1.
    addBothKinds("else alone, outer open", "}  else", 2, "", {{0, 1, Bracket_Close}, {1, 2, -1}, {3, 4, Constructs_Cntrl}}, 1, {0});
    addBothKinds("else after two closes", "} } else {", 3, "", {{0, 1, Bracket_Close}, {2, 1, Bracket_Close}, {4, 4, Constructs_Cntrl}, {9, 1, Bracket_Open}}, 2, {0, 2, 9});
    addBothKinds("one-line if and else", "if (%a) { echo a } else { echo b }", 1, "",
                 {{0, 2, Constructs_Cntrl}, {8, 1, Bracket_Open}, {17, 1, Bracket_Close}, {19, 4, Constructs_Cntrl}, {24, 1, Bracket_Open}, {33, 1, Bracket_Close}}, 1, {8, 17, 24, 33});
    addBothKinds("else after a statement", "echo a } else {", 2, "",
                 {{0, 4, Command_BuiltIn}, {7, 1, Bracket_Close}, {9, 4, Constructs_Cntrl}, {14, 1, Bracket_Open}}, 2, {7, 14});
    // Only else or elseif, in any case, starts a branch; "elsewhere" is reported as text after the
    // close.
    addBothKinds("a word that starts like else", "} elsewhere {", 2, finding(3, 13, afterClose), {{0, 1, Bracket_Close}, {2, 11, Debug_Err}}, 1, {0});
    // At depth 0 the "}" closes nothing, so both findings appear, joined with "|".
    addBothKinds("else after a close that was too many", "} else {", 0, finding(3, 0, unexpectedClose) + "|" + finding(3, 2, afterClose),
                 {{0, 1, Debug_Err}, {2, 6, Debug_Err}}, 0, {});
    // In the commands of a one-liner without a block "{" of its own, a "}"
    // back to depth 0 closed a brace of that line: an else branch may follow.
    addBothTails("if and else", "if (a) { b } else { c }", "",
                 {{0, 2, Constructs_Cntrl}, {7, 1, Bracket_Open}, {11, 1, Bracket_Close}, {13, 4, Constructs_Cntrl}, {18, 1, Bracket_Open}, {22, 1, Bracket_Close}}, 0, {7, 11, 18, 22});
    addBothTails("elseif and else", "if (%a) { echo 1 } elseif (%b) { echo 2 } else { echo 3 }", "",
                 {{17, 1, Bracket_Close}, {19, 6, Constructs_Cntrl}, {31, 1, Bracket_Open}, {40, 1, Bracket_Close}, {42, 4, Constructs_Cntrl}, {47, 1, Bracket_Open}, {49, 4, Command_BuiltIn}}, 0, {8, 17, 31, 40, 47, 56});
    addBothTails("elseif and else after pipes", "if (%a) { echo 1 } | elseif (%b) { echo 2 } | else { echo 3 }", "",
                 {{17, 1, Bracket_Close}, {21, 6, Constructs_Cntrl}, {42, 1, Bracket_Close}, {46, 4, Constructs_Cntrl}, {51, 1, Bracket_Open}}, 0, {8, 17, 33, 42, 51, 60});
    addBothTails("else after two closes", "if (a) { if (b) { c } } else { d }", "",
                 {{20, 1, Bracket_Close}, {22, 1, Bracket_Close}, {24, 4, Constructs_Cntrl}, {29, 1, Bracket_Open}, {33, 1, Bracket_Close}}, 0, {7, 16, 20, 22, 29, 33});
    addBothTails("else branch left open", "if (a) { b } ELSE {", "", {{13, 4, Constructs_Cntrl}, {18, 1, Bracket_Open}}, 1, {7, 11, 18});
    // The "{" after echo is reported and not listed, yet its "}" back to depth 0 still lets an
    // else follow.
    addBothTails("else after a brace without a construct", "echo { a } else { b }", finding(3, 6, unexpectedOpen),
                 {{5, 4, Debug_Err}, {9, 1, Bracket_Close}, {11, 4, Constructs_Cntrl}, {16, 1, Bracket_Open}, {20, 1, Bracket_Close}}, 0, {9, 16, 20});
    // What stays reported: a "}" that closed nothing, the one-liner's own
    // block brace, a close too many, other text after the last close.
    addBothTails("else after a close of nothing", "echo hi } else { c }", finding(3, 8, unexpectedClose) + "|" + finding(3, 10, afterClose),
                 {{0, 4, Command_BuiltIn}, {8, 1, Debug_Err}, {10, 10, Debug_Err}}, 0, {});
    addBothTails("else after its own block", "{ echo hi } else { c }", finding(3, 12, afterClose),
                 {{0, 1, Bracket_Open}, {10, 1, Bracket_Close}, {12, 10, Debug_Err}}, 0, {0, 10});
    addBothTails("else after a close too many", "if (a) { b } } else { c }", finding(3, 25, unexpectedClose),
                 {{11, 1, Bracket_Close}, {13, 12, Debug_Err}}, 0, {7, 11});
    addBothTails("a command after the last close", "if (a) { b } echo c", finding(3, 13, afterClose),
                 {{11, 1, Bracket_Close}, {13, 6, Debug_Err}}, 0, {7, 11});
    // After a close, the text reported as trailing is marked only up to " | " or to a "}" token.
    addBothKinds("marked up to a pipe token", "} x | echo y", 2, finding(3, 3, afterClose),
                 {{0, 1, Bracket_Close}, {2, 1, Debug_Err}, {3, 3, -1}, {6, 4, Command_BuiltIn}}, 1, {0});
    addBothKinds("marked up to a closing token", "} x y }", 2, finding(3, 5, afterClose),
                 {{2, 3, Debug_Err}, {5, 1, -1}, {6, 1, Bracket_Close}}, 0, {0, 6});
    // A "}" after $a or %a with a space between is not glued to them, so it closes the block.
    addBothKinds("after an identifier", "echo $a }", 1, "", {{8, 1, Bracket_Close}}, 0, {8});
    addBothKinds("after a variable", "echo %a }", 1, "", {{8, 1, Bracket_Close}}, 0, {8});
    // inline comments
    addBothKinds("semicolon after pipe", "echo a | ; note | echo b", 1, "",
                 {{9, 6, Comment_SingleLine}, {15, 3, -1}, {18, 4, Command_BuiltIn}}, 1, {});
    addBothKinds("rem after pipe", "echo a | rem note", 1, finding(1, 17, inlineRem), {{8, 1, -1}, {9, 8, Comment_RemLine}}, 1, {});
    addBothKinds("rem up to a pipe", "echo a | rem x | echo b", 1, finding(1, 14, inlineRem),
                 {{9, 5, Comment_RemLine}, {14, 3, -1}, {17, 4, Command_BuiltIn}}, 1, {});
    addBothKinds("comment start after pipe", "echo a | /* x", 1, finding(1, 13, inlineRem), {{9, 4, Comment_RemLine}}, 1, {});
    addBothKinds("prefixed rem", "echo a | !rem x", 1, finding(1, 15, inlineRem), {{9, 1, -1}, {10, 5, Comment_RemLine}}, 1, {});
    // Inside a ";" comment a "{" is still counted (depth 1 to 2) and reported, and a "}" still
    // closes the block, ending at 0 with 16 listed.
    addBothKinds("brace in comment", "echo a | ; note { x", 1, finding(3, 16, openInComment),
                 {{9, 7, Comment_SingleLine}, {16, 1, Debug_Err}, {17, 2, Comment_SingleLine}}, 2, {});
    addBothKinds("comment closes the block", "echo a | ; note }", 1, "", {{9, 6, Comment_SingleLine}, {15, 1, -1}, {16, 1, Bracket_Close}}, 0, {16});
    addBothKinds("pipe last ends the comment", "echo a | ; x |", 1, "", {{9, 3, Comment_SingleLine}, {12, 2, -1}}, 1, {});
    // clang-format on
}

void TestScanBraces::parameters()
{
    QFETCH(bool, alias);
    QFETCH(bool, tail);
    QFETCH(QString, text);
    QFETCH(int, depth);
    QFETCH(QString, findings);
    QFETCH(Spans, spans);
    QFETCH(int, endDepth);
    QFETCH(QList<int>, braces);

    // Tail rows go to checkCommandTail without the depth column; body rows are checked at the
    // depth given.
    ScannerHarness h(alias ? ScannerHarness::AliasFile : ScannerHarness::RemoteScript);
    if (tail)
        checkCommandTail(h, text);
    else
        checkBodyLine(h, text, depth);
    QCOMPARE(findingList(h.findings()), findings);
    const QString mismatch = spanMismatch(h, spans);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // curData holds the state the checker leaves after this line.
    QCOMPARE(h.checker().curData->depth, endDepth);
    QCOMPARE(h.checker().curData->openBraces, braces);
}

void TestScanBraces::rootCommentLine_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<Spans>("spans");

    for (const bool alias : {true, false}) {
        const char *k = alias ? "alias" : "remote";
        // clang-format off
        QTest::addRow("%s: text", k) << alias << "  text" << int(MultiLineComment) << "" << Spans{{0, 2, -1}, {2, 4, Comment_MultiLine}};
        QTest::addRow("%s: end later in the line", k) << alias << "text */" << int(MultiLineComment) << "" << Spans{{0, 7, Comment_MultiLine}};
        QTest::addRow("%s: empty", k) << alias << "" << int(MultiLineComment) << "" << Spans{};
        QTest::addRow("%s: end", k) << alias << "*/  " << int(Root) << "" << Spans{{0, 2, Comment_MultiLine}, {2, 2, -1}};
        QTest::addRow("%s: text after end", k) << alias << "   */ x" << int(Root) << finding(3, 6, rootTrailing)
                                               << Spans{{0, 3, -1}, {3, 2, Comment_MultiLine}, {5, 1, -1}, {6, 1, Debug_Err}};
        // clang-format on
    }
}

void TestScanBraces::rootCommentLine()
{
    QFETCH(bool, alias);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, findings);
    QFETCH(Spans, spans);

    ScannerHarness h(alias ? ScannerHarness::AliasFile : ScannerHarness::RemoteScript);
    h.prepare(QStringLiteral("/*\n") + text, 1);
    QCOMPARE(h.checker().prevData->kind, int(MultiLineComment));
    if (alias)
        h.alias()->checkRootCommentLine();
    else
        h.remote()->checkRootCommentLine();
    QCOMPARE(h.checker().curData->kind, kind);
    QCOMPARE(findingList(h.findings()), findings);
    const QString mismatch = spanMismatch(h, spans);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestScanBraces::blockCommentLine_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("inComment");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<Spans>("spans");

    for (const bool alias : {true, false}) {
        const char *k = alias ? "alias" : "remote";
        // clang-format off
        QTest::addRow("%s: text", k) << alias << "  still { }" << 1 << "" << Spans{{0, 2, -1}, {2, 9, Comment_MultiLine}};
        QTest::addRow("%s: end later in the line", k) << alias << "text */" << 1 << "" << Spans{{0, 7, Comment_MultiLine}};
        QTest::addRow("%s: empty", k) << alias << "" << 1 << "" << Spans{};
        QTest::addRow("%s: end", k) << alias << "  */  " << 0 << "" << Spans{{2, 2, Comment_MultiLine}, {4, 2, -1}};
        QTest::addRow("%s: text after end", k) << alias << "   */ x" << 0 << finding(3, 6, blockTrailing)
                                               << Spans{{3, 2, Comment_MultiLine}, {6, 1, Debug_Err}};
        // clang-format on
    }
}

void TestScanBraces::blockCommentLine()
{
    QFETCH(bool, alias);
    QFETCH(QString, text);
    QFETCH(int, inComment);
    QFETCH(QString, findings);
    QFETCH(Spans, spans);

    ScannerHarness h(alias ? ScannerHarness::AliasFile : ScannerHarness::RemoteScript);
    // The previous line's state is set by hand: an Alias or Event block at depth 2 inside a
    // comment. The checked line then continues a comment within a body.
    h.prepare(QStringLiteral("x\n") + text, 1);
    MBlockData *prev = h.checker().prevData;
    prev->kind = alias ? int(Alias) : int(Event);
    prev->depth = 2;
    prev->inComment = 1;
    if (alias)
        h.alias()->checkBlockCommentLine();
    else
        h.remote()->checkBlockCommentLine();
    const MBlockData *d = h.checker().curData;
    // Kind and depth carry over unchanged; only inComment changes, becoming 0 when the line ends
    // the comment.
    QCOMPARE(d->kind, prev->kind);
    QCOMPARE(d->depth, 2);
    QCOMPARE(d->inComment, inComment);
    QCOMPARE(findingList(h.findings()), findings);
    // Each finding row names the kind of block it was found in, "Alias" or "Event".
    for (const ErrorRow &r : h.findings().rows)
        QCOMPARE(r.block, alias ? QStringLiteral("Alias") : QStringLiteral("Event"));
    const QString mismatch = spanMismatch(h, spans);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

PENDRA_TEST_MAIN(TestScanBraces)
#include "tst_scanbraces.moc"
