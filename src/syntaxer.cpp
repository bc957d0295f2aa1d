#include "syntaxer.h"

#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// Trims a string's spare room; an empty or exactly sized one is left alone
// (squeezing those would allocate, not free).
void trim(QString &s)
{
    if (s.capacity() > s.size())
        s.squeeze();
}

} // namespace

Syntaxer::Syntaxer(QObject *parent, QTextDocument *doc)
    : QObject(parent), doc(doc), knownLineCount(doc->blockCount()),
      coloursWhenLaidOut(dynamic_cast<MslTextEditor::DocumentLayout *>(doc->documentLayout()) != nullptr)
{
    formatRanges.reserve(100);
    // Records left on the document by an earlier checker are this one's now:
    // their findings are renumbered and withdrawn by it.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (MBlockData *data = blockData(b)) {
            data->watcher = this;
            findingLines.update(data, b);
        }
    }
    connect(doc, &QTextDocument::contentsChange, this, &Syntaxer::highlightChangedSegment);
}

void Syntaxer::rehighlight()
{
    theme.update(doc);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    highlightChangedSegment(0, cursor.position(), cursor.position());
    cursor.endEditBlock();
}

void Syntaxer::pause()
{
    paused = true;
}

void Syntaxer::resume()
{
    paused = false;
}

void Syntaxer::highlightChangedSegment(int, int, int)
{
    // Each twin runs runChangedSegment with its own dispatchers.
}

void Syntaxer::errGone(qlonglong id)
{
    emit removeErrLine(id);
}

void Syntaxer::recordGone(MBlockData *data)
{
    errGone(blockId(data));
    findingLines.forget(data);
}

void Syntaxer::setFormat(int start, int count, FormatCategory category)
{
    const int first = qMax(start, 0);
    const int last = qMin(start + count, formats.size());
    formats.set(first, last - first, category);
}

void Syntaxer::skipSpaces()
{
    while (pos < len && text.at(pos) == QLatin1Char(' '))
        ++pos;
}

bool Syntaxer::matchesAt(const char *literal) const
{
    int i = pos;
    for (; *literal; ++literal, ++i) {
        if (i >= len || lowerCase(text.at(i)) != QLatin1Char(*literal))
            return false;
    }
    return true;
}

bool Syntaxer::isDollarAmp() const
{
    return pos + 1 < len && text.at(pos) == QLatin1Char('$') && text.at(pos + 1) == QLatin1Char('&') &&
           (pos + 2 == len || text.at(pos + 2) == QLatin1Char(' '));
}

