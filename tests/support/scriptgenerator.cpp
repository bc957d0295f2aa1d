/*
 * Builds random mIRC script texts from fixed tables of lines and headers, taking every choice from
 * a Choices source. remoteScript and aliasFile stack a few blocks of assorted shapes, some with
 * braces left open or closed twice. line gives one line, either a lone statement or one taken from
 * such a block. workingScript instead has WorkingWriter write complete blocks until a line count
 * is reached, lets a faulty block carry exactly one planted fault, and returns the text with the
 * 1-based numbers of the fault lines and of the headers written short of a field.
 */
#include "scriptgenerator.h"

namespace ScriptGenerator {

namespace {

// Lines dropped in as whole statements: commands, assignments, nested and chained conditions,
// evaluation brackets and comments, next to fragments such as a lone "}" or a line ending in "$",
// "%" or "{".
const char *const statements[] = {
    "echo -a $nick said $1-",
    "echo -a hello",
    "msg $chan Welcome, $nick $+ !",
    "var %x = 1, %y = $calc(%x + 2)",
    "var %name = $gettok($1-, 1, 32)",
    "set %count $calc(%count + 1)",
    "inc %i",
    "%total = $calc(%a * %b)",
    "hadd -m seen $nick $ctime",
    "if ($hget(seen, $nick)) return $v1",
    "if (%x == 1) { echo -a yes }",
    "if ($nick isop $chan) && (%on) { mode $chan +v $nick }",
    "while (%i <= $lines(file.txt)) { echo -a $read(file.txt, %i) | inc %i }",
    "return $iif($1 == on, $true, $false)",
    "tokenize 32 $1-",
    "noop $regsub($1, /\\s+/g, $chr(32), %clean)",
    ".timer 1 5 echo -a later",
    "echo -a one | echo -a two ; a comment",
    "$foo(a, $bar(b, c).len, d)",
    "/join #chan",
    "!echo -a quiet",
    "halt",
    "rem an old comment",
    "; a comment",
    "echo -a $& ",
    "did -a $dname 2 $1-",
    "dialog -m test test",
    "elseif ($1 isnum) { echo -a number }",
    "else { echo -a other }",
    "echo -a %undeclared $asctime(HH:nn)",
    "echo -a $me is on $network",
    "echo -a $",
    "echo -a %",
    "if (x) {",
    "}",
    "} | echo -a after",
    "echo\ttab",
    "if ($1 == on) { echo -a on } else { echo -a off }",
    "if (%a) { inc %a } elseif (%b) { dec %b } else { halt }",
    "echo -a $calc( [ $window(%w).w ] - %x)",
    "var % [ $+ [ %n ] ] 1",
    "echo -a $inrect(%x,%y, [ [ %r ] ])",
};

// "-l helper" carries a switch before the name.
const char *const aliasNames[] = {"greet", "op", "-l helper", "away", "x", "calc_it", "seen"};
// Event headers with their fields; some stop short of the last field or its colon, or end in a
// space.
const char *const eventHeaders[] = {
    "on *:TEXT:*hello*:#:",
    "on 1:TEXT:!seen *:#,?:",
    "on $*:TEXT:/^!cmd/i:#:",
    "on *:TEXT:$(%trigger $+ *):#:",
    "on me:*:JOIN:#:",
    "on *:JOIN:#chan,#other:",
    "on *:JOIN:#,#a:",
    "on !*:PART:*:",
    "on *:INPUT:*:",
    "on *:INPUT:chan:",
    "on *:START:",
    "on *:CONNECT:",
    "on *:OPEN:?:*:",
    "on *:DIALOG:test:sclick,init:1-5,9:",
    "on *:DIALOG:test:foo:x:",
    "on *:KEYDOWN:@win:13,27,*:",
    "on *:DCCSERVER:chat:",
    "on *:NOTICE:*:?:",
    "on *:FOO:x:",
    "on 1:TEXT:hello",
    "on *:TEXT:$(a $&:#:",
    "on 1:TEXT:*:# ",
    "on 1:INPUT:",
    "on *:PARSELINE:in:*:",
    "on *:PARSELINE:out:",
};
// Raw headers: complete ones, one short of a field and one ending in a space.
const char *const rawHeaders[] = {"raw 322:*:", "raw *:*:", "raw 433:%nick:", "raw 1:", "raw 311:* "};
// "ctcp *:x" lacks its closing colon and "ctcp 1:PING:" lacks its last field.
const char *const ctcpHeaders[] = {"ctcp *:PING:*:", "ctcp 1:VERSION:?:", "ctcp *:TIME:#,*:", "ctcp *:x",
                                   "ctcp 1:PING:"};
// A single target, combined ones, the wildcard, a window name and an unknown word.
const char *const menuTargets[] = {"channel", "nicklist,query", "*", "status,menubar", "@win", "bogus"};
// Menu lines: a plain item, a submenu with its item marked by leading dots, a separator, a label
// continued by "$&", an empty command, a computed label, a comment and an item with inline blocks.
const char *const menuItems[] = {
    "Join:/join #chan",
    ".Sub",
    "..Item:echo -a item",
    "-",
    "Op $1:mode # +o $$1",
    "Long label $&",
    "Empty:",
    "$iif($me isop #, Deop):mode # -o $me",
    "; a note",
    "Toggle:if (%on) { unset %on } else { set %on 1 }",
};
// Dialog lines, the last of them starting with an unknown control word.
const char *const dialogItems[] = {
    "title \"Test\"",
    "size -1 -1 120 60",
    "option dbu",
    "button \"OK\", 1, 5 40 40 12, ok",
    "edit \"\", 2, 5 5 110 12",
    "check \"Remember\", 3, 5 20 60 10",
    "list 4, 5 60 100 40",
    "bogus 5",
};
// The empty entry makes a blank line.
const char *const comments[] = {"; a note", ";; section", "rem old style", "/* a comment */", ""};

// Draws one index with c.below(count); the tables hold Latin-1 strings.
QString pick(Choices &c, const char *const *items, int count)
{
    return QString::fromLatin1(items[c.below(count)]);
}

// Takes the count from the array's own type, so no call passes a length by hand.
template<int N>
QString pick(Choices &c, const char *const (&items)[N])
{
    return pick(c, items, N);
}

// Two spaces per level: depth 2 gives four spaces.
QString indent(int depth)
{
    return QString(2 * depth, QLatin1Char(' '));
}

// Body lines at depth (1 or more), with nested blocks and "$&" continuations.
void body(Choices &c, QStringList &out, int depth)
{
    // One plus c.below(3) lines or constructs at this depth.
    const int n = 1 + c.below(3);
    for (int i = 0; i < n; ++i) {
        // Twelve shapes: 0 a nested if, 1 a three-line "$&" statement, 2 a condition split by
        // "$&", 3 a block comment, 4 a blank line, and 5 to 11 a table statement, so most picks
        // are plain statements. At depth 3 a 0 falls through to a table statement, which caps the
        // nesting.
        const int shape = c.below(12);
        if (shape == 0 && depth < 3) {
            out << indent(depth) + QStringLiteral("if ($1 == %1) {").arg(c.below(9));
            body(c, out, depth + 1);
            // No else branch, or one on a line of its own or after the "}".
            const int branch = c.below(4);
            if (branch == 1)
                out << indent(depth) + QStringLiteral("}") << indent(depth) + QStringLiteral("else {");
            else if (branch == 2)
                out << indent(depth) + QStringLiteral("} else {");
            else if (branch == 3)
                out << indent(depth) + QStringLiteral("} elseif ($2) {");
            // Each else or elseif that is opened gets its own body, and the single "}" below
            // closes whichever branch came last.
            if (branch > 0)
                body(c, out, depth + 1);
            out << indent(depth) + QStringLiteral("}");
        } else if (shape == 1) {
            // The continued lines sit one level deeper than the line they continue.
            out << indent(depth) + QStringLiteral("echo -a a long line $&");
            out << indent(depth + 1) + QStringLiteral("that goes on $&");
            out << indent(depth + 1) + QStringLiteral("and ends here");
        } else if (shape == 2) {
            // Here the second half stays at the same depth and carries the block's "{".
            out << indent(depth) + QStringLiteral("if ($1) $&");
            out << indent(depth) + QStringLiteral("&& ($2) {");
            body(c, out, depth + 1);
            out << indent(depth) + QStringLiteral("}");
        } else if (shape == 3) {
            out << indent(depth) + QStringLiteral("/* inside");
            out << indent(depth) + QStringLiteral("   a body */");
            out << indent(depth) + QStringLiteral("*/");
        } else if (shape == 4) {
            // Blank, with no indentation.
            out << QString();
        } else {
            out << indent(depth) + pick(c, statements);
        }
    }
}

// Closes a block, or now and then leaves it open or closes it twice.
void close(Choices &c, QStringList &out)
{
    // Out of 14 draws, 0 leaves the block open, 1 writes "}" twice, and the other twelve close it
    // once.
    const int shape = c.below(14);
    if (shape == 0)
        return;
    out << QStringLiteral("}");
    if (shape == 1)
        out << QStringLiteral("}");
}

void commandBlock(Choices &c, QStringList &out, const QString &header)
{
    // Half the draws (2 and 3) give a multi-line body; 0 puts one statement right after the
    // header, and 1 wraps it in braces on the same line.
    switch (c.below(4)) {
    case 0:
        out << header + pick(c, statements);
        break;
    case 1:
        out << header + QStringLiteral("{ ") + pick(c, statements) + QStringLiteral(" }");
        break;
    default:
        // The header is joined as given, so an alias header's trailing space gives "name {" and an
        // event header gives "...:{".
        out << header + QStringLiteral("{");
        body(c, out, 1);
        close(c, out);
    }
}

void remoteBlock(Choices &c, QStringList &out)
{
    // Eleven cases; events take two of them (3 and 4), so they come up twice as often as any other
    // block, and 10 gives a blank line.
    switch (c.below(11)) {
    case 0:
        out << pick(c, comments);
        break;
    case 1:
        // A comment whose inner line holds a "{".
        out << QStringLiteral("/*") << QStringLiteral("  a longer comment {") << QStringLiteral("*/");
        break;
    case 2:
        commandBlock(c, out, QStringLiteral("alias ") + pick(c, aliasNames) + QLatin1Char(' '));
        break;
    case 3:
    case 4:
        commandBlock(c, out, pick(c, eventHeaders));
        break;
    case 5:
        commandBlock(c, out, pick(c, rawHeaders));
        break;
    case 6:
        commandBlock(c, out, pick(c, ctcpHeaders));
        break;
    case 7: {
        // Menus end through close, so they too may be left open or closed twice.
        out << QStringLiteral("menu ") + pick(c, menuTargets) + QStringLiteral(" {");
        const int n = 1 + c.below(5);
        for (int i = 0; i < n; ++i) {
            const QString item = pick(c, menuItems);
            out << QStringLiteral("  ") + item;
            // An item ending in "$&" is always followed by its continuation and never by a block.
            if (item.endsWith(QLatin1String("$&")))
                out << QStringLiteral("    continued:echo -a more");
            else if (c.oneIn(4)) {
                out << QStringLiteral("  Block:{");
                body(c, out, 2);
                out << QStringLiteral("  }");
            }
        }
        close(c, out);
        break;
    }
    case 8: {
        // The "-l" switch is added when c.oneIn(3) holds.
        out << QStringLiteral("dialog ") + (c.oneIn(3) ? QStringLiteral("-l ") : QString()) + QStringLiteral("test {");
        const int n = 1 + c.below(5);
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("  ") + pick(c, dialogItems);
        close(c, out);
        break;
    }
    case 9: {
        // A group header whose events come from commandBlock, so braces may be left open inside
        // the group.
        out << QStringLiteral("#grp ") + (c.oneIn(2) ? QStringLiteral("on") : QStringLiteral("off"));
        const int n = 1 + c.below(3);
        for (int i = 0; i < n; ++i)
            commandBlock(c, out, pick(c, eventHeaders));
        // The end line is written even when a block inside was left open.
        out << QStringLiteral("#grp end");
        break;
    }
    default:
        out << QString();
    }
}

void aliasBlock(Choices &c, QStringList &out)
{
    // Alias-file headers start with no slash, one or two, and carry no "alias" keyword.
    static const char *const prefixes[] = {"", "/", "//"};
    static const char *const names[] = {"greet", "op", "away", "x", "calc_it", "seen"};
    // Six cases; 3, 4 and 5 all write an alias, so half of the draws give one.
    switch (c.below(6)) {
    case 0:
        out << pick(c, comments);
        break;
    case 1:
        out << QStringLiteral("/*") << QStringLiteral("  notes") << QStringLiteral("*/");
        break;
    case 2:
        out << QString();
        break;
    default:
        commandBlock(c, out, pick(c, prefixes) + pick(c, names) + QLatin1Char(' '));
    }
}

// Writes a working script block by block; one block in about ten holds one
// real fault, whose line is noted.
class WorkingWriter
{
public:
    // Keeps a reference to c, which must outlive the writer.
    explicit WorkingWriter(Choices &c) : c(c) {}

