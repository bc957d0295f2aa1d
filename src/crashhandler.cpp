#include "crashhandler.h"

#include "crashguard.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"

#include <QTemporaryFile>

MainWindow *crashWindow = nullptr;

QVector<RecoveryDocument> recoveryDocuments(const MainWindow *window)
{
    QVector<RecoveryDocument> documents;
    documents.reserve(window->editors.size());
    for (MdiChildEditor *editor : window->editors)
        documents.append({editor->fileInfo().absoluteFilePath(), editor->currentEditor()->toPlainText()});
    return documents;
}

void crashHandler()
{
    CrashGuard::showWarning(QStringLiteral("Opps!"),
                            QStringLiteral("Oops! Something went terribly wrong.\n"
                                           "Pendra has crashed.\n"
                                           "A last-ditch effort to create a recovery file will now take place."));
    if (!crashWindow)
        return;

    QTemporaryFile file;
    file.setAutoRemove(false); // the editor opens it after this process is gone
    QString path;
    if (file.open()) {
        writeRecoveryFile(&file, recoveryDocuments(crashWindow));
        file.flush();
        path = file.fileName();
    }
    CrashGuard::openWithTextEditor(path);
    file.close();
}
