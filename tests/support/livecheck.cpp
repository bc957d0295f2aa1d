/*
 * Runs the same script through two editors: a live one edited step by step, and a fresh one that
 * checks the resulting text from scratch. It then reports the first line whose record, colours or
 * findings differ. Each edit is logged as a call that play can read back, so a sequence from
 * randomEdit that exposes a difference can be replayed. Before each edit, the live records' level
 * and detail are reset to a marker, so those two fields are compared only where the check wrote
 * them again. difference rebuilds the fresh side from the live text on every call.
 */
#include "livecheck.h"

#include "asyntaxer.h"
#include "mblockdata.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scriptgenerator.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// What a record's level and detail hold until a check writes them.
const QString &unwritten()
{
    // A function-local static, built once and returned by reference, so every caller compares
    // against the same string.
    static const QString mark = QStringLiteral("\x01unwritten");
    return mark;
}

QString quoted(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : s) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(ch);
        else if (ch == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (ch == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (ch.unicode() < 0x20 || ch.unicode() >= 0x7f)
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out + QLatin1Char('"');
}

QString show(int v)
{
    return QString::number(v);
}

QString show(const QString &v)
{
    return quoted(v);
}

QString show(const QList<int> &v)
{
    QStringList out;
    for (int i : v)
        out << QString::number(i);
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString show(const QList<IdentRec> &v)
{
    QStringList out;
    for (const IdentRec &r : v) {
        QStringList commas;
        for (int c : r.commas)
            commas << QString::number(c);
        // Example: name "$a" at 3-5 with propStart 0, complete, and commas 4 and 6 gives "$a"@3-5
        // prop 0 complete commas [4,4,6] minus the repeat, that is [4,6].
        out << QStringLiteral("%1@%2-%3 prop %4%5%6%7 commas [%8]")
                   .arg(quoted(r.name))
                   .arg(r.start)
                   .arg(r.end)
                   .arg(r.propStart)
                   .arg(r.complete ? QStringLiteral(" complete") : QString())
                   .arg(r.completable ? QStringLiteral(" completable") : QString())
                   .arg(r.closed ? QStringLiteral(" closed") : QString())
                   .arg(commas.join(QLatin1Char(',')));
    }
    return QLatin1Char('[') + out.join(QStringLiteral("; ")) + QLatin1Char(']');
}

QString show(const QList<VarRec> &v)
{
    QStringList out;
    for (const VarRec &r : v)
        out << QStringLiteral("%1@%2-%3%4").arg(quoted(r.name)).arg(r.start).arg(r.end).arg(r.bare ? " bare" : "");
    return QLatin1Char('[') + out.join(QStringLiteral("; ")) + QLatin1Char(']');
}

template<class T>
QString compared(const char *field, const T &live, const T &fresh)
{
    // Gives an empty string when the values are equal, otherwise one message naming the field and
    // showing both values.
    if (live == fresh)
        return QString();
    return QStringLiteral("%1: live %2, fresh %3").arg(QLatin1String(field), show(live), show(fresh));
}

// Level and detail count only where both checks wrote them.
QString comparedIfWritten(const char *field, const QString &live, const QString &fresh)
{
    // A field still holding the marker on either side was not written by that side's check since
    // the last reset, so it is not compared.
    if (live == unwritten() || fresh == unwritten())
        return QString();
    return compared(field, live, fresh);
}

QString recordDifference(const MBlockData *live, const MBlockData *fresh)
{
    // Both missing counts as equal; when one is missing, the message names the side that lacks a
    // record.
    if (!live || !fresh)
        return live == fresh ? QString() : live ? QStringLiteral("no fresh record") : QStringLiteral("no live record");
    // Every field is compared, and the first non-empty message in this order is returned, so kind
    // is reported ahead of depth when both differ.
    const QString differences[] = {
        compared("kind", live->kind, fresh->kind),
        compared("depth", live->depth, fresh->depth),
        compared("oneLiner", int(live->oneLiner), int(fresh->oneLiner)),
        compared("continues", live->continues, fresh->continues),
        compared("inComment", live->inComment, fresh->inComment),
        compared("inGroup", int(live->inGroup), int(fresh->inGroup)),
        compared("blockOpened", int(live->blockOpened), int(fresh->blockOpened)),
        compared("blockClosed", int(live->blockClosed), int(fresh->blockClosed)),
        compared("severity", live->severity, fresh->severity),
        compared("localAlias", int(live->localAlias), int(fresh->localAlias)),
        compared("name", live->name, fresh->name),
        comparedIfWritten("level", live->level, fresh->level),
        comparedIfWritten("detail", live->detail, fresh->detail),
        compared("idents", live->idents, fresh->idents),
        compared("vars", live->vars, fresh->vars),
        compared("openBraces", live->openBraces, fresh->openBraces),
    };
    for (const QString &d : differences) {
        if (!d.isEmpty())
            return d;
    }
    return QString();
}

// One finding as the error list holds it, without its row identity, and
// whether that identity is the record of the finding's line.
struct Finding {
    int col;
    int type;
    QString block;
    QString text;
    bool ownRecord;

    bool operator==(const Finding &o) const
    {
        return col == o.col && type == o.type && ownRecord == o.ownRecord && block == o.block && text == o.text;
    }
    // Orders by column, then type, then text; block and ownRecord take part only in equality.
    bool operator<(const Finding &o) const
    {
        return col != o.col ? col < o.col : type != o.type ? type < o.type : text < o.text;
    }
};

// The findings of every line, sorted; the last entry holds those whose line
// does not exist.
QVector<QVector<Finding>> findingsByLine(const CheckerRecorder &recorder, const QTextDocument *doc)
{
    QVector<QVector<Finding>> lines(doc->blockCount() + 1);
    for (const ErrorRow &r : recorder.rows) {
        const QTextBlock block = doc->findBlockByNumber(r.line - 1);
        const bool exists = r.line >= 1 && block.isValid();
        // ownRecord holds when the row's id is the one blockId gives for the record the line
        // carries now, so a row left behind by a replaced record reads as a row of another record.
        lines[exists ? r.line - 1 : doc->blockCount()].append(
            Finding{r.col, r.type, r.block, r.text, exists && r.id == blockId(blockData(block))});
    }
    // Sorting makes the order in which findings arrived irrelevant to the comparison.
    for (QVector<Finding> &l : lines)
        std::sort(l.begin(), l.end());
    return lines;
}

QString show(const QVector<Finding> &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out << QStringLiteral("%1:%2:%3:%4%5")
                   .arg(f.type)
                   .arg(f.col)
                   .arg(f.block, f.text, f.ownRecord ? QString() : QStringLiteral(" (row of another record)"));
    return QLatin1Char('{') + out.join(QStringLiteral(" | ")) + QLatin1Char('}');
}

QString categories(const QVector<int> &v)
{
    QStringList out;
    for (int c : v)
        out << QString::number(c);
    return out.join(QLatin1Char(' '));
}

// A line's record field by field, for messages.
QString describeRecord(const MBlockData *d)
{
    if (!d)
        return QStringLiteral("(none)");
    return QStringLiteral("kind %1 depth %2 oneLiner %3 continues %4 inComment %5 inGroup %6 opened %7 closed %8 "
                          "severity %9 local %10 name %11 idents %12 vars %13 braces %14")
        .arg(d->kind)
        .arg(d->depth)
        .arg(d->oneLiner)
        .arg(d->continues)
        .arg(d->inComment)
        .arg(d->inGroup)
        .arg(d->blockOpened)
        .arg(d->blockClosed)
        .arg(d->severity)
        .arg(d->localAlias)
        .arg(show(d->name), show(d->idents), show(d->vars), show(d->openBraces));
}

} // namespace

LiveCheck::LiveCheck(Kind kind) : kind(kind)
{
    // Both sides are built the same way, so the two differ only in how their text is checked.
    create(live);
    create(fresh);
}

LiveCheck::~LiveCheck()
{
    // Drops both recorders in the body, before the rest of each Side is destroyed, while the
    // syntaxers they listen to still exist.
    live.recorder.reset();
    fresh.recorder.reset();
}

void LiveCheck::create(Side &side)
{
    side.view = std::make_unique<MslTextEditor>(nullptr);
    // The current-line band is the view's, not the checker's; without it a
    // view that is never shown lays out no lines, which keeps the run quick.
    QObject::disconnect(side.view.get(), &QPlainTextEdit::cursorPositionChanged, side.view.get(),
                        &MslTextEditor::highlightCurrentLine);
    // AliasFile gets the alias-file checker; every other kind gets the remote-script one, which
    // endCheck relies on.
    if (kind == AliasFile)
        side.syntaxer = new ASyntaxer(side.view.get());
    else
        side.syntaxer = new MSyntaxer(side.view.get());
    side.view->syntaxer = side.syntaxer;
    side.syntaxer->fileName = QStringLiteral("/scripts/live.mrc");
    // Created after the syntaxer, so it receives that syntaxer's signals from here on.
    side.recorder = std::make_unique<CheckerRecorder>(side.syntaxer);
}

QTextDocument *LiveCheck::document() const
{
    return live.view->document();
}

void LiveCheck::load(const QString &text)
{
    // Starts a new edit log and drops the events the initial check produced; the recorded rows
    // stay, since they are the error list a later comparison reads.
    log.clear();
    live.view->setPlainText(text);
    live.recorder->clearEvents();
}

void LiveCheck::markLiveUnwritten()
{
    live.recorder->clearEvents();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // Lines without a record are skipped. Any record that the next edit's checks do not reach
        // keeps the marker and is left out of that comparison.
        if (MBlockData *d = blockData(b))
            d->level = d->detail = unwritten();
    }
}

