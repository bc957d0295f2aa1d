// The colours every line's layout holds, which each view of the document draws,
// always equal a fresh check of the same text: after opening a file in the
// main window, after edits, on lines first laid out when a view (either view
// of a split window) scrolls to them, inside an open edit block, and after the
// theme changed. A line's colours wait in its record until it is laid out;
// their packing keeps every code.
#include "checkerrecorder.h"
#include "lineformats.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "nomirclink.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>

namespace {

using Colours = QList<QList<int>>;

// Per line, the category each column is drawn in (-1: the default look).
Colours coloursOf(const QTextDocument *doc)
{
    Colours colours;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QList<int> line;
        for (int column = 0; column < b.length() - 1; ++column)
            line << categoryAt(b, column);
        colours << line;
    }
    return colours;
}

// The lines the view shows, from its first one, as their layouts hold them
// now: what it drew when it last painted (nothing here lays a line out; a
// line is one scroll step, as nothing is folded or wrapped).
Colours shownColours(MslTextEditor *view, int *first)
{
    const int count = view->viewport()->height() / view->fontMetrics().lineSpacing();
    QTextBlock b = view->document()->findBlockByLineNumber(view->verticalScrollBar()->value());
    *first = b.blockNumber();

    Colours colours;
    for (int i = 0; i < count && b.isValid(); ++i, b = b.next()) {
        QList<int> line;
        for (int column = 0; column < b.length() - 1; ++column)
            line << categoryInLayout(b, column);
        colours << line;
    }
    return colours;
}

// Scrolls the view to the end of the document and paints it.
void showEnd(MslTextEditor *view)
{
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->viewport()->repaint();
}

Colours freshColours(const QString &text)
{
    MslTextEditor view(nullptr);
    view.syntaxer = new MSyntaxer(&view);
    view.setPlainText(text);
    return coloursOf(view.document());
}

// Realistic lines of every kind, and enough of them that the end lies far
// below the first screen.
QString script()
{
    QString s;
    for (int i = 0; i < 120; ++i) {
        const QString n = QString::number(i);
        s += "; section " + n + "\nalias a" + n + " {\n  var %x = $calc(%x + 1) | echo -a $len(a,b) %x\n"
             "  if ($1 == hi) { echo -a $upper($1) } $&\n    and more\n}\n"
             "on *:TEXT:*:#: { msg $chan hi }\nmenu status {\n  Item:echo -a item\n}\n"
             "#g" + n + " on\nraw 1:*: { halt }\n#g" + n + " end\n/*\n  note\n*/\n";
    }
    return s;
}

using Edit = std::function<void(QTextDocument *)>;

void insertAt(QTextDocument *doc, int line, int column, const QString &text)
{
    QTextCursor c(doc);
    c.setPosition(doc->findBlockByNumber(line).position() + column);
    c.insertText(text);
}

} // namespace

Q_DECLARE_METATYPE(Edit)

// Runs of codes as "length:code" words, "-" for the default format.
LineFormats formatsOf(const QString &runs)
{
    QList<QPair<int, int>> parts;
    int length = 0;
    for (const QString &word : runs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList p = word.split(QLatin1Char(':'));
        parts.append({p.at(0).toInt(), p.at(1) == QLatin1String("-") ? -1 : p.at(1).toInt()});
        length += parts.last().first;
    }
    LineFormats f;
    f.clear(length);
    int at = 0;
    for (const auto &part : parts) {
        if (part.second >= 0)
            f.set(at, part.first, FormatCategory(part.second));
        at += part.first;
    }
    return f;
}

QList<int> codesOf(const LineFormats &f)
{
    QList<int> codes;
    for (int i = 0; i < f.size(); ++i)
        codes << f.category(i);
    return codes;
}

class TestLineColours : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void liveColoursEqualFreshCheck_data();
    void liveColoursEqualFreshCheck();
    void splitViewShowsCheckedColours();
    void lateLinesDoNotWidenTheNextCheck();
    void lineFirstLaidOutInOpenEditBlock();
    void themeChangeRecolours();
    void pendingColoursKeepEveryCode_data();
    void pendingColoursKeepEveryCode();

private:
    // Opens the script in a shown main window; returns its main view.
    MslTextEditor *open(MainWindow &window);

    std::unique_ptr<NoMircLink> noMirc;
    std::unique_ptr<DistinctTheme> theme;
    QTemporaryDir folder;
};

