// F6 and Shift+F6 in a real main window: the keyboard focus goes from the
// document to the Debug Pane's list, to the mIRC Sync tree and back, past the
// docks the user closed, to docks behind another or floating, and each pane
// takes it back where it was.

#include "mainwindow.h"
#include "mdichild_editor.h"
#include "mdihashtableviewer.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "catalogues.h"
#include "lineeditbtn.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// What the names of the table stand for.
QString nameOf(MainWindow &window, const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    if (w == window.errorView)
        return QStringLiteral("errors");
    if (w == window.messageView)
        return QStringLiteral("messages");
    if (w == window.syncTree)
        return QStringLiteral("sync");
    if (w == window.reportTabs->tabBar())
        return QStringLiteral("report tabs");
    for (MdiChildEditor *editor : window.editors) {
        if (w == editor->mainView)
            return QStringLiteral("text");
        if (w == editor->splitView)
            return QStringLiteral("split");
        if (w == editor->searchEdit)
            return QStringLiteral("find");
    }
    for (MdiHashTableViewer *viewer : window.hashViewers) {
        if (w == viewer->tableChooser)
            return QStringLiteral("tables");
    }
    // Any widget outside the named panes is shown by its class and object name, so a failing
    // comparison still says where the focus went.
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

} // namespace

class TestPaneCycle : public QObject
{
    Q_OBJECT

private slots:
    // Each row runs between fixture.start() and fixture.finish(), so files written for one row do
    // not reach the next.
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void focusGoesRound_data();
    void focusGoesRound();
    void panesNamed_data();
    void panesNamed();

private:
    WindowFixture fixture;
};

void TestPaneCycle::focusGoesRound_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("keys"); // "+" F6, "-" Shift+F6
    QTest::addColumn<QStringList>("focus"); // after each key

    QTest::newRow("forward") << "script" << "+++" << QStringList{"errors", "sync", "text"};
    QTest::newRow("backward") << "script" << "---" << QStringList{"sync", "errors", "text"};
    QTest::newRow("messages shown") << "messages" << "++" << QStringList{"messages", "sync"};
    // With the sync bar closed, the cycle has only errors and text, so the third F6 wraps back to
    // errors.
    QTest::newRow("sync bar closed") << "no sync bar" << "+++" << QStringList{"errors", "text", "errors"};
    QTest::newRow("debug pane closed") << "no debug pane" << "--" << QStringList{"sync", "text"};
    QTest::newRow("sync behind the debug pane") << "tabified" << "++-" << QStringList{"errors", "sync", "errors"};
    QTest::newRow("floating sync bar") << "floating" << "++" << QStringList{"errors", "sync"};
    QTest::newRow("split view") << "split" << "+-" << QStringList{"errors", "split"};
    QTest::newRow("find field") << "find" << "-+" << QStringList{"sync", "find"};
    QTest::newRow("report tab bar") << "report tabs" << "+-" << QStringList{"sync", "report tabs"};
    // With no document, the start is the error list, so two presses go to sync and then wrap back
    // to errors.
    QTest::newRow("no document") << "none" << "++" << QStringList{"sync", "errors"};
    QTest::newRow("hash table viewer") << "viewer" << "-" << QStringList{"tables"};
}

