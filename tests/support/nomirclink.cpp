/*
 * A fake desktop with no windows, zero replies to every message and one zero-filled shared block,
 * wrapped in a MircLink that is the process's testing instance while the object lives.
 */
#include "nomirclink.h"

#include "mirclink.h"
#include "platformlink.h"

#include <QByteArray>

namespace {

class EmptyDesktop : public PlatformLink
{
public:
    QByteArray block = QByteArray(MircLink::BlockSize, '\0');

    QList<HWND> topLevelWindows() override { return {}; }
    QList<HWND> descendants(HWND) override { return {}; }
    QString windowTitle(HWND) override { return {}; }
    QString className(HWND) override { return {}; }
    qint64 sendMessage(HWND, quint32, quint64, qint64) override { return 0; }
    qint64 listBoxText(HWND, int, QString *) override { return ListBoxError; }
    char *sharedBlock(const QString &, int) override { return block.data(); }
};

} // namespace

// desktop is declared before link, so it is built first and destroyed last, outliving the link
// built over it.
NoMircLink::NoMircLink() : desktop(new EmptyDesktop), link(new MircLink(desktop.get()))
{
    MircLink::setInstanceForTesting(link.get());
}

NoMircLink::~NoMircLink()
{
    // Runs before the members are destroyed, so the instance never points at a deleted link.
    MircLink::setInstanceForTesting(nullptr);
}
