#include "mainwindow.h"

#include "configstore.h"
#include "dialogseam.h"
#include "findingjump.h"
#include "globalhotkey.h"
#include "mblockdata.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mdichildbuilder.h"
#include "mdihashtableviewer.h"
#include "menuseam.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "syncitemrole.h"
#include "syntaxer.h"
#include "tabwidget.h"
#include "windowhints.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>

MainWindow *mainWindow = nullptr;
QStringList recentFiles;

namespace {

constexpr int recentFilesLimit = 10;

const QString hotkeyAtomName = QStringLiteral("__PENDRA_alt_r_hook");

QIcon toolbarIcon(const char *file)
{
    return QIcon(QStringLiteral(":/general/toolbar/resources/img_assets/options/main/") + QLatin1String(file));
}

// Columns of the two report lists. Both begin with File, Line and Col.
enum ReportColumn {
    FileColumn = 0,
    LineColumn = 1,
    ColColumn = 2,
    BlockColumn = 3,
    ErrorIdColumn = 4,
    ErrorTextColumn = 5,
    MessageIdColumn = 3,
    MessageTextColumn = 4,
};

// Types below this go to the Error List, the others to the Messages list.
constexpr int firstMessageType = 10;

// The icon of a finding type; empty for a type without one.
QString findingIconPath(int type)
{
    switch (type) {
    case Information:
        return QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/information.png");
    case Warning:
        return QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/warning.png");
    case Error:
        return QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/error.png");
    }
    static const char *const colours[] = {
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/blue.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/green.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/grey.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/orange.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/red.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/yellow.png",
    };
    const int colour = type - firstMessageType;
    if (colour < 0 || colour >= int(std::size(colours)))
        return QString();
    return QLatin1String(colours[colour]);
}

QStandardItem *numberItem(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
}

// The count lives only in the label's text.
void addToCount(QLabel *label, int delta)
{
    label->setText(QString::number(label->text().toInt(nullptr, 10) + delta));
}

QTreeView *buildReportList(QTabWidget *tabs, const QStringList &headers)
{
    auto *view = new QTreeView(tabs);
    auto *model = new QStandardItemModel(0, headers.size(), view);
    model->setHorizontalHeaderLabels(headers);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    return view;
}

QIcon tabIcon(const char *file)
{
    return QIcon(QStringLiteral(":/tabbar/resources/img_assets/options/main/tabs/") + QLatin1String(file));
}

QString untitledName(int number)
{
    return QStringLiteral("Untitled") + QString::number(number);
}

// Qt's file-info equality counts any two missing files as one file (neither has
// a canonical path), so a missing file is only the same file as its own path.
bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
    const QFileInfo first(a.filePath());
    const QFileInfo second(b.filePath());
    if (first.exists() && second.exists())
        return first == second;
    return !first.exists() && !second.exists()
           && QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// A copy of a document list that notices windows deleted while it is walked:
// any close or save may run a modal loop, in which deferred deletions happen.
template<class W>
QList<QPointer<W>> guarded(const QVector<W *> &list)
{
    QList<QPointer<W>> copy;
    for (W *win : list)
        copy << win;
    return copy;
}

template<class W>
void forget(QVector<W *> &list, const QObject *doc)
{
    list.erase(std::remove_if(list.begin(), list.end(), [doc](W *win) { return win == doc; }), list.end());
}

void setEnabledIfBuilt(QAction *action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    mainWindow = this;
    setWindowTitle(QStringLiteral("Pendra"));
    setAcceptDrops(true);

    buildMainToolbar();
    buildFormatToolbar();
    buildMdiArea();
    buildReportDock();
    buildMenuBar();
    buildSyncDock();
    buildStatusBar();

    MircLink::instance()->rescan();
    updateSyncDock();
    startSingleShot(15000, &MainWindow::update_mirc_scans);

    // The Debug Pane comes up low and may be enlarged once the window has settled.
    reportDock->setMaximumHeight(150);
    startSingleShot(150, &MainWindow::resizeBar);

    untitledCount = 0;
    currentDocument = nullptr;
    networkManager = new QNetworkAccessManager(this);
    loadSettings();
    checkForUpdatesAtStartup();
    restoreWindowState();

    // Any hotkey message for this window brings it to the front.
    connect(GlobalHotkey::instance(), &GlobalHotkey::hotkeyMessage, this, [this](QWidget *window, quint16) {
        if (window == this)
            WindowHints::bringToFront(this);
    });
    hotkeyRegistered = false;
    updateHotkey();

    setDockOptions(AnimatedDocks | AllowTabbedDocks | ForceTabbedDocks);
    QThreadPool::globalInstance()->setMaxThreadCount(5);
}

MainWindow::~MainWindow()
{
    // The widgets below still signal while the base class tears them down
    // (docks and toolbars hide, tabs go away), when this window is gone already.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    if (hotkeyRegistered) {
        GlobalHotkey *hotkeys = GlobalHotkey::instance();
        hotkeys->unregisterHotkey(this, hotkeys->findAtom(hotkeyAtomName));
    }
}

