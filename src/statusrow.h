#ifndef STATUSROW_H
#define STATUSROW_H

#include <QWidget>

class QHBoxLayout;

// The status labels of a document window in one row. The row asks for the
// room its labels need but takes what the window gives: narrower than their
// smallest widths, it cuts them at its right edge, rather than holding the
// window (and the main window around it) wider than the screen.
class StatusRow : public QWidget
{
public:
    explicit StatusRow(QWidget *parent);

    // The labels go here, left to right.
    QHBoxLayout *labels() const { return row; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The labels' own widget: as wide as the row, and never narrower than the
    // labels' smallest widths.
    void placeLabels();

    QWidget *inner;
    QHBoxLayout *row;
};

#endif // STATUSROW_H
