/*
 * Prints a line as soon as the library is loaded, flushing immediately.
 */
#include <cstdio>

namespace {

__attribute__((constructor)) void announceLoad()
{
    std::printf("plugin loaded\n");
    std::fflush(stdout);
}

} // namespace
