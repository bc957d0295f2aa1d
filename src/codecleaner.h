#ifndef CODECLEANER_H
#define CODECLEANER_H

#include <QString>

// Rewrites a remote script to one statement per line: a "|" between spaces,
// the space after an opening "{" that code follows, and the space before a
// closing "}" that follows code become line feeds. Comment lines (";", "rem")
// and "/* ... */" blocks stay as they are. Only characters are swapped, one for
// one, so the text keeps its length.
class CodeCleaner
{
public:
    explicit CodeCleaner(const QString &text);

    void clean();
    QString text() const { return buffer; }

private:
    void cleanLine();
    void cleanCode();
    void skipSpaces();
    // Stops on the line feed (or at the end).
    void skipToLineEnd();
    bool startsHere(const char *prefix) const;
    bool spaceAt(int i) const { return buffer.at(i) == QLatin1Char(' '); }

    int pos = 0;
    int len = 0;
    QString buffer;
};

#endif // CODECLEANER_H
