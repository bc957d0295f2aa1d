/*
 * Checks the main window's menus: entry texts and shortcuts, icons, which edit, fold and save
 * commands are enabled for each kind of document, and how menu commands and keys reach the right
 * code view. It also covers the dock and toolbar toggles, the language choice, mnemonics in every
 * catalogue, the recent-file and plugin submenus, and the Options and Exit entries. Helpers in the
 * anonymous namespace find menus by title and turn a menu, or the enabled state of fixed groups of
 * actions, into strings that the data-driven tests compare. Many states change only when a menu's
 * aboutToShow runs, so tests open a menu before reading them. Each test builds its own MainWindow
 * between the fixture's start and finish; initTestCase loads the copied plugins once for the whole
 * run.
 */
#include "catalogues.h"
#include "configstore.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mdihashtableviewer.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "options.h"
#include "plugindll.h"
#include "tabwidget.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "lineeditbtn.h"
#include "windowhints.h"

#include <QClipboard>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Returns the submenu of the first action whose text matches the title exactly, "&" markers
// included, or nullptr when no action with a submenu has that text. Plain entries with the same
// text are passed over.
QMenu *menuNamed(const QList<QAction *> &actions, const QString &title)
{
    for (QAction *action : actions) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Looks up a top-level menu by the title the menu bar shows, such as "&File" with its mnemonic
// marker.
QMenu *topMenu(MainWindow &window, const QString &title)
{
    return menuNamed(window.menuBar()->actions(), title);
}

// What a click on the menu's title does first.
void openMenu(QMenu *menu)
{
    // Emitting the signal runs the window's refresh slots without showing a popup, so a test can
    // read the refreshed states with no event loop and no visible window.
    emit menu->aboutToShow();
}

// "text|shortcut" per entry, "-" per separator, submenus as "text>".
QStringList entriesOf(const QMenu *menu)
{
    // For example, "&Save" with Ctrl+S gives "&Save|Ctrl+S", and an entry without a shortcut gives
    // "&Save|". PortableText keeps the key names the same in every locale.
    QStringList out;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            out << QStringLiteral("-");
        else if (action->menu())
            out << action->text() + QLatin1Char('>');
        else
            out << action->text() + QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText);
    }
    return out;
}

// The twenty edit-state actions as 0/1: Undo Redo Cut Copy Paste Delete
// SelectAll Find/Replace, then the six Insert Control Codes entries, then
// the six Format Toolbar buttons.
QString editState(const MainWindow &w)
{
    // One character per action, in the order listed: '1' when enabled, '0' when not.
    const auto bits = [](std::initializer_list<QAction *> actions) {
        QString out;
        for (QAction *a : actions)
            out += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    };
    // The three groups are joined by spaces. For example, "11001000 000000 000000" means that only
    // Undo, Redo and Paste are enabled.
    return bits({w.undoAction, w.redoAction, w.cutAction, w.copyAction, w.pasteAction, w.deleteAction,
                 w.selectAllAction, w.findReplaceAction})
           + QLatin1Char(' ')
           + bits({w.insertBoldAction, w.insertItalicsAction, w.insertUnderlineAction, w.insertReverseAction,
                   w.insertColorAction, w.insertPlainAction})
           + QLatin1Char(' ')
           + bits({w.formatBoldAction, w.formatItalicsAction, w.formatUnderlineAction, w.formatReverseAction,
                   w.formatColorAction, w.formatPlainAction});
}

// The four fold commands as 0/1, in the order Fold All, Unfold All, Collapse, UnCollapse. For
// example, "1111" means all four are enabled.
QString foldState(const MainWindow &w)
{
    QString out;
    for (QAction *a : {w.foldAllAction, w.unfoldAllAction, w.collapseCurrentAction, w.uncollapseCurrentAction})
        out += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// What the icon draws into a 16 x 16 square of a clear image.
QImage paintedIcon(const QIcon &icon)
{
    // A transparent premultiplied image, so two icons compare equal only when they put the same
    // pixels down, which sizes alone would not show.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

// The anchor goes at from and the caret at to. A to below from gives a backward selection, as the
// "delete the selection" row uses with 8 and 4.
void select(MslTextEditor *view, int from, int to)
{
    QTextCursor cursor(view->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
}

// Shown and active, so that keyboard shortcuts reach it.
void showActive(MainWindow &window)
{
    // Shortcuts with the usual window context fire only while their window is active, so the key
    // tests need this rather than a bare show.
    window.resize(1000, 700);
    window.show();
    QApplication::setActiveWindow(&window);
}

// The text of the front tab among the tabbed docks.
QString frontDockTab(const MainWindow &window)
{
    // Only the window's direct child tab bars are searched, and the first with more than one tab
    // is taken. When no docks are tabbed together, the result is an empty string.
    for (QTabBar *bar : window.findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->count() > 1)
            return bar->tabText(bar->currentIndex());
    }
    return QString();
}

// Six markers, %1 to %6, in table order: path, version, author, URL, email and note.
const QString pluginTemplate = QStringLiteral(
    "<html><body><h3>DLL Info: %1</h3><br /><table><tr><th>Attribute</th><th>Value</th></tr><tr><td>Version</td>"
    "<td>%2</td></tr><tr><td>Author</td><td>%3</td></tr><tr><td>URL</td><td>%4</td></tr><tr><td>Email</td><td>%5</td>"
    "</tr><tr><td>Note</td><td>%6</td></tr></table></body></html>");

// The template with each value put in by hand, in place of its marker only.
QString pluginInfoText(const QStringList &values)
{
    QString text = pluginTemplate;
    // Going from %6 down to %1, each marker still has its first occurrence in the template,
    // because every value put in so far lies further along. Chained arg calls would also replace
    // markers inside values already put in, such as the "%3" in a path.
    for (int i = values.size(); i >= 1; --i) {
        const QString marker = QLatin1Char('%') + QString::number(i);
        const int at = text.indexOf(marker);
        text.replace(at, marker.size(), values.at(i - 1));
    }
    return text;
}

} // namespace

// QtTest runs each private slot as a test, and each X_data slot feeds rows to X. pluginDir keeps
// the copied libraries for the whole run; fixture is started and finished around every test.
class TestMainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuEntries();
    void menuIconsFromTheirFiles_data();
    void menuIconsFromTheirFiles();
    void statesByDocument_data();
    void statesByDocument();
    void forwardedFromMenu_data();
    void forwardedFromMenu();
    void editCommandsFollowTheFocusedView();
    void selectAllAndFindReplace();
    void readOnlyViewUntouched_data();
    void readOnlyViewUntouched();
    void textKeysOnlyInTheDocumentArea_data();
    void textKeysOnlyInTheDocumentArea();
    void listsKeepCopyAndSelectAll_data();
    void listsKeepCopyAndSelectAll();
    void ctrlSSavesFromAnywhere();
    void wordWrapEveryScriptWindow();
    void foldCommandsOnTheMainView_data();
    void foldCommandsOnTheMainView();
    void collapseEntriesFollowTheCurrentLine_data();
    void collapseEntriesFollowTheCurrentLine();
    void altKeysTypeNothing_data();
    void altKeysTypeNothing();
    void openedFileSetsTheCommands_data();
    void openedFileSetsTheCommands();
    void windowEntriesFollowWithoutHiding();
    void tabbedDockKept();
    void alwaysOnTopRecorded();
    void language_data();
    void language();
    void mnemonicsTakeNoKey_data();
    void mnemonicsTakeNoKey();
    void entriesOfAMenuHaveMnemonicsApart_data();
    void entriesOfAMenuHaveMnemonicsApart();
    void toolkitContextMenusSpeakTheLanguage_data();
    void toolkitContextMenusSpeakTheLanguage();
    void recentFilesSubmenu();
    void recentFilesSubmenuReplaced();
    void pathEntriesReadLeftToRight_data();
    void pathEntriesReadLeftToRight();
    void pluginEntries();
    void pluginInfo_data();
    void pluginInfo();
    void exitAndOptions();

private:
    // Writes the file through the fixture, opens it as a remote script and returns the editor that
    // the window appended last.
    MdiChildEditor *openRemote(MainWindow &window, const QString &name, const QString &text, bool readOnly = false);
    // The temporary folder lives as long as the test object, so the loaded libraries' files stay
    // in place for every test.
    QTemporaryDir pluginDir;
    WindowFixture fixture;
};

void TestMainWindowMenus::initTestCase()
{
    // Three libraries under names a user may give them: "&" and place markers in
    // a folder name; beside them one that throws and one that never answers,
    // which the menu does not list.
    const QString built = QStringLiteral(PENDRA_BINARY_DIR "/tests/plugins/");
    // Each built library, paired with the path under pluginDir that it is copied to.
    const struct {
        const char *from;
        const char *to;
    } copies[] = {
        {"extra/markers.so", "plugins/R&D %3/markers.so"},
        {"layout/plugins/sub/good.so", "plugins/good & co.dll"},
        {"layout/plugins/nulls/nulllists.so", "plugins/nulls.so"},
        {"layout/plugins/throws.so", "plugins/throws.dll"},
        {"hanglayout/plugins/hang.so", "plugins/hang.dll"},
    };
    // mkpath makes the "R&D %3" folder first, since QFile::copy does not create directories.
    // QVERIFY2 names the source that failed to copy.
    for (const auto &copy : copies) {
        const QString target = pluginDir.filePath(QLatin1String(copy.to));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY2(QFile::copy(built + QLatin1String(copy.from), target), copy.from);
    }
    loadPlugins(pluginDir.path(), 1000);
    // Three of the five copies must be listed as loaded; pluginEntries and pluginInfo rely on
    // exactly these three.
    QCOMPARE(loadedPlugins.size(), 3);
}

