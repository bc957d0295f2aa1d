/*
 * Drives the two script checkers through a real code view and compares what they leave behind with
 * expectations written as short strings. Each case puts text into an MslTextEditor whose checker
 * is either the remote-script kind or the alias-file kind. It then reads three results: the record
 * the checker stores on each text block, the findings a CheckerRecorder captured from the
 * checker's signals, and the highlight category at chosen columns. Checked bundles view, checker
 * and recorder for one case, and shortRecord and finding flatten records and findings into
 * strings. Every slot with a _data twin gets its rows from that twin, and QtTest runs the slot
 * once per row.
 */
#include "asyntaxer.h"
#include "checkerrecorder.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scriptgenerator.h"
#include "testsupport.h"

#include <QApplication>
#include <QMap>
#include <QSet>
#include <QTextBlock>
#include <memory>

namespace {

// Expected text of the finding for code standing at root level. Rows compare against it character
// for character, and the generated-script case uses it to tell root-level reports from other
// findings, so it must match the checker's message exactly.
const QString invalidRoot = QStringLiteral("Invalid code at root level. If comment, consider prefixing with ';' or '/*'.");
// Expected text of the type-1 note that a rem line gets; rows in both line tests pair it with the
// column where the rem keyword starts.
const QString remNote = QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments.");

// A code view with a checker of the given kind, recording the checker's signals.
struct Checked {
    // Chooses the checker, then hooks the recorder to it. The recorder is built from
    // view.syntaxer, so it has to come after the assignment: built earlier, it would watch
    // whatever the view held before.
    explicit Checked(bool aliasFile)
    {
        // true gives the alias-file checker, in which a line names an alias without a keyword;
        // false gives the remote-script checker, in which headers start with alias, on, raw, ctcp,
        // menu or dialog.
        if (aliasFile)
            view.syntaxer = new ASyntaxer(&view);
        else
            view.syntaxer = new MSyntaxer(&view);
        // Made in the body rather than the initializer list because it needs the checker chosen
        // just above.
        recorder = std::make_unique<CheckerRecorder>(view.syntaxer);
    }
    // Record of a line, with n counting from 0 like QTextDocument block numbers; findings() below
    // counts lines from 1 instead.
    MBlockData *line(int n) const { return blockData(view.document()->findBlockByNumber(n)); }
    // Block for categoryAt, again counted from 0.
    QTextBlock block(int n) const { return view.document()->findBlockByNumber(n); }
    // "type:col:text" for each finding of a 1-based line, joined with "|".
    QString findings(int lineNumber) const
    {
        // Collects the recorder's findings for one line in emission order, so a row that expects
        // two findings must list them in the order the checker reports them.
        QStringList out;
        for (const ErrorRow &r : recorder->rowsOnLine(lineNumber))
            out << QStringLiteral("%1:%2:%3").arg(r.type).arg(r.col).arg(r.text);
        // With no findings the join yields an empty string, which is why rows that expect a clean
        // line give "".
        return out.join(QLatin1Char('|'));
    }

    // Members are built in declaration order (theme, view, recorder) and destroyed in reverse, so
    // the recorder goes before the view and the checker it watches.
    DistinctTheme theme;
    // A top-level editor with no parent widget; the test never shows it, it only sets text and
    // reads the blocks.
    MslTextEditor view{nullptr};
    // Owned here and created in the constructor once the checker exists.
    std::unique_ptr<CheckerRecorder> recorder;
};

// Builds an expected finding in the same "type:col:text" form as Checked::findings, so a row's
// expectation compares equal to the recorded one. Example: finding(1, 0, remNote) gives "1:0:"
// followed by the rem note.
QString finding(int type, int col, const QString &text)
{
    return QStringLiteral("%1:%2:%3").arg(type).arg(col).arg(text);
}

// A line's record in short: kind, with the block's name after a ":" when it
// has one, depth, the flags that are set, and the recorded braces.
QString shortRecord(const MBlockData *d)
{
    // Names indexed by the record's kind value, so their order has to follow the values of the
    // kind enum the checker uses; the records compared in workingForms depend on it.
    static const char *const kinds[] = {"Root", "Alias", "Dialog", "Event", "Menu", "Raw", "Ctcp", "?", "Comment",
                                        "GroupStart", "GroupEnd"};
    // qBound keeps the index inside the eleven entries, so a kind outside 0..10 prints as the
    // first or last name instead of reading past the array.
    QString out = QLatin1String(kinds[qBound(0, d->kind, 10)]);
    // Only header lines carry a name. Example: "alias a {" gives "Alias:a", while a body line
    // inside that alias prints just "Alias".
    if (!d->name.isEmpty())
        out += QLatin1Char(':') + d->name;
    // Depth follows the kind and name; for the line after "alias a {" it is 1, and for the closing
    // "}" it is back to 0.
    out += QLatin1Char(' ') + QString::number(d->depth);
    // Flags print in this fixed order, so expectations always read "opened", then "closed", then
    // "oneLiner", each only when set.
    const std::pair<bool, const char *> flags[] = {
        {d->blockOpened, " opened"}, {d->blockClosed, " closed"}, {d->oneLiner, " oneLiner"}};
    for (const auto &f : flags) {
        if (f.first)
            out += QLatin1String(f.second);
    }
    // The list holds the columns of the line's braces, closing ones included: "  if (%a) { echo a
    // } else { echo b }" is expected as {10,19,26,35}. An empty list prints nothing, so "Alias 1"
    // means a line with no recorded braces.
    if (!d->openBraces.isEmpty()) {
        QStringList braces;
        for (const int b : d->openBraces)
            braces << QString::number(b);
        // Whole example: "alias a {" becomes "Alias:a 1 opened {8}", and a lone "}" that ends it
        // becomes "Root 0 closed {0}".
        out += QStringLiteral(" {") + braces.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return out;
}

} // namespace

// Groups the cases as private slots; QtTest fills the table of each slot from its _data function
// first, then runs the slot once per row under that row's tag.
class TestRootDispatch : public QObject
{
    Q_OBJECT

private slots:
    // Table of single remote-script lines: record fields, findings, and the colour at one column.
    void remoteRootLine_data();
    void remoteRootLine();
    // Same idea for the alias-file checker, adding depth and name to the expected record fields.
    void aliasFileLine_data();
    void aliasFileLine();
    // Multi-line remote scripts checked for each line's kind and group membership.
    void groupRegions_data();
    void groupRegions();
    // Scripts for either checker in which a block or comment region ends, checked for kind and the
    // closed flag.
    void continuationClosesBlock_data();
    void continuationClosesBlock();
    // Whole scripts compared record by record and finding by finding after the end-of-document
    // check.
    void workingForms_data();
    void workingForms();
    // Has no table; it runs once on a generated script.
    void workingScriptFindsItsFaultsOnly();
};

// Each row is one line of remote-script text. Expected kind, flags and findings describe the
// record the checker left on it, and column and category pick one character and its expected
// colour.
void TestRootDispatch::remoteRootLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("oneLiner");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<int>("column");   // where the colour is read
    QTest::addColumn<int>("category"); // -1: default look

    // clang-format off
    QTest::addRow("empty") << "" << int(Root) << false << false << false << "" << 0 << -1;
    // Blank and space-only lines stay plain Root lines with no flags and the default look.
    QTest::addRow("spaces") << "   " << int(Root) << false << false << false << "" << 1 << -1;
    // A ";" after indentation still makes the whole line a comment; the colour is read at column
    // 2, where the ";" stands.
    QTest::addRow("semicolon comment") << "  ; note" << int(Root) << false << false << false << "" << 2 << int(Comment_SingleLine);
    // A region that opens and closes on the same line is still expected as MultiLineComment and
    // opened; the colour is read at the final "/".
    QTest::addRow("comment start") << "/* a */" << int(MultiLineComment) << true << false << false << "" << 6 << int(Comment_MultiLine);
    QTest::addRow("comment end alone") << "*/" << int(Root) << false << true << false << "" << 0 << int(Comment_MultiLine);
    // The rem keyword is matched in any case. The type-1 note goes at the keyword's column, 0 here
    // and 1 in the next row, and the rest of the line takes the rem colour.
    QTest::addRow("REM note") << "REM note" << int(Root) << false << false << false << finding(1, 0, remNote) << 4 << int(Comment_RemLine);
    QTest::addRow("rem alone") << " rem" << int(Root) << false << false << false << finding(1, 1, remNote) << 1 << int(Comment_RemLine);
    // "remark" only begins with rem, so it falls to the type-3 root-level finding instead of the
    // note; the keyword must stand as a word of its own.
    QTest::addRow("remark") << "remark" << int(Root) << false << false << false << finding(3, 0, invalidRoot) << 0 << int(Debug_Err);
    // Without a following space, "alias" is not a header: the line stays Root and is reported as
    // code at root.
    QTest::addRow("alias without space") << "alias" << int(Root) << false << false << false << finding(3, 0, invalidRoot) << 4 << int(Debug_Err);
    // The finding's column is where the word starts after the indentation, here 2.
    QTest::addRow("on alone") << "  on" << int(Root) << false << false << false << finding(3, 2, invalidRoot) << 2 << int(Debug_Err);
    // Its "{" still opens a block, read as commands, so that its body is not
    // reported line by line.
    QTest::addRow("tab before alias") << "\talias x {" << int(Alias) << false << false << false << finding(3, 0, invalidRoot) << 0 << int(Debug_Err);
    // An upper-case keyword is still a header; the colour is read at the "{", column 8.
    QTest::addRow("alias block") << "ALIAS x {" << int(Alias) << true << false << false << "" << 8 << int(Bracket_Open);
    // A header with nothing after its keyword is both opened and a one-liner, and the finding sits
    // at column 6, the end of the text.
    QTest::addRow("alias header only") << "alias " << int(Alias) << true << false << true << finding(3, 6, QStringLiteral("Alias missing name and commands.")) << 0 << int(Alias_Keyword);
    // Braces that open and close on the header line make an opened one-liner; column 15 is the
    // closing "}".
    QTest::addRow("alias one-liner braces") << "alias x { echo }" << int(Alias) << true << false << true << "" << 15 << int(Bracket_Close);
    // Event keyword in mixed case; column 15 is the "{" after the last field.
    QTest::addRow("event block") << "On *:TEXT:*:#: {" << int(Event) << true << false << false << "" << 15 << int(Bracket_Open);
    // For a dialog, and for a menu in the next row, the header's "{" takes the construct colour,
    // while alias, event, raw and ctcp headers colour it as an opening bracket.
    QTest::addRow("dialog") << "dialog d {" << int(Dialog) << true << false << false << "" << 9 << int(Constructs_Cntrl);
    QTest::addRow("menu") << "menu channel {" << int(Menu) << true << false << false << "" << 13 << int(Constructs_Cntrl);
    QTest::addRow("raw") << "raw 001:*: {" << int(Raw) << true << false << false << "" << 11 << int(Bracket_Open);
    QTest::addRow("ctcp") << "ctcp *:PING:*: {" << int(Ctcp) << true << false << false << "" << 15 << int(Bracket_Open);
    // A group start line gets its own kind and neither opens nor closes a block.
    QTest::addRow("group start") << "#g on" << int(GroupStart) << false << false << false << "" << 0 << int(Group_Name);
    // clang-format on
}