void LiveCheck::insert(int position, const QString &text)
{
    log << QStringLiteral("insert(%1, %2);").arg(position).arg(quoted(text));
    change(position, 0, text);
}

void LiveCheck::remove(int position, int length)
{
    log << QStringLiteral("remove(%1, %2);").arg(position).arg(length);
    change(position, length, QString());
}

void LiveCheck::replace(int position, int length, const QString &text)
{
    log << QStringLiteral("replace(%1, %2, %3);").arg(position).arg(length).arg(quoted(text));
    change(position, length, text);
}

void LiveCheck::change(int position, int length, const QString &text)
{
    // Marks before editing, so that what the edit's checks write can be told from what they leave
    // untouched.
    markLiveUnwritten();
    QTextCursor cursor(document());
    // Inside an edit block the cursor does not lay its line out for every
    // move; the document reports the change as one, as it does for typing.
    cursor.beginEditBlock();
    cursor.setPosition(position);
    // Selects length characters from position: replace(4, 2, "ab") selects 4 to 6. With length 0
    // the insert goes at the caret, and with empty text the selection is removed; an empty text
    // with no selection changes nothing.
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    cursor.endEditBlock();
}

void LiveCheck::indent(int firstLine, int lastLine)
{
    log << QStringLiteral("indent(%1, %2);").arg(firstLine).arg(lastLine);
    markLiveUnwritten();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (int n = firstLine; n <= lastLine; ++n) {
        // Line starts are looked up again for each line, inside one edit block, so the whole
        // indent is a single undo step.
        cursor.setPosition(document()->findBlockByNumber(n).position());
        cursor.insertText(QStringLiteral("  "));
    }
    cursor.endEditBlock();
}

