#include "mainwindow.h"

#include "configstore.h"
#include "findingjump.h"
#include "globalhotkey.h"
#include "mirclink.h"
#include "syntaxer.h"
#include "tabwidget.h"
#include "windowhints.h"

// The script windows are built apart from the main window; until both are in
// the tree, a double click on a finding has no window to go to.
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

MainWindow *mainWindow = nullptr;

namespace {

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

void MainWindow::closeFile()
{
    if (currentDocument)
        currentDocument->close();
}

void MainWindow::tabChangedRequested(int index)
{
    currentDocument = tabWidget->count() > 0 ? tabWidget->widget(index) : nullptr;
}

// Entry points whose behaviour arrives with the menus, the documents, the
// settings, the update check, the error list and the mIRC Sync tree.
void MainWindow::loadSettings() {}
void MainWindow::checkForUpdatesAtStartup() {}
void MainWindow::restoreWindowState() {}
void MainWindow::updateSyncDock() {}
void MainWindow::openFromDDE(QModelIndex) {}
void MainWindow::mircRightclickMenu(QPoint) {}
void MainWindow::newFile() {}
void MainWindow::openFromFile() {}
void MainWindow::saveAll() {}
void MainWindow::insertBold() {}
void MainWindow::insertItalics() {}
void MainWindow::insertUnderline() {}
void MainWindow::insertReverse() {}
void MainWindow::insertColors() {}
void MainWindow::insertPlainText() {}
void MainWindow::update_mainToolbar(bool) {}
void MainWindow::update_formatToolbar(bool) {}
void MainWindow::MessageAreaChanged(bool) {}
void MainWindow::fileSyncDocChanged(bool) {}
void MainWindow::tabCloseRequested(int) {}
void MainWindow::tabContextMenu(QPoint) {}
