// The code view's completion popups and call tip: what a typed "$", "%", ".",
// "(", ",", ")" or Backspace opens, how an open popup follows the typing, and
// what a chosen row inserts. The handlers read the block data of the caret's
// line, which the checker renewed while the key before was applied.
//
// Positions: IdentRec offsets count in the text a line was checked as (from
// the first line of its "$&" group), so the caret is compared with them as
// groupPosition(); VarRec positions are columns of their line.

#include "msltexteditor.h"

#include "calltip.h"
#include "completionmodels.h"
#include "configstore.h"
#include "identcheck.h"
#include "mblockdata.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDebug>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QTextBlock>

#include <algorithm>

namespace {

int groupPosition(const QTextCursor &c)
{
    return groupOffsetOfLine(c.block()) + c.positionInBlock();
}

// Of the records that `holds`, the one that starts last; the first in list
// order among equal starts. Null when none holds.
template <class Record, class Predicate>
const Record *innermost(const QList<Record> &records, Predicate holds)
{
    const Record *chosen = nullptr;
    for (const Record &r : records) {
        if (holds(r) && (!chosen || r.start > chosen->start))
            chosen = &r;
    }
    return chosen;
}

// Where an identifier's name ends: one past its "$" for a record without a
// name yet (the anchor of a lone "$"). A caret past that, in the call's
// parameters, types no identifier name.
int nameEnd(const IdentRec &r)
{
    return r.start + qMax(1, r.name.size());
}

// The end of a variable as its popup sees it: a lone "%" ends right after
// itself, so a caret past it (a space typed, a ")") types no name. The checker
// ends that record on the "%" or on the character after it.
int popupEnd(const VarRec &r)
{
    return r.bare ? r.start + 1 : r.end;
}

// The innermost identifier the caret stands in (start < at <= end). Only a
// "(" makes a call of a bare name; for the other keys it is a call with a
// parameter list, so the caret right after a bare name among a call's
// parameters ($addtok(%list,$chan) is still in the enclosing call.
const IdentRec *callAround(const MBlockData *data, int at, bool bareNames)
{
    if (!data)
        return nullptr;
    return innermost(data->idents, [at, bareNames](const IdentRec &r) {
        return r.start < at && at <= r.end && (bareNames || r.complete);
    });
}

int commasBefore(const IdentRec &call, int position)
{
    return int(std::count_if(call.commas.begin(), call.commas.end(), [position](int c) { return c < position; }));
}

// The name without the first "$" of a leading "$$".
QString lookupName(QString name)
{
    if (name.startsWith(QLatin1String("$$")))
        name.remove(0, 1);
    return name;
}

// The tip gets the call's signatures when the identifier check knows the name.
bool fillCallTipFor(const IdentRec &call, CallTip *tip, int currentParam)
{
    QString name = call.name;
    return checkIdentifier(name, uint(currentParam), QString()) != IdentUnknown && fillCallTip(name, tip, currentParam);
}

// The named variables of the lines a "%" typed on `line` can see, without
// repeats (exact text), sorted: the line alone when it is a one-line block;
// otherwise the construct that opens at or above the line (from the first line
// when none does), line by line down to where it is Root again, lines below
// the caret included. A line without block data ends either walk.
QStringList variablesInScope(const QTextBlock &line)
{
    QList<QTextBlock> lines;
    if (blockData(line)->oneLiner) {
        lines << line;
    } else {
        QTextBlock first = line;
        for (QTextBlock b = line; b.isValid() && blockData(b); b = b.previous()) {
            first = b;
            if (blockData(b)->blockOpened)
                break;
        }
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            const MBlockData *data = blockData(b);
            if (!data || data->kind == Root)
                break;
            lines << b;
        }
    }
    QStringList names;
    QSet<QString> listed;
    for (const QTextBlock &b : qAsConst(lines)) {
        for (const VarRec &v : blockData(b)->vars) {
            if (!v.bare && !listed.contains(v.name)) {
                listed.insert(v.name);
                names << v.name;
            }
        }
    }
    names.sort();
    return names;
}

