#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "windowhandle.h"

#include <QFileInfo>
#include <QHash>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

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
class QSettings;
class QStandardItemModel;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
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
    // Applies the highlight theme to the current view of every script window;
    // a document without changes keeps none.
    void refreshEditors();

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
    QLabel *infoCountLabel = nullptr;
    QLabel *warningCountLabel = nullptr;
    QLabel *errorCountLabel = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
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
    void insertBold();
    void insertItalics();
    void insertUnderline();
    void insertReverse();
    void insertColors();
    void insertPlainText();
    void update_mainToolbar(bool show);
    void update_formatToolbar(bool show);
    void MessageAreaChanged(bool visible);
    void fileSyncDocChanged(bool visible);
    void showSyncBar(bool show);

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
    void checkForUpdatesClick();

    // Refresh the states of the menu commands.
    void editMenuSelectionUpdate();
    void viewMenuAboutToShow();
    void fileMenuAboutToShow();

protected slots:
    void updateSyncDock();
    void update_mirc_scans();
    void openFromDDE(QModelIndex index);

    // The checkers' findings: a new row, a line's new number, a line's rows withdrawn.
    void updateActiveError(QString &fname, int line, int col, QString block, qlonglong id, QString err, int type);
    void updateErrLine(qlonglong id, int line);
    void removeErrLine(qlonglong id);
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
    // Records the open script documents for the next start and closes every
    // document; the first that refuses keeps the window and the rest open.
    void closeEvent(QCloseEvent *event) override;
    // Accepts drags of script files only (".mrc", ".ini"); a drop opens each in a
    // remote-script window.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMainToolbar();
    void buildFormatToolbar();
    void buildMenuBar();
    void buildStatusBar();
    void loadSettings();
    void checkForUpdatesAtStartup();
    void restoreWindowState();
    QLabel *countLabel(int type) const;
    // Removes every row whose item in column shows value; the counts follow the removed types.
    void removeReportRows(QStandardItemModel *model, int column, const QVariant &value);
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
    // The same, recording each script window under group before it is asked.
    template<class W> bool closeRecorded(const QVector<W *> &list, QSettings &general, const QString &group);
    void closeAllExcept(const QWidget *kept);
    // Closes one document; true when it closed. A designer goes from its list and
    // its tab here, as it does not go by itself.
    bool closeDocument(QWidget *doc);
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
    // Sends the command with the path in place of %1; a path that cannot be
    // quoted in a command is refused with a message instead.
    void sendWithPath(HWND window, const QString &command, const QString &path);
    bool quotablePath(const QString &path);
    // Asks for a script file and sends the command with it; nothing when cancelled.
    void loadChosenFile(HWND window, const QString &command);
    // Saves the open window of the file, if any, then reloads the file in the instance.
    void syncAndSave(HWND window, const QFileInfo &file);
    // Opens every file below the folder item, with a progress dialog whose Abort stops it.
    void openAllFilesOfItem(QTreeWidgetItem *folder);

    // Starts a one-shot timer, a child of the window, that calls the slot once
    // after msec milliseconds and then goes away.
    void startSingleShot(int msec, void (MainWindow::*slot)());
};

// The process's main window, set as soon as its construction starts.
extern MainWindow *mainWindow;

// Absolute paths of the recently opened remote-script files, oldest first, without duplicates.
extern QStringList recentFiles;

#endif // MAINWINDOW_H
