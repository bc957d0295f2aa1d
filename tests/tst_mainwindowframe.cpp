/*
 * Tests the main window frame: the order in which it is built, its toolbars and tab area, the
 * Debug Pane's height limit, the timed rescan chain, the Alt+R hotkey, translated texts and layout
 * direction, how much a keystroke repaints, the status labels and long file paths. Before each
 * test, init puts a CountingPlatform behind a fresh MircLink and registers that link as the
 * instance, so every desktop probe the window makes is counted and finds no mIRC. Timers are found
 * by their interval with pendingShots and fired at once with expire, so no test waits for them.
 * PaintCounter watches paint events across the whole application, and cleanup unregisters the link
 * before it destroys the link and the platform.
 */
#include "catalogues.h"
#include "configstore.h"
#include "globalhotkey.h"
#include "linenumberbar.h"
#include "mainwindow.h"
#include "mblockdata.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "platformlink.h"
#include "statuslabel.h"
#include "syntaxer.h"
#include "tabwidget.h"
#include "testsupport.h"

#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QNetworkAccessManager>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTextBlock>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// A desktop without mIRC that counts the link's probes and can look at the
// main window while a probe runs.
class CountingPlatform : public PlatformLink
{
public:
    // Incremented once per call to topLevelWindows, so it counts each desktop probe; tests read it
    // after construction and after each expired rescan timer.
    int probes = 0;
    // Runs inside the probe, before the empty list is returned, so a test can inspect the global
    // main window at the moment it probes, even while it is still being constructed.
    std::function<void()> onProbe;
    // A zero-filled buffer of MircLink::BlockSize bytes; it lives as long as the platform and is
    // handed out for every sharedBlock request.
    QByteArray block = QByteArray(MircLink::BlockSize, '\0');

    // An empty list of top-level windows means the probe finds no mIRC at all.
    QList<HWND> topLevelWindows() override
    {
        ++probes;
        if (onProbe)
            onProbe();
        return {};
    }
    QList<HWND> descendants(HWND) override { return {}; }
    QString windowTitle(HWND) override { return {}; }
    QString className(HWND) override { return {}; }
    qint64 sendMessage(HWND, quint32, quint64, qint64) override { return 0; }
    // Reports ListBoxError instead of reading any text.
    qint64 listBoxText(HWND, int, QString *) override { return ListBoxError; }
    // Ignores both the name and the size and always returns the same zero-filled buffer.
    char *sharedBlock(const QString &, int) override { return block.data(); }
};

// The window's running one-shot timers of the given interval.
QList<QTimer *> pendingShots(const QObject *window, int interval)
{
    // Only the window's direct children are searched, so timers owned by child widgets never
    // count; the interval is what tells the timers apart, for example 15000 for the rescan and 150
    // for the Debug Pane limit.
    QList<QTimer *> shots;
    for (QTimer *timer : window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A single-shot QTimer stops itself before it emits timeout, so a timer that has already
        // fired drops out of this list unless something restarts it.
        if (timer->isActive() && timer->isSingleShot() && timer->interval() == interval)
            shots << timer;
    }
    return shots;
}

// Lets a timer expire now, as the event loop would when its time has come.
void expire(QTimer *timer)
{
    // QTimer's own timerEvent matches the event's id against the running timer's id and then emits
    // timeout, so timers passed here should come from pendingShots, which returns only active
    // ones.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// The resource folder of the toolbar icons; toolbarActions joins each row's file name onto it.
const QString toolbarIcons = QStringLiteral(":/general/toolbar/resources/img_assets/options/main/");

// Counts the paint events every widget of the application receives, and the
// region each painted.
class PaintCounter : public QObject
{
public:
    // Installed on the application object, so it sees every object's events before they are
    // delivered. Counting starts at construction, which is why tests create it just before the
    // step they measure.
    PaintCounter() { qApp->installEventFilter(this); }
    // Removing the filter in the destructor means the counter stops counting as soon as it goes
    // out of scope.
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    // QHash::value returns 0 for a widget that was never painted, and areaOf returns an empty
    // rectangle for it.
    int of(const QObject *widget) const { return painted.value(widget); }
    QRect areaOf(const QObject *widget) const { return regions.value(widget).boundingRect(); }

protected:
    // Regions are added up per widget, so areaOf gives the bounding rectangle of everything
    // painted since construction, not only the last paint. Returning false lets every event reach
    // its widget unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++painted[watched];
            regions[watched] += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }

private:
    // The keys are pointers used only for lookup and never dereferenced, so a widget destroyed
    // meanwhile does no harm.
    QHash<const QObject *, int> painted;
    QHash<const QObject *, QRegion> regions;
};

// A remote script of 12 aliases whose every third body line has a finding.
QString scriptWithFindings()
{
    QString s;
    int n = 0;
    for (int alias = 0; alias < 12; ++alias) {
        s += QStringLiteral("alias helper%1 {\n").arg(alias);
        for (int k = 0; k < 6; ++k, ++n)
            s += n % 3 == 0 ? QStringLiteral("  echo -a result $len(a,b) for $nick\n")
                            : QStringLiteral("  echo -a hello $nick on $chan\n");
        s += QStringLiteral("}\n");
    }
    return s;
}

