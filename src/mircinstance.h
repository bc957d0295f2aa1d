#ifndef MIRCINSTANCE_H
#define MIRCINSTANCE_H

#include "windowhandle.h"

#include <QString>
#include <QStringList>

// One running mIRC as the last rescan found it. The link owns the records and
// deletes them at the next rescan.
struct MircInstance
{
    MircInstance();

    QString name;           // naming alias answer, else the evaluation line's; may be empty
    QString version;        // the "$version" answer
    HWND hwnd = 0;          // the main window: target of every message, key of the list order
    QStringList remoteFiles; // loaded remote scripts, in mIRC's order
    QStringList aliasFiles;  // loaded alias files, in mIRC's order
    QString variablesFile;  // empty when unanswered
};

#endif // MIRCINSTANCE_H
