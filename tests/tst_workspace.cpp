/*
 * Drives the application's main window through every way a document is made, opened, saved and
 * closed, and checks the tabs, the per-kind window lists, the global recent-files list, the
 * prompts and the saved settings that result. Each test builds its own MainWindow, while init and
 * cleanup start and finish the shared WindowFixture, whose folder receives the files the tests
 * write. Dialog answers are queued on a DialogScript, or set as DialogSeam responders, before the
 * call that raises the dialog; the test then reads back the dialogs, messages and file requests it
 * recorded. Closed pages are deleted later, so tests call runDeferredDeletes before checking that
 * a window or its list entry is gone. The helpers in the anonymous namespace read tab captions,
 * compare icons, post menu picks from inside a running menu and send a drag-and-drop to the
 * window.
 */
#include "configstore.h"
#include "contextmenukey.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mdichildbuilder.h"
#include "mdihashtableviewer.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "platformlink.h"
#include "scriptfile.h"
#include "syntaxer.h"
#include "tabwidget.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Returns the captions in tab order, so a test can check the whole bar against one list; the "*"
// that marks unsaved changes is part of a caption, so "title.mrc*" and "title.mrc" differ.
QStringList tabTexts(const MainWindow &window)
{
    QStringList texts;
    for (int i = 0; i < window.tabWidget->count(); ++i)
        texts << window.tabWidget->tabText(i);
    return texts;
}

// Compares rendered 16×16 images, not QIcon identity: the tab's icon and a freshly loaded resource
// icon are different objects, and equal pixels are what show that the tab uses the expected
// resource.
bool sameIcon(const QIcon &icon, const QString &path)
{
    return icon.pixmap(16, 16).toImage() == QIcon(path).pixmap(16, 16).toImage();
}

// Resource paths of the icons the tabs are expected to carry: a writable file, a read-only file
// and a dialog designer, plus the New File chooser's hash-table image, which a hash table's tab
// reuses.
const QString fileIcon = QStringLiteral(":/tabbar/resources/img_assets/options/main/tabs/file.png");
const QString readOnlyIcon = QStringLiteral(":/tabbar/resources/img_assets/options/main/tabs/file-read-only.png");
const QString dialogIcon = QStringLiteral(":/tabbar/resources/img_assets/options/main/tabs/dialog.png");
const QString hashIcon = QStringLiteral(":/newFile/resources/img_assets/new_type/hash_table.png");

// Types at the editor's caret and so marks the window changed, which makes closing prompt; a file
// opened at stored position 0 has its caret at 0, so once saved its contents begin with "echo
// changed", which several tests check.
void modify(MdiChildEditor *win)
{
    win->mainView->insertPlainText(QStringLiteral("echo changed\n"));
}

// Answers the chooser with a kind.
void choose(DialogScript &script, int kind)
{
    // The lambda ignores the dialog and returns kind as its result; newDocument's rows give 0
    // remote script, 1 alias script, 2 hash table, 3 dialog designer and -1 nothing chosen. Tests
    // call this once per New command they expect and rely on the answers being used in that order.
    script.answerDialog([kind](QDialog *) { return kind; });
}

// Every listed window is a live page of the tab area.
bool listsHoldOnlyPages(const MainWindow &window)
{
    // Collects the four per-kind lists as plain widgets so one loop checks them all; any listed
    // window that is no longer a page of the tab widget gives index -1 and fails the check.
    QList<QWidget *> listed;
    for (auto *w : window.editors)
        listed << w;
    for (auto *w : window.aliasEditors)
        listed << w;
    for (auto *w : window.builders)
        listed << w;
    for (auto *w : window.hashViewers)
        listed << w;
    for (QWidget *w : listed) {
        if (window.tabWidget->indexOf(w) < 0)
            return false;
    }
    return true;
}

