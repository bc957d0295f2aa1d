#ifndef SCRIPTNAVIGATOR_H
#define SCRIPTNAVIGATOR_H

class QComboBox;
class QTextDocument;
struct ScriptWindowTexts;

// Fills a script window's block list from the checker's block data. Each
// entry carries the 0-based number of its header line as user-role data.
// Both return the line whose entry is to be current, or -1 for none.
class ScriptNavigator
{
public:
    // The aliases of an alias file in document order; the chosen line is the
    // cursor's line when it is a listed one.
    static int fillAliasList(QComboBox *combo, const QTextDocument *doc, int cursorLine, const ScriptWindowTexts &texts);
    // The aliases, events, menus, raw and CTCP handlers of a remote script,
    // each group sorted, with separators between the groups; the chosen line
    // is the nearest listed line at or above the cursor's line.
    static int fillRemoteList(QComboBox *combo, const QTextDocument *doc, int cursorLine, const ScriptWindowTexts &texts);
};

#endif // SCRIPTNAVIGATOR_H