void TestMainWindowMenus::init()
{
    fixture.start();
    // Completion options are cleared so no earlier test's setting changes typing in this one.
    completionOptions = 0;
    // Clipboard expectations such as an empty string after Undo depend on every test starting with
    // an empty clipboard.
    QApplication::clipboard()->clear();
}

void TestMainWindowMenus::cleanup()
{
    fixture.finish();
}

MdiChildEditor *TestMainWindowMenus::openRemote(MainWindow &window, const QString &name, const QString &text,
                                                bool readOnly)
{
    // writeFile returns the written path. The new editor is taken from the end of window.editors,
    // where opening a file adds it.
    window.openScriptFile(QFileInfo(fixture.writeFile(name, text)), readOnly, 0);
    return window.editors.last();
}

// Pins the exact titles, order, separators and shortcuts of every menu and submenu of a fresh
// window, before any document is open.
void TestMainWindowMenus::menuEntries()
{
    MainWindow window;
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    // Titles are compared with their "&" markers, so a changed mnemonic fails here too.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"}));

    // Before the File menu first opens, the second "&Save" is the Save As entry; statesByDocument
    // shows both texts taking the file name later.
    QCOMPARE(entriesOf(topMenu(window, "&File")),
             (QStringList{"&New|Ctrl+N", "&Open...|Ctrl+Shift+O", "Open As &Read-Only|Ctrl+Alt+O", "-",
                          "&Save|Ctrl+S", "&Save|", "Save A&ll|Ctrl+Shift+S", "-", "Recent &Files|", "-",
                          "&Close|Ctrl+W", "Clos&e All|Ctrl+Shift+W", "Close &All But Active|Ctrl+Alt+Shift+W", "-",
                          "E&xit|Alt+F4"}));
    QMenu *edit = topMenu(window, "&Edit");
    QCOMPARE(entriesOf(edit),
             (QStringList{"&Undo|Ctrl+Z", "&Redo|Ctrl+Shift+Z", "-", "Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V",
                          "&Delete|Del", "Select &All|Ctrl+A", "-", "Insert Control Codes>", "-", "Find/Replace|"}));
    QCOMPARE(entriesOf(menuNamed(edit->actions(), "Insert Control Codes")),
             (QStringList{"Bold|Ctrl+B", "Italics|Ctrl+I", "Underline|Ctrl+U", "Reverse|Ctrl+R", "Color|Ctrl+K",
                          "Plain Text|Ctrl+O"}));
    QCOMPARE(entriesOf(topMenu(window, "&View")),
             (QStringList{"Always on Top|", "-", "Word wrap|", "-", "&Fold All Blocks|Alt+0",
                          "&Unfold All Blocks|Alt+Shift+0", "&Collapse Current Block|Ctrl+Alt+F",
                          "&UnCollapse Current Block|Ctrl+Alt+Shift+F"}));
    // Tools begins with a separator, so Options is entry 1, which exitAndOptions depends on.
    QCOMPARE(entriesOf(topMenu(window, "&Tools")), (QStringList{"-", "&Options...|Alt+O", "Loaded DLLs>"}));
    QMenu *windowMenu = topMenu(window, "&Window");
    QCOMPARE(entriesOf(windowMenu), (QStringList{"Sync Bar|", "Debug Pane|", "Toolbars>"}));
    QCOMPARE(entriesOf(menuNamed(windowMenu->actions(), "Toolbars")),
             (QStringList{"Main Toolbar|", "Format Toolbar|"}));
    QMenu *help = topMenu(window, "&Help");
    QCOMPARE(entriesOf(help), (QStringList{"Check For Updates|", "-", "Language Support>", "-", "&About|"}));

    // Every Edit entry and the four fold entries start disabled; the language
    // entries are plain commands; the toggles are checkable.
    QCOMPARE(editState(window), QStringLiteral("00000000 000000 000000"));
    QCOMPARE(foldState(window), QStringLiteral("0000"));
    for (QAction *language : menuNamed(help->actions(), "Language Support")->actions())
        QVERIFY(!language->isCheckable());
    for (QAction *toggle : {window.alwaysOnTopAction, window.wordWrapAction, window.syncBarAction,
                            window.debugPaneAction, window.mainToolbarAction, window.formatToolbarAction})
        QVERIFY(toggle->isCheckable());
    QVERIFY(!window.alwaysOnTopAction->isChecked());
    // Ctrl+S belongs to File > Save alone.
    int ctrlS = 0;
    // findChildren searches recursively, so actions of submenus and toolbars count too; each
    // comparison adds 1 or 0.
    for (QAction *action : window.findChildren<QAction *>())
        ctrlS += action->shortcut() == QKeySequence(QStringLiteral("Ctrl+S"));
    QCOMPARE(ctrlS, 1);
}

void TestMainWindowMenus::menuIconsFromTheirFiles_data()
{
    // Each title is matched at its level, and the last names the entry whose icon is checked.
    QTest::addColumn<QStringList>("path"); // menu titles, then the entry
    QTest::addColumn<QString>("file");
    // Resource paths of the image files that the icons are expected to come from.
    const QString main = QStringLiteral(":/general/toolbar/resources/img_assets/options/main/");
    const QString flags = QStringLiteral(":/flags/resources/img_assets/flags/");
    QTest::addRow("File > Save") << QStringList{"&File", "&Save"} << main + "save.png";
    QTest::addRow("Edit > Undo") << QStringList{"&Edit", "&Undo"} << main + "undo.png";
    QTest::addRow("Insert Control Codes > Color")
        << QStringList{"&Edit", "Insert Control Codes", "Color"} << main + "format_color.png";
    QTest::addRow("Language Support") << QStringList{"&Help", "Language Support"} << flags + "language.png";
    QTest::addRow("French") << QStringList{"&Help", "Language Support", "French"} << flags + "France.png";
    QTest::addRow("About") << QStringList{"&Help", "&About"} << main + "info.png";
}

// The entries' images are read on their first use: asked before anything has
// drawn them, the entries answer as icons made from their files.
void TestMainWindowMenus::menuIconsFromTheirFiles()
{
    QFETCH(QStringList, path);
    QFETCH(QString, file);
    MainWindow window;
    QList<QAction *> actions = window.menuBar()->actions();
    QAction *entry = nullptr;
    // Walks down the menu tree one title at a time, starting from the menu bar's actions.
    for (const QString &title : path) {
        entry = nullptr;
        for (QAction *action : actions) {
            // Keeping the first match matters for File, where "&Save" names both Save and Save As
            // before the menu opens.
            if (!entry && action->text() == title)
                entry = action; // the first of that name
        }
        QVERIFY2(entry, qPrintable(title));
        // Only an entry with a submenu is descended into, so the final title stays as the leaf
        // entry.
        if (entry->menu())
            actions = entry->menu()->actions();
    }
    const QIcon expected(file);
    // Without this, a missing file would make the expected icon null and weaken the comparisons
    // that follow.
    QVERIFY(QFile::exists(file));
    QCOMPARE(entry->icon().isNull(), false);
    // Sizes, the disabled pixmap and the painted result are each compared, since two icons can
    // agree on one and differ on another.
    QCOMPARE(entry->icon().availableSizes(), expected.availableSizes());
    QCOMPARE(entry->icon().actualSize(QSize(32, 32)), expected.actualSize(QSize(32, 32)));
    QCOMPARE(entry->icon().pixmap(16, 16, QIcon::Disabled).toImage(),
             expected.pixmap(16, 16, QIcon::Disabled).toImage());
    QCOMPARE(paintedIcon(entry->icon()), paintedIcon(expected));
}

void TestMainWindowMenus::statesByDocument_data()
{
    // Kind of the second document opened beside s.mrc: remote, read-only, alias, hash, or none.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("afterTabChange");
    QTest::addColumn<QString>("afterEditOpens");
    QTest::addColumn<QString>("saveText"); // empty: both Save entries hidden
    QTest::addColumn<bool>("saveAll");
    QTest::addColumn<QString>("folds");

    // Undo and Redo keep what Edit showed on the remote-script tab before (both on).
    QTest::addRow("remote script") << "remote" << "11111111 111111 111111" << "00111111 111111 111111"
                                   << "Save t.mrc" << true << "1111";
    // The file is "R&D.mrc", and the entry doubles the "&" so it is not taken as a mnemonic
    // marker: "Save R&&D.mrc".
    QTest::addRow("alias file") << "alias" << "11001000 000000 000000" << "00000000 000000 000000"
                                << "Save R&&D.mrc" << true << "0000";
    QTest::addRow("read-only remote script") << "read-only" << "11111111 111111 111111" << "00000000 000000 000000"
                                             << "Save ro.mrc" << true << "1111";
    // A hash table viewer hides both Save entries but still leaves Save All enabled.
    QTest::addRow("hash table") << "hash" << "11001000 000000 000000" << "00000000 000000 000000" << ""
                                << true << "0000";
    QTest::addRow("no document") << "none" << "11001000 000000 000000" << "00000000 000000 000000" << ""
                                 << false << "0000";
}

