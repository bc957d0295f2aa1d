#include "scriptgenerator.h"

namespace ScriptGenerator {

namespace {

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
};

const char *const aliasNames[] = {"greet", "op", "-l helper", "away", "x", "calc_it", "seen"};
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
};
const char *const rawHeaders[] = {"raw 322:*:", "raw *:*:", "raw 433:%nick:", "raw 1:"};
const char *const ctcpHeaders[] = {"ctcp *:PING:*:", "ctcp 1:VERSION:?:", "ctcp *:TIME:#,*:", "ctcp *:x"};
const char *const menuTargets[] = {"channel", "nicklist,query", "*", "status,menubar", "@win", "bogus"};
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
};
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
const char *const comments[] = {"; a note", ";; section", "rem old style", "/* a comment */", ""};

QString pick(Choices &c, const char *const *items, int count)
{
    return QString::fromLatin1(items[c.below(count)]);
}

template<int N>
QString pick(Choices &c, const char *const (&items)[N])
{
    return pick(c, items, N);
}

QString indent(int depth)
{
    return QString(2 * depth, QLatin1Char(' '));
}

// Body lines at depth (1 or more), with nested blocks and "$&" continuations.
void body(Choices &c, QStringList &out, int depth)
{
    const int n = 1 + c.below(3);
    for (int i = 0; i < n; ++i) {
        const int shape = c.below(12);
        if (shape == 0 && depth < 3) {
            out << indent(depth) + QStringLiteral("if ($1 == %1) {").arg(c.below(9));
            body(c, out, depth + 1);
            out << indent(depth) + QStringLiteral("}");
            if (c.oneIn(2)) {
                out << indent(depth) + QStringLiteral("else {");
                body(c, out, depth + 1);
                out << indent(depth) + QStringLiteral("}");
            }
        } else if (shape == 1) {
            out << indent(depth) + QStringLiteral("echo -a a long line $&");
            out << indent(depth + 1) + QStringLiteral("that goes on $&");
            out << indent(depth + 1) + QStringLiteral("and ends here");
        } else if (shape == 2) {
            out << indent(depth) + QStringLiteral("if ($1) $&");
            out << indent(depth) + QStringLiteral("&& ($2) {");
            body(c, out, depth + 1);
            out << indent(depth) + QStringLiteral("}");
        } else if (shape == 3) {
            out << indent(depth) + QStringLiteral("/* inside");
            out << indent(depth) + QStringLiteral("   a body */");
            out << indent(depth) + QStringLiteral("*/");
        } else if (shape == 4) {
            out << QString();
        } else {
            out << indent(depth) + pick(c, statements);
        }
    }
}

// Closes a block, or now and then leaves it open or closes it twice.
void close(Choices &c, QStringList &out)
{
    const int shape = c.below(14);
    if (shape == 0)
        return;
    out << QStringLiteral("}");
    if (shape == 1)
        out << QStringLiteral("}");
}

void commandBlock(Choices &c, QStringList &out, const QString &header)
{
    switch (c.below(4)) {
    case 0:
        out << header + pick(c, statements);
        break;
    case 1:
        out << header + QStringLiteral("{ ") + pick(c, statements) + QStringLiteral(" }");
        break;
    default:
        out << header + QStringLiteral("{");
        body(c, out, 1);
        close(c, out);
    }
}

void remoteBlock(Choices &c, QStringList &out)
{
    switch (c.below(11)) {
    case 0:
        out << pick(c, comments);
        break;
    case 1:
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
        out << QStringLiteral("menu ") + pick(c, menuTargets) + QStringLiteral(" {");
        const int n = 1 + c.below(5);
        for (int i = 0; i < n; ++i) {
            const QString item = pick(c, menuItems);
            out << QStringLiteral("  ") + item;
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
        out << QStringLiteral("dialog ") + (c.oneIn(3) ? QStringLiteral("-l ") : QString()) + QStringLiteral("test {");
        const int n = 1 + c.below(5);
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("  ") + pick(c, dialogItems);
        close(c, out);
        break;
    }
    case 9: {
        out << QStringLiteral("#grp ") + (c.oneIn(2) ? QStringLiteral("on") : QStringLiteral("off"));
        const int n = 1 + c.below(3);
        for (int i = 0; i < n; ++i)
            commandBlock(c, out, pick(c, eventHeaders));
        out << QStringLiteral("#grp end");
        break;
    }
    default:
        out << QString();
    }
}

void aliasBlock(Choices &c, QStringList &out)
{
    static const char *const prefixes[] = {"", "/", "//"};
    static const char *const names[] = {"greet", "op", "away", "x", "calc_it", "seen"};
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

} // namespace

QString remoteScript(Choices &c)
{
    QStringList out;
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

QString line(Choices &c, bool aliasFile)
{
    QStringList out;
    if (c.oneIn(2))
        out << indent(c.below(3)) + pick(c, statements);
    else if (aliasFile)
        aliasBlock(c, out);
    else
        remoteBlock(c, out);
    return out.value(c.below(out.size()));
}

} // namespace ScriptGenerator