// Loads one remote-script line and checks its record, its findings, the severity stored on the
// record, the block name on every finding, and one colour.
void TestRootDispatch::remoteRootLine()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, opened);
    QFETCH(bool, closed);
    QFETCH(bool, oneLiner);
    QFETCH(QString, findings);
    QFETCH(int, column);
    QFETCH(int, category);

    // false selects the remote-script checker.
    Checked c(false);
    c.view.setPlainText(text);
    // The record of the only line, block 0; QVERIFY stops the row before the fields are read when
    // none was stored.
    const MBlockData *d = c.line(0);
    QVERIFY(d);
    QCOMPARE(d->kind, kind);
    QCOMPARE(d->blockOpened, opened);
    QCOMPARE(d->blockClosed, closed);
    QCOMPARE(d->oneLiner, oneLiner);
    QCOMPARE(c.findings(1), findings);
    // Severity is expected to equal the type of the line's finding, or 0 when it has none. Reading
    // one character works because every row here lists at most one finding and its type is a
    // single digit.
    QCOMPARE(d->severity, findings.isEmpty() ? 0 : findings.left(1).toInt());
    // A header's findings carry its block's name, every other root line's "Root".
    for (const ErrorRow &r : c.recorder->rows)
        QCOMPARE(r.block, opened ? MSyntaxer::blockName(d) : QStringLiteral("Root"));
    // category -1 stands for the default look, as the table's column comment states.
    QCOMPARE(categoryAt(c.block(0), column), category);
}

// Rows of single lines for the alias-file checker, where a line names its alias directly with no
// keyword in front.
void TestRootDispatch::aliasFileLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("oneLiner");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("category");

    // clang-format off
    QTest::addRow("empty") << "" << int(Root) << false << false << 0 << "" << "" << 0 << -1;
    // Unlike the remote checker, the alias-file checker takes a space-only line as an opened
    // one-liner alias with an empty name and no finding.
    QTest::addRow("spaces") << "   " << int(Alias) << true << true << 0 << "" << "" << 0 << -1;
    QTest::addRow("comment") << "; x" << int(Root) << false << false << 0 << "" << "" << 0 << int(Comment_SingleLine);
    QTest::addRow("comment start") << "/*" << int(MultiLineComment) << true << false << 0 << "" << "" << 0 << int(Comment_MultiLine);
    QTest::addRow("rem") << "rem old" << int(Root) << false << false << 0 << "" << finding(1, 0, remNote) << 0 << int(Comment_RemLine);
    // Leading slashes are dropped from the name: "//greet" is expected as "greet", while
    // "///greet" keeps one slash and gives "/greet". The colour is read at column 2, the first
    // letter after "//".
    QTest::addRow("double slash one-liner") << "//greet echo hi" << int(Alias) << true << true << 0 << "greet" << "" << 2 << int(Alias_Name);
    QTest::addRow("triple slash") << "///greet echo hi" << int(Alias) << true << true << 0 << "/greet" << "" << 2 << int(Alias_Name);
    // A name followed by "{" opens a block at depth 1; with the closing "}" on the same line, as
    // in the next row, depth stays 0 and the line is a one-liner.
    QTest::addRow("block opens") << "greet {" << int(Alias) << true << false << 1 << "greet" << "" << 6 << int(Bracket_Open);
    QTest::addRow("braced one-liner") << "greet { echo hi }" << int(Alias) << true << true << 0 << "greet" << "" << 0 << int(Alias_Name);
    // A lone "/" yields a type-1 finding at column 1, just past the slash, and no name.
    QTest::addRow("slash alone") << "/" << int(Alias) << true << true << 0 << "" << finding(1, 1, QStringLiteral("Alias missing actual name.")) << 0 << -1;
    // Trailing spaces are not taken as commands: the finding sits at column 7, the end of the
    // text.
    QTest::addRow("name alone") << "greet  " << int(Alias) << true << true << 0 << "greet" << finding(1, 7, QStringLiteral("Alias missing actual commands.")) << 4 << int(Alias_Name);
    // A "{" glued to the following word is not a block brace; the line is a one-liner and column 6
    // takes the custom-command colour.
    QTest::addRow("brace glued to command") << "greet {echo" << int(Alias) << true << true << 0 << "greet" << "" << 6 << int(Command_Custom);
    // Text after the one-liner's closing "}" and the pipe gets a type-3 finding, and column 17,
    // where the extra word starts, is coloured as an error.
    QTest::addRow("text after block") << "greet { echo } | junk" << int(Alias) << true << true << 0 << "greet"
                                      << finding(3, 16, QStringLiteral("Unexpected characters after end of alias.")) << 17 << int(Debug_Err);
    // clang-format on
}

// Same checks as remoteRootLine for the alias-file checker, plus depth and name and minus the
// closed flag and severity.
void TestRootDispatch::aliasFileLine()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, opened);
    QFETCH(bool, oneLiner);
    QFETCH(int, depth);
    QFETCH(QString, name);
    QFETCH(QString, findings);
    QFETCH(int, column);
    QFETCH(int, category);

    // true selects the alias-file checker.
    Checked c(true);
    c.view.setPlainText(text);
    const MBlockData *d = c.line(0);
    QVERIFY(d);
    QCOMPARE(d->kind, kind);
    QCOMPARE(d->blockOpened, opened);
    QCOMPARE(d->oneLiner, oneLiner);
    QCOMPARE(d->depth, depth);
    QCOMPARE(d->name, name);
    QCOMPARE(c.findings(1), findings);
    // Every finding of the alias-file checker is expected to carry "Alias" as its block, even the
    // rem note on a Root-kind line.
    for (const ErrorRow &r : c.recorder->rows)
        QCOMPARE(r.block, QStringLiteral("Alias"));
    QCOMPARE(categoryAt(c.block(0), column), category);
}

// Each row lists, for every line from the first, the expected kind and whether the line is inside
// a group.
void TestRootDispatch::groupRegions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<bool>>("inGroup");

    // clang-format off
    QTest::addRow("group with alias") << "#g on\nalias x {\n echo\n}\n#g end\n; after"
        << QList<int>{GroupStart, Alias, Alias, Root, GroupEnd, Root}
        << QList<bool>{true, true, true, true, false, false};
    // A second group start while a group is open is expected as GroupEnd, outside the group, and
    // the third start then opens a new one.
    QTest::addRow("second start ends the group") << "#g on\n; x\n#h on\n#i on"
        << QList<int>{GroupStart, Root, GroupEnd, GroupStart}
        << QList<bool>{true, true, false, true};
    QTest::addRow("comment region") << "/* a */\nalias x\n*/ \nalias y"
        << QList<int>{MultiLineComment, MultiLineComment, Root, Alias}
        << QList<bool>{false, false, false, false};
    // clang-format on
}

// Checks only as many lines as the row lists; lines past them are not looked at.
void TestRootDispatch::groupRegions()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<bool>, inGroup);

    Checked c(false);
    c.view.setPlainText(text);
    // line(i) counts from 0, so entry i of each list belongs to block i.
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(c.line(i)->kind, kinds.at(i));
        QCOMPARE(c.line(i)->inGroup, inGroup.at(i));
    }
}

// Each row names the checker, the text, and for every line its expected kind and whether it closed
// a block.
void TestRootDispatch::continuationClosesBlock_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<bool>>("closed");

    // clang-format off
    QTest::addRow("alias file block") << true << "greet {\n  echo hi\n}\nnext echo"
        << QList<int>{Alias, Alias, Root, Alias} << QList<bool>{false, false, true, false};
    // Event and menu blocks end the same way under the remote checker.
    QTest::addRow("remote event") << false << "on *:TEXT:*:#: {\n  echo\n}"
        << QList<int>{Event, Event, Root} << QList<bool>{false, false, true};
    QTest::addRow("remote menu") << false << "menu nicklist {\n  Item: echo\n}"
        << QList<int>{Menu, Menu, Root} << QList<bool>{false, false, true};
    QTest::addRow("root comment") << false << "/*\n text\n */\n; c"
        << QList<int>{MultiLineComment, MultiLineComment, Root, Root} << QList<bool>{false, false, true, false};
    QTest::addRow("block comment") << true << "greet {\n  /* c\n  still\n  */\n}"
        << QList<int>{Alias, Alias, Alias, Alias, Root} << QList<bool>{false, false, false, false, true};
    // clang-format on
}

// Checks each line's kind and closed flag, then requires that none of these scripts produced any
// finding.
void TestRootDispatch::continuationClosesBlock()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, text);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<bool>, closed);

    Checked c(aliasFile);
    c.view.setPlainText(text);
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(c.line(i)->kind, kinds.at(i));
        QCOMPARE(c.line(i)->blockClosed, closed.at(i));
    }
    // rows holds every finding the checker emitted for the whole document.
    QVERIFY(c.recorder->rows.isEmpty());
}

