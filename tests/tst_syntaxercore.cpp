/*
 * Qt Test suite for the two syntax checkers, the alias-file checker and the remote-file checker,
 * driven through a real MslTextEditor. The Checked fixture builds the editor, picks the checker
 * type, gives it a file name and attaches a CheckerRecorder that logs each "move" and "remove"
 * event and keeps the error rows the checker reports. Each test edits the document through
 * QTextCursor, as a user would, and then inspects the per-line MBlockData records, the event
 * order, the error rows or the colour categories. The later tests call checker helpers directly by
 * setting the scanner's text, length and position by hand.
 */
#include "asyntaxer.h"
#include "checkerrecorder.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "testsupport.h"

#include <QApplication>
#include <QTextCursor>
#include <memory>

namespace {

// Fixture shared by every test; its members must stay in this order, because the view owns the
// checker and the recorder observes that checker.
struct Checked {
    // aliasFile true selects ASyntaxer and false selects MSyntaxer; checkEnd and stateComparison
    // rely on it being one of these two.
    explicit Checked(bool aliasFile)
    {
        if (aliasFile)
            view.syntaxer = new ASyntaxer(&view);
        else
            view.syntaxer = new MSyntaxer(&view);
        // endCheck expects this exact path in the file field of each error row.
        view.syntaxer->fileName = QStringLiteral("/scripts/test.mrc");
        // The recorder is created only after the checker exists, so it can attach to that checker.
        recorder = std::make_unique<CheckerRecorder>(view.syntaxer);
    }
    QTextDocument *doc() const { return view.document(); }
    QTextBlock block(int n) const { return doc()->findBlockByNumber(n); }
    MBlockData *line(int n) const { return blockData(block(n)); }
    // Ids identify a line's record in the recorder's events and rows, so a test can follow a line
    // after lines above it are renumbered.
    qlonglong id(int n) const { return blockId(line(n)); }
    // Inserts text at a column of a 0-based line, as typing does.
    void type(int lineIndex, int column, const QString &s)
    {
        // Editing through a cursor makes the document report a content change, which is what
        // starts the checker's re-check.
        QTextCursor c(doc());
        c.setPosition(block(lineIndex).position() + column);
        c.insertText(s);
    }
    // The ids of the lines re-checked by the last change, in order.
    QList<qlonglong> rechecked() const
    {
        // Only "remove" events are counted, so a line re-checked more than once appears more than
        // once, in the order its events arrived.
        QList<qlonglong> ids;
        for (const CheckerRecorder::Event &e : recorder->events) {
            if (e.what == QLatin1String("remove"))
                ids << e.id;
        }
        return ids;
    }
    void checkEnd()
    {
        // qobject_cast returns null for an MSyntaxer, and the static_cast in the else branch is
        // valid only because the constructor creates nothing else.
        if (auto *a = qobject_cast<ASyntaxer *>(view.syntaxer))
            a->checkDocumentEnd();
        else
            static_cast<MSyntaxer *>(view.syntaxer)->checkDocumentEnd();
    }

    // Members are destroyed in reverse order, so the recorder goes first, then the view and its
    // checker, then the theme.
    DistinctTheme theme;
    MslTextEditor view{nullptr};
    std::unique_ptr<CheckerRecorder> recorder;
};

// Expected messages are compared verbatim against the recorder's rows.
const QString missingOne = QStringLiteral("Missing a closing bracket");
const QString afterClose = QStringLiteral("Unexpected characters after closing bracket. (Missing a pipe? ('|')).");
const QString invalidRoot = QStringLiteral("Invalid code at root level. If comment, consider prefixing with ';' or '/*'.");

} // namespace

