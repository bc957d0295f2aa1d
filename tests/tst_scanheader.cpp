/*
 * Tests the header checks of a remote script in two ways. header_data and header run one MSyntaxer
 * header check, picked by name through checkNamed, on a single prepared line. They compare the
 * block data it writes (kind, name, level, depth, brace columns, local flag, variables), the
 * findings and the colour runs. headerAfterEdit places a header and its block in a real
 * MslTextEditor, types another header over that line and checks what the same block data then
 * holds. fieldContinuationJoinsNoLine checks that a "$&" ending a header field joins no lines and
 * is reported on the header.
 */
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scanexpect.h"
#include "testsupport.h"

#include <QTextCursor>

// Remote block headers and group lines, each check run alone on its line; and
// what the block list reads from header lines after edits, through a document.
class TestScanHeader : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void headerAfterEdit_data();
    void headerAfterEdit();
    void fieldContinuationJoinsNoLine();
};

namespace {

using Check = void (MSyntaxer::*)();

// Maps a row's check name to the MSyntaxer member to call. Any name not listed, "group end"
// included, gives checkGroupEnd, so a misspelt name in a row runs that check.
Check checkNamed(const QString &name)
{
    if (name == QLatin1String("alias"))
        return &MSyntaxer::checkAliasHeader;
    if (name == QLatin1String("dialog"))
        return &MSyntaxer::checkDialogHeader;
    if (name == QLatin1String("on"))
        return &MSyntaxer::checkOnHeader;
    if (name == QLatin1String("menu"))
        return &MSyntaxer::checkMenuHeader;
    if (name == QLatin1String("raw"))
        return &MSyntaxer::checkRawHeader;
    if (name == QLatin1String("ctcp"))
        return &MSyntaxer::checkCtcpHeader;
    if (name == QLatin1String("group start"))
        return &MSyntaxer::checkGroupStart;
    return &MSyntaxer::checkGroupEnd;
}

// Renders recorded variables as name@start-end, where end is one past the last character, joined
// by commas. "%x" at column 8 reads "%x@8-10", and no variables give an empty string.
QString varsText(const MBlockData *d)
{
    QStringList out;
    for (const VarRec &v : d->vars)
        out << QStringLiteral("%1@%2-%3").arg(v.name).arg(v.start).arg(v.end);
    return out.join(QLatin1Char(','));
}

// One header case, written as a brace list in header_data; check names the MSyntaxer member
// through checkNamed.
struct Row {
    const char *tag;
    const char *check;
    QString text;
    // Expected block kind after the check. Group lines stay Root.
    int kind;
    // Expected stored name: the lower-cased event for on headers, the matchtext for raw ("raw
    // 001:*:{" stores "*") and for ctcp (kept as written, "PING"), and the target list for menus.
    // Dialog and group headers store none.
    QString name;
    // Expected level afterwards: "1 (me)" for "on me:1:", "me" when only the prefix is read, "001"
    // for raw, "*" for ctcp. Headers that read no level keep "old".
    QString level;
    // Expected depth: 1 when the line leaves a block open. A brace glued to the previous field
    // ("#{" or "*{") or a block closed on the same line gives 0.
    int depth;
    // True only when a -l or -L switch is followed by a name. "alias -l  " sets it with no name,
    // while "alias -l" alone reads "-l" as the name and leaves it false.
    bool localAlias;
    QString vars;
    QString findings;
    QVector<int> runs;
};

} // namespace

