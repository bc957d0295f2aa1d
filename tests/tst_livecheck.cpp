// The live check, however a text got to be what it is, leaves what a fresh
// check of that text leaves: the same findings, colours and line records.
#include "livecheck.h"
#include "mblockdata.h"
#include "scriptgenerator.h"
#include "testsupport.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// Files per case and edits per file of the random run; PENDRA_LIVECHECK_FILES
// and PENDRA_LIVECHECK_SEED make a longer run locally.
constexpr int defaultFiles = 34;
constexpr int editsPerFile = 150;

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : fallback;
}

// A line's record in short: kind, depth, the flags that are set, then the
// identifiers recorded.
QString shortRecord(const MBlockData *d)
{
    if (!d)
        return QStringLiteral("(none)");
    static const char *const kinds[] = {"Root", "Alias", "Dialog", "Event", "Menu", "Raw", "Ctcp", "?", "Comment",
                                        "GroupStart", "GroupEnd"};
    QString out = QStringLiteral("%1 %2").arg(QLatin1String(kinds[qBound(0, d->kind, 10)])).arg(d->depth);
    const std::pair<bool, const char *> flags[] = {
        {d->oneLiner, " oneLiner"}, {d->continues == 1, " continues"}, {d->inComment == 1, " inComment"},
        {d->inGroup, " inGroup"},   {d->blockOpened, " opened"},       {d->blockClosed, " closed"},
    };
    for (const auto &f : flags) {
        if (f.first)
            out += QLatin1String(f.second);
    }
    for (const IdentRec &r : d->idents)
        out += QLatin1Char(' ') + r.name;
    return out;
}

QStringList shortRecords(const QTextDocument *doc)
{
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        out << shortRecord(blockData(b));
    return out;
}

// "line:col:type:text" of every finding the error list holds, by position.
QStringList findingList(const CheckerRecorder &recorder)
{
    QList<ErrorRow> rows = recorder.rows;
    std::stable_sort(rows.begin(), rows.end(), [](const ErrorRow &a, const ErrorRow &b) {
        return a.line != b.line ? a.line < b.line : a.col < b.col;
    });
    QStringList out;
    for (const ErrorRow &r : rows)
        out << QStringLiteral("%1:%2:%3:%4").arg(r.line).arg(r.col).arg(r.type).arg(r.text);
    return out;
}

// Loads the script and makes editsPerFile edits chosen by c, comparing the
// live state with a fresh check after each (with the end-of-document check on
// both sides after every edit when ticks); describes the first difference,
// empty when there is none.
QString editedAtRandom(LiveCheck &check, const QString &script, Choices &c, bool ticks)
{
    check.load(script);
    for (int e = 0; e < editsPerFile; ++e) {
        const QString before = check.text();
        check.randomEdit(c);
        if (ticks)
            check.tick();
        const QString difference = check.difference(ticks);
        if (!difference.isEmpty()) {
            return QStringLiteral("after edit %1\nscript:\n%2\nedits:\n%3\ntext before the last edit:\n%4\n%5")
                .arg(e + 1)
                .arg(script, check.edits().join(QLatin1Char('\n')), before, difference);
        }
    }
    return QString();
}

const QString invalidRoot =
    QStringLiteral("Invalid code at root level. If comment, consider prefixing with ';' or '/*'.");
const QString noCommands = QStringLiteral("Alias missing actual commands.");

} // namespace

class TestLiveCheck : public QObject
{
    Q_OBJECT

private slots:
    void editShapes_data();
    void editShapes();
    void randomEdits_data();
    void randomEdits();
    void realisticScripts_data();
    void realisticScripts();
};

