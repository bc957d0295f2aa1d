// The checker keeps an index of the lines with findings and renumbers their
// error rows from it. These tests compare what it sends with a plain walk over
// every line after the changed ones to the end, taken right before each run of
// a change that added or removed lines (one that did not moves no line), and
// check that the error list it leaves agrees with the document.
#include "asyntaxer.h"
#include "checkerrecorder.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "testsupport.h"

#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace {

using Move = QPair<qlonglong, int>;

// A view whose document reports every change to `walks` before its checker
// runs: the connection is made before the checker's own one.
struct Walked {
    explicit Walked(bool aliasFile)
    {
        QObject::connect(view.document(), &QTextDocument::contentsChange, &view, [this](int from, int, int added) {
            const int lines = doc()->blockCount();
            const bool linesMoved = lines != lineCount;
            lineCount = lines;
            if (!linesMoved)
                return;
            const QTextBlock changeEnd = doc()->findBlock(from + added);
            walkFrom(changeEnd.isValid() ? changeEnd.next() : QTextBlock());
        });
        makeChecker(aliasFile);
    }
    void makeChecker(bool aliasFile)
    {
        recorder.reset();
        delete view.syntaxer;
        if (aliasFile)
            view.syntaxer = new ASyntaxer(&view);
        else
            view.syntaxer = new MSyntaxer(&view);
        recorder = std::make_unique<CheckerRecorder>(view.syntaxer);
    }
    // The renumbering a walk over every line from `b` to the end gives.
    void walkFrom(QTextBlock b)
    {
        if (view.syntaxer && view.syntaxer->paused)
            return;
        for (; b.isValid(); b = b.next()) {
            const MBlockData *d = blockData(b);
            if (d && d->severity != 0)
                walks.append(Move(blockId(d), b.blockNumber() + 1));
        }
    }
    QList<Move> moves() const
    {
        QList<Move> result;
        for (const CheckerRecorder::Event &e : recorder->events) {
            if (e.what == QLatin1String("move"))
                result.append(Move(e.id, e.line));
        }
        return result;
    }
    void clear()
    {
        walks.clear();
        recorder->clearEvents();
    }
    QTextDocument *doc() const { return view.document(); }
    QTextBlock block(int n) const { return doc()->findBlockByNumber(n); }
    void removeLines(int first, int count)
    {
        QTextCursor c(doc());
        c.setPosition(block(first).position());
        c.setPosition(block(first + count).position(), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    void insertAt(int line, int column, const QString &s)
    {
        QTextCursor c(doc());
        c.setPosition(block(line).position() + column);
        c.insertText(s);
    }
    // Every row sits on the line whose record it belongs to, and every line with
    // a finding has rows.
    void verifyRowsMatchDocument() const
    {
        QSet<qlonglong> withRows;
        for (const ErrorRow &r : recorder->rows) {
            QVERIFY2(r.line >= 1 && r.line <= doc()->blockCount(), qPrintable(QString::number(r.line)));
            QCOMPARE(blockId(blockData(block(r.line - 1))), r.id);
            withRows.insert(r.id);
        }
        for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next()) {
            const MBlockData *d = blockData(b);
            if (d && d->severity != 0)
                QVERIFY2(withRows.contains(blockId(d)), qPrintable(QString::number(b.blockNumber())));
        }
    }

    DistinctTheme theme;
    MslTextEditor view{nullptr};
    std::unique_ptr<CheckerRecorder> recorder;
    QList<Move> walks;
    int lineCount = 1; // the document's line count after the last change
};

// 560 lines, 14 a part, of a script with findings spread over it: a finding
// line (line 1 of each part), a finding inside an alias body and one on the
// joined line of a "$&" group. `finding` starts a line that has a finding
// ("junk" in a remote script, "rem" in an alias file); `alias` starts an alias
// header.
QString scriptWithFindings(const QString &finding, const QString &alias)
{
    QString s;
    for (int i = 0; i < 40; ++i) {
        const QString n = QString::number(i);
        s += QStringLiteral("; part ") + n + QLatin1Char('\n');
        s += finding + QLatin1Char(' ') + n + QLatin1Char('\n');
        s += alias + QLatin1Char('a') + n + QStringLiteral(" {\n  echo -a $me\n  echo } trailing\n}\n");
        for (int k = 0; k < 5; ++k)
            s += QStringLiteral("; filler\n");
        s += alias + QLatin1Char('g') + n + QStringLiteral(" { echo $&\n  x } junk\n");
        s += QStringLiteral("; end ") + n + QLatin1Char('\n');
    }
    s += alias + QStringLiteral("open {\n  echo");
    return s;
}

enum Edit {
    TypeDeep,
    InsertLinesAbove,
    InsertLinesAtEnd,
    DeleteLineWithFinding,
    DeleteRangeOverFindings,
    JoinFindingLines,
    NewFindingThenEditAbove,
    DeleteThenUndoRedo,
    PasteLinesWithFindings,
    ClearFindingThenEditAbove,
    EndCheckFinding,
};

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestFindingLines : public QObject
{
    Q_OBJECT

private slots:
    void renumberingMatchesWalk_data();
    void renumberingMatchesWalk();
    void checkerReplacedOnDocument();
};

void TestFindingLines::renumberingMatchesWalk_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("aliasFile");
    const QList<QPair<const char *, Edit>> edits{
        {"type deep", TypeDeep},
        {"insert lines above findings", InsertLinesAbove},
        {"insert lines at the end", InsertLinesAtEnd},
        {"delete a line with a finding", DeleteLineWithFinding},
        {"delete a range over findings", DeleteRangeOverFindings},
        {"join lines with findings", JoinFindingLines},
        {"new finding, then edit above", NewFindingThenEditAbove},
        {"delete, undo, redo", DeleteThenUndoRedo},
        {"paste lines with findings", PasteLinesWithFindings},
        {"clear a finding, then edit above", ClearFindingThenEditAbove},
        {"end-of-document finding", EndCheckFinding},
    };
    for (const auto &e : edits) {
        QTest::addRow("remote, %s", e.first) << e.second << false;
        QTest::addRow("alias file, %s", e.first) << e.second << true;
    }
}