bool isAllDigits(const QString &s)
{
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void Syntaxer::resetBlockData()
{
    MBlockData *d = curData;
    d->oneLiner = false;
    d->kind = Root;
    d->name.clear();
    d->depth = 0;
    d->continues = 0;
    d->inComment = 0;
    d->severity = 0;
    d->blockOpened = false;
    d->blockClosed = false;
    d->localAlias = false;
    d->inGroup = false;
    d->guessedBlock = false;
    d->idents = QList<IdentRec>();
    d->vars = QList<VarRec>();
    d->openBraces = QList<int>();
}

void Syntaxer::ensureBlockData()
{
    if (curData)
        return;
    curData = new MBlockData;
    curBlock.setUserData(curData);
    resetBlockData();
    curData->watcher = this;
}

void Syntaxer::startLineCheck()
{
    // A line checked for the first time has no rows to withdraw.
    const bool firstCheck = !curData;
    ensureBlockData();
    takeSnapshot();
    resetBlockData();
    if (!firstCheck)
        emit removeErrLine(blockId(curData));
}

void Syntaxer::takeSnapshot()
{
    const MBlockData *d = curData;
    snapshot.oneLiner = d->oneLiner;
    snapshot.kind = d->kind;
    snapshot.depth = d->depth;
    snapshot.continues = d->continues;
    snapshot.inComment = d->inComment;
    snapshot.severity = d->severity;
    snapshot.blockOpened = d->blockOpened;
    snapshot.blockClosed = d->blockClosed;
    snapshot.localAlias = d->localAlias;
    snapshot.inGroup = d->inGroup;
    snapshot.guessedBlock = d->guessedBlock;
    snapshot.idents = d->idents;
    snapshot.vars = d->vars;
    snapshot.openBraces = d->openBraces;
}

bool Syntaxer::stateFieldsChanged() const
{
    const MBlockData *d = curData;
    return snapshot.oneLiner != d->oneLiner || snapshot.kind != d->kind || snapshot.depth != d->depth ||
           snapshot.continues != d->continues || snapshot.inComment != d->inComment ||
           snapshot.severity != d->severity || snapshot.localAlias != d->localAlias ||
           snapshot.inGroup != d->inGroup || snapshot.guessedBlock != d->guessedBlock ||
           snapshot.blockOpened != d->blockOpened ||
           snapshot.blockClosed != d->blockClosed;
}

bool Syntaxer::applyPendingColours(const QTextBlock &line)
{
    MBlockData *data = blockData(line);
    if (!data || data->coloured || !data->watcher)
        return false;
    Syntaxer *checker = data->watcher;
    // Records taken over from an earlier checker may come before this one's
    // first run. Taking the theme lends the first line's layout for a moment.
    const bool firstTaking = !checker->theme.isTaken();
    if (firstTaking)
        checker->theme.update(checker->doc);
    LineFormats codes;
    data->pendingColours.restore(line.length() - 1, &codes);
    data->pendingColours.clear();
    data->coloured = true;
    return checker->applyLineFormats(line, codes, 0, codes.size()) || firstTaking;
}

void Syntaxer::colourLine(const QTextBlock &block, int offset, int length)
{
    MBlockData *data = blockData(block);
    if (coloursWhenLaidOut && !data->coloured) {
        data->pendingColours.take(formats, offset, length);
        return;
    }
    applyLineFormats(block, formats, offset, length);
}

bool Syntaxer::applyLineFormats(const QTextBlock &block, const LineFormats &codes, int offset, int length)
{
    QTextLayout *layout = block.layout();
    const int pStart = layout->preeditAreaPosition();
    const int pLen = layout->preeditAreaText().length();
    const QVector<QTextLayout::FormatRange> current = layout->formats();

    // Keep what the input method put inside its pre-edit area.
    formatRanges.clear();
    if (pLen > 0) {
        for (const QTextLayout::FormatRange &r : current) {
            if (r.start >= pStart && r.start + r.length <= pStart + pLen)
                formatRanges.append(r);
        }
    }
    codes.appendRanges(offset, length, theme, pStart, pLen, &formatRanges);

    // Compared with the layout itself, so a line whose colours all went back to
    // default loses its old ranges too. The formats are the document's shared
    // ones, so comparing them compares pointers.
    if (formatRanges == current)
        return false;
    // The layout keeps the vector's room as well: hand it an exactly sized copy
    // (appending a whole vector to an empty one would share this one's room).
    layout->setFormats(QVector<QTextLayout::FormatRange>(formatRanges.cbegin(), formatRanges.cend()));
    return true;
}

// A layout that takes new formats tells the document which line changed; the
// run's closing markContentsDirty passes all of them to the views at once, so
// no line is laid out again per line here.
void Syntaxer::applyFormats()
{
    colourLine(curBlock, 0, formats.size());
}

void Syntaxer::applyFormatsJoined()
{
    for (int i = 0; i < joinedBlocks; ++i)
        curBlock = curBlock.previous();
    int offset = 0;
    for (int i = 0; i <= joinedBlocks; ++i) {
        const int lineLength = curBlock.length() - 1;
        colourLine(curBlock, offset, qMin(lineLength, formats.size() - offset));
        offset += lineLength;
        if (i < joinedBlocks)
            curBlock = curBlock.next();
    }
}

void Syntaxer::trimRecord()
{
    MBlockData *d = curData;
    trim(d->name);
    // Iterating an empty list for writing would detach it, allocating a new one.
    if (!d->idents.isEmpty()) {
        for (IdentRec &r : d->idents) {
            trim(r.name);
            if (r.commas.capacity() > r.commas.size())
                r.commas.squeeze();
        }
    }
    if (!d->vars.isEmpty()) {
        for (VarRec &r : d->vars)
            trim(r.name);
    }
}

void Syntaxer::noteFindings()
{
    if (joinedBlocks == 0) {
        // A line without findings before and after this check is not indexed.
        if (curData->severity != 0 || snapshot.severity != 0)
            findingLines.update(curData, curBlock);
        return;
    }
    QTextBlock line = curBlock;
    for (int i = 0; i < joinedBlocks; ++i)
        line = line.previous();
    for (int i = 0; i <= joinedBlocks; ++i, line = line.next())
        findingLines.update(blockData(line), line);
}

void Syntaxer::joinNextBlock()
{
    const QTextBlock next = curBlock.next();
    if (!next.isValid())
        return;
    ++joinedBlocks;
    curData->continues = 1;
    curPosition += curBlock.length();
    curBlock = next;
    if (documentText.isNull())
        text += next.text();
    else
        text.append(documentText.constData() + curPosition, next.length() - 1);
    len = text.length();
    formats.resize(len);
    prevData = curData;
    curData = blockData(curBlock);
    // The line after the group follows this line, so this line's state before
    // the check is what the run compares the group's end state with.
    startLineCheck();
    curData->kind = prevData->kind;
    curData->depth = prevData->depth;
    curData->inGroup = prevData->inGroup;
    curData->guessedBlock = prevData->guessedBlock;
    lineStart = pos;
}

int Syntaxer::endingBrace(bool colonToo) const
{
    int last = len - 1;
    while (last >= 0 && text.at(last) == QLatin1Char(' '))
        --last;
    if (last < 0 || text.at(last) != QLatin1Char('{'))
        return -1;
    const QChar before = at(last - 1);
    if (last == 0 || before == QLatin1Char(' ') || (colonToo && before == QLatin1Char(':')))
        return last;
    return -1;
}

QVector<int> Syntaxer::braceTokens(int i) const
{
    QVector<int> tokens;
    for (; i < len; ++i) {
        const QChar c = text.at(i);
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && (i == 0 || text.at(i - 1) == QLatin1Char(' ')) &&
            tokenAt(i, c))
            tokens.append(i);
    }
    return tokens;
}

