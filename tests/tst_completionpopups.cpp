/*
 * Drives an editor view through a shared typing fixture and checks its five completion popups
 * (identifier, variable, property, colour and COM), together with the parenthesis, brace and undo
 * behaviour around them. Each test puts text into a fixture window, with ¦ marking the caret and
 * ^K marking the 0x03 colour character. It then types keys: \n is Return, \t is Tab, \b is
 * Backspace, \x1b is Escape, and ← and → are the arrow keys. Finally it compares the resulting
 * text, the open completer and that completer's rows. The option words editorOptions and
 * completionOptions are shared state: init resets them before every run, and single rows clear one
 * flag each. Windows are kept per kind and reused by every test, so each test first sets its own
 * text.
 */
#include "calltip.h"
#include "completionmodels.h"
#include "configstore.h"
#include "msltexteditor.h"
#include "testsupport.h"
#include "typingfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QPointer>
#include <QStandardItemModel>

#include <memory>

// Registers the fixture's kind type with the meta-type system, so that variablePopup_data can make
// it a column and variablePopup can read it back with QFETCH.
Q_DECLARE_METATYPE(TypingFixture::Kind)

namespace {

// The popups a row expects after its keys.
enum Popup { NoPopup, IdentPopup, VarPopup, PropPopup, ColorPopup, ComPopup };

// Maps the popup a row expects to the view's completer for it. NoPopup yields nullptr, so one
// comparison against openCompleter checks both that the right popup is open and that no popup is
// open.
QCompleter *completerOf(const MslTextEditor *view, Popup popup)
{
    switch (popup) {
    case IdentPopup:
        return view->identCompleter;
    case VarPopup:
        return view->varCompleter;
    case PropPopup:
        return view->propCompleter;
    case ColorPopup:
        return view->colorCompleter;
    case ComPopup:
        return view->comCompleter;
    case NoPopup:
        break;
    }
    return nullptr;
}

// Statement text inside an alias of a remote script; "$&" groups are joined
// lines of one statement.
QString inAlias(const QString &body)
{
    // Wraps the body in a block alias at a two-space indent, e.g. inAlias("echo ¦") gives "alias a
    // {\n  echo ¦\n}"; expected texts after a Return therefore show the view's indent on the new
    // line.
    return QStringLiteral("alias a {\n  ") + body + QStringLiteral("\n}");
}

// A statement ending in $& followed by the next line's indent, so text appended after it lands on
// the second line of one joined statement; rows use it to show that popups and rules still work
// there.
const QString group = QStringLiteral("echo start $&\n  ");

// The view's text and caret, and the rows that the completer's popup lists;
// no rows: no popup is open.
void checkResult(const TypingFixture &f, const QString &after, QCompleter *completer, const QStringList &rows)
{
    QCOMPARE(f.state(), after);
    // An empty row list means no completer may be open, so the expected completer becomes nullptr;
    // otherwise the given completer must be the one open and list exactly these rows in this
    // order.
    QCOMPARE(f.openCompleter(), rows.isEmpty() ? nullptr : completer);
    QCOMPARE(f.popupRows(), rows);
}

} // namespace

// Qt Test class: each slot ending in _data fills the rows for the slot of the same name, and every
// test borrows its window from window() instead of building one.
class TestCompletionPopups : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void identifierPopup_data();
    void identifierPopup();
    void identifierPopupPrepared();
    void argumentsAfterACall_data();
    void argumentsAfterACall();
    void identifierChoiceWritesItsDiagnosticLine();
    void modifierKeys_data();
    void modifierKeys();
    void variablePopup_data();
    void variablePopup();
    void variablePopupFollowsTypingWithOptionClear();
    void popupFollowsInputMethodText_data();
    void popupFollowsInputMethodText();
    void propertyPopup_data();
    void propertyPopup();
    void propertyPopupStandsWhereTheDotGoes();
    void popupsPlacedInsideTheView_data();
    void popupsPlacedInsideTheView();
    void propertyListPreparedWithOptionClear();
    void colorPopup();
    void colorPopupClosesWithItsCode_data();
    void colorPopupClosesWithItsCode();
    void choiceIsAnUndoStepOfItsOwn_data();
    void choiceIsAnUndoStepOfItsOwn();
    void comPopup_data();
    void comPopup();
    void popupListReleasedWithTheNext();
    void emptyParens_data();
    void emptyParens();
    void readOnlyViewUnchanged_data();
    void readOnlyViewUnchanged();

private:
    // One window of each kind for every case, made when first needed.
    TypingFixture &window(TypingFixture::Kind kind = TypingFixture::Remote);
    // Indexed by the kind's value, so each kind used must have the value 0 or 1.
    std::unique_ptr<TypingFixture> windows[2];
};

// Builds the fixture for a kind on first use and hands back the same one afterwards, so widgets
// persist across tests and each test calls setState before typing.
TypingFixture &TestCompletionPopups::window(TypingFixture::Kind kind)
{
    if (!windows[kind])
        windows[kind] = std::make_unique<TypingFixture>(kind);
    return *windows[kind];
}

// Destroys whichever fixtures were made after the last test; reset on a pointer that was never
// filled does nothing.
void TestCompletionPopups::cleanupTestCase()
{
    windows[0].reset();
    windows[1].reset();
}

// Qt Test calls this before each test function and before each of its data rows, so a flag cleared
// by one row or test never reaches the next.
void TestCompletionPopups::init()
{
    editorOptions = 0x3f;
    completionOptions = 0xff;
}

