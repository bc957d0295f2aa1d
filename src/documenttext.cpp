#include "documenttext.h"

#include <QTextCursor>
#include <QTextDocument>

QString documentText(const QTextDocument *doc)
{
    QString text = doc->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool replaceDocumentText(QTextDocument *doc, const QString &text)
{
    const QString old = documentText(doc);
    if (old == text)
        return false;
    const int shorter = qMin(old.size(), text.size());
    int head = 0;
    while (head < shorter && old.at(head) == text.at(head))
        ++head;
    int tail = 0;
    while (tail < shorter - head && old.at(old.size() - 1 - tail) == text.at(text.size() - 1 - tail))
        ++tail;
    QTextCursor cursor(doc);
    cursor.setPosition(head);
    cursor.setPosition(old.size() - tail, QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(head, text.size() - head - tail));
    return true;
}