void LiveCheck::replaceChanged(const QString &text)
{
    log << QStringLiteral("replaceChanged(%1);").arg(quoted(text));
    markLiveUnwritten();
    // Reads before.at(i) for each position of text, so text must not be longer than the document's
    // text; play checks that the sizes are equal. Only differing characters are replaced: "abc" to
    // "abd" replaces position 2 alone.
    const QString before = this->text();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == before.at(i))
            continue;
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        cursor.insertText(text.mid(i, 1));
    }
    cursor.endEditBlock();
}

void LiveCheck::undo()
{
    log << QStringLiteral("undo();");
    markLiveUnwritten();
    // Acts on the document's own undo stack, so an edit block from change, indent or
    // replaceChanged is undone as one step.
    document()->undo();
}

void LiveCheck::redo()
{
    log << QStringLiteral("redo();");
    markLiveUnwritten();
    document()->redo();
}

void LiveCheck::randomEdit(Choices &c)
{
    // sizeof typed - 1 leaves out the closing NUL, so only the listed characters, including the
    // tab and the quote, can be chosen.
    static const char typed[] = "abcehilmnoprstuxyzAELNOT0123456789 {}$&%():,;|#/*.!=-\t\"";
    static const char *const pieces[] = {
        "{",      "}",    " {",       "{ ",   " }",      "$&",         " $&",  "$& ",  "|",
        " | ",    "/*",   "*/",       ";",    "#g on",   "#g end",     "rem ", "alias x ",
        "on *:TEXT:*:#:", "menu * {", "dialog d {", "if (", ")", "$iif(", "$calc(", "var %a = 1",
        "%x",     "$me",  "\n",       "\n}", "{\n",     "  ",         "\n\n",
    };
    QTextDocument *doc = document();
    // characterCount includes the closing paragraph separator, so end is the last cursor position;
    // an empty document gives 0.
    const int end = doc->characterCount() - 1; // the last cursor position
    const int lines = doc->blockCount();
    const auto lineStart = [doc](int n) { return doc->findBlockByNumber(n).position(); };
    const auto lineEnd = [doc](int n) {
        const QTextBlock b = doc->findBlockByNumber(n);
        // The position just before the line's break: a line "ab" at 0 has length 3 and gives 2.
        return b.position() + b.length() - 1;
    };
    const bool aliasFile = kind == AliasFile;

    // Cases 0 to 2 and 12 to 13 share their branches, so typing one character and undo or redo
    // take more of the sixteen values than the other edits.
    switch (c.below(16)) {
    case 0:
    case 1:
    case 2:
        return insert(c.below(end + 1), QString(QLatin1Char(typed[c.below(sizeof typed - 1)])));
    case 3:
        return insert(c.below(end + 1), QString::fromLatin1(pieces[c.below(sizeof pieces / sizeof *pieces)]));
    case 4: // delete, or backspace
        // An empty document has no character to delete, so an x is typed instead and the step is
        // still an edit.
        if (end == 0)
            return insert(0, QStringLiteral("x"));
        // Positions stop before end, since the last cursor position has no character after it.
        return remove(c.below(end), 1);
    case 5: // a line break
        return insert(c.below(end + 1), QStringLiteral("\n"));
    case 6: { // two lines joined: delete at a line's end, or backspace at the next one's start
        // With a single line there is no break to join, so one is added at the end instead.
        if (lines < 2)
            return insert(end, QStringLiteral("\n"));
        // Removing the break at the end of any line but the last joins that line with the next.
        return remove(lineEnd(c.below(lines - 1)), 1);
    }
    case 7: { // a whole line typed or pasted above another, or after the last
        const QString line = ScriptGenerator::line(c, aliasFile);
        // The last line has no line below it to insert above, so its new line goes after it with
        // the break in front.
        if (c.oneIn(4))
            return insert(end, QLatin1Char('\n') + line);
        return insert(lineStart(c.below(lines)), line + QLatin1Char('\n'));
    }
    case 8: { // a whole line deleted with its line break
        const int n = c.below(lines);
        // For a line that is not the last, everything from its start to the next line's start
        // goes, break included. A single line clears all the text. The last of several lines goes
        // from the previous line's end, taking the break before it: "ab\ncd" with n 1 has end 5
        // and lineEnd(0) 2, so remove(2, 3) leaves "ab".
        if (n + 1 < lines)
            return remove(lineStart(n), lineStart(n + 1) - lineStart(n));
        if (n == 0)
            return remove(0, end);
        return remove(lineEnd(n - 1), end - lineEnd(n - 1));
    }
    case 9: { // a selection, often across lines, deleted
        const int from = c.below(end + 1);
        // Clamped so the selection ends at or before end; from may equal end, which gives a length
        // of 0 and removes nothing.
        return remove(from, qMin(end - from, 1 + c.below(60)));
    }
    case 10: { // a selection replaced by typing or pasting
        const int from = c.below(end + 1);
        // n may be 0, so this also covers typing or pasting at a caret without a selection.
        const int n = qMin(end - from, c.below(40));
        QString text = c.oneIn(2) ? QString::fromLatin1(pieces[c.below(sizeof pieces / sizeof *pieces)])
                                  : ScriptGenerator::line(c, aliasFile);
        if (c.oneIn(3))
            text += QLatin1Char('\n') + ScriptGenerator::line(c, aliasFile);
        return replace(from, n, text);
    }
    case 11: { // several lines pasted
        QStringList pasted;
        for (int i = 1 + c.below(4); i > 0; --i)
            pasted << ScriptGenerator::line(c, aliasFile);
        return insert(c.below(end + 1), pasted.join(QLatin1Char('\n')));
    }
    case 12:
    case 13: {
        // Undo for two of the three values of below(3) and redo for the other; then one to three
        // steps run, all in that direction.
        const bool back = c.below(3) != 0;
        for (int i = 1 + c.below(3); i > 0; --i) {
            if (back)
                undo();
            else
                redo();
        }
        return;
    }
    case 14: { // lines indented in one edit block
        const int first = c.below(lines);
        // A run of up to five lines from first, clamped to the last line.
        const int last = qMin(lines - 1, first + c.below(5));
        return indent(first, last);
    }
    default: // a typing aid's brace pair, with the caret's line broken between
        return insert(c.below(end + 1), c.oneIn(2) ? QStringLiteral("{\n}") : QStringLiteral(" $&\n"));
    }
}

