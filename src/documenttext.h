#ifndef DOCUMENTTEXT_H
#define DOCUMENTTEXT_H

#include <QString>

class QTextDocument;

// The document's text as it holds it, one character per document position:
// lines joined by line feeds, no-break spaces kept (toPlainText turns them
// into spaces).
QString documentText(const QTextDocument *doc);

#endif // DOCUMENTTEXT_H
