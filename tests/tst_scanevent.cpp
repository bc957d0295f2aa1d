/*
 * Checks the scan of the fields that follow an on-event name, one line at a time, and the name
 * table that scan depends on. eventFields_data lists lines grouped by the number
 * ScanEvent::eventGroup gives each event. eventFields places a remote-script harness on the event
 * name, runs checkOnEventParams alone and compares its return value, the position it stops at, the
 * stored name, detail and variables, the findings and the colour runs.
 * fieldIdentifierLeavesTheLineAlone covers a $() matchtext field. everyEventOfTheTableIsKnown pins
 * each event name to its group number.
 */
#include "msyntaxer.h"
#include "scanevent.h"
#include "scanexpect.h"
#include "testsupport.h"

// The fields of on-event headers, read with the scan position on the event name.
class TestScanEvent : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs these two slots by the _data suffix, so each row added in eventFields_data
    // becomes one run of eventFields.
    void eventFields_data();
    void eventFields();
    void fieldIdentifierLeavesTheLineAlone();
    void everyEventOfTheTableIsKnown();
};

namespace {

// Renders the variables recorded on the block as name@start-end, with "b" appended when the record
// is bare, joined by commas. Start is the column of the "%" and end is one past the last
// character, so "%m" at column 12 reads "%m@12-14". With no variables the result is an empty
// string, which is what most rows expect.
QString varsText(const MBlockData *d)
{
    QStringList out;
    for (const VarRec &v : d->vars)
        out << QStringLiteral("%1@%2-%3%4").arg(v.name).arg(v.start).arg(v.end).arg(v.bare ? "b" : "");
    return out.join(QLatin1Char(','));
}

// Builds the expected text of one finding in the Event category, so a row gives only the first
// argument, the column and the message. Rows that expect several findings join these with "|" in
// the order the scan reports them.
QString ev(int type, int col, const QString &text)
{
    return finding(type, col, "Event", text);
}

} // namespace

