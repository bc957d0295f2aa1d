#ifndef STATUSLABEL_H
#define STATUSLABEL_H

#include <QLabel>
#include <QString>

// A status-bar label whose text follows something that changes all the time:
// the caret's place, the document's size, a count. It keeps a fixed size, so a
// new text repaints the label alone and asks no layout of the window (a label
// whose size may change makes every layout around it lay out again, up to the
// main window's, and the tab area repaint whole). Its width is that of the
// widest text it was given or has shown: it grows when a text needs more room
// and never shrinks.
class StatusLabel : public QLabel
{
public:
    // `widest`: a text as wide as the label's texts are expected to be.
    StatusLabel(const QString &widest, QWidget *parent);

    // Shows the text; the one shown already is not set again.
    void setStatusText(const QString &text);

    // The fixed size: a layout asking for the label's hints gets it without
    // the text being measured again.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Fixes the size to fit `widest`, the text shown and, unless `anew`, the
    // width fixed before.
    void fitText(bool anew);
    // The size the label needs for `widest`, measured once per process for
    // each text and font: the labels of every window share their widest texts.
    QSize widestSize();

    QString widest;
    int fittedLength = 0; // the length of the longest text measured to fit
};

#endif // STATUSLABEL_H
