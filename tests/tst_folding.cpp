#include "changedlines.h"
#include "checkerrecorder.h"
#include "colourcontrast.h"
#include "linenumberbar.h"
#include "mblockdata.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scriptsearch.h"
#include "testsupport.h"
#include "themestore.h"
#include "typingfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

namespace {

// A code view on a remote script, checked as its window checks it.
class CheckedView
{
public:
    explicit CheckedView(const QString &text)
    {
        view.resize(420, 400);
        view.syntaxer = new MSyntaxer(&view);
        view.setWordWrapMode(QTextOption::NoWrap);
        view.show();
        view.setPlainText(text);
    }

    MslTextEditor view{nullptr};
};

// One character per line: "." shown, "x" hidden.
QString shown(const QTextDocument *doc)
{
    QString s;
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
        s += b.isVisible() ? QLatin1Char('.') : QLatin1Char('x');
    return s;
}

// Hides the lines marked "x" in the pattern.
void hideLines(QTextDocument *doc, const QString &pattern)
{
    for (int i = 0; i < pattern.size(); ++i)
        doc->findBlockByNumber(i).setVisible(pattern.at(i) != QLatin1Char('x'));
}

void placeCaret(MslTextEditor &view, int line)
{
    view.setTextCursor(QTextCursor(view.document()->findBlockByNumber(line)));
}

// Top of a line in the view's (and the gutter's) coordinates.
int lineTop(const MslTextEditor &view, int line)
{
    return view.cursorRect(QTextCursor(view.document()->findBlockByNumber(line))).top();
}

// The viewport's left margin: the gutter's room.
int leftMargin(const MslTextEditor &view)
{
    return view.viewport()->geometry().left() - view.contentsRect().left();
}

int lineHeight(const MslTextEditor &view)
{
    return view.fontMetrics().height();
}

// A press inside the fold box of a line (the gutter acts on the press).
void clickFoldBox(MslTextEditor &view, int line)
{
    const int w = view.lineNumberBar->width();
    QTest::mousePress(view.lineNumberBar, Qt::LeftButton, Qt::NoModifier, QPoint(w - 12, lineTop(view, line) + 2));
}

// The gutter as it paints itself.
QImage gutterImage(MslTextEditor &view)
{
    return view.lineNumberBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the rectangle are not white.
int inkIn(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) != QColor(Qt::white);
    }
    return n;
}

// How many pixels of the rectangle are within 40 of the colour in every channel.
int pixelsNear(const QImage &image, const QRect &r, const QColor &colour)
{
    int n = 0;
    for (int y = qMax(0, r.top()); y <= qMin(image.height() - 1, r.bottom()); ++y) {
        for (int x = qMax(0, r.left()); x <= qMin(image.width() - 1, r.right()); ++x) {
            const QColor p = image.pixelColor(x, y);
            n += qAbs(p.red() - colour.red()) < 40 && qAbs(p.green() - colour.green()) < 40 &&
                 qAbs(p.blue() - colour.blue()) < 40;
        }
    }
    return n;
}

const QString blockScript = QStringLiteral("echo before\n"  // 0
                                           "alias x {\n"    // 1
                                           "  echo 1\n"     // 2
                                           "  echo 2\n"     // 3
                                           "}\n"            // 4
                                           "echo after");   // 5

const QString groupScript = QStringLiteral("#g on\n"       // 0
                                           "alias x {\n"   // 1
                                           "  echo 1\n"    // 2
                                           "}\n"           // 3
                                           "#g end\n"      // 4
                                           "alias y {\n"   // 5
                                           "  echo 2\n"    // 6
                                           "}");           // 7

// The lines of the text that are hidden, in order.
QStringList hiddenLines(const QTextDocument *doc)
{
    QStringList lines;
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
        if (!b.isVisible())
            lines << b.text();
    }
    return lines;
}

// Keys as a keyboard sends them: "<Ctrl+Z>" and the like are key sequences,
// everything else is typed.
void press(TypingFixture &f, const QString &keys)
{
    for (int i = 0; i < keys.size();) {
        const int open = keys.indexOf(QLatin1Char('<'), i);
        if (open != i) {
            f.type(keys.mid(i, open < 0 ? -1 : open - i));
            if (open < 0)
                return;
        }
        const int close = keys.indexOf(QLatin1Char('>'), open);
        const QKeySequence sequence(keys.mid(open + 1, close - open - 1));
        f.key(Qt::Key(sequence[0] & ~Qt::KeyboardModifierMask),
              Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask));
        i = close + 1;
    }
}

// What the window has painted of the gutter so far, through the event loop:
// the screen's copy of the window, not a fresh paint.
QImage paintedGutter(MslTextEditor &view)
{
    QCoreApplication::processEvents();
    QWidget *window = view.window();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    const QRect gutter(view.lineNumberBar->mapTo(window, QPoint(0, 0)), view.lineNumberBar->size());
    return shot.copy(gutter).convertToFormat(QImage::Format_RGB32);
}