// Runs inside the next modal menu of the window and picks the entry, or closes
// the menu when the entry is empty.
void pickInMenu(MainWindow &window, const QString &entry, std::function<void()> before = {})
{
    // A menu runs its own event loop inside the call that shows it, so the pick is posted as a
    // zero-delay timer that fires once that loop runs; it must therefore be set up before the call
    // that opens the menu. The timer belongs to the window, so it cannot fire after the window is
    // gone.
    QTimer::singleShot(0, &window, [&window, entry, before] {
        // Runs first, while the menu is still open, so a test can read its entries or delete a
        // page from under it.
        if (before)
            before();
        // The one shown: the window also holds the Recent Files submenus.
        QMenu *menu = nullptr;
        // Among the window's direct child menus the last visible one is taken; if none is visible
        // the timer returns without touching anything.
        for (QMenu *shown : window.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (shown->isVisible())
                menu = shown;
        }
        if (!menu)
            return;
        // An empty entry stands for dismissing the menu without a choice, as contextMenu's "no
        // choice" row does, leaving every tab in place.
        if (entry.isEmpty()) {
            menu->close();
            return;
        }
        // Each action whose text matches becomes the active one, so with duplicate texts the last
        // match wins; Return then triggers whichever action is active.
        for (QAction *action : menu->actions()) {
            if (action->text() == entry)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Shown wide enough for every tab to be on the tab bar.
void showWide(MainWindow &window)
{
    // The size makes tabRect give the real place of each tab for tabCentre; the window is only
    // shown here, and tests that need it active or exposed wait for that themselves.
    window.resize(1200, 800);
    window.show();
}

// A drag that enters the window and drops there; true when the drop was accepted.
bool dropOn(MainWindow &window, const QList<QUrl> &urls)
{
    // Sends the two events directly instead of running a real drag; both share the one QMimeData,
    // which must live until both are handled, hence one stack frame for all of it.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events are created accepted, so the flag is cleared first; otherwise the return value would
    // read as accepted even when the window's drop handler did nothing with the drop.
    drop.setAccepted(false);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

QPoint tabCentre(const MainWindow &window, int index)
{
    // tabRect is in the bar's coordinates; the centre is mapped into the tab widget's frame, the
    // frame in which the tests pass the point to tabContextMenu.
    QTabBar *bar = window.tabWidget->tabBar();
    return bar->mapTo(window.tabWidget, bar->tabRect(index).center());
}

// An INI file of the kind: "aliases among nine sections" (an [Aliases]
// section of 1,488 lines among nine sections of other kinds, as a client's
// settings file holds its aliases), "aliases only", or "neither" (the nine
// sections without any aliases).
QString iniText(const QString &kind)
{
    // The nine non-alias sections, in file order; for the "aliases among nine sections" kind the
    // alias block is placed right after "warn", so it sits in the middle, neither first nor last.
    const char *const others[] = {"mirc", "text", "files", "warn", "options", "fonts", "windows", "dde", "about"};
    QString aliases = QStringLiteral("[Aliases]\r\n");
    for (int i = 0; i < 1488; ++i)
        aliases += QStringLiteral("n%1=a%1 echo -a line %1\r\n").arg(i);
    // Returns early with a lower-case header and one alias spread over three lines with braces, so
    // the window must keep the body lines and their leading spaces exactly.
    if (kind == QLatin1String("aliases only"))
        return QStringLiteral("[aliases]\r\nn0=greet echo -a hello\r\nn1=bye {\r\nn2=  echo -a bye\r\nn3=}\r\n");
    // Every section gets one "key=name value" line; for "neither" no alias block is ever added, so
    // the file has sections but no [script] or [aliases].
    QString text;
    for (const char *section : others) {
        text += QStringLiteral("[%1]\r\nkey=%1 value\r\n").arg(QLatin1String(section));
        // qstrcmp compares the C strings' contents, since the loop variable is a pointer and ==
        // would compare addresses.
        if (kind == QLatin1String("aliases among nine sections") && qstrcmp(section, "warn") == 0)
            text += aliases;
    }
    return text;
}

} // namespace

// Test class whose private slots QtTest runs one by one, each _data slot feeding the rows of the
// slot with the same name.
class TestWorkspace : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it, including after a test
    // that failed part-way.
    void init();
    void cleanup();

    void newDocument_data();
    void newDocument();
    void untitledNumbersShared();
    void designerCreatedDirectly();
    void openFromDialog_data();
    void openFromDialog();
    void iniFilesByTheirSections_data();
    void iniFilesByTheirSections();
    void iniSectionNames_data();
    void iniSectionNames();
    void iniSectionNamesOfNoRegularFile();
    void openShowsTabAndCaret_data();
    void openShowsTabAndCaret();
    void openAlreadyOpenActivates();
    void missingFileIsNotAnUntitledOne();
    void refusedFileLeavesItsTab();
    void recentFilesKeepTen();
    void titleFollowsChanges();
    void ampersandInTabName_data();
    void ampersandInTabName();
    void saveAndSaveAs();
    void failedSaveKeepsTheName_data();
    void failedSaveKeepsTheName();
    void saveAllSavesEveryWritable();
    void closeWithPromptAnswer_data();
    void closeWithPromptAnswer();
    void keysGoToTheDocumentShownNext_data();
    void keysGoToTheDocumentShownNext();
    void closeAllKeepsRefusingOne();
    void closeAllButActive();
    void windowGoneDuringPrompt_data();
    void windowGoneDuringPrompt();
    void tabShiftDuringPrompt();
    void pageGoneWhileMenuRuns();
    void contextMenu_data();
    void contextMenu();
    void contextMenuFromKeyboard_data();
    void contextMenuFromKeyboard();
    void shiftF10AsksForTheMenu_data();
    void shiftF10AsksForTheMenu();
    void designerDeletedAfterTabRemoved_data();
    void designerDeletedAfterTabRemoved();
    void hashViewerLeavesItsList();
    void shutDownRefusedHalfWay();
    void dragEnter_data();
    void dragEnter();
    void dropOpensExistingFiles();
    void dropAbort();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void refreshKeepsModifiedMarks();
    void samePathWindowsKeepEachOthersFindings();

private:
    // The one fixture all tests share; files written through writeFile or filePath land in its
    // folder.
    WindowFixture fixture;
};

// Starts the fixture for the test about to run; every test depends on it, for files and for
// recentFiles.
void TestWorkspace::init()
{
    fixture.start();
}

// Finishes the fixture after each test, whether or not the test passed.
void TestWorkspace::cleanup()
{
    fixture.finish();
}

// Each row names the chooser's answer, the class of the page expected, its caption and icon, the
// untitled counter afterwards and the titles of any message boxes.
void TestWorkspace::newDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("tabText");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("untitledCount");
    QTest::addColumn<QStringList>("messages");

    QTest::addRow("remote script") << 0 << "MdiChildEditor" << "Untitled1" << fileIcon << 1 << QStringList();
    QTest::addRow("alias script") << 1 << "MdiChildAliasEditor" << "Untitled1" << fileIcon << 1 << QStringList();
    // A hash table's caption is fixed, so it takes no untitled number and the counter stays at 0;
    // the designer row also expects its "Unsupported Feature" notice.
    QTest::addRow("hash table") << 2 << "MdiHashTableViewer" << "Hash Table" << hashIcon << 0 << QStringList();
    QTest::addRow("dialog designer") << 3 << "MdiChildBuilder" << "Untitled1" << dialogIcon << 1
                                     << QStringList{"Unsupported Feature"};
    // Both -1 (nothing chosen) and an unknown kind 7 are expected to create no page and leave the
    // counter at 0.
    QTest::addRow("nothing chosen") << -1 << "" << "" << "" << 0 << QStringList();
    QTest::addRow("unknown kind") << 7 << "" << "" << "" << 0 << QStringList();
}

void TestWorkspace::newDocument()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(QString, tabText);
    QFETCH(QString, icon);
    QFETCH(int, untitledCount);
    QFETCH(QStringList, messages);

    // The window is never shown here; creating documents needs no visible window.
    MainWindow window;
    DialogScript script;
    choose(script, kind);
    window.newFile();

    // Exactly one chooser per File > New, whatever the answer, including the answers that create
    // nothing.
    QCOMPARE(script.dialogs, QStringList{"NewProjectDialog"});
    QStringList titles;
    for (const DialogSeam::Message &message : script.messages)
        titles << message.title;
    QCOMPARE(titles, messages);
    QCOMPARE(window.untitledCount, untitledCount);
    // Summing all four lists makes a stray entry in any of them fail the count, not just in the
    // list of the expected kind.
    const int documents =
        window.editors.size() + window.aliasEditors.size() + window.hashViewers.size() + window.builders.size();
    if (className.isEmpty()) {
        QCOMPARE(documents, 0);
        QCOMPARE(window.tabWidget->count(), 0);
        QVERIFY(!window.currentDocument);
        return;
    }
    QCOMPARE(documents, 1);
    QCOMPARE(window.tabWidget->count(), 1);
    QCOMPARE(window.currentDocument, window.tabWidget->widget(0));
    QCOMPARE(QString::fromLatin1(window.currentDocument->metaObject()->className()), className);
    QCOMPARE(window.tabWidget->tabText(0), tabText);
    QVERIFY(sameIcon(window.tabWidget->tabIcon(0), icon));
    // An untitled remote script's file path is its caption, "Untitled1", and it starts empty and
    // unchanged.
    if (auto *win = qobject_cast<MdiChildEditor *>(window.currentDocument)) {
        QCOMPARE(win->fileInfo().filePath(), tabText);
        QVERIFY(win->mainView->document()->isEmpty());
        QVERIFY(!win->modified);
    }
}

// Six New commands: remote, alias, hash, designer, nothing, remote. The number is shared across
// kinds: remote 1, alias 2, designer 3, last remote 4; the hash table and the empty answer take
// none, giving five tabs and a counter of 4.
void TestWorkspace::untitledNumbersShared()
{
    MainWindow window;
    DialogScript script;
    for (int kind : {0, 1, 2, 3, -1, 0})
        choose(script, kind);
    for (int i = 0; i < 6; ++i)
        window.newFile();
    QCOMPARE(tabTexts(window),
             (QStringList{"Untitled1", "Untitled2", "Hash Table", "Untitled3", "Untitled4"}));
    QCOMPARE(window.untitledCount, 4);
    QCOMPARE(window.editors.size(), 2);
    // The last document created is the current one, at index 4.
    QCOMPARE(window.currentDocument, window.tabWidget->widget(4));
}

// No chooser entry creates a dialog designer; created directly, it first says
// that the feature is unfinished, then opens as the next untitled document.
void TestWorkspace::designerCreatedDirectly()
{
    // A remote script is made first, so the directly created designer becomes the second untitled
    // document.
    MainWindow window;
    DialogScript script;
    choose(script, 0);
    window.newFile();
    QList<DialogSeam::Message> boxes;
    int tabsAtBox = -1;
    // Installed after newFile so only the designer's notice reaches it; it records how many tabs
    // exist when the box appears.
    DialogSeam::setMessageResponder([&](const DialogSeam::Message &message) {
        boxes << message;
        tabsAtBox = window.tabWidget->count();
        return QMessageBox::Ok;
    });
    window.createDocument(DocumentKind::DialogDesigner);

    QCOMPARE(script.dialogs, QStringList{"NewProjectDialog"}); // only File > New asked
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, DialogSeam::MessageKind::Information);
    QCOMPARE(boxes[0].title, QStringLiteral("Unsupported Feature"));
    QCOMPARE(boxes[0].text, QStringLiteral("This feature is currently in pre-alpha stage of development.\n"
                                           "(Please do not report any related bugs.)"));
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // One tab when the box is shown means the notice comes before the designer's own tab is added.
    QCOMPARE(tabsAtBox, 1);
    QCOMPARE(window.builders.size(), 1);
    MdiChildBuilder *designer = window.builders[0];
    QCOMPARE(window.currentDocument, designer);
    QCOMPARE(window.tabWidget->indexOf(designer), 1);
    QCOMPARE(window.tabWidget->tabText(1), QStringLiteral("Untitled2"));
    QVERIFY(sameIcon(window.tabWidget->tabIcon(1), dialogIcon));
    QCOMPARE(window.untitledCount, 2);
    // A new designer starts with a single sub-window in its MDI area.
    QCOMPARE(designer->mdiArea->subWindowList().size(), 1);
}

void TestWorkspace::openFromDialog_data()
{
    QTest::addColumn<bool>("readOnlyCommand");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("caption");

    // The read-only command adds "(Read-Only)" to the caption; the cancelled rows give the file
    // dialog no answer, which the test treats as a cancel.
    QTest::addRow("open") << false << false << "Select File To Open";
    QTest::addRow("open read-only") << true << false << "Select File To Open (Read-Only)";
    QTest::addRow("open cancelled") << false << true << "Select File To Open";
    QTest::addRow("read-only cancelled") << true << true << "Select File To Open (Read-Only)";
}

void TestWorkspace::openFromDialog()
{
    QFETCH(bool, readOnlyCommand);
    QFETCH(bool, cancel);
    QFETCH(QString, caption);

    // The [script] section's "n0=" key is dropped on opening, so the editor text begins with
    // "alias x echo x".
    const QString path = fixture.writeFile(QStringLiteral("one.ini"), QStringLiteral("[script]\nn0=alias x echo x\n"));
    MainWindow window;
    DialogScript script;
    if (!cancel)
        script.answerFile(path);
    if (readOnlyCommand)
        window.openFromFileRO();
    else
        window.openFromFile();

    QCOMPARE(script.fileRequests.size(), 1);
    QCOMPARE(script.fileRequests[0].kind, DialogSeam::FileKind::Open);
    QCOMPARE(script.fileRequests[0].caption, caption);
    // The request starts in no particular directory and offers both script extensions as filters.
    QCOMPARE(script.fileRequests[0].directory, QString());
    QCOMPARE(script.fileRequests[0].filter, QStringLiteral("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    if (cancel) {
        QCOMPARE(window.tabWidget->count(), 0);
        // A cancelled open creates no tab and adds nothing to recentFiles.
        QVERIFY(recentFiles.isEmpty());
        return;
    }
    // An .ini file opens in a remote-script window too.
    QCOMPARE(window.editors.size(), 1);
    // The editor's read-only state follows which command was used, not anything in the file.
    QCOMPARE(window.editors[0]->currentEditor()->isReadOnly(), readOnlyCommand);
    QVERIFY(window.editors[0]->mainView->toPlainText().startsWith(QStringLiteral("alias x echo x")));
    // A successful open puts exactly this path into recentFiles.
    QCOMPARE(recentFiles, QStringList{path});
}

void TestWorkspace::iniFilesByTheirSections_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");

    // Five ways of opening times three kinds of file gives fifteen rows.
    for (const char *path : {"open", "open read-only", "drop", "recent files", "reopening at start"}) {
        for (const char *kind : {"aliases among nine sections", "aliases only", "neither"})
            QTest::addRow("%s, %s", path, kind) << path << kind;
    }
}