// Each *_data slot supplies rows to the slot of the same name without the suffix; QTest runs that
// slot once per row.
class TestSyntaxerCore : public QObject
{
    Q_OBJECT

private slots:
    void freshRecordIsReset();
    void resetKeepsLevelAndDetail();
    void recordAnnouncesDestruction();
    void singleLineRecheck();
    void cascadeAfterOpeningBrace();
    void renumberBeforeRecheck();
    void deletedLineWithdrawsRows();
    void groupRecheckedWhole();
    void groupFindingsStayCurrent();
    void firstLineHasNoPrevious();
    void pauseResumeRehighlight();
    void endCheck_data();
    void endCheck();
    void blockNames_data();
    void blockNames();
    void defaultColoursReplaceOldOnes();
    void joinedGroupColours();
    void stateComparison_data();
    void stateComparison();
    void matchesAt_data();
    void matchesAt();
    void isDollarAmp_data();
    void isDollarAmp();
    void isAllDigitsCases_data();
    void isAllDigitsCases();
    void setFormatBounds();
    void columnInGroupLine();
    void depthGuard();
};

void TestSyntaxerCore::freshRecordIsReset()
{
    // A remote checker given a lone comment line must leave every parse field at its reset value.
    Checked c(false);
    c.view.setPlainText(QStringLiteral("; a"));
    const MBlockData *d = c.line(0);
    QVERIFY(d);
    QCOMPARE(d->kind, int(Root));
    QCOMPARE(d->depth, 0);
    QCOMPARE(d->severity, 0);
    QVERIFY(!d->oneLiner && !d->blockOpened && !d->blockClosed && !d->localAlias && !d->inGroup);
    QCOMPARE(d->continues, 0);
    QCOMPARE(d->inComment, 0);
    QVERIFY(d->name.isEmpty() && d->idents.isEmpty() && d->vars.isEmpty() && d->openBraces.isEmpty());
}

void TestSyntaxerCore::resetKeepsLevelAndDetail()
{
    // The pointer d stays valid across the edit because the block keeps its record; the check
    // resets that record in place.
    Checked c(true);
    c.view.setPlainText(QStringLiteral("greet {"));
    MBlockData *d = c.line(0);
    d->level = QStringLiteral("100");
    d->detail = QStringLiteral("#chan");
    d->localAlias = true;
    // Prefixing ";" turns the header into a comment, so the re-check clears the header's kind,
    // name, brace and localAlias state, but level and detail survive the reset.
    c.type(0, 0, QStringLiteral(";"));
    QCOMPARE(d->kind, int(Root));
    QVERIFY(d->name.isEmpty());
    QVERIFY(d->openBraces.isEmpty());
    QVERIFY(!d->blockOpened);
    QVERIFY(!d->localAlias);
    QCOMPARE(d->level, QStringLiteral("100"));
    QCOMPARE(d->detail, QStringLiteral("#chan"));
}

void TestSyntaxerCore::recordAnnouncesDestruction()
{
    Checked c(false);
    // "junk" is invalid root code and yields the one row; "; ok" is a comment and yields none.
    c.view.setPlainText(QStringLiteral("junk\n; ok"));
    const qlonglong junk = c.id(0);
    QVERIFY(junk != 0);
    QCOMPARE(c.recorder->rows.size(), 1);
    // Joining the two lines destroys the second line's record.
    const qlonglong second = c.id(1);
    c.recorder->clearEvents();
    QTextCursor cursor(c.doc());
    // Position 4 is the end of "junk", so deleteChar removes the line separator and joins the two
    // lines.
    cursor.setPosition(c.block(0).position() + 4);
    cursor.deleteChar();
    // At least one "remove" is expected, because the surviving joined line is re-checked as well.
    QVERIFY(c.recorder->count(QStringLiteral("remove")) >= 1);
    bool secondRemoved = false;
    for (const CheckerRecorder::Event &e : c.recorder->events)
        secondRemoved |= e.what == QLatin1String("remove") && e.id == second;
    QVERIFY(secondRemoved);
    QCOMPARE(c.doc()->blockCount(), 1);
    QCOMPARE(c.recorder->rows.size(), 1); // "junk; ok" is still invalid code
    // The first line's record, and so its id, survives the join.
    QCOMPARE(c.recorder->rows.first().id, junk);
}