// Gives the first tab an undo step, a redo step and a selection, then moves to the second
// document, or closes the only one. It reads the states both before and after Edit opens, then
// File's save entries and View's fold entries.
void TestMainWindowMenus::statesByDocument()
{
    QFETCH(QString, kind);
    QFETCH(QString, afterTabChange);
    QFETCH(QString, afterEditOpens);
    QFETCH(QString, saveText);
    QFETCH(bool, saveAll);
    QFETCH(QString, folds);

    MainWindow window;
    DialogScript script;
    // With text on the clipboard, Paste can be enabled, so it shows as '1' where the data expects
    // it.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    MdiChildEditor *first = openRemote(window, "s.mrc", "alias s {\n  echo s\n}\n");
    const QString body = QStringLiteral("alias t {\n  echo t\n}\n");
    if (kind == "remote") {
        // In "alias t {\n  echo t\n}\n", positions 12 to 16 select "echo", so Cut, Copy and Delete
        // have something to act on.
        select(openRemote(window, "t.mrc", body)->mainView, 12, 16);
    } else if (kind == "read-only") {
        select(openRemote(window, "ro.mrc", body, true)->mainView, 12, 16);
    } else if (kind == "alias") {
        window.openAliasFile(QFileInfo(fixture.writeFile("R&D.mrc", "t {\n  echo t\n}\n")), false, 0);
    } else if (kind == "hash") {
        // The new-file dialog gets the scripted answer 2; the count check below confirms that
        // newFile then made one hash table viewer.
        script.answerDialog([](QDialog *) { return 2; });
        window.newFile();
        QCOMPARE(window.hashViewers.size(), 1);
    }
    // For "none", no second document opened, so this is still s.mrc's editor, which is closed
    // below.
    QWidget *second = window.currentDocument;

    // On the first tab: one step to undo and one to redo, and a selection.
    window.tabWidget->setCurrentWidget(first);
    // "a" goes in at the start and "b" at the end; undoing "b" leaves one step to undo ("a") and
    // one to redo ("b").
    QTextCursor edit(first->mainView->document());
    edit.insertText(QStringLiteral("a"));
    edit.movePosition(QTextCursor::End);
    edit.insertText(QStringLiteral("b"));
    first->mainView->undo();
    // Positions 0 to 3 select text, so the selection-dependent entries are all on.
    select(first->mainView, 0, 3);
    openMenu(topMenu(window, "&Edit"));
    QCOMPARE(editState(window), QStringLiteral("11111111 111111 111111"));

    if (kind == "none") {
        // The scripted Discard answers the unsaved-changes question that the edits above cause.
        script.answerMessage(QMessageBox::Discard);
        window.closeFile();
        // The closed editor is deleted later, so deferred deletes must run before the tab count
        // reaches 0.
        runDeferredDeletes();
        QCOMPARE(window.tabWidget->count(), 0);
    } else {
        window.tabWidget->setCurrentWidget(second);
    }
    // Checked before Edit opens: the tab change alone already turns the selection-based entries
    // off for the new document. Per the data, Undo and Redo keep their old state until the menu
    // opens.
    QCOMPARE(editState(window), afterTabChange);
    openMenu(topMenu(window, "&Edit"));
    QCOMPARE(editState(window), afterEditOpens);

    openMenu(topMenu(window, "&File"));
    // An empty saveText in the data means both Save entries are hidden for this kind.
    QCOMPARE(window.saveAction->isVisible(), !saveText.isEmpty());
    QCOMPARE(window.saveAsAction->isVisible(), !saveText.isEmpty());
    if (!saveText.isEmpty()) {
        QCOMPARE(window.saveAction->text(), saveText);
        QCOMPARE(window.saveAsAction->text(), saveText + " As...");
    }
    // Save All depends only on whether any document is open, not on its kind.
    QCOMPARE(window.saveAllAction->isEnabled(), saveAll);

    openMenu(topMenu(window, "&View"));
    QCOMPARE(foldState(window), folds);
}

void TestMainWindowMenus::forwardedFromMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboardAfter");

    // Positions in the rows below count within "echo one two": 0 is the start, 12 the end.
    const QString start = QStringLiteral("echo one two");
    // "undo" and "redo" start from an "X" typed at the start (and undone, for redo).
    QTest::addRow("undo") << "&Undo" << 0 << 0 << "" << start << "";
    QTest::addRow("redo") << "&Redo" << 0 << 0 << "" << "X" + start << "";
    QTest::addRow("cut") << "Cu&t" << 0 << 4 << "" << " one two" << "echo";
    QTest::addRow("copy") << "&Copy" << 5 << 8 << "" << start << "one";
    QTest::addRow("paste") << "&Paste" << 4 << 4 << "ZZ" << "echoZZ one two" << "ZZ";
    QTest::addRow("paste over a selection") << "&Paste" << 5 << 8 << "ZZ" << "echo ZZ two" << "ZZ";
    QTest::addRow("delete the next character") << "&Delete" << 4 << 4 << "" << "echoone two" << "";
    // The anchor at 8 and the caret at 4 select " one" backwards; Delete removes it just as it
    // would a forward selection.
    QTest::addRow("delete the selection") << "&Delete" << 8 << 4 << "" << "echo two" << "";
    // With the caret at the end, Delete has no next character to remove, so the text stays.
    QTest::addRow("delete at the end") << "&Delete" << 12 << 12 << "" << start << "";
    QTest::addRow("bold") << "Bold" << 4 << 4 << "" << "echo\x02 one two" << "";
    // With "one" selected, the entry puts a code byte on both sides of the selection instead of
    // one at the caret.
    QTest::addRow("italics around a selection") << "Italics" << 5 << 8 << "" << "echo \x1Done\x1D two" << "";
    QTest::addRow("underline") << "Underline" << 4 << 4 << "" << "echo\x1F one two" << "";
    QTest::addRow("reverse") << "Reverse" << 4 << 4 << "" << "echo\x16 one two" << "";
    QTest::addRow("color") << "Color" << 4 << 4 << "" << "echo\x03 one two" << "";
    QTest::addRow("plain text") << "Plain Text" << 4 << 4 << "" << "echo\x0F one two" << "";
}