// An ON KICK block of four lines and a blank line, 20 lines down, and lines
// enough after it to scroll.
QString kickScript()
{
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("echo %1").arg(i);
    lines << QStringLiteral("ON *:KICK:#:{") << QStringLiteral("  echo kicked") << QStringLiteral("  halt")
          << QStringLiteral("}") << QString();
    for (int i = 26; i <= 40; ++i)
        lines << QStringLiteral("echo %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// Replace All as the user runs it: Ctrl+F, the text typed, the replacement
// set, the panel's button clicked.
void replaceAllThroughPanel(TypingFixture &f, int mode, const QString &find, const QString &with)
{
    auto *window = qobject_cast<MdiChildEditor *>(f.view->window());
    QVERIFY(window);
    f.key(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(window->searchDock->isVisible());
    window->searchMode = mode;
    QTest::keyClicks(QApplication::focusWidget(), find);
    window->replaceEdit->setText(with);
    QPushButton *replaceAll = nullptr;
    for (QPushButton *b : window->searchDock->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("replace all"))
            replaceAll = b;
    }
    QVERIFY(replaceAll);
    QTest::mouseClick(replaceAll, Qt::LeftButton);
    f.view->setFocus();
}

} // namespace

class TestFolding : public QObject
{
    Q_OBJECT

private slots:
    void gutterClickFolds_data();
    void gutterClickFolds();
    void clickOnFoldedIconShowsTheBody();
    void everyRowOfAnIconFoldsItsOwnLine();
    void foldAndUnfoldAll_data();
    void foldAndUnfoldAll();
    void foldAndUnfoldCurrent_data();
    void foldAndUnfoldCurrent();
    void linesWithoutRecords_data();
    void linesWithoutRecords();
    void gotoLineOpens_data();
    void gotoLineOpens();
    void gotoLineTopAfterFoldsChanged_data();
    void gotoLineTopAfterFoldsChanged();
    void gotoOffsetShowsItsLine_data();
    void gotoOffsetShowsItsLine();
    void gutterWidthFollowsDigits();
    void gutterFitsAScriptText_data();
    void gutterFitsAScriptText();
    void gutterPaints();
    void caretLineNumberIsBold();
    void foldMarkers_data();
    void foldMarkers();
    void foldLineShowsOnEveryPage_data();
    void foldLineShowsOnEveryPage();
    void splitViewsAgreeAfterFolds_data();
    void splitViewsAgreeAfterFolds();
    void gutterFoldAndFoldAllAgree_data();
    void gutterFoldAndFoldAllAgree();
    void noEditChangesAHiddenLine_data();
    void noEditChangesAHiddenLine();
    void replaceAllOpensTheFoldsItReaches_data();
    void replaceAllOpensTheFoldsItReaches();
    void reindentOpensOnlyTheFoldsItChanges();
    void changedLinesOfAChange_data();
    void changedLinesOfAChange();
    void changedLinesFollowEveryEdit();
    void undoAndRedoOpenOnlyTheFoldsTheyRewrite_data();
    void undoAndRedoOpenOnlyTheFoldsTheyRewrite();
    void codesAroundASelectionOpenOnlyTheirLines();
    void themeKeepsTheFolds();

private:
    DistinctTheme theme;
};

void TestFolding::gutterClickFolds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("after");

    QTest::addRow("alias") << blockScript << 1 << "..xxx.";
    QTest::addRow("event") << "on *:text:*:#:{\n  echo 1\n}\necho" << 0 << ".xx.";
    QTest::addRow("dialog") << "dialog d {\n  title \"t\"\n  size -1 -1 10 10\n}\necho" << 0 << ".xxx.";
    QTest::addRow("menu") << "menu channel {\n  Item:echo 1\n}\necho" << 0 << ".xx.";
    QTest::addRow("raw") << "raw 001:*:{\n  echo 1\n}\necho" << 0 << ".xx.";
    QTest::addRow("ctcp") << "ctcp *:ping:*:{\n  echo 1\n}\necho" << 0 << ".xx.";
    QTest::addRow("top-level comment") << "/*\nnote\nmore\n*/\necho" << 0 << ".xxx.";
    // The header's block opens on its last joined line; the icon is there.
    QTest::addRow("$& header, its last line") << "alias x { echo a $&\n  b\n  echo c\n}\necho" << 1 << "..xx.";
    QTest::addRow("$& header, its first line") << "alias x { echo a $&\n  b\n  echo c\n}\necho" << 0 << ".....";
    QTest::addRow("group") << groupScript << 0 << ".xxxx...";
    QTest::addRow("alias inside a group") << groupScript << 1 << "..xx....";
    // An if/else block is no region: it folds only with its alias.
    QTest::addRow("if line") << "alias x {\n  if (1) {\n    echo 1\n  }\n  else {\n    echo 2\n  }\n}" << 1
                             << "........";
    QTest::addRow("else line") << "alias x {\n  if (1) {\n    echo 1\n  }\n  else {\n    echo 2\n  }\n}" << 4
                               << "........";
    QTest::addRow("alias holding if and else")
        << "alias x {\n  if (1) {\n    echo 1\n  }\n  else {\n    echo 2\n  }\n}" << 0 << ".xxxxxxx";
    QTest::addRow("one-line header") << "alias x { echo 1 }\necho" << 0 << "..";
    QTest::addRow("body line") << blockScript << 2 << "......";
    QTest::addRow("closing line") << blockScript << 4 << "......";
    QTest::addRow("no closing line") << "alias x {\n  echo 1\n  echo 2" << 0 << ".xx";
}

void TestFolding::gutterClickFolds()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, after);
    CheckedView v(text);
    clickFoldBox(v.view, line);
    QCOMPARE(shown(v.view.document()), after);
}

void TestFolding::clickOnFoldedIconShowsTheBody()
{
    CheckedView v(groupScript);
    clickFoldBox(v.view, 1);
    QCOMPARE(shown(v.view.document()), QStringLiteral("..xx...."));
    clickFoldBox(v.view, 0);
    QCOMPARE(shown(v.view.document()), QStringLiteral(".xxxx..."));
    // Showing a group shows its lines down to its end line, not further.
    clickFoldBox(v.view, 5);
    clickFoldBox(v.view, 0);
    QCOMPARE(shown(v.view.document()), QStringLiteral("......xx"));
    clickFoldBox(v.view, 5);
    QCOMPARE(shown(v.view.document()), QStringLiteral("........"));

    // Records the checker has not reached yet (here: none at all) fold nothing.
    MslTextEditor bare(nullptr);
    bare.resize(300, 200);
    bare.show();
    bare.setPlainText(blockScript);
    clickFoldBox(bare, 1);
    QCOMPARE(shown(bare.document()), QStringLiteral("......"));
}

// In a small font the lines are less than the 16 pixels of a fold box high:
// a click on any row of the alias's icon, its top row too, folds the alias,
// not the group on the line above, and one on the group's own rows the group.
void TestFolding::everyRowOfAnIconFoldsItsOwnLine()
{
    CheckedView v(groupScript);
    QFont small = v.view.font();
    small.setPixelSize(10);
    v.view.setFont(small);
    QCoreApplication::processEvents();
    const int tops[] = {lineTop(v.view, 0), lineTop(v.view, 1), lineTop(v.view, 2)};
    QVERIFY(tops[1] - tops[0] < 16);
    const int x = v.view.lineNumberBar->width() - 12;
    for (int line = 0; line <= 1; ++line) {
        for (int y = tops[line]; y < qMin(tops[line + 1], tops[line] + 16); ++y) {
            v.view.unfoldAll();
            QTest::mousePress(v.view.lineNumberBar, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            QCOMPARE(shown(v.view.document()), QLatin1String(line == 0 ? ".xxxx..." : "..xx...."));
        }
    }
}

void TestFolding::foldAndUnfoldAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::addRow("regions, groups stay open") << groupScript << "..xx..xx";
    QTest::addRow("comment and $& header")
        << "/*\nnote\n*/\nalias x { echo a $&\n  b\n  echo c\n}\nalias y { echo }\necho" << ".xx..xx..";
    QTest::addRow("if and else fold with the alias")
        << "alias x {\n  if (1) {\n    echo 1\n  }\n  else {\n    echo 2\n  }\n}" << ".xxxxxxx";
    QTest::addRow("no closing line") << "echo\nalias x {\n  echo 1" << "..x";
}

void TestFolding::foldAndUnfoldAll()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    CheckedView v(text);
    v.view.foldAll();
    QCOMPARE(shown(v.view.document()), folded);
    v.view.foldAll();
    QCOMPARE(shown(v.view.document()), folded);
    hideLines(v.view.document(), QString(folded.size(), QLatin1Char('x')));
    v.view.unfoldAll();
    QCOMPARE(shown(v.view.document()), QString(folded.size(), QLatin1Char('.')));
}

void TestFolding::foldAndUnfoldCurrent_data()
{
    QTest::addColumn<bool>("unfold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");

    const QString six(6, QLatin1Char('.'));
    const QString eight(8, QLatin1Char('.'));
    QTest::addRow("fold: header") << false << blockScript << six << 1 << "..xxx.";
    QTest::addRow("fold: body line") << false << blockScript << six << 3 << "...xx.";
    QTest::addRow("fold: closing line (root)") << false << blockScript << six << 4 << six;
    QTest::addRow("fold: root line") << false << blockScript << six << 0 << six;
    QTest::addRow("fold: one-line header") << false << "alias x { echo 1 }\necho" << ".." << 0 << "..";
    // Ctrl+Alt+F may fire with the caret elsewhere than when the View menu last
    // opened: fold current tests its own start. A group folds after its line.
    QTest::addRow("fold: group line") << false << groupScript << eight << 0 << ".xxxx...";
    QTest::addRow("fold: root line inside a group") << false << "#g on\necho\n#g end" << "..." << 1 << "...";
    // A group's end line closes the group as "}" closes a block: nothing hangs below it.
    QTest::addRow("fold: group end line") << false << groupScript << eight << 4 << eight;
    QTest::addRow("fold: comment header") << false << "/*\nnote\n*/\necho" << "...." << 0 << ".xx.";
    QTest::addRow("fold: $& header's last line") << false << "alias x { echo a $&\n  b\n  echo c\n}" << "...."
                                                 << 1 << "..xx";
    // The caret stays where it was when a gutter fold hid its line; the header
    // above stays shown, with its marker.
    QTest::addRow("fold: hidden body line keeps the shown header above")
        << false << blockScript << "..xxx." << 3 << "..xxx.";
    QTest::addRow("fold: hidden line below a folded group") << false << groupScript << ".xxxx..." << 2 << ".xxxx...";

    QTest::addRow("unfold: folded header") << true << blockScript << "..xxx." << 1 << six;
    QTest::addRow("unfold: caret on a hidden body line") << true << blockScript << "..xxx." << 3 << six;
    // A group opens down to its end line, over the region inside it: every
    // line the group's fold hid shows again.
    QTest::addRow("unfold: folded group, caret on the group line") << true << groupScript << ".xxxx.xx" << 0
                                                                   << "......xx";
    QTest::addRow("unfold: folded group, caret inside") << true << groupScript << ".xxxx.xx" << 2 << "......xx";
    QTest::addRow("unfold: only the fold of the caret") << true << groupScript << "..xx..xx" << 6 << "..xx....";
}

