/*
 * Test helpers. SettingsSandbox points Qt's INI settings at a temporary folder, and DialogScript
 * answers DialogSeam's message, file and dialog requests from queues the test fills, recording
 * each request. The TestSupport functions prepare the process, find and read source files, and
 * drag a toolbar by sending mouse events to it.
 */
#include "testsupport.h"

#include "appresources.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionToolBar>
#include <QToolBar>

SettingsSandbox::SettingsSandbox()
{
    // Only IniFormat paths are redirected; system-scope settings go to a "system" subfolder of the
    // same directory.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.path() + QStringLiteral("/system"));
}

SettingsSandbox::~SettingsSandbox()
{
    clear();
}

// Removes what the folder holds but not the folder itself, so settings written after clear() still
// land in the sandbox.
void SettingsSandbox::clear()
{
    QDir root(dir.path());
    for (const QString &entry : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QFileInfo info(root.filePath(entry));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

DialogScript::DialogScript()
{
    // Each responder records the request before answering. An empty message queue answers Cancel.
    DialogSeam::setMessageResponder([this](const DialogSeam::Message &message) {
        messages << message;
        if (messageAnswers.isEmpty())
            return QMessageBox::Cancel;
        return messageAnswers.dequeue();
    });
    DialogSeam::setFileResponder([this](DialogSeam::FileRequest &request) {
        fileRequests << request;
        // Filter answers are used only by save requests. An empty file queue answers with an empty
        // list.
        if (request.kind == DialogSeam::FileKind::Save && !filterAnswers.isEmpty())
            request.selectedFilter = filterAnswers.dequeue();
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.dequeue();
    });
    DialogSeam::setDialogResponder([this](QDialog *dialog) {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        if (dialogAnswers.isEmpty())
            return int(QDialog::Rejected);
        // The queued callback works on the live dialog and returns its result; an empty queue
        // gives Rejected.
        return dialogAnswers.dequeue()(dialog);
    });
}

DialogScript::~DialogScript()
{
    // The responders capture this object, so they are removed before it is destroyed.
    DialogSeam::setMessageResponder(nullptr);
    DialogSeam::setFileResponder(nullptr);
    DialogSeam::setDialogResponder(nullptr);
}

namespace TestSupport {

void prepareProcess()
{
    // Qt reads this platform choice when the application object is created, so it must be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Being static, this sandbox lasts until the process exits, so settings from every test in the
    // process go to its folder.
    static SettingsSandbox processSandbox;
    registerResources();
}

QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(PENDRA_SOURCE_DIR)).filePath(relative);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file yields marker bytes, which differ from the contents of an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void dragToolBarAway(QToolBar *toolbar)
{
    // Fills in the option the style expects for a movable toolbar, so the handle rectangle matches
    // the one the toolbar draws.
    QStyleOptionToolBar option;
    option.initFrom(toolbar);
    option.features = QStyleOptionToolBar::Movable;
    if (toolbar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QPoint handle = toolbar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, toolbar).center();
    const auto send = [toolbar](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, toolbar->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(toolbar, &event);
    };
    send(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    // Moves in three steps with the left button held, ending 600 by 900 pixels from the handle,
    // where the button is released.
    for (const QPoint &away : {QPoint(0, 40), QPoint(300, 400), QPoint(600, 900)})
        send(QEvent::MouseMove, handle + away, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, handle + QPoint(600, 900), Qt::NoButton);
}

} // namespace TestSupport
