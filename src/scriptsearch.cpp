#include "scriptsearch.h"

#include "colourcontrast.h"
#include "foldopener.h"
#include "mblockdata.h"
#include "msltexteditor.h"
#include "themestore.h"

#include <QTextBlock>
#include <QVector>

#include <functional>

namespace {

// Accepts a plain hit at `column` of `line`, `length` characters long.
using HitTest = std::function<bool(const QTextBlock &line, int column, int length)>;

// A plain search whose hits count only where the checker recorded a name.
struct RecordedSearch {
    QString text;
    HitTest accept;
};

QTextCursor findRecorded(const QTextDocument *doc, const QString &s, const QTextCursor &from,
                         QTextDocument::FindFlags flags, const HitTest &accept)
{
    const QTextDocument::FindFlags direction = flags & QTextDocument::FindBackward;
    QTextCursor c = doc->find(s, from, direction);
    while (!c.isNull()) {
        const QTextBlock line = c.block();
        if (accept(line, c.selectionStart() - line.position(), c.selectionEnd() - c.selectionStart()))
            return c;
        c = doc->find(s, c, direction);
    }
    return c;
}

// An identifier's name goes on with letters, digits and "_"; a property starts at ".".
bool endsIdentifier(const QString &line, int at)
{
    if (at >= line.size())
        return true;
    const QChar c = line.at(at);
    return !c.isLetterOrNumber() && c != QLatin1Char('_');
}

// The plain text an identifier search looks for, and which of its hits
// start where the checker recorded an identifier.
RecordedSearch identifierSearch(const QString &text, bool whole)
{
    QString s = text;
    if (!s.startsWith(QLatin1Char('$')))
        s.prepend(QLatin1Char('$'));
    bool call = false;
    if (s.endsWith(QLatin1Char('('))) {
        s.chop(1);
        call = true;
    }
    if (s.endsWith(QLatin1String("()"))) {
        s.chop(2);
        call = true;
    }
    return {s, [call, whole](const QTextBlock &line, int column, int length) {
                const MBlockData *data = blockData(line);
                if (!data || (whole && !endsIdentifier(line.text(), column + length)))
                    return false;
                for (const IdentRec &r : data->idents) {
                    if (columnInLine(line, r.start) == column && (!call || r.complete))
                        return true;
                }
                return false;
            }};
}

// The same for a variable search and the variables the checker recorded.
RecordedSearch variableSearch(const QString &text, bool whole)
{
    QString s = text;
    if (!s.startsWith(QLatin1Char('%')))
        s.prepend(QLatin1Char('%'));
    return {s, [whole](const QTextBlock &line, int column, int length) {
                const MBlockData *data = blockData(line);
                if (!data)
                    return false;
                for (const VarRec &r : data->vars) {
                    if (r.start == column && (!whole || r.end == column + length))
                        return true;
                }
                return false;
            }};
}

// The replacement of one hit of `expression` in `lineText`, as QString::replace
// reads it: a backslash and a group's number, one digit or two while there
// are that many groups, stands for the group's text; all else stays.
QString withCaptures(const QString &replacement, const QRegExp &expression, const QString &lineText)
{
    const int groups = expression.captureCount();
    QString text;
    for (int i = 0; i < replacement.size(); ++i) {
        int group = i + 1 < replacement.size() && replacement.at(i) == QLatin1Char('\\')
                        ? replacement.at(i + 1).digitValue()
                        : -1;
        if (group < 1 || group > groups) {
            text += replacement.at(i);
            continue;
        }
        ++i;
        const int second = i + 1 < replacement.size() ? replacement.at(i + 1).digitValue() : -1;
        if (second >= 0 && group * 10 + second <= groups) {
            group = group * 10 + second;
            ++i;
        }
        // The expression matched the line with its no-break spaces read as
        // spaces: the group's text is taken from the line itself.
        if (expression.pos(group) >= 0)
            text += lineText.midRef(expression.pos(group), expression.cap(group).size());
    }
    return text;
}

// The document position one behind its last character.
int endOf(const QTextDocument *doc)
{
    return doc->characterCount() - 1;
}

} // namespace

