#ifndef MDICHILD_ALIAS_EDITOR_H
#define MDICHILD_ALIAS_EDITOR_H

#include "navigatorlist.h"
#include "scriptfile.h"
#include "scriptsearch.h"
#include "scriptwindow.h"
#include "statuslabel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class ASyntaxer;
class LineEditBtn;
class MslTextEditor;
class QDockWidget;
class QLabel;
class QLineEdit;
class QRadioButton;
class QShortcut;
class Syntaxer;
struct MircInstance;

// The document window of an alias file: a toolbar, the block list, one view,
// the status bar, and the search and go-to panels at the bottom, made when
// first opened.
class MdiChildAliasEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit MdiChildAliasEditor(QWidget *parent);
    ~MdiChildAliasEditor() override;

    QFileInfo fileInfo() const { return currentFile; }
    MslTextEditor *currentEditor() const { return mainView; }
    Syntaxer *syntaxer() const { return syntaxChecker; }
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
    QDockWidget *searchDock = nullptr;
    QDockWidget *gotoDock = nullptr;
    QShortcut *findShortcut = nullptr;
    QShortcut *closeShortcut = nullptr;
    QShortcut *gotoShortcut = nullptr;
    QShortcut *prevShortcut = nullptr;
    QShortcut *nextShortcut = nullptr;
    LineEditBtn *searchEdit = nullptr;
    QLineEdit *replaceEdit = nullptr;
    int searchMode = 0;
    QLabel *youAreAtLabel = nullptr;
    QLabel *furthestLabel = nullptr;
    QRadioButton *lineRadio = nullptr;
    QLineEdit *gotoEdit = nullptr;
    StatusLabel *positionLabel = nullptr;
    StatusLabel *sizeLabel = nullptr;
    QLabel *pathLabel = nullptr;
    StatusLabel *matchesLabel = nullptr;
    QLabel *encodingLabel = nullptr; // status bar: the file's encoding
    QFileInfo currentFile;
    // What the file holds besides the document's text, for saving it back.
    ScriptFile scriptFile{QLatin1String(iniSection)};
    int timerId = 0;
    MslTextEditor *mainView = nullptr;
    Syntaxer *syntaxChecker = nullptr;
    QComboBox *blockCombo = nullptr;

signals:
    void fclosing(QFileInfo fileName);
    void closing(MdiChildAliasEditor *win);
    void blocksChanged(QFileInfo fname, MdiChildAliasEditor *win);
    void titleChanged(MdiChildAliasEditor *win, QString newTitle);

public slots:
    bool saveFileClicked(bool saveAs = false);
    void documentedModified(bool changed);
    // Shows the search panel alone, the find field focused with its text selected.
    void openSearchBox();

protected slots:
    void checkBrackets();
    void blocksChange(int bcount);
    void updateCursorStatus();
    void searchSelectionClicked(QPoint p);
    void objectSelection(int index);
    void closExtraBoxes();
    void search_prev();
    void search_next();
    void search_enter();
    void search_change();
    void search_replace();
    void search_replaceAll();
    void showGoto();
    void runGoto();

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class ScriptWindow<MdiChildAliasEditor>;
    using Checker = ASyntaxer;
    static constexpr const char *iniSection = "[aliases]";
    static constexpr const char *defaultSuffix = ".ini";
    static constexpr bool plainRefusesNul = false;
    static constexpr SearchRules searchRules{10000, 100000, false, false};
    static constexpr int searchCloseColumn = 6;
    static const QStringList &syncedFiles(const MircInstance &instance);
    static constexpr const char *syncedList = "$alias";
    static QString unloadCommand(const QString &path);
    static QString loadCommand(int place, const QString &path);
    QList<MslTextEditor *> views() const { return {mainView}; }
    void fillBlockList();
    static int blockLineAt(const QTextDocument *doc, int cursorLine);
    using BlockList = NavigatorList;
    static std::optional<QFont> blockListFont() { return std::nullopt; }

    void buildToolbar();
    void buildSearchDock();
    void buildGotoDock();
};

#endif // MDICHILD_ALIAS_EDITOR_H