    WorkingScript write(int lines)
    {
        // Blocks are never cut short, so the text can run past lines: a 12-line block begun with
        // 94 of 100 lines written leaves 106 lines plus the line after it.
        while (out.size() < lines) {
            // n is 1 for the first block and numbers the names, so aliases and dialogs written
            // more than once get distinct names.
            ++n;
            // Decided afresh for every block; fault() and statement() clear the flag once the
            // fault is placed.
            faulty = c.oneIn(10);
            // Sixteen cases: plain aliases take three (9 to 11), plain events take two (12 and
            // 13), and every other block takes one, with notes on 15.
            switch (c.below(16)) {
            case 0:
                branchingAlias();
                break;
            case 1:
                countingAlias();
                break;
            case 2:
                placingAlias();
                break;
            case 3:
                seenEvent();
                break;
            case 4:
                headerWithoutFields();
                break;
            case 5:
                parseLine();
                break;
            case 6:
                menu();
                break;
            case 7:
                dialog();
                break;
            case 8:
                group();
                break;
            case 9:
            case 10:
            case 11:
                plainAlias();
                break;
            case 12:
            case 13:
                plainEvents();
                break;
            case 14:
                nickInUse();
                break;
            default:
                notes();
            }
            // Blocks with no statement slot left to take the fault (nickInUse and notes, or dialog
            // and seenEvent when their header came out right) add this one-line alias instead, so
            // every faulty block yields exactly one fault line.
            if (faulty)
                fault(QStringLiteral("alias broken%1 return $left($1)").arg(n)); // a block without a slot
            // The block is followed by a separator comment when c.oneIn(3) holds, otherwise by a
            // blank line.
            line(c.oneIn(3) ? QStringLiteral("; ---") : QString());
        }
        // Lines joined by line feeds, with no feed after the last one.
        return {out.join(QLatin1Char('\n')), faultLines, headerLines};
    }

private:
    void line(const QString &text) { out << text; }
    // A real fault in place of a statement, when this block is to hold one.
    void statement(const QString &text, const QString &faultyText)
    {
        // Only the first statement slot after the flag is set turns faulty; the flag is then
        // cleared, so the later statements of the block stay correct.
        if (faulty) {
            faulty = false;
            fault(faultyText);
        } else {
            line(text);
        }
    }
    void fault(const QString &text)
    {
        out << text;
        // Noted after the append, so the number is 1-based: a fault written as the third line is
        // noted as 3.
        faultLines << out.size();
        faulty = false;
    }
    void shortHeader(const QString &text)
    {
        out << text;
        // The same 1-based numbering, for headers written short of a field.
        headerLines << out.size();
    }
    QString num() const { return QString::number(n); }