void TestSyntaxerCore::singleLineRecheck()
{
    Checked c(true);
    // Alias-file text with a three-line body at depth 1 between the braces.
    c.view.setPlainText(QStringLiteral("greet {\n  echo one\n  echo two\n  echo three\n}"));
    c.recorder->clearEvents();
    // Column 6 of "  echo two" is just after "echo"; the line still ends at depth 1, so no later
    // line needs a re-check.
    c.type(2, 6, QStringLiteral("x"));
    QCOMPARE(c.rechecked(), QList<qlonglong>{c.id(2)});
    QCOMPARE(c.line(2)->depth, 1);
}

void TestSyntaxerCore::cascadeAfterOpeningBrace()
{
    Checked c(true);
    c.view.setPlainText(QStringLiteral("greet {\n  echo one\n  echo two\n}\nnext echo"));
    c.recorder->clearEvents();
    // "  echo one" is 10 characters long, so column 10 appends " {" at its end and opens a second
    // level.
    c.type(1, 10, QStringLiteral(" {"));
    // The depth of line 2 changed, so every later line is checked again.
    QCOMPARE(c.rechecked(), (QList<qlonglong>{c.id(1), c.id(2), c.id(3), c.id(4)}));
    const QList<int> depths{1, 2, 2, 1, 1};
    const QList<int> kinds{Alias, Alias, Alias, Alias, Alias};
    for (int i = 0; i < depths.size(); ++i) {
        QCOMPARE(c.line(i)->depth, depths.at(i));
        QCOMPARE(c.line(i)->kind, kinds.at(i));
    }
    QVERIFY(!c.line(3)->blockClosed);

    // Closing it again restores the old states; the run stops at the first line that ends as before.
    c.type(2, 10, QStringLiteral(" }"));
    QCOMPARE(c.line(3)->kind, int(Root));
    QVERIFY(c.line(3)->blockClosed);
    QCOMPARE(c.line(4)->kind, int(Alias));
    QVERIFY(c.line(4)->oneLiner);
}

void TestSyntaxerCore::renumberBeforeRecheck()
{
    Checked c(false);
    // Rows come from the two junk lines, at 0-based indices 1 and 3.
    c.view.setPlainText(QStringLiteral("; a\njunk\n; b\nmore junk"));
    const qlonglong first = c.id(1);
    const qlonglong second = c.id(3);
    c.recorder->clearEvents();
    c.type(0, 0, QStringLiteral("; new\n"));
    const QList<CheckerRecorder::Event> &ev = c.recorder->events;
    QVERIFY(ev.size() >= 3);
    // Both renumbering moves must arrive before the first "remove", so rows carry their new lines
    // before any re-check withdraws or re-adds rows.
    QCOMPARE(ev.at(0).what, QStringLiteral("move"));
    QCOMPARE(ev.at(0).id, first);
    QCOMPARE(ev.at(0).line, 3);
    QCOMPARE(ev.at(1).what, QStringLiteral("move"));
    QCOMPARE(ev.at(1).id, second);
    QCOMPARE(ev.at(1).line, 5);
    QCOMPARE(ev.at(2).what, QStringLiteral("remove"));
    QCOMPARE(c.recorder->rowsOnLine(3).size(), 1);
    QCOMPARE(c.recorder->rowsOnLine(5).size(), 1);
}