// Edits of each shape that once left the live check behind a fresh one: the
// exact records and findings afterwards, then everything else compared with a
// fresh check of the same text.
void TestLiveCheck::editShapes_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("edits");
    QTest::addColumn<bool>("endCheck");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("findings");

    // The smallest case: deleting the line break after "; note" takes the
    // alias header into the comment, so the lines after it are root lines.
    QTest::addRow("remote: line break deleted after a comment")
        << false << "; note\nalias a {\n  echo hi\n}" << "remove(6, 1);" << false
        << QStringList{"Root 0", "Root 0", "Root 0"}
        << QStringList{"2:2:3:" + invalidRoot, "3:0:3:" + invalidRoot};
    QTest::addRow("alias file: line break deleted after a comment")
        << true << "; note\na {\n  echo hi\n}" << "remove(6, 1);" << false
        << QStringList{"Root 0", "Alias 0 oneLiner opened", "Alias 0 oneLiner opened"}
        << QStringList{"3:1:1:" + noCommands};

    // The merged line reads as the first line did, but the lines after it
    // now follow one brace fewer: the first of them is reported, and read
    // inside the block that closed too early.
    QTest::addRow("remote: selection across lines deleted")
        << false << "alias a {\n  if (x) {\n    echo b\n  }\n  echo c\n}" << "remove(9, 12);" << false
        << QStringList{"Alias 1 opened", "Root 0 closed", "Alias 1", "Root 0 closed"}
        << QStringList{"3:2:3:" + invalidRoot};
    QTest::addRow("alias file: selection across lines deleted")
        << true << "a {\n  if (x) {\n    echo b\n  }\n  echo c\n}" << "remove(3, 12);" << false
        << QStringList{"Alias 1 opened", "Root 0 closed", "Alias 0 oneLiner opened", "Alias 0 oneLiner opened"}
        << QStringList{"4:1:1:" + noCommands};
    QTest::addRow("remote: selection from mid line to mid line deleted")
        << false << "alias a {\n  echo a | if (x) {\n    echo b\n  }\n}" << "remove(8, 20);" << false
        << QStringList{"Alias 1 opened", "Alias 1", "Root 0 closed", "Root 0"}
        << QStringList{"4:0:3:" + invalidRoot};

    // The stale line used to reach the timer's end check as an open block.
    QTest::addRow("remote: line break deleted, end-of-document count")
        << false << "; note\nalias a {\n  echo hi\n; end" << "remove(6, 1);" << true
        << QStringList{"Root 0", "Root 0", "Root 0"} << QStringList{"2:2:3:" + invalidRoot};
    QTest::addRow("alias file: line break deleted, end-of-document count")
        << true << "; note\na {\n  echo hi\n; end" << "remove(6, 1);" << true
        << QStringList{"Root 0", "Alias 0 oneLiner opened", "Root 0"} << QStringList{};

    // "$&" groups: an edit on a group's last line re-checks that group, not
    // the group after it; lines pasted into a group are all checked; the
    // line after a group follows the group's last line, not its first.
    const QStringList twoGroups{"Alias 1 opened",    "Alias 1 continues", "Alias 1 $& $me",
                                "Alias 1 continues", "Alias 1 $&",        "Root 0 closed"};
    QTest::addRow("remote: typed on a group's last line before another group")
        << false << "alias a {\n  echo x $&\n  y\n  echo p $&\n  q\n}" << "insert(25, \" $me\");" << false
        << twoGroups << QStringList{};
    QTest::addRow("alias file: typed on a group's last line before another group")
        << true << "a {\n  echo x $&\n  y\n  echo p $&\n  q\n}" << "insert(19, \" $me\");" << false << twoGroups
        << QStringList{};
    const QStringList pasted{"Alias 1 opened", "Alias 1 continues", "Alias 1 $&", "Alias 1", "Alias 1",
                             "Root 0 closed"};
    QTest::addRow("remote: lines pasted into a group")
        << false << "alias a {\n  echo x $&\n  y\n}" << "insert(22, \"  z\\n  w\\n\");" << false << pasted
        << QStringList{};
    QTest::addRow("alias file: lines pasted into a group")
        << true << "a {\n  echo x $&\n  y\n}" << "insert(16, \"  z\\n  w\\n\");" << false << pasted
        << QStringList{};
    const QStringList joinedComment{"Alias 1 opened", "Alias 1 continues", "Alias 1 $&", "Alias 1 $y",
                                    "Root 0 closed"};
    QTest::addRow("alias file: a line joins the next, which opened a comment")
        << true << "a {\n  echo $x\n  /* c\n  echo $y\n}" << "replace(12, 1, \"&\");" << false << joinedComment
        << QStringList{};
    QTest::addRow("remote: a line joins the next, which opened a comment")
        << false << "alias a {\n  echo $x\n  /* c\n  echo $y\n}" << "replace(18, 1, \"&\");" << false
        << joinedComment << QStringList{};

    // A header edited until it is rejected or accepted while its body stays:
    // a header short of a field that ends in "{" still opens its block.
    const QStringList rawBlock{"Raw 1 opened", "Raw 1", "Root 0 closed"};
    QTest::addRow("remote: header edited until it is rejected")
        << false << "raw 311:*: {\n  echo -a $2\n}" << "remove(9, 1);" << false << rawBlock
        << QStringList{"1:8:3:Raw Event missing name and commands."};
    QTest::addRow("remote: header edited until it is accepted")
        << false << "on 1:INPUT:{\n  echo -a $1-\n}" << "insert(11, \"*:\");" << false
        << QStringList{"Event 1 opened", "Event 1", "Root 0 closed"} << QStringList{};
    QTest::addRow("remote: event name typed letter by letter")
        << false << "on *:T:*:#:{\n  msg # hi\n}" << "insert(6, \"E\"); insert(7, \"X\"); insert(8, \"T\");" << false
        << QStringList{"Event 1 opened", "Event 1", "Root 0 closed"} << QStringList{};
    QTest::addRow("remote: regex prefix typed before a matchtext holding a colon")
        << false << "on *:TEXT:/^a:b/i:#:{\n  msg # hi\n}" << "insert(3, \"$\");" << false
        << QStringList{"Event 1 opened", "Event 1", "Root 0 closed"} << QStringList{};
    QTest::addRow("alias file: brace typed below a definition")
        << true << "greet\n\n  echo -a hi\n}" << "insert(6, \"{\");" << false
        << QStringList{"Alias 0 oneLiner opened", "Alias 1", "Alias 1", "Root 0 closed"}
        << QStringList{"1:5:1:" + noCommands, "2:1:1:" + noCommands};
    QTest::addRow("remote: rejected header loses its brace")
        << false << "ctcp 1:PING:{\n  notice $nick pong\n}" << "remove(12, 1);" << false
        << QStringList{"Ctcp 0 oneLiner opened", "Ctcp 1 $nick", "Root 0 closed"}
        << QStringList{"1:12:3:Ctcp Event missing target and commands."};
    QTest::addRow("alias file: definition's brace deleted")
        << true << "a {\n  echo x\n}\nb echo y" << "remove(1, 2);" << false
        << QStringList{"Alias 0 oneLiner opened", "Alias 1", "Root 0 closed", "Alias 0 oneLiner opened"}
        << QStringList{"1:1:1:" + noCommands};
    QTest::addRow("alias file: definition's brace typed again")
        << true << "a {\n  echo x\n}\nb echo y" << "remove(1, 2); insert(1, \" {\");" << false
        << QStringList{"Alias 1 opened", "Alias 1", "Root 0 closed", "Alias 0 oneLiner opened"} << QStringList{};
    // A closing brace too many, deleted and typed again: the line below it is
    // read inside the block that closed too early, and alone reported.
    QTest::addRow("remote: closing brace too many deleted")
        << false << "alias a {\n  if (x) {\n    echo b\n  }\n  }\n  echo c\n}" << "remove(36, 4);" << false
        << QStringList{"Alias 1 opened", "Alias 2", "Alias 2", "Alias 1", "Alias 1", "Root 0 closed"} << QStringList{};
    QTest::addRow("remote: closing brace too many typed")
        << false << "alias a {\n  if (x) {\n    echo b\n  }\n  echo c\n}" << "insert(36, \"  }\\n\");" << false
        << QStringList{"Alias 1 opened", "Alias 2", "Alias 2", "Alias 1", "Root 0 closed", "Alias 1", "Root 0 closed"}
        << QStringList{"6:2:3:" + invalidRoot};

    // A dialog's or a menu's "{" deleted: the items below stay its body, and
    // the header alone is reported; typed again, nothing is.
    const QString dialogAndMenu = QStringLiteral("dialog d {\n  title \"D\"\n}\nmenu channel {\n  Join:join #x\n}");
    QTest::addRow("remote: dialog brace deleted")
        << false << dialogAndMenu << "remove(8, 2);" << true
        << QStringList{"Dialog 0 oneLiner opened", "Dialog 1", "Root 0 closed", "Menu 1 opened", "Menu 1", "Root 0 closed"}
        << QStringList{"1:7:3:Dialog missing opening bracket, will result in `creation error'"};
    QTest::addRow("remote: menu brace deleted and typed again")
        << false << dialogAndMenu << "remove(37, 2); insert(37, \" \"); insert(38, \"{\");" << true
        << QStringList{"Dialog 1 opened", "Dialog 1", "Root 0 closed", "Menu 1 opened", "Menu 1", "Root 0 closed"}
        << QStringList{};

    // A group's ")" moved to the next line behind a "$&": the joined line
    // closes the group and opens the if's block, with no finding.
    QTest::addRow("remote: group split by a typed $&")
        << false << "alias a {\n  if ( %x == 1 ) { echo x }\n}" << "insert(25, \"$&\\n    \");" << false
        << QStringList{"Alias 1 opened", "Alias 1 continues", "Alias 1 $&", "Root 0 closed"} << QStringList{};
    QTest::addRow("alias file: group split by a typed $&")
        << true << "a {\n  if ( %x == 1 ) { echo x }\n}" << "insert(19, \"$&\\n    \");" << false
        << QStringList{"Alias 1 opened", "Alias 1 continues", "Alias 1 $&", "Root 0 closed"} << QStringList{};

    // An else typed after a "}" starts the else branch: the block stays open
    // until its own "}" is typed too.
    const QStringList elseOpen{"Alias 1 opened", "Alias 2", "Alias 2", "Alias 2", "Alias 2", "Alias 1"};
    const QStringList elseClosed{"Alias 1 opened", "Alias 2", "Alias 2", "Alias 2", "Alias 2", "Alias 1", "Root 0 closed"};
    QTest::addRow("remote: else typed after a closing brace")
        << false << "alias a {\n  if ($1) {\n    echo one\n  }\n  echo two\n}" << "insert(38, \" else {\");" << true
        << elseOpen << QStringList{"6:0:3:Missing a closing bracket"};
    QTest::addRow("alias file: else typed after a closing brace")
        << true << "a {\n  if ($1) {\n    echo one\n  }\n  echo two\n}" << "insert(32, \" else {\");" << true
        << elseOpen << QStringList{"6:0:3:Missing a closing bracket"};
    QTest::addRow("remote: else branch typed and closed")
        << false << "alias a {\n  if ($1) {\n    echo one\n  }\n  echo two\n}"
        << "insert(38, \" else {\"); insert(56, \"\\n  }\");" << true << elseClosed << QStringList{};
    QTest::addRow("alias file: else branch typed and closed")
        << true << "a {\n  if ($1) {\n    echo one\n  }\n  echo two\n}"
        << "insert(32, \" else {\"); insert(50, \"\\n  }\");" << true << elseClosed << QStringList{};

    // An else typed into a one-liner with no block "{" of its own, letter by
    // letter: the half-typed word is reported, the whole one is a statement.
    const QStringList twoOneLiners{"Alias 0 oneLiner opened", "Alias 0 oneLiner opened"};
    QTest::addRow("remote: else typed into a one-liner")
        << false << "alias a if ($1) { echo one }\nalias b echo three"
        << "insert(28, \" els\"); insert(32, \"e\"); insert(33, \" {\"); insert(35, \" echo two }\");" << true
        << twoOneLiners << QStringList{};
    QTest::addRow("alias file: else typed into a one-liner")
        << true << "a if ($1) { echo one }\nb echo three"
        << "insert(22, \" els\"); insert(26, \"e\"); insert(27, \" {\"); insert(29, \" echo two }\");" << true
        << twoOneLiners << QStringList{};
    // A block "{" typed into a one-liner: its last "}", which closed nothing,
    // closes that block. Taken from a block over three lines: the lines after
    // the first are root lines again.
    QTest::addRow("remote: block brace typed into a one-liner")
        << false << "alias a if ($1) { echo one } else { echo two } }\nalias b echo three" << "insert(8, \"{ \");"
        << true << QStringList{"Alias 0 oneLiner opened", "Alias 0 oneLiner opened"} << QStringList{};
    QTest::addRow("remote: block brace taken from a one-liner")
        << false << "alias a { if ($1) { echo one } else { echo two }\nalias b echo three\n}" << "remove(8, 2);"
        << true << QStringList{"Alias 0 oneLiner opened", "Alias 0 oneLiner opened", "Root 0"}
        << QStringList{"3:0:3:" + invalidRoot};
}

