// Every plugin function returns NULL.

#include "calllog.h"

// Each export logs its name through logCall, then returns NULL in place of its table or list.
extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return nullptr; }
extern "C" const IdentEntry *getIdentsList() { logCall("getIdentsList"); return nullptr; }
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return nullptr; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return nullptr; }
