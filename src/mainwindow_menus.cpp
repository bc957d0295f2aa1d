/*
 * Builds the menu bar and keeps its entries in step with the current document, forwarding each
 * command to the current remote-script window. The File, Edit, View, Tools and Help entries come
 * from MenuEntry tables that addEntries turns into QActions, storing each kept one in a window
 * field. The editStateActions list, the AboutToShow slots and the commands read those fields
 * later, so buildMenuBar must run before any of them. tabWidget must also exist by then, because
 * the text-editing entries are added to it. Edit and fold commands reach the text only through
 * currentDocument, via currentScriptView, editableView and the main view of an MdiChildEditor; any
 * other kind of document leaves them doing nothing.
 */
#include "mainwindow.h"

#include "configstore.h"
#include "deferrediconengine.h"
#include "dialogseam.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "plugindll.h"
#include "tabwidget.h"
#include "windowhints.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextCursor>
#include <QToolBar>

#include <initializer_list>

// ---- Menu bar: the menus, their states and the commands they forward ----

namespace {

// Icon file names in the tables are appended to this folder; for example "save.png" becomes
// mainIcons + "save.png".
const QString mainIcons = QStringLiteral(":/general/toolbar/resources/img_assets/options/main/");
const QString flagIcons = QStringLiteral(":/flags/resources/img_assets/flags/");

// One menu entry; an entry without text is a separator.
struct MenuEntry {
    // An empty text makes the entry a separator, so a bare {} in a table adds one.
    QString text;
    const char *shortcut = nullptr; // portable key text, null for none
    const char *icon = nullptr;     // file below mainIcons, null for none
    QAction **member = nullptr;     // where the window keeps the entry, null when it does not
    // Connected to the action's triggered signal. Null leaves the entry unconnected, as for Recent
    // Files, whose submenu entries do the work.
    void (MainWindow::*slot)() = nullptr;
};

// A path, or an English text with a file name in it, keeps its own direction in
// a right-to-left interface: there "1) /home/a.mrc" showed as "home/a.mrc/ (1",
// its leading slash and number at the other end and the bracket mirrored.
QString readLeftToRight(const QString &text)
{
    // Outside a right-to-left layout the text is returned unchanged.
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return text;
    return QChar(0x202A) + text + QChar(0x202C); // a left-to-right embedding around the text
}

// Adds the entries in table order. Each optional field is applied only when set, so an entry may
// have any mix of icon, shortcut, kept field and slot.
void addEntries(MainWindow *window, QMenu *menu, std::initializer_list<MenuEntry> entries)
{
    for (const MenuEntry &entry : entries) {
        if (entry.text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        // The menu owns the new action.
        QAction *action = menu->addAction(entry.text);
        if (entry.icon)
            action->setIcon(DeferredIconEngine::icon(mainIcons + QLatin1String(entry.icon)));
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
        // Writes the action into the window's field. Later code uses these fields without checking
        // them for null, so every field named in a table is set once its menu is built.
        if (entry.member)
            *entry.member = action;
        if (entry.slot)
            QObject::connect(action, &QAction::triggered, window, entry.slot);
    }
}

// A checkable entry kept by the window, calling slot with its new state.
void addToggle(MainWindow *window, QMenu *menu, const QString &text, QAction **member,
               void (QAction::*signal)(bool), void (MainWindow::*slot)(bool))
{
    // The caller picks the signal. toggled also fires when code calls setChecked, while triggered
    // fires only when the user chooses the entry.
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    *member = action;
    QObject::connect(action, signal, window, slot);
}

void enableAll(const QList<QAction *> &actions, bool enabled)
{
    for (QAction *action : actions)
        action->setEnabled(enabled);
}

// True only when the clipboard offers text data that is not empty. A null mime data result counts
// as no text.
bool clipboardHasText()
{
    const QClipboard *clipboard = QApplication::clipboard();
    const QMimeData *data = clipboard->mimeData();
    return data && data->hasText() && !clipboard->text().isEmpty();
}

} // namespace

// Each aboutToShow connection is made before its menu is filled. The entry states are computed
// afresh each time a menu opens.
void MainWindow::buildMenuBar()
{
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(tr("&File"));
    QMenu *edit = bar->addMenu(tr("&Edit"));
    QMenu *view = bar->addMenu(tr("&View"));
    QMenu *tools = bar->addMenu(tr("&Tools"));
    QMenu *window = bar->addMenu(tr("&Window"));
    QMenu *help = bar->addMenu(tr("&Help"));
    connect(file, &QMenu::aboutToShow, this, &MainWindow::fileMenuAboutToShow);
    buildFileMenu(file);
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::editMenuAboutToShow);
    buildEditMenu(edit);
    buildToolsMenu(tools);
    connect(view, &QMenu::aboutToShow, this, &MainWindow::viewMenuAboutToShow);
    buildViewMenu(view);
    buildWindowMenu(window);
    buildHelpMenu(help);
    // The window takes ownership of the bar and shows it in place of any earlier one.
    setMenuBar(bar);
    // The plugin submenu goes last in Tools, after Options, and only when at least one plugin is
    // loaded.
    if (!loadedPlugins.isEmpty())
        buildPluginMenu(tools);
}