void MainWindow::updateHotkey()
{
    GlobalHotkey *hotkeys = GlobalHotkey::instance();
    const bool wanted = editorOptions & CatchAltRHotKey;
    if (wanted && !hotkeyRegistered) {
        // Another program may hold Alt+R already; the key then simply does not arrive.
        hotkeys->registerHotkey(this, hotkeys->addAtom(hotkeyAtomName), GlobalHotkey::Alt, 'R');
        hotkeyRegistered = true;
    } else if (!wanted && hotkeyRegistered) {
        hotkeys->unregisterHotkey(this, hotkeys->findAtom(hotkeyAtomName));
        hotkeyRegistered = false;
    }
}

void MainWindow::startSingleShot(int msec, void (MainWindow::*slot)())
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, slot);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(msec);
}

void MainWindow::buildMainToolbar()
{
    mainToolbar = new QToolBar(tr("Main Menubar"), this);
    mainToolbar->setObjectName(QStringLiteral("mainToolbar"));
    mainToolbar->setIconSize(QSize(16, 16));
    const struct {
        QString text;
        const char *icon;
        void (MainWindow::*slot)();
    } entries[] = {
        {tr("New"), "page_white_add.png", &MainWindow::newFile},
        {tr("Open"), "folder_page.png", &MainWindow::openFromFile},
        {tr("Save All"), "save_all.png", &MainWindow::saveAll},
        {tr("Close"), "page_white_delete.png", &MainWindow::closeFile},
    };
    for (const auto &entry : entries) {
        auto *action = new QAction(toolbarIcon(entry.icon), entry.text, mainToolbar);
        connect(action, &QAction::triggered, this, entry.slot);
        mainToolbar->addAction(action);
    }
    addToolBar(mainToolbar);
    connect(mainToolbar, &QToolBar::visibilityChanged, this, &MainWindow::update_mainToolbar);
}

void MainWindow::buildFormatToolbar()
{
    formatToolbar = new QToolBar(QStringLiteral("Format Toolbar"), this);
    formatToolbar->setObjectName(QStringLiteral("colorToolbar"));
    formatToolbar->setIconSize(QSize(16, 16));
    const struct {
        QAction **member;
        QString text;
        const char *icon;
        void (MainWindow::*slot)();
    } entries[] = {
        {&formatBoldAction, QStringLiteral("Bold"), "format_bold.png", &MainWindow::insertBold},
        {&formatItalicsAction, tr("Italics"), "format_italics.png", &MainWindow::insertItalics},
        {&formatUnderlineAction, tr("Underline"), "format_underline.png", &MainWindow::insertUnderline},
        {&formatReverseAction, tr("Reverse"), "format_reverse.png", &MainWindow::insertReverse},
        {&formatColorAction, tr("Color"), "format_color.png", &MainWindow::insertColors},
        {&formatPlainAction, tr("Plain Text"), "format_plain.png", &MainWindow::insertPlainText},
    };
    for (const auto &entry : entries) {
        auto *action = new QAction(toolbarIcon(entry.icon), entry.text, formatToolbar);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, entry.slot);
        formatToolbar->addAction(action);
        *entry.member = action;
    }
    addToolBar(formatToolbar);
    connect(formatToolbar, &QToolBar::visibilityChanged, this, &MainWindow::update_formatToolbar);
}

