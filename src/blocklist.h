#ifndef BLOCKLIST_H
#define BLOCKLIST_H

#include "navigatorlist.h"

// The remote-script window's block list. It is as large as a list with the
// AdjustToMinimumContentsLengthWithIcon policy and no minimum length: as high
// as a line of its font or its icons, whichever is higher, and as wide as its
// frame and arrow, whatever its entries. Setting that policy would make the
// list build its popup (a list view and its scroll bars) at once; this list
// builds it when it first opens.
class BlockList : public NavigatorList
{
    Q_OBJECT

public:
    explicit BlockList(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#endif // BLOCKLIST_H
