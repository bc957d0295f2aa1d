#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "reportrows.h"
#include "statuslabel.h"
#include "windowhandle.h"

#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

enum class DocumentKind : int;
class MdiChildAliasEditor;
class MdiChildBuilder;
class MdiChildEditor;
class MdiHashTableViewer;
class MslTextEditor;
class QAction;
class QCloseEvent;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class QStandardItemModel;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class Syntaxer;
class TabWidget;

// The workbench's one top-level window: the document tabs in the middle, the
// "Debug Pane" dock below, the "mIRC Sync" dock on the left, a menu bar, the
// main and format toolbars and a status bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Holds or gives back the global Alt+R hotkey to match the CatchAltRHotKey option.
    void updateHotkey();

    // What each entry of a context menu does when it is chosen.
    using MenuDeeds = QHash<QAction *, std::function<void()>>;

    // Shows the file in a remote-script (alias) window: the tab of a window that
    // shows it already becomes current, otherwise a new window loads it with its
    // caret at cursorPos - 1 (0 and 1: the start). A new remote-script file joins
    // the recent files.
    void openScriptFile(QFileInfo file, bool readOnly, int cursorPos);
    void openAliasFile(QFileInfo file, bool readOnly, int cursorPos);
    // Opens a file the user named (File > Open, a drop, Recent Files, the
    // reopening at start) in the window its form calls for: a file in the INI
    // form with an [aliases] section and no [script] one in an alias-file
    // window; one with several sections and neither in none, with a message
    // naming them; any other file in a remote-script window.
    void openFile(const QFileInfo &file, bool readOnly, int cursorPos);
    // Applies the highlight theme to the current view of every script window;
    // a document without changes keeps none.
    void refreshEditors();
    // Creates a new document of the kind, as File > New does once the kind is
    // chosen; any kind but the four creates nothing.
    void createDocument(DocumentKind kind);
    // The update check's network access, a child of the window made on first use:
    // making one loads the network plugins, which a start without a check does not need.
    QNetworkAccessManager *network();

    // The open documents by kind, in opening order; each window is a child of tabWidget.
    QVector<MdiChildBuilder *> builders;
    QVector<MdiChildEditor *> editors;
    QVector<MdiChildAliasEditor *> aliasEditors;
    QVector<MdiHashTableViewer *> hashViewers;
    TabWidget *tabWidget = nullptr;
    QDockWidget *reportDock = nullptr;
    QDockWidget *syncDock = nullptr;
    QTreeView *errorView = nullptr;
    QStandardItemModel *errorModel = nullptr;
    QTreeView *messageView = nullptr;
    QStandardItemModel *messageModel = nullptr;
    // The two lists' rows by row id, kept in step with every change of the models.
    std::unique_ptr<ReportRows> errorRows;
    std::unique_ptr<ReportRows> messageRows;
    // Each finding type's icon, loaded once: every row of that type shares it.
    QHash<int, QIcon> findingIcons;
    QTabWidget *reportTabs = nullptr;
    QTreeWidget *syncTree = nullptr;
    bool syncMenuOpen = false;
    bool hotkeyRegistered = false;
    QToolBar *mainToolbar = nullptr;
    QToolBar *formatToolbar = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *findReplaceAction = nullptr;
    QAction *insertBoldAction = nullptr;
    QAction *insertItalicsAction = nullptr;
    QAction *insertUnderlineAction = nullptr;
    QAction *insertReverseAction = nullptr;
    QAction *insertColorAction = nullptr;
    QAction *insertPlainAction = nullptr;
    QAction *formatBoldAction = nullptr;
    QAction *formatItalicsAction = nullptr;
    QAction *formatUnderlineAction = nullptr;
    QAction *formatReverseAction = nullptr;
    QAction *formatColorAction = nullptr;
    QAction *formatPlainAction = nullptr;
    QWidget *currentDocument = nullptr;
    QAction *closeAction = nullptr;
    QAction *closeAllAction = nullptr;
    QAction *closeAllButActiveAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *saveAllAction = nullptr;
    QAction *recentFilesAction = nullptr;
    QAction *alwaysOnTopAction = nullptr;
    QAction *wordWrapAction = nullptr;
    QAction *foldAllAction = nullptr;
    QAction *unfoldAllAction = nullptr;
    QAction *collapseCurrentAction = nullptr;
    QAction *uncollapseCurrentAction = nullptr;
    QAction *syncBarAction = nullptr;
    QAction *debugPaneAction = nullptr;
    QAction *mainToolbarAction = nullptr;
    QAction *formatToolbarAction = nullptr;
    QAction *checkForUpdatesAction = nullptr;
    int untitledCount = 0;
    StatusLabel *infoCountLabel = nullptr;
    StatusLabel *warningCountLabel = nullptr;
    StatusLabel *errorCountLabel = nullptr;
    bool checkUpdatesAtStart = true;
    QStatusBar *mainStatusBar = nullptr;

