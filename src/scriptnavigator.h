#ifndef SCRIPTNAVIGATOR_H
#define SCRIPTNAVIGATOR_H

class QComboBox;
class QTextDocument;
struct ScriptWindowTexts;

// Fills a script window's block list from the checker's block data. Each
// entry carries the 0-based number of its header line as user-role data.
class ScriptNavigator
{
public:
    // The aliases of an alias file in document order.
    static void fillAliasList(QComboBox *combo, const QTextDocument *doc, const ScriptWindowTexts &texts);
    // The aliases, events, menus, raw and CTCP handlers of a remote script,
    // each group sorted, with separators between the groups.
    static void fillRemoteList(QComboBox *combo, const QTextDocument *doc, const ScriptWindowTexts &texts);

    // The line whose entry is current with the cursor on cursorLine, or -1 for
    // none. Alias file: the cursor's line when it is a listed one. Remote
    // script: the nearest listed line at or above it, when the cursor's line
    // has been checked.
    static int aliasLineAt(const QTextDocument *doc, int cursorLine);
    static int remoteLineAt(const QTextDocument *doc, int cursorLine);
    // Makes the entry of `line` current (none for -1 or an unlisted line).
    static void showCurrent(QComboBox *combo, int line);
    // Whether the list's popup shows. Unlike asking the popup's view, this
    // does not make the popup, which the list builds on first need.
    static bool popupShown(const QComboBox *combo);
};

#endif // SCRIPTNAVIGATOR_H