// Each row gives the line, the return value of checkOnEventParams, the position it leaves, the
// lower-cased event name and the detail it stores, then the variables, findings and colour runs.
// Columns count from the start of the line, so every position includes the five-character "on 1:"
// prefix, or six characters for "on $*:".
void TestScanEvent::eventFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("vars");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QVector<int>>("runs"); // from, count, category; every other position default

    // Several rows share these wildcard messages, and each is reported at the column just past the
    // target field's closing colon, which is also where the scan stops.
    const QString wildStar = QStringLiteral("Wildcard * overrides all other targets, making them pointless.");
    const QString wildQuery = QStringLiteral("Wildcard ? overrides all other query targets, making them pointless.");
    const QString wildHash = QStringLiteral("Wildcard # overrides all other channels targets, making them pointless.");

    // clang-format off
    // Reading the name.
    QTest::addRow("text") << "on 1:TEXT:*hi*:#:echo" << true << 17 << "text" << "*hi*" << "" << "" << QVector<int>{5, 4, On_Event};
    // The case of the event name is ignored: "TEXT" and "Text" both store "text", and the run
    // keeps the name's width as written.
    QTest::addRow("mixed case") << "on 1:Text:x:#:" << true << 14 << "text" << "x" << "" << "" << QVector<int>{5, 4, On_Event};
    // An unknown name is still stored lower-cased, but the call returns false and leaves the
    // position on the name's first character, with no finding and no colour.
    QTest::addRow("unknown name") << "on 1:FOO:x:" << false << 5 << "foo" << "" << "" << "" << QVector<int>{};
    // Without a colon after it, no name is stored at all, so a name is taken only once its field
    // is closed.
    QTest::addRow("no colon after name") << "on 1:TEXT" << false << 5 << "" << "" << "" << "" << QVector<int>{};
    // Group 1.
    QTest::addRow("g1 matchtext missing") << "on 1:TEXT:hello" << true << 15 << "text" << "" << ""
        << ev(3, 10, "on text matchtext parameter is missing") << QVector<int>{5, 4, Debug_Err};
    // Here the matchtext is closed but the target field is empty at the end of the line. The call
    // returns false and stops at 18, the line's length, whereas an unclosed matchtext in the row
    // above still returns true. Both rows colour the event name as an error instead of On_Event.
    QTest::addRow("g1 target missing") << "on 1:NOTICE:hello:" << false << 18 << "notice" << "hello" << ""
        << ev(3, 18, "on notice - target parameter is missing") << QVector<int>{5, 6, Debug_Err};
    // The target runs to the next colon whatever it holds, so "echo a" is the target and the scan
    // stops at 20, after its colon, leaving "b".
    QTest::addRow("g1 target up to next colon") << "on 1:TEXT:hi:echo a:b" << true << 20 << "text" << "hi" << "" << "" << QVector<int>{5, 4, On_Event};
    // A matchtext that is only a variable is recorded and coloured as Variable. "%m" spans columns
    // 12 to 14 because "on 1:ACTION:" is twelve characters long.
    QTest::addRow("g1 matchtext variable") << "on 1:ACTION:%m:#:" << true << 17 << "action" << "%m" << "%m@12-14" << ""
        << QVector<int>{5, 6, On_Event, 12, 2, Variable};
    // A variable followed by other text in the matchtext is an error over the whole field, columns
    // 10 to 14, while the name keeps its On_Event colour.
    QTest::addRow("g1 matchtext variable with text") << "on 1:TEXT:%a b:#:" << true << 17 << "text" << "%a b" << ""
        << ev(3, 10, "on text - matchtext containing variables and text must be enclosed by the $() identifier.")
        << QVector<int>{5, 4, On_Event, 10, 4, Debug_Err};
    // The same mix in the target field gives a differently worded message at the target's column,
    // 12.
    QTest::addRow("g1 target variable with text") << "on 1:TEXT:x:%a b:" << true << 17 << "text" << "x" << ""
        << ev(3, 12, "matchtext contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 4, On_Event, 12, 4, Debug_Err};
    // Trace: "on 1:TEXT:x:" ends at 12, so "*" is at 12, "#a" at 14 and "?" at 17. Every other
    // target is coloured as a warning, the star itself is not, and one finding is placed at 19,
    // just past the field's colon.
    QTest::addRow("g1 star") << "on 1:TEXT:x:*,#a,?:" << true << 19 << "text" << "x" << "" << ev(3, 19, wildStar)
        << QVector<int>{5, 4, On_Event, 14, 2, Debug_Warn, 17, 1, Debug_Warn};
    // A repeated star counts as an overridden target: the second "*" at 14 is coloured, the first
    // is not, and the message appears once.
    QTest::addRow("g1 second star coloured") << "on 1:TEXT:x:*,*:" << true << 16 << "text" << "x" << "" << ev(3, 16, wildStar)
        << QVector<int>{5, 4, On_Event, 14, 1, Debug_Warn};
    // A leading "?" overrides only query targets, so channel names after it raise nothing.
    QTest::addRow("g1 query before channels") << "on 1:TEXT:x:?,#a,#b:" << true << 20 << "text" << "x" << "" << "" << QVector<int>{5, 4, On_Event};
    // A leading "#" overrides only channel targets: "#a" at 14 is coloured, while the query target
    // "?x" is left alone.
    QTest::addRow("g1 hash") << "on 1:TEXT:x:#,#a,?x:" << true << 20 << "text" << "x" << "" << ev(3, 20, wildHash)
        << QVector<int>{5, 4, On_Event, 14, 2, Debug_Warn};
    // After "?", a plain name such as "x" counts as a query target and is warned.
    QTest::addRow("g1 query") << "on 1:TEXT:x:?,x:" << true << 16 << "text" << "x" << "" << ev(3, 16, wildQuery)
        << QVector<int>{5, 4, On_Event, 14, 1, Debug_Warn};
    // With both wildcards present, "?" at 12 and "#" at 14 each mark their own kind. "#a" at 16 is
    // overridden by "#" and "n" at 19 by "?". The query message comes before the channel message,
    // and both are at 21.
    QTest::addRow("g1 query and hash") << "on 1:TEXT:x:?,#,#a,n:" << true << 21 << "text" << "x" << "" << ev(3, 21, wildQuery) + "|" + ev(3, 21, wildHash)
        << QVector<int>{5, 4, On_Event, 16, 2, Debug_Warn, 19, 1, Debug_Warn};
    // A wildcard alone in the field overrides nothing, so there is no warning.
    QTest::addRow("g1 single star") << "on 1:TEXT:x:*:" << true << 14 << "text" << "x" << "" << "" << QVector<int>{5, 4, On_Event};
    // The wildcard walk covers only the target field. The colon in "echo a:b" does not extend it,
    // and the scan ends at 17.
    QTest::addRow("g1 walk stops at the field") << "on 1:TEXT:x:*,#a:echo a:b" << true << 17 << "text" << "x" << "" << ev(3, 17, wildStar)
        << QVector<int>{5, 4, On_Event, 14, 2, Debug_Warn};
    QTest::addRow("g1 hash walk stops at the field") << "on 1:TEXT:x:#,#a:echo a:b" << true << 17 << "text" << "x" << "" << ev(3, 17, wildHash)
        << QVector<int>{5, 4, On_Event, 14, 2, Debug_Warn};
    // Group 2.
    // A regular expression as matchtext (the "$" prefix on the level) runs to
    // its closing "/": a ":" in the pattern is no field end. Without the
    // prefix the field ends at the first ":" as ever.
    QTest::addRow("g1 regex holding a colon") << "on $*:TEXT:/^(\\d+):(\\d+)$/i:#:echo" << true << 30 << "text"
        << "/^(\\d+):(\\d+)$/i" << "" << "" << QVector<int>{6, 4, On_Event};
    // Trace: with "$*:" the name starts at 6. The pattern, escaped slashes included, is taken as
    // one field up to its closing "/" and flags, so the "://" inside it does not end the field.
    // The field's colon is at 31, and the "#:" target takes the scan to 34.
    QTest::addRow("g1 regex with escaped slashes") << "on $*:ACTION:/https?:\\/\\/\\S+/Si:#:echo" << true << 34
        << "action" << "/https?:\\/\\/\\S+/Si" << "" << "" << QVector<int>{6, 6, On_Event};
    // A leading "m" before the delimiter still marks a pattern, and the "(?:" inside it does not
    // end the field.
    QTest::addRow("g1 regex with another delimiter") << "on $*:TEXT:m/^!(\\w+)(?:\\s+(.*))?$/Si:#:echo" << true << 39
        << "text" << "m/^!(\\w+)(?:\\s+(.*))?$/Si" << "" << "" << QVector<int>{6, 4, On_Event};
    // With "m" the delimiter can be another character: here "@" closes the pattern, so "a:b" stays
    // inside it.
    QTest::addRow("g1 regex delimited by @") << "on $*:TEXT:m@^(a:b)@:#:echo" << true << 23 << "text" << "m@^(a:b)@"
        << "" << "" << QVector<int>{6, 4, On_Event};
    // Even under the "$" prefix, "me" ends at its first colon, and the target "#" takes the scan
    // to 16.
    QTest::addRow("g1 matchtext beginning with m") << "on $*:TEXT:me:#:echo" << true << 16 << "text" << "me"
        << "" << "" << QVector<int>{6, 4, On_Event};
    // Without "$" on the level, "/a:b/" is cut at its first colon: "/a" is the matchtext and "b/"
    // becomes the target. The scan ends at 16 with no finding.
    QTest::addRow("g1 slashes without the regex prefix") << "on *:TEXT:/a:b/:#:echo" << true << 16 << "text" << "/a"
        << "" << "" << QVector<int>{5, 4, On_Event};
    // Pattern reading also applies to group 4 events, whose only field is the matchtext; the scan
    // stops at 35, just past the pattern's colon.
    QTest::addRow("g4 regex holding a colon") << "on $*:SNOTICE:/connecting: (\\S+)/i:echo" << true << 35
        << "snotice" << "/connecting: (\\S+)/i" << "" << "" << QVector<int>{6, 7, On_Event};
    // Group 2 events have no fields after the name, so the scan stops at 11, right after the
    // name's colon, and "echo" is left for the commands.
    QTest::addRow("g2 start") << "on 1:START:echo" << true << 11 << "start" << "" << "" << "" << QVector<int>{5, 5, On_Event};
    // Group 3.
    QTest::addRow("g3 channels") << "on 1:JOIN:#a,#b:" << true << 16 << "join" << "" << "" << "" << QVector<int>{5, 4, On_Event};
    // In group 3 the target field is the only field. Its wildcard finding takes 2 as first
    // argument and one message shared by "#" and "*", unlike group 1, which words them separately.
    QTest::addRow("g3 hash wildcard") << "on 1:JOIN:#,#a:" << true << 15 << "join" << "" << ""
        << ev(2, 15, "On join: Wildcard # or * overrides all other targets, making them pointless.")
        << QVector<int>{5, 4, On_Event, 12, 2, Debug_Warn};
    // A "*" anywhere in the list overrides every other item, before or after it: "a" at 10 and
    // "#b" at 14 are both coloured.
    QTest::addRow("g3 star wildcard colours all others") << "on 1:PART:a,*,#b:" << true << 17 << "part" << "" << ""
        << ev(2, 17, "On part: Wildcard # or * overrides all other targets, making them pointless.")
        << QVector<int>{5, 4, On_Event, 10, 1, Debug_Warn, 14, 2, Debug_Warn};
    // As in group 1, the walk ends at the field's colon, so "x:y" in the commands is ignored.
    QTest::addRow("g3 walk stops at the field") << "on 1:JOIN:#,#a:echo x:y" << true << 15 << "join" << "" << ""
        << ev(2, 15, "On join: Wildcard # or * overrides all other targets, making them pointless.")
        << QVector<int>{5, 4, On_Event, 12, 2, Debug_Warn};
    // Items that do not begin with "#" are channel errors: "a" at 10 and "c" at 15 each get a
    // finding and an error run, while "#b" passes.
    QTest::addRow("g3 bad channel") << "on 1:JOIN:a,#b,c:" << true << 17 << "join" << "" << ""
        << ev(3, 10, "On join: Invalid channel name in target.") + "|" + ev(3, 15, "On join: Invalid channel name in target.")
        << QVector<int>{5, 4, On_Event, 10, 1, Debug_Err, 15, 1, Debug_Err};
    // An empty item before a comma is reported at its column, 10, but it has no width, so no run
    // is coloured.
    QTest::addRow("g3 empty item") << "on 1:JOIN:,#b:" << true << 14 << "join" << "" << ""
        << ev(3, 10, "On join: Invalid channel name in target.") << QVector<int>{5, 4, On_Event};
    // A target that is only a variable is recorded, "%chan" from 10 to 15, and is not checked as a
    // channel name.
    QTest::addRow("g3 variable") << "on 1:JOIN:%chan:" << true << 16 << "join" << "" << "%chan@10-15" << ""
        << QVector<int>{5, 4, On_Event, 10, 5, Variable};
    QTest::addRow("g3 variable with text") << "on 1:KICK:%a b:" << true << 15 << "kick" << "" << ""
        << ev(3, 10, "on kick: matchtext contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 4, On_Event, 10, 4, Debug_Err};
    // When the line ends inside the target field, the finding sits at the field's start, 8, and
    // the name is coloured as an error. The call still returns true, with the position at the
    // line's end.
    QTest::addRow("g3 missing") << "on 1:OP:#" << true << 9 << "op" << "" << ""
        << ev(3, 8, "on op: target parameter is missing") << QVector<int>{5, 2, Debug_Err};
    // Group 4.
    QTest::addRow("g4 matchtext") << "on 1:SOCKREAD:sock*:" << true << 20 << "sockread" << "sock*" << "" << "" << QVector<int>{5, 8, On_Event};
    // Group 4 events such as chat take only a matchtext, so the variable-with-text error is
    // reported on that field and it is kept as detail.
    QTest::addRow("g4 variable with text") << "on 1:CHAT:%a b:" << true << 15 << "chat" << "%a b" << ""
        << ev(3, 10, "On chat: matchtext contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 4, On_Event, 10, 4, Debug_Err};
    // An unclosed matchtext at the end of the line is reported at 14, where the field starts, and
    // the name turns to an error colour.
    QTest::addRow("g4 missing") << "on 1:SOCKREAD:x" << true << 15 << "sockread" << "" << ""
        << ev(3, 14, "On sockread: matchtext parameter is missing") << QVector<int>{5, 8, Debug_Err};
    // Group 5.
    QTest::addRow("g5 bad target") << "on 1:INPUT:chan:" << true << 16 << "input" << "" << ""
        << ev(3, 11, "On input: Invalid target parameter, must be one of the following: *, #, ?, =, !, @.")
        << QVector<int>{5, 5, On_Event, 11, 4, Debug_Err};
    // An empty target gets the same message as a wrong one, at column 11, with no run because the
    // field has no width.
    QTest::addRow("g5 empty target") << "on 1:INPUT::" << true << 12 << "input" << "" << ""
        << ev(3, 11, "On input: Invalid target parameter, must be one of the following: *, #, ?, =, !, @.")
        << QVector<int>{5, 5, On_Event};
    // A single character from the list passes, and "@" may be followed by a window name, as "@win"
    // in the next row shows.
    QTest::addRow("g5 channel") << "on 1:INPUT:#:" << true << 13 << "input" << "" << "" << "" << QVector<int>{5, 5, On_Event};
    QTest::addRow("g5 window") << "on 1:TABCOMP:@win:" << true << 18 << "tabcomp" << "" << "" << "" << QVector<int>{5, 7, On_Event};
    QTest::addRow("g5 variable with text") << "on 1:ACTIVE:%a b:" << true << 17 << "active" << "" << ""
        << ev(3, 12, "On active: target contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 6, On_Event, 12, 4, Debug_Err};
    // Group 6.
    QTest::addRow("g6 filename") << "on 1:FILESENT:*.txt:" << true << 20 << "filesent" << "" << "" << "" << QVector<int>{5, 8, On_Event};
    // The filename field must be closed by a colon; the open "x" is reported as missing at 13, its
    // start.
    QTest::addRow("g6 missing") << "on 1:GETFAIL:x" << true << 14 << "getfail" << "" << ""
        << ev(3, 13, "On getfail: filename parameter is missing") << QVector<int>{5, 7, Debug_Err};
    // Group 7.
    QTest::addRow("g7 as written") << "on 1:DCCSERVER:CHAT:" << true << 20 << "dccserver" << "" << ""
        << ev(3, 15, "On dccserver: Invalid DCC type parameter, must be one of the following: chat, send, or fserve.")
        << QVector<int>{5, 9, On_Event, 15, 4, Debug_Err};
    // The DCC type is matched as written against lower-case chat, send and fserve: "fserve"
    // passes, while "CHAT" in the row above is rejected.
    QTest::addRow("g7 fserve") << "on 1:DCCSERVER:fserve:" << true << 22 << "dccserver" << "" << "" << "" << QVector<int>{5, 9, On_Event};
    // No variable is accepted here: "%t" is an invalid type and is not recorded.
    QTest::addRow("g7 no variables") << "on 1:DCCSERVER:%t:" << true << 18 << "dccserver" << "" << ""
        << ev(3, 15, "On dccserver: Invalid DCC type parameter, must be one of the following: chat, send, or fserve.")
        << QVector<int>{5, 9, On_Event, 15, 2, Debug_Err};
    // An empty type at the end of the line is reported at 15, the line's end.
    QTest::addRow("g7 missing") << "on 1:DCCSERVER:" << true << 15 << "dccserver" << "" << ""
        << ev(3, 15, "On dccserver: DCC type parameter is missing") << QVector<int>{5, 9, Debug_Err};
    // Group 8.
    QTest::addRow("g8 target only") << "on 1:OPEN:?:echo" << true << 12 << "open" << "" << "" << "" << QVector<int>{5, 4, On_Event};
    // Group 8 has a target and an optional matchtext after it. With "*:" present, the detail holds
    // "*" and the scan moves to 14. In the row above, "echo" has no colon after it and is left as
    // commands, with the scan at 12.
    QTest::addRow("g8 with matchtext") << "on 1:OPEN:?:*:echo" << true << 14 << "open" << "*" << "" << "" << QVector<int>{5, 4, On_Event};
    QTest::addRow("g8 matchtext variable with text") << "on 1:OPEN:=:%a b:" << true << 17 << "open" << "%a b" << ""
        << ev(3, 12, "matchtext contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 4, On_Event, 12, 4, Debug_Err};
    // A target left open at the end of the line is reported at 10, the target's start.
    QTest::addRow("g8 missing") << "on 1:OPEN:?" << true << 11 << "open" << "" << ""
        << ev(3, 10, "On open: target parameter is missing") << QVector<int>{5, 4, Debug_Err};
    // Group 9.
    QTest::addRow("g9 target") << "on 1:CLOSE:=:echo" << true << 13 << "close" << "" << "" << "" << QVector<int>{5, 5, On_Event};
    // Group 9 takes only a target; when the line ends right after the name, it is reported missing
    // at 11.
    QTest::addRow("g9 missing") << "on 1:CLOSE:" << true << 11 << "close" << "" << ""
        << ev(3, 11, "On close: target parameter is missing") << QVector<int>{5, 5, Debug_Err};
    // Group 10.
    QTest::addRow("g10 both") << "on 1:HOTLINK:*x*:#:" << true << 19 << "hotlink" << "*x*" << "" << "" << QVector<int>{5, 7, On_Event};
    // Group 10 takes a matchtext and then a target. The matchtext is stored as detail even when
    // the target is missing.
    QTest::addRow("g10 target missing") << "on 1:HOTLINK:*x*:" << true << 17 << "hotlink" << "*x*" << ""
        << ev(3, 17, "On hotlink: target parameter is missing") << QVector<int>{5, 7, Debug_Err};
    QTest::addRow("g10 matchtext missing") << "on 1:VCMD:x" << true << 11 << "vcmd" << "" << ""
        << ev(3, 10, "On vcmd: matchtext parameter is missing") << QVector<int>{5, 4, Debug_Err};
    // Both fields can carry the variable-with-text error: the matchtext at 10 and the target at
    // 15, giving two findings in field order.
    QTest::addRow("g10 variables") << "on 1:VCMD:%a b:%t u:" << true << 20 << "vcmd" << "%a b" << ""
        << ev(3, 10, "On vcmd: matchtext contains variables and text must be enclosed by the $() identifier") + "|" +
           ev(3, 15, "On vcmd: target contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 4, On_Event, 10, 4, Debug_Err, 15, 4, Debug_Err};
    // Group 11.
    QTest::addRow("g11 keys") << "on 1:KEYDOWN:@w:13,27,*:" << true << 24 << "keydown" << "@w" << "" << "" << QVector<int>{5, 7, On_Event};
    // Keys must be numbers or "*": "a" at 19 and "b" at 21 each get an error run, but both
    // findings are placed at 16, the start of the key field.
    QTest::addRow("g11 bad keys") << "on 1:KEYDOWN:@w:13,a,b:" << true << 23 << "keydown" << "@w" << ""
        << ev(3, 16, "On keydown: Invalid key type") + "|" + ev(3, 16, "On keydown: Invalid key type")
        << QVector<int>{5, 7, On_Event, 19, 1, Debug_Err, 21, 1, Debug_Err};
    QTest::addRow("g11 empty keys") << "on 1:KEYUP:@w::" << true << 15 << "keyup" << "@w" << "" << "" << QVector<int>{5, 5, On_Event};
    // A window that is only a variable is recorded ("%w" from 11 to 13) and kept as detail, while
    // the key field at 14 with variable and text is an error.
    QTest::addRow("g11 variable keys") << "on 1:KEYUP:%w:%k x:" << true << 19 << "keyup" << "%w" << "%w@11-13" 
        << ev(3, 14, "On keyup: window parameter contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 5, On_Event, 11, 2, Variable, 14, 4, Debug_Err};
    QTest::addRow("g11 window missing") << "on 1:KEYUP:@w" << true << 13 << "keyup" << "" << ""
        << ev(3, 11, "On keyup: window parameter is missing") << QVector<int>{5, 5, Debug_Err};
    // A key field left open at the end of the line is reported at 14, after the window is already
    // stored as detail.
    QTest::addRow("g11 keys missing") << "on 1:KEYUP:@w:13" << true << 16 << "keyup" << "@w" << ""
        << ev(3, 14, "On keyup: key types parameter is missing") << QVector<int>{5, 5, Debug_Err};
    // Group 12.
    QTest::addRow("g12 logon") << "on 1:LOGON:*:" << true << 13 << "logon" << "" << "" << "" << QVector<int>{5, 5, On_Event};
    // Group 12 takes one matchtext field, which must be closed by a colon.
    QTest::addRow("g12 missing") << "on 1:LOGON:*" << true << 12 << "logon" << "" << ""
        << ev(3, 11, "On logon: matchtext parameter is missing") << QVector<int>{5, 5, Debug_Err};
    // Group 13.
    QTest::addRow("g13 all fields") << "on 1:DIALOG:d:sclick,Init:5-7,9:" << true << 32 << "dialog" << "d : sclick,Init" << "" << ""
        << QVector<int>{5, 6, On_Event, 14, 6, On_Event, 21, 4, On_Event};
    // Group 13 stores the dialog name and event list as detail, joined by " : ". Each event item
    // is coloured on its own, so an unknown "FOO" at 14 is an error, reported lower-cased, while
    // "init" at 18 stays On_Event.
    QTest::addRow("g13 bad event") << "on 1:DIALOG:d:FOO,init:*:" << true << 25 << "dialog" << "d : FOO,init" << ""
        << ev(3, 14, "'foo' is an invalid dialog event type.")
        << QVector<int>{5, 6, On_Event, 14, 3, Debug_Err, 18, 4, On_Event};
    // IDs are numbers or ranges: "x" at 21 and "y" at 23 are errors, with one finding at 19, the
    // field's start.
    QTest::addRow("g13 bad ids") << "on 1:DIALOG:d:init:1-x,y:" << true << 25 << "dialog" << "d : init" << ""
        << ev(3, 19, "On dialog: Invalid dialog ID")
        << QVector<int>{5, 6, On_Event, 14, 4, On_Event, 21, 1, Debug_Err, 23, 1, Debug_Err};
    QTest::addRow("g13 empty ids") << "on 1:DIALOG:d:init::" << true << 20 << "dialog" << "d : init" << "" << ""
        << QVector<int>{5, 6, On_Event, 14, 4, On_Event};
    // Ranges may be open on either side, so "-5" and "5-" both pass.
    QTest::addRow("g13 open ranges") << "on 1:DIALOG:d:init:-5,5-:" << true << 25 << "dialog" << "d : init" << "" << ""
        << QVector<int>{5, 6, On_Event, 14, 4, On_Event};
    // A name with variable and text is an error at 12, yet the event "*" after it is still
    // coloured as an event at 17.
    QTest::addRow("g13 variable name") << "on 1:DIALOG:%d x:*:*:" << true << 21 << "dialog" << "%d x : *" << ""
        << ev(3, 12, "on dialog - dialog name containing variables and text must be enclosed by the $() identifier.")
        << QVector<int>{5, 6, On_Event, 12, 4, Debug_Err, 17, 1, On_Event};
    QTest::addRow("g13 variable events") << "on 1:DIALOG:d:%e f:*:" << true << 21 << "dialog" << "d : %e f" << ""
        << ev(3, 14, "on dialog - event containing variables and text must be enclosed by the $() identifier.")
        << QVector<int>{5, 6, On_Event, 14, 4, Debug_Err};
    QTest::addRow("g13 name missing") << "on 1:DIALOG:d" << true << 13 << "dialog" << "" << ""
        << ev(3, 12, "on dialog - name parameter is missing") << QVector<int>{5, 6, Debug_Err};
    QTest::addRow("g13 events missing") << "on 1:DIALOG:d:" << true << 14 << "dialog" << "d" << ""
        << ev(3, 14, "on dialog - event parameter is missing.") << QVector<int>{5, 6, Debug_Err};
    // When the ID field is missing, the name becomes an error run, but the events already read
    // keep their colour and the detail already holds "d : init".
    QTest::addRow("g13 ids missing") << "on 1:DIALOG:d:init:" << true << 19 << "dialog" << "d : init" << ""
        << ev(3, 19, "on dialog - dialog ID parameter is missing") << QVector<int>{5, 6, Debug_Err, 14, 4, On_Event};
    // Group 14.
    QTest::addRow("g14 in") << "on 1:PARSELINE:in:*:echo" << true << 20 << "parseline" << "*" << "" << "" << QVector<int>{5, 9, On_Event};
    // The direction is compared without case, so "OUT" passes.
    QTest::addRow("g14 out in capitals") << "on 1:PARSELINE:OUT:*PING*:" << true << 26 << "parseline" << "*PING*" << "" << ""
        << QVector<int>{5, 9, On_Event};
    // Direction "*" is accepted, and a matchtext that is only a variable is recorded from 17 to
    // 19.
    QTest::addRow("g14 both ways, variable") << "on 1:PARSELINE:*:%m:" << true << 20 << "parseline" << "%m" << "%m@17-19" << ""
        << QVector<int>{5, 9, On_Event, 17, 2, Variable};
    // Any other direction is an error over its own width, and the matchtext after it is still read
    // into detail.
    QTest::addRow("g14 bad direction") << "on 1:PARSELINE:up:*:" << true << 20 << "parseline" << "*" << ""
        << ev(3, 15, "On parseline: Invalid direction parameter, must be one of the following: in, out, or *.")
        << QVector<int>{5, 9, On_Event, 15, 2, Debug_Err};
    QTest::addRow("g14 direction missing") << "on 1:PARSELINE:in" << true << 17 << "parseline" << "" << ""
        << ev(3, 15, "On parseline: direction parameter is missing") << QVector<int>{5, 9, Debug_Err};
    QTest::addRow("g14 matchtext missing") << "on 1:PARSELINE:in:*" << true << 19 << "parseline" << "" << ""
        << ev(3, 18, "On parseline: matchtext parameter is missing") << QVector<int>{5, 9, Debug_Err};
    QTest::addRow("g14 matchtext variable with text") << "on 1:PARSELINE:in:%a b:" << true << 23 << "parseline" << "%a b" << ""
        << ev(3, 18, "On parseline: matchtext contains variables and text must be enclosed by the $() identifier")
        << QVector<int>{5, 9, On_Event, 18, 4, Debug_Err};
    // clang-format on
}

// Runs one row. prepare gives the harness the line and sets the scan start one past the first
// colon, on the event name: 5 for "on 1:", 6 for "on $*:". checkOnEventParams is then called with
// no header check before it.
void TestScanEvent::eventFields()
{
    QFETCH(QString, line);
    QFETCH(bool, result);
    QFETCH(int, pos);
    QFETCH(QString, name);
    QFETCH(QString, detail);
    QFETCH(QString, vars);
    QFETCH(QString, findings);
    QFETCH(QVector<int>, runs);

    ScannerHarness h(ScannerHarness::RemoteScript);
    h.prepare(line, 0, line.indexOf(QLatin1Char(':')) + 1);
    MSyntaxer &s = *h.remote();
    s.curData->kind = Event; // as the on header leaves it
    // Cleared so the compared detail comes only from this call.
    s.curData->detail.clear();
    QCOMPARE(s.checkOnEventParams(), result);
    QCOMPARE(s.pos, pos);
    QCOMPARE(s.curData->name, name);
    QCOMPARE(s.curData->detail, detail);
    QCOMPARE(varsText(s.curData), vars);
    // findingsText renders the findings the harness collected, in the form the rows build with ev.
    QCOMPARE(findingsText(h.findings()), findings);
    // An empty string means the colours matched the runs; anything else is printed as the failure
    // message.
    const QString colours = coloursDiffer(h, runs, line.length(), true);
    QVERIFY2(colours.isEmpty(), qPrintable(colours));
    // The line and its length must be unchanged after the call, whatever fields were read.
    QCOMPARE(s.text, line);
    QCOMPARE(s.len, line.length());
}

void TestScanEvent::fieldIdentifierLeavesTheLineAlone()
{
    // The identifier of a field is read on its own; afterwards the scan goes on
    // in the line as it was, with the next field.
    ScannerHarness h(ScannerHarness::RemoteScript);
    const QString line = QStringLiteral("on 1:TEXT:$(%x $+ *):#,#a:echo");
    h.prepare(line, 0, 5);
    MSyntaxer &s = *h.remote();
    s.curData->kind = Event;
    QVERIFY(s.checkOnEventParams());
    QCOMPARE(s.text, line);
    QCOMPARE(s.len, line.length());
    // Trace: "on 1:TEXT:" is ten characters. The identifier field "$(%x $+ *)" fills 10 to 19 with
    // its colon at 20, and the target "#,#a" fills 21 to 24 with its colon at 25, so the scan ends
    // at 26.
    QCOMPARE(s.pos, 26);
    QCOMPARE(s.curData->detail, QStringLiteral("$(%x $+ *)"));
    // The target after the identifier field is checked as usual.
    QCOMPARE(h.categoryOver(23, 2), int(Debug_Warn));
    // Exactly one "#" wildcard message, so the target after the identifier was checked once.
    QCOMPARE(findingsText(h.findings()).count(QStringLiteral("Wildcard # overrides")), 1);

    // The harness is prepared again on a raw header with the scan at 8, the start of "$(a)". The
    // reference s was taken before this call and is used after it.
    h.prepare(QStringLiteral("raw 001:$(a):{"), 0, 8);
    // The field text is passed in as an argument, and the call must leave the scan position, text
    // and length as they were.
    s.checkMatchtextIdentifier(QStringLiteral("$(a)"));
    QCOMPARE(s.pos, 8);
    QCOMPARE(s.text, QStringLiteral("raw 001:$(a):{"));
    QCOMPARE(s.len, 14);
}

// A name's expected group is its list index plus one, so this list's order must follow the
// scanner's numbering; 0 means unknown.
void TestScanEvent::everyEventOfTheTableIsKnown()
{
    const QList<QStringList> groups = {
        {"action", "notice", "text"},
        {"load", "start", "midiend", "waveend", "mp3end", "agent", "exit", "connect", "disconnect", "connectfail", "dns",
         "nick", "nosound", "ping", "pong", "playend", "quit", "notify", "unotify", "unload", "usermode", "appactive"},
        {"help", "dehelp", "op", "deop", "voice", "devoice", "ban", "unban", "invite", "join", "kick", "mode",
         "servermode", "serverop", "rawmode", "topic", "part", "owner", "deowner"},
        {"wallops", "chat", "serv", "ctcpreply", "error", "signal", "snotice", "sockclose", "socklisten", "sockopen",
         "sockread", "sockwrite", "udpread"},
        {"active", "input", "tabcomp"},
        {"filercvd", "filesent", "sendfail", "getfail"},
        {"dccserver"},
        {"open"},
        {"close"},
        {"vcmd", "hotlink"},
        {"keydown", "keyup"},
        {"logon"},
        {"dialog"},
        {"parseline"},
    };
    int count = 0;
    for (int g = 0; g < groups.size(); ++g) {
        for (const QString &name : groups.at(g)) {
            QCOMPARE(ScanEvent::eventGroup(name), g + 1);
            ++count;
        }
    }
    // Fixes the size of this list, so a name dropped from it fails here instead of passing
    // unnoticed.
    QCOMPARE(count, 74);
    // A near-miss name, an upper-case name and an empty string all give 0.
    QCOMPARE(ScanEvent::eventGroup(QStringLiteral("texx")), 0);
    QCOMPARE(ScanEvent::eventGroup(QStringLiteral("TEXT")), 0); // the caller lower-cases
    QCOMPARE(ScanEvent::eventGroup(QString()), 0);
}

PENDRA_TEST_MAIN(TestScanEvent)
#include "tst_scanevent.moc"
