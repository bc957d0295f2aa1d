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
    byRecord.emplace(data, ordered.insert(Entry{line, data}).first);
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
    for (auto it = ordered.lower_bound(firstLine); it != ordered.end(); ++it) {
        if (it->data->severity != 0)
            lines.emplace_back(blockId(it->data), it->line.blockNumber());
    }
    return lines;
}