// An INI file with aliases and no script opens in an alias-file window on
// every path a user opens a file by, and is checked as aliases; one with
// several sections and neither opens nothing and says which sections it holds.
void TestWorkspace::iniFilesByTheirSections()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);

    const QString file = fixture.writeFile(QStringLiteral("found.ini"), iniText(kind));
    DialogScript script;
    std::unique_ptr<MainWindow> window;
    // For "reopening at start" the saved list is written before the window exists, so the window's
    // constructor finds the file among those to reopen.
    if (path == QLatin1String("reopening at start")) {
        QSettings general(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"),
                          QStringLiteral("general"));
        general.setValue(QStringLiteral("rmt_saved/file_0"), file);
        general.setValue(QStringLiteral("rmt_saved/file_pos_0"), 1);
    }
    // Constructed only now, after the settings above, so the start-up reopening sees them.
    window = std::make_unique<MainWindow>();
    showWide(*window);
    // "open" and "open read-only" take the file from the queued answer; the other paths need no
    // dialog.
    if (path == QLatin1String("open") || path == QLatin1String("open read-only")) {
        script.answerFile(file);
        if (path == QLatin1String("open"))
            window->openFromFile();
        else
            window->openFromFileRO();
    } else if (path == QLatin1String("drop")) {
        QVERIFY(dropOn(*window, {QUrl::fromLocalFile(file)}));
    } else if (path == QLatin1String("recent files")) {
        // The first menu-bar menu is File; emitting aboutToShow rebuilds its Recent Files submenu
        // from recentFiles, whose first entry is then triggered.
        recentFiles = QStringList{file}; // as a run that opened it as a script left it
        emit window->menuBar()->actions().first()->menu()->aboutToShow(); // File opens
        window->recentFilesAction->menu()->actions().first()->trigger();
    }

    // No remote-script window on any path: a file with aliases and no [script] goes to an alias
    // window, and one with neither goes nowhere.
    QVERIFY(window->editors.isEmpty());
    // The warning names every section in file order, each in brackets.
    if (kind == QLatin1String("neither")) {
        QCOMPARE(window->tabWidget->count(), 0);
        QVERIFY(window->aliasEditors.isEmpty());
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Warning);
        QCOMPARE(script.messages[0].title, QStringLiteral("Not a Script File"));
        QCOMPARE(script.messages[0].text,
                 QStringLiteral("found.ini holds neither a [script] nor an [aliases] section, so it was not opened.\n"
                                "Its sections: [mirc], [text], [files], [warn], [options], [fonts], [windows], [dde], "
                                "[about]"));
        return;
    }
    // A file with aliases raises no message, on any path.
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(window->aliasEditors.size(), 1);
    MdiChildAliasEditor *win = window->aliasEditors[0];
    QCOMPARE(window->tabWidget->currentWidget(), win);
    QCOMPARE(win->fileInfo().absoluteFilePath(), QFileInfo(file).absoluteFilePath());
    // Only "open read-only" gives a read-only view; reopening at start, drop and recent files all
    // open writable.
    QCOMPARE(win->currentEditor()->isReadOnly(), path == QLatin1String("open read-only"));
    // The text ends with a newline, so splitting gives a trailing empty string: four lines plus ""
    // for "aliases only", 1,488 plus "" (1,489) for the long section.
    const QStringList lines = win->mainView->toPlainText().split(QLatin1Char('\n'));
    if (kind == QLatin1String("aliases only")) {
        QCOMPARE(lines, (QStringList{"greet echo -a hello", "bye {", "  echo -a bye", "}", ""}));
    } else {
        // Entry 1487 is the last alias; index 1488 is the trailing empty string.
        QCOMPARE(lines.size(), 1489);
        QCOMPARE(lines.first(), QStringLiteral("a0 echo -a line 0"));
        QCOMPARE(lines.at(1487), QStringLiteral("a1487 echo -a line 1487"));
    }
    // Checked as aliases: every line is a good alias.
    QCOMPARE(window->errorModel->rowCount(), 0);
}

void TestWorkspace::iniSectionNames_data()
{
    // Raw bytes, so line endings, encodings and size are exactly as listed.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    // Duplicates are dropped without regard to case, keeping the first spelling: "[Aliases]" then
    // "[aliases]" yields "Aliases" once.
    QTest::addRow("in file order, once each") << QByteArray("[warn]\r\nk=v\r\n[Aliases]\r\nn0=a\r\n[aliases]\r\n[mirc]\r\n")
                                               << QStringList{"warn", "Aliases", "mirc"};
    // A bracketed word inside a key's value, or after leading text, is no section header.
    QTest::addRow("an entry holding brackets") << QByteArray("[script]\nn0=[foo]\n n1 [bar]\n") << QStringList{"script"};
    // Lone CR ends lines too, spaces inside the brackets are trimmed, and an unclosed "[two" still
    // counts as a section.
    QTest::addRow("lone CR line ends, spaces") << QByteArray("[ one ]\rx=1\r[two\r") << QStringList{"one", "two"};
    // Bytes that are not valid UTF-8 are read as Windows-1252, so the 0xE8 byte becomes "è".
    QTest::addRow("Windows-1252") << QByteArray("[R\xe8gles]\r\nk=v\r\n") << QStringList{QString::fromUtf8("Règles")};
    // A UTF-8 byte-order mark before the first header is skipped.
    QTest::addRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf[aliases]\r\n") << QStringList{"aliases"};
    QTest::addRow("no section") << QByteArray("n0=echo\r\n") << QStringList();
    // The file is 11 bytes above ScriptFile::sizeLimit, and such a file gives no names at all.
    QTest::addRow("above the size limit") << QByteArray("[aliases]\r\n") + QByteArray(ScriptFile::sizeLimit, 'x')
                                          << QStringList();
}

void TestWorkspace::iniSectionNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);

    // Written through QFile so the bytes reach the disk unchanged; the write must return the full
    // length before the names are read.
    QFile out(fixture.filePath(QStringLiteral("names.ini")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), qint64(bytes.size()));
    out.close();
    QCOMPARE(ScriptFile::sectionNames(QFileInfo(out.fileName())), names);
}

