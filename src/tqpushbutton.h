#ifndef TQPUSHBUTTON_H
#define TQPUSHBUTTON_H

#include <QPushButton>
#include <QString>

// A toolbox button of the dialog designer: pressing it with the left button
// drags its control kind out; it never looks pressed nor reports a click.
class TQPushButton : public QPushButton
{
    Q_OBJECT

public:
    TQPushButton(const QString &mimeType, QWidget *parent);

    QString mimeType; // the drag format of its kind, "gui/" + kind

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // TQPUSHBUTTON_H