void TestFolding::foldAndUnfoldCurrent()
{
    QFETCH(bool, unfold);
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, after);
    CheckedView v(text);
    hideLines(v.view.document(), before);
    placeCaret(v.view, caret);
    if (unfold)
        v.view.unfoldCurrent();
    else
        v.view.foldCurrent();
    QCOMPARE(shown(v.view.document()), after);
}

void TestFolding::linesWithoutRecords_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("after");

    // Records only on lines 0 (group start), 1 (alias header) and 4 (group end).
    QTest::addRow("group click walks past them") << "click" << "......" << 0 << ".xxxx.";
    QTest::addRow("region click ends at the first of them") << "click" << "......" << 1 << "..x...";
    QTest::addRow("click on one") << "click" << "......" << 2 << "......";
    QTest::addRow("fold current on one") << "fold current" << "......" << 2 << "......";
    QTest::addRow("fold current on a hidden one") << "fold current" << "..x..." << 2 << "..x...";
    QTest::addRow("unfold current walks up past them") << "unfold current" << ".xxxx." << 3 << "......";
    QTest::addRow("go-to walks up past them") << "goto" << ".xxxx." << 2 << "......";
    QTest::addRow("go-to on a shown one before a hidden line") << "goto" << "....x." << 3 << "....x.";
}

void TestFolding::linesWithoutRecords()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(int, line);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    view.resize(300, 300);
    view.show();
    view.setPlainText(QStringLiteral("#g on\nalias x {\n  echo\n}\n#g end\necho"));
    QTextDocument *doc = view.document();
    const auto record = [&](int n, int kind) {
        auto *d = new MBlockData;
        d->kind = kind;
        d->inGroup = kind != GroupEnd;
        doc->findBlockByNumber(n).setUserData(d);
        return d;
    };
    record(0, GroupStart);
    record(1, Alias)->blockOpened = true;
    record(4, GroupEnd);
    hideLines(doc, before);
    placeCaret(view, line);
    if (operation == QLatin1String("click"))
        clickFoldBox(view, line);
    else if (operation == QLatin1String("fold current"))
        view.foldCurrent();
    else if (operation == QLatin1String("unfold current"))
        view.unfoldCurrent();
    else
        view.gotoLine(line + 1);
    QCOMPARE(shown(doc), after);
}

void TestFolding::gotoLineOpens_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("after");

    QTest::addRow("line inside a folded group") << ".xxxxxx." << 3 << ".....xx.";
    QTest::addRow("folded alias header") << "..xx..xx" << 2 << "......xx";
    QTest::addRow("folded group line") << ".xxxx..." << 1 << "........";
    QTest::addRow("line inside a folded alias inside a folded group") << ".xxxx..." << 3 << "........";
    QTest::addRow("shown line, nothing folded after it") << "..xx..xx" << 5 << "..xx..xx";
}

void TestFolding::gotoLineOpens()
{
    QFETCH(QString, before);
    QFETCH(int, n);
    QFETCH(QString, after);
    CheckedView v(groupScript);
    hideLines(v.view.document(), before);
    v.view.gotoLine(n);
    QCOMPARE(shown(v.view.document()), after);
    QCOMPARE(v.view.textCursor().blockNumber(), n - 1);

}

// A jump that opens nothing puts its line at the top of the view however
// the folds above it came to be: opened by an edit, by a click, or never made.
void TestFolding::gotoLineTopAfterFoldsChanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("n");

    // 120 aliases of 4 lines each; the jumps go to the header of the 31st.
    QTest::addRow("nothing folded") << "none" << 121;
    QTest::addRow("all folded") << "fold all" << 121;
    QTest::addRow("a fold above opened by an edit") << "edit" << 121;
    QTest::addRow("a fold above opened by a click") << "click" << 121;
    QTest::addRow("all folded, then all opened") << "unfold all" << 121;
    QTest::addRow("a line inside a fold opened by an edit") << "edit" << 22;
}

void TestFolding::gotoLineTopAfterFoldsChanged()
{
    QFETCH(QString, before);
    QFETCH(int, n);
    QString script;
    for (int i = 0; i < 120; ++i)
        script += QStringLiteral("alias a%1 {\n  echo %1\n  echo more\n}\n").arg(i);
    CheckedView v(script);
    QTextDocument *doc = v.view.document();
    if (before != QLatin1String("none"))
        v.view.foldAll();
    if (before == QLatin1String("edit")) {
        QTextCursor inFold(doc->findBlockByNumber(21));
        inFold.insertText(QStringLiteral("  "));
    } else if (before == QLatin1String("click")) {
        clickFoldBox(v.view, 20);
    } else if (before == QLatin1String("unfold all")) {
        v.view.unfoldAll();
    }
    QApplication::processEvents();
    const QTextBlock target = doc->findBlockByNumber(n - 1);
    QVERIFY(target.isVisible());
    int shownAbove = 0;
    for (QTextBlock b = doc->firstBlock(); b != target; b = b.next())
        shownAbove += b.isVisible();

    v.view.gotoLine(n);
    QCOMPARE(v.view.textCursor().blockNumber(), n - 1);
    QCOMPARE(v.view.verticalScrollBar()->value(), shownAbove);
    // Drawn where the first line of the view is.
    QVERIFY2(lineTop(v.view, n - 1) >= 0 && lineTop(v.view, n - 1) < lineHeight(v.view),
             qPrintable(QString::number(lineTop(v.view, n - 1))));
}

void TestFolding::gotoOffsetShowsItsLine_data()
{
    QTest::addColumn<bool>("foldGroup");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("after");

    // groupScript folded all: "..xx..xx"; "  echo 1" starts at 16, "  echo 2" at 44.
    QTest::addRow("inside a folded alias") << false << "19" << 18 << "......xx";
    QTest::addRow("inside the last folded alias") << false << "46" << 45 << "..xx....";
    QTest::addRow("on a folded header") << false << "8" << 7 << "..xx..xx";
    QTest::addRow("inside a folded alias inside a folded group") << true << "19" << 18 << "......xx";
}

