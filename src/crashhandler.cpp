#include "crashhandler.h"

#include "crashguard.h"
#include "documenttext.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

MainWindow *crashWindow = nullptr;

namespace {

// What the recovery text was last gathered from, and whether any of those
// documents has changed since: checking costs nothing like gathering.
struct Gathered
{
    bool once = false;
    bool textChanged = false;
    QVector<const MdiChildEditor *> windows;
    QStringList paths;
    QVector<QPointer<QTextDocument>> watched; // documents whose changes set textChanged
    QTimer *timer = nullptr;                  // gathers again every RecoveryRefreshMs

    void watch(QTextDocument *document)
    {
        watched.removeAll(nullptr);
        if (watched.contains(document))
            return;
        watched << document;
        QObject::connect(document, &QTextDocument::contentsChanged, QCoreApplication::instance(),
                         [this] { textChanged = true; });
    }
} gathered;

} // namespace

QVector<RecoveryDocument> recoveryDocuments(const MainWindow *window)
{
    QVector<RecoveryDocument> documents;
    documents.reserve(window->editors.size());
    for (MdiChildEditor *editor : window->editors)
        documents.append({editor->fileInfo().absoluteFilePath(),
                          editor->scriptFile.written(documentText(editor->currentEditor()->document()))});
    return documents;
}

void refreshRecoveryText()
{
    if (!crashWindow)
        return;
    QVector<const MdiChildEditor *> windows;
    QStringList paths;
    for (MdiChildEditor *editor : crashWindow->editors) {
        windows << editor;
        paths << editor->fileInfo().absoluteFilePath();
        gathered.watch(editor->currentEditor()->document());
    }
    if (gathered.once && !gathered.textChanged && windows == gathered.windows && paths == gathered.paths)
        return;
    CrashGuard::setRecoveryText(recoveryFileBytes(recoveryDocuments(crashWindow)));
    gathered.once = true;
    gathered.textChanged = false;
    gathered.windows = windows;
    gathered.paths = paths;
}

void installCrashHandler()
{
    CrashGuard::setWarning(QStringLiteral("Opps!"),
                           QStringLiteral("Oops! Something went terribly wrong.\n"
                                          "Pendra has crashed.\n"
                                          "A last-ditch effort to create a recovery file will now take place."));
    if (!gathered.timer) {
        gathered.timer = new QTimer(QCoreApplication::instance());
        QObject::connect(gathered.timer, &QTimer::timeout, refreshRecoveryText);
        gathered.timer->start(RecoveryRefreshMs);
    }
    refreshRecoveryText();
    CrashGuard::install(crashHandler);
}

// Runs inside the signal handler: only what CrashGuard prepared beforehand.
void crashHandler()
{
    CrashGuard::warnThenOpen(crashWindow ? CrashGuard::writeRecoveryFile() : nullptr);
}
