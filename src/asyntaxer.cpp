/*
 * Ties the alias-file checker to the shared Syntaxer code: edits, findings and document-end checks
 * go through it under the fixed block name "Alias".
 */
#include "asyntaxer.h"

#include "msltexteditor.h"

ASyntaxer::ASyntaxer(MslTextEditor *editor) : Syntaxer(editor, editor->document()) {}

void ASyntaxer::highlightChangedSegment(int from, int charsRemoves, int charsAdded)
{
    runChangedSegment<ASyntaxer>(from, charsRemoves, charsAdded);
}

QString ASyntaxer::blockName(const MBlockData *)
{
    return QStringLiteral("Alias");
}

void ASyntaxer::reportError(const QString &msg, int type)
{
    emitFinding(msg, type, blockName(curData));
}

void ASyntaxer::checkDocumentEnd()
{
    checkDocumentEndWith(&ASyntaxer::blockName);
}

bool ASyntaxer::stateChanged() const
{
    // The state counts as changed when the base fields differ or the number of identifiers differs
    // from the snapshot.
    return stateFieldsChanged() || snapshot.idents.size() != curData->idents.size();
}