public slots:
    void resizeBar();
    void buildMdiArea();

    // Toolbar and menu targets.
    void newFile();
    void openFromFile();
    void openFromFileRO();
    void save();
    void saveAs();
    // Saves every script window whose current view is writable, changed or not.
    void saveAll();
    void closeFile();
    // Close every document (but the current one); a document that refuses stays.
    void closeAllFiles();
    void closeAllButActive();
    void exitProgram();

    // Edit and format commands for the current remote-script window's current
    // view; nothing for any other document. Those that change text leave a
    // read-only view alone.
    void undoClicked();
    void redoClicked();
    void cutClicked();
    void copyClicked();
    void pasteClicked();
    // Deletes the selection, or the character after the caret when there is none.
    void deleteClicked();
    void selectAllClicked();
    void findReplaceClicked();
    void insertBold();
    void insertItalics();
    void insertUnderline();
    void insertReverse();
    void insertColors();
    void insertPlainText();

    // View commands: the wrap mode of every script window; "Always on Top";
    // folding in the current remote-script window's main view.
    void setWordWrap(bool wordWrap);
    void setOnTop(bool ontop);
    void setFoldAll();
    void setUnfoldAll();
    void setFoldCurrent();
    void setUnfoldCurrent();

    // Window entries: show or hide a dock or toolbar. A dock shown is also
    // raised, so one tabbed behind another comes to the front.
    void showSyncBar(bool show);
    void showMessageBar(bool show);
    void showMainToolbar(bool show);
    void showFormatToolbar(bool show);
    // The Window entries follow their dock or toolbar (checked state only).
    void update_mainToolbar(bool show);
    void update_formatToolbar(bool show);
    void MessageAreaChanged(bool visible);
    void fileSyncDocChanged(bool visible);

    // The tab area's signals.
    void tabCloseRequested(int index);
    void tabChangedRequested(int index);
    void tabContextMenu(QPoint point);

    // The document windows' own signals.
    void editorClosed(MdiChildEditor *win);
    void editorClosed(MdiChildAliasEditor *win);
    void hshViewerClosed(MdiHashTableViewer *win);
    void editorTitleChange(MdiChildEditor *win, QString title);
    void editorTitleChange(MdiChildAliasEditor *win, QString title);

    // Tools and Help entries.
    void showOptions();
    void showAbout();
    // The manual update check: the menu entry stays disabled until the reply is handled.
    void checkForUpdatesClick();
    // Handles the first reply to arrive after a request; it counts as the answer
    // to a manual check exactly when the menu entry is disabled.
    void checkForUpdatesReply(QNetworkReply *reply);
    void setCheckForUpdate(bool b);
    // Stores the language for the next start and says so.
    void changeLanguage(QString language);
    // Shows the description of the plugin whose index the entry carries.
    void showDllInfo(QAction *entry);

    // Refresh the states of the menu commands: File, Edit and View as they
    // open; Edit and the Format Toolbar also as the current tab changes.
    void fileMenuAboutToShow();
    void editMenuAboutToShow();
    void editMenuSelectionUpdate();
    void editMenuUndoUpdate(bool available);
    void editMenuRedoUpdate(bool available);
    void viewMenuAboutToShow();