void MainWindow::buildMdiArea()
{
    tabWidget = new TabWidget(this);
    tabWidget->setMovable(true);
    tabWidget->setObjectName(QStringLiteral("m1"));
    tabWidget->setTabsClosable(true);
    tabWidget->setTabShape(QTabWidget::Rounded);
    connect(tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::tabCloseRequested);
    connect(tabWidget, &QTabWidget::currentChanged, this, &MainWindow::tabChangedRequested);
    setCentralWidget(tabWidget);
    tabWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabWidget, &QWidget::customContextMenuRequested, this, &MainWindow::tabContextMenu);
}

void MainWindow::buildReportDock()
{
    reportDock = new QDockWidget(tr("Debug Pane"), this);
    reportDock->setObjectName(QStringLiteral("msgArea"));
    reportDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    reportDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                            | QDockWidget::DockWidgetFloatable);
    reportTabs = new QTabWidget(reportDock);
    reportDock->setWidget(reportTabs);

    errorView = buildReportList(reportTabs, {tr("File"), tr("Line"), tr("Col"), tr("Block"), tr("ID"), tr("Error")});
    errorModel = static_cast<QStandardItemModel *>(errorView->model());
    errorView->setWordWrap(true);
    errorView->setColumnHidden(ErrorIdColumn, true);
    reportTabs->addTab(errorView, tr("Error List"));
    connect(errorView, &QTreeView::doubleClicked, this, &MainWindow::debugDClick);
    connect(errorView, &QWidget::customContextMenuRequested, this, &MainWindow::customDebugMenu);

    messageView = buildReportList(reportTabs, {tr("File"), tr("Line"), tr("Col"), tr("ID"), tr("Message")});
    messageModel = static_cast<QStandardItemModel *>(messageView->model());
    reportTabs->addTab(messageView, tr("Messages"));
    connect(messageView, &QTreeView::doubleClicked, this, &MainWindow::statusDClick);
    connect(messageView, &QWidget::customContextMenuRequested, this, &MainWindow::customMessageMenu);

    addDockWidget(Qt::BottomDockWidgetArea, reportDock);
    connect(reportDock, &QDockWidget::visibilityChanged, this, &MainWindow::MessageAreaChanged);
}

void MainWindow::buildMenuBar()
{
    setMenuBar(new QMenuBar(this));
}

void MainWindow::buildSyncDock()
{
    syncDock = new QDockWidget(tr("mIRC Sync"), this);
    syncDock->setObjectName(QStringLiteral("mIRCSync"));
    syncDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    syncDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                          | QDockWidget::DockWidgetFloatable);
    connect(syncDock, &QDockWidget::visibilityChanged, this, &MainWindow::fileSyncDocChanged);
    addDockWidget(Qt::LeftDockWidgetArea, syncDock);

    auto *container = new QWidget(syncDock);
    auto *layout = new QVBoxLayout(container);
    syncDock->setWidget(container);
    syncTree = new QTreeWidget(container);
    layout->addWidget(syncTree);

    syncTree->setHeaderHidden(true);
    syncTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    syncTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(syncTree, &QTreeWidget::doubleClicked, this, &MainWindow::openFromDDE);
    connect(syncTree, &QWidget::customContextMenuRequested, this, &MainWindow::mircRightclickMenu);
}

// ---- mIRC Sync dock: the tree, its double click and its context menus ----