// Neither a folder nor a pipe is read: a pipe with no writer would never answer.
void TestWorkspace::iniSectionNamesOfNoRegularFile()
{
    // mkfifo makes a named pipe readable and writable by its owner; reading it with no writer
    // attached would block.
    const QString pipe = fixture.filePath(QStringLiteral("pipe.ini"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(ScriptFile::sectionNames(QFileInfo(pipe)).isEmpty());
    // A folder named like an INI file must give no names either.
    QVERIFY(QDir().mkdir(fixture.filePath(QStringLiteral("folder.ini"))));
    QVERIFY(ScriptFile::sectionNames(QFileInfo(fixture.filePath(QStringLiteral("folder.ini")))).isEmpty());
}

void TestWorkspace::openShowsTabAndCaret_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("cursorPos");
    QTest::addColumn<int>("caret");

    // A stored position maps to the caret one before it, with 0 staying 0: stored 1 gives 0, 6
    // gives 5, 3 gives 2.
    QTest::addRow("writable, start") << false << 0 << 0;
    QTest::addRow("writable, stored 1") << false << 1 << 0;
    QTest::addRow("writable, stored 6") << false << 6 << 5;
    QTest::addRow("read-only, stored 3") << true << 3 << 2;
}

void TestWorkspace::openShowsTabAndCaret()
{
    QFETCH(bool, readOnly);
    QFETCH(int, cursorPos);
    QFETCH(int, caret);

    // The text is 21 characters, so every stored position here falls inside it.
    const QString path = fixture.writeFile(QStringLiteral("caret.mrc"), QStringLiteral("alias a {\n  echo a\n}\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(path), readOnly, cursorPos);

    QCOMPARE(window.tabWidget->count(), 1);
    QCOMPARE(window.tabWidget->tabText(0), QStringLiteral("caret.mrc"));
    // A read-only open swaps the tab's icon to the read-only file icon.
    QVERIFY(sameIcon(window.tabWidget->tabIcon(0), readOnly ? readOnlyIcon : fileIcon));
    MdiChildEditor *win = window.editors.value(0);
    QVERIFY(win);
    QCOMPARE(window.currentDocument, win);
    QCOMPARE(win->currentEditor()->isReadOnly(), readOnly);
    QCOMPARE(win->currentEditor()->textCursor().position(), caret);
    QVERIFY(!win->modified);
}

void TestWorkspace::openAlreadyOpenActivates()
{
    // The caret of the first file is moved to 4, then the second file becomes current, then the
    // first is rewritten on disk behind the open window.
    const QString first = fixture.writeFile(QStringLiteral("first.mrc"), QStringLiteral("alias a {\n  echo a\n}\n"));
    const QString second = fixture.writeFile(QStringLiteral("second.mrc"), QStringLiteral("alias b echo b\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(first), false, 0);
    MdiChildEditor *win = window.editors[0];
    QTextCursor cursor = win->mainView->textCursor();
    cursor.setPosition(4);
    win->mainView->setTextCursor(cursor);
    window.openScriptFile(QFileInfo(second), false, 0);
    fixture.writeFile(QStringLiteral("first.mrc"), QStringLiteral("changed on disk\n"));

    // The same file through another spelling of its path.
    window.openScriptFile(QFileInfo(fixture.folder() + QStringLiteral("/./first.mrc")), false, 9);
    // Opening the same file again through the "/./" spelling creates no window; it makes the
    // existing one current, keeps its text without rereading the disk, keeps its caret at 4 though
    // 9 was asked for, and leaves recentFiles as it was.
    QCOMPARE(window.editors.size(), 2);
    QCOMPARE(window.currentDocument, win);
    QCOMPARE(win->mainView->toPlainText(), QStringLiteral("alias a {\n  echo a\n}\n"));
    QCOMPARE(win->mainView->textCursor().position(), 4);
    QCOMPARE(recentFiles, (QStringList{first, second}));
}

void TestWorkspace::missingFileIsNotAnUntitledOne()
{
    // An untitled document exists first, so a missing file that took an untitled name would show
    // as Untitled2.
    MainWindow window;
    DialogScript script;
    choose(script, 0);
    window.newFile();
    const QString gone = fixture.filePath(QStringLiteral("gone.mrc"));
    window.openScriptFile(QFileInfo(gone), false, 0);
    const QString goneToo = fixture.filePath(QStringLiteral("gone-too.mrc"));
    window.openScriptFile(QFileInfo(goneToo), false, 0);

    // Files that do not exist still open as editors captioned with their file names.
    QCOMPARE(tabTexts(window), (QStringList{"Untitled1", "gone.mrc", "gone-too.mrc"}));
    QCOMPARE(window.currentDocument, window.tabWidget->widget(2));
    QCOMPARE(window.editors.size(), 3);
    // The same missing path again is the window already showing it.
    window.openScriptFile(QFileInfo(gone), false, 0);
    // The missing path reopened finds its existing window at index 1 rather than making a fourth
    // editor.
    QCOMPARE(window.editors.size(), 3);
    QCOMPARE(window.currentDocument, window.tabWidget->widget(1));
}

void TestWorkspace::refusedFileLeavesItsTab()
{
    // fromLatin1 with an explicit length of 9 keeps the embedded NUL byte, which makes the file a
    // binary one for the editor.
    const QString path = fixture.writeFile(QStringLiteral("binary.mrc"), QString::fromLatin1("echo a\0b\n", 9));
    MainWindow window;
    DialogScript script;
    script.answerMessage(QMessageBox::Ok);
    window.openScriptFile(QFileInfo(path), false, 0);

    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].title, QStringLiteral("Invalid File Format Detected"));
    // The refused editor's tab is still there right after the message; it goes only once the
    // deferred deletion runs.
    QCOMPARE(window.tabWidget->count(), 1);
    // QPointer clears itself when the editor is deleted, which is how the test sees the deletion.
    QPointer<MdiChildEditor> win = window.editors.value(0);
    QVERIFY(win);
    runDeferredDeletes();
    QVERIFY(!win);
    QVERIFY(window.editors.isEmpty());
    QCOMPARE(window.tabWidget->count(), 0);
    QVERIFY(!window.currentDocument);
    // The path was added to recentFiles even though the file was refused.
    QCOMPARE(recentFiles, QStringList{path});
}

void TestWorkspace::recentFilesKeepTen()
{
    MainWindow window;
    QStringList paths;
    // Eleven files; only the first ten are opened, leaving f10 for pushing the list past its
    // limit.
    for (int i = 0; i < 11; ++i)
        paths << fixture.writeFile(QStringLiteral("f%1.mrc").arg(i), QStringLiteral("alias f%1 echo\n").arg(i));
    for (int i = 0; i < 10; ++i)
        window.openScriptFile(QFileInfo(paths[i]), false, 0);
    // Closing and deleting every window first makes the reopen below go through the list again
    // instead of activating a live window.
    window.closeAllFiles();
    runDeferredDeletes();
    // A listed file opened again keeps its place.
    window.openScriptFile(QFileInfo(paths[3]), false, 0);
    // Reopening f3 leaves the order f0 to f9 unchanged; opening f10 then drops f0 from the front
    // and appends f10 at the end, giving f1 to f10.
    QCOMPARE(recentFiles, paths.mid(0, 10));
    window.openScriptFile(QFileInfo(paths[10]), false, 0);
    QCOMPARE(recentFiles, paths.mid(1, 10));
    // Alias files never enter the list.
    window.openAliasFile(QFileInfo(fixture.writeFile(QStringLiteral("aliases.ini"), QStringLiteral("[aliases]\n"))), false,
                         0);
    // The alias file leaves the list unchanged, though its window is opened.
    QCOMPARE(recentFiles, paths.mid(1, 10));
    QCOMPARE(window.aliasEditors.size(), 1);
}

void TestWorkspace::titleFollowsChanges()
{
    // One file on disk and one untitled alias document, both changed, each caption then ending in
    // "*".
    const QString path = fixture.writeFile(QStringLiteral("title.mrc"), QStringLiteral("alias t echo t\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    DialogScript script;
    choose(script, 1);
    window.newFile();
    auto *alias = window.aliasEditors[0];
    alias->mainView->insertPlainText(QStringLiteral("t echo t"));
    modify(window.editors[0]);
    QCOMPARE(tabTexts(window), (QStringList{"title.mrc*", "Untitled1*"}));
    // save acts on the current tab, so only the first caption loses its "*".
    window.tabWidget->setCurrentIndex(0);
    window.save();
    QCOMPARE(tabTexts(window), (QStringList{"title.mrc", "Untitled1*"}));
}

void TestWorkspace::ampersandInTabName_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addRow("as opened") << false;
    QTest::addRow("marked changed") << true;
}

// The tab of R&D.mrc shows the name as written, also once it is marked
// changed: the D is no key of the tab, and Alt+D leaves the current tab where
// it is.
void TestWorkspace::ampersandInTabName()
{
    QFETCH(bool, changed);
    // An "&" in tab text would normally make the next letter a keyboard mnemonic of the tab.
    const QString name = QStringLiteral("R&D.mrc");
    MainWindow window;
    showWide(window);
    // The window must be active for Alt+D to go through its shortcut handling.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.openScriptFile(QFileInfo(fixture.writeFile(name, QStringLiteral("alias a { }\n"))), false, 0);
    if (changed)
        window.editors.first()->mainView->insertPlainText(QStringLiteral("; more\n"));
    window.openScriptFile(QFileInfo(fixture.writeFile(QStringLiteral("other.mrc"), QStringLiteral("alias b { }\n"))),
                          false, 0);
    QWidget *other = window.tabWidget->currentWidget();
    QCOMPARE(other, window.editors.last());
    // Alt+D is sent to the window; if the "D" were a mnemonic, the R&D tab would become current.
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(window.tabWidget->currentWidget(), other);
    QCOMPARE(window.editors.first()->fileInfo().fileName(), name);
}

void TestWorkspace::saveAndSaveAs()
{
    // The file is opened at position 0, so the inserted text sits at the start of the saved file.
    const QString path = fixture.writeFile(QStringLiteral("save.mrc"), QStringLiteral("alias s echo s\n"));
    const QString other = fixture.filePath(QStringLiteral("other.mrc"));
    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    MdiChildEditor *win = window.editors[0];
    modify(win);
    window.save();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("echo changed"));

    // saveAs asks with a Save request, writes the new path, renames the tab and repoints the
    // window's file.
    DialogScript script;
    script.answerFile(other);
    window.saveAs();
    QCOMPARE(script.fileRequests.size(), 1);
    QCOMPARE(script.fileRequests[0].kind, DialogSeam::FileKind::Save);
    QVERIFY(QFileInfo::exists(other));
    QCOMPARE(window.tabWidget->tabText(0), QStringLiteral("other.mrc"));
    QCOMPARE(win->fileInfo().absoluteFilePath(), other);

    // A page that is no script window saves nothing.
    choose(script, 2);
    // With a hash table current, save and saveAs ask nothing, so the request count stays at one.
    window.newFile();
    window.save();
    window.saveAs();
    QCOMPARE(script.fileRequests.size(), 1);
}

void TestWorkspace::failedSaveKeepsTheName_data()
{
    // Stored as int and cast back to DocumentKind in the test.
    QTest::addColumn<int>("kind"); // DocumentKind
    QTest::addColumn<bool>("untitled");
    QTest::addRow("Save As of a remote script") << int(DocumentKind::RemoteScript) << false;
    QTest::addRow("Save As of an alias file") << int(DocumentKind::AliasScript) << false;
    QTest::addRow("first save of an untitled remote script") << int(DocumentKind::RemoteScript) << true;
    QTest::addRow("first save of an untitled alias file") << int(DocumentKind::AliasScript) << true;
}

// A save under a new name that cannot be written (its folder is gone) leaves
// the document under its old name, its "*" in the tab and its rows in the
// Error List; the next save goes where the document came from, or asks again.
void TestWorkspace::failedSaveKeepsTheName()
{
    QFETCH(int, kind);
    QFETCH(bool, untitled);
    const bool remote = kind == int(DocumentKind::RemoteScript);
    // A line with a finding in either kind of file.
    const QString line = remote ? QStringLiteral("alias x echo $left(1)\n") : QStringLiteral("x echo $left(1)\n");
    // The file holds the line once; it is inserted once more below, so a successful save later
    // writes the line twice.
    const QString path = fixture.writeFile(QStringLiteral("kept.mrc"), line);
    MainWindow window;
    DialogScript script;
    if (untitled)
        window.createDocument(DocumentKind(kind));
    else if (remote)
        window.openScriptFile(QFileInfo(path), false, 0);
    else
        window.openAliasFile(QFileInfo(path), false, 0);
    QWidget *page = window.tabWidget->currentWidget();
    // Both lambdas cast the current page to whichever window class it is; a page that is not a
    // remote script is taken to be an alias editor.
    const auto fileOf = [&] {
        if (auto *win = qobject_cast<MdiChildEditor *>(page))
            return win->fileInfo();
        return qobject_cast<MdiChildAliasEditor *>(page)->fileInfo();
    };
    const auto isNew = [&] {
        if (auto *win = qobject_cast<MdiChildEditor *>(page))
            return win->isNew;
        return qobject_cast<MdiChildAliasEditor *>(page)->isNew;
    };
    MslTextEditor *view = remote ? qobject_cast<MdiChildEditor *>(page)->currentEditor()
                                 : qobject_cast<MdiChildAliasEditor *>(page)->currentEditor();
    view->insertPlainText(line);
    const QString name = untitled ? QStringLiteral("Untitled1") : QStringLiteral("kept.mrc");
    QCOMPARE(window.tabWidget->tabText(0), name + QLatin1Char('*'));
    // The path before the failed save, for comparing with every place the document's name shows
    // afterwards.
    const QString shownPath = fileOf().absoluteFilePath();
    QVERIFY(window.errorModel->rowCount() > 0);

    // The "gone" folder does not exist, so writing there fails.
    const QString nowhere = fixture.filePath(QStringLiteral("gone/new.mrc"));
    script.answerFile(nowhere);
    // An untitled document asks for a name on its first save; a titled one asks only through Save
    // As.
    if (untitled)
        window.save();
    else
        window.saveAs();
    QCOMPARE(script.messages.size(), 1); // the save error
    QVERIFY(!QFileInfo::exists(nowhere));
    QCOMPARE(window.tabWidget->tabText(0), name + QLatin1Char('*'));
    QCOMPARE(fileOf().absoluteFilePath(), shownPath);
    QCOMPARE(isNew(), untitled);
    // Every Error List row still names the old path in its first column.
    for (int row = 0; row < window.errorModel->rowCount(); ++row)
        QCOMPARE(window.errorModel->item(row, 0)->text(), shownPath);

    // The untitled document asks again and gets no answer, so it is cancelled; the titled one
    // writes to its original path without asking and loses its "*".
    window.save();
    if (untitled) {
        QCOMPARE(script.fileRequests.size(), 2); // asked again, cancelled
    } else {
        QCOMPARE(script.fileRequests.size(), 1);
        QCOMPARE(TestSupport::readFile(path), (line + line).toUtf8());
        QCOMPARE(window.tabWidget->tabText(0), name);
    }
}

void TestWorkspace::saveAllSavesEveryWritable()
{
    // Two of the files are deleted from disk below, so their reappearance proves saveAll wrote
    // documents that had no changes too.
    const QString unchanged = fixture.writeFile(QStringLiteral("unchanged.mrc"), QStringLiteral("alias u echo u\n"));
    const QString changed = fixture.writeFile(QStringLiteral("changed.mrc"), QStringLiteral("alias c echo c\n"));
    const QString alias = fixture.writeFile(QStringLiteral("aliases.ini"), QStringLiteral("[aliases]\nn0=a echo a\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(unchanged), false, 0);
    window.openScriptFile(QFileInfo(changed), false, 0);
    window.openAliasFile(QFileInfo(alias), false, 0);
    modify(window.editors[1]);
    DialogScript script;
    choose(script, 0);
    window.newFile();
    // Only the files of unchanged documents are removed; the changed one stays on disk to be
    // overwritten.
    for (const QString &path : {unchanged, alias})
        QVERIFY(QFile::remove(path));

    window.saveAll();
    QVERIFY(QFileInfo::exists(unchanged));
    QVERIFY(QFileInfo::exists(alias));
    QFile file(changed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("echo changed"));
    // The untitled document asks for a name (cancelled here).
    QCOMPARE(script.fileRequests.size(), 1);
    // The request is for saving, the untitled document's first save.
    QCOMPARE(script.fileRequests[0].kind, DialogSeam::FileKind::Save);
    QCOMPARE(tabTexts(window), (QStringList{"unchanged.mrc", "changed.mrc", "aliases.ini", "Untitled1"}));
}

void TestWorkspace::closeWithPromptAnswer_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    // Save and Discard let the page close, Cancel keeps it; with four commands this gives twelve
    // rows.
    const struct {
        const char *name;
        QMessageBox::StandardButton button;
        bool closes;
    } answers[] = {{"save", QMessageBox::Save, true},
                   {"discard", QMessageBox::Discard, true},
                   {"cancel", QMessageBox::Cancel, false}};
    for (const char *command : {"tab button", "close file", "close all", "menu close"}) {
        for (const auto &a : answers)
            QTest::addRow("%s, %s", command, a.name) << command << int(a.button) << a.closes;
    }
}

void TestWorkspace::closeWithPromptAnswer()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    const QString path = fixture.writeFile(QStringLiteral("close.mrc"), QStringLiteral("alias c echo c\n"));
    // One changed remote script; each command closes the same tab and prompts once.
    MainWindow window;
    showWide(window);
    window.openScriptFile(QFileInfo(path), false, 0);
    QPointer<MdiChildEditor> win = window.editors[0];
    modify(win);
    DialogScript script;
    script.answerMessage(QMessageBox::StandardButton(answer));
    if (command == QLatin1String("tab button"))
        window.tabCloseRequested(0);
    else if (command == QLatin1String("close file"))
        window.closeFile();
    else if (command == QLatin1String("close all"))
        window.closeAllFiles();
    else {
        // The menu pick is posted before tabContextMenu runs the menu.
        pickInMenu(window, QStringLiteral("Close"));
        window.tabContextMenu(tabCentre(window, 0));
    }

    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].title, QStringLiteral("Save Changes?"));
    QCOMPARE(script.messages[0].text, QStringLiteral("Do you want to save changes you have made to close.mrc?"));
    runDeferredDeletes();
    // The editor is deleted exactly when the answer lets it close.
    QCOMPARE(win.isNull(), closes);
    QCOMPARE(window.editors.size(), closes ? 0 : 1);
    QCOMPARE(window.tabWidget->count(), closes ? 0 : 1);
    // currentDocument goes to null once the last page closes.
    QCOMPARE(window.currentDocument, closes ? nullptr : win.data());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file begins with the inserted text only when the answer was Save; Discard leaves the
    // disk untouched.
    QCOMPARE(file.readAll().startsWith("echo changed"), answer == QMessageBox::Save);
}

void TestWorkspace::keysGoToTheDocumentShownNext_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus");  // where the keys were: "c.mrc" or "error list"
    QTest::addColumn<bool>("closes");    // c.mrc
    QTest::addColumn<QString>("keysGo"); // where they go afterwards

    // Three documents, c.mrc current; closing it shows b.ini.
    QTest::addRow("Ctrl+W") << "ctrl+w" << "c.mrc" << true << "b.ini";
    // The close button's request for tab 2, which is c.mrc.
    QTest::addRow("the tab's close button") << "tab button" << "c.mrc" << true << "b.ini";
    QTest::addRow("the tab's menu") << "menu close" << "c.mrc" << true << "b.ini";
    QTest::addRow("changes saved at the prompt") << "save and close" << "c.mrc" << true << "b.ini";
    // a.mrc, closed too, goes after c.mrc and is passed over.
    QTest::addRow("Close All, b.ini kept by its prompt") << "close all" << "c.mrc" << true << "b.ini";
    QTest::addRow("prompt cancelled") << "cancel" << "c.mrc" << false << "c.mrc";
    QTest::addRow("another tab closed") << "other tab" << "c.mrc" << false << "c.mrc";
    // Ctrl+W pressed while the Error List has focus still closes c.mrc, and the keys stay in the
    // list.
    QTest::addRow("closed from the Error List") << "ctrl+w" << "error list" << true << "error list";
}