// Rows are collected in an array and added in one loop at the end, so each Row's field order must
// match the columns declared here.
void TestScanHeader::header_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("localAlias");
    QTest::addColumn<QString>("vars");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QVector<int>>("runs"); // from, count, category; every other position default

    // Shared by the ctcp rows, whose target walk reports the same wildcard messages as on-text
    // targets.
    const QString wildStar = QStringLiteral("Wildcard * overrides all other targets, making them pointless.");
    const QString lvl = QStringLiteral("old"); // the level a line held before, kept where a header sets none
    // clang-format off
    const Row rows[] = {
        {"alias local", "alias", "alias -l greet {", Alias, "greet", lvl, 1, true, "", "",
         {0, 5, Alias_Keyword, 6, 2, Alias_Switches, 9, 5, Alias_Name, 15, 1, Bracket_Open}},
        {"alias local capital", "alias", "alias -L greet {", Alias, "greet", lvl, 1, true, "", "",
         {0, 5, Alias_Keyword, 6, 2, Alias_Switches, 9, 5, Alias_Name, 15, 1, Bracket_Open}},
        {"alias without commands", "alias", "alias greet", Alias, "greet", lvl, 0, false, "",
         finding(1, 11, "Alias", "Alias missing actual commands."), {0, 5, Alias_Keyword, 6, 5, Alias_Name}},
        {"alias without name", "alias", "alias ", Alias, "", lvl, 0, false, "",
         finding(3, 6, "Alias", "Alias missing name and commands."), {0, 5, Alias_Keyword}},
        {"alias switch only", "alias", "alias -l  ", Alias, "", lvl, 0, true, "",
         finding(3, 10, "Alias", "Alias missing name and commands."), {0, 5, Alias_Keyword, 6, 2, Alias_Switches}},
        {"alias switch as name", "alias", "alias -l", Alias, "-l", lvl, 0, false, "",
         finding(1, 8, "Alias", "Alias missing actual commands."), {0, 5, Alias_Keyword, 6, 2, Alias_Name}},

        {"dialog", "dialog", "dialog test {", Dialog, "", lvl, 1, false, "", "",
         {0, 6, Dialog_Keyword, 7, 4, Dialog_Name, 12, 1, Constructs_Cntrl}},
        {"dialog local", "dialog", "dialog -l test {", Dialog, "", lvl, 1, false, "", "",
         {0, 6, Dialog_Keyword, 7, 2, Dialog_Switches, 10, 4, Dialog_Name, 15, 1, Constructs_Cntrl}},
        {"dialog without brace", "dialog", "dialog test", Dialog, "", lvl, 0, false, "",
         finding(3, 7, "Dialog", "Dialog missing opening bracket, will result in `creation error'"),
         {0, 6, Dialog_Keyword, 7, 4, Debug_Err}},
        {"dialog other token", "dialog", "dialog test x", Dialog, "", lvl, 0, false, "",
         finding(3, 12, "Dialog", "Dialog missing opening bracket, will result in `creation error'"),
         {0, 6, Dialog_Keyword, 7, 4, Dialog_Name, 12, 1, Debug_Err}},
        {"dialog text after brace", "dialog", "dialog test { x", Dialog, "", lvl, 1, false, "",
         finding(3, 14, "Dialog", "Unexpected characters after opening bracket, will result in `creation error'"),
         {0, 6, Dialog_Keyword, 7, 4, Dialog_Name, 12, 1, Constructs_Cntrl, 14, 1, Debug_Err}},
        {"dialog without name", "dialog", "dialog ", Dialog, "", lvl, 0, false, "",
         finding(3, 7, "Dialog", "Dialog missing name and commands."), {0, 6, Debug_Err}},
        {"dialog switch only", "dialog", "dialog -l ", Dialog, "", lvl, 0, false, "",
         finding(3, 10, "Dialog", "Dialog missing name and commands."), {0, 6, Dialog_Keyword, 7, 2, Dialog_Switches}},
        {"dialog name only", "dialog", "dialog test ", Dialog, "", lvl, 0, false, "",
         finding(1, 12, "Dialog", "Dialog missing actual commands."), {0, 6, Dialog_Keyword, 7, 4, Dialog_Name}},

        {"on me prefix", "on", "on me:1:join:#:{", Event, "join", "1 (me)", 1, false, "", "",
         {0, 2, On_Keyword, 3, 2, On_MePrefix, 8, 4, On_Event, 15, 1, Bracket_Open}},
        {"on without colons", "on", "on 1 join", Event, "", lvl, 0, false, "",
         finding(3, 3, "Event", "Erroneous On Event Block."), {0, 2, On_Keyword, 3, 6, Debug_Err}},
        {"on me without event", "on", "on me:join", Event, "", "me", 0, false, "",
         finding(3, 6, "Event", "Erroneous On Event Block."), {0, 2, On_Keyword, 3, 2, On_MePrefix, 6, 4, Debug_Err}},
        {"on misspelled event", "on", "on *:texx:*:#:{", Event, "texx", "*", 1, false, "",
         finding(3, 5, "Event", "Erroneous On Event Block. Misspelled event name?"),
         {0, 2, On_Keyword, 5, 9, Debug_Err, 14, 1, Bracket_Open}},
        {"on misspelled event, braces closed", "on", "on *:texx:*:#:{ echo }", Event, "texx", "*", 0, false, "",
         finding(3, 5, "Event", "Erroneous On Event Block. Misspelled event name?"), {0, 2, On_Keyword, 5, 17, Debug_Err}},
        {"on text without target, brace", "on", "on 1:TEXT:*:# {", Event, "text", "1", 1, false, "",
         finding(3, 12, "Event", "on text - target parameter is missing"),
         {0, 2, On_Keyword, 5, 4, Debug_Err, 14, 1, Bracket_Open}},
        {"on input without target, brace", "on", "on 1:INPUT:{", Event, "input", "1", 1, false, "",
         finding(3, 11, "Event", "On input: target parameter is missing") + "|" +
         finding(1, 12, "Event", "On Event missing actual commands."),
         {0, 2, On_Keyword, 5, 5, Debug_Err, 11, 1, Bracket_Open}},
        {"on without colons, brace", "on", "on 1 join {", Event, "", lvl, 1, false, "",
         finding(3, 3, "Event", "Erroneous On Event Block."), {0, 2, On_Keyword, 3, 7, Debug_Err, 10, 1, Bracket_Open}},
        {"on level only, brace after it", "on", "on 1:{", Event, "", "1", 1, false, "",
         finding(3, 5, "Event", "Erroneous On Event Block. Misspelled event name?"),
         {0, 2, On_Keyword, 5, 1, Bracket_Open}},
        {"on text without target, glued brace", "on", "on 1:TEXT:*:#{", Event, "text", "1", 0, false, "",
         finding(3, 12, "Event", "on text - target parameter is missing"), {0, 2, On_Keyword, 5, 4, Debug_Err}},
        {"on parseline", "on", "on *:PARSELINE:in:*:{", Event, "parseline", "*", 1, false, "", "",
         {0, 2, On_Keyword, 5, 9, On_Event, 20, 1, Bracket_Open}},
        {"on join without target", "on", "on *:join:", Event, "join", "*", 0, false, "",
         finding(3, 10, "Event", "on join: target parameter is missing") + "|" +
         finding(1, 10, "Event", "On Event missing actual commands."), {0, 2, On_Keyword, 5, 4, Debug_Err}},
        {"on text without target", "on", "on *:text:*:", Event, "text", "*", 0, false, "",
         finding(3, 12, "Event", "on text - target parameter is missing"), {0, 2, On_Keyword, 5, 4, Debug_Err}},
        {"on alone", "on", "on ", Event, "", lvl, 0, false, "",
         finding(3, 3, "Event", "On Event missing name and commands."), {0, 2, On_Keyword}},
        {"on level only", "on", "on 1:", Event, "", "1", 0, false, "",
         finding(3, 5, "Event", "On Event missing name and commands."), {0, 2, On_Keyword}},
        {"on without commands", "on", "on 1:start:", Event, "start", "1", 0, false, "",
         finding(1, 11, "Event", "On Event missing actual commands."), {0, 2, On_Keyword, 5, 5, On_Event}},
        {"on spaces before brace", "on", "on 1:start:  {", Event, "start", "1", 1, false, "", "",
         {0, 2, On_Keyword, 5, 5, On_Event, 13, 1, Bracket_Open}},
        {"on variable target", "on", "on @1:join:%c:{", Event, "join", "@1", 1, false, "%c@11-13", "",
         {0, 2, On_Keyword, 6, 4, On_Event, 11, 2, Variable, 14, 1, Bracket_Open}},

        {"menu", "menu", "menu channel,nicklist {", Menu, "channel,nicklist", lvl, 1, false, "", "",
         {0, 4, On_Keyword, 22, 1, Constructs_Cntrl}},
        {"menu other targets", "menu", "menu @win,MenuBar,STATUS {", Menu, "@win,MenuBar,STATUS", lvl, 1, false, "", "",
         {0, 4, On_Keyword, 25, 1, Constructs_Cntrl}},
        {"menu incomplete", "menu", "menu channel", Menu, "", lvl, 0, false, "",
         finding(2, 5, "Menu", "Incomplete Menu event."), {0, 4, On_Keyword, 5, 7, Debug_Warn}},
        {"menu block missing", "menu", "menu channel ", Menu, "channel", lvl, 0, false, "",
         finding(2, 13, "Menu", "Menu block is missing.") + "|" + finding(3, 13, "Menu", "Expecting `{' after menu targets"),
         {0, 4, On_Keyword, 12, 1, Debug_Warn}},
        {"menu invalid target", "menu", "menu chan {", Menu, "chan", lvl, 1, false, "",
         finding(3, 5, "Menu", "`chan' is an invalid menu target."), {0, 4, On_Keyword, 5, 4, Debug_Err, 10, 1, Constructs_Cntrl}},
        {"menu star", "menu", "menu *,query {", Menu, "*,query", lvl, 1, false, "",
         finding(2, 7, "Menu", "`*' target overrides all other targets."),
         {0, 4, On_Keyword, 7, 5, Debug_Warn, 13, 1, Constructs_Cntrl}},
        {"menu star reported once", "menu", "menu query,*,Status,x {", Menu, "query,*,Status,x", lvl, 1, false, "",
         finding(2, 5, "Menu", "`*' target overrides all other targets.") + "|" +
         finding(3, 20, "Menu", "`x' is an invalid menu target."),
         {0, 4, On_Keyword, 5, 5, Debug_Warn, 13, 6, Debug_Warn, 20, 1, Debug_Err, 22, 1, Constructs_Cntrl}},
        {"menu without targets", "menu", "menu ", Menu, "", lvl, 0, false, "",
         finding(3, 5, "Menu", "On Menu missing name and commands."), {0, 4, Debug_Err}},
        {"menu text after brace", "menu", "menu query { x", Menu, "query", lvl, 1, false, "",
         finding(3, 13, "Menu", "Unexpected characters after opening bracket."),
         {0, 4, On_Keyword, 11, 1, Constructs_Cntrl, 13, 1, Debug_Err}},
        {"menu other token", "menu", "menu query x", Menu, "query", lvl, 0, false, "",
         finding(3, 11, "Menu", "Expecting `{' after menu targets"), {0, 4, On_Keyword, 11, 1, Debug_Err}},

        {"raw", "raw", "raw 001:*:{", Raw, "*", "001", 1, false, "", "", {0, 3, Raw_Keyword, 10, 1, Bracket_Open}},
        {"raw without commands", "raw", "raw 001:*:", Raw, "*", "001", 0, false, "",
         finding(1, 10, "Raw", "Raw Event missing actual commands."), {0, 3, Debug_Info}},
        {"raw spaces only", "raw", "raw 001:*:   ", Raw, "*", "001", 0, false, "", "", {0, 3, Raw_Keyword}},
        {"raw variable with text", "raw", "raw 001:%x y:{", Raw, "%x y", "001", 1, false, "",
         finding(3, 8, "Raw", "Matchtext containing variables and text must be enclosed by the $() identifier."),
         {0, 3, Raw_Keyword, 8, 4, Debug_Err, 13, 1, Bracket_Open}},
        {"raw variable", "raw", "raw 001:%x:{", Raw, "%x", "001", 1, false, "%x@8-10", "",
         {0, 3, Raw_Keyword, 8, 2, Variable, 11, 1, Bracket_Open}},
        {"raw alone", "raw", "raw ", Raw, "", lvl, 0, false, "",
         finding(3, 4, "Raw", "Raw Event missing numeric, name, and commands."), {0, 3, Debug_Err}},
        {"raw without colon", "raw", "raw 001", Raw, "", "001", 0, false, "",
         finding(3, 0, "Raw", "Raw Event missing name and commands."), {0, 3, Debug_Err}},
        {"raw without name", "raw", "raw 001:*", Raw, "", "001", 0, false, "",
         finding(3, 8, "Raw", "Raw Event missing name and commands."), {0, 3, Debug_Err}},
        {"raw without name, brace", "raw", "raw 311:* {", Raw, "", "311", 1, false, "",
         finding(3, 8, "Raw", "Raw Event missing name and commands."), {0, 3, Debug_Err, 10, 1, Bracket_Open}},
        {"raw without name, glued brace", "raw", "raw 311:*{", Raw, "", "311", 0, false, "",
         finding(3, 8, "Raw", "Raw Event missing name and commands."), {0, 3, Debug_Err}},

        {"ctcp star", "ctcp", "ctcp *:PING:*,#,?:{", Ctcp, "PING", "*", 1, false, "", finding(3, 18, "Ctcp", wildStar),
         {0, 4, Ctcp_Keyword, 14, 1, Debug_Warn, 16, 1, Debug_Warn, 18, 1, Bracket_Open}},
        {"ctcp query", "ctcp", "ctcp *:PING:?,bob,#chan:{", Ctcp, "PING", "*", 1, false, "",
         finding(3, 24, "Ctcp", "Wildcard ? overrides all other query targets, making them pointless."),
         {0, 4, Ctcp_Keyword, 14, 3, Debug_Warn, 24, 1, Bracket_Open}},
        {"ctcp hash", "ctcp", "ctcp *:PING:#,#chan:{", Ctcp, "PING", "*", 1, false, "",
         finding(3, 20, "Ctcp", "Wildcard # overrides all other channels targets, making them pointless."),
         {0, 4, Ctcp_Keyword, 14, 5, Debug_Warn, 20, 1, Bracket_Open}},
        {"ctcp walk stops at the field", "ctcp", "ctcp *:PING:*,#:", Ctcp, "PING", "*", 0, false, "",
         finding(3, 16, "Ctcp", wildStar) + "|" + finding(1, 16, "Ctcp", "Ctcp Event missing actual commands."),
         {0, 4, Debug_Info, 14, 1, Debug_Warn}},
        {"ctcp without commands", "ctcp", "ctcp *:PING:#:", Ctcp, "PING", "*", 0, false, "",
         finding(1, 14, "Ctcp", "Ctcp Event missing actual commands."), {0, 4, Debug_Info}},
        {"ctcp alone", "ctcp", "ctcp ", Ctcp, "", lvl, 0, false, "",
         finding(3, 5, "Ctcp", "Ctcp Event missing numeric, matchtext, target, and commands."), {0, 4, Debug_Err}},
        {"ctcp without colon", "ctcp", "ctcp *", Ctcp, "", "*", 0, false, "",
         finding(3, 0, "Ctcp", "Ctcp Event missing matchtext, target, and commands."), {0, 4, Debug_Err}},
        {"ctcp without matchtext", "ctcp", "ctcp *:PING", Ctcp, "", "*", 0, false, "",
         finding(3, 7, "Ctcp", "Ctcp Event missing matchtext, target, and commands."), {0, 4, Debug_Err}},
        {"ctcp without target", "ctcp", "ctcp *:PING:", Ctcp, "PING", "*", 0, false, "",
         finding(3, 12, "Ctcp", "Ctcp Event missing target and commands."), {0, 4, Debug_Err}},
        {"ctcp without target, brace", "ctcp", "ctcp 1:PING:{", Ctcp, "PING", "1", 1, false, "",
         finding(3, 12, "Ctcp", "Ctcp Event missing target and commands."), {0, 4, Debug_Err, 12, 1, Bracket_Open}},
        {"ctcp without target, spaces after the brace", "ctcp", "ctcp 1:PING: {  ", Ctcp, "PING", "1", 1, false, "",
         finding(3, 12, "Ctcp", "Ctcp Event missing target and commands."), {0, 4, Debug_Err, 13, 1, Bracket_Open}},
        {"ctcp variables with text", "ctcp", "ctcp *:%a b:%t u:{", Ctcp, "%a b", "*", 1, false, "",
         finding(3, 7, "Ctcp", "Matchtext containing variables and text must be enclosed by the $() identifier.") + "|" +
         finding(3, 12, "Ctcp", "Matchtext contains variables and text must be enclosed by the $() identifier"),
         {0, 4, Ctcp_Keyword, 7, 4, Debug_Err, 12, 4, Debug_Err, 17, 1, Bracket_Open}},
        {"ctcp variable target", "ctcp", "ctcp 2:%m:%t:{", Ctcp, "%m", "2", 1, false, "%m@7-9,%t@10-12", "",
         {0, 4, Ctcp_Keyword, 7, 2, Variable, 10, 2, Variable, 13, 1, Bracket_Open}},

        {"group on", "group start", "#g on", Root, "", lvl, 0, false, "", "", {0, 2, Group_Name, 3, 2, Group_Cntrl}},
        {"group OFF", "group start", " #grp OFF", Root, "", lvl, 0, false, "", "", {1, 4, Group_Name, 6, 3, Group_Cntrl}},
        {"group without name", "group start", "# g on", Root, "", lvl, 0, false, "",
         finding(3, 1, "Root", "Group name and modifier are missing."), {0, 1, Debug_Err}},
        {"group without modifier", "group start", "#g ", Root, "", lvl, 0, false, "",
         finding(3, 3, "Root", "Group missing group modifier. Possible options are: `on', `off'."), {0, 3, Debug_Err}},
        {"group start with end", "group start", "#g end", Root, "", lvl, 0, false, "",
         finding(3, 6, "Root", "Unrecognized group modifier. Possible options are: `on', `off'."),
         {0, 2, Group_Name, 3, 3, Debug_Err}},
        {"group unknown modifier and more", "group start", "#g bad x", Root, "", lvl, 0, false, "",
         finding(3, 6, "Root", "Unrecognized group modifier. Possible options are: `on', `off'."),
         {0, 2, Group_Name, 3, 5, Debug_Err}},
        {"group token after modifier", "group start", "#g on  x", Root, "", lvl, 0, false, "",
         finding(3, 7, "Root", "Unrecognized token after group modifier."),
         {0, 2, Group_Name, 3, 2, Group_Cntrl, 7, 1, Debug_Err}},
        {"group end", "group end", "#g END", Root, "", lvl, 0, false, "", "", {0, 2, Group_Name, 3, 3, Group_Cntrl}},
        {"group end with on", "group end", "#g on", Root, "", lvl, 0, false, "",
         finding(3, 5, "Root", "Unrecognized group modifier. Possible options are: `end'."),
         {0, 2, Group_Name, 3, 2, Debug_Err}},
        {"group end without modifier", "group end", "#g", Root, "", lvl, 0, false, "",
         finding(3, 2, "Root", "Group missing group modifier. Possible options are: `end'."), {0, 2, Debug_Err}},
    };
    // clang-format on
    for (const Row &r : rows)
        QTest::addRow("%s", r.tag) << QString::fromLatin1(r.check) << r.text << r.kind << r.name << r.level << r.depth
                                   << r.localAlias << r.vars << r.findings << r.runs;
}

