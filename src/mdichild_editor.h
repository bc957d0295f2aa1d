#ifndef MDICHILD_EDITOR_H
#define MDICHILD_EDITOR_H

#include "blocklist.h"
#include "scriptfile.h"
#include "scriptsearch.h"
#include "scriptwindow.h"
#include "statuslabel.h"

#include <QFileInfo>
#include <QFont>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class LineEditBtn;
class MSyntaxer;
class MslTextEditor;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShortcut;
class QSplitter;
class Syntaxer;
struct MircInstance;

// The document window of a remote-script file: a toolbar, the block list, two
// views on one document (the second made and shown when the window is split),
// the status bar, and the search and go-to panels at the bottom, made when
// first opened.
class MdiChildEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit MdiChildEditor(QWidget *parent);
    ~MdiChildEditor() override;

    QFileInfo fileInfo() const { return currentFile; }
    // The view the edit and format commands act on: the one whose cursor moved
    // last, or mainView when that was the split view and it is hidden.
    MslTextEditor *currentEditor();
    Syntaxer *syntaxer() const { return syntaxChecker; }
    bool canFoldAtCursor() const;
    // The second view, built (hidden) when the window is first split or when
    // first asked for; splitView stays null until then.
    MslTextEditor *splitEditor();
    // The panels' docks, built (hidden) when first opened or asked for;
    // searchDock and gotoDock, and the panels' fields, stay null until then.
    QDockWidget *searchPanel();
    QDockWidget *gotoPanel();
    // Reads the file into the document; a file that is refused closes the window.
    void loadFile(const QFileInfo &file, bool isNew, bool readOnly);
    // The next identifier (variable) occurrence from `from` in the direction of flags, or a null cursor.
    QTextCursor findIdentifier(QString text, QTextCursor from, QTextDocument::FindFlags flags);
    QTextCursor findVariable(QString text, QTextCursor from, QTextDocument::FindFlags flags);

    bool modified = false;
    bool isNew = false;
    bool highlightPinned = false;
    QSplitter *splitter = nullptr; // made with the second view, see splitEditor()
    MslTextEditor *activeView = nullptr;
    MslTextEditor *mainView = nullptr;
    MslTextEditor *splitView = nullptr; // see splitEditor()
    Syntaxer *syntaxChecker = nullptr;
    StatusLabel *positionLabel = nullptr;
    StatusLabel *sizeLabel = nullptr;
    QLabel *pathLabel = nullptr;
    StatusLabel *matchesLabel = nullptr;
    QLabel *encodingLabel = nullptr; // status bar: the file's encoding
    QShortcut *findShortcut = nullptr;
    QShortcut *closeShortcut = nullptr;
    QShortcut *gotoShortcut = nullptr;
    QShortcut *prevShortcut = nullptr;
    QShortcut *nextShortcut = nullptr;
    LineEditBtn *searchEdit = nullptr;
    QLineEdit *replaceEdit = nullptr;
    int searchMode = 0;
    QPushButton *highlightButton = nullptr;
    QLabel *youAreAtLabel = nullptr;
    QLabel *furthestLabel = nullptr;
    QRadioButton *lineRadio = nullptr;
    QLineEdit *gotoEdit = nullptr;
    QDockWidget *searchDock = nullptr;
    QDockWidget *gotoDock = nullptr;
    int timerId = 0;
    QFileInfo currentFile;
    // What the file holds besides the document's text, for saving it back.
    ScriptFile scriptFile{QLatin1String(iniSection)};
    QComboBox *blockCombo = nullptr;

signals:
    void fclosing(QFileInfo fileName);
    void closing(MdiChildEditor *win);
    void blocksChanged(QFileInfo fname, MdiChildEditor *win);
    void titleChanged(MdiChildEditor *win, QString newTitle);

public slots:
    bool saveFileClicked(bool saveAs = false);
    void documentedModified(bool changed);
    // Shows the search panel alone, the find field focused with its text selected.
    void openSearchBox();

protected slots:
    void checkBrackets();
    void split_horizontally();
    void split_vertically();
    void codeCleanup();
    void resetSyntaxTimer();
    void updateCursorStatus();
    void updateCursorStatus2();
    void blocksChange(int bcount);
    void searchSelectionClicked(QPoint p);
    void objectSelection(int index);
    void closExtraBoxes();
    void search_prev();
    void search_next();
    void search_enter();
    void search_change();
    void search_edited();
    void search_replace();
    void search_replaceAll();
    void pin_highlight(bool pin);
    void toggle_highlight(bool toggle);
    void search_restore_highlight();
    void showGoto();
    void runGoto();
    void updateObjTree();
    void compClicked(QModelIndex index);

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A view taking the focus becomes the one the status bar follows.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ScriptWindow<MdiChildEditor>;
    using Checker = MSyntaxer;
    static constexpr const char *iniSection = "[script]";
    static constexpr const char *defaultSuffix = ".mrc";
    static constexpr bool plainRefusesNul = true;
    static constexpr SearchRules searchRules{0, 0, true, true};
    static constexpr int searchCloseColumn = 7;
    static const QStringList &syncedFiles(const MircInstance &instance);
    static constexpr const char *syncedList = "$script";
    static QString unloadCommand(const QString &path);
    static QString loadCommand(int place, const QString &path);
    QList<MslTextEditor *> views() const;
    void fillBlockList();
    static int blockLineAt(const QTextDocument *doc, int cursorLine);
    using BlockList = ::BlockList;
    static std::optional<QFont> blockListFont();

    void buildToolbar();
    // The splitter that holds the main view and the second one, made with the
    // second: until then the window holds the main view alone.
    void buildSplitter();
    void buildSplitView();
    void buildSearchDock();
    void buildGotoDock();
    // Splits with the orientation, or goes back to one view when already split so.
    void toggleSplit(Qt::Orientation orientation);
    // After a cursor move in the view: it becomes the active view and fills
    // the status bar, unless the move was not the user's there, that is, the
    // view is hidden or the other, shown view has the focus or last had it
    // (an edit through one view moves the other view's cursor too).
    void followCursor(MslTextEditor *view);

    MslTextEditor *focusView = nullptr; // the view that has the focus or last had it
};

#endif // MDICHILD_EDITOR_H