// Each row types its keys and then shows the text, the caret, the popup that
// is open and the prefix it filters by.
void TestCompletionPopups::identifierPopup_data()
{
    // Columns: the text with its caret before, the keys typed, the completion options, the text
    // after, the popup expected open (a Popup value stored as int) and the prefix that popup
    // filters by.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("popup");
    QTest::addColumn<QString>("prefix");

    // Starting options for each row; a row that tests a flag clears just that bit with & ~.
    const quint32 all = 0xff;
    QTest::addRow("$ opens") << inAlias("echo ¦") << "$" << all << inAlias("echo $¦") << int(IdentPopup) << "$";
    QTest::addRow("$ before a name opens nothing") << inAlias("echo ¦x") << "$" << all << inAlias("echo $¦x")
                                                   << int(NoPopup) << "";
    QTest::addRow("typing narrows") << inAlias("echo ¦") << "$upp" << all << inAlias("echo $upp¦") << int(IdentPopup)
                                    << "$upp";
    QTest::addRow("Shift keeps it open") << inAlias("echo ¦") << "$UP" << all << inAlias("echo $UP¦")
                                         << int(IdentPopup) << "$UP";
    // Return chooses the first row matching $uppe; because that identifier takes parameters, a
    // pair of parentheses is added with the caret between them.
    QTest::addRow("Return chooses, adds ()") << inAlias("echo ¦") << "$uppe\n" << all << inAlias("echo $upper(¦)")
                                             << int(NoPopup) << "";
    // After the added pair, %a goes inside, and the typed ) steps over the added closing one
    // instead of doubling it, leaving $upper(%a) with the caret at the end.
    QTest::addRow("a ) steps over the added one") << inAlias("echo ¦") << "$uppe\n%a)" << all
                                                  << inAlias("echo $upper(%a)¦") << int(NoPopup) << "";
    QTest::addRow("Tab chooses") << inAlias("echo ¦") << "$uppe\t" << all << inAlias("echo $upper(¦)")
                                 << int(NoPopup) << "";
    // Worked through: $MI then Return chooses $mid, keeps the typed capitals and appends only the
    // rest, giving $MId( with the caret before the ).
    QTest::addRow("the typed letters keep their case") << inAlias("echo ¦") << "$MI\n" << all
                                                       << inAlias("echo $MId(¦)") << int(NoPopup) << "";
    // Identifiers without parameters, such as $active here and $true below, get no parentheses.
    QTest::addRow("no () without parameters") << inAlias("echo ¦") << "$activ\n" << all << inAlias("echo $active¦")
                                              << int(NoPopup) << "";
    QTest::addRow("a truth value") << inAlias("return ¦") << "$tru\n" << all << inAlias("return $true¦")
                                   << int(NoPopup) << "";
    QTest::addRow("no () with the option clear") << inAlias("echo ¦") << "$uppe\n" << (all & ~AutoCompleteIdentParen)
                                                 << inAlias("echo $upper¦") << int(NoPopup) << "";
    QTest::addRow("Escape closes") << inAlias("echo ¦") << "$up\x1b" << all << inAlias("echo $up¦") << int(NoPopup)
                                   << "";
    // Backspace turns $upp back into $up, and the popup stays open with the shorter prefix.
    QTest::addRow("Backspace narrows back") << inAlias("echo ¦") << "$upp\b" << all << inAlias("echo $up¦")
                                            << int(IdentPopup) << "$up";
    QTest::addRow("Backspace over the $ closes") << inAlias("echo ¦") << "$\b" << all << inAlias("echo ¦")
                                                 << int(NoPopup) << "";
    // Left moves the caret from after $up to between u and p and closes the popup; in the next
    // row, Right moves over the x that follows the word.
    QTest::addRow("Left closes") << inAlias("echo ¦") << "$up←" << all << inAlias("echo $u¦p") << int(NoPopup) << "";
    QTest::addRow("Right closes") << inAlias("echo ¦x") << "$up→" << all << inAlias("echo $upx¦") << int(NoPopup)
                                  << "";
    QTest::addRow("a space closes") << inAlias("echo ¦") << "$up " << all << inAlias("echo $up ¦") << int(NoPopup)
                                    << "";
    // Keys that the view applies itself, past the popup's handler.
    QTest::addRow("a comma closes") << inAlias("echo $upper(¦)") << "$up," << all << inAlias("echo $upper($up,¦)")
                                    << int(NoPopup) << "";
    QTest::addRow("a comma, then Return starts a line") << inAlias("echo $upper(¦)") << "$up,\n" << all
                                                         << inAlias("echo $upper($up,\n  ¦)") << int(NoPopup) << "";
    // The { closes the popup, so the following Return goes to the view, which opens a block: a new
    // line indented two further, with the closing brace on its own line.
    QTest::addRow("a brace closes, Return completes it") << inAlias("echo ¦") << "$up{\n" << all
                                                          << inAlias("echo $up{\n    ¦\n  }") << int(NoPopup) << "";
    // Both dollars stay in the text, but the popup filters by $up with one $ dropped.
    QTest::addRow("$$ drops one $") << inAlias("echo ¦") << "$$up" << all << inAlias("echo $$up¦")
                                    << int(IdentPopup) << "$up";
    QTest::addRow("in parameters") << inAlias("echo $upper(¦)") << "$le" << all << inAlias("echo $upper($le¦)")
                                   << int(IdentPopup) << "$le";
    // Past the name, in the call's parameters, no identifier name is typed.
    QTest::addRow("a parameter after the name closes") << inAlias("echo ¦") << "$mid($1" << all
                                                       << inAlias("echo $mid($1¦)") << int(NoPopup) << "";
    // Inside the call's parameters a new $ after the comma starts an identifier name again, so $le
    // opens the popup with prefix $le.
    QTest::addRow("a name inside the parameters") << inAlias("echo ¦") << "$mid($1,$le" << all
                                                  << inAlias("echo $mid($1,$le¦)") << int(IdentPopup) << "$le";
    // With AutoCompleteIdent cleared the $ is still typed, but no popup opens.
    QTest::addRow("option clear: not shown") << inAlias("echo ¦") << "$" << (all & ~AutoCompleteIdent)
                                             << inAlias("echo $¦") << int(NoPopup) << "";
    // On the joined second line, choosing with Return adds the parentheses just as on a line of
    // its own.
    QTest::addRow("second line of a $& group") << inAlias(group + "¦") << "$uppe\n" << all
                                               << inAlias(group + "$upper(¦)") << int(NoPopup) << "";
    QTest::addRow("second line, narrowing") << inAlias(group + "x ¦") << "$le" << all << inAlias(group + "x $le¦")
                                            << int(IdentPopup) << "$le";
}

void TestCompletionPopups::identifierPopup()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(quint32, options);
    QFETCH(QString, after);
    QFETCH(int, popup);
    QFETCH(QString, prefix);

    // The row's flags go into the shared word before any key is typed; init restores it for the
    // next row.
    completionOptions = options;
    TypingFixture &f = window();
    f.setState(before);
    f.type(keys);
    QCOMPARE(f.state(), after);
    // The popup column holds an int, so it is cast back to Popup to pick the expected completer.
    QCOMPARE(f.openCompleter(), completerOf(f.view, Popup(popup)));
    // Rows that expect no popup carry an empty prefix, which is not checked.
    if (popup == NoPopup)
        return;
    QCOMPARE(f.view->identCompleter->completionPrefix(), prefix);
    // The first filtered row is current, so Return or Tab chooses it without arrow keys.
    QCOMPARE(f.view->identCompleter->popup()->currentIndex().row(), 0);
    // Every listed row must begin with the prefix, letter case ignored (e.g. $UP lists $upper); a
    // failing row is printed as the message.
    for (const QString &row : f.popupRows())
        QVERIFY2(row.startsWith(prefix, Qt::CaseInsensitive), qPrintable(row));
}

