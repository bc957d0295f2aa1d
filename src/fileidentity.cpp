/*
 * Compares two paths as files: existing ones by Qt's equality, missing ones by cleaned absolute
 * path.
 */
#include "fileidentity.h"

#include <QDir>
#include <QFileInfo>

bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
    const QFileInfo first(a.filePath());
    const QFileInfo second(b.filePath());
    if (first.exists() && second.exists())
        return first == second;
    // One existing and one missing file are never the same.
    return !first.exists() && !second.exists()
           && QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}