// The go-to panel's Offset choice, through its keys: an offset inside a fold
// puts the caret on a line that is shown.
void TestFolding::gotoOffsetShowsItsLine()
{
    QFETCH(bool, foldGroup);
    QFETCH(QString, offset);
    QFETCH(int, position);
    QFETCH(QString, after);

    TypingFixture f;
    f.setState(QStringLiteral("¦") + groupScript);
    f.view->foldAll();
    if (foldGroup)
        clickFoldBox(*f.view, 0);
    auto *window = qobject_cast<MdiChildEditor *>(f.view->window());
    QVERIFY(window);
    f.key(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), window->gotoEdit);
    for (QRadioButton *b : window->gotoDock->findChildren<QRadioButton *>())
        b->setChecked(b != window->lineRadio);
    window->gotoEdit->clear();
    QTest::keyClicks(window->gotoEdit, offset);
    QTest::keyClick(window->gotoEdit, Qt::Key_Return);
    QCOMPARE(f.view->textCursor().position(), position);
    QVERIFY(f.view->textCursor().block().isVisible());
    QCOMPARE(shown(f.view->document()), after);
}

void TestFolding::gutterWidthFollowsDigits()
{
    MslTextEditor view(nullptr);
    view.resize(300, 200);
    view.show();
    const int digit = view.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    view.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    const int nine = leftMargin(view);
    QCOMPARE(nine, 3 + digit + 18);
    QCOMPARE(view.lineNumberAreaWidth(), 3 + digit);
    QCOMPARE(view.lineNumberBar->sizeHint(), QSize(3 + digit, 0));
    QCOMPARE(view.lineNumberBar->width(), nine);

    QTextCursor c(view.document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("\n10"));
    QCOMPARE(leftMargin(view), nine + digit);
    QCOMPARE(view.lineNumberBar->width(), nine + digit);
    view.setPlainText(QString());
    QCOMPARE(leftMargin(view), nine);
}

void TestFolding::gutterFitsAScriptText_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::addRow("one line") << 1 << 1;
    QTest::addRow("nine lines") << 9 << 1;
    QTest::addRow("ten lines") << 10 << 2;
    QTest::addRow("1000 lines") << 1000 << 4;
}

// A file's text in a shown view, whose gutter was sized for the text before
// the lines came: the number column and the bar both take the text's digits.
void TestFolding::gutterFitsAScriptText()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    MslTextEditor view(nullptr);
    // As in the script windows: no scroll bar comes with the text to resize the view again.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.resize(300, 200);
    view.show();
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("echo %1").arg(i);
    view.setScriptText(text.join(QLatin1Char('\n')));
    QCOMPARE(view.blockCount(), lines);
    const int width = 3 + view.fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + 18;
    QCOMPARE(leftMargin(view), width);
    QCOMPARE(view.lineNumberBar->width(), width);
    QCOMPARE(view.textCursor().position(), 0);
    QVERIFY(!view.document()->isUndoAvailable());
}

void TestFolding::gutterPaints()
{
    // 10 lines: numbers 01 to 10.
    CheckedView v(QStringLiteral("#g on\n"       // 0 group start
                                 "alias x {\n"   // 1 header
                                 "  echo 1\n"    // 2 body
                                 "}\n"           // 3 closing
                                 "#g end\n"      // 4 group end
                                 "alias y {\n"   // 5 header, folded below
                                 "  echo 2\n"    // 6
                                 "}\n"           // 7
                                 "; three\n"     // 8
                                 "; four"));     // 9
    clickFoldBox(v.view, 5);
    placeCaret(v.view, 9);
    const QImage image = gutterImage(v.view);
    const int w = v.view.lineNumberBar->width();
    const int h = lineHeight(v.view);
    const int half = h / 2;
    const QColor grey(160, 160, 160);
    const QColor blue(Qt::blue);
    const auto top = [&](int line) { return lineTop(v.view, line); };

    QCOMPARE(image.pixelColor(0, top(8) + 1), QColor(Qt::white));
    // Zero-padded: the first digit cell of "01" holds ink.
    const int digit = v.view.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    QVERIFY(inkIn(image, QRect(3, top(0), digit, h)) > 0);
    QVERIFY(inkIn(image, QRect(3 + digit, top(0), digit, h)) > 0);

    // Fold icons as the resources draw them, over white.
    const auto iconMatches = [&](int line, const QString &name) {
        QImage expected(16, 16, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.drawPixmap(0, 0, QPixmap(QStringLiteral(":/block/resources/img_assets/editor/block/") + name));
        p.end();
        const int rows = qMin(16, h);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (image.pixelColor(w - 16 + x, top(line) + y) != expected.pixelColor(x, y))
                    return false;
            }
        }
        return inkIn(expected, QRect(0, 0, 16, rows)) > 0;
    };
    QVERIFY(iconMatches(0, QStringLiteral("expanded2.png")));
    QVERIFY(iconMatches(1, QStringLiteral("expanded.png")));
    QVERIFY(iconMatches(5, QStringLiteral("right.png")));
    QVERIFY(!iconMatches(2, QStringLiteral("expanded.png")));

    // Region guide along the body, a corner on the closing line.
    QCOMPARE(image.pixelColor(w - 7, top(2) + 1), grey);
    QCOMPARE(image.pixelColor(w - 7, top(2) + h - 1), grey);
    QCOMPARE(image.pixelColor(w - 7, top(3) + 1), grey);
    QCOMPARE(image.pixelColor(w - 5, top(3) + half), grey);
    QCOMPARE(image.pixelColor(w - 7, top(3) + half + 2), QColor(Qt::white));
    // Group guide in blue inside the group, a corner on its end line.
    QCOMPARE(image.pixelColor(w - 10, top(2) + 1), blue);
    QCOMPARE(image.pixelColor(w - 10, top(3) + 1), blue);
    QCOMPARE(image.pixelColor(w - 10, top(4) + 1), blue);
    QCOMPARE(image.pixelColor(w - 5, top(4) + half), blue);
    QCOMPARE(image.pixelColor(w - 10, top(4) + half + 2), QColor(Qt::white));
    // No guide outside regions and groups; the folded lines take no room.
    QCOMPARE(image.pixelColor(w - 7, top(8) + 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(w - 10, top(8) + 1), QColor(Qt::white));
    QCOMPARE(top(8), top(5) + h);
}

void TestFolding::caretLineNumberIsBold()
{
    CheckedView v(QStringLiteral("echo 1\necho 2\necho 3"));
    const int w = v.view.lineNumberBar->width() - 18;
    const int h = lineHeight(v.view);
    const auto numberInk = [&](const QImage &image, int line) {
        return inkIn(image, QRect(0, lineTop(v.view, line), w, h));
    };
    placeCaret(v.view, 0);
    const QImage caretOnFirst = gutterImage(v.view);
    placeCaret(v.view, 1);
    const QImage caretOnSecond = gutterImage(v.view);
    QVERIFY(numberInk(caretOnSecond, 1) > numberInk(caretOnFirst, 1));
    QVERIFY(numberInk(caretOnFirst, 0) > numberInk(caretOnSecond, 0));
    // After the bold number the weight is back to normal.
    QCOMPARE(numberInk(caretOnSecond, 2), numberInk(caretOnFirst, 2));
}

void TestFolding::foldMarkers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("marker");

    QTest::addRow("block") << blockScript << 1 << int(Constructs_Cntrl) << "  ...  }";
    QTest::addRow("comment") << "/*\nnote\n*/\necho" << 0 << int(Comment_MultiLine) << "  ...  */";
    QTest::addRow("group") << groupScript << 0 << int(Group_Cntrl) << "  ...  end";
}

