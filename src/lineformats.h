#ifndef LINEFORMATS_H
#define LINEFORMATS_H

#include "themestore.h"

#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>
#include <memory>

class QTextDocument;

// The theme's formats as one document's format collection holds them, and which
// categories look alike. A layout looks up every format it is given in that
// collection; handed the collection's own copies, each lookup and each
// comparison of formats is a pointer comparison instead of one of every
// property (fonts and brushes included).
class DocumentTheme
{
public:
    // Takes the current themeFormats into the document's collection; costs
    // 41 pointer comparisons when the theme did not change since the last call.
    void update(QTextDocument *doc);
    // The shared format of a category.
    const QTextCharFormat &format(int category) const { return shared[category]; }
    // Categories with equal formats have one look; -1 is the default look.
    int look(int category) const { return looks[category]; }
    // Whether update() ran at least once.
    bool isTaken() const { return taken; }

private:
    QTextCharFormat seen[FormatCategoryCount];   // themeFormats as taken last
    QTextCharFormat shared[FormatCategoryCount]; // the collection's copies
    int looks[FormatCategoryCount] = {};
    bool taken = false;
};

// The format of every character of the line being checked, kept as one small
// code per character: a FormatCategory, or the default format. Filling and
// writing a line costs no QTextCharFormat copies.
class LineFormats
{
public:
    int size() const { return codes.size(); }
    // The category at position i, or -1 for the default format.
    int category(int i) const { return codes.at(i); }

    // n positions, all with the default format.
    void clear(int n);
    // Keeps the first n positions; added ones get the default format.
    void resize(int n);
    // Positions start .. start+count-1, which must lie inside the line.
    void set(int start, int count, FormatCategory category)
    {
        qint8 *c = codes.data() + start;
        for (int i = 0; i < count; ++i)
            c[i] = qint8(category);
    }

    // The ranges of positions offset .. offset+length-1 that do not have the
    // default look, as the line's layout takes them: counted from offset,
    // neighbours of one look joined into one range, each with the shared format.
    // A pre-edit area (pLen characters at pStart, an input method's text that
    // is not in the line) moves the ranges after it and lengthens one that
    // reaches into it. Appended to `ranges`.
    void appendRanges(int offset, int length, const DocumentTheme &theme, int pStart, int pLen,
                      QVector<QTextLayout::FormatRange> *ranges) const;

private:
    friend class PendingColours;
    static constexpr qint8 defaultCode = -1;

    QVector<qint8> codes;
};

// A line's codes as its record keeps them while the line's layout does not hold
// them yet: runs of one code, each as the code and the run's length (7 bits a
// byte), the default run at the end left out. A line of 40 characters takes
// some 20 bytes; a line all in the default format takes none.
class PendingColours
{
public:
    bool isEmpty() const { return !runs; }
    void clear() { runs.reset(); }
    // Keeps positions offset .. offset+length-1 of `formats`.
    void take(const LineFormats &formats, int offset, int length);
    // The kept codes as `length` positions (positions past the kept ones, or
    // all of them when nothing is kept, get the default format).
    void restore(int length, LineFormats *formats) const;

private:
    static constexpr quint8 defaultCode = 0x7f;
    static constexpr quint8 endCode = 0xff;

    std::unique_ptr<quint8[]> runs;
};

#endif // LINEFORMATS_H
