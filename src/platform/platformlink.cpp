/*
 * Default bodies for the optional parts of the link: a desktop without flashing, batches or
 * shared-name release keeps these no-ops, and every exchange counts as delivered unless an
 * implementation says otherwise.
 */
#include "platformlink.h"

#include "standinlink.h"

PlatformLink::~PlatformLink() = default;

void PlatformLink::releaseBlock(char *) {}

void PlatformLink::flashWindow(HWND, bool) {}

// Asks one window after another, so the waits add up; with the default lastDelivery every window
// is kept.
QList<HWND> PlatformLink::answering(const QList<HWND> &windows)
{
    QList<HWND> result;
    for (HWND window : windows) {
        sendMessage(window, NullMessage, 0, 0);
        if (lastDelivery() == Delivery::Delivered)
            result << window;
    }
    return result;
}

void PlatformLink::beginBatch(int, const QDeadlineTimer &) {}

void PlatformLink::setBatchDeadline(const QDeadlineTimer &) {}

void PlatformLink::endBatch() {}

PlatformLink::Delivery PlatformLink::lastDelivery() const
{
    return Delivery::Delivered;
}

bool PlatformLink::lastMayBeHandledLate() const
{
    return false;
}

QList<PlatformLink::Silence> PlatformLink::takeSilences()
{
    return {};
}

std::unique_ptr<PlatformLink> PlatformLink::create()
{
    return std::make_unique<StandinLink>();
}
