#ifndef MDIHASHTABLEVIEWER_H
#define MDIHASHTABLEVIEWER_H

#include <QMainWindow>

class QCloseEvent;

// The document window that inspects a hash table of a running mIRC. It
// deletes itself when closed and says so from its destructor.
class MdiHashTableViewer : public QMainWindow
{
    Q_OBJECT

public:
    // The parent is not used: the window becomes a tab page of the main window.
    explicit MdiHashTableViewer(QWidget *parent);
    ~MdiHashTableViewer() override;

signals:
    void closing(MdiHashTableViewer *win);

protected:
    // A viewer never refuses to close.
    void closeEvent(QCloseEvent *event) override;
};

#endif // MDIHASHTABLEVIEWER_H