void TestFolding::foldMarkers()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, category);
    QFETCH(QString, marker);
    CheckedView v(text);
    placeCaret(v.view, v.view.document()->blockCount() - 1);
    const QFontMetrics metrics = v.view.fontMetrics();
    const QString lineText = v.view.document()->findBlockByNumber(line).text();
    const int x = metrics.horizontalAdvance(QStringLiteral("  ")) + metrics.horizontalAdvance(lineText);
    const int top = lineTop(v.view, line);
    const int h = lineHeight(v.view);
    // A colour of its own for the marker's category, so its pixels are found.
    const QTextCharFormat saved = themeFormats[category];
    const QColor colour(230, 0, 230);
    themeFormats[category].setForeground(colour);
    const auto restore = qScopeGuard([&] { themeFormats[category] = saved; });
    const QRect markerArea(x, top, QFontMetrics(themeFormats[category].font()).horizontalAdvance(marker) + 2, h);

    const QImage open = v.view.viewport()->grab().toImage();
    QCOMPARE(pixelsNear(open, markerArea, colour), 0);
    clickFoldBox(v.view, line);
    const QImage folded = v.view.viewport()->grab().toImage();
    QVERIFY(pixelsNear(folded, markerArea, colour) > 0);
    // Nothing of the marker before its two leading spaces.
    const QRect beforeMarker(0, top, x + metrics.horizontalAdvance(QLatin1Char(' ')), h);
    QCOMPARE(folded.copy(beforeMarker), open.copy(beforeMarker));
    // The line at the folded line's bottom runs to the viewport's right edge.
    QCOMPARE(folded.pixelColor(v.view.viewport()->width() - 3, top + h), QColor(Qt::black));
    QCOMPARE(folded.pixelColor(2, top + h), QColor(Qt::black));
    QVERIFY(open.pixelColor(v.view.viewport()->width() - 3, top + h) != QColor(Qt::black));
    clickFoldBox(v.view, line);
    QCOMPARE(v.view.viewport()->grab().toImage(), open);
}

void TestFolding::foldLineShowsOnEveryPage_data()
{
    QTest::addColumn<QColor>("page"); // the theme's background; invalid: the built-in theme's
    QTest::addRow("built-in theme") << QColor();
    QTest::addRow("dark page") << QColor(30, 30, 30);
}

// The line under a folded line, which tells that lines are hidden there,
// stands out from the page: black did not on a dark theme's.
void TestFolding::foldLineShowsOnEveryPage()
{
    QFETCH(QColor, page);
    const QTextCharFormat saved = themeFormats[Default];
    const auto restore = qScopeGuard([&] { themeFormats[Default] = saved; });
    if (page.isValid())
        themeFormats[Default].setBackground(page);
    CheckedView v(blockScript);
    v.view.applyTheme();
    placeCaret(v.view, v.view.document()->blockCount() - 1);
    clickFoldBox(v.view, 1);
    const QImage folded = v.view.viewport()->grab().toImage();
    const int bottom = lineTop(v.view, 1) + lineHeight(v.view);
    const QColor ground = v.view.palette().color(QPalette::Base);
    QCOMPARE(folded.pixelColor(v.view.viewport()->width() - 3, bottom - 2), ground);
    QVERIFY(ColourContrast::ratio(folded.pixelColor(v.view.viewport()->width() - 3, bottom), ground) >= 3);
}

void TestFolding::splitViewsAgreeAfterFolds_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after");

    // 3 aliases of 12 lines each, then 4 root lines.
    QTest::addRow("main view's gutter") << "main click" << QStringLiteral(".") + QString(11, QLatin1Char('x')) + QString(28, QLatin1Char('.'));
    QTest::addRow("split view's gutter") << "split click" << QStringLiteral(".") + QString(11, QLatin1Char('x')) + QString(28, QLatin1Char('.'));
    QString all;
    for (int i = 0; i < 3; ++i)
        all += QStringLiteral(".") + QString(11, QLatin1Char('x'));
    all += QString(4, QLatin1Char('.'));
    QTest::addRow("fold all") << "fold all" << all;
    QTest::addRow("fold current") << "fold current" << QString(12, QLatin1Char('.')) + QStringLiteral(".") +
                                                           QString(11, QLatin1Char('x')) + QString(16, QLatin1Char('.'));
    QTest::addRow("unfold all") << "unfold all" << QString(40, QLatin1Char('.'));
    const QString secondOpen = all.left(12) + QString(12, QLatin1Char('.')) + all.mid(24);
    QTest::addRow("unfold current") << "unfold current" << secondOpen;
    QTest::addRow("go to a folded line") << "goto" << secondOpen;
}

// Both views of a remote-script window share the document's folds; right after
// a fold from either view both show the same lines at the same places, with the
// same scroll range as a view laid out afresh. The checker does not run.
void TestFolding::splitViewsAgreeAfterFolds()
{
    QFETCH(QString, operation);
    QFETCH(QString, after);
    QStringList lines;
    for (int a = 0; a < 3; ++a) {
        lines << QStringLiteral("alias a%1 {").arg(a);
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("  echo %1").arg(i);
        lines << QStringLiteral("}");
    }
    lines << QStringLiteral("echo x") << QStringLiteral("echo y") << QStringLiteral("echo z") << QStringLiteral("echo w");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("split.mrc"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QLatin1String("\r\n")).toUtf8());
    }
    auto *w = new MdiChildEditor(nullptr);
    const std::unique_ptr<MdiChildEditor> owner(w);
    w->resize(700, 500);
    w->show();
    w->loadFile(QFileInfo(path), false, false);
    QVERIFY(QMetaObject::invokeMethod(w, "split_horizontally"));
    QVERIFY(w->splitView->isVisible());
    QCoreApplication::processEvents(); // the splitter's layout
    QTextDocument *doc = w->mainView->document();
    const CheckerRecorder recorder(w->syntaxer());

    if (operation.startsWith(QLatin1String("unfold")) || operation == QLatin1String("goto")) {
        w->mainView->foldAll();
        placeCaret(*w->mainView, 14);
    } else {
        placeCaret(*w->mainView, 13);
    }
    for (MslTextEditor *view : {w->mainView, w->splitView})
        view->verticalScrollBar()->setValue(0);
    if (operation == QLatin1String("main click"))
        clickFoldBox(*w->mainView, 0);
    else if (operation == QLatin1String("split click"))
        clickFoldBox(*w->splitView, 0);
    else if (operation == QLatin1String("fold all"))
        w->mainView->foldAll();
    else if (operation == QLatin1String("fold current"))
        w->mainView->foldCurrent();
    else if (operation == QLatin1String("unfold all"))
        w->mainView->unfoldAll();
    else if (operation == QLatin1String("unfold current"))
        w->mainView->unfoldCurrent();
    else if (operation == QLatin1String("goto"))
        w->mainView->gotoLine(17);
    QCOMPARE(shown(doc), after);
    // Right after the operation, before anything paints.
    QVERIFY(recorder.events.isEmpty());
    QVERIFY(!doc->isModified());

    for (MslTextEditor *view : {w->mainView, w->splitView}) {
        // A view of the same size laid out afresh with the same lines hidden.
        MslTextEditor fresh(nullptr);
        fresh.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        fresh.setWordWrapMode(QTextOption::NoWrap);
        fresh.setPlainText(doc->toPlainText());
        hideLines(fresh.document(), after);
        fresh.resize(view->size());
        fresh.show();
        view->verticalScrollBar()->setValue(0);
        QCOMPARE(view->verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum());
        for (int line = 0; line < doc->blockCount(); ++line) {
            if (after.at(line) == QLatin1Char('.'))
                QCOMPARE(lineTop(*view, line), lineTop(fresh, line));
        }
        QCOMPARE(leftMargin(*view), leftMargin(fresh));
    }
}

