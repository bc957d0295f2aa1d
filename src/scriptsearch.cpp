#include "scriptsearch.h"

#include "mblockdata.h"
#include "documenttext.h"
#include "msltexteditor.h"

#include <QTextBlock>

#include <functional>

namespace {

// Accepts a plain hit at `column` of `line`, `length` characters long.
using HitTest = std::function<bool(const QTextBlock &line, int column, int length)>;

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

// The document position one behind its last character.
int endOf(const QTextDocument *doc)
{
    return doc->characterCount() - 1;
}

} // namespace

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
    return findRecorded(doc, s, from, flags, [call, whole](const QTextBlock &line, int column, int length) {
        const MBlockData *data = blockData(line);
        if (!data || (whole && !endsIdentifier(line.text(), column + length)))
            return false;
        for (const IdentRec &r : data->idents) {
            if (columnInLine(line, r.start) == column && (!call || r.complete))
                return true;
        }
        return false;
    });
}

QTextCursor ScriptSearch::findVariable(const QTextDocument *doc, const QString &text, const QTextCursor &from,
                                       QTextDocument::FindFlags flags, bool whole)
{
    QString s = text;
    if (!s.startsWith(QLatin1Char('%')))
        s.prepend(QLatin1Char('%'));
    return findRecorded(doc, s, from, flags, [whole](const QTextBlock &line, int column, int length) {
        const MBlockData *data = blockData(line);
        if (!data)
            return false;
        for (const VarRec &r : data->vars) {
            if (r.start == column && (!whole || r.end == column + length))
                return true;
        }
        return false;
    });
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
    switch (mode) {
    case CaseSensitiveSearch:
        return doc->find(text, from, flags | QTextDocument::FindCaseSensitively);
    case RegExpSearch:
        return usable(regExp) ? doc->find(regExp, from, flags) : QTextCursor();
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

QTextCursor ScriptSearch::after(const QTextCursor &hit) const
{
    QTextCursor next(doc);
    const int at = hit.hasSelection() ? hit.selectionEnd() : hit.position() + 1;
    if (at > endOf(doc))
        return QTextCursor();
    next.setPosition(at);
    return next;
}

int ScriptSearch::markAll() const
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextCharFormat format = matchFormat();
    for (QTextCursor from(doc); !from.isNull();) {
        if (rules.markLimit > 0 && marks.size() >= rules.markLimit)
            break;
        const QTextCursor hit = step(from, false);
        if (hit.isNull())
            break;
        marks << QTextEdit::ExtraSelection{hit, format};
        from = after(hit);
    }
    const int count = marks.size();
    if (rules.keepViewHighlights) {
        // The view's own highlights stay; marks of an earlier pass give way to the new ones.
        for (const QTextEdit::ExtraSelection &s : view->extraSelections()) {
            if (s.format != format)
                marks << s;
        }
    }
    view->setExtraSelections(marks);
    return count;
}

bool ScriptSearch::go(bool backward) const
{
    const QTextCursor cursor = view->textCursor();
    QTextCursor hit = step(cursor, backward);
    // An empty hit where the cursor stands would be found again and again.
    if (!hit.isNull() && !hit.hasSelection() && !cursor.hasSelection() && hit.position() == cursor.position()) {
        QTextCursor from(doc);
        if (backward && cursor.position() > 0) {
            from.setPosition(cursor.position() - 1);
            hit = step(from, true);
        } else {
            from = after(hit);
            hit = backward || from.isNull() ? QTextCursor() : step(from, false);
        }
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
            if (usable(regExp)) {
                QString inside = selection.selectedText();
                inside.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
                view->insertPlainText(inside.replace(regExp, replacement));
            }
        } else {
            view->insertPlainText(replacement);
        }
    }
    const QTextCursor hit = find(view->textCursor(), false, true);
    if (!hit.isNull())
        show(hit);
}

void ScriptSearch::replaceAll(const QString &replacement) const
{
    if (view->isReadOnly())
        return;
    if (mode == RegExpSearch && rules.substituteRegExp) {
        substituteAll(replacement);
        return;
    }
    int done = 0;
    for (QTextCursor from(doc); !from.isNull();) {
        if (rules.replaceLimit > 0 && done >= rules.replaceLimit)
            break;
        QTextCursor hit = find(from, false, true);
        if (hit.isNull())
            break;
        const bool empty = !hit.hasSelection();
        hit.insertText(replacement);
        ++done;
        view->gotoLine(hit.blockNumber() + 1);
        view->setTextCursor(hit);
        if (empty) {
            from = after(hit);
        } else {
            from = QTextCursor(doc);
            from.setPosition(hit.position());
        }
    }
}

// One substitution over the document's own text, "\n" and "\t" in the
// replacement read as a line feed and a tab. Only the changed span is rewritten.
void ScriptSearch::substituteAll(const QString &replacement) const
{
    if (!usable(regExp))
        return;
    QString text = documentText(doc);
    if (regExp.indexIn(text) < 0)
        return;
    QString with = replacement;
    with.replace(QLatin1String("\\n"), QLatin1String("\n"));
    with.replace(QLatin1String("\\t"), QLatin1String("\t"));
    replaceDocumentText(doc, text.replace(regExp, with));
}
