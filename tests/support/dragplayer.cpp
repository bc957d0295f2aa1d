/*
 * Replaces the designer's drag runner with one that records each requested drag and hands it to
 * the next queued play. It also synthesises the enter, move, drop and leave events a platform
 * would send. DragEvents carries each answer into the next move, and playDrag chains these events
 * along a list of points; dragTo wraps playDrag as a play to queue.
 */
#include "dragplayer.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

DragPlayer::DragPlayer()
{
    // The runner captures this, so it has to be replaced before the player goes, which the
    // destructor does.
    DesignerDrag::setRunner([this](const DesignerDrag::Request &request) {
        Drag drag{request.source, {}, request.action};
        for (const QString &format : request.data->formats())
            drag.data.insert(format, request.data->data(format));
        drags.append(drag);
        // With no play queued, the drag is only recorded and the runner returns at once.
        if (!plays.isEmpty())
            plays.dequeue()(request);
    });
}

DragPlayer::~DragPlayer()
{
    DesignerDrag::setRunner({});
}

DragEvents::DragEvents(QWidget *target, const QMimeData *data, Qt::DropActions actions,
                       Qt::KeyboardModifiers keys)
    : target(target)
    , data(data)
    , actions(actions)
    , keys(keys)
{
}

bool DragEvents::enter(QPoint at)
{
    QDragEnterEvent event(at, actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(target, &event);
    accepted = event.isAccepted();
    return accepted;
}

bool DragEvents::move(QPoint at)
{
    QDragMoveEvent event(at, actions, data, Qt::LeftButton, keys);
    // The move starts from the previous answer, so a target that does not touch a move event keeps
    // its earlier acceptance.
    event.setAccepted(accepted);
    QCoreApplication::sendEvent(target, &event);
    accepted = event.isAccepted();
    return accepted;
}

Qt::DropAction DragEvents::drop(QPoint at)
{
    QDropEvent event(at, actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(target, &event);
    // A refused drop reports IgnoreAction, whatever action the event proposed.
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

void DragEvents::leave()
{
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(target, &event);
}

PlayedDrag playDrag(QWidget *target, const QMimeData *data, Qt::DropAction action, const QList<QPoint> &points,
                    bool drop)
{
    DragEvents events(target, data, action);
    PlayedDrag played;
    // points.first() needs a non-empty list; the first point gets both the enter and a move.
    played.entered = events.enter(points.first());
    for (const QPoint &point : points)
        events.move(point);
    // Only the last move's answer decides the drop; a refused drag, or one with drop false, ends
    // with a leave instead.
    if (drop && events.accepted) {
        events.drop(points.last());
        played.dropped = true;
    } else {
        events.leave();
    }
    return played;
}

DragPlayer::Play dragTo(QWidget *target, const QList<QPoint> &points, bool drop)
{
    return [target, points, drop](const DesignerDrag::Request &request) {
        playDrag(target, request.data, request.action, points, drop);
    };
}
