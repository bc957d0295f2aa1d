#include "calltip.h"
#include "completionplugins.h"
#include "configstore.h"
#include "desktoplook.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "testsupport.h"
#include "typingfixture.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

QVector<QPair<QString, QString>> tipList(int n)
{
    QVector<QPair<QString, QString>> list;
    for (int i = 0; i < n; ++i)
        list.append({QStringLiteral("$mid(text, <b>start</b>, %1)").arg(i), QStringLiteral("Description %1").arg(i)});
    return list;
}

// A signature as the tip shows it, with "*" around the parameter in bold.
QString shown(const QString &html)
{
    QString marked = html;
    marked.replace(QLatin1String("<strong>"), QLatin1String("*")).replace(QLatin1String("</strong>"), QLatin1String("*"));
    QTextDocument doc;
    doc.setHtml(marked);
    return doc.toPlainText();
}

QString shownSignature(const CallTip *tip)
{
    return tip->tips.isEmpty() ? QString() : shown(tip->tips.at(tip->current).first);
}

QString inAlias(const QString &body)
{
    return QStringLiteral("alias a {\n  ") + body + QStringLiteral("\n}");
}

// Shows the window and opens the script "alias a { echo $addtok }" in it once
// for each name; false when they did not all open.
bool openAddtokScripts(MainWindow &window, WindowFixture &fixture, const QStringList &names)
{
    window.resize(900, 600);
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    const QString script = QStringLiteral("alias a {\r\n  echo $addtok\r\n}\r\n");
    for (const QString &name : names)
        window.openScriptFile(QFileInfo(fixture.writeFile(name, script)), false, 0);
    return window.editors.size() == names.size();
}

// Types "(" after "$addtok" in the view, with the focus there; true when the tip opened.
bool openAddtokTip(MslTextEditor *view)
{
    view->setFocus();
    QTextCursor end(view->document()->findBlockByNumber(1));
    end.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(end);
    QTest::keyClick(view, '(', Qt::ShiftModifier);
    return view->callTip->isVisible();
}

} // namespace

class TestCallTip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createdHiddenByTheCodeView();
    void stepping_data();
    void stepping();
    void emptyListStepsNothing();
    void keys_data();
    void keys();
    void arrowAreas();
    void textsReadOnEveryDesktop_data();
    void textsReadOnEveryDesktop();
    void content_data();
    void content();
    void noRecordLeavesTheTip_data();
    void noRecordLeavesTheTip();
    void whileTyping_data();
    void whileTyping();
    void placedBelowTheCaret();
    void placedInsideTheView_data();
    void placedInsideTheView();
    void goesWithItsDocumentsTab();
    void goesWithTheTextUndone_data();
    void goesWithTheTextUndone();
    void goesWithTheTextUndoneFromTheMenu();

private:
    // The window every typing case uses.
    TypingFixture &window();
    std::unique_ptr<TypingFixture> typingWindow;
};

void TestCallTip::initTestCase()
{
    loadCompletionPlugins();
}

void TestCallTip::cleanupTestCase()
{
    typingWindow.reset();
}

TypingFixture &TestCallTip::window()
{
    if (!typingWindow)
        typingWindow = std::make_unique<TypingFixture>();
    return *typingWindow;
}

void TestCallTip::createdHiddenByTheCodeView()
{
    MslTextEditor view(nullptr);
    QVERIFY(view.callTip);
    QCOMPARE(view.callTip->parentWidget(), &view);
    QVERIFY(view.callTip->isHidden());
    QCOMPARE(view.callTip->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!view.syntaxer && !view.partner);
    QCOMPARE(view.lastScrollValue, 0);
}

void TestCallTip::stepping_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("current");

    // clang-format off
    QTest::addRow("next wraps") << 3 << 2 << "next" << 0;
    QTest::addRow("previous wraps") << 3 << 0 << "previous" << 2;
    QTest::addRow("down wraps") << 3 << 2 << "down" << 0;
    QTest::addRow("up wraps") << 3 << 0 << "up" << 2;
    QTest::addRow("next steps") << 3 << 0 << "next" << 1;
    QTest::addRow("single entry") << 1 << 0 << "next" << 0;
    QTest::addRow("setCurrent beyond") << 3 << 0 << "set5" << 2;
    QTest::addRow("setCurrent inside") << 3 << 0 << "set1" << 1;
    QTest::addRow("fewer tips clamp") << 3 << 2 << "two" << 1;
    QTest::addRow("fewer tips keep") << 3 << 1 << "two" << 1;
    // clang-format on
}