protected slots:
    void updateSyncDock();
    void update_mirc_scans();
    void openFromDDE(QModelIndex index);

    // The checkers' findings: a new row, a line's new number, a line's rows withdrawn.
    void updateActiveError(QString &fname, int line, int col, QString block, qlonglong id, QString err, int type);
    void updateErrLine(qlonglong id, int line);
    void removeErrLine(qlonglong id);
    // The rows withdrawn one line after another leave the lists together.
    void settleRemovedRows();
    // Double clicks in the Error List and the Messages list go to the finding.
    void debugDClick(QModelIndex index);
    void statusDClick(QModelIndex index);

private slots:
    void buildReportDock();
    void buildSyncDock();
    void mircRightclickMenu(QPoint point);

    // A script window went away: its file's rows go with it.
    void editorFclosed(QFileInfo filename);
    // A script window's line count changed; the rows follow through the checker instead.
    void editorErrUpdate(QFileInfo filename, MdiChildEditor *win);
    void editorErrUpdate(QFileInfo filename, MdiChildAliasEditor *win);
    void customDebugMenu(QPoint point);
    void customMessageMenu(QPoint point);
    // One Messages row for a mIRC instance that stopped answering.
    void reportInstanceNotAnswering(const QString &name, qint64 processId);

protected:
    // Closes every document and records the script documents for the next
    // start; the first that refuses keeps the window and the rest open, and
    // then nothing is recorded.
    void closeEvent(QCloseEvent *event) override;
    // Accepts drags of script files only (".mrc", ".ini"); a drop opens each in
    // the window its form calls for (openFile).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMainToolbar();
    void buildFormatToolbar();
    void buildMenuBar();
    void buildFileMenu(QMenu *menu);
    void buildEditMenu(QMenu *menu);
    void buildToolsMenu(QMenu *menu);
    void buildViewMenu(QMenu *menu);
    void buildWindowMenu(QMenu *menu);
    void buildHelpMenu(QMenu *menu);
    void buildPluginMenu(QMenu *tools);
    // A new submenu of the recent files replaces the one shown before.
    void rebuildRecentFilesMenu();
    // The Edit entries, the Insert Control Codes entries and the Format Toolbar.
    QList<QAction *> editStateActions() const;
    QList<QAction *> formatCommandActions() const;
    // The current view of the current document when that is a remote-script
    // window, else null; editableView also null when that view is read-only.
    MslTextEditor *currentScriptView();
    MslTextEditor *editableView();
    // Runs the command on editableView(), when there is one.
    void editCurrentView(void (MslTextEditor::*command)());
    void foldMainView(void (MslTextEditor::*operation)());
    void buildStatusBar();
    // View flags and the previous run's documents; geometry, dock state and
    // recent files; both written back by saveSettings.
    void loadSettings();
    // The start-up update check, when checkUpdatesAtStart is set; the menu entry stays enabled.
    void checkForUpdatesAtStartup();
    // Asks the update server for its version file; nothing when no server is set.
    void requestVersionFile();
    void restoreWindowState();
    // The window opens at two thirds of its screen, centred, when no stored geometry fits.
    void applyFirstStartGeometry();
    // A torn-off toolbar that no screen shows comes onto the window's screen.
    void bringTornOffBarsInSight();
    StatusLabel *countLabel(int type) const;
    // Lowers the counts by the types of removed rows.
    void uncount(const QVector<int> &types);
    // Gives the rows of the checker's findings the file's path, once its window took a new name.
    void findingsFollowFile(const Syntaxer *checker, const QFileInfo &file);
    // Brings the windows of the row's file forward with the caret on the row's finding.
    void goToFindingAt(const QModelIndex &index);
    void goToFinding(const QString &path, int line, int col);
    // Offers the one copy entry for the view's current row, unless the list is empty.
    void copyRowMenu(QTreeView *view, const QString &entry, QPoint point);
    void saveSettings();

    template<class W> void wireScriptWindow(W *win);
    template<class W> void newScriptDocument(QVector<W *> &list);
    // False when a window of the list showed the file already (its tab is now current).
    template<class W> bool openDocument(QVector<W *> &list, const QFileInfo &file, bool readOnly, int cursorPos);
    // Wrap mode, current tab and focus of a newly shown script window.
    template<class W> void showScriptWindow(W *win);
    template<class W> void saveEach(const QVector<W *> &list);
    template<class W> void refreshEach(const QVector<W *> &list);
    // Closes every window of the list but kept; false when one refused.
    template<class W> bool closeEach(const QVector<W *> &list, const QWidget *kept);
    // Closes the windows in turn until one refuses; false then.
    template<class W> bool closeInTurn(const QVector<W *> &list);
    // A document to reopen at the next start: its absolute path and its caret position plus one.
    using ReopenList = QVector<QPair<QString, int>>;
    // The same, adding each closed script window to recorded with the file name
    // it has after its close prompt; untitled ones are not recorded.
    template<class W> bool closeRecorded(const QVector<W *> &list, ReopenList *recorded);
    // The documents to reopen at the next start, kept in the window state file:
    // forgotten when an exit begins, recorded by an exit that closed them all.
    void forgetReopenLists();
    void recordReopenLists(const ReopenList &remote, const ReopenList &alias);
    void closeAllExcept(const QWidget *kept);
    // Pages closed and not yet deleted, which keep their tabs until then; and
    // whether the keys of a closed page wait for the next page shown.
    QVector<QPointer<QWidget>> closingPages;
    bool keysAwaitNextPage = false;
    // Closes one document; true when it closed. A designer goes from its list and
    // its tab here, as it does not go by itself; the others go when deleted.
    bool closeDocument(QWidget *doc);
    // Closes the page; true when it closed. Keys it held wait for the page shown
    // in its place (passKeysOn()).
    bool closePage(QWidget *page);
    void passKeysOn();
    // Takes a closed document out of its list and its tab; a designer is deleted.
    void retireDocument(QWidget *doc);
    void refreshCommandStates();
    // A script window is being destroyed: its findings go, and those of its file
    // only when no other window shows that file.
    void scriptWindowGoing(QWidget *win, MslTextEditor *view, const QFileInfo &file);
    bool fileShownElsewhere(const QFileInfo &file, const QWidget *except) const;
    // The mIRC Sync context menus: each fills the menu for its kind of item and
    // records what every entry does when chosen.
    void fillRemoteFileMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *item);
    void fillAliasFileMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *item);
    void fillRemoteFolderMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *folder);
    void fillAliasFolderMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *folder);
    void fillInstanceMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *instance);
    void fillLockedInstanceMenu(QMenu *menu, MenuDeeds *deeds, QTreeWidgetItem *instance);
    // Sends the command followed by the path in quotes; a path that cannot be
    // quoted in a command, or whose command is too long for mIRC, is refused
    // with a message instead.
    void sendWithPath(HWND window, const QString &command, const QString &path);
    bool sendablePath(const QString &command, const QString &path);
    // Asks for a script file and sends the command with it; nothing when cancelled.
    void loadChosenFile(HWND window, const QString &command);
    // Saves the open window of the file, if any, then reloads the file in the instance.
    void syncAndSave(HWND window, const QFileInfo &file);
    // Opens every file below the folder item, with a progress dialog whose Abort stops it.
    void openAllFilesOfItem(QTreeWidgetItem *folder);

    // The user's settings file of the application ("settings" or "general").
    static std::unique_ptr<QSettings> openSettings(const QString &application);
    // A path or file name as a menu entry or a tab shows it: each "&" shown as
    // written rather than marking the next letter as the entry's key.
    static QString literalText(QString text);

    // Starts a one-shot timer, a child of the window, that calls the slot once
    // after msec milliseconds and then goes away.
    void startSingleShot(int msec, void (MainWindow::*slot)());

    QNetworkAccessManager *networkManager = nullptr;
};

// The process's main window, set as soon as its construction starts.
extern MainWindow *mainWindow;

// Absolute paths of the recently opened remote-script files, oldest first, without duplicates.
extern QStringList recentFiles;

#endif // MAINWINDOW_H