void TestFolding::gutterFoldAndFoldAllAgree_data()
{
    QTest::addColumn<bool>("gutter");
    QTest::addColumn<bool>("scrolled"); // to the end: the fold shortens the scroll range

    QTest::addRow("gutter click, at the top") << true << false;
    QTest::addRow("fold all, at the top") << false << false;
    QTest::addRow("gutter click, scrolled to the end") << true << true;
    QTest::addRow("fold all, scrolled to the end") << false << true;
}

// A remote-script window as the user has it; the fold of the KICK block hides
// its body and closing line, and every line shown afterwards sits where a view
// laid out afresh puts it, its number painted beside it as the fresh view
// paints it: the blank line after the block included.
void TestFolding::gutterFoldAndFoldAllAgree()
{
    QFETCH(bool, gutter);
    QFETCH(bool, scrolled);
    MdiChildEditor window(nullptr);
    window.resize(600, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MslTextEditor &view = *window.mainView;
    view.setPlainText(kickScript());
    placeCaret(view, 38);
    view.verticalScrollBar()->setValue(scrolled ? view.verticalScrollBar()->maximum() : 0);
    QVERIFY(scrolled == (view.verticalScrollBar()->value() > 0));
    QVERIFY(lineTop(view, 20) >= 0 && lineTop(view, 20) < view.viewport()->height());
    paintedGutter(view);

    if (gutter)
        clickFoldBox(view, 20);
    else
        view.foldAll();
    const QString after = QString(21, QLatin1Char('.')) + QStringLiteral("xxx") + QString(16, QLatin1Char('.'));
    QCOMPARE(shown(view.document()), after);
    const QImage painted = paintedGutter(view);

    MslTextEditor fresh(nullptr);
    fresh.syntaxer = new MSyntaxer(&fresh); // fold icons and guides need the records
    fresh.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fresh.setWordWrapMode(QTextOption::NoWrap);
    fresh.setPlainText(view.toPlainText());
    hideLines(fresh.document(), after);
    fresh.resize(view.size());
    fresh.show();
    placeCaret(fresh, view.textCursor().blockNumber());
    fresh.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
    QCOMPARE(view.verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum());
    const QImage expected = gutterImage(fresh);
    QCOMPARE(painted.size(), expected.size());

    const int h = lineHeight(view);
    int linesSeen = 0;
    for (int line = 0; line < view.document()->blockCount(); ++line) {
        if (after.at(line) != QLatin1Char('.'))
            continue;
        const int top = lineTop(view, line);
        QCOMPARE(top, lineTop(fresh, line));
        if (top < 0 || top + h > view.viewport()->height())
            continue;
        const QRect row(0, top, painted.width(), h);
        QVERIFY2(painted.copy(row) == expected.copy(row), qPrintable(QStringLiteral("line %1").arg(line + 1)));
        ++linesSeen;
    }
    QVERIFY(linesSeen > 15);
    // The blank line after the block: its number is drawn, right below the header's.
    QCOMPARE(lineTop(view, 24), lineTop(view, 20) + h);
    QVERIFY(inkIn(painted, QRect(0, lineTop(view, 24), view.lineNumberAreaWidth(), h)) > 0);
}

void TestFolding::noEditChangesAHiddenLine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("fold");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shownAfter");

    // 0 echo before, 1 alias x {, 2 echo 1, 3 echo 2, 4 }, 5 echo after
    const QString caretInBody = QStringLiteral("echo before\nalias x {\n  echo 1\n  ec¦ho 2\n}\necho after");
    const QString caretBelow = QStringLiteral("echo before\nalias x {\n  echo 1\n  echo 2\n}\n¦echo after");
    const QString typedOnHeader = QStringLiteral("echo before\nalias x { zz¦\n  echo 1\n  echo 2\n}\necho after");
    QTest::addRow("fold all, then typing") << caretInBody << "fold all" << " zz" << typedOnHeader << "..xxx.";
    QTest::addRow("gutter fold, then typing") << caretInBody << "gutter" << " zz" << typedOnHeader << "..xxx.";
    QTest::addRow("fold current from a body line, then typing")
        << caretInBody << "fold current" << "zz"
        << "echo before\nalias x {\n  echo 1zz¦\n  echo 2\n}\necho after" << "...xx.";
    QTest::addRow("Right steps over the fold") << caretInBody << "fold all" << "<Right>zz"
                                               << "echo before\nalias x {\n  echo 1\n  echo 2\n}\nzz¦echo after"
                                               << "..xxx.";
    QTest::addRow("Left steps back over it") << caretBelow << "fold all" << "<Left> zz" << typedOnHeader << "..xxx.";
    // A header that no longer opens its block holds no fold, and has no icon
    // to open one: the lines it hid are shown.
    QTest::addRow("text glued to the header's brace")
        << caretInBody << "fold all" << "zz" << "echo before\nalias x {zz¦\n  echo 1\n  echo 2\n}\necho after"
        << "......";
    QTest::addRow("Backspace over the header's brace")
        << caretInBody << "fold all" << "<Backspace>" << "echo before\nalias x ¦\n  echo 1\n  echo 2\n}\necho after"
        << "......";
    QTest::addRow("header's text cut")
        << caretInBody << "fold all" << "<Shift+Home><Ctrl+X>" << "echo before\n¦\n  echo 1\n  echo 2\n}\necho after"
        << "......";
    QTest::addRow("group line deleted")
        << QStringLiteral("#g on\n¦alias x {\n  echo 1\n}\n#g end\necho after") << "gutter group"
        << "<Shift+Home><Backspace>" << QStringLiteral("¦\nalias x {\n  echo 1\n}\n#g end\necho after")
        << "......";
    QTest::addRow("Ctrl+Right steps over it") << caretInBody << "fold all" << "<Ctrl+Right>zz"
                                              << "echo before\nalias x {\n  echo 1\n  echo 2\n}\nzz¦echo after"
                                              << "..xxx.";
    // A selection over the folded lines: the paste takes them, nothing stays hidden.
    QTest::addRow("paste over a selection across the fold")
        << caretBelow << "fold all" << "<Shift+Left><Ctrl+V>" << "echo before\nalias x {pasted\nline¦echo after"
        << "...";
    // The codes go on the shown lines at the selection's ends; the folded lines between keep their text.
    QTest::addRow("bold over a selection across the fold")
        << caretBelow << "fold all" << "<Shift+Up><Shift+Up><Ctrl+B>"
        << "\x02¦echo before\nalias x {\n  echo 1\n  echo 2\n}\n\x02" "echo after" << "..xxx.";
    QTest::addRow("undo of an edit in the fold opens it")
        << QStringLiteral("echo before\nalias x {\n  echo 1\n  echo 2¦\n}\necho after") << "fold all after q"
        << "<Ctrl+Z>" << QStringLiteral("echo before\nalias x {\n  echo 1\n  echo 2¦\n}\necho after") << "......";
    QTest::addRow("redo of an edit in the fold opens it")
        << QStringLiteral("echo before\nalias x {\n  echo 1\n  echo 2¦\n}\necho after") << "fold all after q, undo"
        << "<Ctrl+Shift+Z>" << QStringLiteral("echo before\nalias x {\n  echo 1\n  echo 2q¦\n}\necho after")
        << "......";
    // A line put in between the header and its folded body: the fold opens,
    // rather than hang below the new line with the header's icon open.
    QTest::addRow("Return at the end of a folded header")
        << QStringLiteral("echo before\nalias x {¦\n  echo 1\n  echo 2\n}\necho after") << "fold all" << "\n"
        << QStringLiteral("echo before\nalias x {\n¦\n  echo 1\n  echo 2\n}\necho after") << ".......";
    // Folded down to the end of the text, which has no line end after the
    // block: a selection to the end takes the folded lines in.
    const QString lastBlockFolded = QStringLiteral("¦echo a\nalias x {\n  echo 1\n}");
    QTest::addRow("Ctrl+Shift+End over the last fold, Delete")
        << lastBlockFolded << "fold all" << "<Ctrl+Shift+End><Delete>" << QStringLiteral("¦") << ".";
    QTest::addRow("Shift+Right over the last fold, Backspace")
        << QStringLiteral("echo a\nalias x {¦\n  echo 1\n}") << "fold all" << "<Shift+Right><Backspace>"
        << QStringLiteral("echo a\nalias x {¦") << "..";
    QTest::addRow("Ctrl+End without a selection stays on the shown line")
        << lastBlockFolded << "fold all" << "<Ctrl+End>" << QStringLiteral("echo a\nalias x {¦\n  echo 1\n}")
        << "..xx";
    QTest::addRow("unfold current on a folded group shows every line it hid")
        << QStringLiteral("#g on\n¦alias x {\n  echo 1\n}\n#g end\necho after") << "gutter group, unfold current"
        << "" << QStringLiteral("#g on¦\nalias x {\n  echo 1\n}\n#g end\necho after") << "......";
}