void TestCallTip::stepping()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, current);

    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(count));
    tip.setCurrent(start);
    QCOMPARE(tip.current, start);
    if (action == QLatin1String("next"))
        tip.showNext();
    else if (action == QLatin1String("previous"))
        tip.showPrevious();
    else if (action == QLatin1String("down"))
        QTest::keyClick(&tip, Qt::Key_Down);
    else if (action == QLatin1String("up"))
        QTest::keyClick(&tip, Qt::Key_Up);
    else if (action == QLatin1String("set5"))
        tip.setCurrent(5);
    else if (action == QLatin1String("set1"))
        tip.setCurrent(1);
    else if (action == QLatin1String("two"))
        tip.setTips(tipList(2));
    QCOMPARE(tip.current, current);
}

void TestCallTip::emptyListStepsNothing()
{
    QWidget parent;
    CallTip tip(&parent);
    tip.showNext();
    tip.showPrevious();
    QTest::keyClick(&tip, Qt::Key_Down);
    QTest::keyClick(&tip, Qt::Key_Up);
    tip.setCurrent(3);
    QCOMPARE(tip.current, 0);
    tip.setTips(tipList(2));
    tip.setCurrent(1);
    tip.setTips({});
    QCOMPARE(tip.current, 0);
    tip.show();
    tip.grab(); // paints nothing, reads no entry
    QVERIFY(!tip.prevArrow.isValid());
}

void TestCallTip::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("accepted");

    // clang-format off
    QTest::addRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << true << false;
    QTest::addRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << false << false;
    QTest::addRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << false << false;
    QTest::addRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "" << false << true;
    QTest::addRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier) << "c" << false << false;
    QTest::addRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << true << false;
    QTest::addRow("f5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "" << false << false;
    // clang-format on
}

void TestCallTip::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, accepted);

    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(2));
    parent.show();
    tip.show();
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(&tip, &event);
    QCOMPARE(tip.isVisible(), visible);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestCallTip::arrowAreas()
{
    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(3));
    parent.show();
    tip.show();
    tip.grab();
    tip.grab(); // the second paint has the final height
    const int h = tip.height();
    QCOMPARE(tip.prevArrow, QRect(QPoint(3, 0), QPoint(19, h - 1)));
    const int counterWidth = tip.fontMetrics().horizontalAdvance(QStringLiteral("1 of 3"));
    const int x = 14 + 3 + counterWidth;
    QCOMPARE(tip.nextArrow, QRect(QPoint(x, 0), QPoint(x + 16, h - 1)));

    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(x + 5, 3));
    QCOMPARE(tip.current, 1);
    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
    QCOMPARE(tip.current, 0);
    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(x + 30, 3)); // on the signature text
    QCOMPARE(tip.current, 0);
}

void TestCallTip::textsReadOnEveryDesktop_data()
{
    DesktopLook::addSchemeRows();
}

// The signature and the description stand out from the tip's own light
// background as its counter does, whatever text colour the desktop gives.
void TestCallTip::textsReadOnEveryDesktop()
{
    QFETCH(int, scheme);
    DesktopLook look{DesktopLook::Scheme(scheme)};
    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(3));
    parent.show();
    tip.show();
    const QImage image = tip.grab().toImage();
    const QColor background(228, 229, 240);
    const int rowHeight = tip.fontMetrics().height();
    const QRect signature(QPoint(tip.nextArrow.right() + 1, 1), QPoint(tip.width() - 3, rowHeight - 2));
    const QRect description(QPoint(3, rowHeight + 1), QPoint(tip.width() - 3, tip.height() - 3));
    QVERIFY(inkPixels(image, QRect(QPoint(tip.prevArrow.left(), 1), QPoint(tip.nextArrow.left(), rowHeight - 2)),
                      background) >= 20); // the counter, for comparison
    QVERIFY2(inkPixels(image, signature, background) >= 20, "signature");
    QVERIFY2(inkPixels(image, description, background) >= 20, "description");
}