// Every row of the Error List: its id and its line.
QList<QPair<qlonglong, int>> rowLines(const QStandardItemModel *model)
{
    // Column 4 holds the row's id and column 1 its line number.
    QList<QPair<qlonglong, int>> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << qMakePair(model->item(row, 4)->data(Qt::DisplayRole).toLongLong(),
                          model->item(row, 1)->data(Qt::DisplayRole).toInt());
    // Sorting by id, then by line, makes two lists compare equal whatever order the model shows
    // its rows in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

// Each _data slot supplies the rows for the slot of the same name, which QTest runs once per row.
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionOrder();
    void toolbars();
    void toolbarActions_data();
    void toolbarActions();
    void tabArea();
    void middleClickAsksToClose_data();
    void middleClickAsksToClose();
    void shownTabPaintsAndTakesFocus_data();
    void shownTabPaintsAndTakesFocus();
    void debugPaneHeightLimit();
    void rescanChain();
    void hotkeyFollowsOption_data();
    void hotkeyFollowsOption();
    void hotkeyMessageBringsWindowBack_data();
    void hotkeyMessageBringsWindowBack();
    void titleInEveryLanguage_data();
    void titleInEveryLanguage();
    void directionInEveryLanguage_data();
    void directionInEveryLanguage();
    void keystrokeRepaintsOnlyWhatChanged_data();
    void keystrokeRepaintsOnlyWhatChanged();
    void statusLabelsShowNoBox_data();
    void statusLabelsShowNoBox();
    void longPathFitsTheWindow_data();
    void longPathFitsTheWindow();

private:
    // Owned by the fixture and rebuilt by init before each test function and each data row.
    std::unique_ptr<CountingPlatform> platform;
    std::unique_ptr<MircLink> link;
};

void TestMainWindowFrame::init()
{
    // A fresh platform starts every test with a probe count of zero and no onProbe callback.
    platform.reset(new CountingPlatform);
    link.reset(new MircLink(platform.get()));
    // Registered before any MainWindow is built, so the window's construction probes through this
    // link.
    MircLink::setInstanceForTesting(link.get());
    // Resets the global editor options to the value every test starts from; hotkeyFollowsOption
    // changes them.
    editorOptions = 0x3f;
}

void TestMainWindowFrame::cleanup()
{
    // Unregistering first means no registered instance ever points at a destroyed link. The link
    // is then destroyed before the platform it was given.
    MircLink::setInstanceForTesting(nullptr);
    link.reset();
    platform.reset();
}

void TestMainWindowFrame::constructionOrder()
{
    // Each starting value fails its check if the probe callback never ran: false for the build,
    // true for the network, and -1 for the timers.
    bool builtBeforeProbe = false;
    bool networkBeforeProbe = true;
    int rescanTimersBeforeProbe = -1;
    platform->onProbe = [&] {
        // The global mainWindow is expected to be set before the first probe, since the callback
        // reads it.
        builtBeforeProbe = mainWindow && mainWindow->mainStatusBar && mainWindow->syncTree && mainWindow->tabWidget;
        networkBeforeProbe = mainWindow->findChild<QNetworkAccessManager *>() != nullptr;
        rescanTimersBeforeProbe = pendingShots(mainWindow, 15000).size();
    };
    // Construction itself makes exactly one probe. The network manager is expected to appear only
    // after it, and the 15 s rescan timer is not yet pending at that point.
    MainWindow window;
    QCOMPARE(mainWindow, &window);
    QCOMPARE(platform->probes, 1);
    QVERIFY(builtBeforeProbe);
    QVERIFY(!networkBeforeProbe);
    QCOMPARE(rescanTimersBeforeProbe, 0);
    QCOMPARE(window.network()->parent(), &window);

    // The builders ran in this order: their objects are the window's children in creation order.
    const QObjectList children = window.children();
    // QObject appends each child as it is parented, so strictly rising indexes prove the builders
    // ran in this order; the failure message names the object that came out of order.
    const QList<QObject *> built = {window.mainToolbar, window.formatToolbar, window.tabWidget, window.reportDock,
                                    window.menuBar(),   window.syncDock,      window.mainStatusBar};
    int previous = -1;
    for (QObject *object : built) {
        const int index = children.indexOf(object);
        QVERIFY2(index > previous, qPrintable(object->objectName()));
        previous = index;
    }
    QCOMPARE(window.statusBar(), window.mainStatusBar);
    QCOMPARE(window.dockWidgetArea(window.reportDock), Qt::BottomDockWidgetArea);
    QCOMPARE(window.dockWidgetArea(window.syncDock), Qt::LeftDockWidgetArea);
    QCOMPARE(window.reportDock->objectName(), QStringLiteral("msgArea"));
    QCOMPARE(window.syncDock->objectName(), QStringLiteral("mIRCSync"));
    QCOMPARE(int(window.dockOptions()), 13);
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 5);
    QVERIFY(window.acceptDrops());
    QVERIFY(window.editors.isEmpty() && window.aliasEditors.isEmpty() && window.builders.isEmpty()
            && window.hashViewers.isEmpty());
    QCOMPARE(window.currentDocument, nullptr);
    QCOMPARE(window.untitledCount, 0);
    QVERIFY(!window.syncMenuOpen);
}

