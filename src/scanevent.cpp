/*
 * Checks the fields that follow the event name of an on event header. checkOnEventParams
 * lowercases the text up to the first ":", looks it up in a static table of names and group
 * numbers, colours a known name and hands the remaining fields to EventFields, whose check picks
 * one routine per group. Each routine reads colon-terminated fields with fieldAt or matchtextAt,
 * validates them, records matchtext or names in curData->detail, and moves pos past each ":" with
 * consume. A field written as a %variable or a $( ) call goes through variableOrCall, which skips
 * the literal checks. A missing field colours the event name as an error and sends pos to the end
 * of the line.
 */
#include "scanevent.h"

#include "msyntaxer.h"

#include <QHash>
#include <QStringList>

namespace ScanEvent {

namespace {

// The event table: every name with its group; the group fixes the fields that
// follow the name. Names are unique, so a lookup gives the same answer as a
// walk of the table in its order.
const QHash<QString, int> &eventTable()
{
    static const QHash<QString, int> table = [] {
        // Each row is one group, padded with null pointers up to 22 slots; the row that starts
        // with "load" fills all 22, so it cannot grow without raising the bound.
        const char *const groups[][22] = {
            {"action", "notice", "text"},
            {"load", "start", "midiend", "waveend", "mp3end", "agent", "exit", "connect", "disconnect", "connectfail",
             "dns", "nick", "nosound", "ping", "pong", "playend", "quit", "notify", "unotify", "unload", "usermode",
             "appactive"},
            {"help", "dehelp", "op", "deop", "voice", "devoice", "ban", "unban", "invite", "join", "kick", "mode",
             "servermode", "serverop", "rawmode", "topic", "part", "owner", "deowner"},
            {"wallops", "chat", "serv", "ctcpreply", "error", "signal", "snotice", "sockclose", "socklisten",
             "sockopen", "sockread", "sockwrite", "udpread"},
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
        QHash<QString, int> t;
        // Groups are numbered from 1 by row, which leaves 0 to mean an unknown name; e.g. "join"
        // in the third row gets 3.
        int group = 1;
        for (const auto &names : groups) {
            for (const char *name : names) {
                // The null padding after a row's last name is skipped.
                if (name)
                    t.insert(QLatin1String(name), group);
            }
            ++group;
        }
        return t;
    }();
    return table;
}

bool isDialogEventWord(const QString &lowered)
{
    // Compared against a word that is already lowercased; "*" counts as an event word too.
    static const QStringList words = {
        QStringLiteral("init"),   QStringLiteral("close"), QStringLiteral("edit"),  QStringLiteral("sclick"),
        QStringLiteral("dclick"), QStringLiteral("menu"),  QStringLiteral("scroll"), QStringLiteral("mouse"),
        QStringLiteral("uclick"), QStringLiteral("rclick"), QStringLiteral("drop"), QStringLiteral("active"),
        QStringLiteral("*"),
    };
    return words.contains(lowered);
}

// The matchtext field at pos. A regular expression (the level carries the
// "$" prefix and the matchtext is written "/pattern/flags", or with another
// delimiter after an "m", "m@pattern@flags") runs to its closing delimiter,
// so a ":" inside the pattern belongs to the field; the field ends at the
// first ":" after that delimiter. A "\" in the pattern escapes the character
// after it.
Field matchtextAt(const MSyntaxer &s)
{
    // Without a "$" in the level, the matchtext is a plain field up to the next ":".
    if (!s.curData->level.contains(QLatin1Char('$')))
        return fieldAt(s);
    int i = s.pos;
    // An "m" counts as a prefix only when it is followed by a character that is not a letter,
    // digit, space or ":", so "me:" stays plain text while "m@a@:" uses "@" as its delimiter.
    if (s.at(i) == QLatin1Char('m') && !s.at(i + 1).isLetterOrNumber() && s.at(i + 1) != QLatin1Char(' ') &&
        s.at(i + 1) != QLatin1Char(':'))
        ++i;
    const QChar delimiter = s.at(i);
    // Without the "m" prefix only "/" opens a pattern; a null delimiter also falls back to a plain
    // field.
    if (delimiter.isNull() || (i == s.pos && delimiter != QLatin1Char('/')))
        return fieldAt(s);
    ++i;
    while (i < s.len && s.text.at(i) != delimiter)
        i += s.text.at(i) == QLatin1Char('\\') ? 2 : 1;
    // An unclosed pattern is read as a plain field.
    if (i >= s.len)
        return fieldAt(s);
    Field f;
    f.start = s.pos;
    // The field ends at the first ":" from the closing delimiter on; e.g. "/a:b/:#x" gives the
    // field "/a:b/". With no ":" after the delimiter, end is -1.
    f.end = s.text.indexOf(QLatin1Char(':'), i);
    return f;
}

// One on header's fields after its event name, pos on the first field.
class EventFields
{
public:
    // s is held by reference, so an EventFields must not outlive its syntaxer; name is the
    // lowercased event name that every message carries.
    EventFields(MSyntaxer &s, int nameStart, const QString &name) : s(s), nameStart(nameStart), name(name) {}

    bool check(int group);

private:
    // Reports message when no ":" follows pos: the event name turns to an error,
    // pos goes to len. True when the field is missing.
    bool missing(const Field &f, const QString &message);
    // pos moves past the field's ":".
    void consume(const Field &f) { s.pos = f.end + 1; }
    QString textOf(const Field &f) const { return s.text.mid(f.start, f.length()); }
    // "On <name>: ..." style messages carry the name through %1.
    QString named(const char *message) const { return QString::fromLatin1(message).arg(name); }
    QString prefixed(const char *rest) const { return QStringLiteral("on ") + name + QLatin1String(rest); }

    bool textEvent();
    bool channelTarget();
    // These two return whether the field was there (and was consumed).
    bool matchtextOnly(const char *missingMessage, const char *variableMessage);
    bool skipField(const char *missingMessage);
    bool windowTarget();
    bool dccType();
    bool openEvent();
    bool hotlinkEvent();
    bool keyEvent();
    bool dialogEvent();
    bool parseLineEvent();

    MSyntaxer &s;
    const int nameStart;
    const QString name;
};

bool EventFields::missing(const Field &f, const QString &message)
{
    if (!f.missing())
        return false;
    // The name, not the absent field, is coloured, from nameStart for the name's length. With pos
    // at len, any later fieldAt call gives an end of -1.
    s.setFormat(nameStart, name.length(), Debug_Err);
    s.reportError(message, Error);
    s.pos = s.len;
    return true;
}

bool EventFields::check(int group)
{
    // Group 2 events take no fields after the name. The field results of groups 4, 6, 9 and 12 are
    // ignored, so those groups return true either way.
    switch (group) {
    case 1:
        return textEvent();
    case 2:
        return true;
    case 3:
        return channelTarget();
    case 4:
        matchtextOnly("On %1: matchtext parameter is missing",
                             "On %1: matchtext contains variables and text must be enclosed by the $() identifier");
        return true;
    case 5:
        return windowTarget();
    case 6:
        skipField("On %1: filename parameter is missing");
        return true;
    case 7:
        return dccType();
    case 8:
        return openEvent();
    case 9:
        skipField("On %1: target parameter is missing");
        return true;
    case 10:
        return hotlinkEvent();
    case 11:
        return keyEvent();
    case 12:
        skipField("On %1: matchtext parameter is missing");
        return true;
    case 13:
        return dialogEvent();
    case 14:
        return parseLineEvent();
    default:
        // Group 0 and any number above 14 give false; checkOnEventParams never passes 0.
        return false;
    }
}

bool EventFields::textEvent()
{
    const Field match = matchtextAt(s);
    // A missing matchtext returns true, but a missing target below returns false; both are
    // reported.
    if (missing(match, prefixed(" matchtext parameter is missing")))
        return true;
    const QString matchText = textOf(match);
    s.curData->detail = matchText;
    variableOrCall(s, matchText, match.start,
                   prefixed(" - matchtext containing variables and text must be enclosed by the $() identifier."));
    consume(match);

    const Field target = fieldAt(s);
    if (missing(target, prefixed(" - target parameter is missing")))
        return false;
    const QString targets = textOf(target);
    if (!variableOrCall(s, targets, target.start,
                        QStringLiteral("matchtext contains variables and text must be enclosed by the $() identifier")))
        targetWildcards(s, targets, target);
    consume(target);
    return true;
}

bool EventFields::channelTarget()
{
    const Field target = fieldAt(s);
    if (missing(target, named("on %1: target parameter is missing")))
        return true;
    const QString targets = textOf(target);
    if (variableOrCall(s, targets, target.start,
                       named("on %1: matchtext contains variables and text must be enclosed by the $() identifier"))) {
        consume(target);
        return true;
    }
    const QStringList items = targets.split(QLatin1Char(','));
    // The wildcard case needs two or more items; a lone "*" or "#" is an ordinary valid target.
    const bool wildcard = items.size() > 1 && (items.contains(QStringLiteral("#")) || items.contains(QStringLiteral("*")));
    int p = target.start;
    bool firstWildcard = true;
    for (const QString &item : items) {
        const bool isWildcard = item == QLatin1String("#") || item == QLatin1String("*");
        // In the wildcard case the first "#" or "*" stays plain, and every other item, later
        // wildcards included, is marked as a warning; e.g. "#a,*,#b,#" warns on "#a", "#b" and the
        // last "#".
        if (wildcard) {
            if (isWildcard && firstWildcard)
                firstWildcard = false;
            else
                s.setFormat(p, item.length(), Debug_Warn);
        } else if (!item.startsWith(QLatin1Char('#')) && item != QLatin1String("*")) {
            s.setFormat(p, item.length(), Debug_Err);
            s.pos = p;
            s.reportError(named("On %1: Invalid channel name in target."), Error);
        }
        // The +1 steps over the comma that split removed.
        p += item.length() + 1;
    }
    if (wildcard) {
        // The wildcard warning is reported with pos just past the field's ":".
        s.pos = target.end + 1;
        s.reportError(named("On %1: Wildcard # or * overrides all other targets, making them pointless."), Warning);
    }
    consume(target);
    return true;
}

bool EventFields::matchtextOnly(const char *missingMessage, const char *variableMessage)
{
    const Field match = matchtextAt(s);
    if (missing(match, named(missingMessage)))
        return false;
    const QString matchText = textOf(match);
    s.curData->detail = matchText;
    variableOrCall(s, matchText, match.start, named(variableMessage));
    consume(match);
    return true;
}

bool EventFields::windowTarget()
{
    const Field target = fieldAt(s);
    if (missing(target, named("On %1: target parameter is missing")))
        return true;
    const QString window = textOf(target);
    if (!variableOrCall(s, window, target.start,
                        named("On %1: target contains variables and text must be enclosed by the $() identifier")) &&
        (window.isEmpty() || !QStringLiteral("*#?=!@").contains(window.at(0)))) {
        s.setFormat(target.start, target.length(), Debug_Err);
        s.reportError(named("On %1: Invalid target parameter, must be one of the following: *, #, ?, =, !, @."), Error);
    }
    consume(target);
    return true;
}

bool EventFields::skipField(const char *missingMessage)
{
    const Field f = fieldAt(s);
    if (missing(f, named(missingMessage)))
        return false;
    consume(f);
    return true;
}

bool EventFields::dccType()
{
    const Field type = fieldAt(s);
    if (missing(type, named("On %1: DCC type parameter is missing")))
        return true;
    const QString written = textOf(type);
    // The DCC type is compared exactly as written, so "CHAT" is rejected.
    if (written != QLatin1String("chat") && written != QLatin1String("send") && written != QLatin1String("fserve")) {
        s.setFormat(type.start, type.length(), Debug_Err);
        s.reportError(named("On %1: Invalid DCC type parameter, must be one of the following: chat, send, or fserve."),
                      Error);
    }
    consume(type);
    return true;
}

bool EventFields::openEvent()
{
    // A missing target has already been reported and pos sent to len, so the header still counts
    // as checked.
    if (!skipField("On %1: target parameter is missing"))
        return true;
    const Field match = matchtextAt(s);
    // The matchtext of this group is optional: with no ":" after it, nothing is reported and pos
    // stays where it is.
    if (match.missing())
        return true;
    const QString matchText = textOf(match);
    s.curData->detail = matchText;
    variableOrCall(s, matchText, match.start,
                   QStringLiteral("matchtext contains variables and text must be enclosed by the $() identifier"));
    consume(match);
    return true;
}

bool EventFields::hotlinkEvent()
{
    if (!matchtextOnly("On %1: matchtext parameter is missing",
                       "On %1: matchtext contains variables and text must be enclosed by the $() identifier"))
        return true;
    const Field target = fieldAt(s);
    if (missing(target, named("On %1: target parameter is missing")))
        return true;
    variableOrCall(s, textOf(target), target.start,
                   named("On %1: target contains variables and text must be enclosed by the $() identifier"));
    consume(target);
    return true;
}

bool EventFields::keyEvent()
{
    const QString variableMessage =
        named("On %1: window parameter contains variables and text must be enclosed by the $() identifier");
    const Field window = fieldAt(s);
    if (missing(window, named("On %1: window parameter is missing")))
        return true;
    const QString windowText = textOf(window);
    s.curData->detail = windowText;
    variableOrCall(s, windowText, window.start, variableMessage);
    consume(window);

    const Field keys = fieldAt(s);
    if (missing(keys, named("On %1: key types parameter is missing")))
        return true;
    const QString keyText = textOf(keys);
    // Each comma-separated key type must be all digits or "*"; e.g. "13,*,a" marks only "a". Each
    // bad item is reported separately.
    if (!variableOrCall(s, keyText, keys.start, variableMessage)) {
        int p = keys.start;
        for (const QString &item : keyText.split(QLatin1Char(','))) {
            if (!isAllDigits(item) && item != QLatin1String("*")) {
                s.setFormat(p, item.length(), Debug_Err);
                s.reportError(named("On %1: Invalid key type"), Error);
            }
            p += item.length() + 1;
        }
    }
    consume(keys);
    return true;
}

bool EventFields::dialogEvent()
{
    const Field dialogName = fieldAt(s);
    if (missing(dialogName, prefixed(" - name parameter is missing")))
        return true;
    const QString nameText = textOf(dialogName);
    s.curData->detail = nameText;
    variableOrCall(s, nameText, dialogName.start,
                   prefixed(" - dialog name containing variables and text must be enclosed by the $() identifier."));
    consume(dialogName);

    const Field events = fieldAt(s);
    if (missing(events, prefixed(" - event parameter is missing.")))
        return true;
    const QString eventText = textOf(events);
    // detail grows to "name : events", e.g. "opts : sclick,init".
    s.curData->detail += QStringLiteral(" : ") + eventText;
    if (!variableOrCall(s, eventText, events.start,
                        prefixed(" - event containing variables and text must be enclosed by the $() identifier."))) {
        int p = events.start;
        for (const QString &item : eventText.split(QLatin1Char(','))) {
            const QString lowered = item.toLower();
            // Event words are matched lowercased, so "SClick" is accepted; the error message
            // quotes the lowered word.
            if (isDialogEventWord(lowered)) {
                s.setFormat(p, item.length(), On_Event);
            } else {
                s.setFormat(p, item.length(), Debug_Err);
                s.pos = p;
                s.reportError(QLatin1Char('\'') + lowered + QStringLiteral("' is an invalid dialog event type."),
                              Error);
            }
            p += item.length() + 1;
        }
    }
    consume(events);

    const Field ids = fieldAt(s);
    if (missing(ids, prefixed(" - dialog ID parameter is missing")))
        return true;
    const QString idText = textOf(ids);
    // A field of all digits, or exactly "*", passes at once. Otherwise every comma item is
    // checked, and a single error covers the whole field; e.g. "1,5-7,*" marks only the "*", and
    // in "5-x" only "x" is marked.
    if (!isAllDigits(idText) && idText != QLatin1String("*")) {
        bool coloured = false;
        int p = ids.start;
        for (const QString &item : idText.split(QLatin1Char(','))) {
            if (item.contains(QLatin1Char('-'))) {
                int q = p;
                // A range is split at each "-", and every part must be all digits.
                for (const QString &part : item.split(QLatin1Char('-'))) {
                    if (!isAllDigits(part)) {
                        s.setFormat(q, part.length(), Debug_Err);
                        coloured = true;
                    }
                    q += part.length() + 1;
                }
            } else if (!isAllDigits(item)) {
                s.setFormat(p, item.length(), Debug_Err);
                coloured = true;
            }
            p += item.length() + 1;
        }
        if (coloured)
            s.reportError(named("On %1: Invalid dialog ID"), Error);
    }
    consume(ids);
    return true;
}

// The direction of the lines (in, out or both) and their matchtext.
bool EventFields::parseLineEvent()
{
    const Field direction = fieldAt(s);
    if (missing(direction, named("On %1: direction parameter is missing")))
        return true;
    // The direction is lowercased first, so "IN" passes; only in, out and * are valid.
    const QString written = textOf(direction).toLower();
    if (written != QLatin1String("in") && written != QLatin1String("out") && written != QLatin1String("*")) {
        s.setFormat(direction.start, direction.length(), Debug_Err);
        s.reportError(named("On %1: Invalid direction parameter, must be one of the following: in, out, or *."),
                      Error);
    }
    consume(direction);
    // The matchtext result is not used, so parseline counts as checked either way.
    matchtextOnly("On %1: matchtext parameter is missing",
                  "On %1: matchtext contains variables and text must be enclosed by the $() identifier");
    return true;
}

} // namespace

Field fieldAt(const MSyntaxer &s)
{
    Field f;
    f.start = s.pos;
    // end is -1 when pos is at or past len, or when no ":" follows pos.
    f.end = s.pos < s.len ? s.text.indexOf(QLatin1Char(':'), s.pos) : -1;
    return f;
}

bool variableOrCall(MSyntaxer &s, const QString &field, int fieldStart, const QString &message)
{
    // Returns true when the field is a %variable or a $( ) call, which tells the caller to skip
    // its literal checks. A %variable that contains a space still returns true, but it is marked
    // as an error.
    if (field.startsWith(QLatin1Char('%'))) {
        if (field.contains(QLatin1Char(' '))) {
            s.setFormat(fieldStart, field.length(), Debug_Err);
            s.reportError(message, Error);
        } else {
            // The variable's columns are kept relative to lineStart; e.g. a field at 25 on a line
            // starting at 20 spans 5 to 5 plus its length.
            const int column = fieldStart - s.lineStart;
            s.curData->vars.append(VarRec(field, column, column + field.length(), false));
            s.setFormat(fieldStart, field.length(), Variable);
        }
        return true;
    }
    if (field.startsWith(QLatin1String("$("))) {
        s.checkMatchtextIdentifier(field);
        return true;
    }
    return false;
}

void targetWildcards(MSyntaxer &s, const QString &field, const Field &at)
{
    const QStringList items = field.split(QLatin1Char(','));
    // A single target has nothing to override.
    if (items.size() < 2)
        return;
    const int afterField = at.end + 1;

    // Colours every item that `other` picks, leaving the first `wildcard`
    // item alone; true when any item was picked.
    auto walk = [&](const QLatin1String &wildcard, auto other) {
        bool coloured = false;
        bool first = true;
        int p = at.start;
        for (const QString &item : items) {
            if (item == wildcard && first) {
                first = false;
            } else if (other(item)) {
                s.setFormat(p, item.length(), Debug_Warn);
                coloured = true;
            }
            p += item.length() + 1;
        }
        return coloured;
    };
    auto any = [](const QString &) { return true; };
    auto notChannel = [](const QString &item) { return !item.startsWith(QLatin1Char('#')); };
    auto channel = [](const QString &item) { return item.startsWith(QLatin1Char('#')); };

    // With "*" present, every other item gets a warning and the ? and # checks are skipped.
    if (items.contains(QStringLiteral("*"))) {
        walk(QLatin1String("*"), any);
        s.pos = afterField;
        s.reportError(QStringLiteral("Wildcard * overrides all other targets, making them pointless."), Error);
        return;
    }
    // A "?" flags every other item that does not start with "#", a second "?" included; e.g.
    // "?,nick,#a" warns only on "nick".
    if (items.contains(QStringLiteral("?")) && walk(QLatin1String("?"), notChannel)) {
        s.pos = afterField;
        s.reportError(QStringLiteral("Wildcard ? overrides all other query targets, making them pointless."), Error);
    }
    s.pos = at.start;
    // A "#" flags every other item that starts with "#", a second "#" included.
    if (items.contains(QStringLiteral("#")) && walk(QLatin1String("#"), channel)) {
        s.pos = afterField;
        s.reportError(QStringLiteral("Wildcard # overrides all other channels targets, making them pointless."),
                      Error);
    }
    // pos ends just past the field's ":".
    s.pos = afterField;
}

int eventGroup(const QString &name)
{
    // Unknown names give 0.
    return eventTable().value(name, 0);
}

} // namespace ScanEvent

bool MSyntaxer::checkOnEventParams()
{
    // pos equal to len gets through this test; the colon search then fails and false is returned.
    if (pos > len)
        return false;
    const int entry = pos;
    const int colon = text.indexOf(QLatin1Char(':'), pos);
    if (colon < 0)
        return false;
    // The name is stored in curData->name even if it turns out to be unknown.
    const QString name = text.mid(pos, colon - pos).toLower();
    curData->name = name;
    pos = colon + 1;
    const int group = ScanEvent::eventGroup(name);
    if (group == 0) {
        // An unknown name puts pos back where the name began, so nothing counts as consumed.
        pos = entry;
        return false;
    }
    setFormat(entry, colon - entry, On_Event);
    // The name is coloured before its fields are read, so a missing field can recolour it as an
    // error.
    return ScanEvent::EventFields(*this, entry, name).check(group);
}

void MSyntaxer::checkMatchtextIdentifier(const QString &field)
{
    // The field is checked alone: a copy holds it at its own positions with
    // nothing after it, so the identifier parser cannot read past the field.
    // A "$&" that ends the field joins no line onto the copy: a header's
    // fields come before its block's "{", where no brace is open yet, so the
    // parser rejects it as it does any "$&" outside braces.
    static QString scratch; // reused from call to call
    // Callers reach here before consume, while pos is still on the field's start. pos spaces
    // followed by the field therefore put it at the same index as in text, so formats land on the
    // right characters.
    const int savedPos = pos;
    const int savedLen = len;
    scratch.resize(pos);
    scratch.fill(QLatin1Char(' '));
    scratch.append(field);

    text.swap(scratch);
    len = text.length();
    // Whatever parseIdentifier does to pos is discarded, and text and len are restored; scratch
    // keeps the copy until the next call.
    parseIdentifier();
    text.swap(scratch);
    pos = savedPos;
    len = savedLen;
}
