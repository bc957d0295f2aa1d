// A plugin whose description holds place markers ("%1", "%3") and "&" in
// every entry, its version and author in Latin-1, for the plugin information box.

#include "calllog.h"

namespace {

const IdentEntry identRows[] = {{nullptr, 0, 0, 0, 0, {0, 0}, {}}};
const IdentSyntax syntaxRows[] = {{nullptr, {}}};
const char *const idents2Rows[] = {nullptr};

const char *const infoRows[] = {
    "not read",
    "2.%3 \xE9",               // Latin-1 e acute
    "Fran\xE7ois & %1",        // Latin-1 c cedilla
    "https://example.org/?a=1&b=%5",
    "markers@%2.example",
    "not read",
    "%6 first line",
    "na\xC3\xAFve & second", // UTF-8 i diaeresis
    nullptr,
    "after the end",
};

} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return syntaxRows; }
extern "C" const IdentEntry *getIdentsList() { logCall("getIdentsList"); return identRows; }
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return idents2Rows; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return infoRows; }
