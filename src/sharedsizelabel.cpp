/*
 * Sizes a label from a cache shared by the whole process, keyed by font and text and filled by
 * QLabel's own measuring on first use; both hint overrides read the same cached pair.
 */
#include "sharedsizelabel.h"

#include <QFont>
#include <QHash>
#include <QPair>

SharedSizeLabel::SharedSizeLabel(QWidget *parent) : QLabel(parent) {}

QSize SharedSizeLabel::sizeHint() const
{
    return hints().size;
}

QSize SharedSizeLabel::minimumSizeHint() const
{
    return hints().minimum;
}

SharedSizeLabel::Hints SharedSizeLabel::hints() const
{
    // A plain label's hints depend on its text and its font alone.
    static QHash<QPair<QFont, QString>, Hints> measured;
    const QPair<QFont, QString> key(font(), text());
    auto found = measured.constFind(key);
    if (found == measured.constEnd())
        found = measured.insert(key, {QLabel::sizeHint(), QLabel::minimumSizeHint()});
    return *found;
}
