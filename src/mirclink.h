#ifndef MIRCLINK_H
#define MIRCLINK_H

#include "mircinstance.h"
#include "windowhandle.h"

#include <QList>
#include <QString>
#include <QStringList>

class PlatformLink;

// The one object that talks to the running mIRC instances: it finds them,
// keeps one record per instance, and has an instance evaluate an expression or
// run a command through the shared block "mIRC". Every exchange is synchronous.
class MircLink
{
public:
    enum : quint32 { CommandMessage = 1224, EvaluateMessage = 1225 };
    static constexpr int BlockSize = 4150;
    // No instance may make the probe read more files than this.
    static constexpr int MaxListedFiles = 10000;

    // The process's link, created with the shared block on the first call.
    static MircLink *instance();
    // Tests: instance() returns this link until called again with null.
    static void setInstanceForTesting(MircLink *link);

    // A link over the given desktop, which must outlive it.
    explicit MircLink(PlatformLink *platform);
    ~MircLink();
    MircLink(const MircLink &) = delete;
    MircLink &operator=(const MircLink &) = delete;

    // Deletes every record and probes every top-level window anew.
    void rescan();
    // Copies of the lists, each in ascending order of the window handle.
    QList<MircInstance *> instances() const { return usable; }
    QList<MircInstance *> lockedInstances() const { return locked; }

    // The answer, or "" when the message was not answered.
    QString evaluate(HWND window, const QString &expression);
    QString evaluate(MircInstance *instance, const QString &expression);
    void command(HWND window, const QString &line);
    // Flashes the window once, inverting its title bar, so the user sees which it is.
    void flash(HWND window);

    // Moves the lines of every usable instance's debug list box into debugLines().
    void pollDebugWindows();
    QStringList &debugLines() { return pendingDebugLines; }

private:
    // Writes the request into the block; false when it does not fit or there is no block.
    bool writeRequest(const QString &text);
    // One evaluate exchange; false when unanswered (an empty answer is true).
    bool ask(HWND window, const QString &expression, QString *answer);
    QString readAnswer() const;
    void probeWindow(HWND window);
    // "<list>(0)" gives the count, "<list>(N)" the files; false when the count is unanswered.
    bool readFileList(HWND window, const QString &list, QStringList *files);
    void checkDebugWindow(HWND window);
    void drainListBox(HWND listBox);

    PlatformLink *platform;
    char *view; // the shared block, null when it could not be had
    QList<MircInstance *> usable;
    QList<MircInstance *> locked;
    QStringList pendingDebugLines;
};

#endif // MIRCLINK_H