namespace {

const QString pageIcon = QStringLiteral(":/options/dde/resources/img_assets/options/dde/page.png");
const QString syncIcon = QStringLiteral(":/syncFiles/resources/img_assets/syncFiles/sync.png");
const QString clipboardIcon = QStringLiteral(":/syncFiles/resources/img_assets/syncFiles/clipboard+.png");

const QString unloadCommand = QStringLiteral("/!.unload -rs \"%1\"");
const QString loadCommand = QStringLiteral("/!.load -rs \"%1\"");
const QString reloadCommand = QStringLiteral("/!.reload -rs \"%1\"");
// One slash: mIRC runs the line as written, so the folder's "$" and "%" stay text.
const QString runFolderCommand = QStringLiteral("/!.run \"%1\"");

// Folder children of a usable instance, always in this order.
enum SyncFolder { RemoteScripts = 0, AliasScripts = 1, Variables = 2, FolderCount = 3 };

bool carries(const QTreeWidgetItem *item, int role)
{
    return item->data(0, role).toBool();
}

QVariant handleData(HWND window)
{
    return QVariant::fromValue(reinterpret_cast<void *>(quintptr(window)));
}

HWND handleOf(const QTreeWidgetItem *instance)
{
    return HWND(quintptr(instance->data(0, WindowHandle).value<void *>()));
}

QTreeWidgetItem *syncItem(const QString &text, const QString &icon, int role)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setIcon(0, QIcon(icon));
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
    item->setData(0, WindowHandle, handleData(instance.hwnd));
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

// A file name as a menu shows it: an "&" stays an "&" rather than marking the next letter.
QString menuName(const QFileInfo &file)
{
    return file.fileName().replace(QLatin1Char('&'), QLatin1String("&&"));
}

QAction *addEntry(QMenu *menu, MainWindow::MenuDeeds *deeds, const QString &icon, const QString &text,
                  std::function<void()> deed)
{
    QAction *action = icon.isEmpty() ? menu->addAction(text) : menu->addAction(QIcon(icon), text);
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
        item->setData(0, WindowHandle, handleData(instance->hwnd));
        syncTree->addTopLevelItem(item);
    }
}

// Each step asks for the current item afresh: opening a file runs event loops,
// and a rebuild meanwhile leaves no current item rather than a deleted one.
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
    const QString name = menuName(file);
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
    addEntry(menu, deeds, QString(), QStringLiteral("Open ") + menuName(file),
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

bool MainWindow::quotablePath(const QString &path)
{
    if (!path.contains(QLatin1Char('"')))
        return true;
    DialogSeam::warning(this, tr("mIRC Sync"),
                        tr("The path %1 contains a double quote, so it cannot be given to mIRC in a command. "
                           "Nothing was sent.")
                            .arg(path));
    return false;
}

void MainWindow::sendWithPath(HWND window, const QString &command, const QString &path)
{
    if (quotablePath(path))
        MircLink::instance()->command(window, command.arg(path));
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
    if (!quotablePath(path))
        return;
    const QVector<MdiChildEditor *> open = editors;
    for (MdiChildEditor *editor : open) {
        if (editor->fileInfo() == file) {
            editor->saveFileClicked(false);
            break;
        }
    }
    MircLink::instance()->command(window, reloadCommand.arg(path));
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

void MainWindow::showSyncBar(bool show)
{
    syncDock->setVisible(show);
}

void MainWindow::fileSyncDocChanged(bool visible)
{
    if (syncBarAction) // null while the menu bar has no Window menu
        syncBarAction->setChecked(visible);
}

// ---- end of the mIRC Sync dock ----

void MainWindow::buildStatusBar()
{
    mainStatusBar = new QStatusBar(this);
    const struct {
        int type;
        QLabel **count;
    } groups[] = {{Information, &infoCountLabel}, {Warning, &warningCountLabel}, {Error, &errorCountLabel}};
    for (const auto &[type, count] : groups) {
        auto *group = new QWidget(mainStatusBar);
        auto *layout = new QHBoxLayout(group);
        layout->setSpacing(15);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *icon = new QLabel(group);
        icon->setPixmap(QIcon(findingIconPath(type)).pixmap(16, 16));
        layout->addWidget(icon);
        *count = new QLabel(QStringLiteral("0"), group);
        layout->addWidget(*count);
        layout->addWidget(new QLabel(QStringLiteral(" "), group));
        mainStatusBar->addWidget(group, 0);
    }
    setStatusBar(mainStatusBar);
}

QLabel *MainWindow::countLabel(int type) const
{
    switch (type) {
    case Information:
        return infoCountLabel;
    case Warning:
        return warningCountLabel;
    case Error:
        return errorCountLabel;
    }
    return nullptr;
}

void MainWindow::updateActiveError(QString &fname, int line, int col, QString block, qlonglong id, QString err,
                                   int type)
{
    auto *fileItem = new QStandardItem(fname);
    fileItem->setData(type, Qt::UserRole);
    auto *textItem = new QStandardItem(QIcon(findingIconPath(type)), err);
    QTreeView *view = errorView;
    if (type < firstMessageType) {
        if (QLabel *count = countLabel(type))
            addToCount(count, 1);
        errorModel->appendRow({fileItem, numberItem(line), numberItem(col), new QStandardItem(block), numberItem(id),
                               textItem});
    } else {
        view = messageView;
        messageModel->appendRow({fileItem, numberItem(line), numberItem(col), numberItem(id), textItem});
    }
    view->model()->sort(view->header()->sortIndicatorSection(), view->header()->sortIndicatorOrder());
}

void MainWindow::updateErrLine(qlonglong id, int line)
{
    for (auto [model, idColumn] : {std::pair{errorModel, int(ErrorIdColumn)}, {messageModel, int(MessageIdColumn)}}) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row, idColumn)->data(Qt::DisplayRole).toLongLong() == id)
                model->item(row, LineColumn)->setData(line, Qt::DisplayRole);
        }
    }
}