void Syntaxer::closeBlockAt(int i)
{
    if (curData->depth == 0)
        return;
    curData->depth -= 1;
    curData->openBraces.append(i);
}

void Syntaxer::closeBlocksAfterOpenIdentifier(int i)
{
    if (pos < len)
        return;
    for (const int brace : braceTokens(i)) {
        if (text.at(brace) == QLatin1Char('}'))
            closeBlockAt(brace);
    }
}

void Syntaxer::emitFinding(const QString &msg, int type, const QString &block)
{
    curData->severity = type;
    emit updateError(fileName, curBlock.blockNumber() + 1, pos - lineStart, block, blockId(curData), msg, type);
}

int Syntaxer::bracketsMissing(const MBlockData *line)
{
    return line->guessedBlock ? line->depth - 1 : line->depth;
}

QString Syntaxer::bracketsMissingBefore(int count)
{
    return count == 1 ? tr("Missing a closing bracket before this line")
                      : tr("Missing %1 closing brackets before this line").arg(count);
}

void Syntaxer::checkDocumentEndWith(QString (*blockName)(const MBlockData *))
{
    highlightChangedSegment(doc->lastBlock().position(), 0, 0);
    const QTextBlock last = doc->lastBlock();
    MBlockData *data = blockData(last);
    if (!data)
        return;
    const int missing = bracketsMissing(data);
    if (missing <= 0)
        return;
    const QString msg = missing == 1 ? tr("Missing a closing bracket")
                                     : tr("Missing %1 closing brackets").arg(missing, 0, 10, QLatin1Char(' '));
    data->severity = Error;
    findingLines.update(data, last);
    emit updateError(fileName, last.blockNumber() + 1, 0, blockName(data), blockId(data), msg, Error);
}

template<class Twin>
void Syntaxer::runChangedSegment(int from, int charsRemoves, int charsAdded)
{
    checkChangedSegment<Twin>(from, charsRemoves, charsAdded);
    emit runEnded();
}

