/*
 * Builds the bytes of the emergency recovery file: a comment banner, then one block per document,
 * in the documents' order. Each block is the document's path on a comment line, then its text in
 * UTF-8 with every LF written as CR LF.
 */
#include "recoveryfile.h"

QByteArray recoveryBannerBytes()
{
    const QByteArray crlf("\r\n");
    const QByteArray rule = "; " + QByteArray(63, '=') + crlf;
    const QByteArray blank = "; =" + QByteArray(61, ' ') + '=' + crlf;
    const QByteArray title =
        "; =" + QByteArray(9, ' ') + "This is an automated emergency recovery file" + QByteArray(8, ' ') + '=' + crlf;
    const QByteArray semicolons = ";\r\n;\r\n;\r\n";
    return semicolons + rule + blank + title + blank + rule + semicolons + crlf;
}

QByteArray recoveryDocumentBytes(const RecoveryDocument &document)
{
    QByteArray bytes = "\r\n\r\n; File: ";
    bytes += document.absolutePath.toUtf8();
    bytes += "\r\n\r\n";
    QByteArray text = document.text.toUtf8();
    text.replace('\n', "\r\n");
    bytes += text;
    return bytes;
}

QByteArray recoveryFileBytes(const QVector<RecoveryDocument> &documents)
{
    QByteArray bytes = recoveryBannerBytes();
    for (const RecoveryDocument &document : documents)
        bytes += recoveryDocumentBytes(document);
    return bytes;
}
