// Defines $plugdup with at most DUP_MAX parameters; built twice with
// different limits, so the test can tell which of the two decides.

#include "calllog.h"

namespace {
const IdentEntry identRows[] = {
    {"$plugdup", 1, DUP_MAX, 0, 0, {0, 0}, {}},
    {nullptr, 0, 0, 0, 0, {0, 0}, {}},
};
const IdentSyntax syntaxRows[] = {{nullptr, {}}};
const char *const names[] = {nullptr};
const char *const infoRows[] = {nullptr, DUP_NAME, nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return syntaxRows; }
extern "C" const IdentEntry *getIdentsList() { logCall("getIdentsList"); return identRows; }
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return names; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return infoRows; }