void TestMainWindowFrame::toolbars()
{
    MainWindow window;
    // Both toolbars share these checks and differ only in object name and title.
    const struct {
        QToolBar *toolbar;
        QString name;
        QString title;
    } expected[] = {
        {window.mainToolbar, QStringLiteral("mainToolbar"), QStringLiteral("Main Menubar")},
        {window.formatToolbar, QStringLiteral("colorToolbar"), QStringLiteral("Format Toolbar")},
    };
    for (const auto &bar : expected) {
        QCOMPARE(bar.toolbar->objectName(), bar.name);
        QCOMPARE(bar.toolbar->windowTitle(), bar.title);
        QCOMPARE(bar.toolbar->iconSize(), QSize(16, 16));
        QCOMPARE(bar.toolbar->parent(), &window);
        QCOMPARE(window.toolBarArea(bar.toolbar), Qt::TopToolBarArea);
    }
    const QList<QToolBar *> order = window.findChildren<QToolBar *>();
    // findChildren lists children in the order they were added, so the main toolbar must have been
    // created first.
    QVERIFY(order.indexOf(window.mainToolbar) < order.indexOf(window.formatToolbar));
}

void TestMainWindowFrame::toolbarActions_data()
{
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("enabled");

    // Each row gives the toolbar's object name, the action's index in actions(), its text, its
    // icon file and whether it is enabled. The six format actions start disabled, while the four
    // main actions start enabled.
    QTest::addRow("New") << "mainToolbar" << 0 << "New" << "page_white_add.png" << true;
    QTest::addRow("Open") << "mainToolbar" << 1 << "Open" << "folder_page.png" << true;
    QTest::addRow("Save All") << "mainToolbar" << 2 << "Save All" << "save_all.png" << true;
    QTest::addRow("Close") << "mainToolbar" << 3 << "Close" << "page_white_delete.png" << true;
    QTest::addRow("Bold") << "colorToolbar" << 0 << "Bold" << "format_bold.png" << false;
    QTest::addRow("Italics") << "colorToolbar" << 1 << "Italics" << "format_italics.png" << false;
    QTest::addRow("Underline") << "colorToolbar" << 2 << "Underline" << "format_underline.png" << false;
    QTest::addRow("Reverse") << "colorToolbar" << 3 << "Reverse" << "format_reverse.png" << false;
    QTest::addRow("Color") << "colorToolbar" << 4 << "Color" << "format_color.png" << false;
    QTest::addRow("Plain Text") << "colorToolbar" << 5 << "Plain Text" << "format_plain.png" << false;
}

void TestMainWindowFrame::toolbarActions()
{
    QFETCH(QString, toolbar);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, enabled);

    MainWindow window;
    QToolBar *bar = window.findChild<QToolBar *>(toolbar);
    QVERIFY(bar);
    const QList<QAction *> actions = bar->actions();
    // The main toolbar holds exactly 4 actions and the format toolbar exactly 6.
    QCOMPARE(actions.size(), toolbar == QLatin1String("mainToolbar") ? 4 : 6);
    QAction *action = actions.at(position);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->parent(), bar);
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(action->shortcut().isEmpty());

    // The icon comes from its resource; while that resource is absent the action has none.
    const QString path = toolbarIcons + icon;
    // QIcon has no equality, so the two icons are compared as 16×16 rendered images.
    if (QFile::exists(path))
        QCOMPARE(action->icon().pixmap(16, 16).toImage(), QIcon(path).pixmap(16, 16).toImage());
    else
        QVERIFY(action->icon().pixmap(16, 16).isNull());

    const QList<QAction *> members = {window.formatBoldAction,    window.formatItalicsAction,
                                      window.formatUnderlineAction, window.formatReverseAction,
                                      window.formatColorAction,   window.formatPlainAction};
    // The window's format action members are the format toolbar's actions, in the same order.
    if (bar == window.formatToolbar)
        QCOMPARE(action, members.at(position));
}

void TestMainWindowFrame::tabArea()
{
    // currentDocument follows the tab widget's current page. Deleting a page removes its tab, and
    // once the last one is gone currentDocument becomes null.
    MainWindow window;
    TabWidget *tabs = window.tabWidget;
    QCOMPARE(window.centralWidget(), tabs);
    QCOMPARE(tabs->parent(), &window);
    QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("m1")), tabs);
    QVERIFY(tabs->isMovable());
    QVERIFY(tabs->tabsClosable());
    QCOMPARE(tabs->tabShape(), QTabWidget::Rounded);
    QCOMPARE(tabs->contextMenuPolicy(), Qt::CustomContextMenu);

    // The current page follows the current tab.
    auto *first = new QWidget;
    auto *second = new QWidget;
    tabs->addTab(first, QStringLiteral("a"));
    QCOMPARE(window.currentDocument, first);
    tabs->addTab(second, QStringLiteral("b"));
    tabs->setCurrentIndex(1);
    QCOMPARE(window.currentDocument, second);
    // The second page is deleted first, so the current page falls back to the first before that
    // one goes too.
    delete second;
    delete first;
    QCOMPARE(window.currentDocument, nullptr);
}

