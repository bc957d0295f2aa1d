#ifndef STANDINBLOCK_H
#define STANDINBLOCK_H

#include <QFile>
#include <QString>

// A block of memory shared by name between the processes of one registry: a
// file in the registry directory, mapped whole into every process that attaches.
class StandinBlock
{
public:
    enum class Opening {
        OpenOrCreate, // the block is made when no process has it yet
        ExistingOnly, // as a window owner opens the block a message names
    };

    StandinBlock() = default;
    StandinBlock(const StandinBlock &) = delete;
    StandinBlock &operator=(const StandinBlock &) = delete;

    // Opens the block, creating it when the opening allows, and maps it.
    // Null on failure; the mapping lasts until release() or the end of this object.
    char *attach(const QString &name, int size, Opening opening = Opening::OpenOrCreate);
    // Unmaps the block and removes its name: whoever opens that name later
    // does not reach it, while a process that has it mapped keeps its own copy.
    void release();

private:
    QFile file;
    char *view = nullptr;
};

#endif // STANDINBLOCK_H
