#ifndef SCRIPTSEARCH_H
#define SCRIPTSEARCH_H

#include <QRegExp>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

class MslTextEditor;

// The search panel's modes, in the order of the panel's mode menu.
enum SearchMode {
    PlainSearch = 0,
    CaseSensitiveSearch = 1,
    RegExpSearch = 2,
    WholeWordSearch = 3,
    IdentifierSearch = 4,
    VariableSearch = 5,
};

// What the two document windows' search panels do differently.
struct SearchRules {
    int markLimit = 0;               // most matches one pass marks and counts; 0 for no bound
    int replaceLimit = 0;            // most replacements of one replace-all; 0 for no bound
    bool keepViewHighlights = false; // the marks go in front of the view's own highlights
    // In RegExpSearch, replace substitutes inside the selection with captures,
    // and replace-all is one substitution over the whole text.
    bool substituteRegExp = false;
};

// One search of a view's document in one mode for the find field's text: the
// search steps, the marking pass, navigation and replacement of both document
// windows. Edits never touch a read-only view.
class ScriptSearch
{
public:
    ScriptSearch(MslTextEditor *view, int mode, const QString &fieldText, const SearchRules &rules);

    // The field's "/pattern/flags" form ("i": case-insensitive, "U": minimal),
    // or the whole text as the pattern when it does not start with "/".
    static QRegExp expression(const QString &fieldText);
    // Empty and invalid expressions find nothing.
    static bool usable(const QRegExp &expression);

    // The next "$" identifier (or "%" variable) hit in the direction of flags
    // that starts where the checker recorded an occurrence on its line, or a
    // null cursor. A hit may be the start of a longer name; with whole set it
    // must be the occurrence's whole name.
    static QTextCursor findIdentifier(const QTextDocument *doc, const QString &text, const QTextCursor &from,
                                      QTextDocument::FindFlags flags, bool whole = false);
    static QTextCursor findVariable(const QTextDocument *doc, const QString &text, const QTextCursor &from,
                                    QTextDocument::FindFlags flags, bool whole = false);

    // The mode's icon and the mode after a choice in the mode menu (choosing
    // the active mode again returns to PlainSearch).
    static QString modeIcon(int mode);
    static int modeAfterChoice(int current, int chosen);
    // The look of a match highlight: a yellow background, and nothing else
    // unless the theme's text colour does not read on it: then black text.
    static QTextCharFormat matchFormat();

    // One search step from `from`; a null cursor when there is no hit.
    QTextCursor step(const QTextCursor &from, bool backward) const;
    // Counts every match from the document's start, marks those on the lines
    // about the view (again as the view scrolls on) and returns their number.
    int markAll() const;
    // Selects the next (previous) hit after (before) the view's cursor, its
    // line scrolled into view; false, with nothing moved, when there is none.
    bool go(bool backward) const;
    // Replaces the view's selection, then selects the next hit.
    void replace(const QString &replacement) const;
    // Replaces every hit the marks show, in one undo step; with nothing to
    // replace, or only hits that read as their replacements already, the
    // document stays as it was.
    void replaceAll(const QString &replacement) const;

private:
    // Calls hit(line, column, length, expression) for every match from the
    // document's start, as the steps find them one after another (each from
    // behind the last, one character further for an empty one), until it
    // returns false; in RegExpSearch the expression holds the hit's groups.
    // With whole set, identifier and variable hits must be whole names. It
    // reads the lines' texts as the document's own search does, without the
    // cursor for each hit that lays its line out: thousands of hits would
    // cost seconds.
    using HitVisitor = std::function<bool(const QTextBlock &, int, int, const QRegExp &)>;
    void forEachHit(bool whole, const HitVisitor &hit) const;
    // What a pass looks for, made once for all its lines; hitsIn is the pass
    // over one line, false when `hit` ended it.
    struct Pass;
    Pass pass(bool whole) const;
    bool hitsIn(const QTextBlock &line, Pass &p, const HitVisitor &hit) const;
    // A step that, in the identifier and variable modes, may be held to whole names.
    QTextCursor find(const QTextCursor &from, bool backward, bool whole) const;
    // The first hit of a forward pass that starts at or after the end of the
    // selection (the cursor when there is none), and the last one that starts
    // before its start: what a step finds where the document's own search
    // would not find what the marks show. With whole set, identifier and
    // variable hits must be whole names.
    QTextCursor nextMarkedHit(const QTextCursor &from, bool whole) const;
    QTextCursor previousMarkedHit(const QTextCursor &from, bool whole) const;
    // The remote window's replacement of a selection in RegExpSearch.
    QString substituted(const QTextCursor &selection, const QString &replacement) const;
    // Puts text in place of the view's selection, unless the selection holds it already.
    void replaceSelection(const QString &text) const;
    void show(const QTextCursor &hit) const;
    // Where the next step starts after a hit (or the text inserted for it):
    // behind it, one character further for an empty one; null at the end.
    QTextCursor after(const QTextCursor &hit) const;

    MslTextEditor *view;
    QTextDocument *doc;
    int mode;
    QString text;
    QRegExp regExp;
    SearchRules rules;
};

#endif // SCRIPTSEARCH_H