template<class Twin>
void Syntaxer::checkChangedSegment(int from, int charsRemoves, int charsAdded)
{
    Twin &twin = static_cast<Twin &>(*this);
    // Counted on every change, also while paused, so that the next run knows
    // how many lines its change added or removed.
    const int linesAdded = doc->blockCount() - knownLineCount;
    knownLineCount = doc->blockCount();
    if (paused)
        return;
    // The theme is taken once, and again only by a rehighlight: the Options
    // dialog edits themeFormats in place, and a check while it is open (a
    // window's timer) must not colour lines with edits that may be cancelled.
    if (!theme.isTaken())
        theme.update(doc);
    curBlock = doc->findBlock(from);
    if (!curBlock.isValid())
        return;

    // A change that joins lines (a line break deleted) or splits them leaves
    // the first line after it behind another line than before: the record it
    // followed is gone, or the one before it is new, so the comparison with
    // the old end state says nothing about that line. The run goes on to it,
    // and from there as always.
    const QTextBlock changeEnd = doc->findBlock(from + charsAdded);
    const int lastChanged = changeEnd.isValid() ? changeEnd.blockNumber() : doc->blockCount() - 1;
    const int breaksInChange = lastChanged - curBlock.blockNumber();
    const bool linesRegrouped = breaksInChange > 0 || breaksInChange - linesAdded > 0;

    // A change that added or removed lines moved every line after it: the
    // error list hears their new numbers first. The lines of the change itself
    // are checked again below, which gives their rows anew; a change within its
    // lines moves none.
    if (linesAdded != 0) {
        for (const auto &line : findingLines.linesFrom(lastChanged + 1))
            emit updateErrLine(line.first, line.second + 1);
    }

    endBlock = doc->findBlock(from + charsAdded + (charsRemoves > 0 ? 1 : 0));
    if (!endBlock.isValid())
        endBlock = doc->lastBlock();
    bool changed = false;
    joinedBlocks = 0;
    curData = blockData(curBlock.previous());

    // An edit inside a "$&" group re-checks the whole group: from its first
    // line, and on at least to the line it ended on before. Both walks start
    // at the edited line, so that neither runs on into a neighbouring group.
    if (curData && curData->continues == 1) {
        QTextBlock last = curBlock;
        for (MBlockData *d = blockData(last); d && d->continues == 1 && last.next().isValid(); d = blockData(last))
            last = last.next();
        if (last.blockNumber() > endBlock.blockNumber())
            endBlock = last;
        for (MBlockData *d = blockData(curBlock.previous()); d && d->continues == 1;
             d = blockData(curBlock.previous()))
            curBlock = curBlock.previous();
        curData = blockData(curBlock.previous());
    }

    const int firstPos = curBlock.position();
    const int dirtyLength = endBlock.position() - firstPos + endBlock.length();
    const int endNumber = endBlock.blockNumber();
    int curNumber = curBlock.blockNumber();
    curPosition = firstPos;
    // QTextBlock::text() walks the document's fragments and allocates for each
    // line; once the run covers an eighth of the document, one copy of the
    // whole text is cheaper, and each line's text is copied out of it.
    const int documentLength = doc->characterCount();

    while (curBlock.isValid()) {
        if (curNumber > endNumber && !changed)
            break;
        prevData = curData;
        curData = blockData(curBlock);
        lineStart = pos = joinedBlocks = firstStatement = 0;
        if (documentText.isNull() && qMax(dirtyLength, curPosition - firstPos) >= documentLength / 8)
            documentText = doc->toRawText();
        if (documentText.isNull())
            text = curBlock.text();
        else
            text.setUnicode(documentText.constData() + curPosition, curBlock.length() - 1);
        len = text.length();
        formats.clear(len);
        startLineCheck();

        if (prevData && prevData->kind != Root && prevData->kind != GroupStart && prevData->kind != GroupEnd &&
            !prevData->oneLiner)
            twin.checkContinuation();
        else
            twin.checkRootLine();

        trimRecord();

        if (joinedBlocks == 0)
            applyFormats();
        else
            applyFormatsJoined();
        noteFindings();
        changed = twin.stateChanged() || (linesRegrouped && curNumber + joinedBlocks <= lastChanged);
        curPosition += curBlock.length();
        curBlock = curBlock.next();
        curNumber += 1 + joinedBlocks;
        if (joinedBlocks > 0 && curData->inComment == 1)
            curData->inComment = 0;
    }

    documentText = QString();
    doc->markContentsDirty(firstPos, dirtyLength);
    prevData = curData = nullptr;
    inCalc = false;
}

template void Syntaxer::runChangedSegment<ASyntaxer>(int, int, int);
template void Syntaxer::runChangedSegment<MSyntaxer>(int, int, int);
