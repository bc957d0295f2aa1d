#ifndef RECOVERYFILE_H
#define RECOVERYFILE_H

#include <QByteArray>
#include <QString>
#include <QVector>

// One open script document as the emergency recovery file keeps it.
struct RecoveryDocument {
    QString absolutePath;
    QString text;
};

// The whole recovery file: the comment banner, then one block per document with
// its path and its text, every line end written as CR LF, in UTF-8 so that no
// character of unsaved work is lost.
QByteArray recoveryFileBytes(const QVector<RecoveryDocument> &documents);
// Its two parts: the banner, and one document's block.
QByteArray recoveryBannerBytes();
QByteArray recoveryDocumentBytes(const RecoveryDocument &document);

#endif // RECOVERYFILE_H
