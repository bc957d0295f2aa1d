#ifndef MIRCLINK_H
#define MIRCLINK_H

#include "mircinstance.h"
#include "platformlink.h"
#include "windowhandle.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The one object that talks to the running mIRC instances: it finds them,
// keeps one record per instance, and has an instance evaluate an expression or
// run a command through a shared block ("mIRC", until an instance leaves an
// exchange unfinished). Every exchange is synchronous and bounded: it ends
// within peerTimeoutMs, and an instance that does not answer in that time is
// skipped for the rest of its batch (a rescan, a save) and reported once
// through instanceNotAnswering; later rescans do not report it again until
// one has found it answering.
class MircLink : public QObject
{
    Q_OBJECT

public:
    enum : quint32 { CommandMessage = 1224, EvaluateMessage = 1225 };
    static constexpr int BlockSize = 4150;
    // No instance may make the probe read more files than this.
    static constexpr int MaxListedFiles = 10000;
    // A rescan lists at most this many instances. It asks every owner of
    // windows for its list at once (one peerTimeoutMs at most), then probes
    // the windows of those that answered for this much time at most and stops
    // with what it has. Each probe leaves this much of that time for every
    // instance still to be probed (an even share when that is less), and an
    // instance whose probe runs past what it may use is left out.
    static constexpr int MaxInstances = 64;
    static constexpr int RescanBudgetMs = 5000;
    static constexpr int ProbeShareMs = 250;

    // Groups the exchanges of one piece of work, such as a save with its unload
    // and reload commands: each instance is connected to once and, when it does
    // not answer, skipped until the batch ends. Batches nest; the outermost counts.
    // No event loop may run inside one (no dialog): a rescan would share it.
    class Batch
    {
    public:
        explicit Batch(MircLink *link, const QDeadlineTimer &deadline = QDeadlineTimer(QDeadlineTimer::Forever));
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        MircLink *link;
    };

    // Groups the batches of one action of the user that may run dialogs
    // between them, such as Save All: an instance that did not answer in one
    // of them is reported once and not asked again until the round ends, or
    // a rescan finds it answering. Rounds nest; the outermost counts.
    class Round
    {
    public:
        explicit Round(MircLink *link);
        ~Round();
        Round(const Round &) = delete;
        Round &operator=(const Round &) = delete;

    private:
        MircLink *link;
    };

    // The process's link, created with the shared block on the first call.
    static MircLink *instance();
    // Tests: instance() returns this link until called again with null.
    static void setInstanceForTesting(MircLink *link);

    // A link over the given desktop, which must outlive it.
    explicit MircLink(PlatformLink *platform);
    ~MircLink() override;

    // Deletes every record and probes the top-level windows anew, up to
    // MaxInstances instances and for RescanBudgetMs at most after the windows
    // are listed.
    void rescan();
    // Copies of the lists, each in ascending order of the window handle.
    QList<MircInstance *> instances() const { return usable; }
    QList<MircInstance *> lockedInstances() const { return locked; }

    // The answer, or "" when the message was not answered.
    QString evaluate(HWND window, const QString &expression);
    QString evaluate(MircInstance *instance, const QString &expression);
    // The same; *cutOff tells whether the instance stopped answering (or the
    // batch ran out of time), so that a caller can stop asking it.
    QString evaluate(HWND window, const QString &expression, bool *cutOff);
    // Whether the window's instance has quit: an exchange with it found no
    // such window, and no rescan has listed it since.
    bool hasQuit(HWND window) const { return quitWindows.contains(window); }
    // Whether a request of this text fits the shared block.
    static bool fitsBlock(const QString &text);
    // Whether an answer may have been cut at the end of the block: it fills
    // the block but for the bytes of one character.
    static bool mayBeCut(const QString &answer);
    // The windows whose instances still answer, asked all at once (as a timed
    // null message does): one peerTimeoutMs at most however many do not. In a
    // batch, those that did not answer are skipped until it ends.
    QList<HWND> stillAnswering(const QList<HWND> &windows);
    // The place, counted from 1 as mIRC numbers the list ("$script" or
    // "$alias"), at which the instance lists the file now: lastSeen when that
    // entry still names it (one question), else the first entry that does,
    // the list read for RescanBudgetMs at most; 0 when none does or the
    // instance stopped answering. A rescan's lists may be 15 seconds old.
    int placeOf(HWND window, const QString &list, const QString &path, int lastSeen);
    // Runs the command line in the instance; true when its mIRC took it (its
    // window answered the message), false when it was not sent or not taken.
    bool command(HWND window, const QString &line);
    // Flashes the window once, inverting its title bar, so the user sees which it is.
    void flash(HWND window);

    // Moves the lines of every usable instance's debug list box into debugLines().
    void pollDebugWindows();
    QStringList &debugLines() { return pendingDebugLines; }

signals:
    // An instance stopped answering: it let peerTimeoutMs pass, closed the
    // connection or sent what cannot be read. name is its last known name
    // (empty when none is known); processId is 0 when unknown.
    void instanceNotAnswering(const QString &name, qint64 processId);

private:
    enum class Answer {
        Given,   // answered
        Refused, // mIRC handled the message without answering it
        CutOff,  // the instance stopped answering, or the batch ran out of time
    };

    void beginBatch(const QDeadlineTimer &deadline);
    void endBatch();
    // Whether the window's instance did not answer earlier in the current round.
    bool silentThisRound(HWND window) const;
    // Writes the request into the block; false when it does not fit or there is no block.
    bool writeRequest(const QString &text);
    // mIRC may still handle a message that was not seen through, and would
    // then read its request from the block, and write its answer there, in the
    // middle of a later exchange, perhaps with another instance: that block is
    // given up, and the requests after it go into a new one.
    void leaveBlockIfPending();
    // One evaluate exchange (an empty answer is Given).
    Answer ask(HWND window, const QString &expression, QString *answer);
    QString readAnswer() const;
    // Probes a window whose title begins with "mIRC".
    void probeWindow(HWND window);
    // "<list>(0)" gives the count, "<list>(N)" the files; Refused when the count is unanswered.
    Answer readFileList(HWND window, const QString &list, QStringList *files);
    // Asks for the count and then for entry 1, 2 ... in turn, handing each
    // answer with its number to `entry` until it returns false, the count is
    // reached, an entry is not answered or `until` expires.
    Answer walkFileList(HWND window, const QString &list, const QDeadlineTimer &until,
                        const std::function<bool(int, const QString &)> &entry);
    void checkDebugWindow(HWND window);
    void drainListBox(HWND listBox);

    PlatformLink *platform;
    char *view; // the shared block, null when it could not be had
    // The block's number, which every message carries as its lParam: mIRC
    // reads and writes the block "mIRC" for 0, else "mIRC" and the number.
    qint64 blockNumber = 0;
    QList<MircInstance *> usable;
    QList<MircInstance *> locked;
    QStringList pendingDebugLines;
    QHash<HWND, QString> knownNames; // every name a probe learnt, by main window
    int batchDepth = 0;
    int roundDepth = 0;
    QSet<HWND> silentInRound; // the windows of the instances that did not answer in this round
    QSet<HWND> quitWindows;   // the windows found gone since a rescan last listed them
    // The owners said not to answer, until a rescan finds them answering (or
    // gone): the rescans say a mIRC that hangs for hours once, not every time.
    QList<PlatformLink::Silence> reportedSilences;
    bool rescanning = false; // the current batch holds a rescan, which asks every owner
};

#endif // MIRCLINK_H
