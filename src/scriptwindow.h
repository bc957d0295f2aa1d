#ifndef SCRIPTWINDOW_H
#define SCRIPTWINDOW_H

#include "scriptencoding.h"
#include "windowhandle.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QString>

class MslTextEditor;
class ScriptSearch;
class QCloseEvent;
class QDockWidget;
class QIcon;
class QPushButton;
class QWidget;
class QFileInfo;
class QVBoxLayout;

// The texts of the script document windows, both kinds alike, in the
// interface's language.
struct ScriptWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(ScriptWindowTexts)

public:
    static ScriptWindowTexts current();

    // The status bar's texts, made anew on every caret move and search, so
    // without the whole set: "Ln 3, Col 1 ", "  Size: 1.50 KB ", "Total Matches: 4".
    static QString positionText(int line, int column);
    static QString sizeText(int characters);
    static QString totalMatchesText(int count);
    // The status bar's name of the file's encoding, set with every load and save.
    static QString encodingName(ScriptEncoding encoding);

    // The panels' keys, made with every window, so without the whole set.
    struct PanelKeys {
        QString find;
        QString closeFind;
        QString previous;
        QString next;
        QString gotoLine;
    };
    static PanelKeys panelKeys();

    QString saveChangesTitle;
    QString saveChangesText;    // %1: file name
    QString tooLargeTitle;
    QString tooLargeText;       // %1: size in bytes
    QString invalidTitle;
    QString invalidText;
    QString unreadableTitle;
    QString unreadableText;     // %1: path
    QString notRegularText;     // %1: path
    QString linkLoopText;       // %1: path
    QString missingTitle;
    QString missingText;        // %1: path
    QString saveCaption;
    QString filter;
    QString readOnlyTitle;
    QString readOnlyText;       // %1: path
    QString newLocationCaption;
    QString saveErrorTitle;
    QString saveErrorText;      // %1: path
    QString reloadedUnchanged;  // added to saveErrorText when mIRC got the file back
    QString notReloadedEverywhere; // added to saveErrorText when a mIRC did not take it back
    QString replaceTitle;
    QString replaceText;        // %1: path
    QString changedTitle;
    QString changedText;        // %1: path
    QString encodingTitle;
    QString encodingText;       // %1: path
    // Go-to panel.
    QString gotoTitle;
    QString gotoLine;
    QString go;
    QString positioningType;
    QString line;
    QString offset;
    QString youAreAt;
    QString furthest;
    // Search panel.
    QString searchTitle;
    QString find;
    QString previous;
    QString next;
    QString replaceWith;
    QString replace;
    QString replaceAll;
    QString caseSensitive;
    QString regularExpression;
    QString wholeWords;
    QString identifierSearch;
    QString variableSearch;
    // What the panels' picture buttons do, as their tooltips say it.
    QString closePanel;
    QString searchModeTip;
    QString pinTip;
    QString highlighterTip;
    // Block navigator.
    QString alias;
    QString onEvent;
    QString level;
    QString menu;
    QString rawEvent;
    QString ctcpEvent;
};

// "0 B", "1023 B", "1.00 KB", "1.50 MB": n characters as the status bar shows them.
QString scriptSizeText(int n);

// A flat button of a document window's panel that shows only a picture; the
// tip says what it does.
QPushButton *panelPictureButton(const QIcon &icon, const QString &tip, QWidget *parent);

