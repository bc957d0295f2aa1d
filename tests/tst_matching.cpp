/*
 * Tests how a script editor view marks brace partners, other uses of a variable and the
 * current-line band, all read back from the view's extra selections. CheckedView builds a view
 * with its syntaxer from text whose "|" gives the caret, and the helpers turn the selections of
 * one theme format into "line:column" strings or count full-width bands. Each test builds the view
 * only after init, and for variableMatch its data row, has set the global editorOptions, so the
 * option holds while the first highlights are made. Other tests pause the syntaxer, drop a line's
 * record or re-indent to check that matches built from stale or absent records stay empty or
 * become exact.
 */
#include "checkerrecorder.h"
#include "configstore.h"
#include "mblockdata.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "syntaxer.h"
#include "testsupport.h"
#include "themestore.h"

#include <QTextBlock>

namespace {

// A code view on a remote script with its checker; "|" in the text marks the caret.
class CheckedView
{
public:
    // The syntaxer is attached before the text goes in, and the caret is placed last, so the
    // highlights read by the tests follow that final caret move. Example: "ab|c" gives the text
    // "abc" with the caret at 2.
    explicit CheckedView(QString text)
    {
        view.syntaxer = new MSyntaxer(&view);
        const int caret = text.indexOf(QLatin1Char('|'));
        text.remove(caret, 1);
        view.setPlainText(text);
        QTextCursor c(view.document());
        c.setPosition(caret);
        view.setTextCursor(c);
    }

    // Built with a null parent, so the view stands alone for the life of this object.
    MslTextEditor view{nullptr};
};

// "line:column" of every character the view's selections of the format cover,
// a run of characters written "line:start-end", in the order of the selections.
QString marked(const MslTextEditor &view, FormatCategory category)
{
    QStringList out;
    // Selections are matched on the whole format, so the theme must give each category a format of
    // its own for the filter to pick only one kind.
    for (const QTextEdit::ExtraSelection &s : view.extraSelections()) {
        if (s.format != themeFormats[category])
            continue;
        // Both columns count from the block holding the selection start. Example: a selection from
        // 13 to 19 in a block starting at 10 gives "1:3-9", and 13 to 14 gives "1:3".
        const QTextBlock line = view.document()->findBlock(s.cursor.selectionStart());
        const int start = s.cursor.selectionStart() - line.position();
        const int end = s.cursor.selectionEnd() - line.position();
        out << (end == start + 1 ? QStringLiteral("%1:%2").arg(line.blockNumber()).arg(start)
                                 : QStringLiteral("%1:%2-%3").arg(line.blockNumber()).arg(start).arg(end));
    }
    return out.join(QLatin1Char(' '));
}

// The current-line bands among the view's selections.
int bands(const MslTextEditor &view)
{
    int n = 0;
    for (const QTextEdit::ExtraSelection &s : view.extraSelections())
        n += s.format.boolProperty(QTextFormat::FullWidthSelection);
    return n;
}

} // namespace

class TestMatching : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void braceMatch_data();
    void braceMatch();
    void staleBraceRecordsAreIgnored_data();
    void staleBraceRecordsAreIgnored();
    void variableMatch_data();
    void variableMatch();
    void variableMatchEndsAtLineWithoutRecord();
    void currentLineBand();
    void readOnlyViewKeepsMatchesWithoutBand();
    void matchesRightAfterReindent();

private:
    DistinctTheme theme;
};

void TestMatching::init()
{
    // init runs before every test function, so a row of variableMatch that clears the option does
    // not carry over to later tests.
    editorOptions = VarMatchHighlight;
}

void TestMatching::braceMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("braces");

    const QString alias = QStringLiteral("alias x {\n  if (1) {\n    echo 1\n  }\n  echo 2\n}");
    // The expected string lists the brace at the caret first and its partner second.
    QTest::addRow("after the closing brace") << alias + QStringLiteral("|") << "5:0 0:8";
    QTest::addRow("before the closing brace") << QString(alias).insert(alias.size() - 1, QLatin1Char('|'))
                                              << "5:0 0:8";
    QTest::addRow("before the opening brace") << QString(alias).insert(8, QLatin1Char('|')) << "0:8 5:0";
    QTest::addRow("after the opening brace") << QString(alias).insert(9, QLatin1Char('|')) << "0:8 5:0";
    QTest::addRow("inner block") << QString(alias).insert(19, QLatin1Char('|')) << "1:9 3:2";
    QTest::addRow("no brace at the caret") << QString(alias).insert(4, QLatin1Char('|')) << "";
    QTest::addRow("brace after else") << "alias x {\n  if (1) { echo 1 }\n  else {|\n    echo 2\n  }\n}"
                                      << "2:7 4:2";
    QTest::addRow("} else {, the closing one") << "alias x {\n  if (1) {\n    echo 1\n  }| else {\n    echo 2\n  }\n}"
                                               << "3:2 1:9";
    // The "{" signs after ";" take no part, so the last "}" still pairs with the header brace.
    QTest::addRow("braces in a comment are not counted")
        << "alias x {\n  ; { {\n  echo 1\n}|" << "3:0 0:8";
    QTest::addRow("a brace in text is no block brace") << "alias x {\n  echo {|a}\n}" << "";
    // With no partner only the brace at the caret is marked.
    QTest::addRow("unclosed block") << "alias x {|\n  echo 1" << "0:8";
    QTest::addRow("one-line block") << "alias x { echo 1 }|" << "0:17 0:8";
    // Offsets of a "$&" group count from its first line; the columns are the line's own.
    QTest::addRow("$& line") << "alias x {\n  echo a $&\n    b }|" << "2:6 0:8";
    QTest::addRow("block after a $& header")
        << "alias x { echo a $&\n  b\n  if (1) {\n    echo 1\n  }\n}|" << "5:0 0:8";
}