void TestSyntaxerCore::deletedLineWithdrawsRows()
{
    Checked c(false);
    c.view.setPlainText(QStringLiteral("; a\njunk\n; b\nmore junk"));
    QCOMPARE(c.recorder->rows.size(), 2);
    const qlonglong kept = c.id(3);
    QTextCursor cursor(c.doc());
    // The selection runs from the start of block 1 to the start of block 2, removing "junk" and
    // its separator.
    cursor.setPosition(c.block(1).position());
    cursor.setPosition(c.block(2).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(c.recorder->rows.size(), 1);
    QCOMPARE(c.recorder->rows.first().id, kept);
    QCOMPARE(c.recorder->rows.first().line, 3);
}

void TestSyntaxerCore::groupRecheckedWhole()
{
    Checked c(true);
    c.view.setPlainText(QStringLiteral("g { echo a $&\n  b $&\n  c } junk\nh echo"));
    QCOMPARE(c.line(0)->continues, 1);
    QCOMPARE(c.line(1)->continues, 1);
    QCOMPARE(c.line(2)->continues, 0);
    QCOMPARE(c.recorder->rows.size(), 1);
    const ErrorRow row = c.recorder->rows.first();
    QCOMPARE(row.line, 3);
    QCOMPARE(row.col, 6);
    QCOMPARE(row.id, c.id(2));
    QCOMPARE(row.text, afterClose);
    QCOMPARE(row.block, QStringLiteral("Alias"));
    QCOMPARE(c.line(2)->severity, 3);
    // The brace positions count from the group's first line.
    QCOMPARE(c.line(2)->openBraces, QList<int>{13 + 6 + 4});
    QCOMPARE(columnInLine(c.block(2), c.line(2)->openBraces.first()), 4);

    c.recorder->clearEvents();
    // Column 3 of "  b $&" is just after "b"; an edit anywhere in a group re-checks the whole
    // group from its head.
    c.type(1, 3, QStringLiteral("x"));
    // The line after the group follows the group's last line, which ends as
    // it did before, so the run stops there.
    QCOMPARE(c.rechecked(), (QList<qlonglong>{c.id(0), c.id(1), c.id(2)}));
    // Re-checking the group withdraws the old row and reports it again at the same line and
    // column, so the count stays at one.
    QCOMPARE(c.recorder->rows.size(), 1);
    QCOMPARE(c.recorder->rows.first().line, 3);
    QCOMPARE(c.recorder->rows.first().col, 6);
}

void TestSyntaxerCore::groupFindingsStayCurrent()
{
    Checked c(true);
    c.view.setPlainText(QStringLiteral("g { echo $&\n } junk"));
    // Three rounds show that re-checking the group replaces its finding rather than adding
    // another, and that the severity stays on the line holding the error.
    for (int round = 0; round < 3; ++round) {
        c.type(0, 5, QStringLiteral("e"));
        QCOMPARE(c.recorder->rows.size(), 1);
        QCOMPARE(c.line(1)->severity, 3);
        QCOMPARE(c.line(1)->openBraces.size(), 1);
        QCOMPARE(c.line(0)->severity, 0);
    }
    // Removing the join leaves the second line a line of its own again.
    QTextCursor cursor(c.doc());
    // Block length includes the separator, so length - 3 to length - 1 selects the last two
    // characters of the text, the "$&".
    cursor.setPosition(c.block(0).position() + c.block(0).length() - 3);
    cursor.setPosition(c.block(0).position() + c.block(0).length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(c.line(0)->continues, 0);
    QCOMPARE(c.line(0)->depth, 1);
    QCOMPARE(c.line(1)->kind, int(Root));
}

void TestSyntaxerCore::firstLineHasNoPrevious()
{
    // The group's head is the first line: an edit on its second line starts from no previous record.
    Checked c(false);
    // The remote checker needs the "alias" keyword; "$&" joins the first two lines into one group.
    c.view.setPlainText(QStringLiteral("alias x { echo $&\n  y }\n; z"));
    c.recorder->clearEvents();
    c.type(1, 2, QStringLiteral("w"));
    QCOMPARE(c.rechecked().first(), c.id(0));
    // The header's block opens on the record the header ended on, the joined line's;
    // the header's own line keeps the kind its header check gave it.
    QCOMPARE(c.line(0)->kind, int(Alias));
    QVERIFY(!c.line(0)->blockOpened);
    QCOMPARE(c.line(1)->kind, int(Alias));
    QVERIFY(c.line(1)->blockOpened);
    QVERIFY(c.line(1)->oneLiner);
    QCOMPARE(c.line(2)->kind, int(Root));
    QVERIFY(c.recorder->rows.isEmpty());
}

void TestSyntaxerCore::pauseResumeRehighlight()
{
    Checked c(false);
    // Two comment lines colour as single-line comments from column 0.
    c.view.setPlainText(QStringLiteral("; a\n; b"));
    QCOMPARE(categoryAt(c.block(1), 0), int(Comment_SingleLine));
    // While paused, edits start no re-check: no events, unchanged colours and unchanged severity.
    c.view.syntaxer->pause();
    c.recorder->clearEvents();
    c.type(1, 0, QStringLiteral("x"));
    c.type(0, 0, QStringLiteral("y"));
    QVERIFY(c.recorder->events.isEmpty());
    QCOMPARE(categoryAt(c.block(0), 0), int(Comment_SingleLine));
    QCOMPARE(categoryAt(c.block(1), 0), int(Comment_SingleLine));
    QCOMPARE(c.line(0)->severity, 0);

    c.view.syntaxer->resume();
    // resume alone re-checks nothing; the lines edited while paused are checked only by
    // rehighlight.
    QVERIFY(c.recorder->events.isEmpty());
    c.view.syntaxer->rehighlight();
    // After the edits, "y; a" and "x; b" are invalid root code, giving two rows and error
    // colouring at column 0.
    QCOMPARE(c.rechecked(), (QList<qlonglong>{c.id(0), c.id(1)}));
    QCOMPARE(c.recorder->rows.size(), 2);
    QCOMPARE(c.recorder->rows.at(0).text, invalidRoot);
    QCOMPARE(categoryAt(c.block(0), 0), int(Debug_Err));
}

void TestSyntaxerCore::endCheck_data()
{
    // The remote-file rows use header lines for several block kinds, and the expected block name
    // follows each header's kind.
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: no finding
    QTest::addColumn<QString>("block");

    // clang-format off
    QTest::addRow("alias file one open") << true << "greet {\n  echo" << missingOne << "Alias";
    // Two unclosed levels produce a counted message instead of the single-bracket one.
    QTest::addRow("alias file two open") << true << "greet {\n  {\n echo" << "Missing 2 closing brackets" << "Alias";
    QTest::addRow("alias file closed") << true << "greet {\n  echo\n}" << "" << "";
    QTest::addRow("remote alias") << false << "alias x {\n  echo" << missingOne << "Alias";
    QTest::addRow("remote event two open") << false << "on *:TEXT:*:#: {\n  if (1) {\n  echo" << "Missing 2 closing brackets" << "Event";
    QTest::addRow("remote dialog") << false << "dialog d {\n  size -1 -1 10 10" << missingOne << "Dialog";
    QTest::addRow("remote menu") << false << "menu * {\n  a: echo" << missingOne << "Menu";
    QTest::addRow("remote raw") << false << "raw 1:*: {" << missingOne << "Raw";
    QTest::addRow("remote ctcp") << false << "ctcp *:*:*: {" << missingOne << "Ctcp";
    QTest::addRow("remote closed") << false << "alias x {\n}" << "" << "";
    // clang-format on
}

void TestSyntaxerCore::endCheck()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, block);

    Checked c(aliasFile);
    c.view.setPlainText(text);
    const int last = c.doc()->blockCount() - 1;
    // Running the end check twice must still leave exactly one row, so each run replaces its
    // previous end finding.
    for (int tick = 0; tick < 2; ++tick) {
        c.checkEnd();
        const QList<ErrorRow> rows = c.recorder->rowsOnLine(last + 1);
        if (message.isEmpty()) {
            QVERIFY(rows.isEmpty());
            continue;
        }
        QCOMPARE(rows.size(), 1); // each tick leaves one message
        QCOMPARE(rows.first().text, message);
        QCOMPARE(rows.first().col, 0);
        QCOMPARE(rows.first().type, 3);
        QCOMPARE(rows.first().block, block);
        // The end finding is tied to the last line's record, whose severity is raised to match the
        // row's type 3.
        QCOMPARE(rows.first().id, c.id(last));
        QCOMPARE(rows.first().file, QStringLiteral("/scripts/test.mrc"));
        QCOMPARE(c.line(last)->severity, 3);
    }
}

