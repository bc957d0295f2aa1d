#include "mainwindow.h"

#include "deferrediconengine.h"
#include "dialogseam.h"
#include "fileidentity.h"
#include "mdichild_editor.h"
#include "menuseam.h"
#include "mirccommandtext.h"
#include "mirclink.h"
#include "syncitemrole.h"
#include "windowhandledata.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QProgressDialog>
#include <QSet>
#include <QTreeWidget>
#include <functional>
#include <optional>

// ---- mIRC Sync dock: the tree, its double click and its context menus ----

namespace {

const QString pageIcon = QStringLiteral(":/options/dde/resources/img_assets/options/dde/page.png");
const QString syncIcon = QStringLiteral(":/syncFiles/resources/img_assets/syncFiles/sync.png");
const QString clipboardIcon = QStringLiteral(":/syncFiles/resources/img_assets/syncFiles/clipboard+.png");

// The commands that name a file or folder, each followed by its path in quotes
// (MircCommandText::namingPath): mIRC runs the line as written, so the path's
// "$" and "%" stay text.
const QString unloadCommand = QStringLiteral("!.unload -rs");
const QString loadCommand = QStringLiteral("!.load -rs");
const QString reloadCommand = QStringLiteral("!.reload -rs");
const QString runFolderCommand = QStringLiteral("!.run");

// Folder children of a usable instance, always in this order.
enum SyncFolder { RemoteScripts = 0, AliasScripts = 1, Variables = 2, FolderCount = 3 };

bool carries(const QTreeWidgetItem *item, int role)
{
    return item->data(0, role).toBool();
}

HWND handleOf(const QTreeWidgetItem *instance)
{
    return windowHandleIn(instance->data(0, WindowHandle));
}

QTreeWidgetItem *syncItem(const QString &text, const QString &icon, int role)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    // Shared: the tree is made anew at every rescan.
    item->setIcon(0, DeferredIconEngine::shared(icon));
    if (role != 0)
        item->setData(0, role, true);
    return item;
}

// One file item per path, role 0 for the variables file, which carries its path alone.
void addFileItems(QTreeWidgetItem *folder, const QStringList &paths, int role)
{
    for (const QString &path : paths) {
        QTreeWidgetItem *file = syncItem(QFileInfo(path).fileName(), pageIcon, role);
        file->setData(0, FilePath, path);
        folder->addChild(file);
    }
}

QTreeWidgetItem *instanceItem(const MircInstance &instance)
{
    QTreeWidgetItem *item =
        syncItem(instance.name, QStringLiteral(":/options/dde/resources/img_assets/options/dde/dde_con.png"), InstanceItem);
    item->setData(0, WindowHandle, windowHandleData(instance.hwnd));
    QTreeWidgetItem *remote = syncItem(QStringLiteral("Remote Scripts"), QStringLiteral(":/options/dde/dir/dir_script"),
                                       RemoteFolder);
    addFileItems(remote, instance.remoteFiles, RemoteFileItem);
    QTreeWidgetItem *aliases = syncItem(QStringLiteral("Aliases Scripts"), QStringLiteral(":/options/dde/dir/dir_alias"),
                                        AliasFolder);
    addFileItems(aliases, instance.aliasFiles, AliasFileItem);
    QTreeWidgetItem *variables = syncItem(QStringLiteral("Variables"), QStringLiteral(":/options/dde/dir/dir_var"), 0);
    if (!instance.variablesFile.isEmpty())
        addFileItems(variables, {instance.variablesFile}, 0);
    item->addChildren({remote, aliases, variables});
    return item;
}

QAction *addEntry(QMenu *menu, MainWindow::MenuDeeds *deeds, const QString &icon, const QString &text,
                  std::function<void()> deed)
{
    QAction *action = icon.isEmpty() ? menu->addAction(text) : menu->addAction(DeferredIconEngine::shared(icon), text);
    deeds->insert(action, std::move(deed));
    return action;
}

// The three copies of a file item's names.
void addClipboardEntries(QMenu *menu, MainWindow::MenuDeeds *deeds, const QFileInfo &file)
{
    const auto copy = [](const QString &text) {
        return [text] { QApplication::clipboard()->setText(text, QClipboard::Clipboard); };
    };
    addEntry(menu, deeds, clipboardIcon, QStringLiteral("Copy to clipboard filename"), copy(file.fileName()));
    addEntry(menu, deeds, clipboardIcon, QStringLiteral("Copy to clipboard filepath"), copy(file.path()));
    addEntry(menu, deeds, clipboardIcon, QStringLiteral("Copy to clipboard full filename"),
             copy(file.absoluteFilePath()));
}

QFileInfo fileOf(const QTreeWidgetItem *item)
{
    return QFileInfo(item->data(0, FilePath).toString());
}

