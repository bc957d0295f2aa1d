#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

class QFileInfo;

// Whether two names denote one file. Qt's file-info equality counts any two
// missing files as one file (neither has a canonical path), so a missing file
// is only the same file as its own cleaned absolute path.
bool sameFile(const QFileInfo &a, const QFileInfo &b);

#endif // FILEIDENTITY_H
