#ifndef PROGRAMVERSION_H
#define PROGRAMVERSION_H

#include <array>

// The program's own version, 0.4.0.136 (the about box's form writes it out):
// the update check takes a published version as newer only when it is above it.
constexpr std::array<int, 4> programVersion = {0, 4, 0, 136};

#endif // PROGRAMVERSION_H
