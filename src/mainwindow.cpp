#include "mainwindow.h"

#include "aboutdialog.h"
#include "configstore.h"
#include "deferrediconengine.h"
#include "dialogseam.h"
#include "globalhotkey.h"
#include "mirclink.h"
#include "options.h"
#include "panecycle.h"
#include "returnkeyrows.h"
#include "tabwidget.h"
#include "windowhints.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QIcon>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

MainWindow *mainWindow = nullptr;
QStringList recentFiles;

namespace {

const QString hotkeyAtomName = QStringLiteral("__PENDRA_alt_r_hook");

QIcon toolbarIcon(const char *file)
{
    return DeferredIconEngine::shared(QStringLiteral(":/general/toolbar/resources/img_assets/options/main/")
                                      + QLatin1String(file));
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
    // F6 and Shift+F6 lead from the text to the lists beside it and back.
    new PaneCycle(this, tabWidget,
                  {{reportDock, [this] { return reportTabs->currentWidget(); }},
                   {syncDock, [this] { return static_cast<QWidget *>(syncTree); }}});

    connect(MircLink::instance(), &MircLink::instanceNotAnswering, this, &MainWindow::reportInstanceNotAnswering);
    MircLink::instance()->rescan();
    updateSyncDock();
    startSingleShot(15000, &MainWindow::update_mirc_scans);

    // The Debug Pane comes up low and may be enlarged once the window has settled.
    reportDock->setMaximumHeight(150);
    startSingleShot(150, &MainWindow::resizeBar);

    untitledCount = 0;
    currentDocument = nullptr;
    loadSettings();
    checkForUpdatesAtStartup();
    restoreWindowState();

    // Any hotkey message for this window brings it to the front.
    connect(GlobalHotkey::instance(), &GlobalHotkey::hotkeyMessage, this, [this](WId window, quint16) {
        if (window == winId())
            WindowHints::bringToFront(windowHandle());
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
        hotkeys->unregisterHotkey(winId(), hotkeys->findAtom(hotkeyAtomName));
    }
}

void MainWindow::updateHotkey()
{
    GlobalHotkey *hotkeys = GlobalHotkey::instance();
    const bool wanted = editorOptions & CatchAltRHotKey;
    if (wanted && !hotkeyRegistered) {
        // Another program may hold Alt+R already; the key then simply does not arrive.
        hotkeys->registerHotkey(winId(), hotkeys->addAtom(hotkeyAtomName), GlobalHotkey::Alt, 'R');
        hotkeyRegistered = true;
    } else if (!wanted && hotkeyRegistered) {
        hotkeys->unregisterHotkey(winId(), hotkeys->findAtom(hotkeyAtomName));
        hotkeyRegistered = false;
    }
}

QString MainWindow::literalText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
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
    syncTree->setAccessibleName(syncDock->windowTitle()); // its header, which would name it, is hidden

    syncTree->setHeaderHidden(true);
    // The column is as wide as the widest row shown, so that the scroll bar
    // reaches the end of a long name instead of the name being cut short.
    syncTree->header()->setStretchLastSection(false);
    syncTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The hidden header's title takes no room: given no size of its own, it
    // would be measured for every fit, in bold, the only bold text at start.
    syncTree->headerItem()->setSizeHint(0, QSize(0, 0));
    syncTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    syncTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(syncTree, &QTreeWidget::doubleClicked, this, &MainWindow::openFromDDE);
    new ReturnKeyRows(syncTree, [this](const QModelIndex &item) { openFromDDE(item); });
    connect(syncTree, &QWidget::customContextMenuRequested, this, &MainWindow::mircRightclickMenu);
}

void MainWindow::resizeBar()
{
    reportDock->setMaximumHeight(3000);
}

// A new dialog for every opening; it writes the options when confirmed, so the
// hotkey follows whatever it left.
void MainWindow::showOptions()
{
    options dialog(this);
    DialogSeam::exec(&dialog);
    updateHotkey();
}

void MainWindow::update_mirc_scans()
{
    MircLink::instance()->rescan();
    updateSyncDock();
    startSingleShot(15000, &MainWindow::update_mirc_scans);
}

void MainWindow::showAbout()
{
    AboutDialog about(this);
    DialogSeam::exec(&about);
}
