/*
 * Sends each designer drag either to a test runner or to a real QDrag, and remembers the running
 * drag's source so that drop handling can find it when an event carries none.
 */
#include "designerdrag.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

DesignerDrag::Runner &runner()
{
    static DesignerDrag::Runner current;
    return current;
}

QPointer<QWidget> &runningSource()
{
    static QPointer<QWidget> source;
    return source;
}

} // namespace

void DesignerDrag::run(QWidget *source, QMimeData *data, Qt::DropAction action)
{
    // Saved and put back after the drag, so a drag started inside another leaves the outer source
    // in place.
    const QPointer<QWidget> outer = runningSource();
    runningSource() = source;
    if (runner()) {
        // The runner only borrows data; it is deleted once the runner returns.
        std::unique_ptr<QMimeData> owned(data);
        runner()({source, data, action});
    } else {
        auto *drag = new QDrag(source); // the drag manager deletes it when it has ended
        drag->setMimeData(data);
        drag->exec(action);
    }
    runningSource() = outer;
}

QObject *DesignerDrag::source(const QDropEvent *event)
{
    if (QObject *own = event->source())
        return own;
    return runningSource().data();
}

void DesignerDrag::setRunner(Runner newRunner)
{
    runner() = std::move(newRunner);
}