// The document that held the keys goes, and the one shown in its place takes
// them, as a switch of tabs gives them; keys that were elsewhere stay there.
void TestWorkspace::keysGoToTheDocumentShownNext()
{
    QFETCH(QString, command);
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    QFETCH(QString, keysGo);

    MainWindow window;
    showWide(window);
    // Set by hand so focusWidget reports the widget given focus without waiting for the desktop.
    QApplication::setActiveWindow(&window);
    window.openScriptFile(QFileInfo(fixture.writeFile(QStringLiteral("a.mrc"), QStringLiteral("alias a echo a\n"))),
                          false, 0);
    window.openAliasFile(QFileInfo(fixture.writeFile(QStringLiteral("b.ini"), QStringLiteral("[aliases]\nn0=b echo b\n"))),
                         false, 0);
    window.openScriptFile(QFileInfo(fixture.writeFile(QStringLiteral("c.mrc"), QStringLiteral("alias c echo c\n"))),
                          false, 0);
    MslTextEditor *b = window.aliasEditors[0]->mainView;
    // Held by QPointer because this editor is deleted when c.mrc closes, and the later check reads
    // it.
    QPointer<MslTextEditor> c = window.editors[1]->mainView;
    // Names from the data rows mapped to the widgets that can hold focus.
    const QHash<QString, QWidget *> places{{"b.ini", b}, {"c.mrc", c}, {"error list", window.errorView}};
    places[focus]->setFocus();
    QCOMPARE(QApplication::focusWidget(), places[focus]);

    DialogScript script;
    if (command == QLatin1String("ctrl+w")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    } else if (command == QLatin1String("tab button")) {
        window.tabCloseRequested(2);
    } else if (command == QLatin1String("menu close")) {
        pickInMenu(window, QStringLiteral("Close"));
        window.tabContextMenu(tabCentre(window, 2));
        QApplication::setActiveWindow(&window); // as the desktop does once the menu is gone
    } else if (command == QLatin1String("save and close") || command == QLatin1String("cancel")) {
        // A typed "x" makes c.mrc changed, so closeFile prompts and takes the queued answer.
        QTest::keyClicks(c, QStringLiteral("x"));
        script.answerMessage(command == QLatin1String("cancel") ? QMessageBox::Cancel : QMessageBox::Save);
        window.closeFile();
    } else if (command == QLatin1String("close all")) {
        // Here b.ini is the changed one; its prompt is cancelled, so Close All closes a.mrc and
        // c.mrc and keeps b.ini.
        QTest::keyClicks(b, QStringLiteral("x"));
        script.answerMessage(QMessageBox::Cancel);
        window.closeAllFiles();
    } else if (command == QLatin1String("other tab")) {
        window.tabCloseRequested(0);
    }
    runDeferredDeletes();

    QCOMPARE(c.isNull(), closes);
    QCOMPARE(QApplication::focusWidget(), places[keysGo]);
    // A "q" typed at the focus widget must appear at b's caret, proving the keys reach b's editor
    // and not merely a focus flag.
    if (keysGo == QLatin1String("b.ini")) {
        QString typed = b->toPlainText();
        typed.insert(b->textCursor().position(), QLatin1Char('q'));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
        QCOMPARE(b->toPlainText(), typed);
    }
}