// Where an item stands in the tree, as a rebuild finds it again: its
// instance's main window, the folder it is or lies in, and its file's path.
struct SyncPlace {
    HWND window{};
    bool locked = false;
    int folder = -1; // the instance item itself
    QString path;    // the folder itself
};

SyncPlace placeOf(const QTreeWidgetItem *item)
{
    const QTreeWidgetItem *instance = item;
    while (instance->parent())
        instance = instance->parent();
    SyncPlace place;
    place.window = handleOf(instance);
    place.locked = carries(instance, LockedInstanceItem);
    if (item != instance) {
        const QTreeWidgetItem *folder = item->parent() == instance ? item : item->parent();
        place.folder = instance->indexOfChild(const_cast<QTreeWidgetItem *>(folder));
        if (folder != item)
            place.path = item->data(0, FilePath).toString();
    }
    return place;
}

// The item at the place, none when its mIRC, folder or file is gone.
QTreeWidgetItem *itemAt(const QTreeWidget *tree, const SyncPlace &place)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *instance = tree->topLevelItem(i);
        if (handleOf(instance) != place.window || carries(instance, LockedInstanceItem) != place.locked)
            continue;
        if (place.folder < 0)
            return instance;
        QTreeWidgetItem *folder = instance->child(place.folder);
        if (!folder || folder->isHidden() || place.path.isEmpty())
            return folder && !folder->isHidden() ? folder : nullptr;
        for (int j = 0; j < folder->childCount(); ++j) {
            if (folder->child(j)->data(0, FilePath).toString() == place.path)
                return folder->child(j);
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace

void MainWindow::updateSyncDock()
{
    MircLink *link = MircLink::instance();
    if (syncMenuOpen)
        return; // the open menu holds items of this tree

    // What was expanded, by the instance's main window handle.
    QSet<HWND> expandedInstances;
    QSet<HWND> expandedFolders[FolderCount];
    for (int i = 0; i < syncTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *instance = syncTree->topLevelItem(i);
        if (carries(instance, LockedInstanceItem))
            continue;
        const HWND window = handleOf(instance);
        if (instance->isExpanded())
            expandedInstances.insert(window);
        for (int folder = 0; folder < FolderCount; ++folder) {
            if (instance->child(folder)->isExpanded())
                expandedFolders[folder].insert(window);
        }
    }

    // The current item too, so that the user's place in the tree, which the
    // keys move and the menu acts on, outlasts the rebuild.
    std::optional<SyncPlace> current;
    bool currentSelected = false;
    if (const QTreeWidgetItem *item = syncTree->currentItem()) {
        current = placeOf(item);
        currentSelected = item->isSelected();
    }

    syncTree->clear();
    // Items take their hidden and expanded states only once they are in the tree.
    for (const MircInstance *instance : link->instances()) {
        QTreeWidgetItem *item = instanceItem(*instance);
        syncTree->addTopLevelItem(item);
        item->child(AliasScripts)->setHidden(instance->aliasFiles.isEmpty());
        item->child(Variables)->setHidden(instance->variablesFile.isEmpty());
    }
    for (int i = 0; i < syncTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *instance = syncTree->topLevelItem(i);
        const HWND window = handleOf(instance);
        instance->setExpanded(expandedInstances.contains(window));
        for (int folder = 0; folder < FolderCount; ++folder)
            instance->child(folder)->setExpanded(expandedFolders[folder].contains(window));
    }
    for (const MircInstance *instance : link->lockedInstances()) {
        QTreeWidgetItem *item = syncItem(
            instance->name, QStringLiteral(":/options/dde/resources/img_assets/options/dde/application_lock.png"),
            LockedInstanceItem);
        item->setData(0, WindowHandle, windowHandleData(instance->hwnd));
        syncTree->addTopLevelItem(item);
    }
    if (QTreeWidgetItem *item = current ? itemAt(syncTree, *current) : nullptr) {
        // Where the user scrolled stays in view: the current item is not scrolled to.
        const bool scrolls = syncTree->hasAutoScroll();
        syncTree->setAutoScroll(false);
        syncTree->setCurrentItem(item, 0,
                                 currentSelected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
        syncTree->setAutoScroll(scrolls);
    }
}

// Each step asks for the current item afresh: opening a file runs event loops,
// and a rebuild meanwhile leaves the new tree's item at the same place, or
// none, rather than a deleted one.
void MainWindow::openFromDDE(QModelIndex)
{
    if (QTreeWidgetItem *item = syncTree->currentItem(); item && carries(item, RemoteFileItem))
        openScriptFile(fileOf(item), false, 0);
    if (QTreeWidgetItem *item = syncTree->currentItem(); item && carries(item, AliasFileItem))
        openAliasFile(fileOf(item), false, 0);
}

// The menu belongs to the current item, not to the one under the point.
void MainWindow::mircRightclickMenu(QPoint point)
{
    // A mIRC that did not answer the question that fills the menu, or the
    // sync of a save, is not waited for again by the chosen command.
    MircLink::Round round(MircLink::instance());
    syncMenuOpen = true;
    QMenu menu;
    MenuDeeds deeds;
    if (QTreeWidgetItem *item = syncTree->currentItem()) {
        if (carries(item, RemoteFileItem))
            fillRemoteFileMenu(&menu, &deeds, item);
        else if (carries(item, AliasFileItem))
            fillAliasFileMenu(&menu, &deeds, item);
        else if (carries(item, RemoteFolder))
            fillRemoteFolderMenu(&menu, &deeds, item);
        else if (carries(item, AliasFolder))
            fillAliasFolderMenu(&menu, &deeds, item);
        else if (carries(item, InstanceItem))
            fillInstanceMenu(&menu, &deeds, item);
        else if (carries(item, LockedInstanceItem))
            fillLockedInstanceMenu(&menu, &deeds, item);
    }
    if (!menu.isEmpty()) {
        if (const std::function<void()> deed = deeds.value(MenuSeam::exec(&menu, syncTree->mapToGlobal(point))))
            deed();
    }
    syncMenuOpen = false;
}

void MainWindow::fillRemoteFileMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *item)
{
    const QFileInfo file = fileOf(item);
    const QString name = literalText(file.fileName());
    const QString path = file.absoluteFilePath();
    const HWND window = handleOf(item->parent()->parent());
    const auto send = [this, window, path](const QString &command) {
        return [this, window, path, command] { sendWithPath(window, command, path); };
    };
    addEntry(menu, deeds, QString(), QStringLiteral("Open ") + name, [this, file] { openScriptFile(file, false, 0); });
    addEntry(menu, deeds, syncIcon, QStringLiteral("Unload ") + name, send(unloadCommand));
    addEntry(menu, deeds, syncIcon, QStringLiteral("Reload ") + name + QStringLiteral(" (trigger on load)"),
             send(loadCommand));
    addEntry(menu, deeds, syncIcon, QStringLiteral("Reload ") + name + QStringLiteral(" (no on load)"),
             send(reloadCommand));
    addEntry(menu, deeds, syncIcon, QStringLiteral("Sync ") + name, send(reloadCommand));
    addEntry(menu, deeds, syncIcon, QStringLiteral("Sync && Save ") + name,
             [this, window, file] { syncAndSave(window, file); });
    addClipboardEntries(menu, deeds, file);
    addEntry(menu, deeds, QString(), QStringLiteral("Open containing folder"),
             [this, window, file] { sendWithPath(window, runFolderCommand, file.path()); });
}

void MainWindow::fillAliasFileMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *item)
{
    const QFileInfo file = fileOf(item);
    const HWND window = handleOf(item->parent()->parent());
    addEntry(menu, deeds, QString(), QStringLiteral("Open ") + literalText(file.fileName()),
             [this, file] { openAliasFile(file, false, 0); });
    addClipboardEntries(menu, deeds, file);
    addEntry(menu, deeds, QString(), QStringLiteral("Open containing folder"),
             [this, window, file] { sendWithPath(window, runFolderCommand, file.path()); });
}

