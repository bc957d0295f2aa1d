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
};

// Hands the tip one (signature, description) pair per call signature of the
// identifier `name` ("$" included, compared ignoring case: the built-in table
// first, then the plugins in load order), with parameter `currentParam`
// (from 0) in bold. Returns false, leaving the tip as it was, when no table
// has a record of that name with at least one signature.
bool fillCallTip(QString name, CallTip *tip, int currentParam);

#endif // CALLTIP_H