// What a pass looks for in each line, and which of its hits count.
struct ScriptSearch::Pass {
    bool usable = false;
    // A no-break space counts as a space, unless the text looked for holds
    // one: then the lines are read as they are, so that it can be found.
    bool asWritten = false;
    QString plain; // the text looked for, unless in RegExpSearch
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    bool wholeWords = false;
    RecordedSearch recorded;
    QRegExp expression;
};

ScriptSearch::ScriptSearch(MslTextEditor *view, int mode, const QString &fieldText, const SearchRules &rules)
    : view(view), doc(view->document()), mode(mode), text(fieldText), rules(rules)
{
    if (mode == RegExpSearch)
        regExp = expression(fieldText);
}

QRegExp ScriptSearch::expression(const QString &fieldText)
{
    QString pattern = fieldText;
    QString flags;
    if (pattern.startsWith(QLatin1Char('/'))) {
        pattern.remove(0, 1);
        const int slash = pattern.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) {
            flags = pattern.mid(slash);
            pattern.truncate(slash);
        }
    }
    QRegExp re(pattern, flags.contains(QLatin1Char('i')) ? Qt::CaseInsensitive : Qt::CaseSensitive, QRegExp::RegExp);
    re.setMinimal(flags.contains(QLatin1Char('U')));
    return re;
}

bool ScriptSearch::usable(const QRegExp &expression)
{
    return !expression.isEmpty() && expression.isValid();
}

QTextCursor ScriptSearch::findIdentifier(const QTextDocument *doc, const QString &text, const QTextCursor &from,
                                         QTextDocument::FindFlags flags, bool whole)
{
    const RecordedSearch search = identifierSearch(text, whole);
    return findRecorded(doc, search.text, from, flags, search.accept);
}

QTextCursor ScriptSearch::findVariable(const QTextDocument *doc, const QString &text, const QTextCursor &from,
                                       QTextDocument::FindFlags flags, bool whole)
{
    const RecordedSearch search = variableSearch(text, whole);
    return findRecorded(doc, search.text, from, flags, search.accept);
}

QString ScriptSearch::modeIcon(int mode)
{
    static const char *const names[] = {"magnify.png",     "search_green.png",  "search_red.png",
                                        "search_blue.png", "search_orange.png", "search_purple.png"};
    const int i = mode >= PlainSearch && mode <= VariableSearch ? mode : PlainSearch;
    return QStringLiteral(":/find/resources/img_assets/editor/find/") + QLatin1String(names[i]);
}

int ScriptSearch::modeAfterChoice(int current, int chosen)
{
    return chosen == current ? PlainSearch : chosen;
}

QTextCharFormat ScriptSearch::matchFormat()
{
    QTextCharFormat format;
    format.setBackground(QBrush(Qt::yellow));
    // A theme of light text on a dark page would leave its text light on the
    // yellow; such a theme's matches are black.
    const QColor text = themeFormats[Default].foreground().color();
    if (ColourContrast::ratio(text, Qt::yellow) < ColourContrast::readable)
        format.setForeground(QBrush(Qt::black));
    return format;
}

QTextCursor ScriptSearch::step(const QTextCursor &from, bool backward) const
{
    return find(from, backward, false);
}

QTextCursor ScriptSearch::find(const QTextCursor &from, bool backward, bool whole) const
{
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    // The document's own search reads every no-break space as a space.
    if (pass(whole).asWritten)
        return backward ? previousMarkedHit(from, whole) : nextMarkedHit(from, whole);
    switch (mode) {
    case CaseSensitiveSearch:
        return doc->find(text, from, flags | QTextDocument::FindCaseSensitively);
    case RegExpSearch:
        if (!usable(regExp))
            return QTextCursor();
        return backward ? previousMarkedHit(from, false) : doc->find(regExp, from, flags);
    case WholeWordSearch:
        return doc->find(text, from, flags | QTextDocument::FindWholeWords);
    case IdentifierSearch:
        return findIdentifier(doc, text, from, flags, whole);
    case VariableSearch:
        return findVariable(doc, text, from, flags, whole);
    default:
        return doc->find(text, from, flags);
    }
}