void TestCompletionPopups::argumentsAfterACall_data()
{
    // autoParen decides whether IdentAutoCompleteParen stays set; only with it set does the view
    // supply the closing ) after the arguments.
    QTest::addColumn<bool>("autoParen");
    QTest::addColumn<QString>("after");

    QTest::addRow("parentheses typed") << false << inAlias("var %x = $mid($1,2,3\n  ¦");
    QTest::addRow("parentheses added") << true << inAlias("var %x = $mid($1,2,3\n  ¦)");
}

// Typed key by key into an alias body: the identifier popup is open while an
// identifier name is typed ($mid, then $1's "$") and closed over the
// arguments, so the Return at the end starts a new line.
void TestCompletionPopups::argumentsAfterACall()
{
    QFETCH(bool, autoParen);
    QFETCH(QString, after);

    // Clears only IdentAutoCompleteParen for the row that types no closing parenthesis; every
    // other editor bit stays as init set it.
    editorOptions = autoParen ? 0x3f : 0x3f & ~IdentAutoCompleteParen;
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("¦")));
    const QString keys = QStringLiteral("var %x = $mid($1,2,3");
    QString open;
    for (const QChar key : keys) {
        f.type(QString(key));
        open += f.openCompleter() == f.view->identCompleter ? QLatin1Char('I') : QLatin1Char('-');
    }
    // Twenty marks for twenty keys: the nine of "var %x = " give -, $mid gives IIII, the ( closes
    // it (-), the $ of $1 reopens it (I), and 1,2,3 with its commas gives five -.
    QCOMPARE(open, QStringLiteral("---------IIII-I-----"));
    // With the popup closed, Return reaches the view and breaks the line; whether a ) follows the
    // caret depends on the row.
    f.type(QStringLiteral("\n"));
    QCOMPARE(f.state(), after);
    QVERIFY(!f.openCompleter());
}

// The list is sorted, holds the document's aliases, and is built even when
// the option keeps the popup closed.
void TestCompletionPopups::identifierPopupPrepared()
{
    // The first pass allows the popup and the second clears AutoCompleteIdent; both passes must
    // prepare the same sorted list.
    for (const bool shown : {true, false}) {
        completionOptions = shown ? 0xff : 0xff & ~AutoCompleteIdent;
        TypingFixture &f = window();
        // Two aliases, one after the caret and written with -l, so the list must draw names from
        // the whole document and not only from the caret's alias.
        f.setState(QStringLiteral("alias zebra {\n  echo ¦\n}\nalias -l apple { }"));
        f.type(QStringLiteral("$"));
        // Only visibility depends on the option; the prefix and the model are checked in both
        // passes.
        QCOMPARE(f.view->identCompleter->popup()->isVisible(), shown);
        QCOMPARE(f.view->identCompleter->completionPrefix(), QStringLiteral("$"));
        const QAbstractItemModel *list = f.view->identCompleter->model();
        QVERIFY(list);
        QStringList rows;
        // Reads the completer's whole model rather than the filtered popup, so every prepared row
        // is checked.
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->index(row, 0).data().toString();
        QStringList sorted = rows;
        // A sorted copy is compared with the original, so the model must already be in plain
        // string order, where the lone $ sorts first as the next check expects.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(rows, sorted);
        QCOMPARE(rows.first(), QStringLiteral("$"));
        QVERIFY(rows.contains(QStringLiteral("$zebra")) && rows.contains(QStringLiteral("$apple")));
        QCOMPARE(rows.count(QStringLiteral("$chan")), 2); // built-in with and without parameters
    }
}

void TestCompletionPopups::identifierChoiceWritesItsDiagnosticLine()
{
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo ¦")));
    // The test fails unless typing prints this exact debug line, which names the chosen $mid and
    // the typed $MI.
    QTest::ignoreMessage(QtDebugMsg, "=======> $mid : $MI");
    f.type(QStringLiteral("$MI\n"));
}

// Modifiers: the identifier and variable popups close on a key with Ctrl (or
// Alt, Meta) but not on Shift; the property popup closes on any.
void TestCompletionPopups::modifierKeys_data()
{
    // The key and modifiers are stored as ints; the test function rebuilds Qt::Key and
    // KeyboardModifiers from them.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("popup"); // open afterwards

    // An alias with one variable, so that %a has a row to show and the variable popup is open
    // before the modifier key arrives.
    const QString vars = QStringLiteral("alias a {\n  set %alpha 1\n  echo ¦\n}");
    const int ctrl = int(Qt::ControlModifier), shift = int(Qt::ShiftModifier), none = int(Qt::NoModifier);
    QTest::addRow("identifier, Ctrl+Home") << inAlias("echo ¦") << "$up" << int(Qt::Key_Home) << ctrl << int(NoPopup);
    QTest::addRow("identifier, Shift+End") << inAlias("echo ¦") << "$up" << int(Qt::Key_End) << shift
                                           << int(IdentPopup);
    QTest::addRow("variable, Ctrl+End") << vars << "%a" << int(Qt::Key_End) << ctrl << int(NoPopup);
    QTest::addRow("variable, Shift+End") << vars << "%a" << int(Qt::Key_End) << shift << int(VarPopup);
    QTest::addRow("property, Shift+End") << inAlias("echo $chan(#)¦") << ".t" << int(Qt::Key_End) << shift
                                         << int(NoPopup);
    QTest::addRow("property, End") << inAlias("echo $chan(#)¦") << ".t" << int(Qt::Key_End) << none
                                   << int(PropPopup);
}

void TestCompletionPopups::modifierKeys()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, popup);

    TypingFixture &f = window();
    f.setState(before);
    f.type(keys);
    // Precondition for every row: the keys must have opened some popup, or the check after the
    // modifier key would prove nothing.
    QVERIFY(f.openCompleter());
    f.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.openCompleter(), completerOf(f.view, Popup(popup)));
}

