#ifndef NAVIGATORLIST_H
#define NAVIGATORLIST_H

#include <QComboBox>

// A script window's block list: it tells before its entries are chosen from,
// so that the window fills it from the text as it is then. Filled by the
// window's timer alone, it could be seconds behind an edit, and an entry then
// led to the line its header had stood on. Entries are chosen in the popup,
// and in place by the wheel and by keys (arrows, a name's first letter).
class NavigatorList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void aboutToChoose();

protected:
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};

#endif // NAVIGATORLIST_H
