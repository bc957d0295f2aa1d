#ifndef DIALOGFIT_H
#define DIALOGFIT_H

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a dialog with a layout the size its contents need in the fonts it is
// shown with: the size its form was drawn at is its smallest, and its size
// while the contents fit there; otherwise it takes the smallest size that
// holds them. A larger size the user gave it stays.
class DialogFit : public QObject
{
public:
    // Fits the dialog now, when it is shown and whenever what its contents
    // need changes (a text set later, a group shown).
    static void keep(QWidget *dialog, const QSize &drawnSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DialogFit(QWidget *dialog, const QSize &drawnSize);
    void fit();

    QWidget *dialog;
    QSize drawnSize;
};

#endif // DIALOGFIT_H
