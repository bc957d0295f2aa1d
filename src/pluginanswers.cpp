/*
 * Walks each plugin list up to its NULL end, ListLimit or the spent text budget, copies every
 * string through keep into storage owned by this object, and closes each vector with an empty
 * record so the accessors give out NULL-ended arrays.
 */
#include "pluginanswers.h"

#include "identtables.h"

PluginAnswers::PluginAnswers(const IdentSyntax *syntaxList, const IdentEntry *identsList,
                             const char *const *idents2List, const char *const *info)
{
    // The budget is checked before each record, so the record that crosses TotalTextLimit is still
    // copied whole.
    for (int i = 0; syntaxList && i < ListLimit && budgetLeft() && syntaxList[i].name; ++i) {
        const IdentSyntax &from = syntaxList[i];
        IdentSyntax row = {};
        row.name = keep(from.name);
        const int signatures = signatureCount(from);
        for (int s = 0; s < signatures; ++s) {
            const IdentSignature &signature = from.signatures[s];
            const int params = parameterCount(signature);
            for (int p = 0; p < params; ++p)
                row.signatures[s].params[p] = keep(signature.params[p]);
            row.signatures[s].description = keep(signature.description);
        }
        syntaxes.push_back(row);
    }
    syntaxes.push_back(IdentSyntax{});

    for (int i = 0; identsList && i < ListLimit && budgetLeft() && identsList[i].name; ++i) {
        const IdentEntry &from = identsList[i];
        // Copying the record keeps the counts and flags; every pointer is then replaced, slots
        // beyond the property count included.
        IdentEntry row = from;
        row.name = keep(from.name);
        const int props = propertyCount(from);
        for (int p = 0; p < IDENT_PROP_SLOTS; ++p)
            row.props[p] = p < props ? keep(from.props[p]) : nullptr;
        idents.push_back(row);
    }
    idents.push_back(IdentEntry{});

    for (int i = 0; idents2List && i < ListLimit && budgetLeft() && idents2List[i]; ++i)
        names.push_back(keep(idents2List[i]));
    names.push_back(nullptr);

    // Entries 1 to 4 are the version, author, web and e-mail address; 0 and 5
    // may hold anything. The note runs from 6 to its NULL.
    const int noteStart = 6;
    // With a NULL info, six NULL entries plus the end make seven, so entry 6 is NULL and the note
    // is empty.
    for (int i = 0; i < noteStart; ++i)
        infoEntries.push_back(info && i >= 1 && i <= 4 ? keep(info[i]) : nullptr);
    for (int i = noteStart; info && i < noteStart + NoteLineLimit && info[i]; ++i)
        infoEntries.push_back(keep(info[i]));
    infoEntries.push_back(nullptr);
}

const char *PluginAnswers::keep(const char *text)
{
    if (!text)
        return nullptr;
    // qstrnlen reads at most TextLimit bytes; the QByteArray copy adds its own NUL.
    texts.emplace_back(text, int(qstrnlen(text, TextLimit)));
    textBytes += texts.back().size();
    return texts.back().constData();
}
