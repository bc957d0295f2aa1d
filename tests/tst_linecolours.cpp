// The colours every line's layout holds, which each view of the document draws,
// always equal a fresh check of the same text: after opening a file in the
// main window, after edits, on lines first laid out when scrolled to, and after
// the theme changed.
#include "checkerrecorder.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "nomirclink.h"
#include "testsupport.h"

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

class TestLineColours : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void liveColoursEqualFreshCheck_data();
    void liveColoursEqualFreshCheck();
    void themeChangeRecolours();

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
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->viewport()->repaint();
    QVERIFY(view->cursorForPosition(QPoint(0, 0)).blockNumber() > 1500);
    QCOMPARE(coloursOf(doc), expected);
}

void TestLineColours::themeChangeRecolours()
{
    MainWindow window;
    MslTextEditor *view = open(window);
    QVERIFY(view);
    const Colours before = coloursOf(view->document());
    QVERIFY(before.at(0).contains(int(Comment_SingleLine)));

    // Comments now look like identifiers: the two categories share one look.
    themeFormats[Comment_SingleLine] = themeFormats[Identifier_Iden];
    window.refreshEditors();
    const Colours after = coloursOf(view->document());
    QCOMPARE(after, freshColours(view->document()->toPlainText()));
    QVERIFY(!after.at(0).contains(int(Comment_SingleLine)));
    QVERIFY(after.at(0).contains(int(Identifier_Iden)));
}

PENDRA_TEST_MAIN(TestLineColours)
#include "tst_linecolours.moc"