void TestWorkspace::closeAllKeepsRefusingOne()
{
    MainWindow window;
    DialogScript script;
    // Five pages: two remote scripts, an alias script, a hash table and a designer, whose notice
    // takes the Ok answered next.
    for (int kind : {0, 0, 1, 2, 3})
        choose(script, kind);
    script.answerMessage(QMessageBox::Ok); // the designer's notice
    for (int i = 0; i < 5; ++i)
        window.newFile();
    QPointer<MdiChildEditor> refusing = window.editors[1];
    modify(refusing);
    // The second remote script is changed and its prompt cancelled; Close All goes on past it and
    // closes the other four.
    script.answerMessage(QMessageBox::Cancel);
    window.closeAllFiles();
    runDeferredDeletes();
    QCOMPARE(window.tabWidget->count(), 1);
    QCOMPARE(window.currentDocument, refusing.data());
    QCOMPARE(window.editors, QVector<MdiChildEditor *>{refusing});
    QVERIFY(window.aliasEditors.isEmpty() && window.builders.isEmpty() && window.hashViewers.isEmpty());
}

void TestWorkspace::closeAllButActive()
{
    MainWindow window;
    DialogScript script;
    for (int kind : {0, 1, 2, 0})
        choose(script, kind);
    for (int i = 0; i < 4; ++i)
        window.newFile();
    // Tab 1 is the alias script, Untitled2; every other page, unchanged, closes without a prompt.
    window.tabWidget->setCurrentIndex(1);
    QWidget *kept = window.currentDocument;
    window.closeAllButActive();
    runDeferredDeletes();
    QCOMPARE(tabTexts(window), QStringList{"Untitled2"});
    QCOMPARE(window.currentDocument, kept);
    QVERIFY(window.editors.isEmpty());
    QCOMPARE(window.aliasEditors.size(), 1);
}

void TestWorkspace::windowGoneDuringPrompt_data()
{
    QTest::addColumn<QString>("command");
    // The count of editors left: Close All and shut-down close all three, while Save All keeps the
    // two not closed earlier.
    QTest::addColumn<int>("remaining");
    QTest::addRow("close all") << "close all" << 0;
    QTest::addRow("save all") << "save all" << 2;
    QTest::addRow("shut-down") << "shut-down" << 0;
}

// A window closed earlier is deleted inside the prompt of another one; the
// walk over the lists must not reach it afterwards.
void TestWorkspace::windowGoneDuringPrompt()
{
    QFETCH(QString, command);
    QFETCH(int, remaining);

    MainWindow window;
    DialogScript script;
    for (int i = 0; i < 3; ++i)
        choose(script, 0);
    for (int i = 0; i < 3; ++i)
        window.newFile();
    QPointer<MdiChildEditor> prompting = window.editors[0];
    // The first editor is changed so it prompts; the second is closed first and left waiting for
    // deletion.
    QPointer<MdiChildEditor> closedEarlier = window.editors[1];
    modify(prompting);
    window.tabWidget->setCurrentWidget(closedEarlier);
    window.closeFile();
    QVERIFY(closedEarlier); // closed, its deletion still pending

    int prompts = 0;
    // Each prompt runs deferred deletions, deleting the earlier-closed window in the middle of the
    // command's walk.
    DialogSeam::setMessageResponder([&](const DialogSeam::Message &) {
        ++prompts;
        runDeferredDeletes();
        return QMessageBox::Discard;
    });
    // Returning no files stands for cancelling the Save dialog that an untitled document raises
    // under Save All.
    DialogSeam::setFileResponder([&](const DialogSeam::FileRequest &) {
        ++prompts;
        runDeferredDeletes();
        return QStringList();
    });
    if (command == QLatin1String("close all"))
        window.closeAllFiles();
    else if (command == QLatin1String("save all"))
        window.saveAll();
    else
        QVERIFY(window.close());

    QVERIFY(prompts >= 1);
    QVERIFY(!closedEarlier);
    // After the walk no deleted window may remain in any list.
    QVERIFY(listsHoldOnlyPages(window));
    runDeferredDeletes();
    QCOMPARE(window.editors.size(), remaining);
    QCOMPARE(window.tabWidget->count(), remaining);
}

// The page beside the one whose prompt runs goes meanwhile: the tab that closes
// is the prompting page's, wherever it has moved.
void TestWorkspace::tabShiftDuringPrompt()
{
    MainWindow window;
    DialogScript script;
    for (int i = 0; i < 3; ++i)
        choose(script, 0);
    for (int i = 0; i < 3; ++i)
        window.newFile();
    // The first editor is closed before the prompt, so once its deletion runs inside the prompt
    // the prompting page moves from tab 1 to tab 0.
    QPointer<MdiChildEditor> first = window.editors[0];
    QPointer<MdiChildEditor> prompting = window.editors[1];
    QPointer<MdiChildEditor> third = window.editors[2];
    modify(prompting);
    window.tabWidget->setCurrentWidget(first);
    window.closeFile();
    DialogSeam::setMessageResponder([&](const DialogSeam::Message &) {
        runDeferredDeletes();
        return QMessageBox::Discard;
    });
    // Asked for tab 1; the page that closes must be the prompting one wherever it now sits,
    // leaving Untitled3.
    window.tabCloseRequested(1);
    runDeferredDeletes();
    QVERIFY(!first && !prompting);
    QVERIFY(third);
    QCOMPARE(tabTexts(window), QStringList{"Untitled3"});
    QCOMPARE(window.editors, QVector<MdiChildEditor *>{third});
}

void TestWorkspace::pageGoneWhileMenuRuns()
{
    MainWindow window;
    showWide(window);
    DialogScript script;
    choose(script, 0);
    choose(script, 0);
    window.newFile();
    window.newFile();
    QPointer<MdiChildEditor> page = window.editors[0];
    QPointer<MdiChildEditor> other = window.editors[1];
    // The page under the menu is deleted while the menu runs, before "Close" is picked; only the
    // other page is expected to remain listed.
    pickInMenu(window, QStringLiteral("Close"), [&] { delete page.data(); });
    window.tabContextMenu(tabCentre(window, 0));
    runDeferredDeletes();
    QVERIFY(!page);
    QVERIFY(other);
    QCOMPARE(window.editors, QVector<MdiChildEditor *>{other});
}

void TestWorkspace::contextMenu_data()
{
    // Columns: the current tab, the tab right-clicked, the menu entry picked and the captions left
    // afterwards.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("left");

    const QStringList all{"Untitled1", "Untitled2", "Untitled3"};
    // The entries act on the clicked tab: clicking tab 0 while tab 2 is current closes tab 0.
    QTest::addRow("close a tab that is not current") << 2 << 0 << "Close" << QStringList{"Untitled2", "Untitled3"};
    QTest::addRow("close all") << 0 << 1 << "Close All Tabs" << QStringList();
    QTest::addRow("all but the current") << 1 << 1 << "Close All But This Tabs" << QStringList{"Untitled2"};
    // "All but this" on tab 2 while tab 0 is current keeps Untitled3, the clicked tab.
    QTest::addRow("all but another") << 0 << 2 << "Close All But This Tabs" << QStringList{"Untitled3"};
    QTest::addRow("no choice") << 0 << 1 << "" << all;
}

void TestWorkspace::contextMenu()
{
    QFETCH(int, current);
    QFETCH(int, clicked);
    QFETCH(QString, entry);
    QFETCH(QStringList, left);

    MainWindow window;
    showWide(window);
    DialogScript script;
    for (int i = 0; i < 3; ++i)
        choose(script, 0);
    for (int i = 0; i < 3; ++i)
        window.newFile();
    window.tabWidget->setCurrentIndex(current);
    bool menuShown = false;
    pickInMenu(window, entry, [&] {
        // Reads the first direct child menu's entries while it is open; the three entries must
        // match exactly and in order.
        QMenu *menu = window.findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        QStringList entries;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>())
            entries << action->text();
        menuShown = entries == QStringList{"Close", "Close All Tabs", "Close All But This Tabs"};
    });
    window.tabContextMenu(tabCentre(window, clicked));
    runDeferredDeletes();
    QVERIFY(menuShown);
    QCOMPARE(tabTexts(window), left);
    QVERIFY(listsHoldOnlyPages(window));
    QCOMPARE(window.editors.size(), left.size());
}

