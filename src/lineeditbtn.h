#ifndef LINEEDITBTN_H
#define LINEEDITBTN_H

#include <QLineEdit>
#include <QPoint>
#include <QSize>

class QIcon;
class QToolButton;

// A one-line field with a flat button inside its right edge. The field's text
// keeps clear of the button through a right padding (the class name is the
// style-sheet selector of that padding), and the button can hide itself while
// the field is empty.
class LineEditBtn : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEditBtn(QWidget *parent);

    // Sets the button's icon and the field's padding and minimum size to fit it.
    void setButtonIcon(const QIcon &icon, QSize size);
    void setHideWhenEmpty(bool hide);

    bool hideWhenEmpty = true;
    QToolButton *sideBtn = nullptr;

signals:
    void sideBtnClicked();
    // p is in the button's own coordinates.
    void sideBtnCustomContext(QPoint p);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void btnCustomContext(QPoint p);
    void setBtnClicked();
    void setBtnVisibility(QString text);
};

#endif // LINEEDITBTN_H