void TestCallTip::content_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("signature");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("description");

    const QString p = QStringLiteral("<p style='white-space:pre; margin:0;'>");
    const QString addtok = QStringLiteral("Adds the token to text if it is missing; C is the delimiter's ASCII code");
    QTest::addRow("first parameter") << "$addtok" << 0 << 1 << 0
                                     << p + "$addtok(<strong>&lt;Text&gt;</strong>, &lt;Token&gt;, &lt;C&gt;)</p>"
                                     << addtok;
    QTest::addRow("last parameter") << "$addtok" << 2 << 1 << 0
                                    << p + "$addtok(&lt;Text&gt;, &lt;Token&gt;, <strong>&lt;C&gt;</strong>)</p>"
                                    << addtok;
    QTest::addRow("beyond the last: none bold") << "$addtok" << 3 << 1 << 0
                                                << p + "$addtok(&lt;Text&gt;, &lt;Token&gt;, &lt;C&gt;)</p>" << addtok;
    QTest::addRow("name as the table spells it") << "$ADDTOK" << 1 << 1 << 0
                                                 << p + "$addtok(&lt;Text&gt;, <strong>&lt;Token&gt;</strong>, "
                                                        "&lt;C&gt;)</p>"
                                                 << addtok;
    QTest::addRow("literal word, bold") << "$crc" << 1 << 4 << 1
                                        << p + "$crc(&lt;&amp;Binvar&gt;, <strong>1</strong>)</p>"
                                        << "CRC checksum of the binary variable";
    QTest::addRow("signature shorter than the parameter") << "$crc" << 1 << 4 << 2 << p + "$crc(&lt;File&gt;)</p>"
                                                          << "CRC checksum of the file";
    // No mode: the name must equal the text, no wildcard.
    QTest::addRow("call without a mode") << "$hfind" << 1 << 16 << 0
                                         << p + "$hfind(&lt;Name&gt;, <strong>&lt;Text&gt;</strong>, &lt;N&gt;)</p>"
                                         << "Nth item whose name equals the text";
    QTest::addRow("plugin: markup in names shows as written")
        << "$tipangle" << 0 << 1 << 0
        << p + "$tipangle(<strong>&lt;&lt;b&gt;bold&lt;/b&gt;&gt;</strong>, &lt;a&amp;b&gt;, x&lt;y)</p>" << "angles";
    QTest::addRow("plugin: a description is rich text") << "$TipMarkup" << 0 << 2 << 0
                                                         << p + "$tipmarkup(<strong>&lt;Value&gt;</strong>)</p>"
                                                         << "<i>slanted</i> &amp; <b>strong</b>";
    QTest::addRow("built-in before a plugin's record") << "$addtok" << 5 << 1 << 0
                                                       << p + "$addtok(&lt;Text&gt;, &lt;Token&gt;, &lt;C&gt;)</p>"
                                                       << addtok;
}

void TestCallTip::content()
{
    QFETCH(QString, name);
    QFETCH(int, param);
    QFETCH(int, count);
    QFETCH(int, signature);
    QFETCH(QString, html);
    QFETCH(QString, description);

    QWidget parent;
    CallTip tip(&parent);
    QVERIFY(fillCallTip(name, &tip, param));
    QCOMPARE(tip.tips.size(), count);
    QCOMPARE(tip.tips.at(signature).first, html);
    QCOMPARE(tip.tips.at(signature).second, description);
}

void TestCallTip::noRecordLeavesTheTip_data()
{
    QTest::addColumn<QString>("name");

    QTest::addRow("rule but no signatures") << "$mid";
    QTest::addRow("plugin record without signatures") << "$tipnosig";
    QTest::addRow("no table") << "$nothing";
    QTest::addRow("empty") << "";
}

void TestCallTip::noRecordLeavesTheTip()
{
    QFETCH(QString, name);

    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(3));
    tip.setCurrent(2);
    QVERIFY(!fillCallTip(name, &tip, 0));
    QCOMPARE(tip.tips, tipList(3));
    QCOMPARE(tip.current, 2);
}