// Each entry from the menu, after the focus went to the Error List.
void TestMainWindowMenus::forwardedFromMenu()
{
    // Each row sets up a selection and a clipboard in the view, moves the focus away, then
    // triggers the Edit entry.
    QFETCH(QString, entry);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, text);
    QFETCH(QString, clipboardAfter);

    MainWindow window;
    showActive(window);
    MdiChildEditor *win = openRemote(window, "f.mrc", "echo one two");
    MslTextEditor *view = win->mainView;
    if (entry == "&Undo" || entry == "&Redo") {
        // Typing "X" through the keyboard gives the undo stack a step for Undo, which Redo then
        // undoes first.
        QTest::keyClicks(view, QStringLiteral("X"));
        if (entry == "&Redo")
            view->undo();
    }
    select(view, anchor, position);
    if (!clipboardBefore.isEmpty())
        QApplication::clipboard()->setText(clipboardBefore);
    // The focus moves to the Error List, so the entry has to reach the code view that last had the
    // focus, not the focused widget.
    window.errorView->setFocus();
    QCOMPARE(QApplication::focusWidget(), window.errorView);

    QMenu *edit = topMenu(window, "&Edit");
    openMenu(edit);
    QAction *action = nullptr;
    // The search covers both Edit and its control-code submenu, since the rows name entries of
    // either.
    for (QAction *a : edit->actions() + menuNamed(edit->actions(), "Insert Control Codes")->actions()) {
        if (a->text() == entry)
            action = a;
    }
    // QAction::trigger does nothing on a disabled action, so the Edit opening above has to enable
    // it first.
    QVERIFY(action && action->isEnabled());
    action->trigger();
    QCOMPARE(view->toPlainText(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // Undo and Redo rows end here; undoing them again would test something else.
    if (entry == "&Undo" || entry == "&Redo")
        return;
    // One Undo takes the command back whole.
    openMenu(edit);
    window.undoAction->trigger();
    QCOMPARE(view->toPlainText(), QStringLiteral("echo one two"));
}

// The edit and format commands act on the view that last had the focus: the
// split view here; the Format Toolbar as the menu.
void TestMainWindowMenus::editCommandsFollowTheFocusedView()
{
    MainWindow window;
    showActive(window);
    MdiChildEditor *win = openRemote(window, "f.mrc", "echo one two");
    // The slot is invoked by name; QVERIFY fails if the editor has no such invokable method.
    QVERIFY(QMetaObject::invokeMethod(win, "split_horizontally"));
    select(win->mainView, 0, 0);
    win->splitView->setFocus();
    // The split view's caret goes to 8, just after "echo one", while the main view's caret stays
    // at 0.
    select(win->splitView, 8, 8);
    QCOMPARE(win->currentEditor(), win->splitView);
    window.errorView->setFocus();

    // Called directly to refresh the command states, here without opening any menu.
    window.tabChangedRequested(window.tabWidget->currentIndex());
    QVERIFY(window.formatBoldAction->isEnabled());
    window.formatBoldAction->trigger();
    // The code goes in at the split view's caret, 8, and shows in the main view because both views
    // share one document.
    QCOMPARE(win->mainView->toPlainText(), QStringLiteral("echo one\x02 two"));
    // Delete then removes the next character at that same caret, the space.
    window.deleteAction->trigger();
    QCOMPARE(win->mainView->toPlainText(), QStringLiteral("echo one\x02two"));
}

void TestMainWindowMenus::selectAllAndFindReplace()
{
    MainWindow window;
    showActive(window);
    MdiChildEditor *win = openRemote(window, "f.mrc", "echo one\necho two");
    window.errorView->setFocus();
    // Edit is opened with the focus on the Error List, so Select All must find the script's view
    // itself.
    openMenu(topMenu(window, "&Edit"));
    window.selectAllAction->trigger();
    // QTextCursor::selectedText gives U+2029 where a line break was, so the whole two-line text is
    // selected.
    QCOMPARE(win->mainView->textCursor().selectedText(), QStringLiteral("echo one\u2029echo two"));
    // Select All also hands the focus back to the code view it acted on.
    QCOMPARE(QApplication::focusWidget(), win->mainView);

    window.findReplaceAction->trigger();
    QVERIFY(win->searchDock->isVisible());
    // The cast gives both sides the same pointer type for QCOMPARE.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(win->searchEdit));
}

void TestMainWindowMenus::readOnlyViewUntouched_data()
{
    QTest::addColumn<QString>("slot");
    // Each slot that edits text or fills the clipboard, invoked by name on the window.
    for (const char *slot : {"undoClicked", "redoClicked", "cutClicked", "pasteClicked", "deleteClicked",
                             "insertBold", "insertItalics", "insertUnderline", "insertReverse", "insertColors",
                             "insertPlainText"})
        QTest::newRow(slot) << QString::fromLatin1(slot);
}

void TestMainWindowMenus::readOnlyViewUntouched()
{
    QFETCH(QString, slot);

    MainWindow window;
    MdiChildEditor *win = openRemote(window, "ro.mrc", "echo one two", true);
    MslTextEditor *view = win->currentEditor();
    // Opened read-only, both the main view and the split editor report read-only.
    QVERIFY(view->isReadOnly() && win->splitEditor()->isReadOnly());
    // A step to undo and one to redo, made past the read-only flag as a program could.
    QTextCursor edit(view->document());
    // Edits through a QTextCursor ignore the view's read-only flag, which only stops user input.
    edit.insertText(QStringLiteral("A"));
    edit.movePosition(QTextCursor::End);
    edit.insertText(QStringLiteral("B"));
    // Undoing through the document leaves one step to undo ("A") and one to redo ("B").
    view->document()->undo();
    QApplication::clipboard()->setText(QStringLiteral("ZZ"));
    // Positions 1 to 5 are a selection that Cut, Delete and the format codes could act on.
    select(view, 1, 5);
    const QString before = view->toPlainText();

    // Calling the slot directly bypasses the actions' enabled states, so the slot itself must
    // leave the view alone.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.toLatin1().constData()));
    QCOMPARE(view->toPlainText(), before);
    // Both steps are still there, so neither the undo nor the redo slot went through.
    QVERIFY(view->document()->isUndoAvailable() && view->document()->isRedoAvailable());
    // The clipboard still holds "ZZ", so Cut copied nothing and Paste used nothing.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ZZ"));
}

void TestMainWindowMenus::textKeysOnlyInTheDocumentArea_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    // The document holds "echo one!", the "!" a step to undo, with "echo" selected.
    const QString start = QStringLiteral("echo one!");
    // With the focus on either list, every key leaves the script's text exactly as it was.
    for (const char *place : {"error list", "sync tree"}) {
        QTest::addRow("%s: Del", place) << place << int(Qt::Key_Delete) << 0 << start;
        QTest::addRow("%s: Ctrl+V", place) << place << int(Qt::Key_V) << int(Qt::ControlModifier) << start;
        QTest::addRow("%s: Ctrl+X", place) << place << int(Qt::Key_X) << int(Qt::ControlModifier) << start;
        QTest::addRow("%s: Ctrl+Z", place) << place << int(Qt::Key_Z) << int(Qt::ControlModifier) << start;
        QTest::addRow("%s: Ctrl+B", place) << place << int(Qt::Key_B) << int(Qt::ControlModifier) << start;
    }
    // In the code view, Del removes the selected "echo".
    QTest::addRow("code view: Del") << "code view" << int(Qt::Key_Delete) << 0 << " one!";
    QTest::addRow("code view: Ctrl+V") << "code view" << int(Qt::Key_V) << int(Qt::ControlModifier) << "ZZ one!";
    // Ctrl+Z takes back the "!", the one step on the undo stack.
    QTest::addRow("code view: Ctrl+Z") << "code view" << int(Qt::Key_Z) << int(Qt::ControlModifier) << "echo one";
    // Ctrl+B wraps the selected "echo" in the code byte on both sides.
    QTest::addRow("code view: Ctrl+B") << "code view" << int(Qt::Key_B) << int(Qt::ControlModifier)
                                       << "\x02" "echo" "\x02" " one!";
    // From the find field, Ctrl+B still reaches the document; Del and the other keys are not tried
    // there.
    QTest::addRow("find field: Ctrl+B") << "find field" << int(Qt::Key_B) << int(Qt::ControlModifier)
                                        << "\x02" "echo" "\x02" " one!";
}

void TestMainWindowMenus::textKeysOnlyInTheDocumentArea()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    MainWindow window;
    showActive(window);
    MdiChildEditor *win = openRemote(window, "k.mrc", "echo one");
    QApplication::clipboard()->setText(QStringLiteral("ZZ"));
    QTextCursor end(win->mainView->document());
    end.movePosition(QTextCursor::End);
    // Inserting "!" through a cursor makes it the single undo step that Ctrl+Z can take back.
    end.insertText(QStringLiteral("!"));
    select(win->mainView, 0, 4);
    openMenu(topMenu(window, "&Edit"));
    // Paste and Delete are enabled, so when a list keeps the text unchanged, it is the keys'
    // routing that held it back, not disabled actions.
    QVERIFY(window.pasteAction->isEnabled() && window.deleteAction->isEnabled());

    QWidget *target = win->mainView;
    if (focus == "error list") {
        target = window.errorView;
    } else if (focus == "sync tree") {
        target = window.syncTree;
    } else if (focus == "find field") {
        // Triggering Find/Replace shows the search dock, so its field can take the focus.
        window.findReplaceAction->trigger();
        target = win->searchEdit;
    }
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // A single key press to the focused widget, carrying the modifiers from the data.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(win->mainView->toPlainText(), text);
}

void TestMainWindowMenus::listsKeepCopyAndSelectAll_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key"); // with Ctrl
    // "row" is the text of the cell made current below, "kept" is the "ZZ" put on the clipboard,
    // and "selection" is the selected "alias".
    QTest::addColumn<QString>("clipboard"); // "row": the current row's cell; "kept"; "selection": the script's
    QTest::addColumn<QString>("selected");  // in the script: "text", the whole of it; "kept"

    QTest::addRow("error list: Ctrl+C") << "error list" << int(Qt::Key_C) << "row" << "kept";
    QTest::addRow("error list: Ctrl+A") << "error list" << int(Qt::Key_A) << "kept" << "kept";
    QTest::addRow("sync tree: Ctrl+C") << "sync tree" << int(Qt::Key_C) << "kept" << "kept";
    QTest::addRow("sync tree: Ctrl+A") << "sync tree" << int(Qt::Key_A) << "kept" << "kept";
    QTest::addRow("code view: Ctrl+C") << "code view" << int(Qt::Key_C) << "selection" << "kept";
    QTest::addRow("code view: Ctrl+A") << "code view" << int(Qt::Key_A) << "kept" << "text";
    QTest::addRow("read-only code view: Ctrl+C") << "read-only view" << int(Qt::Key_C) << "selection" << "kept";
    QTest::addRow("read-only code view: Ctrl+A") << "read-only view" << int(Qt::Key_A) << "kept" << "text";
}

// Ctrl+C and Ctrl+A in a list copy and select in that list, with Edit's
// entries enabled for the script behind it; in a script they work on its text.
void TestMainWindowMenus::listsKeepCopyAndSelectAll()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, selected);

    MainWindow window;
    showActive(window);
    // The text is expected to give the error model two rows, one of which is made current below.
    const QString text = QStringLiteral("alias a {\n  echo $a(\n}\nalias b {\n  echo $b(\n}\n");
    MdiChildEditor *win = openRemote(window, "k.mrc", text, focus == "read-only view");
    MslTextEditor *view = win->mainView;
    QCOMPARE(window.errorModel->rowCount(), 2);
    // Positions 0 to 5 select the first "alias", the text that the code-view rows copy.
    select(view, 0, 5);
    // Edit is opened only for editable views, to check that Copy and Select All are enabled for
    // the script behind the lists.
    if (focus != "read-only view") {
        openMenu(topMenu(window, "&Edit"));
        QVERIFY(window.copyAction->isEnabled() && window.selectAllAction->isEnabled());
    }
    // The clipboard is set after Edit opens, so "ZZ" is the value a key that copies nothing leaves
    // in place.
    QApplication::clipboard()->setText(QStringLiteral("ZZ"));

    // The cell at row 1, column 5 becomes the error list's current index, whose text Ctrl+C in
    // that list copies.
    const QModelIndex row = window.errorModel->index(1, 5);
    window.errorView->setCurrentIndex(row);
    QWidget *target = view;
    if (focus == "error list")
        target = window.errorView;
    else if (focus == "sync tree")
        target = window.syncTree;
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);

    // Neither key moves the focus away from the widget that received it.
    QCOMPARE(QApplication::focusWidget(), target);
    const QHash<QString, QString> clips{{"row", row.data().toString()}, {"kept", "ZZ"}, {"selection", "alias"}};
    QCOMPARE(QApplication::clipboard()->text(), clips[clipboard]);
    // After Ctrl+A the whole text is selected, with each "\n" read back as U+2029; otherwise
    // "alias" stays selected.
    QCOMPARE(view->textCursor().selectedText(),
             selected == "text" ? QString(text).replace('\n', QChar(0x2029)) : QStringLiteral("alias"));
}

