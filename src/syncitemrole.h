#ifndef SYNCITEMROLE_H
#define SYNCITEMROLE_H

// The item-data roles of the mIRC Sync tree, all in column 0. They are plain
// role numbers, not offsets from Qt::UserRole.
enum SyncItemRole {
    InstanceItem = 100,       // a usable mIRC: true
    LockedInstanceItem = 101, // a locked mIRC: true
    RemoteFolder = 102,       // its "Remote Scripts" folder: true
    AliasFolder = 103,        // its "Aliases Scripts" folder: true
    WindowHandle = 200,       // on both kinds of instance: the main window, as a void pointer
    FilePath = 300,           // on every file: the path as mIRC reported it
    RemoteFileItem = 1000,    // a remote-script file: true
    AliasFileItem = 1001,     // an alias file: true
};

#endif // SYNCITEMROLE_H
