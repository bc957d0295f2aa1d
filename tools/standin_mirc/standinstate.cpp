/*
 * Converts the state struct to and from a JSON object, and answers two lookups over it: tables by
 * name and fixed answers by pattern. fromJson starts from a default-built state, so a missing
 * title, version, ddename, mircdir or scriptdir keeps its default, and the remote flags default to
 * true. Most other fields fall back to empty, false or zero. toJson writes every field back under
 * the same keys, so a round trip keeps the data apart from alias names, which are lowercased on
 * read.
 */
#include "standinstate.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// A missing or non-array value gives an empty list, and an item that is not a string becomes an
// empty string.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

} // namespace

// A linear scan where the first match wins, so with items ("Nick","a") then ("nick","b"),
// indexOf("NICK") returns 0.
int StandinState::Table::indexOf(const QString &item) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].first.compare(item, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

StandinState StandinState::fromJson(const QJsonObject &json)
{
    StandinState state;
    // toString with the current value as fallback keeps the default when the key is absent or not
    // a string.
    state.title = json.value(QStringLiteral("title")).toString(state.title);
    state.version = json.value(QStringLiteral("version")).toString(state.version);
    state.ddename = json.value(QStringLiteral("ddename")).toString(state.ddename);
    // Without a fallback a missing key reads as false, unlike the remote flags below, which fall
    // back to true.
    state.locked = json.value(QStringLiteral("locked")).toBool();
    const QJsonObject aliases = json.value(QStringLiteral("aliases")).toObject();
    // Names are lowercased so lookups can match in any case; two keys that differ only in case
    // collapse into one entry.
    for (auto it = aliases.begin(); it != aliases.end(); ++it)
        state.aliases.insert(it.key().toLower(), it.value().toString());
    state.scripts = strings(json.value(QStringLiteral("scripts")));
    state.aliasFiles = strings(json.value(QStringLiteral("aliasFiles")));
    state.variables = json.value(QStringLiteral("variables")).toString();
    state.mircdir = json.value(QStringLiteral("mircdir")).toString(state.mircdir);
    state.scriptdir = json.value(QStringLiteral("scriptdir")).toString(state.scriptdir);
    const QJsonObject remote = json.value(QStringLiteral("remote")).toObject();
    // A missing "remote" object or flag leaves that switch on.
    state.remoteOn = remote.value(QStringLiteral("on")).toBool(true);
    state.ctcps = remote.value(QStringLiteral("ctcps")).toBool(true);
    state.events = remote.value(QStringLiteral("events")).toBool(true);
    state.raw = remote.value(QStringLiteral("raw")).toBool(true);
    for (const QJsonValue &value : json.value(QStringLiteral("tables")).toArray()) {
        Table table;
        table.name = value.toObject().value(QStringLiteral("name")).toString();
        // Each item is read as a [name, value] array; a shorter array yields empty strings for the
        // absent parts, and duplicate names are kept rather than merged.
        for (const QJsonValue &item : value.toObject().value(QStringLiteral("items")).toArray())
            table.items << qMakePair(item.toArray().at(0).toString(), item.toArray().at(1).toString());
        state.tables << table;
    }
    state.debugLines = strings(json.value(QStringLiteral("debugLines")));
    state.unanswered = strings(json.value(QStringLiteral("unanswered")));
    const QJsonObject answers = json.value(QStringLiteral("answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        state.answers.insert(it.key(), it.value().toString());
    state.runs = strings(json.value(QStringLiteral("runs")));
    state.loadEvents = strings(json.value(QStringLiteral("loadEvents")));
    state.unloadEvents = strings(json.value(QStringLiteral("unloadEvents")));
    state.flashes = json.value(QStringLiteral("flashes")).toInt();
    state.log = json.value(QStringLiteral("log")).toString();
    state.stateOut = json.value(QStringLiteral("stateOut")).toString();
    return state;
}

QJsonObject StandinState::toJson() const
{
    QJsonObject aliasObject;
    for (auto it = aliases.begin(); it != aliases.end(); ++it)
        aliasObject.insert(it.key(), it.value());
    QJsonObject answerObject;
    for (auto it = answers.begin(); it != answers.end(); ++it)
        answerObject.insert(it.key(), it.value());
    QJsonArray tableArray;
    for (const Table &table : tables) {
        QJsonArray items;
        for (const auto &item : table.items)
            items.append(QJsonArray{item.first, item.second});
        tableArray.append(QJsonObject{{QStringLiteral("name"), table.name}, {QStringLiteral("items"), items}});
    }
    return QJsonObject{
        {QStringLiteral("title"), title},
        {QStringLiteral("version"), version},
        {QStringLiteral("ddename"), ddename},
        {QStringLiteral("locked"), locked},
        {QStringLiteral("aliases"), aliasObject},
        {QStringLiteral("scripts"), QJsonArray::fromStringList(scripts)},
        {QStringLiteral("aliasFiles"), QJsonArray::fromStringList(aliasFiles)},
        {QStringLiteral("variables"), variables},
        {QStringLiteral("mircdir"), mircdir},
        {QStringLiteral("scriptdir"), scriptdir},
        {QStringLiteral("remote"), QJsonObject{{QStringLiteral("on"), remoteOn},
                                               {QStringLiteral("ctcps"), ctcps},
                                               {QStringLiteral("events"), events},
                                               {QStringLiteral("raw"), raw}}},
        {QStringLiteral("tables"), tableArray},
        {QStringLiteral("debugLines"), QJsonArray::fromStringList(debugLines)},
        {QStringLiteral("unanswered"), QJsonArray::fromStringList(unanswered)},
        {QStringLiteral("answers"), answerObject},
        {QStringLiteral("runs"), QJsonArray::fromStringList(runs)},
        {QStringLiteral("loadEvents"), QJsonArray::fromStringList(loadEvents)},
        {QStringLiteral("unloadEvents"), QJsonArray::fromStringList(unloadEvents)},
        {QStringLiteral("flashes"), flashes},
        {QStringLiteral("log"), log},
        {QStringLiteral("stateOut"), stateOut},
    };
}

// The pointer refers into the tables list and is valid only until that list changes.
StandinState::Table *StandinState::table(const QString &name)
{
    for (Table &table : tables) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// Each key is split at '*', its pieces are escaped and joined with ".*", then anchored so the
// whole call must match. For example, "$hget(*,*)" becomes \$hget\(.*,.*\) and matches
// "$hget(t,x)". Keys are tried in the map's ascending order, so the first matching key in that
// order supplies the answer.
bool StandinState::fixedAnswer(const QString &call, QString *answer) const
{
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        QStringList parts = it.key().split(QLatin1Char('*'));
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        // DotMatchesEverythingOption lets a '*' also span line breaks inside the call.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
                                         QRegularExpression::DotMatchesEverythingOption);
        if (pattern.match(call).hasMatch()) {
            *answer = it.value();
            return true;
        }
    }
    return false;
}