void TestLineColours::init()
{
    noMirc.reset(new NoMircLink);
    theme.reset(new DistinctTheme);
}

void TestLineColours::cleanup()
{
    theme.reset();
    noMirc.reset();
}

MslTextEditor *TestLineColours::open(MainWindow &window)
{
    const QString path = folder.filePath(QStringLiteral("colours.mrc"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(script().toUtf8());
    file.close();
    window.resize(800, 600);
    window.show();
    window.openScriptFile(QFileInfo(path), false, 0);
    return window.editors.last()->mainView;
}

void TestLineColours::liveColoursEqualFreshCheck_data()
{
    QTest::addColumn<Edit>("edit");

    QTest::addRow("opened") << Edit([](QTextDocument *) {});
    QTest::addRow("character in a body") << Edit([](QTextDocument *d) { insertAt(d, 2, 6, QStringLiteral("x")); });
    QTest::addRow("finding typed") << Edit([](QTextDocument *d) { insertAt(d, 2, 2, QStringLiteral("$mid(a) ")); });
    QTest::addRow("brace opens, later lines change")
        << Edit([](QTextDocument *d) { insertAt(d, 1, 0, QStringLiteral("alias open {\n")); });
    QTest::addRow("comment opened far down")
        << Edit([](QTextDocument *d) { insertAt(d, 1200, 0, QStringLiteral("/*\n")); });
    QTest::addRow("group joined line edited")
        << Edit([](QTextDocument *d) { insertAt(d, 4, 4, QStringLiteral("$nick ")); });
    QTest::addRow("colours go back to default")
        << Edit([](QTextDocument *d) {
               QTextCursor c(d->findBlockByNumber(2));
               c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
               c.insertText(QStringLiteral("  "));
           });
    QTest::addRow("lines deleted") << Edit([](QTextDocument *d) {
        QTextCursor c(d->findBlockByNumber(10));
        c.setPosition(d->findBlockByNumber(40).position(), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
    QTest::addRow("undone") << Edit([](QTextDocument *d) {
        insertAt(d, 5, 0, QStringLiteral("}\n"));
        d->undo();
    });
}

void TestLineColours::liveColoursEqualFreshCheck()
{
    QFETCH(Edit, edit);
    MainWindow window;
    MslTextEditor *view = open(window);
    QVERIFY(view);
    QTextDocument *doc = view->document();
    edit(doc);
    const Colours expected = freshColours(doc->toPlainText());
    QVERIFY(expected.size() > 1500);
    QCOMPARE(coloursOf(doc), expected);

    // Lines laid out only now, as the view scrolls to them, are drawn the same.
    showEnd(view);
    int first = 0;
    const Colours shown = shownColours(view, &first);
    QVERIFY(first > 1500);
    QVERIFY(shown.size() > 5);
    QCOMPARE(shown, expected.mid(first, shown.size()));
    QCOMPARE(coloursOf(doc), expected);
}

void TestLineColours::splitViewShowsCheckedColours()
{
    MainWindow window;
    MslTextEditor *view = open(window);
    QVERIFY(view);
    MdiChildEditor *editor = window.editors.last();
    QVERIFY(QMetaObject::invokeMethod(editor, "split_horizontally"));
    QApplication::processEvents();
    MslTextEditor *second = editor->splitView;
    QVERIFY(second->isVisible());
    QTextDocument *doc = view->document();
    // Far lines were never laid out: their colours wait in their records.
    QVERIFY(!blockData(doc->findBlockByNumber(1000))->coloured);

    showEnd(second);
    // An edit in the first view that changes every later line's state.
    insertAt(doc, 0, 0, QStringLiteral("alias open {\n"));
    view->viewport()->repaint();
    second->viewport()->repaint();
    const Colours expected = freshColours(doc->toPlainText());
    for (MslTextEditor *v : {view, second}) {
        int first = 0;
        const Colours shown = shownColours(v, &first);
        QVERIFY(shown.size() > 5);
        QCOMPARE(shown, expected.mid(first, shown.size()));
    }
    int first = 0;
    shownColours(second, &first);
    QVERIFY(first > 1500);
}

void TestLineColours::lateLinesDoNotWidenTheNextCheck()
{
    // The lines one typed character re-checks, in a window that showed its far
    // lines first or not: the colours those lines got when laid out are no
    // change of the text for the next edit to carry.
    const auto linesChecked = [this](bool farLinesShown) {
        MainWindow window;
        MslTextEditor *view = open(window);
        if (farLinesShown) {
            showEnd(view);
            view->verticalScrollBar()->setValue(0);
            view->viewport()->repaint();
        }
        CheckerRecorder recorder(view->syntaxer);
        insertAt(view->document(), 2, 6, QStringLiteral("x"));
        return recorder.count(QStringLiteral("remove"));
    };
    const int plain = linesChecked(false);
    QVERIFY(plain > 0);
    QVERIFY(plain < 10);
    QCOMPARE(linesChecked(true), plain);
}

void TestLineColours::lineFirstLaidOutInOpenEditBlock()
{
    MainWindow window;
    MslTextEditor *view = open(window);
    QVERIFY(view);
    QTextDocument *doc = view->document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    insertAt(doc, 1, 0, QStringLiteral("alias open {\n"));
    // A far line laid out before the block ends: its colours go to its layout
    // while the edit is not yet reported.
    const QTextBlock far = doc->findBlockByNumber(1500);
    QVERIFY(!blockData(far)->coloured);
    doc->documentLayout()->blockBoundingRect(far);
    QVERIFY(blockData(far)->coloured);
    cursor.endEditBlock();
    QCOMPARE(coloursOf(doc), freshColours(doc->toPlainText()));
}

void TestLineColours::themeChangeRecolours()
{
    MainWindow window;
    MslTextEditor *view = open(window);
    QVERIFY(view);
    QTextDocument *doc = view->document();
    QVERIFY(categoryAt(doc->firstBlock(), 0) == int(Comment_SingleLine));

    // Comments now look like identifiers: the two categories share one look.
    themeFormats[Comment_SingleLine] = themeFormats[Identifier_Iden];
    window.refreshEditors();
    const Colours expected = freshColours(doc->toPlainText());
    // Lines first laid out after the change take the new looks as well.
    showEnd(view);
    int first = 0;
    const Colours shown = shownColours(view, &first);
    QVERIFY(first > 1500);
    QCOMPARE(shown, expected.mid(first, shown.size()));
    const Colours after = coloursOf(doc);
    QCOMPARE(after, expected);
    QVERIFY(!after.at(0).contains(int(Comment_SingleLine)));
    QVERIFY(after.at(0).contains(int(Identifier_Iden)));
}

void TestLineColours::pendingColoursKeepEveryCode_data()
{
    QTest::addColumn<QString>("runs");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");

    QTest::addRow("short runs") << QStringLiteral("2:- 4:7 1:- 2:0 5:40") << 0 << 14;
    QTest::addRow("default at the end") << QStringLiteral("3:12 6:-") << 0 << 9;
    QTest::addRow("all default") << QStringLiteral("9:-") << 0 << 9;
    QTest::addRow("runs of two and three length bytes")
        << QStringLiteral("200:3 20000:- 17000:5 1:6") << 0 << 37201;
    QTest::addRow("a joined line's part") << QStringLiteral("4:1 3:2 5:- 6:3") << 5 << 9;
}

void TestLineColours::pendingColoursKeepEveryCode()
{
    QFETCH(QString, runs);
    QFETCH(int, offset);
    QFETCH(int, length);
    const LineFormats formats = formatsOf(runs);
    PendingColours pending;
    pending.take(formats, offset, length);
    const QList<int> codes = codesOf(formats).mid(offset, length);
    QCOMPARE(pending.isEmpty(), codes.count(-1) == codes.size());

    LineFormats restored;
    pending.restore(length, &restored);
    QCOMPARE(codesOf(restored), codes);
    // A line that grew since has the default format after the kept codes; one
    // that shrank keeps what still fits.
    pending.restore(length + 3, &restored);
    QCOMPARE(codesOf(restored), (codes + QList<int>{-1, -1, -1}));
    pending.restore(length - 2, &restored);
    QCOMPARE(codesOf(restored), codes.mid(0, length - 2));
}

PENDRA_TEST_MAIN(TestLineColours)
#include "tst_linecolours.moc"