void TestMainWindowMenus::ctrlSSavesFromAnywhere()
{
    MainWindow window;
    showActive(window);
    MdiChildEditor *win = openRemote(window, "save.mrc", "echo one");
    // The text goes in at the caret, still at 0, so the saved file reads "xecho one".
    win->mainView->insertPlainText(QStringLiteral("x"));
    QVERIFY(win->modified);
    window.errorView->setFocus();
    // Ctrl+S sent to the Error List must still save the script, since File > Save alone holds that
    // key.
    QTest::keyClick(window.errorView, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!win->modified);
    QFile file(win->fileInfo().absoluteFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("xecho one"));
}

// The mode belongs to each window's document, so both views of a split window follow.
void TestMainWindowMenus::wordWrapEveryScriptWindow()
{
    MainWindow window;
    MdiChildEditor *remote = openRemote(window, "w.mrc", "echo one");
    QVERIFY(QMetaObject::invokeMethod(remote, "split_horizontally"));
    // An alias file in ini form, to show that alias windows follow the mode as remote scripts do.
    window.openAliasFile(QFileInfo(fixture.writeFile("w.ini", "[aliases]\nn0=w echo w\n")), false, 0);
    MdiChildAliasEditor *alias = window.aliasEditors.last();
    // What each view reports, then what the two documents lay out with.
    const auto modes = [&] {
        return QVector<QTextOption::WrapMode>{remote->mainView->wordWrapMode(), remote->splitView->wordWrapMode(),
                                            alias->mainView->wordWrapMode(),
                                            remote->mainView->document()->defaultTextOption().wrapMode(),
                                            alias->mainView->document()->defaultTextOption().wrapMode()};
    };
    using Modes = QVector<QTextOption::WrapMode>;
    // The split view, made by the split, takes the main view's mode and leaves the document's.
    QCOMPARE(modes(), (Modes(5, QTextOption::NoWrap)));

    window.wordWrapAction->trigger();
    QCOMPARE(modes(), (Modes(5, QTextOption::WordWrap)));
    // A document opened now takes the mode.
    QCOMPARE(openRemote(window, "later.mrc", "echo later")->mainView->wordWrapMode(), QTextOption::WordWrap);

    // setChecked emits toggled but not triggered, so the mode follows the entry's checked state
    // rather than the trigger.
    window.wordWrapAction->setChecked(false);
    QCOMPARE(modes(), (Modes(5, QTextOption::NoWrap)));
}

void TestMainWindowMenus::foldCommandsOnTheMainView_data()
{
    QTest::addColumn<QString>("entry");
    // An empty keys value means the entry is chosen from the menu; otherwise its key sequence is
    // sent.
    QTest::addColumn<QString>("keys"); // empty: chosen from the menu
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<QString>("hiddenBefore"); // one character per line, "x" hidden
    QTest::addColumn<QString>("shownAfter");

    const struct {
        const char *name;
        const char *entry;
        const char *keys;
        int caretLine;
        const char *before;
        const char *after;
    } rows[] = {
        {"fold all", "&Fold All Blocks", "Alt+0", 4, "......", ".xx.xx"},
        {"unfold all", "&Unfold All Blocks", "Alt+Shift+0", 4, ".xx.xx", "......"},
        {"collapse current", "&Collapse Current Block", "Ctrl+Alt+F", 4, "......", "....xx"},
        {"uncollapse current", "&UnCollapse Current Block", "Ctrl+Alt+Shift+F", 3, ".xx.xx", ".xx..."},
    };
    // Each command runs twice, once from the menu and once by its keys, with the same expected
    // result.
    for (const auto &row : rows) {
        QTest::addRow("%s from the menu", row.name) << row.entry << "" << row.caretLine << row.before << row.after;
        QTest::addRow("%s by its keys", row.name) << row.entry << row.keys << row.caretLine << row.before
                                                  << row.after;
    }
}

// The split view has the focus, its caret in the first block; the commands
// follow the main view's caret in the second.
void TestMainWindowMenus::foldCommandsOnTheMainView()
{
    QFETCH(QString, entry);
    QFETCH(QString, keys);
    QFETCH(int, caretLine);
    QFETCH(QString, hiddenBefore);
    QFETCH(QString, shownAfter);

    MainWindow window;
    showActive(window);
    MdiChildEditor *win = openRemote(window, "fold.mrc", "alias one {\n  echo one\n}\nalias two {\n  echo two\n}");
    QVERIFY(QMetaObject::invokeMethod(win, "split_horizontally"));
    QTextDocument *doc = win->mainView->document();
    // The main view's caret is put at the start of caretLine, so the current block is taken from
    // that line.
    select(win->mainView, doc->findBlockByNumber(caretLine).position(), doc->findBlockByNumber(caretLine).position());
    // Visibility is set directly, one block per character of hiddenBefore.
    for (int i = 0; i < hiddenBefore.size(); ++i)
        doc->findBlockByNumber(i).setVisible(hiddenBefore.at(i) != QLatin1Char('x'));
    win->splitView->setFocus();
    select(win->splitView, 12, 12);
    QCOMPARE(win->currentEditor(), win->splitView);

    QMenu *view = topMenu(window, "&View");
    // Opening View refreshes the fold entries, which have to be enabled for their keys to work.
    openMenu(view);
    QAction *action = nullptr;
    for (QAction *a : view->actions()) {
        if (a->text() == entry)
            action = a;
    }
    QVERIFY(action && action->isEnabled());
    if (keys.isEmpty())
        action->trigger();
    else
        QTest::keySequence(win->splitView, QKeySequence(keys));
    QString shown;
    // Reads back each line's visibility as "." or "x", in the same form as the data.
    for (QTextBlock line = doc->firstBlock(); line.isValid(); line = line.next())
        shown += line.isVisible() ? QLatin1Char('.') : QLatin1Char('x');
    QCOMPARE(shown, shownAfter);
}

void TestMainWindowMenus::altKeysTypeNothing_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText"); // what the keyboard gives with the key
    QTest::addColumn<QString>("after");   // the first line afterwards

    const int alt = Qt::AltModifier;
    // clang-format off
    QTest::addRow("alias: Alt+0, Fold All's key")            << true  << int(Qt::Key_0) << alt << "0" << "one {";
    // Shift+0 arrives as Key_ParenRight with ")" as its text, as a keyboard gives it.
    QTest::addRow("alias: Alt+Shift+0, Unfold All's key")    << true  << int(Qt::Key_ParenRight) << int(alt | Qt::ShiftModifier)
                                                             << ")" << "one {";
    QTest::addRow("alias: Alt with a key of no command")     << true  << int(Qt::Key_Q) << alt << "q" << "one {";
    // In a remote script, the first line is "alias one {"; in the alias file, where the header is
    // stored as "n0=one {", it reads "one {".
    QTest::addRow("remote: Alt with a key of no command")    << false << int(Qt::Key_Q) << alt << "q" << "alias one {";
    // Alt+Return still breaks the line at the caret, at the start, leaving an empty first line.
    QTest::addRow("alias: Alt+Return starts a line still")   << true  << int(Qt::Key_Return) << alt << "\r" << "";
    // What AltGr types still goes in, as X11 reports it (a group switch) and as Windows does (Ctrl+Alt).
    QTest::addRow("alias: AltGr as a group switch")          << true  << int(Qt::Key_Q) << int(Qt::GroupSwitchModifier)
                                                             << "@" << "@one {";
    QTest::addRow("alias: AltGr as Ctrl+Alt")                << true  << int(Qt::Key_Q) << int(alt | Qt::ControlModifier)
                                                             << "@" << "@one {";
    // clang-format on
}

// A character key pressed with Alt is a command, in an alias window whose
// fold entries are disabled as much as anywhere: where no command takes it,
// it types nothing into the script, folds nothing and leaves the document
// unmodified.
void TestMainWindowMenus::altKeysTypeNothing()
{
    QFETCH(bool, alias);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(QString, after);

    MainWindow window;
    showActive(window);
    MslTextEditor *view = nullptr;
    if (alias) {
        window.openAliasFile(QFileInfo(fixture.writeFile("keys.ini", "[aliases]\nn0=one {\nn1=  echo one\nn2=}\n")),
                             false, 0);
        view = window.aliasEditors.last()->mainView;
    } else {
        view = openRemote(window, "keys.mrc", "alias one {\n  echo one\n}\n")->mainView;
    }
    view->setFocus();
    const QString before = view->document()->firstBlock().text();
    // sendKeyEvent passes keyText with the key, so the event carries the character the keyboard
    // would have typed.
    QTest::sendKeyEvent(QTest::Click, view, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view->document()->firstBlock().text(), after);
    // The document counts as modified only in the rows where the first line changed.
    QCOMPARE(view->document()->isModified(), after != before);
    // Every line is still visible: no Alt key folded anything.
    for (QTextBlock line = view->document()->firstBlock(); line.isValid(); line = line.next())
        QVERIFY(line.isVisible());
}

void TestMainWindowMenus::collapseEntriesFollowTheCurrentLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("enabled");

    // 0 alias one {  1 echo one  2 }  3 alias two { echo }  4 /*  5 note  6 */
    // 7 #g on  8 alias three {  9 echo three  10 }  11 #g end  12 ; the end
    QTest::addRow("block header") << 0 << true;
    QTest::addRow("block body") << 1 << true;
    QTest::addRow("closing line") << 2 << false;
    QTest::addRow("one-line block") << 3 << false;
    QTest::addRow("comment's first line") << 4 << true;
    QTest::addRow("inside the comment") << 5 << true;
    QTest::addRow("comment's last line") << 6 << false;
    QTest::addRow("group line") << 7 << true;
    QTest::addRow("block inside the group") << 9 << true;
    QTest::addRow("group's end line") << 11 << true;
    QTest::addRow("root line") << 12 << false;
}

