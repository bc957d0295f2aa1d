#ifndef CLEANUPSCOPE_H
#define CLEANUPSCOPE_H

#include <QBitArray>

class QTextDocument;

// Where the code cleanup may change a script without changing what it does:
// the statements inside the braces of alias, event, raw and CTCP blocks and of
// menu items, and there the braces that open or close a block. Positions are
// offsets into the document's text.
//
// A "|" outside such braces is no statement separator that a line break can
// stand for: in a one-line definition it ends the definition's line, in an
// event header's fields, a dialog's item or a menu item it is their text.
class CleanupScope
{
public:
    // Every position of a text holds statements and every brace is a block's.
    static CleanupScope whole();
    // The document's lines as its checker last read them. A line is left out
    // when the checker has not read it, when it is part of a comment or of a
    // "$&" group, or when its braces do not lead to the depth the checker
    // found at its end (a line read as a new definition inside a block left
    // open). On a definition's line only what follows its own "{" counts.
    static CleanupScope of(const QTextDocument *doc);

    bool statementAt(int pos) const { return all || statements.testBit(pos); }
    bool blockBraceAt(int pos) const { return all || braces.testBit(pos); }

private:
    bool all = false;
    QBitArray statements;
    QBitArray braces;
};

#endif // CLEANUPSCOPE_H
