/*
 * Evaluates a small subset of mIRC script against the state member. evaluate copies text and
 * replaces each $identifier, with an optional argument list and .property, by a fixed answer from
 * the state or by a built-in value. Arguments stay raw until arg evaluates them, so nested calls
 * such as $iif($isalias(x),a,b) are resolved recursively and only the branch that is chosen is
 * evaluated. run splits a command line, and runOne applies the few commands that change the state:
 * script and alias files, remote flags, hash tables and runs.
 */
#include "standinscript.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// isLetterOrNumber also accepts non-ASCII letters and digits, and a name stops at any other
// character, so "$a.b" reads the name "a".
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QString boolText(bool value)
{
    return value ? QStringLiteral("$true") : QStringLiteral("$false");
}

// Strips one pair of surrounding double quotes from the trimmed text, so "\"my file.mrc\"" becomes
// my file.mrc; a lone quote is left in place.
QString unquoted(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// mIRC list indexing: "0" gives the count, 1 to size gives that item, and anything else, including
// non-numeric text, gives empty. With two items, "3" gives empty.
QString listItem(const QStringList &list, const QString &number)
{
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok)
        return {};
    if (n == 0)
        return QString::number(list.size());
    return n > 0 && n <= list.size() ? list.at(n - 1) : QString();
}