    // Half of the faulty blocks drop the header's brace; the rest leave the fault to the msg
    // statement.
    void branchingAlias()
    {
        // The fault: the header's "{" left out, its indented body still its body.
        if (faulty && c.oneIn(2))
            fault(QStringLiteral("alias -l greet") + num());
        else
            line(QStringLiteral("alias -l greet") + num() + QStringLiteral(" {"));
        line(QStringLiteral("  if ($1 == $null) {"));
        line(QStringLiteral("    echo -a * /greet") + num() + QStringLiteral(": a nick is needed"));
        line(QStringLiteral("    return"));
        line(QStringLiteral("  } elseif ($1 ison $chan) {"));
        statement(QStringLiteral("    msg $chan Hello $1, welcome to $chan"),
                  QStringLiteral("    msg $chan Hello $left($1) welcome"));
        line(QStringLiteral("  } else {"));
        line(QStringLiteral("    notice $1 Hello from $me"));
        line(QStringLiteral("  }"));
        line(QStringLiteral("}"));
    }

    void countingAlias()
    {
        line(QStringLiteral("alias countops") + num() + QStringLiteral(" {"));
        line(QStringLiteral("  var %i = 1, %n = $nick($1,0), %ops = 0, %others = 0"));
        // The fault: the block's "{" glued to the condition, still its brace.
        if (faulty && c.oneIn(2))
            fault(QStringLiteral("  while (%i <= %n){"));
        else
            line(QStringLiteral("  while (%i <= %n) {"));
        line(QStringLiteral("    if ($nick($1,%i) isop $1) { inc %ops } else { inc %others }"));
        statement(QStringLiteral("    inc %i"), QStringLiteral("    inc %i $len(a,b)"));
        line(QStringLiteral("  }"));
        line(QStringLiteral("  return %ops"));
        line(QStringLiteral("}"));
    }