namespace {

// Reads the calls that randomEdit writes: a name, then integers and quoted
// strings in parentheses, then ";".
class EditReader
{
public:
    explicit EditReader(const QString &text) : text(text) {}

    bool atEnd()
    {
        skipSpace();
        return i >= text.size();
    }
    bool name(QString *out)
    {
        skipSpace();
        const int start = i;
        while (i < text.size() && text.at(i).isLetter())
            ++i;
        *out = text.mid(start, i - start);
        // A name is letters only, followed after optional spaces by "("; for "undo();" it reads
        // undo and leaves the reader after the parenthesis.
        return !out->isEmpty() && expect('(');
    }
    bool number(int *out)
    {
        skipSpace();
        const int start = i;
        while (i < text.size() && text.at(i).isDigit())
            ++i;
        bool ok = false;
        *out = text.midRef(start, i - start).toInt(&ok);
        return ok;
    }
    bool string(QString *out)
    {
        if (!expect('"'))
            return false;
        out->clear();
        while (i < text.size() && text.at(i) != QLatin1Char('"')) {
            QChar ch = text.at(i++);
            if (ch == QLatin1Char('\\') && i < text.size()) {
                ch = text.at(i++);
                if (ch == QLatin1Char('n')) {
                    ch = QLatin1Char('\n');
                } else if (ch == QLatin1Char('t')) {
                    ch = QLatin1Char('\t');
                } else if (ch == QLatin1Char('u')) {
                    ch = QChar(text.midRef(i, 4).toUShort(nullptr, 16));
                    i += 4;
                }
            }
            out->append(ch);
        }
        // An unterminated string fails here, because the loop stops at the end of the text where
        // no closing quote is found.
        return expect('"');
    }
    bool expect(char c)
    {
        skipSpace();
        if (i >= text.size() || text.at(i) != QLatin1Char(c))
            return false;
        ++i;
        return true;
    }

private:
    void skipSpace()
    {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
    }

