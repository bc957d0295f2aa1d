#ifndef DOCUMENTTEXT_H
#define DOCUMENTTEXT_H

#include <QString>

class QTextDocument;

// The document's text as it holds it, one character per document position:
// lines joined by line feeds, no-break spaces kept (toPlainText turns them
// into spaces).
QString documentText(const QTextDocument *doc);

// Gives the document the text `text` in one undoable edit that replaces only
// the span between the texts' common start and common end, so lines away from
// the changes keep their block data. Returns false, and adds no undo step, when
// the texts are equal.
bool replaceDocumentText(QTextDocument *doc, const QString &text);

#endif // DOCUMENTTEXT_H
