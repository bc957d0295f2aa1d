#include "standinblock.h"

#include "standinregistry.h"

char *StandinBlock::attach(const QString &name, int size)
{
    if (view)
        return view;
    const QString path = StandinRegistry::blockFile(name);
    if (path.isEmpty() || size <= 0)
        return nullptr;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadWrite))
        return nullptr;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Another process may be attaching at the same moment; growing is harmless
    // and a file never shrinks here.
    if (file.size() < size && !file.resize(size))
        return nullptr;
    view = reinterpret_cast<char *>(file.map(0, size));
    return view;
}
