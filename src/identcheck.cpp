#include "identcheck.h"

#include "identtables.h"
#include "plugindll.h"

#include <cstring>

namespace {

// Folding keeps each UTF-16 unit one unit, so names of another length never match.
bool sameName(const QString &name, const char *tableName)
{
    const QLatin1String table(tableName);
    return name.size() == table.size() && name.compare(table, Qt::CaseInsensitive) == 0;
}

// The first record of the NULL-name-ended array whose name matches.
template <typename Record> const Record *findIn(const Record *list, const QString &name)
{
    for (const Record *record = list; record->name; ++record) {
        if (sameName(name, record->name))
            return record;
    }
    return nullptr;
}

// The built-in table first, then each plugin's list in load order.
template <typename Record>
const Record *findRecord(const Record *builtin, const Record *PluginDll::*pluginList, const QString &name)
{
    if (const Record *record = findIn(builtin, name))
        return record;
    for (const PluginDll &plugin : loadedPlugins) {
        if (const Record *record = findIn(plugin.*pluginList, name))
            return record;
    }
    return nullptr;
}

// builtinIdents by name, built once: finds the same row as the first-match
// search with QString::compare(Qt::CaseInsensitive), which folds each UTF-16
// unit on its own, so names are hashed and compared unit by folded unit.
class BuiltinIdentIndex
{
public:
    BuiltinIdentIndex()
    {
        for (const IdentEntry *entry = builtinIdents; entry->name; ++entry) {
            const int n = int(strlen(entry->name));
            uint h = 0;
            for (int i = 0; i < n; ++i)
                h = h * 31 + QChar::toCaseFolded(uint(uchar(entry->name[i])));
            for (uint slot = h % Slots;; slot = (slot + 1) % Slots) {
                if (!table[slot]) {
                    table[slot] = entry;
                    break;
                }
                if (sameRow(entry->name, table[slot]->name))
                    break; // an earlier row of the same name wins
            }
        }
    }

    const IdentEntry *find(const QString &name) const
    {
        uint h = 0;
        for (const QChar c : name)
            h = h * 31 + QChar::toCaseFolded(uint(c.unicode()));
        for (uint slot = h % Slots; table[slot]; slot = (slot + 1) % Slots) {
            if (sameName(name, table[slot]->name))
                return table[slot];
        }
        return nullptr;
    }

private:
    static bool sameRow(const char *a, const char *b)
    {
        return QLatin1String(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    }

    static constexpr uint Slots = 1024; // more than four times the rows
    const IdentEntry *table[Slots] = {};
};

bool hasProperty(const IdentEntry &entry, const QString &property)
{
    const int count = propertyCount(entry);
    for (int i = 0; i < count; ++i) {
        if (sameName(property, entry.props[i]))
            return true;
    }
    return false;
}

} // namespace

bool equalsNoCase(const char *a, const char *b)
{
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (;; ++a, ++b) {
        if (fold(*a) != fold(*b))
            return false;
        if (!*a)
            return true;
    }
}

const char *const *commandList()
{
    return builtinCommands;
}

const IdentEntry *findIdentEntry(const QString &name)
{
    static const BuiltinIdentIndex builtin;
    if (const IdentEntry *entry = builtin.find(name))
        return entry;
    for (const PluginDll &plugin : loadedPlugins) {
        if (const IdentEntry *entry = findIn(plugin.identsList, name))
            return entry;
    }
    return nullptr;
}

const IdentSyntax *findIdentSyntax(const QString &name)
{
    return findRecord(identSyntaxes, &PluginDll::syntaxList, name);
}

IdentCheck checkIdentifier(QString &name, unsigned int paramCount, QString property, CountKnown count)
{
    if (name.size() >= 2 && name.at(0) == QLatin1Char('$') && name.at(1) == QLatin1Char('$'))
        name.remove(0, 1);
    const IdentEntry *entry = findIdentEntry(name);
    if (!entry)
        return IdentUnknown;
    const bool exact = count == CountKnown::Exactly;
    if (exact && paramCount < entry->minParams)
        return IdentTooFewParams;
    if (paramCount > entry->maxParams)
        return IdentTooManyParams;
    const bool odd = paramCount % 2 != 0;
    if (exact && ((entry->evenCount && odd) || (entry->oddCount && !odd)))
        return IdentBadParamParity;
    if (property.isEmpty() || hasProperty(*entry, property))
        return IdentOk;
    return IdentBadProperty;
}