// Runs one row. The level is preset to "old" so a row can show whether its header writes a level,
// and the chosen check is then called through its member pointer.
void TestScanHeader::header()
{
    QFETCH(QString, check);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, level);
    QFETCH(int, depth);
    QFETCH(bool, localAlias);
    QFETCH(QString, vars);
    QFETCH(QString, findings);
    QFETCH(QVector<int>, runs);

    ScannerHarness h(ScannerHarness::RemoteScript);
    h.prepare(text);
    MSyntaxer &s = *h.remote();
    s.curData->level = QStringLiteral("old");
    (s.*checkNamed(check))();
    QCOMPARE(s.curData->kind, kind);
    QCOMPARE(s.curData->name, name);
    QCOMPARE(s.curData->level, level);
    QCOMPARE(s.curData->depth, depth);
    // openBraces is filled only by alias, on, raw and ctcp headers, one entry per open block. Its
    // size must equal depth for those kinds and be zero for dialog, menu and group lines, even
    // when they open a block.
    QCOMPARE(s.curData->openBraces.size(), kind == Alias || kind == Event || kind == Raw || kind == Ctcp ? depth : 0);
    // Each recorded entry is a column that holds a "{": 15 for "alias -l greet {".
    for (const int brace : s.curData->openBraces)
        QCOMPARE(text.at(brace), QLatin1Char('{'));
    QCOMPARE(s.curData->localAlias, localAlias);
    QCOMPARE(varsText(s.curData), vars);
    QCOMPARE(findingsText(h.findings()), findings);
    const QString colours = coloursDiffer(h, runs, text.length(), true);
    QVERIFY2(colours.isEmpty(), qPrintable(colours));
    // The check must leave the line's text as prepared.
    QCOMPARE(s.text, text);
}

