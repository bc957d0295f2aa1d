// The plugin of the completion and call-tip tests: identifiers that only it
// knows, names the built-in tables also have (which the built-in rows win),
// a parameter name with "<" and "&", a description with markup and a record
// without signatures.

#include "calllog.h"

namespace {

const IdentEntry identRows[] = {
    {"$tipangle", 1, 3, 0, 0, {0, 0}, {}},
    {"$tipmarkup", 1, 2, 0, 0, {0, 0}, {}},
    {"$tipnosig", 0, 2, 0, 0, {0, 0}, {}},
    {"$tipprops", 1, 1, 0, 0, {0, 0}, {"first", "Second"}},
    {"$chan", 0, 9, 0, 0, {0, 0}, {"pluginprop"}}, // the built-in $chan comes first
    {nullptr, 0, 0, 0, 0, {0, 0}, {}},
};

const IdentSyntax syntaxRows[] = {
    {"$tipangle", {{{"<b>bold</b>", "a&b", "~~x<y"}, "angles"}}},
    {"$tipmarkup", {{{"Value"}, "<i>slanted</i> &amp; <b>strong</b>"}, {{"Value", "More"}, "two values"}}},
    {"$tipnosig", {}},
    {"$addtok", {{{"Plugin"}, "the built-in $addtok comes first"}}},
    {nullptr, {}},
};

const char *const idents2Rows[] = {"$tipvalue", "$me", nullptr};

const char *const infoRows[] = {"", "1.0", nullptr, nullptr, nullptr, "", nullptr};

} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList()
{
    logCall("getIdentsSyntaxList");
    return syntaxRows;
}

extern "C" const IdentEntry *getIdentsList()
{
    logCall("getIdentsList");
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
