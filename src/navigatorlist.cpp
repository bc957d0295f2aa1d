/*
 * Each way of choosing an entry (the popup, the wheel, keys) emits aboutToChoose before QComboBox
 * acts on it.
 */
#include "navigatorlist.h"

void NavigatorList::showPopup()
{
    emit aboutToChoose();
    QComboBox::showPopup();
}

void NavigatorList::wheelEvent(QWheelEvent *e)
{
    emit aboutToChoose();
    QComboBox::wheelEvent(e);
}

void NavigatorList::keyPressEvent(QKeyEvent *e)
{
    emit aboutToChoose();
    QComboBox::keyPressEvent(e);
}