namespace {

// A remote script in a code view, as a document window holds it.
struct Script {
    // The new MSyntaxer, parented to the view, is stored as the view's syntaxer and also given to
    // the recorder. Members are built in declaration order, so theme exists before view and view
    // before recorder; reordering the fields below would build recorder from a view not yet
    // constructed.
    Script() : recorder(view.syntaxer = new MSyntaxer(&view)) {}
    // Block data of line n, counted from 0.
    MBlockData *line(int n) const { return blockData(view.document()->findBlockByNumber(n)); }
    // Replaces the text of one line, as typing over it would.
    void replaceLine(int n, const QString &text)
    {
        // The cursor starts at line n and selects to the line's end, and insertText replaces that
        // selection in one edit. headerAfterEdit relies on the line keeping the same data object
        // afterwards.
        QTextCursor c(view.document()->findBlockByNumber(n));
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(text);
    }

    DistinctTheme theme;
    MslTextEditor view{nullptr};
    CheckerRecorder recorder;
};

} // namespace

// Each row starts from a header with a block under it and types another header over the header
// line. The columns are what the line's block data holds after that edit.
void TestScanHeader::headerAfterEdit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("detail"); // read for events only
    QTest::addColumn<bool>("localAlias");

    // clang-format off
    QTest::addRow("event to event without detail") << "on 1:TEXT:hi:#:{" << "on 1:JOIN:#:{" << int(Event) << "join" << "1" << "" << false;
    // A target with no matchtext after it leaves detail empty.
    QTest::addRow("event to open without matchtext") << "on 1:TEXT:hi:#:{" << "on 1:OPEN:?:{" << int(Event) << "open" << "1" << "" << false;
    // An unknown event still has its name stored lower-cased.
    QTest::addRow("event to unknown event") << "on 1:TEXT:hi:#:{" << "on 1:TEXX:hi:#:{" << int(Event) << "texx" << "1" << "" << false;
    // With the fields cut off, no name is stored, but the kind and level remain.
    QTest::addRow("event to missing fields") << "on 1:TEXT:hi:#:{" << "on 1:TEXT" << int(Event) << "" << "1" << "" << false;
    // A dialog event's detail is its name and events joined by " : ".
    QTest::addRow("event to dialog event") << "on 1:TEXT:hi:#:{" << "on 1:DIALOG:d:init:1:{" << int(Event) << "dialog" << "1" << "d : init" << false;
    QTest::addRow("event matchtext changed") << "on 1:TEXT:hi:#:{" << "on 1:TEXT:bye:#:{" << int(Event) << "text" << "1" << "bye" << false;
    // A me prefix adds " (me)" after the level read from the next field.
    QTest::addRow("event level to me") << "on 1:TEXT:hi:#:{" << "on me:2:TEXT:hi:#:{" << int(Event) << "text" << "2 (me)" << "hi" << false;
    // Replacing the header drops that suffix.
    QTest::addRow("event me level dropped") << "on me:1:TEXT:hi:#:{" << "on 3:TEXT:hi:#:{" << int(Event) << "text" << "3" << "hi" << false;
    QTest::addRow("alias to event") << "alias greet {" << "on 1:NOTICE:*x*:?:{" << int(Event) << "notice" << "1" << "*x*" << false;
    // The local flag follows the new switches, and an alias line that began as an alias holds an
    // empty level.
    QTest::addRow("local alias dropped") << "alias -l greet {" << "alias greet {" << int(Alias) << "greet" << "" << "" << false;
    QTest::addRow("local alias added") << "alias greet {" << "alias -l hello {" << int(Alias) << "hello" << "" << "" << true;
    // Turning an event into an alias keeps the level "1" the event wrote.
    QTest::addRow("event to alias") << "on 1:TEXT:hi:#:{" << "alias greet {" << int(Alias) << "greet" << "1" << "" << false;
    QTest::addRow("raw fields") << "raw 001:*:{" << "raw 002:hello:{" << int(Raw) << "hello" << "002" << "" << false;
    // The ctcp matchtext is stored as written, in capitals.
    QTest::addRow("ctcp fields") << "ctcp *:PING:*:{" << "ctcp 5:TIME:#:{" << int(Ctcp) << "TIME" << "5" << "" << false;
    QTest::addRow("menu targets") << "menu channel {" << "menu query,nicklist {" << int(Menu) << "query,nicklist" << "" << "" << false;
    // clang-format on
}