void TestMatching::braceMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, braces);
    CheckedView v(text);
    QCOMPARE(marked(v.view, Bracket_Match), braces);
}

void TestMatching::staleBraceRecordsAreIgnored_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("column");

    // The checker is paused (as during a re-indent): the line's record still says
    // the "{" stands at column 8.
    QTest::addRow("line now shorter") << "ab" << 2;
    QTest::addRow("record past the line's end") << "alias x " << 8;
    QTest::addRow("no brace at the recorded column") << "alias x y" << 9;
    QTest::addRow("no brace at the recorded column, caret on it") << "alias x y" << 8;
}

void TestMatching::staleBraceRecordsAreIgnored()
{
    QFETCH(QString, edit);
    QFETCH(int, column);
    CheckedView v(QStringLiteral("alias x {\n  echo 1\n}|"));
    QCOMPARE(marked(v.view, Bracket_Match), QStringLiteral("2:0 0:8"));
    v.view.syntaxer->pause();
    QTextCursor c(v.view.document()->firstBlock());
    // Anchored at the block start, the selection covers the whole first line, so insertText swaps
    // it for the edit.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(edit);
    // Proves the record is stale: it still names column 8 whatever the edit left there.
    QCOMPARE(blockData(v.view.document()->firstBlock())->openBraces, QList<int>{8});
    c.setPosition(column);
    v.view.setTextCursor(c);
    QCOMPARE(marked(v.view, Bracket_Match), QString());
    // From the closing brace the stale "{" is no partner either.
    v.view.moveCursor(QTextCursor::End);
    QCOMPARE(marked(v.view, Bracket_Match), QStringLiteral("2:0"));
}

void TestMatching::variableMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("vars");

    const QString two = QStringLiteral("alias a {\n"              // 0
                                       "  var %count = 1\n"       // 1
                                       "  inc %COUNT\n"           // 2
                                       "  echo %Count %count\n"   // 3
                                       "}\n"                      // 4
                                       "alias b {\n"              // 5
                                       "  echo %count\n"          // 6
                                       "}");                      // 7
    QTest::addRow("other uses in the alias, any case")
        << QString(two).insert(two.indexOf(QLatin1String("%COUNT")) + 2, QLatin1Char('|')) << true
        << "1:6-12 3:7-13 3:14-20";
    QTest::addRow("caret right after the name") << QString(two).insert(two.indexOf(QLatin1String("%COUNT")) + 6,
                                                                       QLatin1Char('|'))
                                                << true << "1:6-12 3:7-13 3:14-20";
    QTest::addRow("caret right before the %%") << QString(two).insert(two.indexOf(QLatin1String("%COUNT")),
                                                                     QLatin1Char('|'))
                                              << true << "1:6-12 3:7-13 3:14-20";
    // Every use on the caret's line is left out, including the second one at 3:14-20.
    QTest::addRow("not on the caret's own line") << QString(two).insert(two.indexOf(QLatin1String("%Count")) + 1,
                                                                        QLatin1Char('|'))
                                                 << true << "1:6-12 2:6-12";
    // alias b holds only this one use, so nothing is marked.
    QTest::addRow("the other alias") << QString(two).insert(two.lastIndexOf(QLatin1String("%count")) + 1,
                                                            QLatin1Char('|'))
                                     << true << "";
    QTest::addRow("option off") << QString(two).insert(two.indexOf(QLatin1String("%COUNT")) + 2, QLatin1Char('|'))
                                << false << "";
    QTest::addRow("caret on no variable") << QString(two).insert(two.indexOf(QLatin1String("inc")), QLatin1Char('|'))
                                          << true << "";
    // The "echo %n" after the closing brace lies outside the event block and is not marked.
    QTest::addRow("event block") << "on *:text:*:#:{\n  set %n 1\n  echo %n|\n}\necho %n" << true << "1:6-8";
    QTest::addRow("$& line") << "alias x {\n  echo %a $&\n    %a|\n  echo %A\n}" << true << "1:7-9 3:7-9";
    // Uses in the next alias stay unmarked even though the caret's line also closes the block.
    QTest::addRow("closing line is not looked at") << "alias x {\n  set %a 1\n  echo %a| }\nalias y {\n  echo %a\n}"
                                                   << true << "1:6-8";
    // A one-line definition is a block of its own line: the next header begins another.
    QTest::addRow("one-line alias, next alias") << "alias one { echo %x| }\nalias two {\n  echo %x\n}" << true << "";
    QTest::addRow("one-line event, next event")
        << "on *:join:#:echo %x|\non *:part:#:{\n  echo %x\n}" << true << "";
    // The block starting with the lone "{" still belongs to alias b, so alias c's use is not
    // marked.
    QTest::addRow("alias with its brace below the header") << "alias b\n{\n  set %x 1\n  echo %x|\n}\nalias c {\n  echo %x\n}"
                                                          << true << "2:6-8";
}