void TestMainWindowFrame::middleClickAsksToClose_data()
{
    QTest::addColumn<int>("button");
    // For -1 the click lands 20 px right of the last tab's top-right corner and 3 px down, on the
    // bar's empty end.
    QTest::addColumn<int>("target"); // tab index, or -1 for the bar's empty end
    QTest::addColumn<QList<int>>("requests");

    // A middle click anywhere on the bar asks to close whatever lies under it, -1 for the empty
    // end, while a left click on a tab asks nothing.
    QTest::addRow("middle on the first tab") << int(Qt::MiddleButton) << 0 << QList<int>{0};
    QTest::addRow("middle on the second tab") << int(Qt::MiddleButton) << 1 << QList<int>{1};
    QTest::addRow("middle beside the tabs") << int(Qt::MiddleButton) << -1 << QList<int>{-1};
    QTest::addRow("left on a tab") << int(Qt::LeftButton) << 1 << QList<int>{};
}

void TestMainWindowFrame::middleClickAsksToClose()
{
    QFETCH(int, button);
    QFETCH(int, target);
    QFETCH(QList<int>, requests);

    TabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("first"));
    tabs.addTab(new QWidget, QStringLiteral("second"));
    tabs.resize(400, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QTabBar *bar = tabs.tabBar();
    // The pixel to click is worked out from the tab bar's own tab rectangles, so it follows the
    // current style and size.
    const QPoint at = target >= 0 ? bar->tabRect(target).center() : bar->tabRect(1).topRight() + QPoint(20, 3);
    // Confirms that the point hits the intended tab, or no tab, before clicking, so a layout
    // change fails here rather than in the signal check.
    QCOMPARE(bar->tabAt(at), target);

    // Each recorded call's first argument is the index carried by tabCloseRequested.
    QSignalSpy spy(&tabs, &QTabWidget::tabCloseRequested);
    QTest::mouseClick(bar, Qt::MouseButton(button), {}, at);
    QList<int> seen;
    for (const QList<QVariant> &call : qAsConst(spy))
        seen << call.at(0).toInt();
    QCOMPARE(seen, requests);
    QCOMPARE(tabs.count(), 2); // only asked, nothing closed
}

// A page of the tab area: a line edit that takes the focus.
QWidget *tabPage(const QString &name)
{
    // The page owns the edit, and the edit's name is built from the page's name so a failure
    // message can say which page it belongs to.
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(name + QStringLiteral(" edit"));
    return page;
}

bool updatesOnThroughout(QWidget *widget)
{
    // Returns true only when the widget and every one of its descendants have updates enabled. A
    // widget left with updates off would never repaint, and a widget with no children depends on
    // its own flag alone.
    if (!widget->updatesEnabled())
        return false;
    for (QWidget *child : widget->findChildren<QWidget *>())
        if (!child->updatesEnabled())
            return false;
    return true;
}

void TestMainWindowFrame::shownTabPaintsAndTakesFocus_data()
{
    // Steps: "add" (a tab at the end, in the background once one is current),
    // "insert N", "show N", "close N" (taken out, kept), "move A B".
    QTest::addColumn<QStringList>("steps");
    // Step names drive the parser in the test below. "close" keeps the removed page so that its
    // state can still be checked once the steps are done.
    QTest::addRow("tabs added in the background") << QStringList{"add", "add", "add"};
    QTest::addRow("a background tab shown") << QStringList{"add", "add", "add", "show 2"};
    QTest::addRow("back and forth") << QStringList{"add", "add", "add", "show 2", "show 0", "show 1"};
    QTest::addRow("the current tab closed") << QStringList{"add", "add", "add", "show 1", "close 1"};
    QTest::addRow("a hidden tab closed") << QStringList{"add", "add", "add", "close 2"};
    QTest::addRow("the last tab closed, a new one added") << QStringList{"add", "add", "close 1", "close 0", "add", "add"};
    QTest::addRow("tabs moved") << QStringList{"add", "add", "add", "show 2", "move 2 0", "show 1"};
    QTest::addRow("a tab inserted before the current")
        << QStringList{"add", "add", "show 1", "insert 0", "show 0", "show 2"};
}

