/*
 * Manages the document tabs: it creates new documents of the kind the user picks, opens script and
 * alias files (bringing forward a tab that already shows the file), and handles drops, closing,
 * saving and theme refreshes. Four lists (editors, aliasEditors, builders, hashViewers), the tab
 * widget and currentDocument are the shared state every path keeps in step. A document leaves its
 * list either through its own closing signal or through retireDocument, which also drops its tab.
 * Closing runs save prompts with modal loops, so walks over the lists use QPointer copies and
 * re-check each window after every close. Pages still going wait in closingPages so that
 * passKeysOn does not hand keyboard focus to them.
 */
#include "mainwindow.h"

#include "deferrediconengine.h"
#include "dialogseam.h"
#include "fileidentity.h"
#include "mblockdata.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mdichildbuilder.h"
#include "mdihashtableviewer.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "scriptfile.h"
#include "syntaxer.h"
#include "tabwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QTabBar>
#include <QTextBlock>
#include <algorithm>

namespace {

// openScriptFile keeps at most this many recent paths, dropping the oldest (the first) when an
// eleventh is appended.
constexpr int recentFilesLimit = 10;

// The name is appended to the tabs resource folder, so "file.png" gives
// ":/tabbar/resources/img_assets/options/main/tabs/file.png".
QIcon tabIcon(const char *file)
{
    return DeferredIconEngine::shared(QStringLiteral(":/tabbar/resources/img_assets/options/main/tabs/")
                                      + QLatin1String(file));
}

// The number is appended with no padding: 3 gives "Untitled3".
QString untitledName(int number)
{
    return QStringLiteral("Untitled") + QString::number(number);
}

// A copy of a document list that notices windows deleted while it is walked:
// any close or save may run a modal loop, in which deferred deletions happen.
template<class W>
QList<QPointer<W>> guarded(const QVector<W *> &list)
{
    // An entry whose window is deleted during the walk reads as null, and callers skip it. The
    // copy also stays the same while closing signals remove windows from the list it came from.
    QList<QPointer<W>> copy;
    for (W *win : list)
        copy << win;
    return copy;
}

// Only pointers are compared, so doc may be a widget of another type. It then matches nothing and
// the list is left as it was.
template<class W>
void forget(QVector<W *> &list, const QObject *doc)
{
    list.erase(std::remove_if(list.begin(), list.end(), [doc](W *win) { return win == doc; }), list.end());
}

// Some actions may not exist yet when tabs change, so a null action is passed over.
void setEnabledIfBuilt(QAction *action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

} // namespace

// --- creating and opening documents ------------------------------------------

template<class W>
void MainWindow::wireScriptWindow(W *win)
{
    // The syntax checker's findings feed the error list, and the end of each run settles the rows
    // it removed.
    Syntaxer *checker = win->syntaxer();
    connect(checker, &Syntaxer::updateError, this, &MainWindow::updateActiveError);
    connect(checker, &Syntaxer::updateErrLine, this, &MainWindow::updateErrLine);
    connect(checker, &Syntaxer::removeErrLine, this, &MainWindow::removeErrLine);
    connect(checker, &Syntaxer::runEnded, this, &MainWindow::settleRemovedRows);
    // The main view is taken now, and the lambda hands that pointer to scriptWindowGoing when the
    // window reports it is closing its file.
    MslTextEditor *view = win->mainView;
    connect(win, &W::fclosing, this, [this, win, view](const QFileInfo &file) { scriptWindowGoing(win, view, file); });
    connect(win, &W::closing, this, qOverload<W *>(&MainWindow::editorClosed));
    connect(win, &W::blocksChanged, this, qOverload<QFileInfo, W *>(&MainWindow::editorErrUpdate));
    connect(win, &W::titleChanged, this, qOverload<W *, QString>(&MainWindow::editorTitleChange));
}

template<class W>
void MainWindow::showScriptWindow(W *win)
{
    // Wrapping follows the Word Wrap action and is off while that action has not been built.
    const bool wrap = wordWrapAction && wordWrapAction->isChecked();
    win->currentEditor()->setWordWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    tabWidget->setCurrentWidget(win);
    win->currentEditor()->setFocus(Qt::OtherFocusReason);
}

template<class W>
void MainWindow::newScriptDocument(QVector<W *> &list)
{
    auto *win = new W(tabWidget);
    wireScriptWindow(win);
    list.append(win);
    // The counter goes up before it is used, so each new document gets a number no earlier one
    // took.
    const QString name = untitledName(++untitledCount);
    tabWidget->addTab(win, tabIcon("file.png"), name);
    win->loadFile(QFileInfo(name), true, false);
    showScriptWindow(win);
}

void MainWindow::newFile()
{
    int kind = -1;
    {
        NewProjectDialog chooser(this);
        // The block ends the dialog before the document is made; its exec result is taken as a
        // DocumentKind.
        kind = DialogSeam::exec(&chooser);
    }
    createDocument(DocumentKind(kind));
}

void MainWindow::createDocument(DocumentKind kind)
{
    // The switch has no default: a result that matches no kind creates nothing.
    switch (kind) {
    case DocumentKind::RemoteScript:
        newScriptDocument(editors);
        break;
    case DocumentKind::AliasScript:
        newScriptDocument(aliasEditors);
        break;
    case DocumentKind::HashTableViewer: {
        auto *viewer = new MdiHashTableViewer(tabWidget);
        // Only hash viewers report their closing here. Builders leave their list only through
        // retireDocument.
        connect(viewer, &MdiHashTableViewer::closing, this, &MainWindow::hshViewerClosed);
        hashViewers.append(viewer);
        tabWidget->addTab(viewer, QIcon(QStringLiteral(":/newFile/resources/img_assets/new_type/hash_table.png")),
                          QStringLiteral("Hash Table"));
        tabWidget->setCurrentWidget(viewer);
        break;
    }
    case DocumentKind::DialogDesigner: {
        DialogSeam::information(this, QStringLiteral("Unsupported Feature"),
                                QStringLiteral("This feature is currently in pre-alpha stage of development.\n"
                                               "(Please do not report any related bugs.)"));
        auto *builder = new MdiChildBuilder(tabWidget);
        builders.append(builder);
        tabWidget->addTab(builder, tabIcon("dialog.png"), untitledName(++untitledCount));
        tabWidget->setCurrentWidget(builder);
        break;
    }
    }
}

template<class W>
bool MainWindow::openDocument(QVector<W *> &list, const QFileInfo &file, bool readOnly, int cursorPos)
{
    // An already open file is brought forward and false is returned, so callers such as
    // openScriptFile do nothing more.
    for (W *win : list) {
        if (sameFile(win->fileInfo(), file)) {
            tabWidget->setCurrentWidget(win);
            return false;
        }
    }
    auto *win = new W(tabWidget);
    wireScriptWindow(win);
    // The window is shown at its size before its text comes: a view laid out
    // at a new width lays every line out again, which costs nothing while the
    // document is empty, and afterwards only the lines in view are laid out.
    tabWidget->addTab(win, tabIcon(readOnly ? "file-read-only.png" : "file.png"), literalText(file.fileName()));
    list.append(win);
    showScriptWindow(win);
    // A refused file closes its window here; it goes from the event loop later.
    win->loadFile(file, false, readOnly);
    // The cursor is placed after loading, once the text is there.
    win->currentEditor()->gotoColumn(cursorPos);
    // The commands followed the window while it was empty.
    refreshCommandStates();
    return true;
}

void MainWindow::openScriptFile(QFileInfo file, bool readOnly, int cursorPos)
{
    if (!openDocument(editors, file, readOnly, cursorPos))
        return;
    // Only a new window adds to the recent list, and a path already in it keeps its place. Alias
    // files are never recorded.
    const QString path = file.absoluteFilePath();
    if (recentFiles.contains(path))
        return;
    recentFiles.append(path);
    if (recentFiles.size() > recentFilesLimit)
        recentFiles.removeFirst();
}

void MainWindow::openAliasFile(QFileInfo file, bool readOnly, int cursorPos)
{
    openDocument(aliasEditors, file, readOnly, cursorPos);
}

void MainWindow::openFile(const QFileInfo &file, bool readOnly, int cursorPos)
{
    // Only files with an ini name are read for sections. Any other name gives an empty list and
    // opens as a remote script.
    const QStringList sections =
        ScriptFile::isIniName(file.fileName()) ? ScriptFile::sectionNames(file) : QStringList();
    const auto holds = [&sections](const char *name) {
        return sections.contains(QLatin1String(name), Qt::CaseInsensitive);
    };
    // Examples: sections [aliases] and [users] open as aliases; [users] and [vars] are refused;
    // [users] alone opens as a remote script, since a single section passes the size test. Names
    // are compared without case.
    if (!holds("script") && holds("aliases")) {
        openAliasFile(file, readOnly, cursorPos);
    } else if (!holds("script") && sections.size() > 1) {
        DialogSeam::warning(this, tr("Not a Script File"),
                            tr("%1 holds neither a [script] nor an [aliases] section, so it was not opened.\n"
                               "Its sections: [%2]")
                                .arg(file.fileName(), sections.join(QStringLiteral("], ["))));
    } else {
        openScriptFile(file, readOnly, cursorPos);
    }
}

void MainWindow::openFromFile()
{
    const QString name = DialogSeam::getOpenFileName(this, tr("Select File To Open"), QString(),
                                                     tr("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    if (!name.isEmpty())
        openFile(QFileInfo(name), false, 0);
}

void MainWindow::openFromFileRO()
{
    const QString name = DialogSeam::getOpenFileName(this, tr("Select File To Open (Read-Only)"), QString(),
                                                     tr("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    if (!name.isEmpty())
        openFile(QFileInfo(name), true, 0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    // The drop is accepted only if every URL ends in .mrc or .ini, in any case. One other file, or
    // a URL with no local path, refuses the whole drop.
    if (!data->hasUrls())
        return;
    for (const QUrl &url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.endsWith(QLatin1String(".mrc"), Qt::CaseInsensitive)
            && !path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            return;
    }
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data->hasUrls())
        return;
    const QList<QUrl> urls = data->urls();
    QProgressDialog progress(QStringLiteral("Opening files..."), QStringLiteral("Abort"), 0, urls.size(), this);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setWindowModality(Qt::WindowModal);
    progress.setValue(0);
    // Files that no longer exist are skipped without a message. Abort is checked after each file,
    // so the file being opened when it is pressed still finishes.
    for (int i = 0; i < urls.size(); ++i) {
        progress.setValue(i);
        progress.show();
        const QString path = urls.at(i).toLocalFile();
        if (QFileInfo::exists(path))
            openFile(QFileInfo(path), false, 0);
        if (progress.wasCanceled())
            break;
    }
    event->accept();
}

// --- closing ------------------------------------------------------------------

void MainWindow::retireDocument(QWidget *doc)
{
    // The window is removed from all four lists, since only pointers are compared. Its tab goes
    // only if it still has one.
    forget(editors, doc);
    forget(aliasEditors, doc);
    forget(builders, doc);
    forget(hashViewers, doc);
    const int index = tabWidget->indexOf(doc);
    if (index >= 0)
        tabWidget->removeTab(index);
    // Only builders are deleted here. Other kinds are left to their own handling.
    if (qobject_cast<MdiChildBuilder *>(doc))
        doc->deleteLater();
}

bool MainWindow::closePage(QWidget *page)
{
    // Focus is checked before closing, because a closed page is hidden and focus moves elsewhere.
    const bool heldKeys = page->isAncestorOf(focusWidget());
    if (!page->close())
        return false;
    // The flag is only ever raised here. passKeysOn clears it once it has handed the keys on.
    keysAwaitNextPage = keysAwaitNextPage || heldKeys;
    return true;
}

bool MainWindow::closeDocument(QWidget *doc)
{
    // The close may run a save prompt, during which the document can be deleted.
    QPointer<QWidget> guard(doc);
    if (!closePage(doc))
        return false;
    // Builders are retired at once. Other documents wait in closingPages while they are still
    // going.
    if (guard && qobject_cast<MdiChildBuilder *>(guard))
        retireDocument(guard);
    else if (guard)
        closingPages.append(guard);
    return true;
}

void MainWindow::tabCloseRequested(int index)
{
    QPointer<QWidget> page = tabWidget->widget(index);
    // Only the four document kinds close from their tab. Other pages stay open.
    const bool document = qobject_cast<MdiChildEditor *>(page) || qobject_cast<MdiChildAliasEditor *>(page)
                          || qobject_cast<MdiChildBuilder *>(page) || qobject_cast<MdiHashTableViewer *>(page);
    // The save prompt runs a modal loop: the tab's place may change meanwhile.
    if (document && closePage(page) && page)
        retireDocument(page);
    refreshCommandStates();
}

void MainWindow::closeFile()
{
    if (currentDocument)
        closeDocument(currentDocument);
}

template<class W>
bool MainWindow::closeEach(const QVector<W *> &list, const QWidget *kept)
{
    // A refused close does not stop the walk: every other document is still offered its close, and
    // false reports the refusal.
    bool all = true;
    for (const QPointer<W> &win : guarded(list)) {
        if (win && win != kept && !closeDocument(win))
            all = false;
    }
    return all;
}

void MainWindow::closeAllExcept(const QWidget *kept)
{
    // The saves of the close prompts wait once for a mIRC that stopped.
    MircLink::Round round(MircLink::instance());
    // The results are dropped, so a refusal in one kind still lets the next kinds close.
    closeEach(editors, kept);
    closeEach(aliasEditors, kept);
    closeEach(builders, kept);
    closeEach(hashViewers, kept);
}

void MainWindow::closeAllFiles()
{
    closeAllExcept(nullptr);
}

void MainWindow::closeAllButActive()
{
    closeAllExcept(currentDocument);
}

void MainWindow::tabContextMenu(QPoint point)
{
    QTabBar *bar = tabWidget->tabBar();
    // The menu opens only over the tab bar, and it serves the tab under the point, which may not
    // be the current tab.
    if (tabWidget->childAt(point) != bar)
        return;
    QPointer<QWidget> page = tabWidget->widget(bar->tabAt(bar->mapFrom(tabWidget, point)));
    if (!page)
        return;
    QMenu menu(this);
    QAction *closeOne = menu.addAction(QStringLiteral("Close"));
    QAction *closeAll = menu.addAction(QStringLiteral("Close All Tabs"));
    QAction *closeOthers = menu.addAction(QStringLiteral("Close All But This Tabs"));
    QAction *chosen = menu.exec(tabWidget->mapToGlobal(point));
    // Close All does not need the clicked page, so it runs even if that page went away while the
    // menu was open.
    if (chosen == closeAll) {
        closeAllFiles();
        return;
    }
    // The page may have gone while the menu ran.
    if (!page)
        return;
    if (chosen == closeOne)
        closeDocument(page);
    else if (chosen == closeOthers && page == currentDocument)
        closeAllButActive();
    else if (chosen == closeOthers)
        closeAllExcept(page);
}

void MainWindow::editorClosed(MdiChildEditor *win)
{
    // Each of these handlers removes the window from its own list only. The tab is left for
    // retireDocument.
    editors.removeAll(win);
}

void MainWindow::editorClosed(MdiChildAliasEditor *win)
{
    aliasEditors.removeAll(win);
}

void MainWindow::hshViewerClosed(MdiHashTableViewer *win)
{
    hashViewers.removeAll(win);
}

bool MainWindow::fileShownElsewhere(const QFileInfo &file, const QWidget *except) const
{
    // Only script and alias windows are checked, since builders and viewers show no script file.
    const auto shows = [&](const auto &list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto *win) { return win != except && sameFile(win->fileInfo(), file); });
    };
    return shows(editors) || shows(aliasEditors);
}

void MainWindow::scriptWindowGoing(QWidget *win, MslTextEditor *view, const QFileInfo &file)
{
    // When no other window shows the file, editorFclosed drops its findings. Otherwise only the
    // rows of this view's blocks go, by block id, and the other window's findings stay.
    if (!fileShownElsewhere(file, win)) {
        editorFclosed(file);
        return;
    }
    for (QTextBlock line = view->document()->begin(); line.isValid(); line = line.next()) {
        if (const MBlockData *data = blockData(line))
            removeErrLine(blockId(data));
    }
    settleRemovedRows();
}

template<class W>
bool MainWindow::closeInTurn(const QVector<W *> &list)
{
    // Stops at the first refused close and leaves the rest open.
    for (const QPointer<W> &win : guarded(list)) {
        if (win && !closeDocument(win))
            return false;
    }
    return true;
}

template<class W>
bool MainWindow::closeRecorded(const QVector<W *> &list, ReopenList *recorded)
{
    for (const QPointer<W> &win : guarded(list)) {
        if (!win)
            continue;
        QFileInfo file = win->fileInfo();
        bool untitled = win->isNew;
        // The state is read before closing, since the window may be deleted during the prompt.
        int cursorPos = win->currentEditor()->textCursor().position();
        const bool closed = closeDocument(win);
        // The prompt may have saved the document under a new name.
        if (win) {
            file = win->fileInfo();
            untitled = win->isNew;
            cursorPos = win->currentEditor()->textCursor().position();
        }
        if (!closed)
            return false;
        // Untitled documents are not recorded. The stored position is one more than the cursor's,
        // so a cursor at 0 is recorded as 1.
        if (!untitled)
            recorded->append({file.absoluteFilePath(), cursorPos + 1});
    }
    return true;
}

// The view settings are written on every close request. The documents to
// reopen are forgotten when an exit begins and written only by an exit that
// closes every document, so a refused exit leaves none behind.
void MainWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    forgetReopenLists();
    ReopenList remote;
    ReopenList alias;
    MircLink::Round round(MircLink::instance()); // as when closing all documents
    // The && chain stops at the first refusal: a refused remote script leaves the alias scripts,
    // builders and viewers open.
    const bool closed = closeRecorded(editors, &remote) && closeRecorded(aliasEditors, &alias)
                        && closeInTurn(builders) && closeInTurn(hashViewers);
    if (!closed) {
        event->ignore();
        return;
    }
    recordReopenLists(remote, alias);
    QMainWindow::closeEvent(event);
}

// --- tabs, titles, saving, theme -------------------------------------------------

void MainWindow::tabChangedRequested(int index)
{
    // With no tabs the index is -1, so currentDocument is set to null rather than looked up.
    const bool any = tabWidget->count() > 0;
    setEnabledIfBuilt(closeAction, any);
    setEnabledIfBuilt(closeAllAction, any);
    setEnabledIfBuilt(closeAllButActiveAction, any);
    currentDocument = any ? tabWidget->widget(index) : nullptr;
    passKeysOn();
    refreshCommandStates();
}

// Hiding the closed document that held the keys passed them on to the tab
// bar, where typing went nowhere. Once it has gone they go on into the
// document shown in its place, as a switch of tabs takes them there, but not
// into one that was closed too and is still going.
void MainWindow::passKeysOn()
{
    // Pages deleted since closing show as null and are dropped here. The keys wait while the
    // document now shown is itself still going.
    closingPages.removeAll(nullptr);
    if (!keysAwaitNextPage || closingPages.contains(currentDocument))
        return;
    keysAwaitNextPage = false;
    QWidget *target = nullptr;
    // Script windows give the keys to their current editor. Other documents give them to their own
    // focus widget, which may be null.
    if (auto *win = qobject_cast<MdiChildEditor *>(currentDocument))
        target = win->currentEditor();
    else if (auto *win = qobject_cast<MdiChildAliasEditor *>(currentDocument))
        target = win->currentEditor();
    else if (currentDocument)
        target = currentDocument->focusWidget();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::refreshCommandStates()
{
    // The menus' about-to-show handlers set the command states, so calling them keeps the actions
    // current without opening a menu.
    editMenuSelectionUpdate();
    viewMenuAboutToShow();
    fileMenuAboutToShow();
}

void MainWindow::editorTitleChange(MdiChildEditor *win, QString title)
{
    tabWidget->setTabText(tabWidget->indexOf(win), literalText(title));
    // A rename, for example after Save As, moves the checker's findings to the window's new file.
    findingsFollowFile(win->syntaxer(), win->fileInfo());
}

void MainWindow::editorTitleChange(MdiChildAliasEditor *win, QString title)
{
    tabWidget->setTabText(tabWidget->indexOf(win), literalText(title));
    findingsFollowFile(win->syntaxer(), win->fileInfo());
}

void MainWindow::save()
{
    // Only script and alias windows can be saved. Other pages ignore the command.
    if (auto *win = qobject_cast<MdiChildEditor *>(currentDocument))
        win->saveFileClicked(false);
    else if (auto *win = qobject_cast<MdiChildAliasEditor *>(currentDocument))
        win->saveFileClicked(false);
}

void MainWindow::saveAs()
{
    if (auto *win = qobject_cast<MdiChildEditor *>(currentDocument))
        win->saveFileClicked(true);
    else if (auto *win = qobject_cast<MdiChildAliasEditor *>(currentDocument))
        win->saveFileClicked(true);
}

template<class W>
void MainWindow::saveEach(const QVector<W *> &list)
{
    for (const QPointer<W> &win : guarded(list)) {
        // Read-only documents are skipped, so Save All writes only editable ones.
        if (win && !win->currentEditor()->isReadOnly())
            win->saveFileClicked(false);
    }
}

void MainWindow::saveAll()
{
    // A mIRC that stops answering during the first save is not waited for at each of the others.
    MircLink::Round round(MircLink::instance());
    saveEach(editors);
    saveEach(aliasEditors);
}

template<class W>
void MainWindow::refreshEach(const QVector<W *> &list)
{
    // The theme is no edit of the text: the documents stay as modified as they were.
    for (W *win : list)
        win->currentEditor()->applyTheme();
}

void MainWindow::refreshEditors()
{
    refreshEach(editors);
    refreshEach(aliasEditors);
}