// The command segment of `line` that holds column `at`: bounded by the
// command separators " | " (or " |" at the line end) around it.
QStringRef commandSegment(const QString &line, int at)
{
    static const QRegularExpression separator(QStringLiteral(" \\|( |$)"));
    QList<int> starts;
    for (auto it = separator.globalMatch(line); it.hasNext();)
        starts << it.next().capturedStart();
    int begin = 0;
    for (int s : qAsConst(starts)) {
        if (s < at) {
            begin = s + 1;
            if (begin < line.size() && line.at(begin) == QLatin1Char('|'))
                ++begin;
        }
    }
    int end = line.size();
    for (int s : qAsConst(starts)) {
        if (s >= begin) {
            end = s;
            break;
        }
    }
    return line.midRef(begin, end - begin);
}

// The run of non-space characters of `line` that the caret at `at` stands in
// or right after.
QString wordAt(const QString &line, int at)
{
    int end = at;
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    int begin = end;
    while (begin > 0 && !line.at(begin - 1).isSpace())
        --begin;
    return line.mid(begin, end - begin);
}

// Whether line[from .. to) holds nothing but the digits and commas of colour
// numbers: the text a chosen code's digits go after.
bool onlyColourNumbers(const QString &line, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const QChar c = line.at(i);
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char(','))
            return false;
    }
    return true;
}

} // namespace

void MslTextEditor::buildCompleters()
{
    if (comCompleter)
        return;
    comCompleter = createComCompleter(this);
    propCompleter = createComCompleter(this);
    identCompleter = createCompleter(this);
    colorCompleter = createColorCompleter(this);
    varCompleter = createCompleter(this);
    for (QCompleter *completer : {comCompleter, propCompleter, identCompleter, colorCompleter, varCompleter}) {
        completer->setWidget(this);
        completer->setCompletionMode(QCompleter::PopupCompletion);
    }
    for (QCompleter *completer : {comCompleter, propCompleter, identCompleter, varCompleter})
        completer->setCaseSensitivity(Qt::CaseInsensitive);
    connect(comCompleter, SIGNAL(activated(QString)), this, SLOT(insertComCompletion(QString)));
    connect(propCompleter, SIGNAL(activated(QString)), this, SLOT(insertIdentPropCompletion(QString)));
    connect(identCompleter, SIGNAL(activated(QModelIndex)), this, SLOT(insertIdentCompletion(QModelIndex)));
    connect(colorCompleter, SIGNAL(activated(QString)), this, SLOT(insertColorCompletion(QString)));
    connect(varCompleter, SIGNAL(activated(QString)), this, SLOT(insertVarCompletion(QString)));
}

// QCompleter hands its popup's shortcut checks to the view; accepting one
// delivers the key as a key press instead of firing the shortcut.
bool MslTextEditor::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape &&
        anyPopupVisible()) {
        e->accept();
        return true;
    }
    return QPlainTextEdit::event(e);
}

// --- opening and filling a popup ----------------------------------------------

// A popup left with no matching row closes: it would take the next Return
// and insert nothing.
void MslTextEditor::setPopupPrefix(QCompleter *completer, const QString &prefix)
{
    completer->setCompletionPrefix(prefix);
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    if (completer->completionCount() == 0)
        completer->popup()->hide();
}

// Below the caret, as wide as the widest row plus a scroll bar; a completer
// with no matching row shows nothing. The completer keeps its popup on the
// screen; this keeps it inside the view.
void MslTextEditor::showPopup(QCompleter *completer)
{
    QAbstractItemView *popup = completer->popup();
    // A window of its own, it would take the interface's direction; its rows
    // are mSL, as the lines are.
    popup->setLayoutDirection(layoutDirection());
    QRect r = cursorRect();
    r.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    completer->complete(r);
    if (popup->isVisible())
        keepPopupInside(popup, QRect(mapToGlobal(r.topLeft()), r.size()));
}

// Below the line when it fits there, else above it, else on the side with
// more room and only as tall as that room; never wider than the area.
void MslTextEditor::keepPopupInside(QWidget *popup, const QRect &line) const
{
    const QRect view = popupArea();
    const QRect area(mapToGlobal(view.topLeft()), view.size());
    const int below = area.bottom() + 1 - line.bottom();
    const int above = line.top() - area.top();
    const int w = qMin(popup->width(), area.width());
    int h = popup->height();
    int y = line.bottom();
    if (h > below) {
        if (h <= above || above > below) {
            h = qMin(h, above);
            y = line.top() - h;
        } else {
            h = below;
        }
    }
    const int x = qMax(area.left(), qMin(popup->x(), area.right() + 1 - w));
    popup->setGeometry(x, y, w, h);
}

QRect MslTextEditor::popupArea() const
{
    QRect area = viewport()->geometry();
    area.setLeft(contentsRect().left());
    return area;
}

