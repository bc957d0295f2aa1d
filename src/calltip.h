#ifndef CALLTIP_H
#define CALLTIP_H

#include <QPair>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QTextDocument;

extern int callTipArrowWidth;

// The box under the cursor that shows one call signature of an identifier at a
// time, with its description, a counter and two arrows to step through the others.
class CallTip : public QWidget
{
public:
    explicit CallTip(QWidget *parent);
    ~CallTip() override;

    void setTips(const QVector<QPair<QString, QString>> &list);
    void setCurrent(int i);
    // Both wrap around; with an empty list they do nothing.
    void showNext();
    void showPrevious();

    // Puts the tip just below `line` (the caret's line, in the parent's
    // coordinates), or above it when `area` has no room for it below, and
    // never out of `area` to the right. The tip keeps to that place, inside
    // the area, as it grows or shrinks with the signature shown.
    void placeBy(const QRect &line, const QRect &area);

    int current = 0;
    QVector<QPair<QString, QString>> tips;
    QRect prevArrow;
    QRect nextArrow;
    QTextDocument *sigDoc = nullptr;
    QTextDocument *descDoc = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void handBack();
    // Lays out the signature shown and takes the size it needs.
    void fitContent();
    void keepInside();

    int contentWidth = 0; // the width the painting works with, 6 less than the tip's
    QRect line;
    QRect area;
};

// Hands the tip one (signature, description) pair per call signature of the
// identifier `name` ("$" included, compared ignoring case: the built-in table
// first, then the plugins in load order), with parameter `currentParam`
// (from 0) in bold. Returns false, leaving the tip as it was, when no table
// has a record of that name with at least one signature.
bool fillCallTip(QString name, CallTip *tip, int currentParam);

#endif // CALLTIP_H