void MainWindow::buildFileMenu(QMenu *menu)
{
    addEntries(this, menu,
               {
                   {tr("&New"), "Ctrl+N", nullptr, nullptr, &MainWindow::newFile},
                   {tr("&Open..."), "Ctrl+Shift+O", nullptr, nullptr, &MainWindow::openFromFile},
                   {tr("Open As &Read-Only"), "Ctrl+Alt+O", nullptr, nullptr, &MainWindow::openFromFileRO},
                   {},
                   {tr("&Save"), "Ctrl+S", "save.png", &saveAction, &MainWindow::save},
                   {tr("&Save"), nullptr, nullptr, &saveAsAction, &MainWindow::saveAs},
                   {tr("Save A&ll"), "Ctrl+Shift+S", "save_all.png", &saveAllAction, &MainWindow::saveAll},
                   {},
                   {QStringLiteral("Recent &Files"), nullptr, nullptr, &recentFilesAction, nullptr},
                   {},
                   {tr("&Close"), "Ctrl+W", nullptr, &closeAction, &MainWindow::closeFile},
                   {tr("Clos&e All"), "Ctrl+Shift+W", nullptr, &closeAllAction, &MainWindow::closeAllFiles},
                   {tr("Close &All But Active"), "Ctrl+Alt+Shift+W", nullptr, &closeAllButActiveAction,
                    &MainWindow::closeAllButActive},
                   {},
                   {tr("E&xit"), "Alt+F4", "exit.png", nullptr, &MainWindow::exitProgram},
               });
}