void MslTextEditor::openPopup(QCompleter *completer, const QString &prefix, bool show)
{
    setPopupPrefix(completer, prefix);
    if (show)
        showPopup(completer);
}

// In a read-only view the triggers open nothing and the insert slots below
// insert nothing.
void MslTextEditor::startIdentCompletion(QKeyEvent *e)
{
    QPlainTextEdit::keyPressEvent(e);
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (!mayEdit() || !data)
        return;
    const int at = groupPosition(c);
    if (std::none_of(data->idents.begin(), data->idents.end(),
                     [at](const IdentRec &r) { return r.completable && r.start + 1 == at; }))
        return;
    QStandardItemModel *list = createIdentModel(identCompleter, document()->firstBlock());
    list->sort(0);
    identCompleter->setModel(list);
    openPopup(identCompleter, QStringLiteral("$"), completionOptions & AutoCompleteIdent);
}

void MslTextEditor::startVarCompletion(QKeyEvent *e)
{
    QPlainTextEdit::keyPressEvent(e);
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (!mayEdit() || !data)
        return;
    const int at = c.positionInBlock();
    if (std::none_of(data->vars.begin(), data->vars.end(),
                     [at](const VarRec &v) { return v.bare && v.start + 1 == at; }))
        return;
    varCompleter->setModel(createVarModel(variablesInScope(c.block()), varCompleter));
    varCompleter->setCompletionColumn(0);
    openPopup(varCompleter, QStringLiteral("%"), completionOptions & AutoCompleteVar);
}

// The popup opens before the "." goes in, so it stands where the "." will.
void MslTextEditor::startPropCompletion(QKeyEvent *e)
{
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (mayEdit() && data) {
        const int at = groupPosition(c);
        const IdentRec *call = nullptr;
        for (const IdentRec &r : data->idents) {
            if (r.complete && r.end + 1 == at && r.propStart == -1)
                call = &r;
        }
        if (call) {
            if (QStandardItemModel *list = createIdentPropModel(lookupName(call->name), propCompleter)) {
                propCompleter->setModel(list);
                openPopup(propCompleter, QString(), completionOptions & AutoCompleteIdentProp);
            }
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

// --- keys while a popup is visible -------------------------------------------

bool MslTextEditor::applyPopupKey(QKeyEvent *e, QCompleter *completer, ModifierRule rule, bool hidesCallTip)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The completer chooses (Return, Enter, Tab) or closes (Escape, Backtab).
        e->ignore();
        return true;
    default:
        break;
    }
    QPlainTextEdit::keyPressEvent(e);
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        completer->popup()->hide();
        if (hidesCallTip)
            callTip->hide();
        return true;
    }
    const Qt::KeyboardModifiers held =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((rule == HideOnAnyModifier && held) || (rule == HideUnlessShift && held && !(held & Qt::ShiftModifier))) {
        completer->popup()->hide();
        return true;
    }
    return false;
}

// The popup follows the name of the identifier at the caret, and closes once
// the caret is past it (in the call's parameters, or after anything else).
void MslTextEditor::identPopupKey(QKeyEvent *e)
{
    if (!(completionOptions & AutoCompleteIdent))
        return;
    if (!applyPopupKey(e, identCompleter, HideUnlessShift, true))
        followIdentifier();
}

void MslTextEditor::followIdentifier()
{
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (!data)
        return;
    const int at = groupPosition(c);
    const IdentRec *ident =
        innermost(data->idents, [at](const IdentRec &r) { return r.start <= at && at <= nameEnd(r); });
    if (!ident) {
        identCompleter->popup()->hide();
        return;
    }
    openPopup(identCompleter, lookupName(ident->name), true);
}

void MslTextEditor::varPopupKey(QKeyEvent *e)
{
    if (!applyPopupKey(e, varCompleter, HideUnlessShift, true))
        followVariable();
}

void MslTextEditor::followVariable()
{
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (!data)
        return;
    const int at = c.positionInBlock();
    const VarRec *var = innermost(data->vars, [at](const VarRec &v) { return v.start < at && at <= popupEnd(v); });
    if (!var) {
        varCompleter->popup()->hide();
        return;
    }
    openPopup(varCompleter, var->name, true);
}

// The prefix is what follows the last "." before the caret.
void MslTextEditor::propPopupKey(QKeyEvent *e)
{
    if (!applyPopupKey(e, propCompleter, HideOnAnyModifier, true))
        followProperty();
}

