#ifndef DRAGPLAYER_H
#define DRAGPLAYER_H

#include "designerdrag.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QWidget>

#include <functional>

class QMimeData;

// Takes the place of the designer's real drags for as long as it lives: each
// drag that the code starts is recorded, then played by the next queued play,
// which sends the drag's events as a platform would (a drag without a play
// ends at once).
class DragPlayer
{
public:
    struct Drag {
        QPointer<QWidget> source;
        QMap<QString, QByteArray> data; // by format
        Qt::DropAction action;
    };
    using Play = std::function<void(const DesignerDrag::Request &)>;

    DragPlayer();
    ~DragPlayer();

    void queue(Play play) { plays.enqueue(std::move(play)); }

    QList<Drag> drags;

private:
    QQueue<Play> plays;
};

// The events of one drag on one target, sent one by one as a platform sends
// them: each move carries the answer to the event before it. The drag offers
// the actions given, with the keys held; the platform proposes a copy among
// them, a move while Shift is held.
class DragEvents
{
public:
    DragEvents(QWidget *target, const QMimeData *data, Qt::DropActions actions,
               Qt::KeyboardModifiers keys = Qt::NoModifier);
    // Each returns whether the target accepted the event.
    bool enter(QPoint at);
    bool move(QPoint at);
    // The action the target answered with: IgnoreAction when it refused.
    Qt::DropAction drop(QPoint at);
    void leave();

    bool accepted = false; // the last answer

private:
    QWidget *target;
    const QMimeData *data;
    Qt::DropActions actions;
    Qt::KeyboardModifiers keys;
};

// What a drag's events met on their target.
struct PlayedDrag {
    bool entered = false; // the enter was accepted
    bool dropped = false; // the drop was sent, which a platform does only on acceptance
};

// Sends a drag's events to the target: an enter at the first point, a move to
// each point, and at the end a drop when the last answer was an acceptance,
// otherwise a leave; with drop false always a leave.
PlayedDrag playDrag(QWidget *target, const QMimeData *data, Qt::DropAction action, const QList<QPoint> &points,
                    bool drop = true);

// A play that sends the drag to the target as playDrag does.
DragPlayer::Play dragTo(QWidget *target, const QList<QPoint> &points, bool drop = true);

#endif // DRAGPLAYER_H