void TestPaneCycle::focusGoesRound()
{
    QFETCH(QString, setup);
    QFETCH(QString, keys);
    QFETCH(QStringList, focus);

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Rows "viewer" and "none" open no editor and so start on the Debug Pane's error list; every
    // other row moves the start to the new editor below.
    QWidget *start = window.errorView;
    if (setup == QLatin1String("viewer")) {
        window.createDocument(DocumentKind::HashTableViewer);
    } else if (setup != QLatin1String("none")) {
        // The file opens with a stray closing brace, so the script gives the Debug Pane at least
        // one error row, which the next check requires before the focus can land on the list.
        window.openScriptFile(QFileInfo(fixture.writeFile(QStringLiteral("a.mrc"), QStringLiteral("}\nalias a { echo 1 }\n"))),
                              false, 0);
        QVERIFY(window.errorModel->rowCount() > 0);
        // The editor just opened is the last in the list, and its text view is where F6 starts.
        MdiChildEditor *editor = window.editors.last();
        start = editor->mainView;
        if (setup == QLatin1String("split")) {
            // The slot is called by name; if the editor has no such invokable method, invokeMethod
            // returns false and the row fails here rather than starting from the wrong view.
            QVERIFY(QMetaObject::invokeMethod(editor, "split_horizontally"));
            start = editor->splitView;
        } else if (setup == QLatin1String("find")) {
            editor->openSearchBox();
            start = editor->searchEdit;
        }
    }
    if (setup == QLatin1String("messages"))
        window.reportTabs->setCurrentWidget(window.messageView);
    else if (setup == QLatin1String("no sync bar"))
        window.syncBarAction->trigger();
    else if (setup == QLatin1String("no debug pane"))
        window.debugPaneAction->trigger();
    else if (setup == QLatin1String("tabified"))
        window.tabifyDockWidget(window.syncDock, window.reportDock); // the Debug Pane in front
    else if (setup == QLatin1String("floating"))
        window.syncDock->setFloating(true);
    else if (setup == QLatin1String("report tabs"))
        start = window.reportTabs->tabBar();
    // The dock changes above take effect only once events run, so the focus is set after they have
    // settled.
    QCoreApplication::processEvents(); // the docks take their places
    // Reactivating the main window keeps the first key press from going to a floating dock made
    // active by the setup.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start->setFocus();
    // Each row checks its starting point first, so a later mismatch comes from F6 and not from the
    // setup.
    QCOMPARE(nameOf(window, QApplication::focusWidget()), nameOf(window, start));
    // For the tabified row the sync tree must really be hidden behind the Debug Pane, or the row
    // would test an ordinary visible dock.
    if (setup == QLatin1String("tabified"))
        QVERIFY(window.syncTree->visibleRegion().isEmpty());

    QStringList reached;
    for (QChar key : keys) {
        QWidget *before = QApplication::focusWidget();
        // Each character of keys is one press, sent to whatever has the focus now: "-" adds Shift,
        // anything else is a plain F6.
        QTest::keyClick(before, Qt::Key_F6, key == QLatin1Char('-') ? Qt::ShiftModifier : Qt::NoModifier);
        // A floating dock takes the focus once the desktop has made it the active window.
        QTest::qWaitFor([before] { return QApplication::focusWidget() != before; }, 2000);
        reached << nameOf(window, QApplication::focusWidget());
        // Where the user sees it.
        QVERIFY(!QApplication::focusWidget()->visibleRegion().isEmpty());
    }
    // Comparing the whole list shows every stop at once, for example "++-" from text giving
    // errors, sync, errors when the sync tree is tabified.
    QCOMPARE(reached, focus);
}

void TestPaneCycle::panesNamed_data()
{
    QTest::addColumn<QString>("catalogue");
    // One row per catalogue code, so the names are checked in every language.
    for (const QString &code : catalogueCodes())
        QTest::addRow("%s", qPrintable(code)) << code;
}

// A screen reader names the lists that F6 leads to as their tab and dock do.
void TestPaneCycle::panesNamed()
{
    QFETCH(QString, catalogue);
    // The catalogue is installed before the window is built and stays installed while installed
    // lives, so the window's texts come from it.
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    MainWindow window;
    const auto spoken = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    // Tab 0 is expected to hold the error list and tab 1 the message list.
    QCOMPARE(spoken(window.errorView), window.reportTabs->tabText(0));
    QCOMPARE(spoken(window.messageView), window.reportTabs->tabText(1));
    QCOMPARE(spoken(window.syncTree), window.syncDock->windowTitle());
    // Without this, an empty dock title would match an empty accessible name and the comparison
    // above would pass.
    QVERIFY(!window.syncDock->windowTitle().isEmpty());
}

PENDRA_TEST_MAIN(TestPaneCycle)
#include "tst_panecycle.moc"
