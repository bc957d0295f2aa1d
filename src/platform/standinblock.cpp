#include "standinblock.h"

#include "standinregistry.h"

char *StandinBlock::attach(const QString &name, int size, Opening opening)
{
    if (view)
        return view;
    const QString path = StandinRegistry::blockFile(name);
    if (path.isEmpty() || size <= 0)
        return nullptr;
    file.setFileName(path);
    if (opening == Opening::ExistingOnly) {
        // Never grown here: a block that is too small was not made for this.
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return nullptr;
        if (file.size() < size) {
            file.close();
            return nullptr;
        }
    } else {
        if (!file.open(QIODevice::ReadWrite))
            return nullptr;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Another process may be attaching at the same moment; growing is
        // harmless and a file never shrinks here.
        if (file.size() < size && !file.resize(size))
            return nullptr;
    }
    view = reinterpret_cast<char *>(file.map(0, size));
    return view;
}

void StandinBlock::release()
{
    if (view)
        file.unmap(reinterpret_cast<uchar *>(view));
    view = nullptr;
    if (file.isOpen())
        file.remove(); // closes it first
}