// Each row types into a fresh view and shows the text with its caret, and the
// tip's signature as it reads ("*" around the bold parameter) or "" when hidden.
void TestCallTip::whileTyping_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("autoParen");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("tip");

    const QString first = QStringLiteral("$addtok(*<Text>*, <Token>, <C>)");
    const QString second = QStringLiteral("$addtok(<Text>, *<Token>*, <C>)");
    QTest::addRow("( after a name") << inAlias("echo $addtok¦") << "(" << true << inAlias("echo $addtok(¦)") << first;
    QTest::addRow(", marks the next") << inAlias("echo $addtok¦") << "(a," << true << inAlias("echo $addtok(a,¦)")
                                      << second;
    QTest::addRow("a single ( with the option clear") << inAlias("echo $addtok¦") << "(" << false
                                                      << inAlias("echo $addtok(¦") << first;
    QTest::addRow("$$ name") << inAlias("echo $$addtok¦") << "(" << true << inAlias("echo $$addtok(¦)") << first;
    QTest::addRow("rule without signatures: () only") << inAlias("echo $mid¦") << "(" << true
                                                      << inAlias("echo $mid(¦)") << "";
    QTest::addRow("signatures without a rule: no tip") << inAlias("echo $cb¦") << "(" << true
                                                       << inAlias("echo $cb(¦)") << "";
    QTest::addRow("unknown identifier") << inAlias("echo $nothing¦") << "(" << true << inAlias("echo $nothing(¦)")
                                        << "";
    QTest::addRow("( inside parameters is plain") << inAlias("echo $addtok(a¦)") << "()" << true
                                                  << inAlias("echo $addtok(a()¦)") << "";
    QTest::addRow(", before a comma") << inAlias("echo $addtok(a¦,b)") << "," << true
                                      << inAlias("echo $addtok(a,¦,b)") << second;
    QTest::addRow("inner call") << inAlias("echo $addtok(a,¦)") << "$chr(" << true
                                << inAlias("echo $addtok(a,$chr(¦))") << "$chr(*<N>*)";
    // A bare name among the parameters is no call of its own: the tip stays with the enclosing call.
    const QString third = QStringLiteral("$addtok(<Text>, <Token>, *<C>*)");
    QTest::addRow(", after a bare name with signatures") << inAlias("echo $addtok(%list,$chan¦)") << "," << true
                                                          << inAlias("echo $addtok(%list,$chan,¦)") << third;
    QTest::addRow(", after a bare name without signatures") << inAlias("echo $addtok(%list,$nick¦)") << "," << true
                                                             << inAlias("echo $addtok(%list,$nick,¦)") << third;
    QTest::addRow(", after a bare name, tip shown") << inAlias("echo $addtok¦") << "(%list,$chan," << true
                                                     << inAlias("echo $addtok(%list,$chan,¦)") << third;
    QTest::addRow("Left from the end of a bare name") << inAlias("echo $addtok¦") << "(%list,$chan←" << true
                                                      << inAlias("echo $addtok(%list,$cha¦n)") << second;
    QTest::addRow("( after a bare name among the parameters") << inAlias("echo $addtok(%list,$chr¦)") << "(" << true
                                                              << inAlias("echo $addtok(%list,$chr(¦))")
                                                              << "$chr(*<N>*)";
    QTest::addRow("a ) returns to the enclosing call") << inAlias("echo $addtok($upper(a¦") << ")" << true
                                                     << inAlias("echo $addtok($upper(a)¦") << first;
    QTest::addRow("a ) with the enclosing call going on: none") << inAlias("echo $addtok($chr(65¦), b)") << ")"
                                                              << true << inAlias("echo $addtok($chr(65)¦), b)")
                                                              << "";
    // A ")" typed before the ")" of an automatic "()" steps over it.
    QTest::addRow("a ) after the parameters") << inAlias("echo ¦") << "$chr(65)" << true << inAlias("echo $chr(65)¦")
                                              << "";
    QTest::addRow("a ) after the parameters, nested calls") << inAlias("echo $addtok¦") << "(%list,$chr(44))" << true
                                                            << inAlias("echo $addtok(%list,$chr(44))¦") << "";
    QTest::addRow("a ) after the parameters returns to the enclosing call")
        << inAlias("echo $addtok¦") << "(%list,$chr(44)" << true << inAlias("echo $addtok(%list,$chr(44)¦)")
        << "$addtok(<Text>, *<Token>*, <C>)";
    QTest::addRow("a ) before a ) typed by hand") << inAlias("echo $chr(65¦)") << ")" << true
                                                 << inAlias("echo $chr(65)¦)") << "";
    // The automatic ")" was taken away with its "(": the ")" kept where it stood is the user's.
    QTest::addRow("a ) where a removed automatic one stood") << inAlias("echo (x)¦") << " $mid(\b\b\b\b\b\b←)" << true
                                                            << inAlias("echo (x)¦)") << "";
    QTest::addRow("a ) of a lone call hides") << inAlias("echo ¦") << "$chr(65)" << false
                                            << inAlias("echo $chr(65)¦") << "";
    QTest::addRow("Backspace hides") << inAlias("echo $addtok¦") << "(a," << true << inAlias("echo $addtok(a¦)")
                                     << "";
    QTest::addRow("Left keeps the parameter until the next key") << inAlias("echo $addtok¦") << "(a,b←" << true
                                                                 << inAlias("echo $addtok(a,¦b)") << second;
    QTest::addRow("Right from before a comma") << inAlias("echo $addtok¦") << "(a,b←←→" << true
                                               << inAlias("echo $addtok(a,¦b)") << first;
    QTest::addRow("Right out of the call hides") << inAlias("echo $addtok¦") << "(→→" << true
                                                 << "alias a {\n  echo $addtok()\n¦}" << "";
    QTest::addRow("second line of a $& group") << inAlias("echo start $&\n  $addtok¦") << "(a," << true
                                               << inAlias("echo start $&\n  $addtok(a,¦)") << second;
    QTest::addRow("plugin signature") << inAlias("echo $tipangle¦") << "(" << true << inAlias("echo $tipangle(¦)")
                                      << "$tipangle(*<<b>bold</b>>*, <a&b>, x<y)";
    QTest::addRow("plugin record without signatures") << inAlias("echo $tipnosig¦") << "(" << true
                                                      << inAlias("echo $tipnosig(¦)") << "";
}