// Whatever way the tabs came and went, the current page is the one shown and
// it repaints, a page taken out paints again wherever it goes, and Ctrl+Tab
// shows the next page with the focus in it.
void TestMainWindowFrame::shownTabPaintsAndTakesFocus()
{
    QFETCH(QStringList, steps);

    TabWidget tabs;
    tabs.resize(400, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    // Owns the pages that removeTab took out, since removing a tab does not delete its page.
    // Declared after tabs, it is destroyed first, while the tab widget still exists.
    std::vector<std::unique_ptr<QWidget>> closed;
    int added = 0;
    for (const QString &step : qAsConst(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        const int a = words.value(1).toInt();
        // Only "add" and "insert" use this name; it equals the number the new tab is labelled
        // with.
        const QString name = QString::number(added + 1);
        if (words[0] == QLatin1String("add"))
            tabs.addTab(tabPage(name), QString::number(++added));
        else if (words[0] == QLatin1String("insert"))
            tabs.insertTab(a, tabPage(name), QString::number(++added));
        else if (words[0] == QLatin1String("show"))
            tabs.setCurrentIndex(a);
        else if (words[0] == QLatin1String("close")) {
            closed.emplace_back(tabs.widget(a));
            tabs.removeTab(a);
        } else if (words[0] == QLatin1String("move"))
            tabs.tabBar()->moveTab(a, words.value(2).toInt());
        // Handles the show, hide and update requests each step causes before the next step runs.
        QApplication::processEvents();
    }
    QVERIFY(tabs.count() >= 2);

    // Exactly the current page is visible, and every other page, hidden or not yet shown, is not.
    for (int i = 0; i < tabs.count(); ++i)
        QCOMPARE(tabs.widget(i)->isVisible(), i == tabs.currentIndex());
    QWidget *current = tabs.currentWidget();
    QVERIFY(updatesOnThroughout(current));
    for (const std::unique_ptr<QWidget> &page : closed)
        QVERIFY2(updatesOnThroughout(page.get()), qPrintable(page->objectName()));

    // Created only after the steps, so only the repaint that update() asks for is counted.
    PaintCounter paints;
    auto *edit = current->findChild<QLineEdit *>();
    edit->update();
    QApplication::processEvents();
    QVERIFY(paints.of(edit) > 0);

    edit->setFocus();
    // Wraps past the end: with three tabs and index 2 current, Ctrl+Tab is expected to show index
    // 0 and put the focus in that page's edit.
    const int next = (tabs.currentIndex() + 1) % tabs.count();
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs.currentIndex(), next);
    current = tabs.currentWidget();
    QCOMPARE(QApplication::focusWidget(), current->findChild<QLineEdit *>());
    QVERIFY(updatesOnThroughout(current));
    QApplication::processEvents();
    QVERIFY(paints.of(current->findChild<QLineEdit *>()) > 0);
}

void TestMainWindowFrame::debugPaneHeightLimit()
{
    // The Debug Pane starts capped at 150 px high, with exactly one 150 ms single shot pending.
    // Expiring that shot lifts the cap to 3000, and because it is single-shot nothing is left
    // pending afterwards.
    MainWindow window;
    QCOMPARE(window.reportDock->windowTitle(), QStringLiteral("Debug Pane"));
    QCOMPARE(window.reportDock->widget(), window.reportTabs);
    QCOMPARE(window.reportDock->maximumHeight(), 150);
    const QList<QTimer *> shots = pendingShots(&window, 150);
    QCOMPARE(shots.size(), 1);
    expire(shots.first());
    QCOMPARE(window.reportDock->maximumHeight(), 3000);
    QVERIFY(pendingShots(&window, 150).isEmpty()); // it fires once
}

void TestMainWindowFrame::rescanChain()
{
    MainWindow window;
    // Construction already made probe 1, so the loop counts from 2. Each expiry makes exactly one
    // more probe and leaves exactly one new shot pending, never a repeating timer. After three
    // expiries, 4 probes have run and one shot is still pending.
    QCOMPARE(platform->probes, 1);
    for (int run = 2; run <= 4; ++run) {
        const QList<QTimer *> shots = pendingShots(&window, 15000);
        QCOMPARE(shots.size(), 1); // one single shot at a time, never a repeating timer
        expire(shots.first());
        QCOMPARE(platform->probes, run);
    }
    QCOMPARE(pendingShots(&window, 15000).size(), 1);
}

void TestMainWindowFrame::hotkeyFollowsOption_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("later");

    QTest::addRow("on, stays on") << true << true;
    QTest::addRow("on, turned off") << true << false;
    QTest::addRow("off, turned on") << false << true;
    QTest::addRow("off, stays off") << false << false;
}

void TestMainWindowFrame::hotkeyFollowsOption()
{
    QFETCH(bool, atStart);
    QFETCH(bool, later);

    // The CatchAltRHotKey bit is cleared from the starting mask to turn the hotkey option off;
    // MainWindow reads editorOptions while it is constructed.
    editorOptions = atStart ? 0x3fu : 0x3fu & ~quint32(CatchAltRHotKey);
    MainWindow window;
    // Offscreen there is no global grab: registration fails quietly and still counts.
    QCOMPARE(window.hotkeyRegistered, atStart);
    if (atStart)
        QVERIFY(GlobalHotkey::instance()->findAtom(QStringLiteral("__PENDRA_alt_r_hook")) != 0);

    editorOptions = later ? 0x3fu : 0x3fu & ~quint32(CatchAltRHotKey);
    // updateHotkey rereads editorOptions, so changing the global and then calling it follows the
    // option both ways.
    window.updateHotkey();
    QCOMPARE(window.hotkeyRegistered, later);
    window.updateHotkey(); // no change: nothing happens
    QCOMPARE(window.hotkeyRegistered, later);
}