    // Evaluation brackets: a value, a count that they make up, a variable name.
    void placingAlias()
    {
        line(QStringLiteral("alias place") + num() + QStringLiteral(" {"));
        line(QStringLiteral("  set -l %w $calc( [ $window(%win).w ] - $1)"));
        line(QStringLiteral("  var % [ $+ [ %win ] ] %w"));
        line(QStringLiteral("  if ($inrect($mouse.x,$mouse.y, [ [ %rect ] ])) { echo -a inside } else { echo -a outside }"));
        statement(QStringLiteral("  return $calc(%w / 2)"), QStringLiteral("  return $calc(%w / half)"));
        line(QStringLiteral("}"));
    }

    void plainAlias()
    {
        line(QStringLiteral("alias -l format") + num() + QStringLiteral(" if ($1) { return $1 } else { return HH:nn:ss }"));
        line(QStringLiteral("alias stamp") + num() + QStringLiteral(" {"));
        line(QStringLiteral("  var %t = $asctime($ctime,HH:nn:ss)"));
        line(QStringLiteral("  echo -a $+([,%t,]) $1-"));
        // With the extra "}" the fault line is written through fault() directly, so the statement
        // slot goes unused.
        if (faulty && c.oneIn(2)) {
            // The fault: one "}" too many; the line below it, read inside the
            // block all the same, is the one reported.
            line(QStringLiteral("  }"));
            fault(QStringLiteral("  write $qt($scriptdir $+ log.txt) %t $1-"));
        } else {
            statement(QStringLiteral("  write $qt($scriptdir $+ log.txt) %t $1-"),
                      QStringLiteral("  write $qt($scriptdir,log.txt) %t $1-"));
        }
        line(QStringLiteral("  return %t"));
        line(QStringLiteral("}"));
    }