void TestCallTip::whileTyping()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(bool, autoParen);
    QFETCH(QString, after);
    QFETCH(QString, tip);

    editorOptions = autoParen ? 0x3f : 0x3f & ~IdentAutoCompleteParen;
    completionOptions = 0xff & ~AutoCompleteIdent; // keeps the identifier popup out of the way
    TypingFixture &f = window();
    f.setState(before);
    f.type(keys);
    QCOMPARE(f.state(), after);
    QCOMPARE(f.view->callTip->isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(shownSignature(f.view->callTip), tip);
}

// The tip opens just below the caret with its first signature; a "," keeps
// the place and the signature chosen with Down.
void TestCallTip::placedBelowTheCaret()
{
    editorOptions = 0x3f;
    completionOptions = 0xff & ~AutoCompleteIdent;
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo $crc¦")));
    const QRect caret = f.view->cursorRect();
    f.type(QStringLiteral("("));
    CallTip *tip = f.view->callTip;
    const QPoint place(caret.left(), caret.top() + f.view->fontMetrics().height() + 1);
    QCOMPARE(tip->pos(), place);
    QCOMPARE(tip->current, 0);
    f.key(Qt::Key_Down);
    QCOMPARE(tip->current, 1);
    f.type(QStringLiteral("a,"));
    QCOMPARE(tip->pos(), place);
    QCOMPARE(shownSignature(tip), QStringLiteral("$crc(<&Binvar>, *1*)"));
    QVERIFY(!tip->hasFocus());

    // A new "(" places it anew, first signature again.
    f.type(QStringLiteral("$crc"));
    const QRect later = f.view->cursorRect();
    f.type(QStringLiteral("("));
    QCOMPARE(tip->pos(), QPoint(later.left(), later.top() + f.view->fontMetrics().height() + 1));
    QCOMPARE(tip->current, 0);
}

void TestCallTip::placedInsideTheView_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("above"); // of the caret's line, for want of room below

    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("echo %1").arg(i);
    const QString many = lines.join(QLatin1String("\n  "));
    const QString wide = QStringLiteral("echo ") + QString(300, QLatin1Char('x')) + QStringLiteral(" $crc¦");
    QTest::addRow("first line") << inAlias("echo $crc¦") << false;
    QTest::addRow("last line in view") << inAlias(many + "\n  echo $crc¦") << true;
    QTest::addRow("right edge") << inAlias(wide) << false;
    QTest::addRow("last line in view, right edge") << inAlias(many + "\n  " + wide) << true;
}

