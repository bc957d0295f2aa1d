// The library's start-up, run while it is being loaded, never returns.

#include "calllog.h"

#include <chrono>
#include <thread>

namespace {

// A namespace-scope object, so its constructor runs during the library's static initialisation, at
// load time, before any export can be called.
struct NeverReady {
    NeverReady()
    {
        // Sleeps in steps of an hour forever instead of spinning, so the hang uses no processor
        // time.
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
} neverReady;

} // namespace

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return nullptr; }
extern "C" const IdentEntry *getIdentsList() { logCall("getIdentsList"); return nullptr; }
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return nullptr; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return nullptr; }
