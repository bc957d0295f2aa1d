#include "platformlink.h"

#include "standinlink.h"

PlatformLink::~PlatformLink() = default;

void PlatformLink::flashWindow(HWND, bool) {}

void PlatformLink::beginBatch(int, const QDeadlineTimer &) {}

void PlatformLink::endBatch() {}

PlatformLink::Delivery PlatformLink::lastDelivery() const
{
    return Delivery::Delivered;
}

QList<PlatformLink::Silence> PlatformLink::takeSilences()
{
    return {};
}

std::unique_ptr<PlatformLink> PlatformLink::create()
{
    return std::make_unique<StandinLink>();
}