void TestSyntaxerCore::blockNames_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("block");

    // clang-format off
    QTest::addRow("remote root") << false << "junk" << "Root";
    QTest::addRow("remote event body") << false << "on *:TEXT:*:#: {\n  echo } junk" << "Event";
    QTest::addRow("remote alias body") << false << "alias x {\n  echo } junk" << "Alias";
    // In an alias file even a root-level line is reported under the block name "Alias".
    QTest::addRow("alias file rem") << true << "rem x" << "Alias";
    QTest::addRow("alias file body") << true << "x {\n  echo } junk" << "Alias";
    // clang-format on
}

void TestSyntaxerCore::blockNames()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, text);
    QFETCH(QString, block);

    Checked c(aliasFile);
    c.view.setPlainText(text);
    QVERIFY(!c.recorder->rows.isEmpty());
    for (const ErrorRow &r : c.recorder->rows)
        QCOMPARE(r.block, block);
}

void TestSyntaxerCore::defaultColoursReplaceOldOnes()
{
    Checked c(false);
    // Three blocks: an empty line, an indented comment and an empty last line.
    c.view.setPlainText(QStringLiteral("\n  ; note\n"));
    QCOMPARE(categoryAt(c.block(1), 2), int(Comment_SingleLine));
    // The line before has no ranges; the edited line's new colours are all default.
    QTextCursor cursor(c.doc());
    // The selection starts at column 2 and stops before the separator, deleting "; note" and
    // leaving the two spaces.
    cursor.setPosition(c.block(1).position() + 2);
    cursor.setPosition(c.block(1).position() + c.block(1).length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(c.block(1).text(), QStringLiteral("  "));
    // Only blanks remain, so the line's layout keeps no format ranges at all.
    QVERIFY(c.block(1).layout()->formats().isEmpty());
}

void TestSyntaxerCore::joinedGroupColours()
{
    Checked c(true);
    // In "  x } junk" the "x" at column 2 gets no category, while the brace at column 4 and "junk"
    // at columns 6 to 9 do.
    c.view.setPlainText(QStringLiteral("g { echo $&\n  x } junk"));
    QCOMPARE(categoryAt(c.block(0), 0), int(Alias_Name));
    QCOMPARE(categoryAt(c.block(0), 2), int(Bracket_Open));
    QCOMPARE(categoryAt(c.block(1), 4), int(Bracket_Close));
    QCOMPARE(categoryAt(c.block(1), 6), int(Debug_Err));
    QCOMPARE(categoryAt(c.block(1), 9), int(Debug_Err));
    QCOMPARE(categoryAt(c.block(1), 2), -1);
}

void TestSyntaxerCore::stateComparison_data()
{
    // For each record field, the row says whether changing it alone makes the alias-file and the
    // remote-file checker report a changed state.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("aliasChanged");
    QTest::addColumn<bool>("remoteChanged");

    // clang-format off
    for (const char *f : {"oneLiner", "kind", "depth", "continues", "inComment", "severity", "localAlias", "inGroup",
                          "blockOpened", "blockClosed", "identCount"})
        QTest::addRow("%s", f) << QString::fromLatin1(f) << true << true;
    // The ident fields other than the count, the vars and the brace positions count only for the
    // remote checker; the name counts for neither.
    QTest::addRow("identField") << "identField" << false << true;
    QTest::addRow("vars") << "vars" << false << true;
    QTest::addRow("openBraces") << "openBraces" << false << true;
    QTest::addRow("name") << "name" << false << false;
    // clang-format on
}

void TestSyntaxerCore::stateComparison()
{
    QFETCH(QString, field);
    QFETCH(bool, aliasChanged);
    QFETCH(bool, remoteChanged);

    for (bool aliasFile : {true, false}) {
        Checked c(aliasFile);
        c.view.setPlainText(QStringLiteral("x"));
        Syntaxer *s = c.view.syntaxer;
        MBlockData *d = c.line(0);
        // One ident is added so that the identCount and identField cases have an entry to remove
        // or alter.
        d->idents.append(IdentRec(QStringLiteral("$a"), 0, 2, -1, false, {}, false, false));
        // The snapshot is taken from curData, so curData must point to the record before
        // takeSnapshot runs.
        s->curData = d;
        s->takeSnapshot();
        const auto changed = [&] {
            return aliasFile ? static_cast<ASyntaxer *>(s)->stateChanged() : static_cast<MSyntaxer *>(s)->stateChanged();
        };
        // Right after the snapshot, nothing has changed yet.
        QVERIFY(!changed());
        if (field == QLatin1String("oneLiner")) d->oneLiner = !d->oneLiner;
        else if (field == QLatin1String("kind")) d->kind = Event;
        else if (field == QLatin1String("depth")) d->depth += 1;
        else if (field == QLatin1String("continues")) d->continues = 1 - d->continues;
        else if (field == QLatin1String("inComment")) d->inComment = 1 - d->inComment;
        else if (field == QLatin1String("severity")) d->severity = 2;
        else if (field == QLatin1String("localAlias")) d->localAlias = !d->localAlias;
        else if (field == QLatin1String("inGroup")) d->inGroup = !d->inGroup;
        else if (field == QLatin1String("blockOpened")) d->blockOpened = !d->blockOpened;
        else if (field == QLatin1String("blockClosed")) d->blockClosed = !d->blockClosed;
        else if (field == QLatin1String("identCount")) d->idents.clear();
        else if (field == QLatin1String("identField")) d->idents[0].commas.append(3);
        else if (field == QLatin1String("vars")) d->vars.append(VarRec(QStringLiteral("%a"), 0, 2, false));
        else if (field == QLatin1String("openBraces")) d->openBraces.append(0);
        else if (field == QLatin1String("name")) d->name = QStringLiteral("other");
        QCOMPARE(changed(), aliasFile ? aliasChanged : remoteChanged);
        // curData is cleared before the fixture of this iteration is destroyed.
        s->curData = nullptr;
    }
}

void TestSyntaxerCore::matchesAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("match");

    // clang-format off
    QTest::addRow("capitals") << "ALIAS x" << 0 << "alias" << true;
    QTest::addRow("mixed case") << "AlIaS" << 0 << "alias" << true;
    // Only four characters remain after position 2, too few for a five-letter literal.
    QTest::addRow("four letters left") << "  alia" << 2 << "alias" << false;
    // An empty literal matches even when pos equals the text length.
    QTest::addRow("empty literal") << "x" << 1 << "" << true;
    QTest::addRow("at offset") << "x on y" << 2 << "on " << true;
    // "only" fails against "on " at the space.
    QTest::addRow("other word") << "only" << 0 << "on " << false;
    // clang-format on
}