void MainWindow::removeReportRows(QStandardItemModel *model, int column, const QVariant &value)
{
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        if (model->item(row, column)->data(Qt::DisplayRole) != value)
            continue;
        if (QLabel *count = countLabel(model->item(row, FileColumn)->data(Qt::UserRole).toInt()))
            addToCount(count, -1);
        model->removeRow(row);
    }
}

void MainWindow::removeErrLine(qlonglong id)
{
    removeReportRows(errorModel, ErrorIdColumn, id);
    removeReportRows(messageModel, MessageIdColumn, id);
}

void MainWindow::editorFclosed(QFileInfo filename)
{
    const QString path = filename.absoluteFilePath();
    removeReportRows(errorModel, FileColumn, path);
    removeReportRows(messageModel, FileColumn, path);
}

void MainWindow::editorErrUpdate(QFileInfo, MdiChildEditor *) {}
void MainWindow::editorErrUpdate(QFileInfo, MdiChildAliasEditor *) {}

void MainWindow::debugDClick(QModelIndex index)
{
    goToFindingAt(index);
}

void MainWindow::statusDClick(QModelIndex index)
{
    goToFindingAt(index);
}

void MainWindow::goToFindingAt(const QModelIndex &index)
{
    const auto shown = [&](int column) { return index.sibling(index.row(), column).data(); };
    goToFinding(shown(FileColumn).toString(), shown(LineColumn).toInt(), shown(ColColumn).toInt());
}

// A file open in both kinds of window moves both; the alias window ends in front.
void MainWindow::goToFinding(const QString &path, int line, int col)
{
    goToFindingIn(editors, tabWidget, path, line, col);
    goToFindingIn(aliasEditors, tabWidget, path, line, col);
}

void MainWindow::customDebugMenu(QPoint point)
{
    copyRowMenu(errorView, QStringLiteral("Copy Error"), point);
}

void MainWindow::customMessageMenu(QPoint point)
{
    copyRowMenu(messageView, QStringLiteral("Copy Message"), point);
}

