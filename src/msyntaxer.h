#ifndef MSYNTAXER_H
#define MSYNTAXER_H

#include "syntaxer.h"

class MslTextEditor;

// The checker of remote scripts: root lines are comments, groups and the six
// block headers; findings carry the name of the block they stand in.
class MSyntaxer : public Syntaxer
{
    Q_OBJECT

public:
    explicit MSyntaxer(MslTextEditor *editor);

    void checkDocumentEnd();
    void reportError(const QString &msg, int type);
    void joinNextBlock() { Syntaxer::joinNextBlock(); }
    bool stateChanged() const;

    // Dispatchers (scanroot.cpp).
    void checkRootLine();
    void checkContinuation();

    // Group lines and block headers (scanheader.cpp), pos on the keyword or "#".
    void checkGroupStart();
    void checkGroupEnd();
    void checkAliasHeader();
    void checkDialogHeader();
    void checkOnHeader();
    void checkMenuHeader();
    void checkRawHeader();
    void checkCtcpHeader();

    // Dialog and menu bodies (scandialogmenu.cpp).
    void checkDialogBodyLine();
    void checkMenuBodyLine();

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

    // "Root", "Alias", "Dialog", "Event", "Menu", "Raw", "Ctcp", else "block".
    static QString blockName(const MBlockData *data);

    // scanheader.cpp: the level field of an on header, with its "me:" prefix;
    // pos on the field, true when a level and its ":" were read.
    bool checkOnLevel();

    // scanevent.cpp: the event name and the event's fields of an on header, pos
    // on the event name; and a "$(...)" field checked on its own, pos on its "$".
    bool checkOnEventParams();
    void checkMatchtextIdentifier(const QString &field);

public slots:
    void highlightChangedSegment(int from, int charsRemoves, int charsAdded) override;
};

#endif // MSYNTAXER_H