// Whole small scripts in forms that working scripts use: headers short of a
// field that still open their block, else branches after a "}", evaluation
// brackets, PARSELINE; and what stays reported. Each is checked in a code
// view, with the end-of-document check: every line's record, every finding
// ("line:col:type:block:text") and the colours of chosen characters.
void TestRootDispatch::workingForms_data()
{
    // true selects the alias-file checker, false the remote one.
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("text");
    // One shortRecord string per line of the text, in order.
    QTest::addColumn<QStringList>("records");
    // Each finding is "line:col:type:block:text", with line counting from 1 and col from 0.
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QVector<int>>("colours"); // line, column, category

    const QString root = QStringLiteral(":3:Root:") + invalidRoot;
    // clang-format off
    QTest::addRow("raw short of its name opens its block")
        << false << "raw 311:* {\n  echo -a $2 is away: $left($3)\n}"
        << QStringList{"Raw 1 opened {10}", "Raw 1", "Root 0 closed {0}"}
        << QStringList{"1:8:3:Raw:Raw Event missing name and commands.", "2:30:3:Raw:Ident: $left: Too few parameters"}
        << QVector<int>{0, 0, Debug_Err, 0, 10, Bracket_Open, 1, 2, Command_BuiltIn, 1, 22, Debug_Err, 2, 0, Bracket_Close};
    // A ctcp header short of its target still opens a block named by its middle field, with the
    // "{" at column 12, and the finding lands on that brace.
    QTest::addRow("ctcp short of its target opens its block")
        << false << "ctcp 1:PING:{\n  notice $nick pong\n}"
        << QStringList{"Ctcp:PING 1 opened {12}", "Ctcp 1", "Root 0 closed {0}"}
        << QStringList{"1:12:3:Ctcp:Ctcp Event missing target and commands."}
        << QVector<int>{0, 0, Debug_Err, 0, 12, Bracket_Open, 1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // Record names keep event words in lower case ("Event:text" for TEXT). Finding columns count
    // from 0 and colour lines from 0, so the event word at column 5 of the first line is expected
    // as an error.
    QTest::addRow("text event short of its target opens its block")
        << false << "on 1:TEXT:*:# {\n  msg # hi\n}"
        << QStringList{"Event:text 1 opened {14}", "Event 1", "Root 0 closed {0}"}
        << QStringList{"1:12:3:Event:on text - target parameter is missing"}
        << QVector<int>{0, 0, On_Keyword, 0, 5, Debug_Err, 0, 14, Bracket_Open, 1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // One header line may raise two findings of different types; they are expected in the order
    // the checker emits them.
    QTest::addRow("input event short of its target opens its block")
        << false << "on 1:INPUT:{\n  echo -a $1-\n}"
        << QStringList{"Event:input 1 opened {11}", "Event 1", "Root 0 closed {0}"}
        << QStringList{"1:11:3:Event:On input: target parameter is missing", "1:12:1:Event:On Event missing actual commands."}
        << QVector<int>{0, 5, Debug_Err, 0, 11, Bracket_Open, 1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // A misspelt event word is kept as the name ("texx") and the block still opens, so the if
    // inside reads as a construct with its braces at 16 and 30.
    QTest::addRow("misspelled event keeps its body")
        << false << "on *:TEXX:*:#:{\n  if ($1 == hi) { msg # hello }\n}"
        << QStringList{"Event:texx 1 opened {14}", "Event 1 {16,30}", "Root 0 closed {0}"}
        << QStringList{"1:5:3:Event:Erroneous On Event Block. Misspelled event name?"}
        << QVector<int>{0, 5, Debug_Err, 0, 13, Debug_Err, 0, 14, Bracket_Open, 1, 2, Constructs_Cntrl, 2, 0, Bracket_Close};
    // A menu with no target still opens its block, with a type-2 finding at the "{"; here the
    // record lists the brace, while a menu with a name shows none.
    QTest::addRow("menu short of its targets opens its block")
        << false << "menu {\n  Join:join #help\n}"
        << QStringList{"Menu 1 opened {5}", "Menu 1", "Root 0 closed {0}"}
        << QStringList{"1:5:2:Menu:Incomplete Menu event."}
        << QVector<int>{0, 5, Bracket_Open, 1, 7, Command_BuiltIn, 2, 0, Bracket_Close};
    // Only the first target word becomes the name; the second word, at column 13, is reported and
    // coloured as an error, and the block still opens.
    QTest::addRow("menu with a second target word opens its block")
        << false << "menu channel nicklist {\n  Op:mode # +o $$1\n}"
        << QStringList{"Menu:channel 1 opened {22}", "Menu 1", "Root 0 closed {0}"}
        << QStringList{"1:13:3:Menu:Expecting `{' after menu targets"}
        << QVector<int>{0, 13, Debug_Err, 0, 22, Bracket_Open, 1, 5, Command_BuiltIn, 2, 0, Bracket_Close};
    // "alias {" takes the brace itself as the name, yet the block still opens at column 6 and the
    // body reads as commands.
    QTest::addRow("alias short of its name opens its block")
        << false << "alias {\n  echo -a hi\n}"
        << QStringList{"Alias:{ 1 opened {6}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"1:7:1:Alias:Alias missing actual commands."}
        << QVector<int>{0, 6, Bracket_Open, 1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // A raw header rejected for a missing name and lacking "{" is an opened one-liner at depth 0,
    // and its indented line below is still read as its body at depth 1.
    QTest::addRow("rejected header without a brace keeps its indented body")
        << false << "raw 311:*\n  echo -a $2\n}"
        << QStringList{"Raw 0 opened oneLiner", "Raw 1", "Root 0 closed {0}"}
        << QStringList{"1:8:3:Raw:Raw Event missing name and commands."}
        << QVector<int>{0, 0, Debug_Err, 1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // The colon inside the regex does not split the fields: the "{" is found at column 32 and the
    // block opens with no findings.
    QTest::addRow("regex matchtext holding a colon keeps its block")
        << false << "on $*:TEXT:/^!seen (\\S+):?$/i:#:{\n  msg # looking for $regml(1)\n}"
        << QStringList{"Event:text 1 opened {32}", "Event 1", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{0, 6, On_Event, 0, 32, Bracket_Open, 1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // A header inside a ";" comment opens nothing, so the two lines below are each reported as
    // code at root.
    QTest::addRow("header brace in a comment line")
        << false << "; raw 311:* {\n  echo -a $2\n}"
        << QStringList{"Root 0", "Root 0", "Root 0"} << QStringList{"2:2" + root, "3:0" + root}
        << QVector<int>{0, 12, Comment_SingleLine, 1, 2, Debug_Err};
    QTest::addRow("header brace in a comment region")
        << false << "/*\nraw 311:* {\n*/\nalias a {\n  echo\n}"
        << QStringList{"Comment 0 opened", "Comment 0", "Root 0 closed", "Alias:a 1 opened {8}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{} << QVector<int>{1, 10, Comment_MultiLine};
    // An indented header inside an alias is read as a command whose "{" has no construct: it is
    // reported and coloured as an error, yet it raises the depth so that "  }" closes it.
    QTest::addRow("header finding inside an open alias block")
        << false << "alias a {\n  raw 311:* {\n  echo\n  }\n}"
        << QStringList{"Alias:a 1 opened {8}", "Alias 2", "Alias 2", "Alias 1 {2}", "Root 0 closed {0}"}
        << QStringList{"2:13:3:Alias:Unexpected opening bracket without a construct."}
        << QVector<int>{1, 2, Command_BuiltIn, 1, 12, Debug_Err};
    // The same inside an event raises no finding and leaves the "{" in the default look, and the
    // depth stays 1.
    QTest::addRow("header inside an open event block")
        << false << "on *:TEXT:*:#:{\n  ctcp 1:PING:{\n}"
        << QStringList{"Event:text 1 opened {14}", "Event 1", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{1, 2, Command_BuiltIn, 1, 13, -1};
    // A header from the first column inside open blocks: the blocks above
    // were left open; it is reported once and starts a block of its own.
    const QString missingBefore = QStringLiteral("Missing a closing bracket before this line");
    // Only the first header after the unclosed blocks is reported, with the block name of the
    // block left open; the two alias headers after it open normally at depth 1.
    QTest::addRow("header from the first column after an unclosed event")
        << false << "on *:TEXT:*:#:{\n  if ($1 == hi) {\n    msg # hello\n  }\nalias next {\n  echo -a $1\n}\nalias last {\n}"
        << QStringList{"Event:text 1 opened {14}", "Event 2 {16}", "Event 2", "Event 1 {2}", "Alias:next 1 opened {11}",
                       "Alias 1", "Root 0 closed {0}", "Alias:last 1 opened {11}", "Root 0 closed {0}"}
        << QStringList{"5:0:3:Event:" + missingBefore}
        << QVector<int>{4, 0, Alias_Keyword, 4, 11, Bracket_Open, 5, 2, Command_BuiltIn, 6, 0, Bracket_Close};
    // With two blocks left open, the count appears in the message, and the menu header still
    // starts at depth 1.
    QTest::addRow("header from the first column inside two open blocks")
        << false << "alias a {\n  if (%x) {\n    echo -a x\nmenu channel {\n  Hi:echo -a hi\n}"
        << QStringList{"Alias:a 1 opened {8}", "Alias 2 {10}", "Alias 2", "Menu:channel 1 opened", "Menu 1", "Root 0 closed {0}"}
        << QStringList{"4:0:3:Alias:Missing 2 closing brackets before this line"}
        << QVector<int>{3, 0, On_Keyword};
    // "raw" and "dialog" written as commands from the first column inside an alias stay commands
    // and raise nothing.
    QTest::addRow("command from the first column stays a command")
        << false << "alias send {\nraw -q PRIVMSG #c :hi\ndialog -m d d\n}"
        << QStringList{"Alias:send 1 opened {11}", "Alias 1", "Alias 1", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{1, 0, Command_BuiltIn, 2, 0, Command_BuiltIn};
    // In a menu, a group line and a header whose "{" comes before any ":"
    // are no items: an item's label never holds a block brace.
    QTest::addRow("group line and headers from the first column after unclosed menus")
        << false << "#g on\nmenu channel {\n  Join:join #x\nalias -l helper {\n  return 1\n}\nmenu nicklist {\n"
                    "  Op:mode # +o $$1\n#g end\nmenu query {\n  Hi:msg $1 hi\ndialog d {\n  title \"x\"\n}"
        << QStringList{"GroupStart 0", "Menu:channel 1 opened", "Menu 1", "Alias:helper 1 opened {16}", "Alias 1",
                       "Root 0 closed {0}", "Menu:nicklist 1 opened", "Menu 1", "GroupEnd 0", "Menu:query 1 opened",
                       "Menu 1", "Dialog 1 opened", "Dialog 1", "Root 0 closed {0}"}
        << QStringList{"4:0:3:Menu:" + missingBefore, "9:0:3:Menu:" + missingBefore, "12:0:3:Menu:" + missingBefore}
        << QVector<int>{3, 0, Alias_Keyword, 4, 2, Command_BuiltIn, 8, 0, Group_Name, 8, 3, Group_Cntrl,
                        9, 0, On_Keyword, 11, 0, Dialog_Keyword, 12, 2, Dialog_Command};
    // An item label followed by ":" and then "{" stays a menu item even from the first column; its
    // "{" at column 16 takes the construct colour.
    QTest::addRow("menu item from the first column stays an item")
        << false << "menu menubar {\nDialog settings:{\n  dialog -m settings settings\n}\nAlias list:{ echo -a list }\n}"
        << QStringList{"Menu:menubar 1 opened", "Menu 2 {16}", "Menu 2", "Menu 1 {0}", "Menu 1 {11,26}", "Root 0 closed {0}"}
        << QStringList{} << QVector<int>{1, 16, Constructs_Cntrl, 2, 2, Command_BuiltIn};
    // An on header ends an unclosed menu with one finding; the raw block after it is named by its
    // second field, "*".
    QTest::addRow("event header from the first column after an unclosed menu")
        << false << "menu @log {\n  Clear:clear @log\non *:HOTLINK:*.txt:*:{\n  echo -s $1\n}\nraw 001:*:{\n}"
        << QStringList{"Menu:@log 1 opened", "Menu 1", "Event:hotlink 1 opened {21}", "Event 1", "Root 0 closed {0}",
                       "Raw:* 1 opened {10}", "Root 0 closed {0}"}
        << QStringList{"3:0:3:Menu:" + missingBefore} << QVector<int>{2, 0, On_Keyword, 2, 5, On_Event, 3, 2, Command_BuiltIn};
    // Labels that begin with On, Ctcp or Raw stay items inside a menu and raise no findings.
    QTest::addRow("menu items like event headers from the first column stay items")
        << false << "menu channel {\nOn join:{\n  echo -a on\n}\nCtcp time:echo -a time: $time\nRaw log:{ debug @raw }\n}"
        << QStringList{"Menu:channel 1 opened", "Menu 2 {8}", "Menu 2", "Menu 1 {0}", "Menu 1", "Menu 1 {8,21}",
                       "Root 0 closed {0}"}
        << QStringList{} << QVector<int>{1, 8, Constructs_Cntrl, 4, 10, Command_BuiltIn, 6, 0, Bracket_Close};
    // A condition left open takes the rest of its line; a "{" that ends it
    // still opens the block, so the "}" below closes that and not the alias.
    const QString incomplete = QStringLiteral("Incomplete conditional statement. (Missing a closing paren? (')'))");
    // Two findings follow each other on the unclosed condition's line, the second one column after
    // the first.
    const QString excess = QStringLiteral("Excess characters or incomplete condition");
    // The "{" at column 14 still opens the if block, so the "  }" below closes it and the alias
    // keeps its own "}".
    QTest::addRow("remote: open condition keeps its block")
        << false << "alias a {\n  if ($1 == 2 {\n    echo -a x\n  }\n  echo -a ok\n}"
        << QStringList{"Alias:a 1 opened {8}", "Alias 2 {14}", "Alias 2", "Alias 1 {2}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"2:14:3:Alias:" + incomplete, "2:15:3:Alias:" + excess}
        << QVector<int>{1, 14, Bracket_Open, 3, 2, Bracket_Close, 4, 2, Command_BuiltIn, 5, 0, Bracket_Close};
    // The alias-file counterpart: after the block closes, "b echo -a fine" is read as a fresh
    // one-liner definition.
    QTest::addRow("alias file: open while condition keeps its block")
        << true << "a {\n  while (%i < 3 {\n    inc %i\n  }\n}\nb echo -a fine"
        << QStringList{"Alias:a 1 opened {2}", "Alias 2 {16}", "Alias 2", "Alias 1 {2}", "Root 0 closed {0}", "Alias:b 0 opened oneLiner"}
        << QStringList{"2:16:3:Alias:" + incomplete, "2:17:3:Alias:" + excess}
        << QVector<int>{1, 16, Bracket_Open, 3, 2, Bracket_Close, 5, 0, Alias_Name};
    // A line that no command reads so, from the first column inside an open
    // block: an on header with its commands, or a group line.
    QTest::addRow("on one-liner from the first column after an unclosed event")
        << false << "on *:OPEN:?:*:{\n  echo -a hi\non *:CLOSE:@w:echo -a closed\non *:PART:#:{\n}"
        << QStringList{"Event:open 1 opened {14}", "Event 1", "Event:close 0 opened oneLiner", "Event:part 1 opened {12}",
                       "Root 0 closed {0}"}
        << QStringList{"3:0:3:Event:" + missingBefore}
        << QVector<int>{2, 0, On_Keyword, 2, 14, Command_BuiltIn};
    // Raw and ctcp one-liners are named by their middle field; only the first of them is reported
    // for the unclosed event, and the ones after it are not.
    QTest::addRow("raw and ctcp one-liners from the first column after an unclosed event")
        << false << "on *:TEXT:*:#:{\n  echo -a hi\nraw 332:*:echo -s $3-\nctcp *:PING:*:notice $nick pong\nalias x {\n}"
        << QStringList{"Event:text 1 opened {14}", "Event 1", "Raw:* 0 opened oneLiner", "Ctcp:PING 0 opened oneLiner",
                       "Alias:x 1 opened {8}", "Root 0 closed {0}"}
        << QStringList{"3:0:3:Event:" + missingBefore}
        << QVector<int>{2, 0, Raw_Keyword, 2, 10, Command_BuiltIn, 3, 0, Ctcp_Keyword, 3, 14, Command_BuiltIn};
    // An alias one-liner ends an unclosed dialog with one finding, and the menu header after it
    // opens normally.
    QTest::addRow("alias one-liner from the first column after an unclosed dialog")
        << false << "dialog d {\n  title \"D\"\nalias a dialog -m d d\nmenu status {\n  D:a\n}"
        << QStringList{"Dialog 1 opened", "Dialog 1", "Alias:a 0 opened oneLiner", "Menu:status 1 opened", "Menu 1",
                       "Root 0 closed {0}"}
        << QStringList{"3:0:3:Dialog:" + missingBefore}
        << QVector<int>{2, 0, Alias_Keyword, 2, 8, Command_BuiltIn, 3, 0, On_Keyword};
    // The record of an alias with its block on one line lists both braces, {8,20}, and the
    // one-liner after it raises nothing.
    QTest::addRow("alias one-liner block from the first column after an unclosed alias")
        << false << "alias a {\n  echo -a x\nalias b { echo -a b }\nalias c echo -a c"
        << QStringList{"Alias:a 1 opened {8}", "Alias 1", "Alias:b 0 opened oneLiner {8,20}", "Alias:c 0 opened oneLiner"}
        << QStringList{"3:0:3:Alias:" + missingBefore}
        << QVector<int>{2, 0, Alias_Keyword, 2, 8, Bracket_Open};
    // In an alias file, a definition from the first column ends the unclosed one; "/b {" drops the
    // slash, so the name starts at column 1.
    QTest::addRow("alias file: definition from the first column after an unclosed one")
        << true << "a {\n  echo -a x\nmass {\n  if ($1) {\n    echo -a y\n  }\n}\n/b {\n}"
        << QStringList{"Alias:a 1 opened {2}", "Alias 1", "Alias:mass 1 opened {5}", "Alias 2 {10}", "Alias 2",
                       "Alias 1 {2}", "Root 0 closed {0}", "Alias:b 1 opened {3}", "Root 0 closed {0}"}
        << QStringList{"3:0:3:Alias:" + missingBefore}
        << QVector<int>{2, 0, Alias_Name, 2, 5, Bracket_Open, 7, 1, Alias_Name};
    // Both braces of the one-line definition, at columns 2 and 14, keep their bracket colours.
    QTest::addRow("alias file: definition with its block on the line, from the first column after an unclosed one")
        << true << "a {\n  echo -a x\nb { echo -a b }\nc echo -a c"
        << QStringList{"Alias:a 1 opened {2}", "Alias 1", "Alias:b 0 opened oneLiner {2,14}", "Alias:c 0 opened oneLiner"}
        << QStringList{"3:0:3:Alias:" + missingBefore}
        << QVector<int>{2, 0, Alias_Name, 2, 2, Bracket_Open, 2, 14, Bracket_Close, 3, 0, Alias_Name};
    // In an alias file, an if or else written from the first column inside a block stays a
    // construct and is not read as a new definition.
    QTest::addRow("alias file: a construct from the first column stays in its block")
        << true << "a {\nif ($1) {\n  echo -a x\n}\nelse {\n}\n}"
        << QStringList{"Alias:a 1 opened {2}", "Alias 2 {8}", "Alias 2", "Alias 1 {0}", "Alias 2 {5}", "Alias 1 {0}",
                       "Root 0 closed {0}"}
        << QStringList{} << QVector<int>{1, 0, Constructs_Cntrl, 4, 0, Constructs_Cntrl};
    // "#g end" ends the unclosed alias with one finding; "#h off" is expected as a group start
    // just as "on" is.
    QTest::addRow("group end from the first column after an unclosed alias")
        << false << "#g on\nalias a {\n  echo -a x\n#g end\n#h off\nalias b {\n}\n#h end"
        << QStringList{"GroupStart 0", "Alias:a 1 opened {8}", "Alias 1", "GroupEnd 0", "GroupStart 0",
                       "Alias:b 1 opened {8}", "Root 0 closed {0}", "GroupEnd 0"}
        << QStringList{"4:0:3:Alias:" + missingBefore}
        << QVector<int>{3, 0, Group_Name, 3, 3, Group_Cntrl, 4, 3, Group_Cntrl, 7, 3, Group_Cntrl};
    // An indented group line inside a block is read as a custom command.
    QTest::addRow("group line inside a block, indented, stays a command")
        << false << "alias a {\n  #g on\n}"
        << QStringList{"Alias:a 1 opened {8}", "Alias 1", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{1, 2, Command_Custom};
    // A header's "{" written on the line below: reported there, and it opens
    // the header's block, so that the body and its "}" are read as such.
    QTest::addRow("brace below an alias header")
        << false << "alias a\n{\n  echo -a hi\n}\nalias b {\n}"
        << QStringList{"Alias:a 0 opened oneLiner", "Alias 1 {0}", "Alias 1", "Root 0 closed {0}", "Alias:b 1 opened {8}",
                       "Root 0 closed {0}"}
        << QStringList{"1:7:1:Alias:Alias missing actual commands.", "2:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 0, Debug_Err, 2, 2, Command_BuiltIn, 3, 0, Bracket_Close};
    // The stray "{" below the dialog header is reported with block name Root, yet it opens the
    // dialog's block at depth 1, so the button line reads as a dialog command.
    QTest::addRow("brace below a dialog header")
        << false << "dialog d\n  {\n  button \"OK\", 1, 5 5 40 12, ok\n}"
        << QStringList{"Dialog 0 opened oneLiner", "Dialog 1 {2}", "Dialog 1", "Root 0 closed {0}"}
        << QStringList{"1:7:3:Dialog:Dialog missing opening bracket, will result in `creation error'", "2:2:3:Root:" + invalidRoot}
        << QVector<int>{2, 2, Dialog_Command, 3, 0, Bracket_Close};
    // A dialog or menu has no one-line form: the lines below such a header
    // that lacks its "{" are its body all the same, and the header's finding
    // is the one the missing brace gets.
    const QString dialogBrace = QStringLiteral("Dialog missing opening bracket, will result in `creation error'");
    // The dialog header stays an opened one-liner at depth 0, but its indented items read as
    // dialog commands at depth 1 and the "}" closes it.
    QTest::addRow("dialog without its brace keeps its items")
        << false << "dialog d\n  title \"D\"\n  button \"OK\", 1, 5 5 40 12, ok\n}\nalias a echo -a a"
        << QStringList{"Dialog 0 opened oneLiner", "Dialog 1", "Dialog 1", "Root 0 closed {0}", "Alias:a 0 opened oneLiner"}
        << QStringList{"1:7:3:Dialog:" + dialogBrace}
        << QVector<int>{1, 2, Dialog_Command, 2, 2, Dialog_Command, 3, 0, Bracket_Close, 4, 0, Alias_Keyword};
    // Even with no items, the "}" right below closes the dialog without any further finding.
    QTest::addRow("dialog without its brace closed right below")
        << false << "dialog d\n}\nalias a echo -a a"
        << QStringList{"Dialog 0 opened oneLiner", "Root 0 closed {0}", "Alias:a 0 opened oneLiner"}
        << QStringList{"1:7:3:Dialog:" + dialogBrace} << QVector<int>{1, 0, Bracket_Close};
    // The menu without a brace keeps its items, including a submenu block at depth 2.
    QTest::addRow("menu without its brace keeps its items")
        << false << "menu channel\n  Join:join #x\n  .Sub:{\n    echo -a sub\n  }\n}"
        << QStringList{"Menu 0 opened oneLiner", "Menu 1", "Menu 2 {7}", "Menu 2", "Menu 1 {2}", "Root 0 closed {0}"}
        << QStringList{"1:5:2:Menu:Incomplete Menu event."}
        << QVector<int>{1, 7, Command_BuiltIn, 2, 2, Constructs_Cntrl, 3, 4, Command_BuiltIn, 5, 0, Bracket_Close};
    // A two-word name is reported at column 10, where the second word starts, and the "{" at 17
    // still opens the block.
    QTest::addRow("dialog with a spaced name keeps its block")
        << false << "dialog my dialog {\n  title \"D\"\n}"
        << QStringList{"Dialog 1 opened {17}", "Dialog 1", "Root 0 closed {0}"}
        << QStringList{"1:10:3:Dialog:" + dialogBrace}
        << QVector<int>{0, 10, Debug_Err, 0, 17, Bracket_Open, 1, 2, Dialog_Command, 2, 0, Bracket_Close};
    // No working script has indented commands at root level: below a header
    // short of its commands they are its body, whose "{" is what is missing.
    QTest::addRow("event without its brace keeps its indented body")
        << false << "on *:TEXT:*:#:\n  if ($1 == hi) {\n    msg # hi\n  }\n}\nalias b echo -a b"
        << QStringList{"Event:text 0 opened oneLiner", "Event 2 {16}", "Event 2", "Event 1 {2}", "Root 0 closed {0}",
                       "Alias:b 0 opened oneLiner"}
        << QStringList{"1:14:1:Event:On Event missing actual commands."}
        << QVector<int>{1, 2, Constructs_Cntrl, 2, 4, Command_BuiltIn, 4, 0, Bracket_Close, 5, 0, Alias_Keyword};
    // The switch is skipped, so the name is "a"; the finding sits at column 10, the end of the
    // header text.
    QTest::addRow("alias without its brace keeps its indented body")
        << false << "alias -l a\n  echo -a a\n}"
        << QStringList{"Alias:a 0 opened oneLiner", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"1:10:1:Alias:Alias missing actual commands."}
        << QVector<int>{1, 2, Command_BuiltIn, 2, 0, Bracket_Close};
    // A comment as the first body line does not stop the lines below from being read as the
    // event's body.
    QTest::addRow("comment first in the body of an event without its brace")
        << false << "on *:START:\n  ; the table\n  hmake t 10\n}"
        << QStringList{"Event:start 0 opened oneLiner", "Event 1", "Event 1", "Root 0 closed {0}"}
        << QStringList{"1:11:1:Event:On Event missing actual commands."}
        << QVector<int>{1, 2, Comment_SingleLine, 2, 2, Command_BuiltIn, 3, 0, Bracket_Close};
    // A comment from the first column is a Root line, and the event stays a one-liner, so the
    // alias below opens on its own.
    QTest::addRow("comment from the first column below an event without its brace stays a comment")
        << false << "on *:START:\n; section\nalias b {\n}"
        << QStringList{"Event:start 0 opened oneLiner", "Root 0", "Alias:b 1 opened {8}", "Root 0 closed {0}"}
        << QStringList{"1:11:1:Event:On Event missing actual commands."}
        << QVector<int>{1, 0, Comment_SingleLine, 2, 0, Alias_Keyword};
    // A one-liner that already has commands takes no body; the unindented line below is reported
    // as code at root.
    QTest::addRow("line below a one-liner reported for its commands stays invalid")
        << false << "alias a echo $left(x)\necho -a b"
        << QStringList{"Alias:a 0 opened oneLiner", "Root 0"}
        << QStringList{"1:20:3:Alias:Ident: $left: Too few parameters", "2:0" + root} << QVector<int>{1, 0, Debug_Err};
    // A one-liner that only drew a warning on its target also takes no body.
    QTest::addRow("line below a one-liner warned for its target stays invalid")
        << false << "on *:JOIN:#,#a:halt\necho -a b\nalias c {\n}"
        << QStringList{"Event:join 0 opened oneLiner", "Root 0", "Alias:c 1 opened {8}", "Root 0 closed {0}"}
        << QStringList{"1:15:2:Event:On join: Wildcard # or * overrides all other targets, making them pointless.",
                       "2:0" + root}
        << QVector<int>{1, 0, Debug_Err, 2, 0, Alias_Keyword};
    // A header directly below an event without its brace begins a block of its own and raises no
    // missing-bracket finding.
    QTest::addRow("event without its brace above a header stays a one-liner")
        << false << "on *:START:\nalias b {\n  echo -a b\n}"
        << QStringList{"Event:start 0 opened oneLiner", "Alias:b 1 opened {8}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"1:11:1:Event:On Event missing actual commands."}
        << QVector<int>{1, 0, Alias_Keyword, 2, 2, Command_BuiltIn};
    // An unindented command below an event short of its commands is read as its body at depth 1.
    QTest::addRow("unindented body below an event without its brace")
        << false << "on *:START:\necho -a hi\n}"
        << QStringList{"Event:start 0 opened oneLiner", "Event 1", "Root 0 closed {0}"}
        << QStringList{"1:11:1:Event:On Event missing actual commands."}
        << QVector<int>{1, 0, Command_BuiltIn, 2, 0, Bracket_Close};
    // The "{" below a one-liner that has commands is reported as root code, yet opens a block so
    // the lines up to "}" are not each reported.
    QTest::addRow("brace below a one-liner with its commands opens a block of its own")
        << false << "alias a echo -a hi\n{\n  echo -a there\n}"
        << QStringList{"Alias:a 0 opened oneLiner", "Alias 1 {0}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"2:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 0, Debug_Err, 2, 2, Command_BuiltIn, 3, 0, Bracket_Close};
    // A line reported as code at root level keeps its finding; its braces
    // still open and close blocks, so the lines of a misspelt header's body
    // are read as commands and not each reported.
    QTest::addRow("misspelt alias keyword")
        << false << "laias greet {\n  if ($1) { echo -a $1 }\n  else echo -a none\n}\nalias b echo -a b"
        << QStringList{"Alias 1 {12}", "Alias 1 {10,23}", "Alias 1", "Root 0 closed {0}", "Alias:b 0 opened oneLiner"}
        << QStringList{"1:0:3:Root:" + invalidRoot}
        << QVector<int>{0, 12, Debug_Err, 1, 2, Constructs_Cntrl, 2, 7, Command_BuiltIn, 3, 0, Bracket_Close};
    // A misspelt on header is reported once and recorded as an unnamed Alias block, so its body
    // reads as commands; the real event after it opens normally.
    QTest::addRow("misspelt on keyword")
        << false << "no *:JOIN:#:{\n  msg # hi\n}\non *:PART:#:{\n}"
        << QStringList{"Alias 1 {12}", "Alias 1", "Root 0 closed {0}", "Event:part 1 opened {12}", "Root 0 closed {0}"}
        << QStringList{"1:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 2, Command_BuiltIn, 2, 0, Bracket_Close, 3, 5, On_Event};
    // A misspelt menu header keeps the Menu kind, so its item and submenu are read as such.
    QTest::addRow("misspelt menu keyword")
        << false << "mneu nicklist {\n  Op:mode # +o $$1\n  Sub:{\n    echo -a x\n  }\n}"
        << QStringList{"Menu 1 {14}", "Menu 1", "Menu 2 {6}", "Menu 2", "Menu 1 {2}", "Root 0 closed {0}"}
        << QStringList{"1:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 5, Command_BuiltIn, 2, 6, Constructs_Cntrl, 5, 0, Bracket_Close};
    // A misspelt dialog header keeps the Dialog kind, so its lines read as dialog commands.
    QTest::addRow("misspelt dialog keyword")
        << false << "dailog d {\n  title \"D\"\n  button \"OK\", 1, 5 5 40 12, ok\n}\nalias a echo -a a"
        << QStringList{"Dialog 1 {9}", "Dialog 1", "Dialog 1", "Root 0 closed {0}", "Alias:a 0 opened oneLiner"}
        << QStringList{"1:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 2, Dialog_Command, 2, 2, Dialog_Command, 3, 0, Bracket_Close};
    // Below a header that read no commands: a header with a slip in its
    // keyword starts a block of its own, and is reported, not read as the
    // first line of the header's body.
    QTest::addRow("misspelt header below a misspelt event")
        << false << "on *:TEXXT:*:#:echo -a a\nno *:JOIN:#:{\n  msg # hi\n}\non *:PART:#:{\n}"
        << QStringList{"Event:texxt 0 opened oneLiner", "Alias 1 {12}", "Alias 1", "Root 0 closed {0}",
                       "Event:part 1 opened {12}", "Root 0 closed {0}"}
        << QStringList{"1:5:3:Event:Erroneous On Event Block. Misspelled event name?", "2:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 0, Debug_Err, 2, 2, Command_BuiltIn, 3, 0, Bracket_Close, 4, 5, On_Event};
    // A misspelt header whose block is complete on its line opens nothing and stays Root below a
    // header short of its brace.
    QTest::addRow("misspelt one-line header below a header short of its brace")
        << false << "on *:START:\nno *:KEYUP:*:13:{ halt }\nalias b {\n}"
        << QStringList{"Event:start 0 opened oneLiner", "Root 0", "Alias:b 1 opened {8}", "Root 0 closed {0}"}
        << QStringList{"1:11:1:Event:On Event missing actual commands.", "2:0:3:Root:" + invalidRoot}
        << QVector<int>{1, 0, Debug_Err, 2, 0, Alias_Keyword};
    // A line shaped like a header below a menu without its brace stays an item and opens a submenu
    // block at depth 2.
    QTest::addRow("item like a header below a menu short of its brace")
        << false << "menu channel\nNo voice:{\n  mode # -v $$1\n}\n}"
        << QStringList{"Menu 0 opened oneLiner", "Menu 2 {9}", "Menu 2", "Menu 1 {0}", "Root 0 closed {0}"}
        << QStringList{"1:5:2:Menu:Incomplete Menu event."} << QVector<int>{1, 9, Constructs_Cntrl, 2, 2, Command_BuiltIn};
    // A misspelt header with both braces on its line opens no block, so its "{" at column 8 is an
    // error colour and the indented line below is reported too.
    QTest::addRow("misspelt header with its block on the line")
        << false << "laias a { echo -a a }\n  echo -a b"
        << QStringList{"Root 0", "Root 0"} << QStringList{"1:0:3:Root:" + invalidRoot, "2:2" + root}
        << QVector<int>{0, 8, Debug_Err, 1, 2, Debug_Err};
    // An indented line right below the "}" that closed a block: that "}" was
    // one too many; the line is reported, and read inside the block, so that
    // the rest of the body and its "}" are not each reported.
    QTest::addRow("one closing brace too many")
        << false << "alias a {\n  if ($1) {\n    echo -a $1\n  }\n  }\n  echo -a after\n  if ($2) { echo -a $2 }\n}\n"
                    "alias b echo -a b"
        << QStringList{"Alias:a 1 opened {8}", "Alias 2 {10}", "Alias 2", "Alias 1 {2}", "Root 0 closed {2}", "Alias 1",
                       "Alias 1 {10,23}", "Root 0 closed {0}", "Alias:b 0 opened oneLiner"}
        << QStringList{"6:2" + root}
        << QVector<int>{5, 2, Debug_Err, 6, 2, Constructs_Cntrl, 7, 0, Bracket_Close, 8, 0, Alias_Keyword};
    // The guessed block after an extra "}" is recorded as an unnamed Alias at depth 2, one deeper
    // than the if block inside it.
    QTest::addRow("one closing brace too many, then braces on the line")
        << false << "on *:TEXT:*:#:{\n  echo -a a\n}\n  if ($1) {\n    echo -a b\n  }\n}"
        << QStringList{"Event:text 1 opened {14}", "Event 1", "Root 0 closed {0}", "Alias 2 {10}", "Alias 2", "Alias 1 {2}",
                       "Root 0 closed {0}"}
        << QStringList{"4:2" + root}
        << QVector<int>{3, 2, Debug_Err, 4, 4, Command_BuiltIn, 6, 0, Bracket_Close};
    // Below a one-liner with its commands: the header's "{" is missing.
    QTest::addRow("indented lines below an alias one-liner")
        << false << "alias a echo -a a\n  echo -a b\n  echo -a c\n}\nalias b echo -a b"
        << QStringList{"Alias:a 0 opened oneLiner", "Alias 1", "Alias 1", "Root 0 closed {0}", "Alias:b 0 opened oneLiner"}
        << QStringList{"2:2" + root} << QVector<int>{1, 2, Debug_Err, 2, 2, Command_BuiltIn, 3, 0, Bracket_Close};
    // The "{" glued to the last field leaves a one-liner, so the indented line below is reported,
    // yet its braces are recorded and the "}" closes the block.
    QTest::addRow("indented lines below an event one-liner")
        << false << "on ^*:OPEN:?:*{\n  if ($nick !isnotify) { halt }\n}"
        << QStringList{"Event:open 0 opened oneLiner", "Event 1 {23,30}", "Root 0 closed {0}"}
        << QStringList{"2:2" + root} << QVector<int>{1, 2, Debug_Err, 2, 0, Bracket_Close};
    // Written from the first column, as unindented scripts are: a statement
    // below the "}" too many is read inside the block; other text there is
    // reported line by line.
    QTest::addRow("one closing brace too many in an unindented body")
        << false << "alias a {\nif ($1) {\necho -a $1\n}\n}\necho -a after\n}\nalias b echo -a b"
        << QStringList{"Alias:a 1 opened {8}", "Alias 2 {8}", "Alias 2", "Alias 1 {0}", "Root 0 closed {0}", "Alias 1",
                       "Root 0 closed {0}", "Alias:b 0 opened oneLiner"}
        << QStringList{"6:0" + root} << QVector<int>{5, 0, Debug_Err, 6, 0, Bracket_Close, 7, 0, Alias_Keyword};
    // Such a statement opens no more than a guess at a block: when a header
    // or the end of the script comes before a "}", the guess was wrong, and
    // neither is reported for the brace the guess lacked.
    QTest::addRow("commands below a closed block end their guessed block at a header")
        << false << "alias a {\n  echo 1\n}\necho 3\necho 4\nalias b {\n  echo 5\n}\non *:JOIN:#:{\n  echo 6\n}"
        << QStringList{"Alias:a 1 opened {8}", "Alias 1", "Root 0 closed {0}", "Alias 1", "Alias 1", "Alias:b 1 opened {8}",
                       "Alias 1", "Root 0 closed {0}", "Event:join 1 opened {12}", "Event 1", "Root 0 closed {0}"}
        << QStringList{"4:0" + root} << QVector<int>{3, 0, Debug_Err, 5, 0, Alias_Keyword, 8, 0, On_Keyword};
    QTest::addRow("indented command below a closed block ends its guessed block at a header")
        << false << "alias a {\n}\n  echo 3\nalias b {\n  echo 5\n}\necho 7"
        << QStringList{"Alias:a 1 opened {8}", "Root 0 closed {0}", "Alias 1", "Alias:b 1 opened {8}", "Alias 1",
                       "Root 0 closed {0}", "Alias 1"}
        << QStringList{"3:2" + root, "7:0" + root} << QVector<int>{3, 0, Alias_Keyword, 6, 0, Debug_Err};
    // A block opened inside the guessed block and left open is reported at the next header, with
    // Alias as the block name.
    QTest::addRow("guessed block holding a block of its own left open")
        << false << "alias a {\n}\nif (%x) {\n  echo 3\nalias b {\n}"
        << QStringList{"Alias:a 1 opened {8}", "Root 0 closed {0}", "Alias 2 {8}", "Alias 2", "Alias:b 1 opened {8}",
                       "Root 0 closed {0}"}
        << QStringList{"3:0" + root, "5:0:3:Alias:Missing a closing bracket before this line"}
        << QVector<int>{4, 0, Alias_Keyword};
    // Prose below a closed block is reported line by line and opens no guessed block, so the
    // one-liner after it reads normally.
    QTest::addRow("text below a closed block is reported line by line")
        << false << "alias a {\n}\nLoad this with /load -rs\nit greets\nalias b echo -a b"
        << QStringList{"Alias:a 1 opened {8}", "Root 0 closed {0}", "Root 0", "Root 0", "Alias:b 0 opened oneLiner"}
        << QStringList{"3:0" + root, "4:0" + root} << QVector<int>{2, 0, Debug_Err, 3, 0, Debug_Err, 4, 0, Alias_Keyword};
    // After an indented comment, the indented command below it gets no guessed block and is
    // reported.
    QTest::addRow("indented comment below a closed block stays a comment")
        << false << "alias a {\n}\n  ; note\n  echo -a x"
        << QStringList{"Alias:a 1 opened {8}", "Root 0 closed {0}", "Root 0", "Root 0"}
        << QStringList{"4:2" + root} << QVector<int>{2, 2, Comment_SingleLine, 3, 2, Debug_Err};
    // Indented commands after a comment region are each reported, both staying Root.
    QTest::addRow("indented line below a comment region stays invalid")
        << false << "/*\n*/\n  echo -a x\n  echo -a y"
        << QStringList{"Comment 0 opened", "Root 0 closed", "Root 0", "Root 0"}
        << QStringList{"3:2" + root, "4:2" + root} << QVector<int>{2, 2, Debug_Err, 3, 2, Debug_Err};
    // In an alias file, the "{" below a definition is itself read as a definition lacking
    // commands, type 1 at column 1, yet it opens the block at depth 1.
    QTest::addRow("alias file: brace below a definition")
        << true << "greet\n{\n  echo -a hi\n}\nbye echo -a bye"
        << QStringList{"Alias:greet 0 opened oneLiner", "Alias 1 {0}", "Alias 1", "Root 0 closed {0}",
                       "Alias:bye 0 opened oneLiner"}
        << QStringList{"1:5:1:Alias:Alias missing actual commands.", "2:1:1:Alias:Alias missing actual commands."}
        << QVector<int>{2, 2, Command_BuiltIn, 3, 0, Bracket_Close, 4, 0, Alias_Name};
    // The indented body of a definition without its brace keeps its if block at depth 2.
    QTest::addRow("alias file: definition without its brace keeps its indented body")
        << true << "greet\n  if ($1) {\n    echo -a $1\n  }\n}\nbye echo -a bye"
        << QStringList{"Alias:greet 0 opened oneLiner", "Alias 2 {10}", "Alias 2", "Alias 1 {2}", "Root 0 closed {0}",
                       "Alias:bye 0 opened oneLiner"}
        << QStringList{"1:5:1:Alias:Alias missing actual commands."}
        << QVector<int>{1, 2, Constructs_Cntrl, 2, 4, Command_BuiltIn, 4, 0, Bracket_Close, 5, 0, Alias_Name};
    // An unindented body is taken as well: "var" and the if at column 0 read as its commands.
    QTest::addRow("alias file: definition without its brace keeps its unindented body")
        << true << "greet\nvar %n = $1\nif (%n) {\necho -a %n\n}\n}\nbye echo -a bye"
        << QStringList{"Alias:greet 0 opened oneLiner", "Alias 1", "Alias 2 {8}", "Alias 2", "Alias 1 {0}",
                       "Root 0 closed {0}", "Alias:bye 0 opened oneLiner"}
        << QStringList{"1:5:1:Alias:Alias missing actual commands."}
        << QVector<int>{1, 0, Command_BuiltIn, 2, 0, Constructs_Cntrl, 5, 0, Bracket_Close, 6, 0, Alias_Name};
    // Indented lines after a definition that has commands are read as new definitions; "/j" drops
    // the slash, so its command begins at column 5.
    QTest::addRow("alias file: indented definition below one with commands stays a definition")
        << true << "greet echo -a hi\n  bye echo -a bye\n  /j join #$1"
        << QStringList{"Alias:greet 0 opened oneLiner", "Alias:bye 0 opened oneLiner", "Alias:j 0 opened oneLiner"}
        << QStringList{} << QVector<int>{1, 2, Alias_Name, 2, 5, Command_BuiltIn};
    // After a one-liner with commands, the "{" and "}" lines are definitions named "{" and "}",
    // each with its own type-1 finding.
    QTest::addRow("alias file: brace below a one-liner with its commands stays a definition")
        << true << "greet echo -a hi\n{\n}"
        << QStringList{"Alias:greet 0 opened oneLiner", "Alias:{ 0 opened oneLiner", "Alias:} 0 opened oneLiner"}
        << QStringList{"2:1:1:Alias:Alias missing actual commands.", "3:1:1:Alias:Alias missing actual commands."}
        << QVector<int>{1, 0, Alias_Name};
    // The parseline event opens normally; the event word at column 5 takes the event colour.
    QTest::addRow("parseline event")
        << false << "on *:PARSELINE:in:*:{\n  echo -a $parseline\n}"
        << QStringList{"Event:parseline 1 opened {20}", "Event 1", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{0, 5, On_Event, 0, 20, Bracket_Open};
    // A one-line if/else inside an event body records all four braces, {20,34,41,52}; the else at
    // 36 is a construct.
    QTest::addRow("one-line else in an event")
        << false << "on *:TEXT:hi:#:{\n  if ($nick isop #) { msg # hi op } else { msg # hi }\n}"
        << QStringList{"Event:text 1 opened {15}", "Event 1 {20,34,41,52}", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{1, 36, Constructs_Cntrl, 1, 41, Bracket_Open, 1, 43, Command_BuiltIn, 1, 52, Bracket_Close};
    // The same form in a menu item records braces at 18, 30, 37 and 49.
    QTest::addRow("one-line else in a menu item")
        << false << "menu channel {\n  Toggle:if (%on) { unset %on } else { set %on 1 }\n}"
        << QStringList{"Menu:channel 1 opened", "Menu 1 {18,30,37,49}", "Root 0 closed {0}"} << QStringList{}
        << QVector<int>{1, 32, Constructs_Cntrl, 1, 37, Bracket_Open, 1, 39, Command_BuiltIn, 1, 49, Bracket_Close};

    // One-liners with no block "{" of their own: an else branch after a "}"
    // that closed a brace of the same line is the next statement; a "}" that
    // closed nothing, or the one-liner's own block, keeps its findings.
    const QString unexpectedClose = QStringLiteral("Unexpected closing bracket ('}') in middle of expression.");
    // Text expected when something follows a "}" that a pipe should separate.
    const QString afterClose = QStringLiteral("Unexpected characters after closing bracket. (Missing a pipe? ('|')).");
    // An else after a "}" closing a brace of the same one-liner is the next statement, and all
    // four braces are recorded.
    QTest::addRow("remote: one-line else in an alias one-liner")
        << false << "alias x if (a) { b } else { c }\nalias y echo"
        << QStringList{"Alias:x 0 opened oneLiner {15,19,26,30}", "Alias:y 0 opened oneLiner"} << QStringList{}
        << QVector<int>{0, 21, Constructs_Cntrl, 0, 26, Bracket_Open, 0, 30, Bracket_Close, 1, 0, Alias_Keyword};
    // An event one-liner with the same form records braces at 31, 44, 51 and 65.
    QTest::addRow("remote: one-line else in an event one-liner")
        << false << "on *:TEXT:*:#:if ($nick == me) { echo -a hi } else { echo -a bye }"
        << QStringList{"Event:text 0 opened oneLiner {31,44,51,65}"} << QStringList{}
        << QVector<int>{0, 46, Constructs_Cntrl, 0, 51, Bracket_Open, 0, 53, Command_BuiltIn, 0, 65, Bracket_Close};
    // The raw one-liner form.
    QTest::addRow("remote: one-line else in a raw one-liner")
        << false << "raw 311:*:if ($2 == me) { echo -a me } else { echo -a $2 }"
        << QStringList{"Raw:* 0 opened oneLiner {24,37,44,57}"} << QStringList{}
        << QVector<int>{0, 39, Constructs_Cntrl, 0, 44, Bracket_Open, 0, 57, Bracket_Close};
    // Pipes before elseif and else leave all six braces recorded and raise no finding.
    QTest::addRow("remote: elseif and else after pipes in an alias one-liner")
        << false << "alias y if (%a) { echo 1 } | elseif (%b) { echo 2 } | else { echo 3 }"
        << QStringList{"Alias:y 0 opened oneLiner {16,25,41,50,59,68}"} << QStringList{}
        << QVector<int>{0, 29, Constructs_Cntrl, 0, 54, Constructs_Cntrl, 0, 59, Bracket_Open};
    // A "}" that closes nothing is reported at column 16 and the else at 18; neither the stray "}"
    // nor the braces after it are recorded, and the final "}" at 27 is coloured as an error.
    QTest::addRow("remote: else after a close of nothing in a one-liner")
        << false << "alias w echo hi } else { c }"
        << QStringList{"Alias:w 0 opened oneLiner"}
        << QStringList{"1:16:3:Alias:" + unexpectedClose, "1:18:3:Alias:" + afterClose}
        << QVector<int>{0, 16, Debug_Err, 0, 18, Debug_Err, 0, 27, Debug_Err};
    // An else after the one-liner's own block is reported at 20, and only the block's two braces,
    // 8 and 18, are recorded.
    QTest::addRow("remote: else after a one-liner's own block")
        << false << "alias v { echo hi } else { c }"
        << QStringList{"Alias:v 0 opened oneLiner {8,18}"} << QStringList{"1:20:3:Alias:" + afterClose}
        << QVector<int>{0, 18, Bracket_Close, 0, 20, Debug_Err};
    // An else after the "}" that closed the alias is reported at column 2 of that line, which
    // stays Root and closed.
    QTest::addRow("remote: else after the alias closed, below a one-liner")
        << false << "alias x if (a) { b } else { c }\nalias a {\n  echo\n} else {"
        << QStringList{"Alias:x 0 opened oneLiner {15,19,26,30}", "Alias:a 1 opened {8}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"4:2:3:Alias:" + afterClose} << QVector<int>{3, 2, Debug_Err};
    // Alias-file rows mirror the remote ones with each column 6 lower, because "alias " (six
    // characters) is absent: {15,19,26,30} becomes {9,13,20,24}.
    QTest::addRow("alias file: one-line else in a one-liner")
        << true << "x if (a) { b } else { c }\ny echo"
        << QStringList{"Alias:x 0 opened oneLiner {9,13,20,24}", "Alias:y 0 opened oneLiner"} << QStringList{}
        << QVector<int>{0, 15, Constructs_Cntrl, 0, 20, Bracket_Open, 0, 24, Bracket_Close, 1, 0, Alias_Name};
    QTest::addRow("alias file: elseif and else after pipes in a one-liner")
        << true << "y if (%a) { echo 1 } | elseif (%b) { echo 2 } | else { echo 3 }"
        << QStringList{"Alias:y 0 opened oneLiner {10,19,35,44,53,62}"} << QStringList{}
        << QVector<int>{0, 23, Constructs_Cntrl, 0, 48, Constructs_Cntrl, 0, 53, Bracket_Open};
    // The same shift applies to findings and colours: 16, 18 and 27 in the remote row become 10,
    // 12 and 21 here.
    QTest::addRow("alias file: else after a close of nothing in a one-liner")
        << true << "w echo hi } else { c }"
        << QStringList{"Alias:w 0 opened oneLiner"}
        << QStringList{"1:10:3:Alias:" + unexpectedClose, "1:12:3:Alias:" + afterClose}
        << QVector<int>{0, 10, Debug_Err, 0, 12, Debug_Err, 0, 21, Debug_Err};
    QTest::addRow("alias file: else after a one-liner's own block")
        << true << "v { echo hi } else { c }"
        << QStringList{"Alias:v 0 opened oneLiner {2,12}"} << QStringList{"1:14:3:Alias:" + afterClose}
        << QVector<int>{0, 12, Bracket_Close, 0, 14, Debug_Err};
    QTest::addRow("alias file: else after the alias closed, below a one-liner")
        << true << "x if (a) { b } else { c }\na {\n  echo\n} else {"
        << QStringList{"Alias:x 0 opened oneLiner {9,13,20,24}", "Alias:a 1 opened {2}", "Alias 1", "Root 0 closed {0}"}
        << QStringList{"4:2:3:Alias:" + afterClose} << QVector<int>{3, 2, Debug_Err};
    // clang-format on

    // The forms both checkers have: the alias written with its keyword in a
    // remote script, as a definition line in an alias file.
    struct Both {
        // Case name, used after a "remote: " or "alias file: " prefix.
        const char *tag;
        QString body; // after the header line, whose "{" stands at column 8 ("alias a {") or 2 ("a {")
        QStringList records; // after the header's
        QStringList findings;
        QVector<int> colours;
    };
    // clang-format off
    const Both both[] = {
        {"} else { on a line of its own", "  if ($1 == a) {\n    echo -a one\n  } else {\n    echo -a other\n  }\n}",
         {"Alias 2 {15}", "Alias 2", "Alias 2 {2,9}", "Alias 2", "Alias 1 {2}", "Root 0 closed {0}"}, {},
         {3, 2, Bracket_Close, 3, 4, Constructs_Cntrl, 3, 9, Bracket_Open, 4, 4, Command_BuiltIn}},
        {"} elseif after a statement", "  if ($1 == a) {\n    echo -a one } elseif ($1 == b) {\n    echo -a two\n  }\n}",
         {"Alias 2 {15}", "Alias 2 {16,35}", "Alias 2", "Alias 1 {2}", "Root 0 closed {0}"}, {},
         {2, 16, Bracket_Close, 2, 18, Constructs_Cntrl, 2, 35, Bracket_Open}},
        {"one-line else", "  if (%a) { echo a } else { echo b }\n  echo c\n}",
         {"Alias 1 {10,19,26,35}", "Alias 1", "Root 0 closed {0}"}, {},
         {1, 21, Constructs_Cntrl, 1, 26, Bracket_Open, 1, 35, Bracket_Close, 2, 2, Command_BuiltIn}},
        {"else after an unclosed if leaves the alias open", "  if ($1) {\n    echo one\n  } else {\n    echo two\n}",
         {"Alias 2 {10}", "Alias 2", "Alias 2 {2,9}", "Alias 2", "Alias 1 {0}"}, {"6:0:3:Alias:Missing a closing bracket"},
         {3, 4, Constructs_Cntrl}},
        {"else after the alias closed", "  echo one\n} else {",
         {"Alias 1", "Root 0 closed {0}"},
         {"3:2:3:Alias:Unexpected characters after closing bracket. (Missing a pipe? ('|'))."},
         {2, 0, Bracket_Close, 2, 2, Debug_Err, 2, 7, Debug_Err}},
        {"evaluation brackets", "  echo -a $calc( [ $window(%a).w ] - %w)\n  var % [ $+ [ %n ] ] 1\n"
                                "  return $inrect(%x,%y, [ [ %r ] ])\n}",
         {"Alias 1", "Alias 1", "Alias 1", "Root 0 closed {0}"}, {},
         {1, 17, -1, 1, 35, Calc_Opers, 2, 6, Variable, 3, 9, Identifier_Iden}},
        // Text left to an open condition or identifier: its "}" still closes
        // the block it closes in mIRC, and a "{" in it still opens one.
        {"open identifier before the closing brace", "  if (%x) { nick $+($me,[away] }\n  echo -a ok\n}",
         {"Alias 1 {10,31}", "Alias 1", "Root 0 closed {0}"},
         {"2:32:3:Alias:No closing brace (')') found on identifier `$+'"},
         {2, 2, Command_BuiltIn, 3, 0, Bracket_Close}},
        {"open identifier with a pipe before the closing brace", "  if (%b > 1) { %b = $round(%b,2 | %u = MB }\n  return %b\n}",
         {"Alias 1 {14,43}", "Alias 1", "Root 0 closed {0}"},
         {"2:33:3:Alias:Invalid format: $round. Unexpected pipe ('|'). (Use $chr(124) instead?)",
          "2:45:3:Alias:No closing brace (')') found on identifier `$round'"},
         {2, 2, Command_BuiltIn, 3, 0, Bracket_Close}},
        {"open identifier in a var value before the closing brace", "  if (%x) { var %y = 1, %z = $left(%x }\n  echo -a ok\n}",
         {"Alias 1 {10,38}", "Alias 1", "Root 0 closed {0}"},
         {"2:39:3:Alias:No closing brace found on identifier `$left'."},
         {2, 2, Command_BuiltIn, 3, 0, Bracket_Close}},
        {"open condition before the closing brace", "  if (%a) {\n    if ($nick == $me echo -s new }\n  echo -a ok\n}",
         {"Alias 2 {10}", "Alias 1 {33}", "Alias 1", "Root 0 closed {0}"},
         {"3:33:3:Alias:Stray '}' bracket found inside condition. (Meant a closing paren? (')'))",
          "3:34:3:Alias:Excess characters or incomplete condition"},
         {3, 2, Command_BuiltIn, 4, 0, Bracket_Close}},
        {"open condition with its block inside the line", "  if ($1 == 2 { echo -a x\n  }\n  echo -a ok\n}",
         {"Alias 2 {14}", "Alias 1 {2}", "Alias 1", "Root 0 closed {0}"},
         {"2:14:3:Alias:Incomplete conditional statement. (Missing a closing paren? (')'))",
          "2:25:3:Alias:Excess characters or incomplete condition"},
         {3, 2, Command_BuiltIn, 4, 0, Bracket_Close}},
        {"too many parameters even with brackets", "  return $inrect(1,2,3,4,5,6, [ %r ])\n}",
         {"Alias 1", "Root 0 closed {0}"}, {"2:36:3:Alias:Ident: $inrect: Too many parameters"},
         {1, 9, Debug_Err}},
    };
    // clang-format on
    for (const Both &b : both) {
        // Each entry yields two rows, one per checker, expecting the same records, findings and
        // colours after the header.
        for (const bool aliasFile : {false, true}) {
            const QString header = aliasFile ? QStringLiteral("a {") : QStringLiteral("alias a {");
            // The header's brace column is its length minus one: "alias a {" gives {8} and "a {"
            // gives {2}.
            QStringList records{QStringLiteral("Alias:a 1 opened {%1}").arg(header.size() - 1)};
            records += b.records;
            // The row name joins checker and tag, e.g. "alias file: one-line else".
            QTest::addRow("%s: %s", aliasFile ? "alias file" : "remote", b.tag)
                << aliasFile << header + QLatin1Char('\n') + b.body << records << b.findings << b.colours;
        }
    }
}

// Loads the text, runs the end-of-document check, then compares every record, every finding and
// the chosen colours.
void TestRootDispatch::workingForms()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QFETCH(QStringList, findings);
    QFETCH(QVector<int>, colours);

    Checked c(aliasFile);
    c.view.setPlainText(text);
    // The cast matches the checker type Checked created for the same aliasFile value.
    if (aliasFile)
        static_cast<ASyntaxer *>(c.view.syntaxer)->checkDocumentEnd();
    else
        static_cast<MSyntaxer *>(c.view.syntaxer)->checkDocumentEnd();
    QStringList actualRecords;
    // Walks every block, so a line missing from or extra in the expectations makes the lists
    // differ.
    for (QTextBlock b = c.view.document()->begin(); b.isValid(); b = b.next())
        actualRecords << shortRecord(blockData(b));
    QCOMPARE(actualRecords, records);
    QStringList actualFindings;
    for (const ErrorRow &r : c.recorder->rows)
        actualFindings << QStringLiteral("%1:%2:%3:%4:%5").arg(r.line).arg(r.col).arg(r.type).arg(r.block, r.text);
    QCOMPARE(actualFindings, findings);
    // Steps by three; the condition skips a trailing incomplete triple.
    for (int i = 0; i + 2 < colours.size(); i += 3) {
        // The message shows the line counting from 1, although the table counts from 0.
        QVERIFY2(categoryAt(c.block(colours.at(i)), colours.at(i + 1)) == colours.at(i + 2),
                 qPrintable(QStringLiteral("line %1, column %2: category %3, expected %4")
                                .arg(colours.at(i) + 1)
                                .arg(colours.at(i + 1))
                                .arg(categoryAt(c.block(colours.at(i)), colours.at(i + 1)))
                                .arg(colours.at(i + 2))));
    }
}

// A long working script as shared in the wild: every finding stands on a line
// with a real fault (one finding there) or on a header short of a field (its
// own findings); nothing cascades to the lines after them.
void TestRootDispatch::workingScriptFindsItsFaultsOnly()
{
    // A fixed seed for the generator.
    SeededChoices choices(33);
    const ScriptGenerator::WorkingScript script = ScriptGenerator::workingScript(choices, 3000);
    // Guards against a script too poor in faults and headers for the checks below to mean
    // anything.
    QVERIFY(script.faultLines.size() > 10);
    QVERIFY(script.headerLines.size() > 10);
    Checked c(false);
    c.view.setPlainText(script.text);
    // The end-of-document check runs before findings are counted, so its reports are included.
    static_cast<MSyntaxer *>(c.view.syntaxer)->checkDocumentEnd();
    const QSet<int> headers(script.headerLines.begin(), script.headerLines.end());
    const QSet<int> faults(script.faultLines.begin(), script.faultLines.end());
    QMap<int, int> perLine;
    for (const ErrorRow &r : c.recorder->rows) {
        // Any root-level finding must fall on a listed fault line.
        QVERIFY2(r.text != invalidRoot || faults.contains(r.line), qPrintable(QString::number(r.line)));
        // Counts findings per line for the two checks below.
        ++perLine[r.line];
    }
    for (const int line : script.faultLines) {
        // Each fault line must have exactly one finding; removing it leaves only the lines still
        // to be explained.
        QVERIFY2(perLine.value(line) == 1, qPrintable(QStringLiteral("fault line %1: %2 findings").arg(line).arg(perLine.value(line))));
        perLine.remove(line);
    }
    // Every line left with findings must be a header line, where a header short of a field raises
    // its own findings.
    for (auto it = perLine.cbegin(); it != perLine.cend(); ++it)
        QVERIFY2(headers.contains(it.key()), qPrintable(QStringLiteral("line %1").arg(it.key())));
}

// The .moc include is needed because the Q_OBJECT class is declared in this source file.
PENDRA_TEST_MAIN(TestRootDispatch)
#include "tst_rootdispatch.moc"
