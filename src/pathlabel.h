#ifndef PATHLABEL_H
#define PATHLABEL_H

#include <QLabel>

// A status-bar label for a file's path. It takes the room the path needs
// while there is room, and less when the window is narrower: the path is then
// cut at its start, so the file's name stays readable, and the whole path is
// the label's tooltip. Its text stays the whole path. A plain label would make
// the window as wide as the longest path shown in it.
class PathLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The text as wide as the label is now.
    QString shownText() const;
};

#endif // PATHLABEL_H