// The document's own backward search takes the last match of an expression
// that starts before the selection, which may start inside a longer match:
// "\w+" stepped back through "alias" as "s", "as", "ias" and "lias". This
// takes the last of the hits that a forward pass finds and the marks show,
// reading the lines upwards from the selection's.
QTextCursor ScriptSearch::previousMarkedHit(const QTextCursor &from, bool whole) const
{
    if (from.isNull())
        return QTextCursor();
    const int limit = from.selectionStart();
    Pass lines = pass(whole);
    if (!lines.usable)
        return QTextCursor();
    for (QTextBlock line = doc->findBlock(limit); line.isValid(); line = line.previous()) {
        int start = -1;
        int end = -1;
        hitsIn(line, lines, [&](const QTextBlock &, int column, int length, const QRegExp &) {
            if (line.position() + column >= limit)
                return false;
            start = line.position() + column;
            end = start + length;
            return true;
        });
        if (start >= 0) {
            QTextCursor hit(doc);
            hit.setPosition(start);
            hit.setPosition(end, QTextCursor::KeepAnchor);
            return hit;
        }
    }
    return QTextCursor();
}

QTextCursor ScriptSearch::nextMarkedHit(const QTextCursor &from, bool whole) const
{
    const int limit = from.isNull() ? 0 : from.selectionEnd();
    Pass lines = pass(whole);
    if (!lines.usable)
        return QTextCursor();
    for (QTextBlock line = doc->findBlock(limit); line.isValid(); line = line.next()) {
        QTextCursor hit;
        hitsIn(line, lines, [&](const QTextBlock &, int column, int length, const QRegExp &) {
            if (line.position() + column < limit)
                return true;
            hit = QTextCursor(doc);
            hit.setPosition(line.position() + column);
            hit.setPosition(line.position() + column + length, QTextCursor::KeepAnchor);
            return false;
        });
        if (!hit.isNull())
            return hit;
    }
    return QTextCursor();
}

QTextCursor ScriptSearch::after(const QTextCursor &hit) const
{
    QTextCursor next(doc);
    const int at = hit.hasSelection() ? hit.selectionEnd() : hit.position() + 1;
    if (at > endOf(doc))
        return QTextCursor();
    next.setPosition(at);
    return next;
}

ScriptSearch::Pass ScriptSearch::pass(bool whole) const
{
    Pass p;
    p.plain = text;
    switch (mode) {
    case CaseSensitiveSearch:
        p.sensitivity = Qt::CaseSensitive;
        break;
    case RegExpSearch:
        p.expression = regExp;
        p.usable = usable(regExp);
        p.asWritten = regExp.pattern().contains(QChar::Nbsp);
        return p;
    case IdentifierSearch:
        p.recorded = identifierSearch(text, whole);
        p.plain = p.recorded.text;
        break;
    case VariableSearch:
        p.recorded = variableSearch(text, whole);
        p.plain = p.recorded.text;
        break;
    case WholeWordSearch:
        p.wholeWords = true;
        break;
    default:
        break;
    }
    p.usable = !p.plain.isEmpty();
    p.asWritten = p.plain.contains(QChar::Nbsp);
    return p;
}

bool ScriptSearch::hitsIn(const QTextBlock &line, Pass &p, const HitVisitor &hit) const
{
    QString lineText = line.text();
    if (!p.asWritten)
        lineText.replace(QChar::Nbsp, QLatin1Char(' '));
    int offset = 0;
    while (offset <= lineText.size()) {
        int column;
        int length;
        if (mode == RegExpSearch) {
            column = p.expression.indexIn(lineText, offset);
            length = p.expression.matchedLength();
        } else {
            column = lineText.indexOf(p.plain, offset, p.sensitivity);
            length = p.plain.size();
        }
        if (column < 0)
            break;
        const int end = column + length;
        if (p.wholeWords && ((column > 0 && lineText.at(column - 1).isLetterOrNumber())
                             || (end < lineText.size() && lineText.at(end).isLetterOrNumber()))) {
            offset = end + 1;
            continue;
        }
        if (p.recorded.accept && !p.recorded.accept(line, column, length)) {
            offset = end;
            continue;
        }
        if (!hit(line, column, length, p.expression))
            return false;
        offset = length > 0 ? end : column + 1;
    }
    return true;
}