    // The first event line is the statement slot, so a faulty block breaks that line.
    void plainEvents()
    {
        // The fault: an identifier left open before the block's "}", which
        // still closes the block.
        statement(QStringLiteral("on *:TEXT:!time:#:{ msg $chan The time is $time }"),
                  QStringLiteral("on *:TEXT:!time:#:{ msg $chan The time is $time(HH:nn }"));
        line(QStringLiteral("on *:TEXT:!op:#:if ($nick isop #) { msg # you are an op } elseif ($nick isvoice #) "
                            "{ msg # you have a voice } else { msg # you are a regular }"));
        line(QStringLiteral("on *:NOTICE:*:?:{"));
        line(QStringLiteral("  if ($nick == NickServ) && (identify isin $1-) {"));
        statement(QStringLiteral("    nickserv identify %password"), QStringLiteral("    nickserv identify $left(%password)"));
        line(QStringLiteral("  }"));
        line(QStringLiteral("}"));
    }

    void nickInUse()
    {
        line(QStringLiteral("raw 433:*:{"));
        line(QStringLiteral("  nick $me $+ _"));
        line(QStringLiteral("  haltdef"));
        line(QStringLiteral("}"));
        // An if block with "| else" on the same line; this block has no fault slot.
        line(QStringLiteral("ctcp *:TIME:*:if ($nick isop #) { ctcpreply $nick TIME $time } | else { halt }"));
    }