    // Holds a reference, so the reader must not outlive the string it was given; play keeps both
    // in one scope.
    const QString &text;
    int i = 0;
};

} // namespace

bool LiveCheck::play(const QString &edits)
{
    EditReader r(edits);
    while (!r.atEnd()) {
        QString name;
        QString s;
        int a = 0;
        int b = 0;
        // Returns false at the first call that does not read; the edits before it have already
        // been applied.
        if (!r.name(&name))
            return false;
        if (name == QLatin1String("insert") && r.number(&a) && r.expect(',') && r.string(&s))
            insert(a, s);
        else if (name == QLatin1String("remove") && r.number(&a) && r.expect(',') && r.number(&b))
            remove(a, b);
        else if (name == QLatin1String("replace") && r.number(&a) && r.expect(',') && r.number(&b) && r.expect(',') &&
                 r.string(&s))
            replace(a, b, s);
        else if (name == QLatin1String("indent") && r.number(&a) && r.expect(',') && r.number(&b))
            indent(a, b);
        else if (name == QLatin1String("replaceChanged") && r.string(&s) && s.size() == text().size())
            replaceChanged(s);
        else if (name == QLatin1String("undo"))
            undo();
        else if (name == QLatin1String("redo"))
            redo();
        else
            return false;
        // Every call closes with ")" and ";", after its arguments, or straight after "(" for undo
        // and redo.
        if (!r.expect(')') || !r.expect(';'))
            return false;
    }
    return true;
}