void TestCompletionPopups::variablePopup_data()
{
    QTest::addColumn<TypingFixture::Kind>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("rows"); // of the open popup; empty: none open

    const auto remote = TypingFixture::Remote;
    // The caret follows %beta and %alpha, and %alpha also appears on the set line; most rows start
    // from this text.
    const QString three = QStringLiteral("alias a {\n  set %alpha 1\n  echo %beta %alpha ¦\n}");
    // %alpha appears twice in the block but is listed once, and the rows come out in the order
    // %alpha, %beta.
    QTest::addRow("names of the block, once each") << remote << three << "%" << "alias a {\n  set %alpha 1\n  echo %beta %alpha %¦\n}"
                                                   << QStringList{"%alpha", "%beta"};
    QTest::addRow("typing narrows") << remote << three << "%b" << "alias a {\n  set %alpha 1\n  echo %beta %alpha %b¦\n}"
                                    << QStringList{"%beta"};
    QTest::addRow("Return inserts the rest") << remote << three << "%b\n"
                                             << "alias a {\n  set %alpha 1\n  echo %beta %alpha %beta¦\n}"
                                             << QStringList{};
    // %AL matches %alpha with case ignored; the typed capitals stay in the text, and the popup
    // stays open.
    QTest::addRow("matching ignores case, Shift kept") << remote << three << "%AL"
                                                       << "alias a {\n  set %alpha 1\n  echo %beta %alpha %AL¦\n}"
                                                       << QStringList{"%alpha"};
    QTest::addRow("Backspace to the lone %%") << remote << three << "%b\b"
                                             << "alias a {\n  set %alpha 1\n  echo %beta %alpha %¦\n}"
                                             << QStringList{"%alpha", "%beta"};
    // Backspacing the lone % restores the starting text exactly and leaves no popup open.
    QTest::addRow("Backspace over the %% closes") << remote << three << "%\b" << three << QStringList{};
    QTest::addRow("Left closes") << remote << three << "%b←" << "alias a {\n  set %alpha 1\n  echo %beta %alpha %¦b\n}"
                                 << QStringList{};
    QTest::addRow("a space closes") << remote << three << "% " << "alias a {\n  set %alpha 1\n  echo %beta %alpha % ¦\n}"
                                    << QStringList{};
    QTest::addRow("a space, then Return starts a line")
        << remote << three << "% \n" << "alias a {\n  set %alpha 1\n  echo %beta %alpha % \n  ¦\n}" << QStringList{};
    // A ), a comma, a ( or a { each ends the name and closes the popup, and the character goes
    // into the text after the %.
    QTest::addRow("a ) closes") << remote << inAlias("set %x 1 | echo $upper(¦") << "%)"
                                << inAlias("set %x 1 | echo $upper(%)¦") << QStringList{};
    QTest::addRow("a comma closes") << remote << inAlias("set %x 1 | echo $upper(¦)") << "%,"
                                    << inAlias("set %x 1 | echo $upper(%,¦)") << QStringList{};
    QTest::addRow("a ( closes") << remote << inAlias("set %x 1 | echo ¦") << "%("
                                << inAlias("set %x 1 | echo %(¦") << QStringList{};
    QTest::addRow("a { closes") << remote << inAlias("set %x 1 | echo ¦") << "%{"
                                << inAlias("set %x 1 | echo %{¦") << QStringList{};
    QTest::addRow("%% before a name opens nothing") << remote << inAlias("set %x 1 | echo ¦abc") << "%"
                                                   << inAlias("set %x 1 | echo %¦abc") << QStringList{};
    // Names come from the whole alias, including lines below the caret. %Zed and %zed are two rows
    // because their case differs. The bare % in the if test is no name, and %other from alias b is
    // not listed.
    QTest::addRow("lines below the caret, letter case apart, no bare %%")
        << remote << "alias a {\n  echo ¦\n  if (% == 1) { set %Zed 1 }\n  set %zed 2\n}\nalias b { set %other 1 }"
        << "%" << "alias a {\n  echo %¦\n  if (% == 1) { set %Zed 1 }\n  set %zed 2\n}\nalias b { set %other 1 }"
        << QStringList{"%Zed", "%zed"};
    // For a one-line alias only its own line is read, so %block from the alias above is left out.
    QTest::addRow("a one-liner lists its own line")
        << remote << "alias a {\n  set %block 1\n}\nalias one set %one 1 | echo ¦" << "%"
        << "alias a {\n  set %block 1\n}\nalias one set %one 1 | echo %¦" << QStringList{"%one"};
    QTest::addRow("no names: nothing shown") << remote << inAlias("echo ¦") << "%" << inAlias("echo %¦")
                                             << QStringList{};
    // The set line before the $& group belongs to the same alias, so %first is offered on the
    // group's second line.
    QTest::addRow("second line of a $& group") << remote << inAlias("set %first 1\n  " + group + "¦") << "%"
                                               << inAlias("set %first 1\n  " + group + "%¦")
                                               << QStringList{"%first"};
    // An alias-file window has no alias keyword; only %one from the caret's block is offered, not
    // %two from b.
    QTest::addRow("alias file") << TypingFixture::AliasFile << "a {\n  set %one 1\n  echo ¦\n}\nb set %two 2" << "%"
                                << "a {\n  set %one 1\n  echo %¦\n}\nb set %two 2" << QStringList{"%one"};
}

void TestCompletionPopups::variablePopup()
{
    QFETCH(TypingFixture::Kind, kind);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QStringList, rows);

    // Uses the fixture of the row's kind, so the alias-file row gets a window of its own.
    TypingFixture &f = window(kind);
    f.setState(before);
    f.type(keys);
    checkResult(f, after, f.view->varCompleter, rows);
}

// With AutoCompleteVar clear "%" prepares the list but shows nothing; an open
// popup follows the typing whatever the option says.
void TestCompletionPopups::variablePopupFollowsTypingWithOptionClear()
{
    // The option is cleared after setState and before the %, so only the typing sees it cleared.
    TypingFixture &f = window();
    f.setState(QStringLiteral("alias a {\n  set %alpha 1\n  echo ¦\n}"));
    completionOptions &= ~AutoCompleteVar;
    f.type(QStringLiteral("%"));
    QVERIFY(!f.openCompleter());
    QCOMPARE(f.view->varCompleter->completionPrefix(), QStringLiteral("%"));
    // One row, %alpha, the alias's only variable: the list is prepared even though nothing is
    // shown.
    QCOMPARE(f.view->varCompleter->model()->rowCount(), 1);

    completionOptions = 0xff;
    // Backspace removes the %, and a new % typed with the option set opens the popup.
    f.type(QStringLiteral("\b%"));
    QCOMPARE(f.openCompleter(), f.view->varCompleter);
    // Clearing the option while the popup is open does not close it; the next letter narrows the
    // prefix to %a.
    completionOptions &= ~AutoCompleteVar;
    f.type(QStringLiteral("a"));
    QCOMPARE(f.openCompleter(), f.view->varCompleter);
    QCOMPARE(f.view->varCompleter->completionPrefix(), QStringLiteral("%a"));
}