void TestWorkspace::contextMenuFromKeyboard_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("left");
    // The menu acts on the current tab: current 0 closes Untitled1, current 3 closes Untitled4.
    QTest::addRow("first tab") << 0 << QStringList{"Untitled2", "Untitled3", "Untitled4"};
    QTest::addRow("last tab") << 3 << QStringList{"Untitled1", "Untitled2", "Untitled3"};
}

// The menu key (Shift+F10) with the focus on the tab bar: the window system
// asks for a menu at the middle of the bar, and the menu is the current tab's.
void TestWorkspace::contextMenuFromKeyboard()
{
    QFETCH(int, current);
    QFETCH(QStringList, left);

    MainWindow window;
    showWide(window);
    // The window must be active for the tab bar to take focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DialogScript script;
    for (int i = 0; i < 4; ++i) {
        choose(script, 0);
        window.newFile();
    }
    window.tabWidget->setCurrentIndex(current);
    QTabBar *bar = window.tabWidget->tabBar();
    bar->setFocus();
    QCOMPARE(QApplication::focusWidget(), bar);
    bool menuShown = false;
    pickInMenu(window, QStringLiteral("Close"), [&] {
        menuShown = window.findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    });
    // The request is made at the point the bar reports for input-method queries, given both
    // locally and globally as a window-system request carries it.
    const QPoint middle = bar->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, bar->mapToGlobal(middle));
    QApplication::sendEvent(bar, &request);
    runDeferredDeletes();
    QVERIFY(menuShown);
    QCOMPARE(tabTexts(window), left);
}

void TestWorkspace::shiftF10AsksForTheMenu_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("entry");
    QTest::addRow("tab bar") << "tabs" << "Close";
    QTest::addRow("Error List") << "errors" << "Copy Error";
}

// On a keyboard without a menu key, Shift+F10 pressed in the window brings
// the focused widget's context menu, at its current tab or row.
void TestWorkspace::shiftF10AsksForTheMenu()
{
    QFETCH(QString, focus);
    QFETCH(QString, entry);
    // A function-local static so ContextMenuKey::install runs once per process, however many rows
    // run; the comma expression only gives it a value.
    static const bool installed = (ContextMenuKey::install(), true);
    Q_UNUSED(installed)

    MainWindow window;
    showWide(window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DialogScript script;
    choose(script, 0);
    window.newFile();
    // A lone "}" yields at least one finding, so the Error List has a row to focus.
    window.editors.last()->mainView->setPlainText(QStringLiteral("}\n"));
    QVERIFY(window.errorModel->rowCount() > 0);
    QWidget *focused = window.tabWidget->tabBar();
    if (focus == QLatin1String("errors")) {
        window.errorView->setCurrentIndex(window.errorModel->index(0, 0));
        focused = window.errorView;
    }
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    // Looks at the menu once it runs, and closes it.
    QStringList shown;
    // A zero-interval timer keeps firing inside the menu's own event loop, so it can find the
    // popup once it appears, record its entries and close it.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &window, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            watch.stop();
            for (QAction *action : menu->actions())
                shown << action->text();
            menu->close();
        }
    });
    watch.start(0);
    // Sent through the window handle so the press goes through the application's key handling,
    // where the installed key hook sees it.
    QTest::keyClick(window.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    watch.stop();
    QVERIFY2(shown.contains(entry), qPrintable(shown.join(QLatin1String(", "))));
    // The key went to the menu, not to the widget.
    QCOMPARE(window.editors.last()->mainView->toPlainText(), QStringLiteral("}\n"));
}

void TestWorkspace::designerDeletedAfterTabRemoved_data()
{
    QTest::addColumn<QString>("command");
    // In every row the designer is tab 0 and an alias script tab 1; "all but another" makes the
    // alias current, so the designer is the one closed.
    for (const char *command : {"tab button", "close file", "close all", "all but another", "menu close", "shut-down"})
        QTest::addRow("%s", command) << command;
}

void TestWorkspace::designerDeletedAfterTabRemoved()
{
    QFETCH(QString, command);

    MainWindow window;
    showWide(window);
    DialogScript script;
    choose(script, 3);
    // Ok answers the designer's notice; the 1 that follows chooses the alias script for the second
    // New.
    script.answerMessage(QMessageBox::Ok);
    choose(script, 1);
    window.newFile();
    window.newFile();
    QPointer<MdiChildBuilder> designer = window.builders.value(0);
    QVERIFY(designer);
    window.tabWidget->setCurrentIndex(command == QLatin1String("all but another") ? 1 : 0);

    if (command == QLatin1String("tab button"))
        window.tabCloseRequested(0);
    else if (command == QLatin1String("close file"))
        window.closeFile();
    else if (command == QLatin1String("close all"))
        window.closeAllFiles();
    else if (command == QLatin1String("all but another"))
        window.closeAllButActive();
    else if (command == QLatin1String("menu close")) {
        pickInMenu(window, QStringLiteral("Close"));
        window.tabContextMenu(tabCentre(window, 0));
    } else
        QVERIFY(window.close());

    // The designer leaves its list and the tab widget before deletion; only the object itself
    // waits for runDeferredDeletes.
    QVERIFY(window.builders.isEmpty());
    QCOMPARE(window.tabWidget->indexOf(designer), -1);
    runDeferredDeletes();
    QVERIFY(!designer);
}

void TestWorkspace::hashViewerLeavesItsList()
{
    MainWindow window;
    DialogScript script;
    for (int i = 0; i < 2; ++i)
        choose(script, 2);
    window.newFile();
    window.newFile();
    // Two hash viewers, neither using an untitled number.
    QPointer<MdiHashTableViewer> byButton = window.hashViewers[0];
    QPointer<MdiHashTableViewer> byCommand = window.hashViewers[1];
    QCOMPARE(window.untitledCount, 0);
    // Closing by the tab button drops the viewer from its list at once.
    window.tabCloseRequested(0);
    QCOMPARE(window.hashViewers, QVector<MdiHashTableViewer *>{byCommand});
    QCOMPARE(window.tabWidget->count(), 1);
    window.closeFile();
    // Closing by command leaves the viewer listed until its deletion runs.
    QCOMPARE(window.hashViewers.size(), 1); // listed until it is deleted
    runDeferredDeletes();
    QVERIFY(!byButton && !byCommand);
    QVERIFY(window.hashViewers.isEmpty());
    QCOMPARE(window.tabWidget->count(), 0);
    QVERIFY(!window.currentDocument);
}

void TestWorkspace::shutDownRefusedHalfWay()
{
    // Three scripts and an alias file opened at stored position 3; the second script is changed by
    // an "x" at caret 5, leaving its caret at 6.
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << fixture.writeFile(QStringLiteral("s%1.mrc").arg(i), QStringLiteral("alias s%1 echo s\n").arg(i));
    const QString alias = fixture.writeFile(QStringLiteral("a.ini"), QStringLiteral("[aliases]\nn0=a echo a\n"));
    MainWindow window;
    for (const QString &path : paths)
        window.openScriptFile(QFileInfo(path), false, 0);
    window.openAliasFile(QFileInfo(alias), false, 3);
    QPointer<MdiChildEditor> first = window.editors[0];
    QPointer<MdiChildEditor> second = window.editors[1];
    QPointer<MdiChildEditor> third = window.editors[2];
    QPointer<MdiChildAliasEditor> aliasWin = window.aliasEditors[0];
    QTextCursor cursor = second->mainView->textCursor();
    cursor.setPosition(5);
    second->mainView->setTextCursor(cursor);
    second->mainView->insertPlainText(QStringLiteral("x"));

    DialogScript script;
    script.answerMessage(QMessageBox::Cancel);
    // Closing stops at the second script's cancelled prompt; the first, unchanged, has already
    // closed, and the rest stay open.
    QVERIFY(!window.close());
    runDeferredDeletes();
    QVERIFY(!first);
    QVERIFY(second && third && aliasWin);
    QCOMPARE(window.editors, (QVector<MdiChildEditor *>{second, third}));
    {
        QSettings general(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"),
                          QStringLiteral("general"));
        // A refused exit records nothing to reopen.
        QVERIFY(!general.childGroups().contains(QStringLiteral("rmt_saved")));
        QVERIFY(!general.childGroups().contains(QStringLiteral("als_saved")));
    }

    // The next attempt discards the change and closes everything.
    script.answerMessage(QMessageBox::Discard);
    // Now the second script is discarded and everything closes, and the open files are recorded to
    // reopen.
    QVERIFY(window.close());
    runDeferredDeletes();
    QVERIFY(!second && !third && !aliasWin);
    QVERIFY(window.editors.isEmpty() && window.aliasEditors.isEmpty());
    QSettings general(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("general"));
    // The first script closed during the refused attempt, so the list starts with the second; its
    // caret 6 is stored as 7, one more than the caret, as openShowsTabAndCaret maps back.
    QCOMPARE(general.value(QStringLiteral("rmt_saved/file_0")).toString(), paths[1]);
    QCOMPARE(general.value(QStringLiteral("rmt_saved/file_pos_0")).toInt(), 7);
    QCOMPARE(general.value(QStringLiteral("rmt_saved/file_1")).toString(), paths[2]);
    QVERIFY(!general.contains(QStringLiteral("rmt_saved/file_2")));
    QCOMPARE(general.value(QStringLiteral("als_saved/file_0")).toString(), alias);
    // The alias file's caret was never moved, so it is saved back as the 3 it was opened with.
    QCOMPARE(general.value(QStringLiteral("als_saved/file_pos_0")).toInt(), 3);
}

