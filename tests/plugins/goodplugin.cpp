// A well-formed plugin. Besides ordinary rows it has records that fill every
// slot, with no NULL where the slots end, each followed by a further record.

#include "calllog.h"

namespace {

IdentEntry identRows[] = {
    {"$plugtest", 1, 3, 0, 0, {0, 0}, {"alpha", "Beta"}},
    {"$plugeven", 2, IDENT_NO_UPPER_LIMIT, 1, 0, {0, 0}, {}},
    {"$abs", 0, 9, 0, 0, {0, 0}, {"plugprop"}}, // shadowed by the built-in $abs
    {"$plugfull", 1, 1, 0, 0, {0, 0}, {}},      // all property slots filled below
    {"$plugnext", 0, 0, 0, 0, {0, 0}, {}},
    {nullptr, 0, 0, 0, 0, {0, 0}, {}},
};

IdentSyntax syntaxRows[] = {
    {"$plugtest", {{{"Value"}, "one value"}, {{"Value", "~~2", "Extra"}, "three values"}}},
    {"$plugwide", {}}, // all signature and parameter slots filled below
    {"$plugafter", {{{"After"}, "the record after"}}},
    {nullptr, {}},
};

const char *const idents2Rows[] = {"$plugvalue", nullptr};

const char *const infoRows[] = {
    "not read",
    "1.0 \xE9",              // Latin-1 e acute
    "Ren\xE9 Author",        // Latin-1 e acute
    "https://example.org/plug",
    nullptr,                 // no e-mail address
    "not read",
    "Caf\xC3\xA9 notes",     // UTF-8 e acute
    "second line",
    nullptr,
};

const char *const propNames[IDENT_PROP_SLOTS] = {
    "p0",  "p1",  "p2",  "p3",  "p4",  "p5",  "p6",  "p7",  "p8",  "p9",  "p10", "p11",
    "p12", "p13", "p14", "p15", "p16", "p17", "p18", "p19", "p20", "p21", "p22", "p23",
    "p24", "p25", "p26", "p27", "p28", "p29", "p30", "p31", "p32", "p33", "p34",
};

} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList()
{
    logCall("getIdentsSyntaxList");
    IdentSyntax &wide = syntaxRows[1];
    for (IdentSignature &signature : wide.signatures) {
        for (const char *&param : signature.params)
            param = "Param";
        signature.description = "every slot used";
    }
    return syntaxRows;
}

extern "C" const IdentEntry *getIdentsList()
{
    logCall("getIdentsList");
    for (int i = 0; i < IDENT_PROP_SLOTS; ++i)
        identRows[3].props[i] = propNames[i];
    return identRows;
}

extern "C" const char *const *getIdents2List()
{
    logCall("getIdents2List");
    return idents2Rows;
}

extern "C" const char *const *getPluginInfo()
{
    logCall("getPluginInfo");
    return infoRows;
}
