/*
 * Builds a one-line field with a tool button inside it. The constructor routes the button's click
 * and context-menu signals through private slots that re-emit them as the field's own signals, and
 * it ties the button's visibility to the text. setButtonIcon derives the field's padding and
 * minimum size from the button's size hint, and resizeEvent places the button inside that padded
 * strip on every resize.
 */
#include "lineeditbtn.h"

#include <QIcon>
#include <QtMath>
#include <QStyle>
#include <QToolButton>

namespace {

int frameWidth(const QWidget *field)
{
    return field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

} // namespace

LineEditBtn::LineEditBtn(QWidget *parent) : QLineEdit(parent)
{
    sideBtn = new QToolButton(this);
    sideBtn->setFocusPolicy(Qt::NoFocus);
    // With no border or padding, the button's size hint is close to the icon alone, and
    // setButtonIcon and resizeEvent both measure from that hint.
    sideBtn->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    connect(sideBtn, SIGNAL(clicked()), this, SLOT(setBtnClicked()));
    sideBtn->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sideBtn, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(btnCustomContext(QPoint)));
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(setBtnVisibility(QString)));
    hideWhenEmpty = true;
    // textChanged does not fire for the text the field starts with, so this is called once by
    // hand; an empty field starts with the button hidden.
    setBtnVisibility(text());
}

void LineEditBtn::setButtonIcon(const QIcon &icon, QSize size)
{
    sideBtn->setIcon(icon);
    sideBtn->setIconSize(size);
    const int fw = frameWidth(this);
    const QSize button = sideBtn->sizeHint();
    // For example, a 16-pixel-wide button with a frame width of 1 gives a padding-right of 18 px.
    setStyleSheet(QStringLiteral("LineEditBtn { padding-right: %1px; } ").arg(button.width() + fw + 1));
    const QSize least = minimumSizeHint();
    // The field must fit the button, the frame on both sides and two spare pixels.
    const int side = button.height() + 2 * fw + 2;
    setMinimumSize(qMax(least.width(), side), qMax(least.height(), side));
}

void LineEditBtn::setHideWhenEmpty(bool hide)
{
    hideWhenEmpty = hide;
    setBtnVisibility(text());
}

void LineEditBtn::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const QSize sz = sideBtn->sizeHint();
    const int fw = frameWidth(this);
    // The padding that keeps the text clear of the button lies on the
    // field's trailing side, the left one in a right-to-left layout: the
    // button goes there too, or the text would run under it.
    const int x = isRightToLeft() ? fw + 1 : rect().right() - sz.width() - fw;
    // The button is centred vertically, rounding down: a 25-pixel field with a 16-pixel button
    // puts it at y 4.
    sideBtn->move(x, qFloor((height() - sz.height()) / 2.0));
}

void LineEditBtn::btnCustomContext(QPoint p)
{
    emit sideBtnCustomContext(p);
}

void LineEditBtn::setBtnClicked()
{
    emit sideBtnClicked();
}

void LineEditBtn::setBtnVisibility(QString text)
{
    // The button hides only when the text is empty and hideWhenEmpty is set.
    sideBtn->setVisible(!text.isEmpty() || !hideWhenEmpty);
}