int indexIgnoringCase(const QStringList &list, const QString &item)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].compare(item, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

// A "$" followed by a name character or "+" starts an identifier, and identifier moves at past it;
// any other "$", including one at the end, is copied as text. For example, "a$null b" becomes "a
// b".
QString StandinScript::evaluate(const QString &text)
{
    QString result;
    int at = 0;
    while (at < text.size()) {
        if (text[at] == QLatin1Char('$') && at + 1 < text.size()
            && (isNameChar(text[at + 1]) || text[at + 1] == QLatin1Char('+'))) {
            result += identifier(text, &at);
        } else {
            result += text[at++];
        }
    }
    return result;
}

QString StandinScript::identifier(const QString &text, int *at)
{
    const int start = *at;
    int pos = *at + 1;
    QString name;
    // evaluate guarantees that the character after "$" is "+" or a name character, so the name is
    // never empty; "+" is a name of its own, which lets "$+(a,b)" work.
    if (text[pos] == QLatin1Char('+')) {
        name = QStringLiteral("+");
        ++pos;
    } else {
        while (pos < text.size() && isNameChar(text[pos]))
            name += text[pos++];
    }
    QStringList args;
    bool hasArgs = false;
    QString property;
    if (pos < text.size() && text[pos] == QLatin1Char('(')) {
        hasArgs = true;
        // depth keeps commas inside nested calls with their argument, so "$+(a,$qt(b,c),d)" gives
        // the three raw arguments a, $qt(b,c) and d.
        int depth = 0;
        QString current;
        for (++pos; pos < text.size(); ++pos) {
            const QChar c = text[pos];
            if (c == QLatin1Char(')') && depth == 0)
                break;
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            if (c == QLatin1Char(',') && depth == 0) {
                args << current;
                current.clear();
            } else {
                current += c;
            }
        }
        // The last piece is always added, so "$x()" has one empty argument and args.size() is 1.
        args << current;
        ++pos; // the closing parenthesis
        // A property is read only after an argument list and only when the dot is followed by a
        // letter, so "$hget(t,1).item" gets "item", while the dot in "$x(1)." stays as text.
        if (pos + 1 < text.size() && text[pos] == QLatin1Char('.') && text[pos + 1].isLetter()) {
            for (++pos; pos < text.size() && isNameChar(text[pos]); ++pos)
                property += text[pos];
        }
    }
    *at = pos;
    QString fixed;
    // The fixed answer is looked up by the call's raw text, such as "$hget(t,1).item", before any
    // argument is evaluated, so it overrides every built-in.
    if (state.fixedAnswer(text.mid(start, pos - start), &fixed))
        return fixed;
    // The name and property are lowercased so that "$VERSION" matches; the arguments keep their
    // case.
    return value(name.toLower(), args, hasArgs, property.toLower());
}

QString StandinScript::arg(const QStringList &args, int index)
{
    // A missing argument gives empty; each argument is trimmed and evaluated on its own.
    return index < args.size() ? evaluate(args[index].trimmed()) : QString();
}

QString StandinScript::value(const QString &name, const QStringList &args, bool hasArgs, const QString &property)
{
    // The same path answers $mircini and is compared exactly in $readini, so the same file spelled
    // differently does not match.
    const QString mircini = state.mircdir + QStringLiteral("/mirc.ini");
    if (name == QLatin1String("null"))
        return {};
    if (name == QLatin1String("true") || name == QLatin1String("false"))
        return QLatin1Char('$') + name;
    if (name == QLatin1String("version"))
        return state.version;
    if (name == QLatin1String("ddename"))
        return state.ddename;
    if (name == QLatin1String("locked"))
        return boolText(state.locked);
    if (name == QLatin1String("iif")) {
        const QString condition = arg(args, 0);
        // Only empty text, "0" and "$false" count as false; for example $iif($isalias(foo),yes,no)
        // evaluates just one of yes or no.
        const bool holds = !condition.isEmpty() && condition != QLatin1String("0") && condition != QLatin1String("$false");
        return arg(args, holds ? 1 : 2);
    }
    if (name == QLatin1String("isalias"))
        return boolText(state.aliases.contains(arg(args, 0).toLower()));
    if (name == QLatin1String("script"))
        return listItem(state.scripts, arg(args, 0));
    // "$alias" with no argument list falls through to the user alias lookup at the end.
    if (name == QLatin1String("alias") && hasArgs)
        return listItem(state.aliasFiles, arg(args, 0));
    if (name == QLatin1String("mircini"))
        return mircini;
    if (name == QLatin1String("readini")) {
        // $readini(file, [switches,] section, item)
        const int first = args.size() == 4 ? 2 : 1;
        // Only the rfiles/n1 entry of the state's own mirc.ini is known, and it answers
        // state.variables; every other lookup gives empty.
        const bool variablesEntry = arg(args, 0) == mircini && arg(args, first).toLower() == QLatin1String("rfiles")
                                    && arg(args, first + 1).toLower() == QLatin1String("n1");
        return variablesEntry ? state.variables : QString();
    }
    if (name == QLatin1String("longfn"))
        return arg(args, 0);
    // A bit mask in which ctcps is 1, events 2 and raw 4, used only while remote is on: events and
    // raw give 6, and remote off gives 0.
    if (name == QLatin1String("remote"))
        return QString::number(state.remoteOn ? (state.ctcps ? 1 : 0) | (state.events ? 2 : 0) | (state.raw ? 4 : 0)
                                              : 0);
    if (name == QLatin1String("qt"))
        return QLatin1Char('"') + arg(args, 0) + QLatin1Char('"');
    if (name == QLatin1String("scriptdir"))
        return state.scriptdir;
    if (name == QLatin1String("mircdir"))
        return state.mircdir;
    // Joins the evaluated arguments with no separator: $+(a,b,c) gives abc.
    if (name == QLatin1String("+")) {
        QString joined;
        for (int i = 0; i < args.size(); ++i)
            joined += arg(args, i);
        return joined;
    }
    if (name == QLatin1String("chr")) {
        // The argument is taken as a Unicode code point; non-numeric text reads as 0.
        const uint code = arg(args, 0).toUInt();
        return QString::fromUcs4(&code, 1);
    }
    if (name == QLatin1String("hget"))
        return hget(args, property);
    if (name == QLatin1String("hfind"))
        return hfind(args);
    // Any other name is taken as a user alias and answers its stored value, or empty when there is
    // no such alias.
    return state.aliases.value(name); // a user alias, or nothing
}

QString StandinScript::hget(const QStringList &args, const QString &property)
{
    const QString first = arg(args, 0);
    bool numeric = false;
    const int number = first.toInt(&numeric);
    // With a single argument, a name gives the table's own name back only when it exists, "0"
    // gives the table count, and N gives the Nth table's name.
    if (args.size() == 1) {
        if (!numeric)
            return state.table(first) ? state.table(first)->name : QString();
        if (number == 0)
            return QString::number(state.tables.size());
        return number > 0 && number <= state.tables.size() ? state.tables[number - 1].name : QString();
    }
    const StandinState::Table *table = state.table(first);
    if (!table)
        return {};
    const QString second = arg(args, 1);
    const int n = second.toInt(&numeric);
    // A numeric second argument with .item gives the item count for 0 and the Nth item name for N;
    // .data gives the Nth item's data, and for 0 it gives empty.
    if (numeric && property == QLatin1String("item")) {
        if (n == 0)
            return QString::number(table->items.size());
        return n > 0 && n <= table->items.size() ? table->items[n - 1].first : QString();
    }
    if (numeric && property == QLatin1String("data"))
        return n > 0 && n <= table->items.size() ? table->items[n - 1].second : QString();
    // Otherwise the second argument is an item name, even when it is numeric with no property:
    // $hget(t,5) looks up the item "5".
    const int index = table->indexOf(second);
    return index >= 0 ? table->items[index].second : QString();
}

QString StandinScript::hfind(const QStringList &args)
{
    // $hfind(table, text[, N[, mode[, command]]]): mode "w" matches wildcards,
    // anything else the whole text. The command "if ($1 == item) halt" stops at
    // that item, and the answer is then its number in the table.
    const StandinState::Table *table = state.table(arg(args, 0));
    if (!table)
        return {};
    const QString text = arg(args, 1);
    // N defaults to 1; a given but non-numeric N reads as 0, which asks for the count.
    const int wanted = args.size() > 2 ? arg(args, 2).toInt() : 1;
    // Any mode containing "w" counts as wildcard; the pattern is built either way but is used only
    // then.
    const bool wildcard = arg(args, 3).contains(QLatin1Char('w'));
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(text),
                                     QRegularExpression::CaseInsensitiveOption);
    // The capture is the item that $1 is compared with.
    static const QRegularExpression halt(QStringLiteral("^\\s*if\\s*\\(\\s*\\$1\\s*==\\s*(.*?)\\s*\\)\\s*halt\\s*$"));
    const QRegularExpressionMatch haltAt = halt.match(args.value(4));
    int matches = 0;
    for (int i = 0; i < table->items.size(); ++i) {
        const QString &item = table->items[i].first;
        const bool match =
            wildcard ? pattern.match(item).hasMatch() : item.compare(text, Qt::CaseInsensitive) == 0;
        if (!match)
            continue;
        ++matches;
        // With a halt command N is ignored, and the answer is the item's place among all items,
        // not among the matches; a halt that never matches gives empty.
        if (haltAt.hasMatch()) {
            if (item.compare(haltAt.captured(1), Qt::CaseInsensitive) == 0)
                return QString::number(i + 1);
        } else if (matches == wanted) {
            return item;
        }
    }
    // N of 0 without a halt gives the number of matches: three items with two matching gives "2".
    return wanted == 0 && !haltAt.hasMatch() ? QString::number(matches) : QString();
}