void ScriptSearch::forEachHit(bool whole, const HitVisitor &hit) const
{
    Pass p = pass(whole);
    if (!p.usable)
        return;
    for (QTextBlock line = doc->begin(); line.isValid(); line = line.next()) {
        if (!hitsIn(line, p, hit))
            return;
    }
}

int ScriptSearch::markAll() const
{
    // Every hit is counted, and those on the lines about the view are marked:
    // a mark, as a cursor, lays its line out and shapes it, and a letter typed
    // into the field can have tens of thousands of hits in a large script. The
    // view has the pass made again when it is scrolled away from those lines.
    // So is a long line's share of them, as each mark costs a walk over its
    // line at every paint of it: the marks go on its columns about the view.
    const MslTextEditor::Lines near = view->linesAboutView();
    QList<QTextEdit::ExtraSelection> marks;
    const QTextCharFormat format = matchFormat();
    int count = 0;
    int lineNumber = -1;
    bool lineNear = false;
    MslTextEditor::Columns columns{0, 0};
    bool cutSideways = false;
    QTextBlock lastLine;
    forEachHit(false, [&](const QTextBlock &line, int column, int length, const QRegExp &) {
        if (rules.markLimit > 0 && count >= rules.markLimit)
            return false;
        ++count;
        if (line != lastLine) {
            lastLine = line;
            lineNumber = line.blockNumber();
            lineNear = lineNumber >= near.first && lineNumber <= near.last;
            if (lineNear) {
                columns = view->columnsAboutView(line);
                cutSideways = cutSideways || columns.from > 0 || columns.to < line.length() - 1;
            }
        }
        if (lineNear && column <= columns.to && column + length >= columns.from) {
            QTextCursor mark(doc);
            mark.setPosition(line.position() + column);
            mark.setPosition(line.position() + column + length, QTextCursor::KeepAnchor);
            marks << QTextEdit::ExtraSelection{mark, format};
        }
        return true;
    });
    if (rules.keepViewHighlights) {
        // The view's own highlights stay; marks of an earlier pass give way to the new ones.
        for (const QTextEdit::ExtraSelection &s : view->extraSelections()) {
            if (s.format != format)
                marks << s;
        }
    }
    const ScriptSearch again = *this;
    view->setSearchMarks(marks, near, cutSideways, [again] { again.markAll(); });
    return count;
}

bool ScriptSearch::go(bool backward) const
{
    const QTextCursor cursor = view->textCursor();
    QTextCursor hit = step(cursor, backward);
    // An empty hit where the cursor stands would be found again and again. A
    // backward step finds none there: its hits start before the cursor.
    if (!backward && !hit.isNull() && !hit.hasSelection() && !cursor.hasSelection()
        && hit.position() == cursor.position()) {
        const QTextCursor from = after(hit);
        hit = from.isNull() ? QTextCursor() : step(from, false);
    }
    if (hit.isNull())
        return false;
    show(hit);
    return true;
}

void ScriptSearch::show(const QTextCursor &hit) const
{
    view->gotoLine(hit.blockNumber() + 1);
    view->setTextCursor(hit);
}

void ScriptSearch::replace(const QString &replacement) const
{
    if (view->isReadOnly())
        return;
    const QTextCursor selection = view->textCursor();
    if (selection.hasSelection()) {
        if (mode == RegExpSearch && rules.substituteRegExp) {
            if (usable(regExp))
                replaceSelection(substituted(selection, replacement));
        } else {
            replaceSelection(replacement);
        }
    }
    const QTextCursor hit = find(view->textCursor(), false, true);
    if (!hit.isNull())
        show(hit);
}

