#include "crashhandler.h"

#include "crashguard.h"
#include "documenttext.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTextDocument>
#include <QTimer>

MainWindow *crashWindow = nullptr;

namespace {

template<class W>
RecoveryDocument recoveryDocument(W *editor)
{
    return {editor->fileInfo().absoluteFilePath(),
            editor->scriptFile.written(documentText(editor->currentEditor()->document()))};
}

// The recovery text as last gathered, one block per window, and which of those
// windows' documents changed since: a change makes only its own block anew,
// which costs far less than making every block (thirty open scripts are tens
// of megabytes of text).
struct Gathered
{
    struct Block {
        const QWidget *window;
        QString path;
        QPointer<QTextDocument> document;
        QByteArray bytes;
    };
    bool once = false;
    QVector<Block> blocks;                        // in the order of the windows
    QSet<const QTextDocument *> changed;          // documents changed since their block was made
    QVector<QPointer<QTextDocument>> watched;     // documents whose changes reach `changed`
    QTimer *timer = nullptr;                      // gathers again every RecoveryRefreshMs

    void watch(QTextDocument *document)
    {
        watched.removeAll(nullptr);
        if (watched.contains(document))
            return;
        watched << document;
        QObject::connect(document, &QTextDocument::contentsChanged, QCoreApplication::instance(),
                         [this, document] { changed.insert(document); });
    }

    // The place of the block gathered last for the window, when it still
    // holds; -1 otherwise.
    int current(const QWidget *window, const QString &path, const QTextDocument *document) const
    {
        for (int i = 0; i < blocks.size(); ++i) {
            const Block &block = blocks.at(i);
            if (block.window == window && block.document == document && block.path == path)
                return changed.contains(document) ? -1 : i;
        }
        return -1;
    }
} gathered;

} // namespace

QVector<RecoveryDocument> recoveryDocuments(const MainWindow *window)
{
    QVector<RecoveryDocument> documents;
    documents.reserve(window->editors.size() + window->aliasEditors.size());
    for (MdiChildEditor *editor : window->editors)
        documents.append(recoveryDocument(editor));
    for (MdiChildAliasEditor *editor : window->aliasEditors)
        documents.append(recoveryDocument(editor));
    return documents;
}

void refreshRecoveryText()
{
    if (!crashWindow)
        return;
    QVector<Gathered::Block> blocks;
    bool same = gathered.once
                && crashWindow->editors.size() + crashWindow->aliasEditors.size() == gathered.blocks.size();
    const auto gather = [&blocks, &same](auto *editor) {
        QTextDocument *document = editor->currentEditor()->document();
        const QString path = editor->fileInfo().absoluteFilePath();
        gathered.watch(document);
        const int known = gathered.current(editor, path, document);
        same = same && known == blocks.size();
        if (known >= 0)
            blocks << gathered.blocks.at(known);
        else
            blocks << Gathered::Block{editor, path, document, recoveryDocumentBytes(recoveryDocument(editor))};
    };
    for (MdiChildEditor *editor : crashWindow->editors)
        gather(editor);
    for (MdiChildAliasEditor *editor : crashWindow->aliasEditors)
        gather(editor);
    gathered.changed.clear();
    if (same)
        return;
    QByteArray bytes = recoveryBannerBytes();
    qsizetype size = bytes.size();
    for (const Gathered::Block &block : qAsConst(blocks))
        size += block.bytes.size();
    bytes.reserve(int(size));
    for (const Gathered::Block &block : qAsConst(blocks))
        bytes += block.bytes;
    CrashGuard::setRecoveryText(bytes);
    gathered.once = true;
    gathered.blocks = blocks;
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