// An input method's text reaches the view without a key; the open popup
// follows it as it follows typed letters.
void TestCompletionPopups::popupFollowsInputMethodText_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("rows"); // of the open popup; empty: none open

    QTest::addRow("letters narrow") << "al" << "alias a {\n  set %alpha %beta\n  echo %al¦\n}"
                                    << QStringList{"%alpha"};
    // Non-ASCII letters narrow the filter too; no variable begins with them, so no row is left and
    // the popup is closed.
    QTest::addRow("non-ASCII letters") << "\u00e9t\u00e9" << "alias a {\n  set %alpha %beta\n  echo %\u00e9t\u00e9¦\n}"
                                       << QStringList{};
    // A commit holding a space and then a letter closes the popup, as a typed space would.
    QTest::addRow("a space closes") << " \u4e16" << "alias a {\n  set %alpha %beta\n  echo % \u4e16¦\n}"
                                    << QStringList{};
}

void TestCompletionPopups::popupFollowsInputMethodText()
{
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(QStringList, rows);

    TypingFixture &f = window();
    f.setState(QStringLiteral("alias a {\n  set %alpha %beta\n  echo ¦\n}"));
    f.type(QStringLiteral("%"));
    // Precondition: the popup is open with both names before the input method text arrives.
    QCOMPARE(f.popupRows(), QStringList({"%alpha", "%beta"}));
    // An event carrying only a commit string, sent straight to the view, so no key event passes
    // through the popup's key handling.
    QInputMethodEvent input;
    input.setCommitString(commit);
    QApplication::sendEvent(f.view, &input);
    checkResult(f, after, f.view->varCompleter, rows);
}

void TestCompletionPopups::propertyPopup_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("rows"); // of the open popup; empty: none open

    const quint32 all = 0xff;
    // The sixteen properties offered after $chan(...), in the order the popup lists them; the rows
    // compare this order exactly.
    const QStringList chan = {"topic", "mode", "key",  "limit", "ial", "logfile", "stamp", "status",
                              "inwho", "wid",  "cid",  "hwnd",  "ibl", "iel",     "iil",   "idle"};
    QTest::addRow("after a call") << inAlias("echo $chan(#)¦") << "." << all << inAlias("echo $chan(#).¦") << chan;
    QTest::addRow("after $$") << inAlias("echo $$chan(#)¦") << "." << all << inAlias("echo $$chan(#).¦") << chan;
    // The filter keeps the full list's order: the rows starting with i, in their original order.
    QTest::addRow("typing narrows") << inAlias("echo $chan(#)¦") << ".i" << all << inAlias("echo $chan(#).i¦")
                                    << QStringList{"ial", "inwho", "ibl", "iel", "iil", "idle"};
    QTest::addRow("Return inserts the rest") << inAlias("echo $chan(#)¦") << ".lo\n" << all
                                             << inAlias("echo $chan(#).logfile¦") << QStringList{};
    // A capital letter closes the property popup, since Shift counts as a modifier here; the T
    // stays in the text.
    QTest::addRow("a capital (Shift) closes") << inAlias("echo $chan(#)¦") << ".T" << all
                                              << inAlias("echo $chan(#).T¦") << QStringList{};
    QTest::addRow("Escape closes") << inAlias("echo $chan(#)¦") << ".\x1b" << all << inAlias("echo $chan(#).¦")
                                   << QStringList{};
    QTest::addRow("a comma closes") << inAlias("echo $chan(#)¦") << ".t," << all << inAlias("echo $chan(#).t,¦")
                                    << QStringList{};
    // Each of these rows types a dot where no list applies: no call parentheses, a property
    // already present, the caret inside the parentheses, an identifier without properties, or an
    // unknown one.
    QTest::addRow("no parentheses: nothing") << inAlias("echo $me¦") << "." << all << inAlias("echo $me.¦")
                                             << QStringList{};
    QTest::addRow("has a property: nothing") << inAlias("echo $chan(#).topic¦") << "." << all
                                             << inAlias("echo $chan(#).topic.¦") << QStringList{};
    QTest::addRow("inside the parentheses: nothing") << inAlias("echo $chan(#¦)") << "." << all
                                                     << inAlias("echo $chan(#.¦)") << QStringList{};
    QTest::addRow("no properties: nothing") << inAlias("echo $upper(a)¦") << "." << all
                                            << inAlias("echo $upper(a).¦") << QStringList{};
    QTest::addRow("unknown identifier: nothing") << inAlias("echo $nothing(a)¦") << "." << all
                                                 << inAlias("echo $nothing(a).¦") << QStringList{};
    QTest::addRow("option clear") << inAlias("echo $chan(#)¦") << "." << (all & ~AutoCompleteIdentProp)
                                  << inAlias("echo $chan(#).¦") << QStringList{};
    // stamp and status are the two properties beginning with st.
    QTest::addRow("second line of a $& group") << inAlias(group + "$chan(#)¦") << ".st" << all
                                               << inAlias(group + "$chan(#).st¦") << QStringList{"stamp", "status"};
}

void TestCompletionPopups::propertyPopup()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(quint32, options);
    QFETCH(QString, after);
    QFETCH(QStringList, rows);

    completionOptions = options;
    TypingFixture &f = window();
    f.setState(before);
    f.type(keys);
    checkResult(f, after, f.view->propCompleter, rows);
}

