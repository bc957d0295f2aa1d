#ifndef FINDINGLINES_H
#define FINDINGLINES_H

#include <QTextBlock>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class MBlockData;

// The lines of one document whose records carry findings (severity other than
// 0), kept in document order, so that the lines with findings after an edit are
// found without walking the document.
//
// The order stays valid across edits: lines are inserted and removed but never
// reordered, so two living lines compare the same way for as long as both live.
// Comparisons use QTextBlock::blockNumber, a logarithmic lookup. A record leaves
// the index when it is destroyed with its line (its checker calls forget), before
// any comparison could meet its dead line.
class FindingLines
{
public:
    // Takes a record into the index or out of it by its current severity;
    // `line` is the line that holds it.
    void update(MBlockData *data, const QTextBlock &line);
    // Takes a record out of the index, if it is there.
    void forget(MBlockData *data);
    // The row identity and 0-based number of every indexed line at or after
    // `firstLine` whose record still has a finding, in line order.
    std::vector<std::pair<qlonglong, int>> linesFrom(int firstLine) const;

private:
    struct Entry {
        QTextBlock line;
        MBlockData *data;
    };
    struct InDocumentOrder {
        using is_transparent = void;
        bool operator()(const Entry &a, const Entry &b) const { return a.line.blockNumber() < b.line.blockNumber(); }
        bool operator()(const Entry &a, int n) const { return a.line.blockNumber() < n; }
        bool operator()(int n, const Entry &b) const { return n < b.line.blockNumber(); }
    };
    using Ordered = std::set<Entry, InDocumentOrder>;

    Ordered ordered;
    std::unordered_map<MBlockData *, Ordered::iterator> byRecord;
};

#endif // FINDINGLINES_H
