#ifndef ASYNTAXER_H
#define ASYNTAXER_H

#include "syntaxer.h"

class MslTextEditor;

// The checker of alias files: every root line is an alias definition, and
// every finding belongs to the block "Alias".
class ASyntaxer : public Syntaxer
{
    Q_OBJECT

public:
    explicit ASyntaxer(MslTextEditor *editor);

    void checkDocumentEnd();
    void reportError(const QString &msg, int type);
    void joinNextBlock() { Syntaxer::joinNextBlock(); }
    bool stateChanged() const;

    // Dispatchers (scanroot.cpp).
    void checkRootLine();
    void checkContinuation();
    void checkAliasLine();

    // Statements (scanstatement.cpp).
    void checkBlockBodyLine();
    void checkStatement();

    // Braces, inline and multi-line comments (scanbraces.cpp).
    void checkBraces();
    void checkInlineComment();
    void checkRootCommentLine();
    void checkBlockCommentLine();

    // Identifiers (scanident.cpp), pos on the "$".
    void parseIdentifier();
    void parseNestedIdentifier(bool *joined, bool inReplacement);

    // Conditions of if, elseif, while and $iif (scancondition.cpp).
    void checkCondition(bool nested);
    static bool isConditionOperator(const QString &word);

    // The var command (scanvariable.cpp), pos on the command word.
    void checkVarCommand();

    static QString blockName(const MBlockData *data);

public slots:
    void highlightChangedSegment(int from, int charsRemoves, int charsAdded) override;
};

#endif // ASYNTAXER_H