void TestLiveCheck::editShapes()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, document);
    QFETCH(QString, edits);
    QFETCH(bool, endCheck);
    QFETCH(QStringList, records);
    QFETCH(QStringList, findings);

    LiveCheck check(aliasFile ? LiveCheck::AliasFile : LiveCheck::RemoteScript);
    check.load(document);
    QVERIFY(check.play(edits));
    if (endCheck)
        check.tick();
    QCOMPARE(shortRecords(check.document()), records);
    QCOMPARE(findingList(check.findings()), findings);
    const QString difference = check.difference(endCheck);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestLiveCheck::randomEdits_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<bool>("working"); // a working script, as shared in the wild
    QTest::addColumn<bool>("ticks");
    // Each case's seeds lie a million apart from the next case's, so that a
    // long local run gives every case scripts of its own.
    QTest::addColumn<uint>("firstSeed");

    QTest::addRow("remote script") << false << false << false << 1000000u;
    QTest::addRow("remote script, timer ticks") << false << false << true << 2000000u;
    QTest::addRow("alias file") << true << false << false << 3000000u;
    QTest::addRow("alias file, timer ticks") << true << false << true << 4000000u;
    QTest::addRow("working remote script, timer ticks") << false << true << true << 5000000u;
}

// Scripts of every construct, each edited at random (characters, line breaks,
// whole lines, selections across lines, braces, "$&", pastes, indents, undo
// and redo); after every edit the live state equals a fresh check. With timer
// ticks the end-of-document check runs after every edit on both sides.
void TestLiveCheck::randomEdits()
{
    QFETCH(bool, aliasFile);
    QFETCH(bool, working);
    QFETCH(bool, ticks);
    QFETCH(uint, firstSeed);

    const int files = environmentNumber("PENDRA_LIVECHECK_FILES", defaultFiles);
    const uint seedBase = uint(environmentNumber("PENDRA_LIVECHECK_SEED", 0)) + firstSeed;
    LiveCheck check(aliasFile ? LiveCheck::AliasFile : LiveCheck::RemoteScript);
    int edits = 0;
    for (int file = 0; file < files; ++file) {
        const uint seed = seedBase + uint(file);
        SeededChoices choices(seed);
        const QString script = working     ? ScriptGenerator::workingScript(choices, 30).text
                               : aliasFile ? ScriptGenerator::aliasFile(choices)
                                           : ScriptGenerator::remoteScript(choices);
        const QString failure = editedAtRandom(check, script, choices, ticks);
        if (!failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
        edits += editsPerFile;
    }
    qInfo("%d files, %d edits", files, edits);
}

// Whole scripts as their authors write them (unindented bodies, "| " chains,
// groups, menus and dialogs, "$&", evaluation brackets, colour codes, a tab,
// a comment region), each edited at random from several seeds.
void TestLiveCheck::realisticScripts_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<bool>("ticks");
    QTest::addColumn<QString>("script");

    // A colour code's "\x03" stands in a string literal of its own before
    // the colour number, which would otherwise extend the hex escape.
    const QString remote = QStringLiteral(
    "; protection, menus, a dialog and a socket, as shared scripts are written\n"
    "on *:START:if (!$hget(flood)) hmake flood 100\n"
    "#protect on\n"
    "on @*:TEXT:*:#:{\n"
    "  hinc -u5 flood $+(f.,$chan,.,$wildsite)\n"
    "  if ($hget(flood,$+(f.,$chan,.,$wildsite)) >= 5) { ban -ku600 $chan $nick 2 Flood | halt }\n"
    "  if ($nick isexcept #) || (%trusted. [ $+ [ $nick ] ]) return\n"
    "  var %i = 1\n"
    "  while ($hget(badwords,%i).item) {\n"
    "    if ($+(*,$v1,*) iswm $strip($1-)) { kick $chan $nick 4Badword | return }\n"
    "    inc %i\n"
    "  }\n"
    "}\n"
    "#protect end\n"
    "menu channel,nicklist {\n"
    "  Protection\n"
    "  .$iif($group(#protect) == on,$style(1)) Enabled:{\n"
    "    if ($group(#protect) == on) .disable #protect\n"
    "    else .enable #protect\n"
    "  }\n"
    "  .Kick ( $+ $$1 $+ ):kick # $$1 $$?=\"Reason:\"\n"
    "  -\n"
    "  Files:dialog -m files files\n"
    "}\n"
    "dialog files {\n"
    "  title \"Files\"\n"
    "  size -1 -1 200 120\n"
    "  option dbu\n"
    "  tab \"List\", 1, 2 2 196 100\n"
    "  list 2, 6 18 188 80, tab 1 size\n"
    "  check \"Announce\", 3, 6 104 60 10\n"
    "  button \"Close\", 4, 160 104 36 12, ok\n"
    "}\n"
    "on *:DIALOG:files:init:0:noop $findfile($mircdir,*.mp3,0,did -a files 2 $nopath($1-))\n"
    "on *:DIALOG:files:sclick:2:echo -a $did(files,2,$did(files,2).sel).text\n"
    "alias fetch {\n"
    "  sockopen http $1 80\n"
    "  sockmark http $2-\n"
    "}\n"
    "on *:SOCKOPEN:http:sockwrite -n $sockname GET $sock($sockname).mark HTTP/1.0 $+ $crlf $+ Host: $sock($sockname).addr $+ $crlf\n"
    "on *:SOCKREAD:http:{\n"
    "  sockread -f &buf\n"
    "  while ($sockbr) { echo @http $bvar(&buf,1-).text | sockread -f &buf }\n"
    "}\n"
    "alias seenclean {\n"
    "var %i = 1, %limit = $calc($ctime - $iif($1 isnum,$1,30) * 86400)\n"
    ":loop\n"
    "if (%i > $hget(seen,0).item) goto done\n"
    "if ($gettok($hget(seen,%i).data,1,32) < %limit) { hdel seen $hget(seen,%i).item | goto loop }\n"
    "inc %i\n"
    "goto loop\n"
    ":done\n"
    "return %i\n"
    "}\n"
    "/*\n"
    "  old code kept for reference {\n"
    "*/\n"
    "alias th.nick return $+(\x03" "14<\x03,$iif($1 isop $2,@),\x02,$1,\x02,\x03" "14>\x0f)\n"
    "alias long {\n"
    "  echo -a $iif($1,$&\n"
    "    yes,$&\n"
    "    no) $eval(% $+ seen. $+ $nick,2)\n"
    "\t.timer 1 5 scid -a echo -a $!network $!me\n"
    "}\n"
    "on *:INPUT:*:if ($left($1,1) != /) && (!$ctrlenter) { .msg $active $1- | echo -tm $active < $+ $me $+ > $1- | haltdef }\n");
    const QString aliases = QStringLiteral(
    "; helper aliases\n"
    "/j /join #$$1 $2-\n"
    "/k /kick # $$1 $2-\n"
    "/slap me slaps $$1 around a bit with a large trout\n"
    "F2 /query $$1\n"
    "up {\n"
    "  var %t = $uptime(system,3)\n"
    "  say System up: $duration(%t)\n"
    "}\n"
    "clones {\n"
    "var %i = 1\n"
    "while (%i <= $nick($active,0)) {\n"
    "if ($ialchan($address($nick($active,%i),2),$active,0) > 1) echo -a $nick($active,%i)\n"
    "inc %i\n"
    "}\n"
    "}\n"
    "/rev {\n"
    "  var %i = $len($1-), %r\n"
    "  while (%i) { %r = %r $+ $mid($1-,%i,1) | dec %i }\n"
    "  return %r\n"
    "}\n"
    "/dyn set %dyn. [ $+ [ $1 ] ] $2- | echo -a $($+(%,dyn.,$1),2)\n");
    QTest::addRow("remote script") << false << false << remote;
    QTest::addRow("remote script, timer ticks") << false << true << remote;
    QTest::addRow("alias file") << true << false << aliases;
    QTest::addRow("alias file, timer ticks") << true << true << aliases;
}

void TestLiveCheck::realisticScripts()
{
    QFETCH(bool, aliasFile);
    QFETCH(bool, ticks);
    QFETCH(QString, script);

    LiveCheck check(aliasFile ? LiveCheck::AliasFile : LiveCheck::RemoteScript);
    for (uint seed = 1; seed <= 5; ++seed) {
        SeededChoices choices(seed);
        const QString failure = editedAtRandom(check, script, choices, ticks);
        if (!failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
    }
}

PENDRA_TEST_MAIN(TestLiveCheck)
#include "tst_livecheck.moc"
