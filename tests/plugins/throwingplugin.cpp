// getIdentsList throws a C++ exception instead of answering.

#include "calllog.h"

#include <stdexcept>

namespace {
// One syntax row with one signature, closed by the null-name row that ends each table.
const IdentSyntax syntaxRows[] = {{"$plugthrown", {{{"Value"}, "never listed"}}}, {nullptr, {}}};
} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return syntaxRows; }
extern "C" const IdentEntry *getIdentsList()
{
    logCall("getIdentsList");
    // The call is logged before the throw, so the log shows getIdentsList was reached even though
    // it returns nothing.
    throw std::runtime_error("plugin failure");
}
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return nullptr; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return nullptr; }
