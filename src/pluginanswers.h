#ifndef PLUGINANSWERS_H
#define PLUGINANSWERS_H

// A bounded copy of what a plugin library's four functions returned
// (pluginapi.h). The copy is made once, as the plugin is loaded: every list
// is read up to its end or up to a fixed number of records, every string up
// to its NUL or a fixed number of bytes, and every array the copy gives out
// has its NULL end, so no reader walks a plugin's own memory again, however
// long or unended its answers were.

#include "pluginapi.h"

#include <QByteArray>

#include <deque>
#include <vector>

class PluginAnswers
{
public:
    // Records read from one list; the rest of a longer list is dropped.
    static constexpr int ListLimit = 10000;
    // Bytes read from one string; a longer one is cut there.
    static constexpr int TextLimit = 4096;
    // Bytes of all the strings of the three identifier lists together; once
    // they are spent, no further record is read.
    static constexpr int TotalTextLimit = 8 * 1024 * 1024;
    // Note lines read from the description (from index 6 on).
    static constexpr int NoteLineLimit = 100;

    // Copies the answers; a NULL answer gives an empty list (for the info
    // array: seven NULL entries, so it reaches the first note line). Entries 0
    // and 5 of the info array are not read: they come out NULL.
    PluginAnswers(const IdentSyntax *syntaxList, const IdentEntry *identsList, const char *const *idents2List,
                  const char *const *info);
    PluginAnswers(const PluginAnswers &) = delete;
    PluginAnswers &operator=(const PluginAnswers &) = delete;

    // The copies, in the layouts of the plugin interface, each with its NULL end.
    const IdentSyntax *syntaxList() const { return syntaxes.data(); }
    const IdentEntry *identsList() const { return idents.data(); }
    const char *const *idents2List() const { return names.data(); }
    const char *const *info() const { return infoEntries.data(); }

private:
    // A copy of the string that lives as long as this object; NULL stays NULL.
    const char *keep(const char *text);
    bool budgetLeft() const { return textBytes < TotalTextLimit; }

    std::deque<QByteArray> texts; // a deque never moves what it holds
    int textBytes = 0;
    std::vector<IdentSyntax> syntaxes;
    std::vector<IdentEntry> idents;
    std::vector<const char *> names;
    std::vector<const char *> infoEntries;
};

#endif // PLUGINANSWERS_H
