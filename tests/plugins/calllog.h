#ifndef CALLLOG_H
#define CALLLOG_H

// Every test plugin records the order in which the host calls its functions;
// the test reads the record through the extra export pluginCallLog.

#include "pluginapi.h"

#include <string>

// Internal linkage: a log shared through a vague-linkage symbol would be one
// log for every plugin in the process.
namespace {

std::string &callLog()
{
    static std::string log;
    return log;
}

void logCall(const char *function)
{
    if (!callLog().empty())
        callLog() += ' ';
    callLog() += function;
}

} // namespace

extern "C" PENDRA_PLUGIN_EXPORT const char *pluginCallLog()
{
    return callLog().c_str();
}

#endif // CALLLOG_H