void TestSyntaxerCore::matchesAt()
{
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(QString, literal);
    QFETCH(bool, match);

    Checked c(false);
    Syntaxer *s = c.view.syntaxer;
    s->text = text;
    s->len = text.length();
    s->pos = pos;
    QCOMPARE(s->matchesAt(literal.toLatin1().constData()), match);
    // matchesAt only tests and leaves pos where it was.
    QCOMPARE(s->pos, pos);
}

void TestSyntaxerCore::isDollarAmp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("result");

    // clang-format off
    QTest::addRow("at the end") << "echo $&" << 5 << true;
    QTest::addRow("followed by space") << "$& x" << 0 << true;
    QTest::addRow("followed by letter") << "$&x" << 0 << false;
    QTest::addRow("dollar only") << "a $" << 2 << false;
    QTest::addRow("other") << "$a" << 0 << false;
    // clang-format on
}

void TestSyntaxerCore::isDollarAmp()
{
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(bool, result);

    Checked c(false);
    Syntaxer *s = c.view.syntaxer;
    s->text = text;
    s->len = text.length();
    s->pos = pos;
    QCOMPARE(s->isDollarAmp(), result);
}

void TestSyntaxerCore::isAllDigitsCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    // Under the rows here, an empty string counts as all digits, and only ASCII 0 to 9 count as
    // digits, not the Arabic-Indic digit one.
    QTest::addRow("empty") << "" << true;
    QTest::addRow("digits") << "0123456789" << true;
    QTest::addRow("letter") << "12a" << false;
    QTest::addRow("arabic-indic digit") << QString(QChar(0x0661)) << false;
}

