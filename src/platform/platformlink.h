#ifndef PLATFORMLINK_H
#define PLATFORMLINK_H

#include "windowhandle.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <memory>

// What the mIRC link needs of the desktop: the windows of other programs,
// synchronous messages to them and a block of memory shared by name. Every
// wait on another program is bounded (see beginBatch).
class PlatformLink
{
public:
    // How the last call that reached for another program went.
    enum class Delivery {
        Delivered,   // the window's owner handled it (a message's result may still be 0)
        Gone,        // no such window, or its owner cannot be reached
        NotAnswered, // the owner was reached but gave no answer in time, or one that cannot be read
        OutOfTime,   // the batch's deadline had passed
    };
    // An owner of windows that stopped answering during a batch, reported once.
    struct Silence
    {
        qint64 processId = 0;  // 0 when unknown
        QList<HWND> windows;   // the windows it was last known to own; may be empty

        bool operator==(const Silence &other) const
        {
            return processId == other.processId && windows == other.windows;
        }
    };

    // List-box messages, with their usual numbers.
    enum ListBoxMessage : quint32 {
        ListBoxDeleteString = 0x0182,
        ListBoxGetText = 0x0189,
        ListBoxGetTextLength = 0x018A,
        ListBoxGetCount = 0x018B,
    };
    static constexpr qint64 ListBoxError = -1;
    // The message that does nothing: a window whose owner handles it in time is not hung.
    static constexpr quint32 NullMessage = 0;
    // Titles and class names are read into buffers of this many characters,
    // so at most one less arrives.
    static constexpr int TextBufferSize = 100;

    virtual ~PlatformLink();

    // The implementation for this build.
    static std::unique_ptr<PlatformLink> create();

    // Every top-level window, in the desktop's enumeration order.
    virtual QList<HWND> topLevelWindows() = 0;
    // Every descendant of the window in pre-order (a child, then its own children).
    virtual QList<HWND> descendants(HWND window) = 0;
    // At most TextBufferSize - 1 characters; empty for a window that is gone.
    virtual QString windowTitle(HWND window) = 0;
    virtual QString className(HWND window) = 0;
    // Sends the message and waits until the window has handled it. The result is
    // 0 when the window does not exist or does not answer.
    virtual qint64 sendMessage(HWND window, quint32 message, quint64 wParam, qint64 lParam) = 0;
    // ListBoxGetText: the item's text goes to *text; returns the message's result
    // (ListBoxError when the item cannot be read).
    virtual qint64 listBoxText(HWND listBox, int index, QString *text) = 0;
    // The block of size bytes shared under this name, created when no process has
    // it yet; null when it can be neither created nor opened. It stays mapped
    // until it is released or this object goes.
    virtual char *sharedBlock(const QString &name, int size) = 0;
    // Unmaps a block that sharedBlock gave and gives up its name: a process that
    // opens the name afterwards does not reach what this one wrote there.
    virtual void releaseBlock(char *block);
    // Flashes the window once: with invert its title bar changes from active to
    // inactive or back. A desktop that cannot flash windows does nothing.
    virtual void flashWindow(HWND window, bool invert);

    // Sends the null message to every window and waits for the answers: the
    // windows whose owners handled it within the timeout, in the given order.
    // A desktop that can wait on many owners at once waits one timeout in all.
    // Within a batch an owner that did not answer is not asked again.
    virtual QList<HWND> answering(const QList<HWND> &windows);

    // A batch of exchanges (a rescan, a save with its commands): every owner of
    // windows is connected to at most once, each exchange ends within timeoutMs
    // and none goes on past the deadline, and an owner that did not answer is not
    // asked again until the batch ends. Outside a batch each exchange stands
    // alone and ends within the last timeout given. A desktop without such waits
    // ignores all of this.
    virtual void beginBatch(int timeoutMs, const QDeadlineTimer &deadline);
    // Moves the current batch's deadline.
    virtual void setBatchDeadline(const QDeadlineTimer &deadline);
    virtual void endBatch();
    virtual Delivery lastDelivery() const;
    // Whether the owner of the last message's window may still handle it: the
    // message went out, or may have, and its answer was not waited for to the
    // end. Such an owner may read and write the shared block at any later time.
    virtual bool lastMayBeHandledLate() const;
    // The owners that stopped answering since the last call, in order.
    virtual QList<Silence> takeSilences();
};

#endif // PLATFORMLINK_H