// The logic both script document windows share, written once over the window
// class W. W has the members and slots of the two classes under the same names
// and provides the differences:
//   W::iniSection                  the INI form's section line
//   W::defaultSuffix               the suffix a chosen name without one gets
//   W::plainRefusesNul             whether a plain text with NUL is refused
//   W::syncedFiles(instance)       the instance's list that holds such files
//   W::syncedList                  the identifier that numbers that list in mIRC
//   W::unloadCommand(path)         the command that takes the file out of mIRC
//   W::loadCommand(place, path)    the command that puts it back at its place
//   W::views()                     every view of the window
//   W::fillBlockList()             the navigator's rebuild
//   W::blockLineAt(doc, line)      the line whose entry is current with the cursor on `line`, or -1
//   W::BlockList, W::blockListFont() the block list's class and its font, if it has its own
//   W::searchRules                 the search panel's bounds and replacement rules
//   W::searchCloseColumn           the grid column of the search panel's close button
//   w->currentEditor()             the view that counts for saving and that the search panel works on
template<class W>
class ScriptWindow
{
public:
    // The status bar: position, size, path and matches on the left, the encoding on the right.
    static void buildStatusBar(W *w);
    // The status bar's size of the document's text.
    static void showSize(W *w);
    // The block list, W::BlockList, in frames added to the central widget's
    // layout: the list and its popup take their font (W::blockListFont(),
    // when it has one) from the outer frame and their style sheet from the
    // inner one as the list is made. Given to the list itself, each would
    // make the list build its popup at once. The frames are made in their
    // place: a widget with a style sheet that moves to another parent is
    // styled again.
    static void buildBlockList(W *w, QVBoxLayout *central);
    // The window's shortcuts of the two panels, which work before either panel is built.
    static void buildPanelShortcuts(W *w);
    // The panels are built, hidden, when first needed: by their keys, by the
    // main window's Find/Replace, or by a slot that reads their fields.
    static QDockWidget *searchPanel(W *w);
    static QDockWidget *gotoPanel(W *w);
    static void buildSearchDock(W *w);
    static void buildGotoDock(W *w);
    static void showGoto(W *w);
    static void runGoto(W *w);
    static void closExtraBoxes(W *w);

    static void openSearchBox(W *w);
    // Marks and counts every match in the current view.
    static void searchChange(W *w);
    // Next or previous match from the cursor; the view takes the focus unless keepFocus.
    static void searchStep(W *w, bool backward, bool keepFocus);
    static void searchReplace(W *w);
    static void searchReplaceAll(W *w);
    // The mode menu at the side button's point p.
    static void searchModeMenu(W *w, QPoint p);

    // Fills the status bar and, while it shows, the go-to panel from the view,
    // and makes the navigator's entry of the view's caret current.
    static void showCursorStatus(W *w, MslTextEditor *view);
    // The go-to panel's values and the top of its field's range, from the view.
    static void showGotoValues(W *w, const MslTextEditor *view);
    static void documentedModified(W *w, bool changed);
    static void closeEvent(W *w, QCloseEvent *e);
    static void objectSelection(W *w, MslTextEditor *view, int index);
    // The navigator's timer tick: rebuild unless its popup shows, then the end check.
    static void timerTick(W *w);
    // The navigator's entries made anew, the one of the caret's block current.
    static void refillBlockList(W *w);

    static void loadFile(W *w, const QFileInfo &file, bool isNew, bool readOnly);
    // Writes the document; a save that writes nothing leaves the window under
    // the name it had, whatever name it was asked to take.
    static bool saveFile(W *w, bool saveAs);

private:
    // One instance from which a save took the file out, to be given it back.
    struct SyncTarget {
        QString path; // as the instance lists it
        int position; // the file's place in the instance's list, from 1
        HWND hwnd;
    };

    // Asks for a name to save under; a name without a suffix gets the
    // window's own. Empty when the user cancelled.
    static QString askName(W *w, const QString &caption, const QString &proposed);
    // The step before writing over a file another program changed since it
    // was read or saved: whether the user wants it overwritten.
    static bool overwriteAllowed(W *w, const QString &path);
    // The encoding to write the text in: the file's, or UTF-8 when the text
    // does not fit it and the user agrees. False when the user declined.
    static bool chooseEncoding(W *w, const QString &text, ScriptEncoding *encoding);
    // With sync on save, takes the file out of every usable instance that has it
    // loaded and still answers.
    static QList<SyncTarget> unloadEverywhere(W *w);
    // Loads the file again in every instance it was taken out of, at its old
    // place; false when one of them did not take the command.
    static bool reloadEverywhere(const QList<SyncTarget> &targets);
    static void showEncoding(W *w);
    static ScriptSearch search(W *w);
    // Makes path the window's file: its label, the checker's name and the title text.
    static void rename(W *w, const QString &path, const QString &title);
    // The file name, with "*" while the document has unsaved changes.
    static QString title(const W *w);
    // The steps of saveFile, which may take a new name before they write.
    static bool write(W *w, bool saveAs);
    // Shows a warning box and closes the window.
    static void refuse(W *w, const QString &title, const QString &text);
};

#endif // SCRIPTWINDOW_H