void LiveCheck::endCheck(Side &side)
{
    // qobject_cast picks out the alias-file checker; any other syntaxer is taken to be an
    // MSyntaxer, which create ensures.
    if (auto *a = qobject_cast<ASyntaxer *>(side.syntaxer))
        a->checkDocumentEnd();
    else
        static_cast<MSyntaxer *>(side.syntaxer)->checkDocumentEnd();
}

void LiveCheck::tick()
{
    // Marks first so that the end-of-document check's own writes stand apart, then runs it on the
    // live side only.
    markLiveUnwritten();
    endCheck(live);
}

QString LiveCheck::text() const
{
    // The raw text holds each line as it is, with a paragraph separator
    // between lines and none within one.
    QString text = document()->toRawText();
    // Lines "a" and "b" come back as "a\nb", the same text difference gives the fresh side.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString LiveCheck::difference(bool withEnd)
{
    const QString text = this->text();
    Syntaxer &s = *fresh.syntaxer;
    // Between pause and resume the text is set and each line gets a record marked unwritten, as
    // markLiveUnwritten leaves the live lines, so level and detail are compared on equal terms.
    s.pause();
    // The document's own setPlainText: the view's one also lays lines out to
    // place its caret.
    QTextDocument *freshDoc = fresh.view->document();
    freshDoc->setPlainText(text);
    for (QTextBlock b = freshDoc->begin(); b.isValid(); b = b.next()) {
        auto *d = new MBlockData;
        d->level = d->detail = unwritten();
        d->watcher = &s; // told when the record goes, as for the records it makes
        b.setUserData(d);
    }
    s.resume();
    // Rows are cleared before rehighlight, so the fresh error list holds only what this full check
    // reports; events are cleared after it.
    fresh.recorder->rows.clear();
    s.rehighlight();
    // withEnd runs the end-of-document check too, as tick does on the live side.
    if (withEnd)
        endCheck(fresh);
    fresh.recorder->clearEvents();

    const QTextDocument *liveDoc = document();
    const QVector<QVector<Finding>> liveFindings = findingsByLine(*live.recorder, liveDoc);
    const QVector<QVector<Finding>> freshFindings = findingsByLine(*fresh.recorder, freshDoc);
    QTextBlock l = liveDoc->begin();
    QTextBlock f = freshDoc->begin();
    // Walks both documents line by line in step; their texts are the same, so both have the same
    // number of lines.
    for (int n = 0; l.isValid() && f.isValid(); ++n, l = l.next(), f = f.next()) {
        QString what = recordDifference(blockData(l), blockData(f));
        // Equal ranges are equal colours; other ranges may still colour alike.
        if (what.isEmpty() && l.layout()->formats() != f.layout()->formats()) {
            // Ranges are decoded per column only when they differ. The categories mean something
            // only under a DistinctTheme; otherwise every range decodes to -2.
            const QVector<int> lc = lineCategories(l);
            const QVector<int> fc = lineCategories(f);
            if (lc != fc)
                what = QStringLiteral("categories: live %1, fresh %2").arg(categories(lc), categories(fc));
        }
        // Findings are compared only when records and colours agree, so each message names one
        // kind of difference.
        if (what.isEmpty() && liveFindings.at(n) != freshFindings.at(n))
            what = QStringLiteral("findings: live %1, fresh %2")
                       .arg(show(liveFindings.at(n)), show(freshFindings.at(n)));
        // Stops at the first differing line and reports its 1-based number, its quoted text and
        // both records.
        if (!what.isEmpty())
            return QStringLiteral("line %1 %2: %3\n  live:  %4\n  fresh: %5")
                .arg(n + 1)
                .arg(quoted(l.text()), what, describeRecord(blockData(l)), describeRecord(blockData(f)));
    }
    // Rows for lines that do not exist are compared last, once every line has matched.
    if (liveFindings.last() != freshFindings.last())
        return QStringLiteral("findings after the end: live %1, fresh %2")
            .arg(show(liveFindings.last()), show(freshFindings.last()));
    return QString();
}