void MainWindow::buildEditMenu(QMenu *menu)
{
    addEntries(this, menu,
               {
                   {tr("&Undo"), "Ctrl+Z", "undo.png", &undoAction, &MainWindow::undoClicked},
                   {tr("&Redo"), "Ctrl+Shift+Z", "redo.png", &redoAction, &MainWindow::redoClicked},
                   {},
                   {tr("Cu&t"), "Ctrl+X", "cut.png", &cutAction, &MainWindow::cutClicked},
                   {tr("&Copy"), "Ctrl+C", "copy.png", &copyAction, &MainWindow::copyClicked},
                   {tr("&Paste"), "Ctrl+V", "paste.png", &pasteAction, &MainWindow::pasteClicked},
                   {tr("&Delete"), "Del", "delete.png", &deleteAction, &MainWindow::deleteClicked},
                   {tr("Select &All"), "Ctrl+A", nullptr, &selectAllAction, &MainWindow::selectAllClicked},
                   {},
               });
    // The submenu belongs to Edit. Its entries are also stored in window fields so that the edit
    // state code can enable them.
    addEntries(this, menu->addMenu(tr("Insert Control Codes")),
               {
                   {tr("Bold"), "Ctrl+B", "format_bold.png", &insertBoldAction, &MainWindow::insertBold},
                   {tr("Italics"), "Ctrl+I", "format_italics.png", &insertItalicsAction, &MainWindow::insertItalics},
                   {tr("Underline"), "Ctrl+U", "format_underline.png", &insertUnderlineAction,
                    &MainWindow::insertUnderline},
                   {tr("Reverse"), "Ctrl+R", "format_reverse.png", &insertReverseAction, &MainWindow::insertReverse},
                   {tr("Color"), "Ctrl+K", "format_color.png", &insertColorAction, &MainWindow::insertColors},
                   {tr("Plain Text"), "Ctrl+O", "format_plain.png", &insertPlainAction, &MainWindow::insertPlainText},
               });
    addEntries(this, menu,
               {
                   {},
                   {tr("Find/Replace"), nullptr, nullptr, &findReplaceAction, &MainWindow::findReplaceClicked},
               });

    // Every Edit entry starts disabled. editMenuAboutToShow or editMenuSelectionUpdate enable them
    // once a script view is current.
    const QList<QAction *> editActions = {undoAction,     redoAction,          cutAction,        copyAction,
                                          pasteAction,    deleteAction,        selectAllAction,  findReplaceAction,
                                          insertBoldAction, insertItalicsAction, insertUnderlineAction,
                                          insertReverseAction, insertColorAction, insertPlainAction};
    enableAll(editActions, false);
    // The keys of the text act only while the focus is in the document area:
    // Del, Ctrl+V, Ctrl+C or Ctrl+A typed in a list or tree elsewhere is that
    // list's own key, not a command on the script behind it.
    for (QAction *action : {undoAction, redoAction, cutAction, copyAction, pasteAction, deleteAction,
                            selectAllAction, insertBoldAction, insertItalicsAction, insertUnderlineAction,
                            insertReverseAction, insertColorAction, insertPlainAction}) {
        // Find/Replace has no shortcut, so it is left out here and keeps the default context.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Adding the action to tabWidget makes the tab area one of the widgets whose focus decides
        // whether the shortcut fires.
        tabWidget->addAction(action);
    }
}

void MainWindow::buildToolsMenu(QMenu *menu)
{
    menu->addSeparator(); // first in the menu, so not shown
    addEntries(this, menu, {{tr("&Options..."), "Alt+O", nullptr, nullptr, &MainWindow::showOptions}});
}

void MainWindow::buildViewMenu(QMenu *menu)
{
    // On toggled, so that checking the entry from stored settings also applies the hint to the
    // window.
    addToggle(this, menu, tr("Always on Top"), &alwaysOnTopAction, &QAction::toggled, &MainWindow::setOnTop);
    menu->addSeparator();
    // On toggled, so that setting the checked state applies the mode too.
    addToggle(this, menu, tr("Word wrap"), &wordWrapAction, &QAction::toggled, &MainWindow::setWordWrap);
    menu->addSeparator();
    addEntries(this, menu,
               {
                   {tr("&Fold All Blocks"), "Alt+0", nullptr, &foldAllAction, &MainWindow::setFoldAll},
                   {tr("&Unfold All Blocks"), "Alt+Shift+0", nullptr, &unfoldAllAction, &MainWindow::setUnfoldAll},
                   {tr("&Collapse Current Block"), "Ctrl+Alt+F", nullptr, &collapseCurrentAction,
                    &MainWindow::setFoldCurrent},
                   {tr("&UnCollapse Current Block"), "Ctrl+Alt+Shift+F", nullptr, &uncollapseCurrentAction,
                    &MainWindow::setUnfoldCurrent},
               });
    // The fold entries stay disabled until viewMenuAboutToShow finds a remote-script window
    // current.
    enableAll({foldAllAction, unfoldAllAction, collapseCurrentAction, uncollapseCurrentAction}, false);
}

void MainWindow::buildWindowMenu(QMenu *menu)
{
    // The entries act when chosen; they follow their dock or toolbar without
    // acting back on it, so a dock that goes behind another tab stays there.
    addToggle(this, menu, tr("Sync Bar"), &syncBarAction, &QAction::triggered, &MainWindow::showSyncBar);
    addToggle(this, menu, tr("Debug Pane"), &debugPaneAction, &QAction::triggered, &MainWindow::showMessageBar);
    // The toolbar entries sit in their own submenu and follow the same triggered-only rule as the
    // dock entries.
    QMenu *toolbars = menu->addMenu(tr("Toolbars"));
    addToggle(this, toolbars, tr("Main Toolbar"), &mainToolbarAction, &QAction::triggered,
              &MainWindow::showMainToolbar);
    addToggle(this, toolbars, tr("Format Toolbar"), &formatToolbarAction, &QAction::triggered,
              &MainWindow::showFormatToolbar);
}

