#ifndef REGULARFILE_H
#define REGULARFILE_H

#include <QByteArray>
#include <QString>

// Reads a file only when it is a regular one, and never more than a bound of
// it: a pipe, device, socket or folder is not opened for reading (it is looked
// at with stat first, and the open file with fstat again, opened without
// waiting), and reading stops one byte past the bound whatever size the file
// claims.
namespace RegularFile {

enum class Outcome {
    Read,       // the bytes are the whole file
    Missing,    // no such file (a symbolic link to nowhere among them)
    TooLarge,   // more than the bound
    NotRegular, // a folder, pipe, device or socket
    LinkLoop,   // symbolic links that lead back to themselves
    Unreadable, // anything else that keeps it from being read
};

Outcome read(const QString &path, qint64 limit, QByteArray *bytes);

} // namespace RegularFile

#endif // REGULARFILE_H