void TestMainWindowFrame::hotkeyMessageBringsWindowBack_data()
{
    QTest::addColumn<bool>("toThisWindow");
    QTest::addColumn<int>("atom");
    QTest::addColumn<bool>("restored");

    // -1 stands for the atom registered under the hook's name. Any atom delivered to this window
    // restores it, including 0 and an unrelated one, while a message for another window leaves it
    // minimized.
    QTest::addRow("the hotkey's atom") << true << -1 << true;
    QTest::addRow("another atom") << true << 0x1234 << true;
    QTest::addRow("atom 0") << true << 0 << true;
    QTest::addRow("message for another window") << false << -1 << false;
}

void TestMainWindowFrame::hotkeyMessageBringsWindowBack()
{
    QFETCH(bool, toThisWindow);
    QFETCH(int, atom);
    QFETCH(bool, restored);

    MainWindow window;
    // Never shown, but winId gives it a native handle of its own, so the message really is
    // addressed to a different window.
    QWidget other;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    QVERIFY(window.isMinimized());

    GlobalHotkey *hotkeys = GlobalHotkey::instance();
    const quint16 id = atom < 0 ? hotkeys->addAtom(QStringLiteral("__PENDRA_alt_r_hook")) : quint16(atom);
    hotkeys->deliver(toThisWindow ? window.winId() : other.winId(), id);
    // The widget learns its new state from the window system's answer.
    QCoreApplication::processEvents();
    QCOMPARE(!window.isMinimized(), restored);
    // The window stays visible in every row; only its minimized state changes.
    QVERIFY(window.isVisible());
}

void TestMainWindowFrame::titleInEveryLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    // One row per catalogue resource, named by its language code.
    for (const char *code : {"en", "fr", "he", "nb", "pt", "zh"})
        QTest::addRow("%s", code) << QStringLiteral(":/translation/pendra_%1.qm").arg(QLatin1String(code));
}

void TestMainWindowFrame::titleInEveryLanguage()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    // The translator is installed only while the window is built, so the texts checked below are
    // the ones set during construction.
    QCoreApplication::installTranslator(&translator);
    MainWindow window;
    QCoreApplication::removeTranslator(&translator);

    // These three texts stay English in every language.
    QCOMPARE(window.windowTitle(), QStringLiteral("Pendra"));
    QCOMPARE(window.formatToolbar->windowTitle(), QStringLiteral("Format Toolbar"));
    QCOMPARE(window.formatBoldAction->text(), QStringLiteral("Bold"));
    // The translated texts did come from the catalogue.
    const bool english = catalogue.endsWith(QLatin1String("_en.qm"));
    // The main toolbar's title and the Debug Pane's title equal their English texts exactly when
    // the English catalogue is loaded.
    QCOMPARE(window.mainToolbar->windowTitle() == QLatin1String("Main Menubar"), english);
    QCOMPARE(window.reportDock->windowTitle() == QLatin1String("Debug Pane"), english);
}

void TestMainWindowFrame::directionInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // One row per code that catalogueCodes returns.
    for (const QString &code : catalogueCodes())
        QTest::addRow("%s", qPrintable(code)) << code;
}

// The Hebrew interface is laid out right to left, the others left to right.
// In every one the code view stays left to right, as mSL is written: its
// gutter left of the lines, its first column at the left, its completion
// popup left to right too; and a finding, English with mSL in it, reads left
// to right in the Error List.
void TestMainWindowFrame::directionInEveryLanguage()
{
    QFETCH(QString, code);
    InstalledCatalogue catalogue(code);
    QVERIFY(catalogue.isLoaded());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("direction.mrc"));
    QVERIFY(TestSupport::writeFile(path, "alias greet {\r\n  echo -a hello\r\n}\r\nalias y { if ( }\r\n"));
    // Setting AutoCompleteIdent lets the typed " $ni" open the identifier completer's popup.
    completionOptions = AutoCompleteIdent;
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openScriptFile(QFileInfo(path), false, 0);
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();

    // Only "he" lays the interface out right to left.
    const Qt::LayoutDirection interface = code == QLatin1String("he") ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(window.layoutDirection(), interface);
    QCOMPARE(window.errorView->layoutDirection(), interface);

    MslTextEditor *view = window.editors.first()->mainView;
    QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
    // The gutter lies wholly left of the text viewport.
    QVERIFY(view->lineNumberBar->geometry().right() < view->viewport()->geometry().left());
    QTextCursor lineStart(view->document()->findBlockByNumber(1));
    // A line's first column lies in the left quarter of the view.
    QVERIFY(view->cursorRect(lineStart).left() < view->viewport()->width() / 4);
    QTextCursor lineEnd = lineStart;
    lineEnd.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(lineEnd);
    view->setFocus();
    QTest::keyClicks(view, QStringLiteral(" $ni"));
    QAbstractItemView *popup = view->identCompleter->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->layoutDirection(), Qt::LeftToRight);
    popup->hide();

    // The finding's icon and text begin at the left of their cell.
    const QModelIndex finding = window.errorModel->index(0, 5);
    QVERIFY(!finding.data().toString().isEmpty() && !finding.data().toString().isRightToLeft());
    const QRect cell = window.errorView->visualRect(finding);
    QVERIFY(cell.width() > 500);
    const QImage shot = window.errorView->viewport()->grab().toImage();
    // The cell's colour is sampled 2 px inside its right end, where nothing is drawn. The scan
    // then moves rightwards from the cell's left edge, one column at a time, until some pixel
    // differs from it. Its offset from the left edge must be under 20 px, which fails if the icon
    // and text were pushed to the right.
    const QColor base = shot.pixelColor(cell.right() - 2, cell.center().y());
    int ink = -1;
    for (int x = cell.left(); x <= cell.right() && ink < 0; ++x) {
        for (int y = cell.top(); y <= cell.bottom() && ink < 0; ++y) {
            if (shot.pixelColor(x, y) != base)
                ink = x - cell.left();
        }
    }
    QVERIFY2(ink >= 0 && ink < 20, qPrintable(QString::number(ink)));
}

