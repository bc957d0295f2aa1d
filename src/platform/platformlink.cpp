#include "platformlink.h"

#include "standinlink.h"

PlatformLink::~PlatformLink() = default;

void PlatformLink::flashWindow(HWND, bool) {}

std::unique_ptr<PlatformLink> PlatformLink::create()
{
    return std::make_unique<StandinLink>();
}