// A selection that already reads as its replacement is no edit: the step
// would mark the document modified and be an undo step that changes nothing.
// The next step starts behind it all the same.
void ScriptSearch::replaceSelection(const QString &text) const
{
    QTextCursor selection = view->textCursor();
    if (selection.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')) != text) {
        view->insertPlainText(text);
        return;
    }
    selection.setPosition(selection.selectionEnd());
    view->setTextCursor(selection);
}

// A selection that is one of the hits the marks show is substituted as a
// match in its line, as replace all does: alone, "a" is no match of
// "a(?=b)". Any other selection has the matches inside it substituted.
QString ScriptSearch::substituted(const QTextCursor &selection, const QString &replacement) const
{
    const QTextBlock line = doc->findBlock(selection.selectionStart());
    Pass lines = pass(false);
    QString text;
    bool isHit = false;
    hitsIn(line, lines, [&](const QTextBlock &, int column, int length, const QRegExp &expression) {
        const int start = line.position() + column;
        if (start > selection.selectionStart())
            return false;
        isHit = start == selection.selectionStart() && start + length == selection.selectionEnd();
        if (isHit)
            text = withCaptures(replacement, expression, line.text());
        return !isHit;
    });
    if (isHit)
        return text;
    text = selection.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.replace(regExp, replacement);
}

void ScriptSearch::replaceAll(const QString &replacement) const
{
    if (view->isReadOnly())
        return;
    // In the substitution "\1" to "\9" stand for the captured texts, and
    // "\n" and "\t" for a line feed and a tab.
    const bool substitute = mode == RegExpSearch && rules.substituteRegExp;
    QString with = replacement;
    if (substitute) {
        with.replace(QLatin1String("\\n"), QLatin1String("\n"));
        with.replace(QLatin1String("\\t"), QLatin1String("\t"));
    }
    // The hits are those the marks show, found in the text as it is, and each
    // line's hits are replaced in one span of it, from its first to its last.
    struct LineEdit {
        int start;
        int end;
        QString text;
    };
    QVector<LineEdit> edits;
    QTextBlock editedLine;
    QString lineText;
    int done = 0;
    forEachHit(true, [&](const QTextBlock &line, int column, int length, const QRegExp &expression) {
        if (rules.replaceLimit > 0 && done >= rules.replaceLimit)
            return false;
        ++done;
        if (line != editedLine) {
            editedLine = line;
            lineText = line.text();
            edits << LineEdit{line.position() + column, line.position() + column, QString()};
        }
        LineEdit &edit = edits.last();
        edit.text += lineText.midRef(edit.end - line.position(), line.position() + column - edit.end);
        edit.text += substitute ? withCaptures(with, expression, lineText) : with;
        edit.end = line.position() + column + length;
        return true;
    });
    if (edits.isEmpty())
        return;
    // One edit, one undo step. The document reports it as one change from
    // the first line edited to the last: only the folds over edited lines
    // open, not those between. (Ending each line's edit on its own, joined
    // to the one before, costs time that grows with the square of the lines.)
    QTextCursor cursor(doc);
    QVector<QPair<int, int>> edited;
    {
        const FoldOpener::Pause opensItsOwnLines(doc);
        cursor.beginEditBlock();
        int shift = 0;
        for (const LineEdit &edit : qAsConst(edits)) {
            cursor.setPosition(edit.start + shift);
            cursor.setPosition(edit.end + shift, QTextCursor::KeepAnchor);
            // Hits that read as their replacements already change nothing:
            // with none else the document is neither edited nor modified.
            if (cursor.selectedText() == edit.text) {
                cursor.clearSelection();
                continue;
            }
            cursor.insertText(edit.text);
            edited << qMakePair(edit.start + shift, cursor.position());
            shift += edit.text.size() - (edit.end - edit.start);
        }
        cursor.endEditBlock();
    }
    for (const QPair<int, int> &span : qAsConst(edited))
        FoldOpener::openLines(doc, span.first, qMax(span.first, span.second - 1));
    // The view stays where it was after a substitution; otherwise it shows
    // the last replacement, the caret behind it.
    if (!substitute) {
        view->gotoLine(cursor.blockNumber() + 1);
        view->setTextCursor(cursor);
    }
}
