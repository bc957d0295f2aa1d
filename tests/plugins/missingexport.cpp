// Exports three of the four plugin functions: getPluginInfo is missing.

#include "calllog.h"

namespace {
const IdentEntry identRows[] = {
    {"$plugmissing", 0, 1, 0, 0, {0, 0}, {}},
    {nullptr, 0, 0, 0, 0, {0, 0}, {}},
};
const IdentSyntax syntaxRows[] = {{nullptr, {}}};
const char *const names[] = {nullptr};
} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return syntaxRows; }
extern "C" const IdentEntry *getIdentsList() { logCall("getIdentsList"); return identRows; }
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return names; }
