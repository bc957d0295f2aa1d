#ifndef CODECLEANER_H
#define CODECLEANER_H

#include "cleanupscope.h"

#include <QString>

// Rewrites a remote script to one statement per line: a "|" between spaces,
// the space after an opening "{" that code follows, and the space before a
// closing "}" that follows code become line feeds. Comment lines (";", "rem")
// and "/* ... */" blocks stay as they are, and so does everything outside the
// scope it is given. Only characters are swapped, one for one, so the text
// keeps its length.
class CodeCleaner
{
public:
    // The whole text is taken for statements.
    explicit CodeCleaner(const QString &text);
    CodeCleaner(const QString &text, const CleanupScope &scope);

    void clean();
    QString text() const { return buffer; }

private:
    void cleanLine();
    void cleanCode();
    // Spaces and tabs: the indent of a line.
    void skipIndent();
    // Stops on the line feed (or at the end).
    void skipToLineEnd();
    bool startsAt(int i, const char *prefix) const;
    // The text after i, past its indent, begins a comment: a line break at i
    // would make the rest of the line, braces and statements, a comment line.
    bool commentAfter(int i) const;
    bool spaceAt(int i) const { return buffer.at(i) == QLatin1Char(' '); }

    int pos = 0;
    int len = 0;
    QString buffer;
    CleanupScope scope;
};

#endif // CODECLEANER_H