void MainWindow::fillRemoteFolderMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *folder)
{
    const HWND window = handleOf(folder->parent());
    addEntry(menu, deeds, QString(), QStringLiteral("&Open All Remote Script Files"),
             [this, folder] { openAllFilesOfItem(folder); });
    addEntry(menu, deeds, QString(), QStringLiteral("Load &File (trigger on load)"),
             [this, window] { loadChosenFile(window, loadCommand); });
    addEntry(menu, deeds, QString(), QStringLiteral("Load &File (no on load)"),
             [this, window] { loadChosenFile(window, reloadCommand); });
}

void MainWindow::fillAliasFolderMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *folder)
{
    addEntry(menu, deeds, QString(), QStringLiteral("&Open All Alias Script Files"),
             [this, folder] { openAllFilesOfItem(folder); });
}

void MainWindow::fillInstanceMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *instance)
{
    MircLink *link = MircLink::instance();
    const HWND window = handleOf(instance);
    bool isNumber = false;
    int remote = link->evaluate(window, QStringLiteral("$remote")).toInt(&isNumber, 10);
    if (!isNumber)
        remote = 0;

    // A listen option is switched to the opposite of what mIRC said before the menu opened.
    QMenu *listen = menu->addMenu(QStringLiteral("Set &Listen Options:"));
    const struct {
        const char *text;
        const char *command;
        int bit;
    } options[] = {{"&Ctcps", "/!.ctcps %1", 1}, {"&Events", "/!.events %1", 2}, {"&Raw", "/!.raw %1", 4}};
    for (const auto &option : options) {
        const bool on = remote & option.bit;
        const QString line = QLatin1String(option.command).arg(on ? QStringLiteral("off") : QStringLiteral("on"));
        QAction *action = addEntry(listen, deeds, QString(), QLatin1String(option.text),
                                   [link, window, line] { link->command(window, line); });
        action->setCheckable(true);
        action->setChecked(on);
    }

    QMenu *remoteMenu = menu->addMenu(QStringLiteral("Set &Remote Option:"));
    const struct {
        const char *text;
        const char *command;
        bool current;
    } states[] = {{"O&ff", "/!.remote off", remote == 0}, {"O&n", "/!.remote on", remote != 0}};
    for (const auto &state : states) {
        const QString line = QLatin1String(state.command);
        QAction *action = addEntry(remoteMenu, deeds, QString(), QLatin1String(state.text),
                                   [link, window, line] { link->command(window, line); });
        action->setCheckable(true);
        action->setChecked(state.current);
        action->setEnabled(!state.current);
    }

    addEntry(menu, deeds, QString(), QStringLiteral("&Identify"), [link, window] { link->flash(window); });
    const auto run = [link, window](const QString &line) { return [link, window, line] { link->command(window, line); }; };
    addEntry(menu, deeds, QString(), QStringLiteral("Open $scriptdir"), run(QStringLiteral("//!.run $qt($scriptdir)")));
    addEntry(menu, deeds, QString(), QStringLiteral("Open $mircdir"), run(QStringLiteral("//!.run $qt($mircdir)")));
}

