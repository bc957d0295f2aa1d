/*
 * Gives a test its own window registry folder inside a temporary directory and starts each added
 * StandinProcess against it. It then installs a MircLink over a StandinLink as the test instance.
 * The destructor clears that instance before destroying the link.
 */
#include "standindesktop.h"

#include "mirclink.h"
#include "standinlink.h"
#include "standinregistry.h"

StandinDesktop::StandinDesktop() : registry(dir.filePath(QStringLiteral("registry")))
{
    StandinRegistry::setDirectoryForTesting(registry);
}

StandinDesktop::~StandinDesktop()
{
    MircLink::setInstanceForTesting(nullptr);
    mircLink.reset();
    platform.reset();
    processes.clear();
    StandinRegistry::setDirectoryForTesting(QString());
}

StandinProcess *StandinDesktop::add(const QString &id, const QJsonObject &state)
{
    processes.push_back(std::make_unique<StandinProcess>(dir.path(), id, state));
    return processes.back().get();
}

bool StandinDesktop::start()
{
    for (const auto &process : processes) {
        if (!process->start(registry))
            return false;
    }
    // The link is built only after every process started, so the rescan below runs once all of
    // them have reported ready.
    platform = std::make_unique<StandinLink>();
    mircLink = std::make_unique<MircLink>(platform.get());
    MircLink::setInstanceForTesting(mircLink.get());
    mircLink->rescan();
    return true;
}
