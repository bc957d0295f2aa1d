// getIdentsList never returns.

#include "calllog.h"

#include <chrono>
#include <thread>

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return nullptr; }
extern "C" const IdentEntry *getIdentsList()
{
    // Logged before the endless wait, so the call log shows the host entered this function.
    logCall("getIdentsList");
    // Sleeps in hour-long steps forever, so the call never returns.
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return nullptr; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return nullptr; }
