#include "blocklist.h"

#include <QStyleOptionComboBox>
#include <QtMath>

BlockList::BlockList(QWidget *parent)
    : NavigatorList(parent)
{
}

// As QComboBox sizes itself under that policy: no text width, the height of
// a line (at least 14 pixels) or of an icon, plus 2, and the style's frame
// and arrow around that.
QSize BlockList::sizeHint() const
{
    QSize size(-1, qMax(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2);
    size.setHeight(qMax(size.height(), iconSize().height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize BlockList::minimumSizeHint() const
{
    return sizeHint();
}