// Collapse and UnCollapse Current Block are enabled, when View opens, exactly
// on a line that has a block to fold: the main view's current line, the
// split view's caret elsewhere.
void TestMainWindowMenus::collapseEntriesFollowTheCurrentLine()
{
    QFETCH(int, line);
    QFETCH(bool, enabled);
    MainWindow window;
    MdiChildEditor *win = openRemote(window, "lines.mrc",
                                     "alias one {\n  echo one\n}\nalias two { echo }\n/*\nnote\n*/\n#g on\n"
                                     "alias three {\n  echo three\n}\n#g end\n; the end");
    QVERIFY(QMetaObject::invokeMethod(win, "split_horizontally"));
    QTextDocument *doc = win->mainView->document();
    for (int other : {0, 12}) {
        select(win->splitView, doc->findBlockByNumber(other).position(), doc->findBlockByNumber(other).position());
        // From the opposite state, so the entries must change.
        select(win->mainView, doc->findBlockByNumber(enabled ? 12 : 0).position(),
               doc->findBlockByNumber(enabled ? 12 : 0).position());
        // View opens with the main view's caret on the opposite kind of line, so a stale state
        // would fail the next check.
        openMenu(topMenu(window, "&View"));
        QCOMPARE(window.collapseCurrentAction->isEnabled(), !enabled);
        // One past the line's start, so the caret is inside the line and not at a block boundary.
        const int at = doc->findBlockByNumber(line).position() + 1;
        select(win->mainView, at, at);
        openMenu(topMenu(window, "&View"));
        QCOMPARE(window.collapseCurrentAction->isEnabled(), enabled);
        QCOMPARE(window.uncollapseCurrentAction->isEnabled(), enabled);
        // Fold All and Unfold All stay enabled on every line of a script with blocks.
        QVERIFY(window.foldAllAction->isEnabled() && window.unfoldAllAction->isEnabled());
    }
}

void TestMainWindowMenus::openedFileSetsTheCommands_data()
{
    QTest::addColumn<QString>("before"); // the file open in the window before
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("foldable");
    const QString header = QStringLiteral("alias one {\n  echo one\n}");
    const QString comment = QStringLiteral("; note\n") + header;
    // The file opened before has a comment first line, so the commands start in the opposite state
    // to the one expected.
    QTest::addRow("block header on the first line") << comment << header << true;
    QTest::addRow("comment on the first line") << header << comment << false;
}

// Right after a file opens, before any menu opens (the keys of a command work
// only while it is enabled), the commands stand as the opened text and its
// caret at the start call for.
void TestMainWindowMenus::openedFileSetsTheCommands()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(bool, foldable);
    MainWindow window;
    openRemote(window, "before.mrc", before);
    openRemote(window, "opened.mrc", text);
    // The newly opened file becomes the current tab, so the commands reflect its text and its
    // caret at the start.
    QCOMPARE(window.tabWidget->currentWidget(), window.editors.last());
    QCOMPARE(window.collapseCurrentAction->isEnabled(), foldable);
    QCOMPARE(window.uncollapseCurrentAction->isEnabled(), foldable);
    QVERIFY(window.foldAllAction->isEnabled());
    QVERIFY(window.selectAllAction->isEnabled());
}

void TestMainWindowMenus::windowEntriesFollowWithoutHiding()
{
    MainWindow window;
    showActive(window);
    // Each toggle entry, the dock or toolbar it shows and hides, and how the target closes without
    // the entry.
    const struct {
        QAction *entry;
        QWidget *target;
        std::function<void()> closeByItself;
    } pairs[] = {
        {window.syncBarAction, window.syncDock, [&] { window.syncDock->close(); }},
        {window.debugPaneAction, window.reportDock, [&] { window.reportDock->close(); }},
        {window.mainToolbarAction, window.mainToolbar, [&] { window.mainToolbar->hide(); }},
        {window.formatToolbarAction, window.formatToolbar, [&] { window.formatToolbar->hide(); }},
    };
    for (const auto &pair : pairs) {
        const QString name = pair.target->objectName();
        // A target that starts hidden is shown first, so every pair runs from the same visible
        // state.
        if (pair.target->isHidden())
            pair.entry->trigger();
        QVERIFY2(pair.entry->isChecked() && pair.target->isVisible(), qPrintable(name));
        // Triggering the entry hides the target and unchecks the entry; triggering again shows it.
        pair.entry->trigger();
        QVERIFY2(!pair.entry->isChecked() && pair.target->isHidden(), qPrintable(name));
        pair.entry->trigger();
        QVERIFY2(pair.entry->isChecked() && pair.target->isVisible(), qPrintable(name));
        // Closed by its own button (or the window's toolbar menu): the entry follows.
        pair.closeByItself();
        QVERIFY2(!pair.entry->isChecked() && pair.target->isHidden(), qPrintable(name));
    }
}

void TestMainWindowMenus::tabbedDockKept()
{
    MainWindow window;
    showActive(window);
    // Tabifying puts both docks in one tab bar, which frontDockTab then finds.
    window.tabifyDockWidget(window.syncDock, window.reportDock);
    // raise brings the Sync Bar's tab to the front, leaving the Debug Pane behind it.
    window.syncDock->raise();
    QCOMPARE(frontDockTab(window), QStringLiteral("mIRC Sync"));
    // The Debug Pane lies behind the Sync Bar's tab: its entry is unchecked,
    // but the dock has not gone.
    QVERIFY(!window.debugPaneAction->isChecked());
    QVERIFY(!window.reportDock->isHidden());
    QVERIFY(window.syncBarAction->isChecked());
    // Tabifying keeps the two docks together, with the Debug Pane as the Sync Bar's only tab
    // partner.
    QCOMPARE(window.tabifiedDockWidgets(window.syncDock), QList<QDockWidget *>{window.reportDock});

    // Choosing the entry brings its tab to the front.
    window.debugPaneAction->trigger();
    QCOMPARE(frontDockTab(window), QStringLiteral("Debug Pane"));
    QVERIFY(window.debugPaneAction->isChecked());
    QVERIFY(!window.syncBarAction->isChecked());
    // The Sync Bar, now behind, goes unchecked but is not hidden.
    QVERIFY(!window.syncDock->isHidden());
}

void TestMainWindowMenus::alwaysOnTopRecorded()
{
    MainWindow window;
    window.setGeometry(QRect(40, 50, 640, 480));
    window.show();
    // The geometry is read after show, once the window manager has placed the window.
    const QRect geometry = window.geometry();
    window.alwaysOnTopAction->trigger();
    // Changing the stay-on-top hint must not leave the window hidden or moved, as resetting widget
    // flags in Qt can.
    QVERIFY(WindowHints::keepsAbove(window.windowHandle()));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), geometry);
    window.alwaysOnTopAction->trigger();
    QVERIFY(!WindowHints::keepsAbove(window.windowHandle()));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), geometry);
}

void TestMainWindowMenus::language_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("storedBefore");
    QTest::addColumn<QString>("stored");

    // Each row starts with a different stored language, so a row passes only if the choice was
    // stored.
    QTest::addRow("english") << "English" << "french" << "english";
    QTest::addRow("french") << "French" << "english" << "french";
    QTest::addRow("russian") << "Russian" << "english" << "russian";
    QTest::addRow("hebrew") << "Hebrew" << "english" << "hebrew";
    QTest::addRow("portuguese") << "Portuguese (Portugal)" << "english" << "portuguese";
    QTest::addRow("chinese") << "Chinese (Simplified, PRC)" << "english" << "chinese";
    QTest::addRow("norwegian") << "Norwegian (Bokmal)" << "english" << "norwegian";
    // Choosing the language already stored still stores it and still shows the restart notice.
    QTest::addRow("the language in use again") << "Hebrew" << "hebrew" << "hebrew";
}