void TestFindingLines::renumberingMatchesWalk()
{
    QFETCH(Edit, edit);
    QFETCH(bool, aliasFile);
    Walked w(aliasFile);
    const QString finding = aliasFile ? QStringLiteral("rem") : QStringLiteral("junk");
    w.view.setPlainText(scriptWithFindings(finding, aliasFile ? QString() : QStringLiteral("alias ")));
    const int findings = w.recorder->rows.size();
    QVERIFY(findings >= 120);
    w.verifyRowsMatchDocument();

    // Each step is one or more edits; after each, the renumbering equals the walk.
    const auto step = [&](const std::function<void()> &change) {
        w.clear();
        change();
        QCOMPARE(w.moves(), w.walks);
    };
    switch (edit) {
    case TypeDeep:
        // A keystroke within a line moves no line: nothing is renumbered.
        step([&] { w.insertAt(400, 1, QStringLiteral("x")); });
        QVERIFY(w.moves().isEmpty());
        step([&] { w.insertAt(3, 1, QStringLiteral("x")); });
        QVERIFY(w.moves().isEmpty());
        break;
    case InsertLinesAbove:
        step([&] { w.insertAt(3, 0, QStringLiteral("; one\n; two\n; three\n")); });
        QVERIFY(w.walks.size() > 100);
        step([&] { w.insertAt(0, 0, QStringLiteral("\n")); });
        break;
    case InsertLinesAtEnd:
        step([&] { w.insertAt(w.doc()->blockCount() - 1, 0, QStringLiteral("; a\n; b\n")); });
        break;
    case DeleteLineWithFinding:
        QVERIFY(blockData(w.block(225))->severity != 0);
        step([&] { w.removeLines(225, 1); });
        step([&] { w.removeLines(0, 1); });
        break;
    case DeleteRangeOverFindings:
        step([&] { w.removeLines(100, 250); });
        step([&] { w.removeLines(10, 5); });
        break;
    case JoinFindingLines: {
        // The finding line of part 0 and the header after it become one line, then the
        // joined line is split again.
        QTextCursor c(w.doc());
        step([&] {
            c.setPosition(w.block(1).position() + w.block(1).length() - 1);
            c.deleteChar();
        });
        step([&] { c.insertText(QStringLiteral("\n")); });
        break;
    }
    case NewFindingThenEditAbove:
        step([&] { w.insertAt(305, 0, finding + QLatin1Char(' ')); });
        QVERIFY(blockData(w.block(305))->severity != 0);
        step([&] { w.insertAt(50, 0, QStringLiteral("; above\n")); });
        QVERIFY(w.moves().contains(Move(blockId(blockData(w.block(306))), 307)));
        break;
    case DeleteThenUndoRedo:
        step([&] { w.removeLines(40, 120); });
        step([&] { w.doc()->undo(); });
        step([&] { w.insertAt(20, 0, QStringLiteral("; x\n")); });
        step([&] { w.doc()->undo(); });
        step([&] { w.doc()->redo(); });
        break;
    case PasteLinesWithFindings:
        step([&] { w.insertAt(250, 0, finding + QStringLiteral(" a\n; b\n") + finding + QStringLiteral(" c\n")); });
        step([&] { w.insertAt(5, 0, QStringLiteral("; above\n")); });
        break;
    case ClearFindingThenEditAbove:
        QVERIFY(blockData(w.block(15))->severity != 0);
        step([&] { w.insertAt(15, 0, QStringLiteral("; ")); });
        QCOMPARE(blockData(w.block(15))->severity, 0);
        step([&] { w.insertAt(2, 0, QStringLiteral("; above\n")); });
        break;
    case EndCheckFinding: {
        step([&] {
            if (aliasFile)
                static_cast<ASyntaxer *>(w.view.syntaxer)->checkDocumentEnd();
            else
                static_cast<MSyntaxer *>(w.view.syntaxer)->checkDocumentEnd();
        });
        QCOMPARE(blockData(w.doc()->lastBlock())->severity, int(Error));
        step([&] { w.insertAt(0, 0, QStringLiteral("; top\n")); });
        QCOMPARE(w.moves().last(), Move(blockId(blockData(w.doc()->lastBlock())), w.doc()->blockCount()));
        break;
    }
    }
    w.verifyRowsMatchDocument();
}

void TestFindingLines::checkerReplacedOnDocument()
{
    // Findings made by one checker are renumbered by the next one on the same document.
    Walked w(true);
    w.view.setPlainText(QStringLiteral("rem a\nx {\n  echo\n}\nrem b\n"));
    QVERIFY(blockData(w.block(4))->severity != 0);
    w.makeChecker(true);
    w.clear();
    w.insertAt(1, 0, QStringLiteral("; new\n"));
    QCOMPARE(w.moves(), w.walks);
    QCOMPARE(w.moves(), QList<Move>{Move(blockId(blockData(w.block(5))), 6)});
}

PENDRA_TEST_MAIN(TestFindingLines)
#include "tst_findinglines.moc"
