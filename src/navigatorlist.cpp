#include "navigatorlist.h"

void NavigatorList::showPopup()
{
    emit aboutToShowPopup();
    QComboBox::showPopup();
}