void TestScanHeader::headerAfterEdit()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, level);
    QFETCH(QString, detail);
    QFETCH(bool, localAlias);

    Script script;
    script.view.setPlainText(QStringLiteral("; head\n") + before + QStringLiteral("\n  x\n}"));
    // Kept so the check after the edit can see that the same data object was checked again, rather
    // than a new one given to the line.
    const MBlockData *const header = script.line(1);
    script.replaceLine(1, after);
    QCOMPARE(script.line(1), header); // the same line, checked again
    // blockOpened must stay set for every row, including one whose new header has no brace.
    QVERIFY(header->blockOpened);
    QCOMPARE(header->kind, kind);
    QCOMPARE(header->name, name);
    QCOMPARE(header->level, level);
    // Detail is compared only for events, as the column's note says.
    if (kind == Event)
        QCOMPARE(header->detail, detail);
    QCOMPARE(header->localAlias, localAlias);
}

void TestScanHeader::fieldContinuationJoinsNoLine()
{
    // A header's fields stand before its block's "{", outside braces, so a
    // "$&" that ends one is rejected like any "$&" outside braces, with or
    // without spaces after it, and continues nothing: the next line is
    // checked as a line of its own.
    Script script;
    // Lines: 0 is an on header whose matchtext ends in "$&", 1 is "  echo", 2 is "}", 3 is a raw
    // header with "$& " and a space, and 4 is "}".
    script.view.setPlainText(QStringLiteral("on *:text:$(a $&:#:{\n  echo\n}\nraw 1:$(b $& :{\n}"));
    // continues stays 0 on each header and on the line after it, so neither the body line nor the
    // raw block's "}" is joined to a header.
    for (int n : {0, 3}) {
        const MBlockData *header = script.line(n);
        QCOMPARE(header->continues, 0);
        QVERIFY(header->blockOpened);
        QCOMPARE(script.line(n + 1)->continues, 0);
    }
    // The field text keeps its "$&": the on header's detail is "$(a $&", and the raw header's name
    // "$(b $& " keeps its trailing space.
    QCOMPARE(script.line(0)->name, QStringLiteral("text"));
    QCOMPARE(script.line(0)->detail, QStringLiteral("$(a $&"));
    QCOMPARE(script.line(3)->name, QStringLiteral("$(b $& "));
    // Recorder rows count lines from 1, so rows 1 and 4 are the two headers, blocks 0 and 3. No
    // other line may hold a finding.
    for (const ErrorRow &row : script.recorder.rows)
        QVERIFY2(row.line == 1 || row.line == 4, qPrintable(row.text));
    const QString oneLiner = QStringLiteral("The $& construct may not be used with one-liners.");
    // Columns count from 0: "$&" starts at 14 in "on *:text:$(a $&" and at 10 in "raw 1:$(b $&".
    // The one-liner message must be the first row on each header.
    for (const auto &at : {std::make_pair(1, 14), std::make_pair(4, 10)}) {
        const QList<ErrorRow> rows = script.recorder.rowsOnLine(at.first);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().text, oneLiner);
        QCOMPARE(rows.first().col, at.second);
    }
}

PENDRA_TEST_MAIN(TestScanHeader)
#include "tst_scanheader.moc"