void TestCompletionPopups::propertyPopupStandsWhereTheDotGoes()
{
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo $chan(#)¦")));
    // The caret's bottom-left corner in global coordinates, taken before the dot is typed, so it
    // marks where the dot goes.
    const QPoint below = f.view->mapToGlobal(f.view->cursorRect().bottomLeft());
    f.type(QStringLiteral("."));
    QAbstractItemView *popup = f.view->propCompleter->popup();
    QVERIFY(popup->isVisible());
    // The popup's left edge lines up with the dot, its top is at or below the caret line, and it
    // is at least as wide as its column's contents need.
    QCOMPARE(popup->geometry().left(), below.x());
    QVERIFY(popup->geometry().top() >= below.y());
    QVERIFY(popup->width() >= popup->sizeHintForColumn(0));
}

void TestCompletionPopups::popupsPlacedInsideTheView_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys"); // "^K": Ctrl+K
    QTest::addColumn<bool>("above");   // of the caret's line, for want of room below

    // Sixty-one lines before the caret (the set line, then echo 0 to echo 59), so the caret ends
    // on the view's last lines, where a popup must open above it.
    QStringList lines{QStringLiteral("set %alpha 1")};
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("echo %1").arg(i);
    const QString many = lines.join(QLatin1String("\n  ")) + QStringLiteral("\n  ");
    // Three hundred x's before the caret push it toward the right edge, where the popup has to be
    // kept inside the view.
    const QString wide = QStringLiteral("set %alpha 1 | echo ") + QString(300, QLatin1Char('x')) + QLatin1Char(' ');
    // For each popup kind, the text before the caret and the keys that open it; the test function
    // sends ^K as Ctrl+K.
    const struct {
        const char *name;
        const char *text; // before the caret
        const char *keys;
    } popups[] = {
        {"identifier", "echo ", "$"},
        {"variable", "echo ", "%"},
        {"property", "echo $chan(#)", "."},
        {"colour", "echo ", "^K"},
    };
    // Three rows per popup kind: first line, last lines, right edge. Each text starts with set
    // %alpha 1, so the variable popup always has a row to show.
    for (const auto &p : popups) {
        const QString at = QLatin1String(p.text) + QStringLiteral("¦");
        QTest::addRow("%s, first line", p.name) << inAlias(QStringLiteral("set %alpha 1 | ") + at) << p.keys << false;
        QTest::addRow("%s, last line in view", p.name) << inAlias(many + at) << p.keys << true;
        QTest::addRow("%s, right edge", p.name) << inAlias(wide + at) << p.keys << false;
    }
}

// Each popup opens wholly inside the view's text area and gutter: below the
// caret's line, or above it on the last lines.
void TestCompletionPopups::popupsPlacedInsideTheView()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(bool, above);

    TypingFixture &f = window();
    f.setState(before);
    // The caret rectangle in global coordinates, taken before the keys that open the popup.
    const QRect caret(f.view->mapToGlobal(f.view->cursorRect().topLeft()), f.view->cursorRect().size());
    if (keys == QLatin1String("^K"))
        f.key(Qt::Key_K, Qt::ControlModifier);
    else
        f.type(keys);
    QCompleter *completer = f.openCompleter();
    QVERIFY(completer);
    const QWidget *popup = completer->popup();
    // The allowed area is the viewport stretched left to the contents' left edge, which takes in
    // the gutter, then mapped to global coordinates to compare with the popup.
    QRect view = f.view->viewport()->geometry();
    view.setLeft(f.view->contentsRect().left());
    const QRect area(f.view->mapToGlobal(view.topLeft()), view.size());
    // On failure, the message gives the popup's position and size.
    QVERIFY2(area.contains(popup->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                              .arg(popup->x())
                                                              .arg(popup->y())
                                                              .arg(popup->width())
                                                              .arg(popup->height())));
    // On the last lines the popup's bottom must lie above the caret's top; elsewhere its top must
    // be at or below the caret's bottom.
    if (above)
        QVERIFY(popup->geometry().bottom() < caret.top());
    else
        QVERIFY(popup->geometry().top() >= caret.bottom());
}

void TestCompletionPopups::propertyListPreparedWithOptionClear()
{
    // Only the property flag is cleared, so the dot builds the list without showing it.
    completionOptions &= ~AutoCompleteIdentProp;
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo $chan(#)¦")));
    f.type(QStringLiteral("."));
    QVERIFY(!f.openCompleter());
    const QAbstractItemModel *list = f.view->propCompleter->model();
    // The prepared model is a child of the completer, which therefore owns it.
    QCOMPARE(list->parent(), f.view->propCompleter);
    // Sixteen rows, the length of the $chan list in propertyPopup_data; the prefix stays empty
    // because nothing follows the dot yet.
    QCOMPARE(list->rowCount(), 16);
    QCOMPARE(f.view->propCompleter->completionPrefix(), QString());
}

// The colour popup keeps its prefix 0x03 while digits are typed, so it keeps
// offering every code; a chosen code goes in after what was typed.
void TestCompletionPopups::colorPopup()
{
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo ¦")));
    // Ctrl+K inserts the 0x03 character, shown as ^K in states, and opens the colour popup.
    f.key(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(f.state(), inAlias(QStringLiteral("echo ^K¦")));
    QCOMPARE(f.openCompleter(), f.view->colorCompleter);
    // The full list's row count, checked again after the digit to show that typing digits does not
    // filter the list.
    QCOMPARE(f.popupRows().size(), 702);
    f.type(QStringLiteral("1"));
    QCOMPARE(f.openCompleter(), f.view->colorCompleter);
    QCOMPARE(f.view->colorCompleter->completionPrefix(), QString(QChar(0x03)));
    QCOMPARE(f.popupRows().size(), 702);
    QAbstractItemView *popup = f.view->colorCompleter->popup();
    // Finds the row for code 04 by its text and makes it current through the completion model,
    // which is the model the popup shows.
    const int row = f.popupRows().indexOf(QString(QChar(0x03)) + QStringLiteral("04"));
    popup->setCurrentIndex(f.view->colorCompleter->completionModel()->index(row, 0));
    f.type(QStringLiteral("\n"));
    // Worked through: ^K, the typed 1, then the chosen 04, giving ^K104 with the popup closed.
    QCOMPARE(f.state(), inAlias(QStringLiteral("echo ^K104¦")));
    QVERIFY(!f.openCompleter());

    // A second Ctrl+K reopens the popup; Escape closes it and leaves the new 0x03 in the text.
    f.key(Qt::Key_K, Qt::ControlModifier);
    f.type(QStringLiteral("\x1b"));
    QVERIFY(!f.openCompleter());
    QCOMPARE(f.state(), inAlias(QStringLiteral("echo ^K104^K¦")));
}

// The colour popup offers codes for the 0x03 in front of the caret. A key
// that takes that code away, puts the caret before it or types on past its
// numbers closes the popup, so that Return then breaks the line instead of
// putting the digits of a code, without the code, into the script.
void TestCompletionPopups::colorPopupClosesWithItsCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after"); // the key, then Return

    // Each after shows the key's effect followed by Return; where the key closed the popup, Return
    // breaks the line and indents the next one.
    QTest::addRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier) << inAlias("echo x \n  ¦");
    // Undo and Backspace both remove the ^K, so only "echo x " and the line break remain.
    QTest::addRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << inAlias("echo x \n  ¦");
    // Left puts the caret before the ^K, so the line breaks in front of it.
    QTest::addRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << inAlias("echo x \n  ¦^K");
    QTest::addRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << inAlias("echo x ^K \n  ¦");
    QTest::addRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << inAlias("echo x ^Ka\n  ¦");
    // A digit leaves the code in front of the caret: Return chooses a code.
    QTest::addRow("digit") << int(Qt::Key_1) << int(Qt::NoModifier) << inAlias("echo x ^K10¦");
    // Like the digit row, the comma row ends without a line break: the Return inserted characters
    // after the comma instead of breaking the line.
    QTest::addRow("comma") << int(Qt::Key_Comma) << int(Qt::NoModifier) << inAlias("echo x ^K,0¦");
}