void TestMainWindowFrame::keystrokeRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<int>("line"); // 0-based
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed"); // empty: Backspace

    QTest::addRow("letter in a body line") << 30 << 12 << int(Qt::Key_X) << "x";
    QTest::addRow("Backspace in a body line") << 30 << 12 << int(Qt::Key_Backspace) << "";
    QTest::addRow("letter on a line with a finding") << 44 << 13 << int(Qt::Key_Y) << "y";
    QTest::addRow("space at a line's end") << 2 << 30 << int(Qt::Key_Space) << " ";
    QTest::addRow("letter on the first line") << 0 << 12 << int(Qt::Key_Z) << "z";
}

// The caret's line repaints and the status labels change, without a layout
// of the window (which repaints the whole tab area); no line moved, so no
// finding is renumbered and every row keeps its line.
void TestMainWindowFrame::keystrokeRepaintsOnlyWhatChanged()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, typed);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("typed.mrc"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(scriptWithFindings().toUtf8());
    file.close();

    // A flash time of 0 stops the caret blinking, so blinks add no paints to the measurement.
    QApplication::setCursorFlashTime(0);
    MainWindow window;
    // The Debug Pane's height limit is lifted now, not while the key is measured.
    for (QTimer *shot : pendingShots(&window, 150))
        expire(shot);
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openScriptFile(QFileInfo(path), false, 0);
    // The document just opened is the last editor in the list.
    MdiChildEditor *win = window.editors.last();
    MslTextEditor *view = win->mainView;
    const QTextBlock block = view->document()->findBlockByNumber(line);
    QTextCursor caret(block);
    caret.setPosition(block.position() + column);
    view->setTextCursor(caret);
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    // The expected text is built from the line before any edit. Backspace removes the character
    // before the column, and typing inserts at the column.
    QString expected = block.text();
    if (typed.isEmpty())
        expected.remove(column - 1, 1);
    else
        expected.insert(column, typed);
    const QList<QPair<qlonglong, int>> rowsBefore = rowLines(window.errorModel);
    // The 24 finding lines of scriptWithFindings give 24 rows.
    QCOMPARE(rowsBefore.size(), 24);
    // Counts the times findings are renumbered; a keystroke that moves no line must cause none.
    QSignalSpy renumbered(win->syntaxer(), &Syntaxer::updateErrLine);
    const QString positionBefore = win->positionLabel->text();

    // The first edit marks the tab's text as modified, which lays the tab bar
    // out once; the keystroke measured is one after it.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Return);
    view->setTextCursor(caret);
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    // Created after events have settled, so only the measured keystroke's paints are counted.
    PaintCounter paints;
    QTest::keyClick(view, Qt::Key(key), Qt::NoModifier);
    QCoreApplication::processEvents();

    QCOMPARE(view->document()->findBlockByNumber(line).text(), expected);
    QVERIFY(win->positionLabel->text() != positionBefore);
    QVERIFY(paints.of(view->viewport()) > 0);
    // The typed line and its part of the gutter, not the whole view.
    const int lineHeight = view->fontMetrics().lineSpacing();
    // Two line spacings allow for the typed line touching its neighbour; a repaint of the whole
    // view would far exceed this.
    QVERIFY2(paints.areaOf(view->viewport()).height() <= 2 * lineHeight,
             qPrintable(QString::number(paints.areaOf(view->viewport()).height())));
    QVERIFY(paints.areaOf(view->lineNumberBar).height() <= 2 * lineHeight);
    // None of the surrounding widgets repaints: the tab area, the document window, its toolbar,
    // its block combo or either main toolbar.
    QCOMPARE(paints.of(window.tabWidget), 0);
    QCOMPARE(paints.of(win), 0);
    QCOMPARE(paints.of(win->findChild<QToolBar *>()), 0);
    QCOMPARE(paints.of(win->blockCombo), 0);
    QCOMPARE(paints.of(window.mainToolbar), 0);
    QCOMPARE(paints.of(window.formatToolbar), 0);
    QCOMPARE(renumbered.count(), 0);
    QCOMPARE(rowLines(window.errorModel), rowsBefore);
}