    void notes()
    {
        line(QStringLiteral("/*"));
        line(QStringLiteral("  Section ") + num() + QStringLiteral(": the helpers below expect a channel in $1."));
        line(QStringLiteral("*/"));
    }

    void seenEvent()
    {
        // A faulty block puts its fault on the header half the time, misspelling either the event
        // or the "on" keyword.
        if (faulty && c.oneIn(2)) // a misspelled event or keyword, its body still a body
            fault(c.oneIn(2) ? QStringLiteral("on *:TEXX:!seen*:#:{") : QStringLiteral("no *:TEXT:!seen*:#:{"));
        else
            line(QStringLiteral("on *:TEXT:!seen*:#:{"));
        line(QStringLiteral("  if ($hget(seen,$2)) {"));
        line(QStringLiteral("    msg $chan $2 was last seen $duration($calc($ctime - $v1)) ago"));
        line(QStringLiteral("  }"));
        line(QStringLiteral("  else { msg $chan I have not seen $2 }"));
        line(QStringLiteral("}"));
        line(QStringLiteral("on *:JOIN:#:{ hadd -m seen $nick $ctime }"));
    }

    // Headers as working scripts write them, short of a field.
    void headerWithoutFields()
    {
        // Four headers, each short of a field and noted through shortHeader; in every case except
        // INPUT the line after the header is the statement slot.
        switch (c.below(4)) {
        case 0:
            shortHeader(QStringLiteral("raw 311:* {"));
            statement(QStringLiteral("  echo -a $2 is $3 $+ @ $+ $4 * $6-"), QStringLiteral("  echo -a $2 is $mid($3)"));
            line(QStringLiteral("  haltdef"));
            break;
        case 1:
            shortHeader(QStringLiteral("ctcp 1:PING:{"));
            statement(QStringLiteral("  notice $nick pong"), QStringLiteral("  notice $nick $len(po,ng)"));
            break;
        case 2:
            shortHeader(QStringLiteral("on 1:TEXT:*:# {"));
            statement(QStringLiteral("  if ($1 == !hi) { msg # hi $nick }"),
                      QStringLiteral("  if ($1 == !hi) { msg # hi $left($nick) }"));
            break;
        default:
            shortHeader(QStringLiteral("on 1:INPUT:{"));
            line(QStringLiteral("  if ($left($1,1) == /) { return }"));
            statement(QStringLiteral("  echo -a $1-"), QStringLiteral("  echo -a $upper($1-,x)"));
        }
        // All four cases share this closing brace.
        line(QStringLiteral("}"));
    }

    void parseLine()
    {
        line(QStringLiteral("on *:PARSELINE:in:*:{"));
        line(QStringLiteral("  if ($gettok($parseline,2,32) == PRIVMSG) {"));
        statement(QStringLiteral("    inc %lines.in"), QStringLiteral("    inc %lines.in $gettok(a,b)"));
        line(QStringLiteral("  }"));
        line(QStringLiteral("}"));
    }

