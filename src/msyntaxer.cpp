/*
 * Hooks the remote-script checker into the shared Syntaxer machinery. An edited segment is
 * rechecked by the generic runner instantiated for this class. Findings and the document-end check
 * label themselves through blockName, which reads the kind of the current block data.
 */
#include "msyntaxer.h"

#include "msltexteditor.h"

MSyntaxer::MSyntaxer(MslTextEditor *editor) : Syntaxer(editor, editor->document()) {}

void MSyntaxer::highlightChangedSegment(int from, int charsRemoves, int charsAdded)
{
    runChangedSegment<MSyntaxer>(from, charsRemoves, charsAdded);
}

QString MSyntaxer::blockName(const MBlockData *data)
{
    switch (data->kind) {
    case Root:
        return QStringLiteral("Root");
    case Alias:
        return QStringLiteral("Alias");
    case Dialog:
        return QStringLiteral("Dialog");
    case Event:
        return QStringLiteral("Event");
    case Menu:
        return QStringLiteral("Menu");
    case Raw:
        return QStringLiteral("Raw");
    case Ctcp:
        return QStringLiteral("Ctcp");
    default:
        return QStringLiteral("block");
    }
}

void MSyntaxer::reportError(const QString &msg, int type)
{
    emitFinding(msg, type, blockName(curData));
}

void MSyntaxer::checkDocumentEnd()
{
    checkDocumentEndWith(&MSyntaxer::blockName);
}

bool MSyntaxer::stateChanged() const
{
    // Besides the shared fields, a differing identifier list, variable list or open-brace count
    // also counts as a changed state.
    return stateFieldsChanged() || snapshot.idents != curData->idents || snapshot.vars != curData->vars ||
           snapshot.openBraces != curData->openBraces;
}