void StandinScript::run(const QString &line)
{
    // mIRC cuts a line into commands at every " | " before it evaluates
    // anything, quotes or not: only a "|" that an identifier gives is text.
    // A run of spaces written in the line counts as one space, quotes or not;
    // the spaces an identifier gives are kept.
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    // Only a line that begins with "//" is evaluated, and each command is evaluated on its own,
    // after the split.
    const bool evaluated = line.startsWith(QLatin1String("//"));
    // The split needs the spaces: "a|b" stays one command.
    for (QString command : line.split(QStringLiteral(" | "))) {
        while (command.startsWith(QLatin1Char('/')))
            command.remove(0, 1);
        // Spaces are collapsed before evaluation, so the spaces an identifier produces survive.
        command = command.replace(spaces, QStringLiteral(" ")).trimmed();
        runOne(evaluated ? evaluate(command) : command);
    }
}

void StandinScript::runOne(const QString &body)
{
    int start = 0;
    // Leading "!" and "." prefixes are skipped before the command word.
    while (start < body.size() && (body[start] == QLatin1Char('!') || body[start] == QLatin1Char('.')))
        ++start;
    // The command word and its switches end at a space; the rest is taken as it stands.
    QString rest = body.mid(start);
    // With no space, left(-1) returns the whole text and rest becomes empty.
    const auto takeWord = [&rest] {
        const int space = rest.indexOf(QLatin1Char(' '));
        const QString word = rest.left(space);
        rest = space < 0 ? QString() : rest.mid(space + 1);
        return word;
    };
    const QString command = takeWord().toLower();
    if (command.isEmpty())
        return;
    // Only a word that begins with "-" counts as switches, so "hadd -m t i d" gives "-m".
    const QString switches = rest.startsWith(QLatin1Char('-')) ? takeWord() : QString();
    // The hash commands use the words, with empty pieces dropped; load uses the whole rest, so
    // paths with spaces survive.
    QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    if (command == QLatin1String("load") || command == QLatin1String("reload") || command == QLatin1String("unload")) {
        load(command, switches, unquoted(rest));
    } else if (command == QLatin1String("ctcps") || command == QLatin1String("events") || command == QLatin1String("raw")
               || command == QLatin1String("remote")) {
        bool &flag = command == QLatin1String("ctcps")    ? state.ctcps
                     : command == QLatin1String("events") ? state.events
                     : command == QLatin1String("raw")    ? state.raw
                                                          : state.remoteOn;
        // Any other text, including none at all, leaves the flag as it was.
        if (rest.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
            flag = true;
        else if (rest.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
            flag = false;
    } else if (command == QLatin1String("showmirc")) {
        if (switches.contains(QLatin1Char('s')))
            state.locked = false;
    } else if (command == QLatin1String("run")) {
        state.runs << unquoted(rest);
    } else if (command == QLatin1String("hadd") && !words.isEmpty()) {
        const QString tableName = words.takeFirst();
        if (words.isEmpty())
            return;
        const QString item = words.takeFirst();
        // The data is the remaining words joined by single spaces; an item with no data gets empty
        // data.
        const QString data = words.join(QLatin1Char(' '));
        // Only -m makes a table that does not exist; without it mIRC refuses the command.
        if (!state.table(tableName)) {
            if (!switches.contains(QLatin1Char('m')))
                return;
            state.tables << StandinState::Table{tableName, {}};
        }
        StandinState::Table *table = state.table(tableName);
        // An existing item's data is replaced in place; a new item is appended, which sets its
        // number for $hget(t,N).item.
        const int index = table->indexOf(item);
        if (index >= 0)
            table->items[index].second = data;
        else
            table->items << qMakePair(item, data);
    } else if (command == QLatin1String("hmake") && !words.isEmpty()) {
        // hmake on an existing table does nothing, and any further words are ignored.
        if (!state.table(words[0]))
            state.tables << StandinState::Table{words[0], {}};
    } else if (command == QLatin1String("hfree") && !words.isEmpty()) {
        // Removes every table whose name matches, ignoring case.
        state.tables.erase(std::remove_if(state.tables.begin(), state.tables.end(),
                                          [&](const StandinState::Table &table) {
                                              return table.name.compare(words[0], Qt::CaseInsensitive) == 0;
                                          }),
                           state.tables.end());
    } else if (command == QLatin1String("hdel") && words.size() >= 2) {
        // A missing table or item is ignored.
        if (StandinState::Table *table = state.table(words[0])) {
            const int index = table->indexOf(words[1]);
            if (index >= 0)
                table->items.removeAt(index);
        }
    }
}

void StandinScript::load(const QString &command, const QString &switches, const QString &path)
{
    if (path.isEmpty())
        return;
    const bool aliasFile = switches.contains(QLatin1Char('a'));
    // Needs -a for an alias file or -r for a script, otherwise nothing happens; -a wins when both
    // are given.
    if (!aliasFile && !switches.contains(QLatin1Char('r')))
        return;
    QStringList &files = aliasFile ? state.aliasFiles : state.scripts;
    // Entries are matched ignoring case, so the same path is never listed twice.
    const int existing = indexIgnoringCase(files, path);
    if (command == QLatin1String("unload")) {
        if (existing < 0)
            return;
        files.removeAt(existing);
        // Only scripts record an unload event, and -n suppresses it.
        if (!aliasFile && !switches.contains(QLatin1Char('n')))
            state.unloadEvents << path;
        return;
    }
    // A number at the end of the switches is the place in the list, from 1.
    static const QRegularExpression trailingNumber(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch place = trailingNumber.match(switches);
    if (place.hasMatch()) {
        if (existing >= 0)
            files.removeAt(existing);
        // The place is clamped after any removal: with [a,b,c], "load -r2 c" first gives [a,b] and
        // then [a,c,b]; "-r0" goes first and "-r99" goes last.
        files.insert(qBound(0, place.captured(1).toInt() - 1, files.size()), path);
    } else if (existing < 0) {
        // Without a number, a file that is already listed stays where it is.
        files << path;
    }
    // Recorded for each "load" of a script, even one already listed, but never for reload.
    if (!aliasFile && command == QLatin1String("load"))
        state.loadEvents << path;
}
