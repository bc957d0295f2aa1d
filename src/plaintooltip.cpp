#include "plaintooltip.h"

#include <QTextDocument>

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Spaces kept as they are, as a plain tip keeps them.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