void MainWindow::fillLockedInstanceMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *instance)
{
    const HWND window = handleOf(instance);
    addEntry(menu, deeds, QString(), QStringLiteral("Unlock mIRC"),
             [window] { MircLink::instance()->command(window, QStringLiteral("/!.showmirc -s")); });
}

bool MainWindow::sendablePath(const QString &command, const QString &path)
{
    if (path.contains(QLatin1Char('"'))) {
        DialogSeam::warning(this, tr("mIRC Sync"),
                            tr("The path %1 contains a double quote, so it cannot be given to mIRC in a command. "
                               "Nothing was sent.")
                                .arg(path));
        return false;
    }
    // mIRC reads a command from one block: a longer one would not be sent at all.
    if (!MircLink::fitsBlock(MircCommandText::namingPath(command, path))) {
        DialogSeam::warning(this, tr("mIRC Sync"),
                            tr("The path %1 is too long to be given to mIRC in a command. Nothing was sent.")
                                .arg(path));
        return false;
    }
    return true;
}

void MainWindow::sendWithPath(HWND window, const QString &command, const QString &path)
{
    if (sendablePath(command, path))
        MircLink::instance()->command(window, MircCommandText::namingPath(command, path));
}

void MainWindow::loadChosenFile(HWND window, const QString &command)
{
    const QString path = DialogSeam::getOpenFileName(this, tr("Select File To Load"), QString(),
                                                     tr("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    if (!path.isEmpty())
        sendWithPath(window, command, path);
}

// The reload goes out whether or not a window shows the file and whether or not
// the save wrote it: mIRC then reads what is on disk.
void MainWindow::syncAndSave(HWND window, const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    if (!sendablePath(reloadCommand, path))
        return;
    const QVector<MdiChildEditor *> open = editors;
    for (MdiChildEditor *editor : open) {
        if (sameFile(editor->fileInfo(), file)) {
            editor->saveFileClicked(false);
            break;
        }
    }
    MircLink::instance()->command(window, MircCommandText::namingPath(reloadCommand, path));
}

void MainWindow::openAllFilesOfItem(QTreeWidgetItem *folder)
{
    QCoreApplication::processEvents();
    QProgressDialog progress(tr("Opening files..."), tr("Abort"), 0, folder->childCount(), this);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setWindowModality(Qt::WindowModal);
    QCoreApplication::processEvents();

    int index = 0;
    // Opens the child when it carries the role; true when Abort has been pressed.
    const auto openAborts = [&](const QTreeWidgetItem *child, int role,
                                void (MainWindow::*open)(QFileInfo, bool, int)) {
        if (!carries(child, role))
            return false;
        progress.setValue(index);
        progress.show();
        (this->*open)(fileOf(child), false, 0);
        progress.show();
        QCoreApplication::processEvents();
        return progress.wasCanceled();
    };
    for (; index < folder->childCount(); ++index) {
        const QTreeWidgetItem *child = folder->child(index);
        if (openAborts(child, RemoteFileItem, &MainWindow::openScriptFile)
            || openAborts(child, AliasFileItem, &MainWindow::openAliasFile))
            break;
    }
    progress.setValue(index);
}

// ---- end of the mIRC Sync dock ----