void TestWorkspace::dragEnter_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");

    // Extensions match without regard to case; a single non-script file rejects the whole drag.
    QTest::addRow("scripts") << QStringList{"/tmp/a.mrc", "/tmp/b.ini"} << true;
    QTest::addRow("any case") << QStringList{"/tmp/SCRIPT.MRC", "/tmp/aliases.INI"} << true;
    QTest::addRow("one text file among scripts") << QStringList{"/tmp/a.mrc", "/tmp/notes.txt", "/tmp/b.mrc"}
                                                 << false;
    QTest::addRow("no urls") << QStringList() << false;
}

void TestWorkspace::dragEnter()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);

    MainWindow window;
    QMimeData data;
    // Without URLs the data carries only text, which is not accepted even though it reads like a
    // file name.
    if (files.isEmpty())
        data.setText(QStringLiteral("a.mrc"));
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    if (!urls.isEmpty())
        data.setUrls(urls);
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestWorkspace::dropOpensExistingFiles()
{
    const QString a = fixture.writeFile(QStringLiteral("a.mrc"), QStringLiteral("alias a echo a\n"));
    const QString b = fixture.writeFile(QStringLiteral("b.ini"), QStringLiteral("[script]\nn0=alias b echo b\n"));
    MainWindow window;
    showWide(window);
    // The missing file is skipped without a tab; b.ini has a [script] section, so it opens as a
    // remote script, and no progress dialog is left over.
    QVERIFY(dropOn(window, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(fixture.filePath(QStringLiteral("missing.mrc"))),
                            QUrl::fromLocalFile(b)}));
    QCOMPARE(tabTexts(window), (QStringList{"a.mrc", "b.ini"}));
    QCOMPARE(window.editors.size(), 2);
    QVERIFY(window.aliasEditors.isEmpty());
    QVERIFY(window.findChildren<QProgressDialog *>().isEmpty());
}

void TestWorkspace::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("make");  // what is made under the name
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("drop");     // dropped on the window, else chosen in File > Open
    QTest::addColumn<QString>("text");  // the warning; %1: the path
    // The warning quotes the absolute path; a link loop has its own text.
    const QString notRegular = QStringLiteral("`%1' is not a regular file.");
    const QString loop = QStringLiteral("`%1' cannot be opened: its symbolic links lead back to themselves.");
    // clang-format off
    for (bool drop : {false, true}) {
        // Each kind of non-regular file is tried both dropped and chosen through File > Open.
        const char *way = drop ? "drop" : "open";
        QTest::addRow("%s: named pipe", way)                << "fifo" << "pipe.mrc" << drop << notRegular;
        QTest::addRow("%s: named pipe in INI form", way)    << "fifo" << "pipe.ini" << drop << notRegular;
        QTest::addRow("%s: link to /dev/zero", way)         << "zero" << "zero.mrc" << drop << notRegular;
        QTest::addRow("%s: folder", way)                    << "folder" << "folder.mrc" << drop << notRegular;
        QTest::addRow("%s: socket", way)                    << "socket" << "socket.mrc" << drop << notRegular;
    }
    // /dev/zero named directly, with nothing made, so the clean-up leaves it alone.
    QTest::addRow("open: /dev/zero")                        << "" << "/dev/zero" << false << notRegular;
    QTest::addRow("open: link loop")                        << "loop" << "loop.mrc" << false << loop;
    // clang-format on
}

// Nothing but a regular file is read, whatever its name, and the user is told
// why: the window neither waits on a pipe nor reads a device without end.
void TestWorkspace::onlyRegularFilesAreRead()
{
    QFETCH(QString, make);
    QFETCH(QString, name);
    QFETCH(bool, drop);
    QFETCH(QString, text);
    // Absolute names are used as they are; others go into the fixture folder.
    const QString path = name.startsWith(QLatin1Char('/')) ? name : fixture.filePath(name);
    const QByteArray native = QFile::encodeName(path);
    int listener = -1;
    if (make == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (make == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (make == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (make == QLatin1String("loop")) {
        QVERIFY(QFile::link(path, path));
    } else if (make == QLatin1String("socket")) {
        // Binding a Unix socket creates a socket file at the path; the zeroed address and the
        // length check keep room for the terminating NUL in sun_path.
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        QVERIFY(native.size() < int(sizeof address.sun_path));
        memcpy(address.sun_path, native.constData(), size_t(native.size()));
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
    // Runs at scope exit, including when a failed check returns early, so the pipe, link, folder
    // or socket does not stay behind for the next row.
    const auto cleanup = qScopeGuard([&] {
        if (listener >= 0)
            ::close(listener);
        if (!make.isEmpty() && !QDir(path).removeRecursively())
            QFile::remove(path);
    });
    MainWindow window;
    showWide(window);
    DialogScript script;
    // Reading a pipe with no writer or an endless device would hang, so the whole open must finish
    // within two seconds.
    QElapsedTimer blocked;
    blocked.start();
    if (drop) {
        dropOn(window, {QUrl::fromLocalFile(path)});
    } else {
        script.answerFile(path);
        window.openFromFile();
    }
    const qint64 took = blocked.elapsed();
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(script.messages[0].title, QStringLiteral("Error opening file"));
    QCOMPARE(script.messages[0].text, text.arg(QFileInfo(path).absoluteFilePath()));
    runDeferredDeletes();
    QCOMPARE(window.tabWidget->count(), 0);
    QVERIFY(window.editors.isEmpty());
    // The link loop is left as it was, not replaced by a file.
    if (make == QLatin1String("loop"))
        QVERIFY(QFileInfo(path).isSymLink()); // still the link it was
}

void TestWorkspace::dropAbort()
{
    QList<QUrl> urls;
    for (int i = 0; i < 3; ++i)
        urls << QUrl::fromLocalFile(fixture.writeFile(QStringLiteral("d%1.mrc").arg(i), QStringLiteral("alias d echo\n")));
    MainWindow window;
    showWide(window);
    QString label;
    // Abort is pressed while the first file opens.
    connect(window.tabWidget, &QTabWidget::currentChanged, &window, [&] {
        // currentChanged fires as the first dropped file's tab becomes current; cancelling the
        // progress dialog then stops the remaining two.
        if (QProgressDialog *progress = window.findChild<QProgressDialog *>()) {
            label = progress->labelText();
            progress->cancel();
        }
    });
    QVERIFY(dropOn(window, urls));
    QCOMPARE(label, QStringLiteral("Opening files..."));
    QCOMPARE(tabTexts(window), QStringList{"d0.mrc"});
}

void TestWorkspace::refreshKeepsModifiedMarks()
{
    const QString clean = fixture.writeFile(QStringLiteral("clean.mrc"), QStringLiteral("alias c echo c\n"));
    const QString dirty = fixture.writeFile(QStringLiteral("dirty.mrc"), QStringLiteral("alias d echo d\n"));
    const QString alias = fixture.writeFile(QStringLiteral("al.ini"), QStringLiteral("[aliases]\nn0=a echo a\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(clean), false, 0);
    window.openScriptFile(QFileInfo(dirty), false, 0);
    window.openAliasFile(QFileInfo(alias), false, 0);
    modify(window.editors[1]);
    // The theme's default format is changed so the refresh has work to do, then restored at once
    // so later tests see the usual theme.
    const QTextCharFormat before = themeFormats[Default];
    themeFormats[Default].setForeground(QColor(12, 34, 56));
    window.refreshEditors();
    themeFormats[Default] = before;
    QCOMPARE(tabTexts(window), (QStringList{"clean.mrc", "dirty.mrc*", "al.ini"}));
    QVERIFY(!window.editors[0]->modified);
    QVERIFY(window.editors[1]->modified);
    // The refresh keeps the changed mark on dirty.mrc and adds none to the others.
    QVERIFY(!window.aliasEditors[0]->mainView->document()->isModified());
}

// A file shown in a remote-script and an alias window: closing one window
// leaves the other's findings in the error list.
void TestWorkspace::samePathWindowsKeepEachOthersFindings()
{
    // Unbalanced "$(" and braces make findings, in a file opened both as a remote script and as an
    // alias file.
    const QString path = fixture.writeFile(QStringLiteral("both.mrc"), QStringLiteral("alias a {\n  echo $(\n}\n}\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    window.openAliasFile(QFileInfo(path), false, 0);
    QCOMPARE(window.editors.size(), 1);
    QCOMPARE(window.aliasEditors.size(), 1);
    int findings = 0;
    // Counting updateError shows that the remote editor's checker reports findings at all.
    connect(window.editors[0]->syntaxer(), &Syntaxer::updateError, &window, [&] { ++findings; });
    window.editors[0]->syntaxer()->rehighlight();
    QVERIFY(findings > 0);
    if (!window.errorModel)
        QSKIP("the error list is not part of this build");
    // Both windows check the text, so each has findings for the same path in the list.
    window.editors[0]->syntaxer()->rehighlight();
    window.aliasEditors[0]->syntaxer()->rehighlight();
    // Closing the alias window, tab 1, must leave the remote window's rows; closing that one too
    // empties the list.
    window.tabCloseRequested(1);
    runDeferredDeletes();
    QVERIFY(window.errorModel->rowCount() > 0);
    window.tabCloseRequested(0);
    runDeferredDeletes();
    QCOMPARE(window.errorModel->rowCount(), 0);
}

PENDRA_TEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