void TestMatching::variableMatch()
{
    QFETCH(QString, text);
    QFETCH(bool, option);
    QFETCH(QString, vars);
    // The cast gives both branches the type quint32; it must be set before the view is built.
    editorOptions = option ? quint32(VarMatchHighlight) : 0u;
    CheckedView v(text);
    QCOMPARE(marked(v.view, Variable_Match), vars);
}

void TestMatching::variableMatchEndsAtLineWithoutRecord()
{
    CheckedView v(QStringLiteral("alias x {\n  set %a 1\n  echo %a\n  echo %a|\n}"));
    QCOMPARE(marked(v.view, Variable_Match), QStringLiteral("1:6-8 2:7-9"));
    // A line the checker has not reached on the way up: no match at all.
    v.view.document()->findBlockByNumber(1).setUserData(nullptr);
    v.view.highlightCurrentLine();
    QCOMPARE(marked(v.view, Variable_Match), QString());
}

void TestMatching::currentLineBand()
{
    CheckedView v(QStringLiteral("alias x {\n  ec|ho 1\n}"));
    const QList<QTextEdit::ExtraSelection> selections = v.view.extraSelections();
    QCOMPARE(bands(v.view), 1);
    const QTextEdit::ExtraSelection &band = selections.first();
    QVERIFY(band.format.boolProperty(QTextFormat::FullWidthSelection));
    // Only the background: the text keeps its colours.
    QCOMPARE(band.format.property(QTextFormat::ForegroundBrush), QVariant(false));
    QCOMPARE(band.format.background(), themeFormats[Default_Highlighter].background());
    // An empty cursor at the caret marks the line through FullWidthSelection alone.
    QVERIFY(!band.cursor.hasSelection());
    QCOMPARE(band.cursor.position(), v.view.textCursor().position());
}

void TestMatching::readOnlyViewKeepsMatchesWithoutBand()
{
    CheckedView v(QStringLiteral("alias x {\n  set %a 1\n  echo %a|\n}"));
    // Read-only is set before the caret moves, so the highlights built by the move have no band.
    v.view.setReadOnly(true);
    v.view.moveCursor(QTextCursor::End);
    QCOMPARE(bands(v.view), 0);
    QCOMPARE(marked(v.view, Bracket_Match), QStringLiteral("3:0 0:8"));
    v.view.moveCursor(QTextCursor::Up);
    v.view.moveCursor(QTextCursor::EndOfLine);
    QCOMPARE(bands(v.view), 0);
    QCOMPARE(marked(v.view, Variable_Match), QStringLiteral("1:6-8"));
}

// The re-indent moves the caret as its edit block ends, before the checker
// resumes: the highlights built then read stale records. The last ones, built
// after the re-check, are exact.
void TestMatching::matchesRightAfterReindent()
{
    // The lines are left unindented so that checkBrackets has to re-indent every one.
    CheckedView v(QStringLiteral("alias x {\nset %a 1\n        if (%a) {\necho %a\n         }\n}|"));
    v.view.checkBrackets();
    QCOMPARE(v.view.toPlainText(), QStringLiteral("alias x {\n  set %a 1\n  if (%a) {\n    echo %a\n  }\n}"));
    QCOMPARE(marked(v.view, Bracket_Match), QStringLiteral("5:0 0:8"));
    QTextCursor c = v.view.textCursor();
    c.setPosition(v.view.document()->findBlockByNumber(4).position() + 3);
    v.view.setTextCursor(c);
    QCOMPARE(marked(v.view, Bracket_Match), QStringLiteral("4:2 2:10"));

    c.setPosition(v.view.document()->findBlockByNumber(3).position() + 10);
    v.view.setTextCursor(c);
    v.view.checkBrackets();
    QCOMPARE(v.view.textCursor().positionInBlock(), 10);
    QCOMPARE(marked(v.view, Variable_Match), QStringLiteral("1:6-8 2:6-8"));
}

PENDRA_TEST_MAIN(TestMatching)
#include "tst_matching.moc"
