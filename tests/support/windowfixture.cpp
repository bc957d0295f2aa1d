/*
 * Resets the state of main-window tests. start clears the settings files and makes a fresh link
 * object and temporary folder. finish deletes pending windows before dropping both.
 */
#include "windowfixture.h"

#include "configstore.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QFile>

void WindowFixture::start()
{
    sandbox.clear();
    noMirc.reset(new NoMircLink);
    editorOptions = 0;
    recentFiles.clear();
    // Replacing dir deletes the previous test's folder and its files.
    dir.reset(new QTemporaryDir);
}

void WindowFixture::finish()
{
    runDeferredDeletes();
    noMirc.reset();
    dir.reset();
}

QString WindowFixture::writeFile(const QString &name, const QString &text)
{
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text.toUtf8());
    return path;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
