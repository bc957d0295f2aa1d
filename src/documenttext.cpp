/*
 * Copies the raw document text, turning paragraph separators into line feeds.
 */
#include "documenttext.h"

#include <QTextDocument>

QString documentText(const QTextDocument *doc)
{
    QString text = doc->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