void MainWindow::buildHelpMenu(QMenu *menu)
{
    addEntries(this, menu,
               {
                   {tr("Check For Updates"), nullptr, nullptr, &checkForUpdatesAction,
                    &MainWindow::checkForUpdatesClick},
                   {},
               });
    // For each language: the shown name, a flag file below flagIcons and the name passed to
    // changeLanguage.
    const struct {
        QString text;
        const char *flag;
        const char *name;
    } languages[] = {
        {tr("English"), "United-States.png", "english"},
        {tr("French"), "France.png", "french"},
        {tr("Russian"), "Russia.png", "russian"},
        {tr("Hebrew"), "Israel.png", "hebrew"},
        {tr("Portuguese (Portugal)"), "Portugal.png", "portuguese"},
        {tr("Chinese (Simplified, PRC)"), "China.png", "chinese"},
        {tr("Norwegian (Bokmal)"), "Norway.png", "norwegian"},
    };
    QMenu *languageMenu =
        menu->addMenu(DeferredIconEngine::icon(flagIcons + QLatin1String("language.png")), tr("Language Support"));
    for (const auto &language : languages) {
        QAction *entry =
            languageMenu->addAction(DeferredIconEngine::icon(flagIcons + QLatin1String(language.flag)), language.text);
        const QString name = QLatin1String(language.name);
        // The name is captured by value. With this as the context object, the connection ends when
        // the window is destroyed.
        connect(entry, &QAction::triggered, this, [this, name] { changeLanguage(name); });
    }
    menu->addSeparator();
    QAction *about = menu->addAction(DeferredIconEngine::icon(mainIcons + QLatin1String("info.png")), tr("&About"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::buildPluginMenu(QMenu *tools)
{
    // Each entry carries its index into loadedPlugins as data, and showDllInfo reads it back.
    // literalText keeps any "&" in a path visible.
    QMenu *plugins = tools->addMenu(QStringLiteral("Loaded DLLs"));
    for (int i = 0; i < loadedPlugins.size(); ++i)
        plugins->addAction(literalText(loadedPlugins.at(i).path))->setData(i);
    // QMenu::triggered passes the chosen entry, so one connection serves every plugin.
    connect(plugins, &QMenu::triggered, this, &MainWindow::showDllInfo);
}

// --- menu states ------------------------------------------------------------------

QList<QAction *> MainWindow::formatCommandActions() const
{
    // Find/Replace, the six Insert Control Codes entries and the six format entries of the Format
    // Toolbar. All of these are enabled or disabled together with the current view.
    return {findReplaceAction,   insertBoldAction,    insertItalicsAction,   insertUnderlineAction,
            insertReverseAction, insertColorAction,   insertPlainAction,     formatBoldAction,
            formatItalicsAction, formatUnderlineAction, formatReverseAction, formatColorAction,
            formatPlainAction};
}

QList<QAction *> MainWindow::editStateActions() const
{
    // The seven basic Edit entries followed by the format command list, in that order.
    return QList<QAction *>{undoAction,  redoAction,   cutAction,       copyAction,
                            pasteAction, deleteAction, selectAllAction} + formatCommandActions();
}

MslTextEditor *MainWindow::currentScriptView()
{
    // qobject_cast gives null when currentDocument is null or is some other kind of window, and
    // the view is then null too.
    auto *win = qobject_cast<MdiChildEditor *>(currentDocument);
    return win ? win->currentEditor() : nullptr;
}

MslTextEditor *MainWindow::editableView()
{
    MslTextEditor *view = currentScriptView();
    // A view whose mayEdit is false counts as no view, so commands that change text skip read-only
    // views.
    return view && view->mayEdit() ? view : nullptr;
}

void MainWindow::fileMenuAboutToShow()
{
    // Both Save entries are hidden first, so they show only when the current document is a script
    // window.
    saveAction->setVisible(false);
    saveAsAction->setVisible(false);
    QString name;
    bool script = true;
    if (auto *win = qobject_cast<MdiChildEditor *>(currentDocument))
        name = win->fileInfo().fileName();
    else if (auto *win = qobject_cast<MdiChildAliasEditor *>(currentDocument))
        name = win->fileInfo().fileName();
    else
        script = false;
    if (script) {
        // For a file "x.mrc" the entries read "Save x.mrc" and "Save x.mrc As...". In a
        // right-to-left layout only the second is kept left to right.
        name = literalText(name);
        saveAction->setText(QStringLiteral("Save ") + name);
        saveAsAction->setText(readLeftToRight(QStringLiteral("Save ") + name + QStringLiteral(" As...")));
        saveAction->setVisible(true);
        saveAsAction->setVisible(true);
    }
    // Enabled while any document of the four kinds is open.
    saveAllAction->setEnabled(!editors.isEmpty() || !aliasEditors.isEmpty() || !builders.isEmpty()
                              || !hashViewers.isEmpty());
    // Rebuilt every time File opens, so the submenu always lists recentFiles as it stands then.
    rebuildRecentFilesMenu();
}

void MainWindow::rebuildRecentFilesMenu()
{
    // With no recent files the entry is only disabled, and its earlier submenu is left as it was.
    if (recentFiles.isEmpty()) {
        recentFilesAction->setEnabled(false);
        return;
    }
    auto *menu = new QMenu(this);
    for (int i = 0; i < recentFiles.size(); ++i) {
        const QString path = recentFiles.at(i);
        // Numbered from 1 in list order. For example, with recentFiles {"/a.mrc", "/b.mrc"} the
        // entries read "1) /a.mrc" and "2) /b.mrc".
        QAction *entry = menu->addAction(
            readLeftToRight(QStringLiteral("%1) %2").arg(QString::number(i + 1), literalText(path))));
        entry->setData(path);
        // The path is captured by value, so later changes to recentFiles do not change what this
        // entry opens. It opens writable with the caret at the start.
        connect(entry, &QAction::triggered, this, [this, path] { openFile(QFileInfo(path), false, 0); });
    }
    // The submenu before goes, but not while it is open (the tab may change
    // while the user looks at it).
    if (QMenu *previous = recentFilesAction->menu()) {
        if (previous->isVisible())
            connect(previous, &QMenu::aboutToHide, previous, &QObject::deleteLater);
        else
            previous->deleteLater();
    }
    // The new submenu is a child of the window, so it outlives the action's earlier menu.
    recentFilesAction->setMenu(menu);
    recentFilesAction->setEnabled(true);
}

void MainWindow::editMenuAboutToShow()
{
    MslTextEditor *view = editableView();
    // With no writable script view current, every edit entry and every format command is disabled,
    // including those on the Format Toolbar.
    if (!view) {
        enableAll(editStateActions(), false);
        return;
    }
    undoAction->setEnabled(view->document()->isUndoAvailable());
    redoAction->setEnabled(view->document()->isRedoAvailable());
    // Cut and Copy need a selection. Paste needs text on the clipboard, and Delete, Select All and
    // the format commands need only the view.
    const bool selection = view->textCursor().hasSelection();
    cutAction->setEnabled(selection);
    copyAction->setEnabled(selection);
    pasteAction->setEnabled(clipboardHasText());
    enableAll({deleteAction, selectAllAction}, true);
    enableAll(formatCommandActions(), true);
}

// Read-only views count here as writable ones do; Undo and Redo keep their states.
void MainWindow::editMenuSelectionUpdate()
{
    // Here the selection is tested by its ends, and Paste is enabled without looking at the
    // clipboard.
    MslTextEditor *view = currentScriptView();
    const QTextCursor cursor = view ? view->textCursor() : QTextCursor();
    const bool selection = view && cursor.selectionEnd() != cursor.selectionStart();
    cutAction->setEnabled(selection);
    copyAction->setEnabled(selection);
    pasteAction->setEnabled(true);
    deleteAction->setEnabled(view != nullptr);
    selectAllAction->setEnabled(view && view->document()->blockCount() > 0);
    enableAll(formatCommandActions(), view != nullptr);
}

void MainWindow::editMenuUndoUpdate(bool available)
{
    undoAction->setEnabled(available);
}

void MainWindow::editMenuRedoUpdate(bool available)
{
    redoAction->setEnabled(available);
}

void MainWindow::viewMenuAboutToShow()
{
    // Fold All and Unfold All need only a remote-script window. Collapse and Uncollapse also need
    // a foldable block at the caret.
    auto *win = qobject_cast<MdiChildEditor *>(currentDocument);
    enableAll({foldAllAction, unfoldAllAction}, win != nullptr);
    enableAll({collapseCurrentAction, uncollapseCurrentAction}, win && win->canFoldAtCursor());
}

// --- forwarded commands -------------------------------------------------------------

void MainWindow::editCurrentView(void (MslTextEditor::*command)())
{
    // Calls the member function through the pointer. Without a writable current view nothing
    // happens.
    if (MslTextEditor *view = editableView())
        (view->*command)();
}

void MainWindow::undoClicked()
{
    editCurrentView(&MslTextEditor::undo);
}

void MainWindow::redoClicked()
{
    editCurrentView(&MslTextEditor::redo);
}

void MainWindow::cutClicked()
{
    editCurrentView(&MslTextEditor::cut);
}

void MainWindow::copyClicked()
{
    // Copy does not change text, so it works in a read-only view too.
    if (MslTextEditor *view = currentScriptView())
        view->copy();
}

void MainWindow::pasteClicked()
{
    editCurrentView(&MslTextEditor::paste);
}

void MainWindow::deleteClicked()
{
    MslTextEditor *view = editableView();
    if (!view)
        return;
    QTextCursor cursor = view->textCursor();
    // Equal ends mean there is no selection. In that case deleteChar removes the character after
    // the caret.
    if (cursor.selectionStart() == cursor.selectionEnd())
        cursor.deleteChar();
    else
        cursor.removeSelectedText();
    // Hands the edited cursor back so the view's caret takes its new position.
    view->setTextCursor(cursor);
}

void MainWindow::selectAllClicked()
{
    // Select All also works in a read-only view. Focus moves to the view so the selection shows
    // there and keys go to it.
    if (MslTextEditor *view = currentScriptView()) {
        view->selectAll();
        view->setFocus();
    }
}

void MainWindow::findReplaceClicked()
{
    // Only an MdiChildEditor has the search box. For any other document the command does nothing.
    if (auto *win = qobject_cast<MdiChildEditor *>(currentDocument))
        win->openSearchBox();
}

void MainWindow::insertBold()
{
    editCurrentView(&MslTextEditor::insertBold);
}

void MainWindow::insertItalics()
{
    editCurrentView(&MslTextEditor::insertItalics);
}

void MainWindow::insertUnderline()
{
    editCurrentView(&MslTextEditor::insertUnderline);
}

void MainWindow::insertReverse()
{
    editCurrentView(&MslTextEditor::insertReverse);
}

void MainWindow::insertColors()
{
    editCurrentView(&MslTextEditor::insertColors);
}

void MainWindow::insertPlainText()
{
    editCurrentView(&MslTextEditor::insertPlainCode);
}

// The fold commands act on the main view, even while the split view has the focus.
void MainWindow::foldMainView(void (MslTextEditor::*operation)())
{
    auto *win = qobject_cast<MdiChildEditor *>(currentDocument);
    if (!win)
        return;
    // Through a plain pointer: GCC's vptr check takes "win->mainView->*" for
    // an access through the member function's address.
    MslTextEditor *view = win->mainView;
    (view->*operation)();
}

void MainWindow::setFoldAll()
{
    foldMainView(&MslTextEditor::foldAll);
}

void MainWindow::setUnfoldAll()
{
    foldMainView(&MslTextEditor::unfoldAll);
}

void MainWindow::setFoldCurrent()
{
    foldMainView(&MslTextEditor::foldCurrent);
}

void MainWindow::setUnfoldCurrent()
{
    foldMainView(&MslTextEditor::unfoldCurrent);
}

// The mode is the shared document's, so both views of a split window follow;
// each view also keeps the mode it last set and may set it on the document
// again, so both are given it.
void MainWindow::setWordWrap(bool wordWrap)
{
    // Checked maps to WordWrap and unchecked to NoWrap.
    const QTextOption::WrapMode mode = wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap;
    for (MdiChildEditor *win : qAsConst(editors)) {
        win->mainView->setWordWrapMode(mode);
        if (win->splitView)
            win->splitView->setWordWrapMode(mode);
    }
    // Alias windows get the mode on their current view only.
    for (MdiChildAliasEditor *win : qAsConst(aliasEditors))
        win->currentEditor()->setWordWrapMode(mode);
}

// --- View, Window, Tools and Help ----------------------------------------------------

void MainWindow::setOnTop(bool ontop)
{
    winId(); // the hint belongs to the native window, made here if not yet shown
    // True keeps the native window above others; false lets it go back into the normal order.
    WindowHints::setKeepAbove(windowHandle(), ontop);
}

void MainWindow::exitProgram()
{
    // close() passes through closeEvent, so a document that refuses its close keeps the program
    // running.
    close();
}

void MainWindow::showSyncBar(bool show)
{
    // A dock shown is also raised, so one tabbed behind another comes to the front.
    syncDock->setVisible(show);
    if (show)
        syncDock->raise();
}

void MainWindow::showMessageBar(bool show)
{
    reportDock->setVisible(show);
    if (show)
        reportDock->raise();
}

void MainWindow::showMainToolbar(bool show)
{
    mainToolbar->setVisible(show);
}

void MainWindow::showFormatToolbar(bool show)
{
    formatToolbar->setVisible(show);
}

// The docks and toolbars exist before the menu bar; each entry follows once it is built.
void MainWindow::fileSyncDocChanged(bool visible)
{
    if (syncBarAction)
        syncBarAction->setChecked(visible);
}

void MainWindow::MessageAreaChanged(bool visible)
{
    if (debugPaneAction)
        debugPaneAction->setChecked(visible);
}

void MainWindow::update_mainToolbar(bool show)
{
    if (mainToolbarAction)
        mainToolbarAction->setChecked(show);
}

void MainWindow::update_formatToolbar(bool show)
{
    if (formatToolbarAction)
        formatToolbarAction->setChecked(show);
}

void MainWindow::changeLanguage(QString language)
{
    // Only the stored language changes. The interface keeps its current texts until the next
    // start.
    saveLanguage(language);
    DialogSeam::information(this, tr("Language Change"), tr("You must restart Pendra for changes to take place."));
}

void MainWindow::showDllInfo(QAction *entry)
{
    bool ok = false;
    // A non-numeric or out-of-range index, such as one that no longer matches loadedPlugins, shows
    // nothing.
    const int index = entry->data().toInt(&ok);
    if (!ok || index < 0 || index >= loadedPlugins.size())
        return;
    const PluginDll &plugin = loadedPlugins.at(index);
    // The plugin's texts are shown as written: markup, "&" and "<" in them are text.
    QString notes;
    // Each note line is escaped and followed by a line break. No lines give an empty Note cell.
    for (const QString &line : plugin.noteLines())
        notes += line.toHtmlEscaped() + QStringLiteral("<br />");
    // One pass: a "%3" inside a path or an entry stays as written.
    const QString text =
        QStringLiteral("<html><body><h3>DLL Info: %1</h3><br /><table><tr><th>Attribute</th><th>Value</th></tr>"
                       "<tr><td>Version</td><td>%2</td></tr><tr><td>Author</td><td>%3</td></tr>"
                       "<tr><td>URL</td><td>%4</td></tr><tr><td>Email</td><td>%5</td></tr>"
                       "<tr><td>Note</td><td>%6</td></tr></table></body></html>")
            .arg(plugin.path.toHtmlEscaped(), plugin.version().toHtmlEscaped(), plugin.author().toHtmlEscaped(),
                 plugin.webAddress().toHtmlEscaped(), plugin.emailAddress().toHtmlEscaped(), notes);
    // The text is shown as markup, so the table renders while the escaped values appear as plain
    // text.
    DialogSeam::informationMarkup(this, QStringLiteral("DLL Info:"), text);
}

// ---- end of the menu bar ----