void MainWindow::copyRowMenu(QTreeView *view, const QString &entry, QPoint point)
{
    if (view->model()->rowCount() == 0)
        return;
    QMenu menu;
    QAction *copy = menu.addAction(entry);
    if (menu.exec(view->mapToGlobal(point)) != copy)
        return;
    // Rows may have come and gone while the menu was open; the current row counts now.
    const QModelIndex current = view->currentIndex();
    const auto shown = [&](int column) { return current.sibling(current.row(), column).data().toString(); };
    QString text = shown(FileColumn) + QLatin1Char(' ') + shown(LineColumn) + QLatin1Char(':') + shown(ColColumn);
    if (view == errorView)
        text += QLatin1Char(' ') + shown(BlockColumn) + QLatin1Char(' ') + shown(ErrorTextColumn);
    else
        text += QLatin1Char(' ') + shown(MessageTextColumn);
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void MainWindow::resizeBar()
{
    reportDock->setMaximumHeight(3000);
}

void MainWindow::update_mirc_scans()
{
    MircLink::instance()->rescan();
    updateSyncDock();
    startSingleShot(15000, &MainWindow::update_mirc_scans);
}

// --- creating and opening documents ------------------------------------------

template<class W>
void MainWindow::wireScriptWindow(W *win)
{
    Syntaxer *checker = win->syntaxer();
    connect(checker, &Syntaxer::updateError, this, &MainWindow::updateActiveError);
    connect(checker, &Syntaxer::updateErrLine, this, &MainWindow::updateErrLine);
    connect(checker, &Syntaxer::removeErrLine, this, &MainWindow::removeErrLine);
    MslTextEditor *view = win->mainView;
    connect(win, &W::fclosing, this, [this, win, view](const QFileInfo &file) { scriptWindowGoing(win, view, file); });
    connect(win, &W::closing, this, qOverload<W *>(&MainWindow::editorClosed));
    connect(win, &W::blocksChanged, this, qOverload<QFileInfo, W *>(&MainWindow::editorErrUpdate));
    connect(win, &W::titleChanged, this, qOverload<W *, QString>(&MainWindow::editorTitleChange));
}

template<class W>
void MainWindow::showScriptWindow(W *win)
{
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
        kind = DialogSeam::exec(&chooser);
    }
    switch (DocumentKind(kind)) {
    case DocumentKind::RemoteScript:
        newScriptDocument(editors);
        break;
    case DocumentKind::AliasScript:
        newScriptDocument(aliasEditors);
        break;
    case DocumentKind::HashTableViewer: {
        auto *viewer = new MdiHashTableViewer(tabWidget);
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
    for (W *win : list) {
        if (sameFile(win->fileInfo(), file)) {
            tabWidget->setCurrentWidget(win);
            return false;
        }
    }
    auto *win = new W(tabWidget);
    wireScriptWindow(win);
    // A refused file closes its window here; it goes from the event loop later.
    win->loadFile(file, false, readOnly);
    tabWidget->addTab(win, tabIcon(readOnly ? "file-read-only.png" : "file.png"), file.fileName());
    list.append(win);
    showScriptWindow(win);
    win->currentEditor()->gotoColumn(cursorPos);
    return true;
}

void MainWindow::openScriptFile(QFileInfo file, bool readOnly, int cursorPos)
{
    if (!openDocument(editors, file, readOnly, cursorPos))
        return;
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

void MainWindow::openFromFile()
{
    const QString name = DialogSeam::getOpenFileName(this, tr("Select File To Open"), QString(),
                                                     tr("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    if (!name.isEmpty())
        openScriptFile(QFileInfo(name), false, 0);
}

void MainWindow::openFromFileRO()
{
    const QString name = DialogSeam::getOpenFileName(this, tr("Select File To Open (Read-Only)"), QString(),
                                                     tr("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    if (!name.isEmpty())
        openScriptFile(QFileInfo(name), true, 0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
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
    for (int i = 0; i < urls.size(); ++i) {
        progress.setValue(i);
        progress.show();
        const QString path = urls.at(i).toLocalFile();
        if (QFileInfo::exists(path))
            openScriptFile(QFileInfo(path), false, 0);
        if (progress.wasCanceled())
            break;
    }
    event->accept();
}

// --- closing ------------------------------------------------------------------

void MainWindow::retireDocument(QWidget *doc)
{
    forget(editors, doc);
    forget(aliasEditors, doc);
    forget(builders, doc);
    forget(hashViewers, doc);
    const int index = tabWidget->indexOf(doc);
    if (index >= 0)
        tabWidget->removeTab(index);
    if (qobject_cast<MdiChildBuilder *>(doc))
        doc->deleteLater();
}

bool MainWindow::closeDocument(QWidget *doc)
{
    QPointer<QWidget> guard(doc);
    if (!doc->close())
        return false;
    if (guard && qobject_cast<MdiChildBuilder *>(guard))
        retireDocument(guard);
    return true;
}

void MainWindow::tabCloseRequested(int index)
{
    QPointer<QWidget> page = tabWidget->widget(index);
    const bool document = qobject_cast<MdiChildEditor *>(page) || qobject_cast<MdiChildAliasEditor *>(page)
                          || qobject_cast<MdiChildBuilder *>(page) || qobject_cast<MdiHashTableViewer *>(page);
    // The save prompt runs a modal loop: the tab's place may change meanwhile.
    if (document && page->close() && page)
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
    bool all = true;
    for (const QPointer<W> &win : guarded(list)) {
        if (win && win != kept && !closeDocument(win))
            all = false;
    }
    return all;
}

void MainWindow::closeAllExcept(const QWidget *kept)
{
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
    const auto shows = [&](const auto &list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto *win) { return win != except && sameFile(win->fileInfo(), file); });
    };
    return shows(editors) || shows(aliasEditors);
}

void MainWindow::scriptWindowGoing(QWidget *win, MslTextEditor *view, const QFileInfo &file)
{
    if (!fileShownElsewhere(file, win)) {
        editorFclosed(file);
        return;
    }
    for (QTextBlock line = view->document()->begin(); line.isValid(); line = line.next()) {
        if (const MBlockData *data = blockData(line))
            removeErrLine(blockId(data));
    }
}

template<class W>
bool MainWindow::closeRecorded(const QVector<W *> &list, QSettings &general, const QString &group)
{
    int i = 0;
    for (const QPointer<W> &win : guarded(list)) {
        if (!win)
            continue;
        general.setValue(QStringLiteral("%1/file_%2").arg(group).arg(i), win->fileInfo().absoluteFilePath());
        general.setValue(QStringLiteral("%1/file_pos_%2").arg(group).arg(i),
                         win->currentEditor()->textCursor().position() + 1);
        ++i;
        if (!closeDocument(win))
            return false;
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QSettings general(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("general"));
    saveSettings();
    const bool closed = closeRecorded(editors, general, QStringLiteral("rmt_saved"))
                        && closeRecorded(aliasEditors, general, QStringLiteral("als_saved"))
                        && closeEach(builders, nullptr) && closeEach(hashViewers, nullptr);
    if (!closed) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// --- tabs, titles, saving, theme -------------------------------------------------

void MainWindow::tabChangedRequested(int index)
{
    const bool any = tabWidget->count() > 0;
    setEnabledIfBuilt(closeAction, any);
    setEnabledIfBuilt(closeAllAction, any);
    setEnabledIfBuilt(closeAllButActiveAction, any);
    currentDocument = any ? tabWidget->widget(index) : nullptr;
    refreshCommandStates();
}

void MainWindow::refreshCommandStates()
{
    editMenuSelectionUpdate();
    viewMenuAboutToShow();
    fileMenuAboutToShow();
}

void MainWindow::editorTitleChange(MdiChildEditor *win, QString title)
{
    tabWidget->setTabText(tabWidget->indexOf(win), title);
}

void MainWindow::editorTitleChange(MdiChildAliasEditor *win, QString title)
{
    tabWidget->setTabText(tabWidget->indexOf(win), title);
}

void MainWindow::save()
{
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
        if (win && !win->currentEditor()->isReadOnly())
            win->saveFileClicked(false);
    }
}

void MainWindow::saveAll()
{
    saveEach(editors);
    saveEach(aliasEditors);
}

template<class W>
void MainWindow::refreshEach(const QVector<W *> &list)
{
    for (W *win : list) {
        const bool wasModified = win->modified;
        MslTextEditor *view = win->currentEditor();
        view->applyTheme();
        if (!wasModified) {
            view->document()->setModified(false);
            win->documentedModified(false);
        }
    }
}

void MainWindow::refreshEditors()
{
    refreshEach(editors);
    refreshEach(aliasEditors);
}

// Entry points whose behaviour arrives with the menus, the documents, the
// settings, the update check and the mIRC Sync tree.
void MainWindow::loadSettings() {}
void MainWindow::checkForUpdatesAtStartup() {}
void MainWindow::restoreWindowState() {}
void MainWindow::saveSettings() {}
void MainWindow::editMenuSelectionUpdate() {}
void MainWindow::viewMenuAboutToShow() {}
void MainWindow::fileMenuAboutToShow() {}
void MainWindow::insertBold() {}
void MainWindow::insertItalics() {}
void MainWindow::insertUnderline() {}
void MainWindow::insertReverse() {}
void MainWindow::insertColors() {}
void MainWindow::insertPlainText() {}
void MainWindow::update_mainToolbar(bool) {}
void MainWindow::update_formatToolbar(bool) {}
void MainWindow::MessageAreaChanged(bool) {}