void TestSyntaxerCore::isAllDigitsCases()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QCOMPARE(isAllDigits(text), result);
}

void TestSyntaxerCore::setFormatBounds()
{
    Checked c(false);
    Syntaxer *s = c.view.syntaxer;
    // clear(4) sizes the buffer to four positions, each with category -1.
    s->formats.clear(4);
    // The range -2 .. 1 is clipped to 0 .. 1.
    s->setFormat(-2, 4, Debug_Err);   // positions -2, -1 skipped
    // The range 3 .. 12 is clipped to position 3, the last one.
    s->setFormat(3, 10, Alias_Name);  // positions past the end skipped
    s->setFormat(2, 0, Debug_Warn);   // nothing
    QCOMPARE(s->formats.size(), 4);
    QCOMPARE(s->formats.category(0), int(Debug_Err));
    QCOMPARE(s->formats.category(1), int(Debug_Err));
    // Position 2 stays -1 because the zero-length call set nothing.
    QCOMPARE(s->formats.category(2), -1);
    QCOMPARE(s->formats.category(3), int(Alias_Name));
}

void TestSyntaxerCore::columnInGroupLine()
{
    Checked c(true);
    c.view.setPlainText(QStringLiteral("g { echo $&\n  b $&\n  c }\nplain {"));
    // Group text: "g { echo $&" (11) + "  b $&" (6) + "  c }" (5).
    QCOMPARE(groupOffsetOfLine(c.block(0)), 0);
    // Each group line's offset is the sum of the lengths of the group lines before it: 11, then 11
    // + 6 = 17.
    QCOMPARE(groupOffsetOfLine(c.block(1)), 11);
    QCOMPARE(groupOffsetOfLine(c.block(2)), 17);
    QCOMPARE(groupOffsetOfLine(c.block(3)), 0);
    // Group offset 21 minus the line's offset 17 gives column 4; offset 22 equals the line length
    // 5, which is still accepted.
    QCOMPARE(columnInLine(c.block(2), 21), 4);
    QCOMPARE(columnInLine(c.block(2), 22), 5);  // the line's end
    QCOMPARE(columnInLine(c.block(2), 23), -1); // past its text
    // Offset 5 is below the line's own offset 17, so it belongs to an earlier line and yields -1.
    QCOMPARE(columnInLine(c.block(2), 5), -1);  // on an earlier line of the group
    QCOMPARE(columnInLine(c.block(3), 6), 6);
    // An invalid block yields -1.
    QCOMPARE(columnInLine(QTextBlock(), 0), -1);
}

void TestSyntaxerCore::depthGuard()
{
    Checked c(false);
    Syntaxer *s = c.view.syntaxer;
    // Each level holds a ScanDepthGuard; the recursion stops at the first guard that tests false,
    // and returns how many levels were allowed.
    std::function<int(int)> descend = [&](int level) -> int {
        ScanDepthGuard guard(*s);
        if (!guard)
            return level;
        return descend(level + 1);
    };
    // The limit allows exactly maxScanDepth nested guards, and unwinding the guards brings the
    // depth counter back to 0.
    QCOMPARE(descend(0), maxScanDepth);
    QCOMPARE(s->scanDepth, 0);
}

PENDRA_TEST_MAIN(TestSyntaxerCore)
#include "tst_syntaxercore.moc"