void TestCompletionPopups::colorPopupClosesWithItsCode()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    TypingFixture &f = window();
    // The caret follows a space, so each row shows where the line breaks relative to it and to the
    // code.
    f.setState(inAlias(QStringLiteral("echo x ¦")));
    f.key(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(f.openCompleter(), f.view->colorCompleter);
    f.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // If the row's key closed the popup, this Return breaks the line; if the popup is still open,
    // it chooses a row.
    f.type(QStringLiteral("\n"));
    QCOMPARE(f.state(), after);
    // Either way, no popup may be left open.
    QVERIFY(!f.openCompleter());
}

// Undo after a choice takes back what the choice put in (with an identifier's
// "()"), not the typed prefix with it; Redo puts it back. Keys "^K" are Ctrl+K.
void TestCompletionPopups::choiceIsAnUndoStepOfItsOwn_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("undone");

    // Undo takes $left's "ft()" away together, leaving the typed $le; the typed letters are a
    // separate step.
    QTest::addRow("identifier with its ()") << inAlias("echo ¦") << "$le\n" << inAlias("echo $left(¦)")
                                            << inAlias("echo $le¦");
    QTest::addRow("variable") << inAlias("set %count 1 | echo ¦") << "%co\n" << inAlias("set %count 1 | echo %count¦")
                              << inAlias("set %count 1 | echo %co¦");
    QTest::addRow("property") << inAlias("echo $chan(#)¦") << ".lo\n" << inAlias("echo $chan(#).logfile¦")
                              << inAlias("echo $chan(#).lo¦");
    // Typing 1 and Return chooses a code, giving ^K10; Undo leaves ^K1 as it was typed.
    QTest::addRow("colour code") << inAlias("echo ¦") << "^K1\n" << inAlias("echo ^K10¦") << inAlias("echo ^K1¦");
}

void TestCompletionPopups::choiceIsAnUndoStepOfItsOwn()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    QFETCH(QString, undone);

    TypingFixture &f = window();
    f.setState(before);
    // A leading ^K is sent as Ctrl+K and cut from the keys, because the rest are typed as text.
    if (keys.startsWith(QLatin1String("^K"))) {
        f.key(Qt::Key_K, Qt::ControlModifier);
        keys.remove(0, 2);
    }
    f.type(keys);
    QCOMPARE(f.state(), chosen);
    // Ctrl+Z through the fixture must undo only the choice.
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.state(), undone);
    f.view->redo();
    // Redo is called on the view directly and only the plain text is compared, so the expected
    // text drops the ¦ (0xA6) marker and turns ^K back into the 0x03 the view holds.
    QCOMPARE(f.view->toPlainText(), QString(chosen).remove(QChar(0xA6)).replace(QLatin1String("^K"), QChar(0x03)));
}

// Nothing in the workbench opens the COM popup; the test opens it as a
// trigger would, then types.
void TestCompletionPopups::comPopup_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("rows"); // of the open popup; empty: none open

    const quint32 all = 0xff;
    // The popup filters by the word at the caret after comopen and its name, so WScript.S leaves
    // one row.
    QTest::addRow("comopen: the word at the caret")
        << inAlias("comopen x WScript.¦") << "S" << all << inAlias("comopen x WScript.S¦") << QStringList{"WScript.Shell"};
    QTest::addRow("letter case ignored") << inAlias("comopen x wscript.¦") << "n" << all
                                         << inAlias("comopen x wscript.n¦") << QStringList{"WScript.Network"};
    QTest::addRow("Return inserts at the word's end")
        << inAlias("comopen x Shell.UI¦") << "H\n" << all << inAlias("comopen x Shell.UIHelper¦") << QStringList{};
    // Backspace narrows the word to Shell.A with the caret before the last p; Return replaces
    // through to the word's end, so that p is not left behind.
    QTest::addRow("Return inserts at the word's end, caret inside it")
        << inAlias("comopen x Shell.Ap¦p") << "\b\n" << all << inAlias("comopen x Shell.Application¦") << QStringList{};
    // A switch-like / and . before the command, and upper case, still count as comopen; two rows
    // begin with the typed word.
    QTest::addRow("switch and prefix characters") << inAlias("/.COMOPEN obj VirtualBox.S¦") << "e" << all
                                                  << inAlias("/.COMOPEN obj VirtualBox.Se¦")
                                                  << QStringList{"VirtualBox.Session", "VirtualBox.Session.1"};
    QTest::addRow("second command of a line") << inAlias("echo a | comopen x Scripting.D¦") << "i" << all
                                              << inAlias("echo a | comopen x Scripting.Di¦")
                                              << QStringList{"Scripting.Dictionary"};
    // The popup hides when the caret's command is not comopen, including a later command after the
    // |.
    QTest::addRow("a command after the comopen: hidden") << inAlias("comopen x a | echo Shell.¦") << "E" << all
                                                         << inAlias("comopen x a | echo Shell.E¦") << QStringList{};
    QTest::addRow("not comopen: hidden") << inAlias("echo x WScript.¦") << "S" << all
                                         << inAlias("echo x WScript.S¦") << QStringList{};
    // A space after the object name, with no ProgID typed yet, leaves nothing to list.
    QTest::addRow("no ProgID yet: hidden") << inAlias("comopen x¦") << " " << all << inAlias("comopen x ¦")
                                           << QStringList{};
    // With AutoCompleteCom cleared, a popup that is already open still narrows.
    QTest::addRow("option clear: the prefix still follows") << inAlias("comopen x WScript.¦") << "S"
                                                             << (all & ~AutoCompleteCom)
                                                             << inAlias("comopen x WScript.S¦")
                                                             << QStringList{"WScript.Shell"};
    // A popup with no matching row closes, and Return then starts a line.
    QTest::addRow("no matching row closes") << inAlias("comopen x WScript.¦") << "Q" << (all & ~AutoCompleteCom)
                                            << inAlias("comopen x WScript.Q¦") << QStringList{};
    QTest::addRow("Return after it starts a line") << inAlias("comopen x WScript.¦") << "Q\n"
                                                   << (all & ~AutoCompleteCom)
                                                   << inAlias("comopen x WScript.Q\n  ¦") << QStringList{};
    QTest::addRow("Left closes") << inAlias("comopen x WScript.S¦") << "←" << all << inAlias("comopen x WScript.¦S")
                                 << QStringList{};
}