void TestMainWindowMenus::language()
{
    QFETCH(QString, entry);
    QFETCH(QString, storedBefore);
    QFETCH(QString, stored);

    // The stored language is set before the window is built, so the window starts from it.
    saveLanguage(storedBefore);
    MainWindow window;
    DialogScript script;
    QMenu *languages = menuNamed(topMenu(window, "&Help")->actions(), "Language Support");
    QAction *action = nullptr;
    for (QAction *a : languages->actions()) {
        if (a->text() == entry)
            action = a;
    }
    QVERIFY(action);
    action->trigger();
    // loadLanguage reads back the stored word, such as "portuguese" for "Portuguese (Portugal)".
    QCOMPARE(loadLanguage(), stored);
    // Exactly one message: an information box with only an Ok button.
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Information);
    QCOMPARE(script.messages[0].title, QStringLiteral("Language Change"));
    QCOMPARE(script.messages[0].text, QStringLiteral("You must restart Pendra for changes to take place."));
    QCOMPARE(script.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestMainWindowMenus::mnemonicsTakeNoKey_data()
{
    QTest::addColumn<QString>("catalogue");
    // One row per installed catalogue code.
    for (const QString &code : catalogueCodes())
        QTest::addRow("%s", qPrintable(code)) << code;
}

// In every catalogue each menu of the menu bar has a mnemonic of its own, and
// none is a key the program holds (an entry's shortcut, or a document window's
// key): Alt with the letter would then reach neither.
void TestMainWindowMenus::mnemonicsTakeNoKey()
{
    QFETCH(QString, catalogue);
    InstalledCatalogue installed(catalogue);
    // The catalogue must report itself loaded, or the row would check only the English texts.
    QVERIFY(installed.isLoaded());
    MainWindow window;
    DialogScript script; // the designer's notice
    // One document of each kind gives four tabs, so every document window's keys are present.
    for (DocumentKind kind : {DocumentKind::RemoteScript, DocumentKind::AliasScript, DocumentKind::HashTableViewer,
                              DocumentKind::DialogDesigner})
        window.createDocument(kind);
    QCOMPARE(window.tabWidget->count(), 4);
    // Every menu is opened so that shortcuts set up only when a menu shows are collected too.
    for (QMenu *menu : window.findChildren<QMenu *>())
        openMenu(menu);

    QMap<QKeySequence, QString> keys; // what holds each key
    // Every shortcut of every action, mapped to the text of the action that holds it.
    for (const QAction *action : window.findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts())
            keys.insert(key, action->text());
    }
    // Standalone QShortcut objects are named by their parent's class, since they have no text.
    for (const QShortcut *shortcut : window.findChildren<QShortcut *>())
        keys.insert(shortcut->key(), QLatin1String(shortcut->parent()->metaObject()->className()));
    // Options' Alt+O must be found, which shows that the map has been filled.
    QVERIFY(keys.contains(QKeySequence(QStringLiteral("Alt+O"))));

    QMap<QKeySequence, QString> mnemonics;
    QStringList clashes;
    for (const QAction *menu : window.menuBar()->actions()) {
        // QKeySequence::mnemonic gives Alt plus the letter after "&", or an empty sequence when
        // there is none.
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
        const QString shown = menu->text() + QStringLiteral(" (") + mnemonic.toString() + QLatin1Char(')');
        // Three kinds of clash are recorded: no mnemonic, one shared with an earlier menu, or one
        // that a shortcut already holds.
        if (mnemonic.isEmpty())
            clashes << shown + QStringLiteral(" has none");
        else if (mnemonics.contains(mnemonic))
            clashes << shown + QStringLiteral(" and ") + mnemonics.value(mnemonic);
        else if (keys.contains(mnemonic))
            clashes << shown + QStringLiteral(" and the key of ") + keys.value(mnemonic);
        // Every title is inserted, so six distinct mnemonics remain only when no two menus shared
        // one.
        mnemonics.insert(mnemonic, menu->text());
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String("; "))));
    QCOMPARE(mnemonics.size(), 6);
}

namespace {

// The entries of every menu of a main window with a script open, as a menu
// shows them, that share a mnemonic with an entry above them in the same
// menu: "menu path: entry index = entry index", paths and indices that two
// catalogues share, each with the two texts.
QMap<QString, QString> sharedMnemonics()
{
    // Builds its own window with one remote script, so the Save entries and others show as they
    // would with a file open.
    MainWindow window;
    window.createDocument(DocumentKind::RemoteScript);
    QMap<QString, QString> shared;
    // A std::function, so that the lambda can call itself for submenus.
    std::function<void(QMenu *, const QString &)> walk = [&](QMenu *menu, const QString &path) {
        openMenu(menu);
        // Mnemonics are compared only within one menu; a submenu gets its own map.
        QMap<QKeySequence, int> firstWith;
        const QList<QAction *> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i) {
            const QAction *action = actions.at(i);
            // Separators and hidden entries are skipped, since a menu does not offer their
            // letters.
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            // The key is built from menu indices. For example, "1/9: 0 = 3" would be Edit's Insert
            // Control Codes submenu, with its entries 0 and 3 sharing a letter.
            if (!mnemonic.isEmpty() && firstWith.contains(mnemonic))
                shared.insert(QStringLiteral("%1: %2 = %3").arg(path).arg(firstWith.value(mnemonic)).arg(i),
                              actions.at(firstWith.value(mnemonic))->text() + QStringLiteral(" = ") + action->text());
            else if (!mnemonic.isEmpty())
                firstWith.insert(mnemonic, i);
            if (action->menu())
                walk(action->menu(), path + QLatin1Char('/') + QString::number(i));
        }
    };
    const QList<QAction *> menus = window.menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i) {
        if (menus.at(i)->menu())
            walk(menus.at(i)->menu(), QString::number(i));
    }
    return shared;
}

} // namespace

void TestMainWindowMenus::entriesOfAMenuHaveMnemonicsApart_data()
{
    // The same rows, one per catalogue.
    mnemonicsTakeNoKey_data();
}

// Alt with an entry's letter in an open menu runs the entry when no other
// entry of that menu has the letter; with two, the first press only selects.
// A catalogue shares no letter between entries that the program's own texts
// keep apart.
void TestMainWindowMenus::entriesOfAMenuHaveMnemonicsApart()
{
    QFETCH(QString, catalogue);
    // Computed before the catalogue is installed, so it records the pairs that the untranslated
    // texts already share.
    const QMap<QString, QString> ownTexts = sharedMnemonics();
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    QStringList added;
    const QMap<QString, QString> translated = sharedMnemonics();
    // Only pairs that the translation adds are reported, each as the two texts that share the
    // letter.
    for (auto pair = translated.begin(); pair != translated.end(); ++pair) {
        if (!ownTexts.contains(pair.key()))
            added << pair.value();
    }
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1String("; "))));
}

namespace {

// The entries of the menu that a right click on the widget opens, as it shows
// them ("-" per separator, without the keys), read while the menu runs, or
// once it shows for a menu that does not hold up the click.
QStringList rightClickEntries(QWidget *widget)
{
    QStringList entries;
    bool read = false;
    // Takes the entries from whichever menu is the active popup; the read flag makes the second
    // call a no-op once one call succeeded.
    const auto readMenu = [&entries, &read] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || read)
            return;
        for (const QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text().section(QLatin1Char('\t'), 0, 0));
        read = true;
        // Closing the menu ends its exec loop, so sendEvent returns.
        menu->close();
    };
    // A zero-time timer fires inside the menu's own event loop while sendEvent is blocked in exec.
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, readMenu);
    reader.start(0);
    const QPoint at(4, 4);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &click);
    // For a menu shown with popup, sendEvent has already returned, so this call reads it instead
    // of the timer.
    readMenu();
    return entries;
}

// The right-click menus that the toolkit builds for the program: the code
// view's, a line's, a spin box's and both scroll bars', by name.
QMap<QString, QStringList> toolkitContextMenus()
{
    MainWindow window;
    window.show();
    window.createDocument(DocumentKind::RemoteScript);
    MslTextEditor *view = window.editors.last()->currentEditor();
    view->setPlainText(QStringLiteral("alias a { echo a }"));
    // The code view gets text and a selection before its menu is read.
    view->selectAll();
    // The options dialog supplies the line edit named "filter" and the spin box.
    options dialog(&window);
    dialog.show();
    auto *spinBox = dialog.findChild<QSpinBox *>(QStringLiteral("check_brackets_on_paste_min_lines"));
    // A disabled widget takes no context-menu event, so the spin box is enabled for its menu to
    // open.
    spinBox->setEnabled(true);
    return {
        {QStringLiteral("code view"), rightClickEntries(view->viewport())},
        {QStringLiteral("line"), rightClickEntries(dialog.findChild<QLineEdit *>(QStringLiteral("filter")))},
        {QStringLiteral("spin box"), rightClickEntries(spinBox)},
        {QStringLiteral("vertical scroll bar"), rightClickEntries(view->verticalScrollBar())},
        {QStringLiteral("horizontal scroll bar"), rightClickEntries(view->horizontalScrollBar())},
    };
}

} // namespace

void TestMainWindowMenus::toolkitContextMenusSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const QString &code : catalogueCodes()) {
        // English is left out, since every entry there would match the English text.
        if (code != QLatin1String("en"))
            QTest::addRow("%s", qPrintable(code)) << code;
    }
}