// Wherever the caret stands, the tip lies wholly inside the view's text area
// and gutter: below the caret's line, or above it on the last lines; it stays
// inside as Down shows a longer signature.
void TestCallTip::placedInsideTheView()
{
    QFETCH(QString, before);
    QFETCH(bool, above);
    editorOptions = 0x3f;
    completionOptions = 0xff & ~AutoCompleteIdent;
    TypingFixture &f = window();
    f.setState(before);
    const QRect caret = f.view->cursorRect();
    f.type(QStringLiteral("("));
    CallTip *tip = f.view->callTip;
    QVERIFY(tip->isVisible());
    QRect area = f.view->viewport()->geometry();
    area.setLeft(f.view->contentsRect().left());
    const int lineBottom = caret.top() + f.view->fontMetrics().height();
    for (int step = 0; step < 4; ++step) {
        QVERIFY2(area.contains(tip->geometry()), qPrintable(QStringLiteral("step %1").arg(step)));
        if (above) {
            QVERIFY(lineBottom + tip->height() > area.bottom()); // no room below
            QVERIFY(tip->geometry().bottom() < caret.top());
        } else {
            QCOMPARE(tip->y(), lineBottom + 1);
        }
        f.key(Qt::Key_Down); // the four signatures of $crc
    }
}

// A tip left open as Ctrl+Tab goes to the next document does not come back
// with its document, over text typed or scrolled since.
void TestCallTip::goesWithItsDocumentsTab()
{
    WindowFixture fixture;
    fixture.start();
    {
        MainWindow window;
        QVERIFY(openAddtokScripts(window, fixture, {QStringLiteral("one.mrc"), QStringLiteral("two.mrc")}));
        QTabWidget *tabs = window.findChild<QTabWidget *>(QStringLiteral("m1"));
        QVERIFY(tabs);
        MdiChildEditor *first = window.editors.at(0);
        tabs->setCurrentWidget(first);
        MslTextEditor *view = first->mainView;
        QVERIFY(openAddtokTip(view));

        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), window.editors.at(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), first);
        QVERIFY(view->isVisible());
        QVERIFY(!view->callTip->isVisible());
        for (MdiChildEditor *editor : window.editors)
            editor->mainView->document()->setModified(false);
    }
    runDeferredDeletes();
    fixture.finish();
}

void TestCallTip::goesWithTheTextUndone_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("undone");

    QTest::addRow("the ( undone") << "(" << inAlias("echo $addtok¦");
    // The parameter it marked is gone.
    QTest::addRow("a parameter undone") << "(a," << inAlias("echo $addtok(¦)");
}

// Undo takes the tip away with the text it was opened for: left open, it
// stayed over the line, marking a parameter that was no longer there, until a
// key of its own closed it.
void TestCallTip::goesWithTheTextUndone()
{
    QFETCH(QString, keys);
    QFETCH(QString, undone);
    editorOptions = 0x3f;
    completionOptions = 0xff & ~AutoCompleteIdent;
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo $addtok¦")));
    f.type(keys);
    QVERIFY(f.view->callTip->isVisible());
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.state(), undone);
    QVERIFY(!f.view->callTip->isVisible());
    f.type(QStringLiteral("x"));
    QVERIFY(!f.view->callTip->isVisible());
}

// The Edit menu's Undo leaves the focus in the view, so the tip does not go
// with the focus: it goes with the undo, as after Ctrl+Z.
void TestCallTip::goesWithTheTextUndoneFromTheMenu()
{
    WindowFixture fixture;
    fixture.start();
    {
        MainWindow window;
        QVERIFY(openAddtokScripts(window, fixture, {QStringLiteral("one.mrc")}));
        MslTextEditor *view = window.editors.at(0)->mainView;
        QVERIFY(openAddtokTip(view));

        QVERIFY(QMetaObject::invokeMethod(&window, "editMenuAboutToShow"));
        QVERIFY(window.undoAction->isEnabled());
        window.undoAction->trigger();
        QCOMPARE(view->document()->findBlockByNumber(1).text(), QStringLiteral("  echo $addtok"));
        QVERIFY(view->hasFocus());
        QVERIFY(!view->callTip->isVisible());
        view->document()->setModified(false);
    }
    runDeferredDeletes();
    fixture.finish();
}

PENDRA_TEST_MAIN(TestCallTip)
#include "tst_calltip.moc"