void TestCompletionPopups::comPopup()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(quint32, options);
    QFETCH(QString, after);
    QFETCH(QStringList, rows);

    // The row's flags are in place before the popup is opened and before any key.
    completionOptions = options;
    TypingFixture &f = window();
    f.setState(before);
    // Clears the prefix and opens the popup at the caret rectangle; the typed keys then set the
    // prefix from the word at the caret.
    f.view->comCompleter->setCompletionPrefix(QString());
    f.view->comCompleter->complete(f.view->cursorRect());
    QCOMPARE(f.openCompleter(), f.view->comCompleter);
    f.type(keys);
    checkResult(f, after, f.view->comCompleter, rows);
    // When rows remain, the first one is current, so Return chooses it.
    if (!rows.isEmpty())
        QCOMPARE(f.view->comCompleter->popup()->currentIndex().row(), 0);
}

void TestCompletionPopups::popupListReleasedWithTheNext()
{
    TypingFixture &f = window();
    f.setState(inAlias(QStringLiteral("echo ¦")));
    f.type(QStringLiteral("$"));
    // A QPointer turns null when its object is deleted, so it can watch the first list after the
    // completer gets a new one.
    const QPointer<QAbstractItemModel> first = f.view->identCompleter->model();
    QVERIFY(first);
    QCOMPARE(first->parent(), f.view->identCompleter);
    // Escape closes the popup, the space ends the word and the new $ prepares another list; the
    // first model must already be deleted, not kept until the completer goes.
    f.type(QStringLiteral("\x1b $"));
    QVERIFY(f.view->identCompleter->model());
    QVERIFY(first.isNull());
}

void TestCompletionPopups::emptyParens_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<QString>("after");

    const quint32 all = 0xff;
    // Backspace between an empty pair, or right after it, removes both parentheses.
    QTest::addRow("between the parentheses") << inAlias("echo $upper(¦)") << all << inAlias("echo $upper¦");
    QTest::addRow("after them") << inAlias("echo $upper()¦") << all << inAlias("echo $upper¦");
    // With AutoDeletionParen cleared, only the ( goes and the ) stays after the caret.
    QTest::addRow("option clear: only the (") << inAlias("echo $upper(¦)") << (all & ~AutoDeletionParen)
                                              << inAlias("echo $upper¦)");
    // The pair is not empty, so Backspace removes only the a.
    QTest::addRow("not empty") << inAlias("echo $upper(a¦)") << all << inAlias("echo $upper(¦)");
    QTest::addRow("nested") << inAlias("echo $upper($lower(¦))") << all << inAlias("echo $upper($lower¦)");
    // The caret follows the ) and a property comes after it, so only the ) is removed.
    QTest::addRow("with a property") << inAlias("echo $chan()¦.topic") << all << inAlias("echo $chan(¦.topic");
    // Parentheses with no identifier before them: only the ( goes.
    QTest::addRow("not an identifier") << inAlias("echo (¦)") << all << inAlias("echo ¦)");
    QTest::addRow("second line of a $& group") << inAlias(group + "$upper(¦)") << all << inAlias(group + "$upper¦");
    // The "(" stands on the line before: the rule reads only the caret's line.
    QTest::addRow("a call across the join") << "alias a {\n  echo $upper( $&\n¦)\n}" << all
                                            << "alias a {\n  echo $upper( $&¦)\n}";
}

void TestCompletionPopups::emptyParens()
{
    QFETCH(QString, before);
    QFETCH(quint32, options);
    QFETCH(QString, after);

    completionOptions = options;
    TypingFixture &f = window();
    f.setState(before);
    // One Backspace is the only key that every row types.
    f.type(QStringLiteral("\b"));
    QCOMPARE(f.state(), after);
}

// What the view would insert for its popups and tip, a read-only view never does.
void TestCompletionPopups::readOnlyViewUnchanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("slot"); // called with "choice" after the keys

    // A row either types keys that would insert text or open something in an editable view, or
    // types nothing and calls an insert slot by name with the text choice.
    QTest::addRow("( after an identifier") << inAlias("echo $addtok¦") << "(" << "";
    QTest::addRow("$") << inAlias("echo $ ¦") << "$" << "";
    QTest::addRow("%%") << inAlias("echo % ¦") << "%" << "";
    QTest::addRow(".") << inAlias("echo $chan(#)¦") << "." << "";
    QTest::addRow("Backspace in ()") << inAlias("echo $upper(¦)") << "\b" << "";
    QTest::addRow("property slot") << inAlias("echo $chan(#).¦") << "" << "insertIdentPropCompletion";
    QTest::addRow("variable slot") << inAlias("echo %¦") << "" << "insertVarCompletion";
    QTest::addRow("colour slot") << inAlias("echo ^K¦") << "" << "insertColorCompletion";
    QTest::addRow("COM slot") << inAlias("comopen x W¦") << "" << "insertComCompletion";
    QTest::addRow("identifier slot") << inAlias("echo $¦") << "" << "insertIdentCompletion";
}

void TestCompletionPopups::readOnlyViewUnchanged()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, slot);

    TypingFixture &f = window();
    f.setState(before);
    const QString text = f.view->toPlainText();
    f.view->setReadOnly(true);
    f.type(keys);
    // insertIdentCompletion takes a model index, so a one-row model offers $upper marked as taking
    // parameters, the case that would also add parentheses; the model lives until the end of the
    // function, past the call.
    QStandardItemModel identifiers;
    identifiers.appendRow(new QStandardItem(QStringLiteral("$upper")));
    identifiers.item(0)->setData(true, TakesParamsRole);
    const QByteArray name = slot.toLatin1();
    if (slot == QLatin1String("insertIdentCompletion"))
        QVERIFY(QMetaObject::invokeMethod(f.view, name.constData(), Q_ARG(QModelIndex, identifiers.index(0, 0))));
    else if (!slot.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(f.view, name.constData(), Q_ARG(QString, QStringLiteral("choice"))));
    // The read-only view must be unchanged: same text, no popup, no call tip, and its
    // parenAutoClosed flag still false.
    QCOMPARE(f.view->toPlainText(), text);
    QVERIFY(!f.openCompleter());
    QVERIFY(!f.view->callTip->isVisible());
    QVERIFY(!f.view->parenAutoClosed);
}

// The Q_OBJECT class is declared in this .cpp file, so its generated meta-object code is included
// right after it.
PENDRA_TEST_MAIN(TestCompletionPopups)
#include "tst_completionpopups.moc"