    // A menu's or a dialog's header without its "{", the items below it
    // still its body, is one of their faults.
    void bodyHeader(const QString &header)
    {
        // Half of the time the header is written without " {" and becomes the fault.
        if (faulty && c.oneIn(2))
            fault(header);
        else
            line(header + QStringLiteral(" {"));
    }

    void menu()
    {
        // One faulty menu in three gets the misspelled keyword; the others go to bodyHeader, which
        // may in turn put the fault on the header.
        if (faulty && c.oneIn(3))
            fault(QStringLiteral("mneu channel,nicklist {")); // a misspelled keyword, the items below still its body
        else
            bodyHeader(QStringLiteral("menu channel,nicklist"));
        line(QStringLiteral("  Greetings"));
        line(QStringLiteral("  .Say hello:msg # Hello $1"));
        line(QStringLiteral("  .Toggle:if (%greet == on) { set %greet off } else { set %greet on }"));
        line(QStringLiteral("  -"));
        statement(QStringLiteral("  Count ops:echo -a $countops") + num() + QStringLiteral("(#) ops"),
                  QStringLiteral("  Count ops:echo -a $len(#,#) ops"));
        line(QStringLiteral("}"));
    }

    void dialog()
    {
        // The header is the dialog's only fault point, so a faulty dialog whose header comes out
        // right leaves the fault to the alias added after the block.
        bodyHeader(QStringLiteral("dialog opts") + num());
        line(QStringLiteral("  title \"Options\""));
        line(QStringLiteral("  size -1 -1 120 60"));
        line(QStringLiteral("  option dbu"));
        line(QStringLiteral("  check \"Greet\", 1, 5 5 60 10"));
        line(QStringLiteral("  button \"OK\", 2, 40 40 40 12, ok"));
        line(QStringLiteral("}"));
        // The DIALOG event names the dialog of the same block number.
        line(QStringLiteral("on *:DIALOG:opts") + num() + QStringLiteral(":init:0:{"));
        line(QStringLiteral("  if (%greet == on) { did -c $dname 1 } else { did -u $dname 1 }"));
        line(QStringLiteral("}"));
    }

    void group()
    {
        // The group is named by the block number and starts off.
        line(QStringLiteral("#away") + num() + QStringLiteral(" off"));
        statement(QStringLiteral("on *:TEXT:*:?:{ msg $nick I am away: %away.reason }"),
                  QStringLiteral("on *:TEXT:*:?:{ msg $nick I am away since $asctime(1,2,3) }"));
        line(QStringLiteral("#away") + num() + QStringLiteral(" end"));
    }

    Choices &c;
    QStringList out;
    QVector<int> faultLines;
    QVector<int> headerLines;
    int n = 0;           // the block's number, for names
    bool faulty = false; // the block still to write holds a fault
};

} // namespace

QString remoteScript(Choices &c)
{
    QStringList out;
    // Two plus c.below(4) blocks.
    const int n = 2 + c.below(4);
    for (int i = 0; i < n; ++i)
        remoteBlock(c, out);
    return out.join(QLatin1Char('\n'));
}

QString aliasFile(Choices &c)
{
    QStringList out;
    const int n = 2 + c.below(4);
    for (int i = 0; i < n; ++i)
        aliasBlock(c, out);
    return out.join(QLatin1Char('\n'));
}

// A single line to feed in as an edit: when c.oneIn(2) holds, a table statement indented by zero
// to two levels, otherwise one line picked from a whole generated block.
QString line(Choices &c, bool aliasFile)
{
    QStringList out;
    if (c.oneIn(2))
        out << indent(c.below(3)) + pick(c, statements);
    else if (aliasFile)
        aliasBlock(c, out);
    else
        remoteBlock(c, out);
    // Every case of both block writers appends at least one line, so the pick is a real line;
    // QStringList::value would give an empty string for an index past the end.
    return out.value(c.below(out.size()));
}

WorkingScript workingScript(Choices &c, int lines)
{
    // A fresh writer for each call, so block numbers restart at 1.
    return WorkingWriter(c).write(lines);
}

} // namespace ScriptGenerator
