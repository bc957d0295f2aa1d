#ifndef LINENUMBERBAR_H
#define LINENUMBERBAR_H

#include <QWidget>

class MslTextEditor;

// The gutter at the left edge of a code view: line numbers, fold icons and
// guide lines. The view paints it and handles its clicks; the bar only hands
// the events over.
class LineNumberBar : public QWidget
{
public:
    explicit LineNumberBar(MslTextEditor *editor);

    // As wide as the view's number column; the view sets the real geometry.
    QSize sizeHint() const override;

    MslTextEditor *editor;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif // LINENUMBERBAR_H