// The toolkit names the entries of these menus from its own catalogue; in a
// translated interface every entry is in the interface's language, and no two
// entries of one menu share a mnemonic.
void TestMainWindowMenus::toolkitContextMenusSpeakTheLanguage()
{
    QFETCH(QString, catalogue);
    const QMap<QString, QStringList> english = toolkitContextMenus();
    // The English menus are checked first, so the comparison below runs against known entries.
    QCOMPARE(english.value("code view"),
             (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "Delete", "-", "Select All"}));
    QVERIFY(english.value("spin box").contains("&Step up"));
    QCOMPARE(english.value("line").first(), QStringLiteral("&Undo"));
    QCOMPARE(english.value("horizontal scroll bar").at(2), QStringLiteral("Left edge"));
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    const QMap<QString, QStringList> translated = toolkitContextMenus();

    QStringList faults;
    for (auto menu = english.begin(); menu != english.end(); ++menu) {
        const QStringList entries = translated.value(menu.key());
        // A menu with a different number of entries is reported whole, since its positions no
        // longer line up.
        if (entries.size() != menu.value().size()) {
            faults << menu.key() + QStringLiteral(": ") + entries.join(QLatin1String(", "));
            continue;
        }
        QMap<QKeySequence, QString> mnemonics;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i) == QLatin1String("-"))
                continue;
            // An entry whose text is the same as the English one at the same position counts as
            // untranslated.
            if (entries.at(i) == menu.value().at(i))
                faults << menu.key() + QStringLiteral(": \"") + entries.at(i) + QStringLiteral("\" in English");
            const QKeySequence mnemonic = QKeySequence::mnemonic(entries.at(i));
            if (!mnemonic.isEmpty() && mnemonics.contains(mnemonic))
                faults << menu.key() + QStringLiteral(": ") + mnemonics.value(mnemonic) + QStringLiteral(" = ")
                              + entries.at(i);
            // Mnemonics are tracked within one menu only; the map is rebuilt for each menu.
            mnemonics.insert(mnemonic, entries.at(i));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestMainWindowMenus::recentFilesSubmenu()
{
    MainWindow window;
    openMenu(topMenu(window, "&File"));
    // With no recent files listed yet, the submenu entry is disabled.
    QVERIFY(!window.recentFilesAction->isEnabled());

    const QString real = fixture.writeFile("real.mrc", "echo real");
    // Two paths that do not exist, one with "&" and a marker, plus one real file.
    recentFiles = QStringList{"/nowhere/a.mrc", "/nowhere/R&D %1.mrc", real};
    openMenu(topMenu(window, "&File"));
    QVERIFY(window.recentFilesAction->isEnabled());
    QMenu *submenu = window.recentFilesAction->menu();
    QVERIFY(submenu);
    QStringList texts;
    QStringList data;
    for (QAction *entry : submenu->actions()) {
        texts << entry->text();
        data << entry->data().toString();
    }
    // Each entry is numbered "n) ", with "&" doubled and "%1" left as written.
    QCOMPARE(texts, (QStringList{"1) /nowhere/a.mrc", "2) /nowhere/R&&D %1.mrc", "3) " + real}));
    // Each entry's data holds the raw path, unescaped, which the trigger uses to open the file.
    QCOMPARE(data, recentFiles);

    // The third entry opens the real file for editing, with its caret at the start.
    submenu->actions().at(2)->trigger();
    QCOMPARE(window.editors.size(), 1);
    QCOMPARE(window.editors[0]->fileInfo().absoluteFilePath(), real);
    QVERIFY(!window.editors[0]->currentEditor()->isReadOnly());
    QCOMPARE(window.editors[0]->currentEditor()->textCursor().position(), 0);
}

void TestMainWindowMenus::pathEntriesReadLeftToRight_data()
{
    QTest::addColumn<QString>("catalogue");
    // Hebrew sets a right-to-left interface; French is a left-to-right control.
    QTest::addRow("Hebrew, laid out right to left") << "he";
    QTest::addRow("French") << "fr";
}

// The File menu's entries that show a path or a file name read as written in
// every interface: in the right-to-left one "1) /nowhere/a.mrc" showed as
// "nowhere/a.mrc/ (1", and "Save a.mrc As..." as "...Save a.mrc As".
void TestMainWindowMenus::pathEntriesReadLeftToRight()
{
    QFETCH(QString, catalogue);
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    const QString path = fixture.writeFile("a.mrc", "echo a");
    recentFiles = QStringList{path};
    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    // Called directly in place of opening the menu, to build the entries.
    window.fileMenuAboutToShow();
    const QString recent = window.recentFilesAction->menu()->actions().first()->text();
    const QString saveAs = window.saveAsAction->text();
    // U+202A and U+202C are the left-to-right embedding and pop marks; without them the text is
    // exactly "1) " and the path.
    QCOMPARE(QString(recent).remove(QChar(0x202A)).remove(QChar(0x202C)), QStringLiteral("1) ") + path);

    // Where each character lands as a menu of this interface lays the text out.
    const auto xOf = [](const QString &text, int index) {
        QTextLayout layout(text, QApplication::font());
        QTextOption option;
        option.setTextDirection(QApplication::layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.cursorToX(index);
    };
    const int slash = recent.indexOf(QLatin1Char('/'));
    // The "1" lands left of the first slash, and the slash left of the character after it, as in
    // left-to-right reading.
    QVERIFY(xOf(recent, recent.indexOf(QLatin1Char('1'))) < xOf(recent, slash));
    QVERIFY(xOf(recent, slash) < xOf(recent, slash + 1));
    const int dots = saveAs.indexOf(QStringLiteral("..."));
    // In "Save a.mrc As...", the "S" lands left of the dots.
    QVERIFY(xOf(saveAs, saveAs.indexOf(QLatin1Char('S'))) < xOf(saveAs, dots));
    window.closeAllFiles();
}

// Each File opening builds a new submenu; the one before goes, but not while it is open.
void TestMainWindowMenus::recentFilesSubmenuReplaced()
{
    recentFiles = QStringList{"/nowhere/a.mrc"};
    MainWindow window;
    window.show();
    openMenu(topMenu(window, "&File"));
    // A QPointer becomes null once its menu is deleted, which the checks below rely on.
    QPointer<QMenu> first = window.recentFilesAction->menu();
    openMenu(topMenu(window, "&File"));
    QPointer<QMenu> second = window.recentFilesAction->menu();
    // A second opening builds a new submenu object.
    QVERIFY(second && second != first);
    runDeferredDeletes();
    // The old submenu goes only through deferred deletion, once it has run.
    QVERIFY(!first);

    second->popup(QPoint(20, 20));
    // The refresh replaces the action's submenu while the old one is still showing.
    window.tabChangedRequested(-1); // the command states are refreshed while it is open
    runDeferredDeletes();
    // The open submenu survives the deferred deletes.
    QVERIFY(second);
    QVERIFY(window.recentFilesAction->menu() != second);
    second->hide();
    runDeferredDeletes();
    // Once hidden, it is deleted at the next deferred-delete run.
    QVERIFY(!second);
}

void TestMainWindowMenus::pluginEntries()
{
    MainWindow window;
    QMenu *plugins = menuNamed(topMenu(window, "&Tools")->actions(), "Loaded DLLs");
    QVERIFY(plugins);
    QStringList texts;
    QStringList expected;
    // The entries follow loadedPlugins' order, with each path's "&" doubled for display.
    for (int i = 0; i < loadedPlugins.size(); ++i)
        expected << QString(loadedPlugins.at(i).path).replace("&", "&&");
    for (int i = 0; i < plugins->actions().size(); ++i) {
        texts << plugins->actions().at(i)->text();
        // Each entry's data is its index into loadedPlugins.
        QCOMPARE(plugins->actions().at(i)->data().toInt(), i);
    }
    QCOMPARE(texts, expected);
    // The marker in the folder name is kept as written, not filled in.
    QVERIFY(texts.contains("plugins/R&&D %3/markers.so"));
}

void TestMainWindowMenus::pluginInfo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("values");

    // Expected values as the message shows them: "&" written as "&amp;", and each line of the note
    // followed by "<br />".
    QTest::addRow("place markers and ampersands")
        << "plugins/R&D %3/markers.so"
        << QStringList{"plugins/R&amp;D %3/markers.so", QString::fromUtf8("2.%3 é"),
                       QString::fromUtf8("François &amp; %1"), "https://example.org/?a=1&amp;b=%5",
                       "markers@%2.example", QString::fromUtf8("%6 first line<br />naïve &amp; second<br />")};
    // This plugin gives no e-mail address, so that cell is empty.
    QTest::addRow("no e-mail address")
        << "plugins/good & co.dll"
        << QStringList{"plugins/good &amp; co.dll", QString::fromUtf8("1.0 é"), QString::fromUtf8("René Author"),
                       "https://example.org/plug", "", QString::fromUtf8("Café notes<br />second line<br />")};
    // Every field but the path is empty.
    QTest::addRow("no description at all") << "plugins/nulls.so"
                                           << QStringList{"plugins/nulls.so", "", "", "", "", ""};
}

void TestMainWindowMenus::pluginInfo()
{
    QFETCH(QString, path);
    QFETCH(QStringList, values);

    MainWindow window;
    DialogScript script;
    QMenu *plugins = menuNamed(topMenu(window, "&Tools")->actions(), "Loaded DLLs");
    QAction *entry = nullptr;
    for (QAction *a : plugins->actions()) {
        // Entries are found by their displayed text, with "&" doubled.
        if (a->text() == QString(path).replace("&", "&&"))
            entry = a;
    }
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Information);
    // The title has nothing after the colon; the plugin's path appears only in the body.
    QCOMPARE(script.messages[0].title, QStringLiteral("DLL Info:"));
    // Drawn as the table it is, each of the plugin's texts in it as written.
    QCOMPARE(script.messages[0].format, Qt::RichText);
    // The full HTML text must match the template with each value put in.
    QCOMPARE(script.messages[0].text, pluginInfoText(values));
}

void TestMainWindowMenus::exitAndOptions()
{
    MainWindow window;
    window.show();
    QVERIFY(!window.hotkeyRegistered);
    // The dialog is cancelled: the hotkey follows the option word as it stands.
    DialogScript script;
    // Two rejections are queued, one for each Options trigger below.
    script.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    script.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    // The option word is set before the dialog runs; with the dialog cancelled, the hotkey still
    // follows it.
    editorOptions = CatchAltRHotKey;
    // Entry 1, after the leading separator, is Options.
    QAction *options = topMenu(window, "&Tools")->actions().at(1);
    options->trigger();
    QVERIFY(window.hotkeyRegistered);
    editorOptions = 0;
    options->trigger();
    QVERIFY(!window.hotkeyRegistered);
    // Both dialogs opened were the options dialog.
    QCOMPARE(script.dialogs, QList<QString>({QStringLiteral("options"), QStringLiteral("options")}));

    // The last File entry is Exit.
    QAction *exit = topMenu(window, "&File")->actions().last();
    exit->trigger();
    QVERIFY(!window.isVisible());
}

PENDRA_TEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindowmenus.moc"