void TestMainWindowFrame::statusLabelsShowNoBox_data()
{
    QTest::addColumn<int>("kind");
    // The two rows cover the two document kinds, whose windows both expose the same three status
    // labels.
    QTest::addRow("remote script") << int(DocumentKind::RemoteScript);
    QTest::addRow("alias file") << int(DocumentKind::AliasScript);
}

// A document window's status labels, which fill their own background, show
// the colour of the bar around them, as the window paints it in its tab.
void TestMainWindowFrame::statusLabelsShowNoBox()
{
    QFETCH(int, kind);
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.createDocument(DocumentKind(kind));
    QWidget *document = window.tabWidget->currentWidget();
    QVERIFY(document);
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    const QStatusBar *bar = document->findChild<QStatusBar *>();
    QVERIFY(bar);
    // Grabbed from the screen, so the pixels are the ones actually shown, including what each
    // label paints as its own background.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
    const auto colourAt = [&](const QWidget *widget, QPoint point) {
        return shot.pixelColor(widget->mapTo(&window, point));
    };
    // A point of the bar that no widget in it covers.
    const int middle = bar->height() / 2;
    QPoint uncovered(-1, middle);
    // Scans rightwards from the bar's middle for the first x with no child widget at half height;
    // the test fails if every point there is covered.
    for (int x = bar->width() / 2; x < bar->width() && uncovered.x() < 0; ++x) {
        if (!bar->childAt(x, middle))
            uncovered.setX(x);
    }
    QVERIFY(uncovered.x() >= 0);
    const QColor barColour = colourAt(bar, uncovered);
    QList<const StatusLabel *> labels;
    if (auto *remote = qobject_cast<MdiChildEditor *>(document))
        labels = {remote->positionLabel, remote->sizeLabel, remote->matchesLabel};
    else if (auto *alias = qobject_cast<MdiChildAliasEditor *>(document))
        labels = {alias->positionLabel, alias->sizeLabel, alias->matchesLabel};
    QCOMPARE(labels.size(), 3);
    for (const StatusLabel *label : labels) {
        QVERIFY(bar->isAncestorOf(label));
        // Its right end, which its texts leave empty.
        const QColor inside = colourAt(label, QPoint(label->width() - 2, label->height() / 2));
        QVERIFY2(inside == barColour,
                 qPrintable(QStringLiteral("%1 inside a label, %2 on the bar").arg(inside.name(), barColour.name())));
    }
}

void TestMainWindowFrame::longPathFitsTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    // Four rows in all, with each name at each width. The row names tie .mrc to a remote script
    // and .als to an alias file.
    for (int width : {1000, 640}) {
        QTest::addRow("remote script, %d px", width) << "greetings.mrc" << width;
        QTest::addRow("alias file, %d px", width) << "greetings.als" << width;
    }
}

// A file deep in folders, in a window narrower than its path, and narrower
// still than all the status labels at their smallest: the window keeps its
// width, the document window stays within it (its code view's scroll bar in
// sight), and the path label, narrower than the path, keeps the whole path as
// its text.
void TestMainWindowFrame::longPathFitsTheWindow()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QTemporaryDir folder;
    QString deep = folder.path();
    // Eight segments of 49 characters each add 392 characters to the temporary folder's path, far
    // wider than either window.
    for (int i = 0; i < 8; ++i)
        deep += QStringLiteral("/scripts for the channel bots, written over years");
    QVERIFY(QDir().mkpath(deep));
    const QString path = deep + QLatin1Char('/') + name;
    QVERIFY(TestSupport::writeFile(path, "alias greet { echo -a hello }\r\n"));
    MainWindow window;
    window.resize(width, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openScriptFile(QFileInfo(path), false, 0);
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    QWidget *document = window.tabWidget->currentWidget();
    QVERIFY(document);
    // Opening the document must not widen the window beyond the width it was given.
    QCOMPARE(window.width(), width);
    // The document window's right edge, mapped into the window, stays within its width, which
    // keeps the code view's scroll bar in sight.
    QVERIFY(document->mapTo(&window, QPoint(document->width(), 0)).x() <= window.width());
    QLabel *pathLabel = nullptr;
    if (auto *remote = qobject_cast<MdiChildEditor *>(document))
        pathLabel = remote->pathLabel;
    else if (auto *alias = qobject_cast<MdiChildAliasEditor *>(document))
        pathLabel = alias->pathLabel;
    QVERIFY(pathLabel);
    // The label keeps the full path as its text, even though it is drawn narrower than the path.
    QCOMPARE(pathLabel->text(), QFileInfo(path).filePath());
    QVERIFY(pathLabel->isVisible());
    QVERIFY(pathLabel->width() < pathLabel->fontMetrics().horizontalAdvance(path));
}

// The .moc include that follows is needed because TestMainWindowFrame declares Q_OBJECT in this
// .cpp file.
PENDRA_TEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
