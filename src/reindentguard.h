#ifndef REINDENTGUARD_H
#define REINDENTGUARD_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QEvent;
class QWidget;

// Keeps a running re-indent safe while it lets the application process its
// events between two lines. For as long as it lives it holds back, application-
// wide, input events (keys, an input method's text, mouse buttons, the wheel),
// so no typing lands in the middle of the run, and requests to close a window
// that holds the view, so the document outlives the run. Input to a modal
// dialog that opened during the run goes through. When it goes, the held
// input is posted again in its order and each held close is asked again.
class ReindentGuard : public QObject
{
public:
    explicit ReindentGuard(QWidget *view);
    ~ReindentGuard() override;
    ReindentGuard(const ReindentGuard &) = delete;
    ReindentGuard &operator=(const ReindentGuard &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *view;
    QList<QPair<QPointer<QObject>, QEvent *>> heldInput; // copies, owned until posted
    QList<QPointer<QWidget>> heldCloses;
};

#endif // REINDENTGUARD_H
