#ifndef DESIGNERDRAG_H
#define DESIGNERDRAG_H

#include <Qt>

#include <functional>

class QDropEvent;
class QMimeData;
class QObject;
class QWidget;

// Every drag of the dialog designer runs through here, so that tests can play
// a drag's events themselves: a real drag blocks until a person drops, and on
// a platform without a screen it ends at once. Without a runner the drag runs
// as usual.
class DesignerDrag
{
public:
    struct Request {
        QWidget *source;
        const QMimeData *data;
        Qt::DropAction action;
    };
    // Plays the whole drag: returns when it has ended.
    using Runner = std::function<void(const Request &)>;

    // Runs a drag of data (which it takes over) from source, offering the one
    // action, until the drag ends.
    static void run(QWidget *source, QMimeData *data, Qt::DropAction action);
    // The source of the drag that an event belongs to: the event's own, or else
    // the source of the drag running here (an event sent by hand carries none).
    static QObject *source(const QDropEvent *event);

    static void setRunner(Runner runner);
};

#endif // DESIGNERDRAG_H
