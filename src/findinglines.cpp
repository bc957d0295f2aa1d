/*
 * Indexes the lines whose records have a nonzero severity in a set ordered by block number. A map
 * from each record to its set entry lets update and forget reach that entry without comparing
 * lines.
 */
#include "findinglines.h"

#include "mblockdata.h"

void FindingLines::update(MBlockData *data, const QTextBlock &line)
{
    const auto found = byRecord.find(data);
    if (data->severity == 0) {
        if (found != byRecord.end())
            forget(data);
        return;
    }
    if (found != byRecord.end())
        return;
    // A check goes down the lines, so a new line is most often the last one.
    byRecord.emplace(data, ordered.emplace_hint(ordered.end(), Entry{line, data}));
}

void FindingLines::forget(MBlockData *data)
{
    const auto found = byRecord.find(data);
    if (found == byRecord.end())
        return;
    ordered.erase(found->second);
    byRecord.erase(found);
}

std::vector<std::pair<qlonglong, int>> FindingLines::linesFrom(int firstLine) const
{
    std::vector<std::pair<qlonglong, int>> lines;
    // The int goes straight to lower_bound through the transparent comparator.
    for (auto it = ordered.lower_bound(firstLine); it != ordered.end(); ++it) {
        // Entries whose severity has since dropped to 0 are skipped here, not removed.
        if (it->data->severity != 0)
            lines.emplace_back(blockId(it->data), it->line.blockNumber());
    }
    return lines;
}
