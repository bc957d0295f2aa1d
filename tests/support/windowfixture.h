#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include "nomirclink.h"
#include "testsupport.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// What every test of a real main window starts from: a desktop without mIRC,
// no option bits, no recent files, no settings files, and an empty folder for
// the test's script files. Call start() from init() and finish() from cleanup().
class WindowFixture
{
public:
    void start();
    // Runs the deferred deletions first: windows closed by the test go while
    // the desktop they were built on is still there.
    void finish();

    // Writes the text (UTF-8) to the file in the folder; its path, empty when it could not be written.
    QString writeFile(const QString &name, const QString &text);
    QString filePath(const QString &name) const { return dir->filePath(name); }
    QString folder() const { return dir->path(); }

private:
    SettingsSandbox sandbox;
    std::unique_ptr<NoMircLink> noMirc;
    std::unique_ptr<QTemporaryDir> dir;
};

// Windows closed earlier go now, as they would once control is back in an event loop.
void runDeferredDeletes();

#endif // WINDOWFIXTURE_H