// A fold never leaves the caret on a line it hides: the caret goes to the end
// of the line the fold hangs from, and keys step over folded lines. An edit
// that reaches folded lines anyway (a selection over them, undo, redo) opens
// their folds: no line stays hidden with a text it did not have when it was
// hidden. Real keys into a shown window, its own checker on the view.
void TestFolding::noEditChangesAHiddenLine()
{
    QFETCH(QString, before);
    QFETCH(QString, fold);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, shownAfter);

    TypingFixture f;
    f.setState(before);
    QApplication::clipboard()->setText(QStringLiteral("pasted\nline"));
    if (fold.contains(QLatin1String("after q")))
        f.type(QStringLiteral("q"));
    if (fold.contains(QLatin1String("undo")))
        press(f, QStringLiteral("<Ctrl+Z>"));
    if (fold.startsWith(QLatin1String("fold all")))
        f.view->foldAll();
    else if (fold == QLatin1String("fold current"))
        f.view->foldCurrent();
    else if (fold == QLatin1String("gutter"))
        clickFoldBox(*f.view, 1);
    else if (fold.startsWith(QLatin1String("gutter group")))
        clickFoldBox(*f.view, 0);
    if (fold.endsWith(QLatin1String("unfold current")))
        f.view->unfoldCurrent();
    QVERIFY(f.view->textCursor().block().isVisible());
    const QStringList hiddenBefore = hiddenLines(f.view->document());

    press(f, keys);
    QCOMPARE(f.state(), after);
    QCOMPARE(shown(f.view->document()), shownAfter);
    // Every line still hidden is one that was hidden before, with its text then.
    const QStringList hiddenNow = hiddenLines(f.view->document());
    int k = 0;
    for (const QString &line : hiddenNow) {
        while (k < hiddenBefore.size() && hiddenBefore.at(k) != line)
            ++k;
        QVERIFY2(k < hiddenBefore.size(), qPrintable(line));
        ++k;
    }
}

void TestFolding::replaceAllOpensTheFoldsItReaches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownAfter");

    // Hit by hit, each shown as it is replaced.
    QTest::addRow("plain, two folds") << int(PlainSearch) << "echo" << "ECHO"
                                      << "alias x {\n  ECHO 1\n}\nalias y {\n  say 2\n}\nalias z {\n  ECHO 3\n}"
                                      << "....xx...";
    // One substitution over the changed span, nothing shown on the way.
    QTest::addRow("expression, one fold") << int(RegExpSearch) << "/sa+y/" << "SAY"
                                          << "alias x {\n  echo 1\n}\nalias y {\n  SAY 2\n}\nalias z {\n  echo 3\n}"
                                          << ".xx....xx";
}

// Replace All through the search panel rewrites lines inside folds: those
// open, a fold it does not reach stays.
void TestFolding::replaceAllOpensTheFoldsItReaches()
{
    QFETCH(int, mode);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, text);
    QFETCH(QString, shownAfter);

    TypingFixture f;
    f.setState(QStringLiteral("¦alias x {\n  echo 1\n}\nalias y {\n  say 2\n}\nalias z {\n  echo 3\n}"));
    f.view->foldAll();
    QCOMPARE(shown(f.view->document()), QStringLiteral(".xx.xx.xx"));
    replaceAllThroughPanel(f, mode, find, with);
    QCOMPARE(f.view->toPlainText(), text);
    QCOMPARE(shown(f.view->document()), shownAfter);
}

// The re-indent edits line by line; only the folds of lines it changes open,
// not every fold between its first and last change.
void TestFolding::reindentOpensOnlyTheFoldsItChanges()
{
    TypingFixture f;
    f.setState(QStringLiteral("¦alias x {\necho 1\n}\nalias y {\n  echo 2\n}\nalias z {\n echo 3\n}"));
    f.view->foldAll();
    QCOMPARE(shown(f.view->document()), QStringLiteral(".xx.xx.xx"));
    f.key(Qt::Key_H, Qt::ControlModifier); // the window's Check Brackets
    QCOMPARE(f.view->toPlainText(),
             QStringLiteral("alias x {\n  echo 1\n}\nalias y {\n  echo 2\n}\nalias z {\n  echo 3\n}"));
    QCOMPARE(shown(f.view->document()), QStringLiteral("....xx..."));
}

namespace {

// A document that reports its changes, as a view's does, and the lines each
// change rewrote by its ChangedLines.
struct WatchedDocument {
    explicit WatchedDocument(const QString &text)
    {
        doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
        QObject::connect(&doc, &QTextDocument::contentsChange, [this](int from, int removed, int) {
            rewritten << changed.take(from, removed);
        });
        doc.setPlainText(text);
    }

    void replace(int line, int column, int length, const QString &with)
    {
        QTextCursor c(doc.findBlockByNumber(line));
        c.setPosition(c.position() + column);
        c.setPosition(c.position() + length, QTextCursor::KeepAnchor);
        c.insertText(with);
    }

    QTextDocument doc;
    ChangedLines changed{&doc};
    QList<QVector<int>> rewritten;
};

} // namespace

void TestFolding::changedLinesOfAChange_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QVector<int>>("rewritten");

    // 0 a / 1 bb / 2 ccc / 3 dd / 4 e
    QTest::addRow("a letter typed") << "type" << QVector<int>{2};
    QTest::addRow("a line break typed: the split line, the new one, the next") << "return" << QVector<int>{2, 3, 4};
    QTest::addRow("lines joined: the joined line and the next") << "join" << QVector<int>{1, 2};
    QTest::addRow("a whole line deleted: the line below the gap") << "delete line" << QVector<int>{1};
    QTest::addRow("a line put in after a line: that line, the new one, the next")
        << "line after" << QVector<int>{1, 2, 3};
    QTest::addRow("edit block on two lines") << "block" << QVector<int>{1, 3};
    QTest::addRow("its undo") << "block, undo" << QVector<int>{1, 3};
    QTest::addRow("its redo") << "block, undo, redo" << QVector<int>{1, 3};
    QTest::addRow("a line rewritten with its own text") << "same text" << QVector<int>{};
}

