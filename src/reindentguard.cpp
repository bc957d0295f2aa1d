#include "reindentguard.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// A copy of an input event to post again later, or null for any other event.
QEvent *inputCopy(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return new QKeyEvent(*static_cast<const QKeyEvent *>(event));
    case QEvent::InputMethod:
        return new QInputMethodEvent(*static_cast<const QInputMethodEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return new QMouseEvent(*static_cast<const QMouseEvent *>(event));
    case QEvent::Wheel:
        return new QWheelEvent(*static_cast<const QWheelEvent *>(event));
    default:
        return nullptr;
    }
}

} // namespace

ReindentGuard::ReindentGuard(QWidget *view) : view(view)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ReindentGuard::~ReindentGuard()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (const auto &held : qAsConst(heldInput)) {
        if (held.first)
            QCoreApplication::postEvent(held.first, held.second);
        else
            delete held.second;
    }
    // Queued, so each close runs from the event loop as it would have.
    for (const QPointer<QWidget> &window : qAsConst(heldCloses)) {
        if (window)
            QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    }
}

bool ReindentGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !(window == view || window->isAncestorOf(view)))
            return false;
        event->ignore();
        if (!heldCloses.contains(window))
            heldCloses << window;
        return true;
    }
    // A dialog that opened meanwhile (the update check's, when its answer
    // comes) holds the run up until it closes: it takes its input, which the
    // toolkit keeps away from the view's window while the dialog is up.
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && !modal->isAncestorOf(view))
        return false;
    if (QEvent *copy = inputCopy(event)) {
        heldInput << qMakePair(QPointer<QObject>(watched), copy);
        return true;
    }
    return false;
}
