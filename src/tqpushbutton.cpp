/*
 * When pressed with the left button, starts a copy drag that carries an empty payload under the
 * button's MIME type; every other press does nothing.
 */
#include "tqpushbutton.h"

#include "designerdrag.h"

#include <QMimeData>
#include <QMouseEvent>

TQPushButton::TQPushButton(const QString &mimeType, QWidget *parent)
    : QPushButton(parent)
    , mimeType(mimeType)
{
}

void TQPushButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    auto *data = new QMimeData;
    data->setData(mimeType, QByteArray());
    DesignerDrag::run(this, data, Qt::CopyAction);
}