// Each edit's change, as the document reports it, gives the lines it rewrote;
// an edit block that reaches two lines gives those two, not the lines between.
void TestFolding::changedLinesOfAChange()
{
    QFETCH(QString, edit);
    QFETCH(QVector<int>, rewritten);

    WatchedDocument w(QStringLiteral("a\nbb\nccc\ndd\ne"));
    if (edit == QLatin1String("type")) {
        w.replace(2, 1, 0, QStringLiteral("x"));
    } else if (edit == QLatin1String("return")) {
        w.replace(2, 1, 0, QStringLiteral("\n"));
    } else if (edit == QLatin1String("join")) {
        w.replace(1, 2, 1, QString());
    } else if (edit == QLatin1String("line after")) {
        w.replace(1, 2, 0, QStringLiteral("\nnew"));
    } else if (edit == QLatin1String("delete line")) {
        w.replace(1, 0, 3, QString());
    } else if (edit == QLatin1String("same text")) {
        w.replace(1, 0, 2, QStringLiteral("bb"));
    } else {
        QTextCursor c(&w.doc);
        c.beginEditBlock();
        w.replace(1, 0, 0, QStringLiteral("  "));
        w.replace(3, 2, 0, QStringLiteral("!"));
        c.endEditBlock();
        if (edit.contains(QLatin1String("undo")))
            w.doc.undo();
        if (edit.contains(QLatin1String("redo")))
            w.doc.redo();
    }
    QVERIFY(!w.rewritten.isEmpty());
    QCOMPARE(w.rewritten.last(), rewritten);
}

// Typing, deleting, edit blocks, undo, redo, re-indents, folds and a theme
// at random in a shown view with its checker, whose layout hands on changes
// of its own: the copy of the lines keeps up, so that a change over the whole
// text that rewrites nothing (as a change of formats is reported) finds no
// line rewritten.
void TestFolding::changedLinesFollowEveryEdit()
{
    QRandomGenerator random(7);
    CheckedView v(QStringLiteral("alias x {\n  echo 1\n}\n\nalias y {\nif (1) {\necho 2\n}\n}"));
    QTextDocument *doc = v.view.document();
    ChangedLines changed(doc);
    connect(doc, &QTextDocument::contentsChange, this,
            [&changed](int from, int removed, int) { changed.take(from, removed); });
    const QStringList pieces{QStringLiteral("a"), QStringLiteral("\n"), QStringLiteral(" }\n"), QString(),
                             QStringLiteral("echo {\n\n  x"), QStringLiteral("   ")};
    for (int step = 0; step < 300; ++step) {
        const int choice = random.bounded(12);
        if (choice == 0) {
            doc->undo();
        } else if (choice == 1) {
            doc->redo();
        } else if (choice == 2) {
            v.view.checkBrackets();
        } else if (choice == 3) {
            v.view.foldAll();
        } else if (choice == 4) {
            v.view.applyTheme();
        } else {
            const int edits = choice == 5 ? 3 : 1;
            QTextCursor c(doc);
            c.beginEditBlock();
            for (int k = 0; k < edits; ++k) {
                const int end = doc->characterCount() - 1;
                const int at = random.bounded(end + 1);
                c.setPosition(at);
                c.setPosition(qMin(end, at + random.bounded(4)), QTextCursor::KeepAnchor);
                c.insertText(pieces.at(random.bounded(pieces.size())));
            }
            c.endEditBlock();
        }
        QCoreApplication::processEvents();
        const int length = doc->characterCount();
        QVERIFY2(changed.take(0, length).isEmpty(), qPrintable(QString::number(step)));
    }
}

void TestFolding::undoAndRedoOpenOnlyTheFoldsTheyRewrite_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shownAfterUndo");
    QTest::addColumn<QString>("shownAfterRedo");

    const QString threeAliases =
        QStringLiteral("¦alias x {\n  echo 1\n}\nalias y {\n  say 2\n}\nalias z {\n  echo 3\n}");
    QTest::addRow("Replace All") << threeAliases << "replace all" << "....xx..." << "....xx...";
    QTest::addRow("Check Brackets") << "¦alias x {\necho 1\n}\nalias y {\n  say 2\n}\nalias z {\n echo 3\n}"
                                    << "check brackets" << "....xx..." << "....xx...";
    // The codes go on the first body line of x and the last of z.
    QTest::addRow("bold around three blocks' lines") << threeAliases << "bold" << "....xx..." << "....xx...";
    // Lines taken out and put back: the fold they were in opens, the others stay.
    QTest::addRow("lines cut from a block")
        << "alias x {\n  echo 1\n}\nalias y {\n¦  say 2\n  say 3\n}\nalias z {\n  echo 4\n}"
        << "cut a line" << ".xx.....xx" << ".xx....xx";
}

// An edit made, the blocks folded, the edit undone, the blocks folded again
// and the edit redone: each time only the folds over lines the undo or redo
// rewrites open. The document reports an undone edit block as one change from
// its first line to its last; the folds between stay as they were.
void TestFolding::undoAndRedoOpenOnlyTheFoldsTheyRewrite()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, shownAfterUndo);
    QFETCH(QString, shownAfterRedo);

    // Loaded as a script file is, its text taken in whole, over another.
    TypingFixture f;
    f.setState(QStringLiteral("¦") + QStringLiteral("alias w {\n  echo 0\n}\n").repeated(4));
    QString text = before;
    const int caret = text.indexOf(QStringLiteral("¦"));
    text.remove(caret, 1);
    f.view->setScriptText(text);
    QTextCursor at(f.view->document());
    at.setPosition(caret);
    f.view->setTextCursor(at);
    const QString original = f.view->toPlainText();
    if (edit == QLatin1String("replace all")) {
        replaceAllThroughPanel(f, PlainSearch, QStringLiteral("echo"), QStringLiteral("ECHO"));
    } else if (edit == QLatin1String("check brackets")) {
        f.key(Qt::Key_H, Qt::ControlModifier);
    } else if (edit == QLatin1String("bold")) {
        QTextCursor c(f.view->document()->findBlockByNumber(1));
        c.setPosition(f.view->document()->findBlockByNumber(8).position() - 1, QTextCursor::KeepAnchor);
        f.view->setTextCursor(c);
        f.view->insertBold();
    } else {
        press(f, QStringLiteral("<Shift+Down><Ctrl+X>"));
    }
    const QString edited = f.view->toPlainText();
    QVERIFY(edited != original);
    f.view->foldAll();
    press(f, QStringLiteral("<Ctrl+Z>"));
    QCOMPARE(f.view->toPlainText(), original);
    QCOMPARE(shown(f.view->document()), shownAfterUndo);
    f.view->foldAll();
    press(f, QStringLiteral("<Ctrl+Shift+Z>"));
    QCOMPARE(f.view->toPlainText(), edited);
    QCOMPARE(shown(f.view->document()), shownAfterRedo);
}

// Select All (as the Edit menu's) ends in the folded last line: the closing
// code opens that fold; the one between the codes stays.
void TestFolding::codesAroundASelectionOpenOnlyTheirLines()
{
    TypingFixture f;
    f.setState(QStringLiteral("¦alias x {\n  echo 1\n}\nalias y {\n  echo 2\n}"));
    f.view->foldAll();
    f.view->selectAll();
    f.view->insertBold(); // as the main window's Bold does
    QCOMPARE(f.view->toPlainText(), QStringLiteral("\x02" "alias x {\n  echo 1\n}\nalias y {\n  echo 2\n}\x02"));
    QCOMPARE(shown(f.view->document()), QStringLiteral(".xx..."));
}

// A theme applied to the whole text changes its formats, not its lines.
void TestFolding::themeKeepsTheFolds()
{
    CheckedView v(groupScript);
    v.view.foldAll();
    v.view.applyTheme();
    QCOMPARE(shown(v.view.document()), QStringLiteral("..xx..xx"));
}

PENDRA_TEST_MAIN(TestFolding)
#include "tst_folding.moc"
