#ifndef NAVIGATORLIST_H
#define NAVIGATORLIST_H

#include <QComboBox>

// A script window's block list: it tells before its popup opens, so that the
// window fills it from the text as it is then. Filled by the window's timer
// alone, it could be seconds behind an edit, and an entry then led to the
// line its header had stood on.
class NavigatorList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void aboutToShowPopup();
};

#endif // NAVIGATORLIST_H