void MslTextEditor::followProperty()
{
    const QTextCursor c = textCursor();
    const QString before = c.block().text().left(c.positionInBlock());
    const QString part = before.mid(qMax(0, before.lastIndexOf(QLatin1Char('.'))));
    if (part.isEmpty()) {
        propCompleter->popup()->hide();
        return;
    }
    openPopup(propCompleter, part.mid(part.startsWith(QLatin1String("$$")) ? 2 : 1),
              completionOptions & AutoCompleteIdentProp);
}

// Only inside a comopen command ("comopen <name> <ProgID...>"): the prefix is
// the word at the caret.
void MslTextEditor::comPopupKey(QKeyEvent *e)
{
    if (!applyPopupKey(e, comCompleter, ModifiersKept, false))
        followComName();
}

void MslTextEditor::followComName()
{
    static const QRegularExpression comopen(QStringLiteral("^ *[.!/]{0,4}comopen \\S+ .+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QTextCursor c = textCursor();
    const QString line = c.block().text();
    const int at = c.positionInBlock();
    const QString prefix = wordAt(line, at);
    if (!comopen.match(commandSegment(line, at)).hasMatch() || prefix.isEmpty()) {
        comCompleter->popup()->hide();
        return;
    }
    if (prefix != comCompleter->completionPrefix())
        setPopupPrefix(comCompleter, prefix);
    if (completionOptions & AutoCompleteCom)
        showPopup(comCompleter);
}

void MslTextEditor::followColourCode()
{
    if (!colorCompleter || !colorCompleter->popup()->isVisible())
        return;
    const QTextCursor caret = textCursor();
    const bool codeInFront = colourCode.selectedText() == QString(QChar(0x03)) &&
                             caret.block() == colourCode.block() && caret.position() >= colourCode.selectionEnd();
    if (!codeInFront || !onlyColourNumbers(caret.block().text(), colourCode.selectionEnd() - caret.block().position(),
                                        caret.positionInBlock()))
        colorCompleter->popup()->hide();
}

// --- a chosen row --------------------------------------------------------------

// An edit block of its own: the document would join the insert to the typed
// prefix before it, and one undo would take both away.
void MslTextEditor::insertRest(QCompleter *completer, const QString &completion, QTextCursor at)
{
    const int rest = completion.size() - completer->completionPrefix().size();
    if (rest > 0) {
        at.beginEditBlock();
        at.insertText(completion.right(rest));
        at.endEditBlock();
    }
    setTextCursor(at);
}

void MslTextEditor::insertColorCompletion(QString completion)
{
    if (mayEdit())
        insertRest(colorCompleter, completion, textCursor());
}

void MslTextEditor::insertIdentPropCompletion(QString completion)
{
    if (mayEdit())
        insertRest(propCompleter, completion, textCursor());
}

void MslTextEditor::insertVarCompletion(QString completion)
{
    if (mayEdit())
        insertRest(varCompleter, completion, textCursor());
}

void MslTextEditor::insertComCompletion(QString completion)
{
    if (!mayEdit())
        return;
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::Left);
    c.movePosition(QTextCursor::EndOfWord);
    insertRest(comCompleter, completion, c);
}

void MslTextEditor::insertIdentCompletion(QModelIndex index)
{
    if (!mayEdit())
        return;
    const QString text = index.data().toString();
    qDebug().noquote() << QStringLiteral("=======> ") + text + QStringLiteral(" : ") + identCompleter->completionPrefix();
    // The name and its "()" are one undo step.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    insertRest(identCompleter, text, c);
    if (index.data(TakesParamsRole).toBool() && (completionOptions & AutoCompleteIdentParen)) {
        c = textCursor();
        c.insertText(QStringLiteral("()"));
        c.movePosition(QTextCursor::PreviousCharacter);
        setTextCursor(c);
        rememberAddedParen(c);
    }
    c.endEditBlock();
}

// A remembered ")" whose selection is gone was deleted: a ")" typed where it
// stood is the user's own.
void MslTextEditor::rememberAddedParen(const QTextCursor &between)
{
    const QTextBlock line = between.block();
    addedParens.erase(std::remove_if(addedParens.begin(), addedParens.end(),
                                     [&line](const QTextCursor &paren) {
                                         return paren.block() != line || !paren.hasSelection();
                                     }),
                      addedParens.end());
    QTextCursor paren(between);
    paren.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    paren.setKeepPositionOnInsert(true); // text typed after the ")" leaves it
    addedParens << paren;
}

bool MslTextEditor::stepOverAddedParen()
{
    QTextCursor c = textCursor();
    const int at = c.position();
    if (c.hasSelection() || document()->characterAt(at) != QLatin1Char(')'))
        return false;
    const auto paren = std::find_if(addedParens.begin(), addedParens.end(), [at](const QTextCursor &added) {
        return added.selectionStart() == at && added.selectionEnd() == at + 1;
    });
    if (paren == addedParens.end())
        return false;
    addedParens.erase(paren);
    braceTyped = false;
    c.movePosition(QTextCursor::NextCharacter);
    setTextCursor(c);
    return true;
}

// Backspace between or right after the "()" of an identifier without a
// property removes both.
bool MslTextEditor::deleteEmptyParens(QKeyEvent *)
{
    QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (!(completionOptions & AutoDeletionParen) || c.hasSelection() || !data || !mayEdit())
        return false;
    const int at = groupPosition(c);
    const IdentRec *call = innermost(data->idents, [at](const IdentRec &r) { return r.end == at || r.end == at - 1; });
    if (!call || call->propStart > 0)
        return false;
    const int open = columnInLine(c.block(), call->end - 1);
    if (open < 0 || c.block().text().midRef(open, 2) != QLatin1String("()"))
        return false;
    // Begun at the caret, so that an undo puts it back between the parentheses.
    c.beginEditBlock();
    c.setPosition(c.block().position() + open);
    c.setPosition(c.position() + 2, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.endEditBlock();
    setTextCursor(c);
    return true;
}

// --- call tip ------------------------------------------------------------------

void MslTextEditor::placeCallTip()
{
    const QRect r = cursorRect();
    callTip->setCurrent(0);
    callTip->placeBy(QRect(r.left(), r.top(), 1, fontMetrics().height() + 1), popupArea());
}

void MslTextEditor::openParenOrComma(QKeyEvent *e)
{
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    const bool paren = e->key() == Qt::Key_ParenLeft;
    const int at = groupPosition(c);
    const IdentRec *call = callAround(data, at, paren);
    // Inside a parameter list a "(" is an ordinary parenthesis.
    if (!mayEdit() || !call || (paren && call->complete)) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const int param = (call->complete ? 1 : 0) + commasBefore(*call, at);
    const bool tipWasVisible = callTip->isVisible();
    if (fillCallTipFor(*call, callTip, param)) {
        // A "," while the tip shows keeps its place and the signature chosen.
        if (paren || !tipWasVisible)
            placeCallTip();
        callTip->show();
    }
    if (!paren) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QTextCursor edit = textCursor();
    if (editorOptions & IdentAutoCompleteParen) {
        edit.insertText(QStringLiteral("()"));
        edit.movePosition(QTextCursor::PreviousCharacter);
        parenAutoClosed = true;
        rememberAddedParen(edit);
    } else {
        edit.insertText(QStringLiteral("("));
    }
    setTextCursor(edit);
    e->ignore();
}

// The call a ")" returns to: a record that directly follows, in the checker's
// order, a call the caret stands in, and that ends within one character after
// the caret.
void MslTextEditor::closeParenTyped(QKeyEvent *)
{
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    if (!data)
        return;
    const int at = groupPosition(c);
    const QList<IdentRec> &idents = data->idents;
    const IdentRec *chosen = nullptr;
    for (int i = 0; i + 1 < idents.size(); ++i) {
        const IdentRec &r = idents.at(i);
        if (r.start < at && at <= r.end && (!chosen || r.start > chosen->start) && idents.at(i + 1).end <= at + 1)
            chosen = &idents.at(i + 1);
    }
    if (chosen && fillCallTipFor(*chosen, callTip, commasBefore(*chosen, at))) {
        if (!callTip->isVisible())
            placeCallTip();
        callTip->show();
    } else {
        callTip->hide();
    }
}

bool MslTextEditor::updateCallTip(QKeyEvent *e)
{
    const QTextCursor c = textCursor();
    const MBlockData *data = blockData(c.block());
    const int at = groupPosition(c);
    const IdentRec *call = callAround(data, at, false);
    if (!call || !fillCallTipFor(*call, callTip, commasBefore(*call, at))) {
        callTip->hide();
        return false;
    }
    callTip->show();
    QPlainTextEdit::keyPressEvent(e);
    return true;
}
