#ifndef STANDINBLOCK_H
#define STANDINBLOCK_H

#include <QFile>
#include <QString>

// A block of memory shared by name between the processes of one registry: a
// file in the registry directory, mapped whole into every process that attaches.
class StandinBlock
{
public:
    StandinBlock() = default;
    StandinBlock(const StandinBlock &) = delete;
    StandinBlock &operator=(const StandinBlock &) = delete;

    // Creates the block, or opens it when it exists already, and maps it.
    // Null on failure; the mapping lasts as long as this object.
    char *attach(const QString &name, int size);

private:
    QFile file;
    char *view = nullptr;
};

#endif // STANDINBLOCK_H
