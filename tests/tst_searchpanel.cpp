/*
 * Exercises the search, replace and go-to panels of both editor window kinds, with most rows run
 * once for a remote script window and once for an alias file window through the Kind column.
 * AnyWindow builds a bare window and reaches the members both classes share through a generic
 * lambda. OpenedDocument opens a written file in a shown, active MainWindow, so keys travel
 * through real focus and shortcuts. OccurrenceRecorder fills each block's MBlockData after every
 * change, so identifier and variable search have records until a test drops it for the window's
 * own checker. Slots are called by name with QMetaObject::invokeMethod, and results are read back
 * as "start-end" strings from the caret and from the extra selections that carry
 * ScriptSearch::matchFormat().
 */
#include "desktoplook.h"
#include "documenttext.h"
#include "gotovalidator.h"
#include "lineeditbtn.h"
#include "mainwindow.h"
#include "mblockdata.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "scriptsearch.h"
#include "testsupport.h"
#include "themestore.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Chooses which window a row builds: Remote makes an MdiChildEditor and AliasFile an
// MdiChildAliasEditor. Q_DECLARE_METATYPE below lets it serve as a test data column.
enum Kind { Remote, AliasFile };

// Stands in for the checker's occurrence records: after every change it records
// each "$name" (a run of "$" and the name, a call when "(" follows) and each
// "%name" of every line, identifier offsets counted from the start of the
// line's "$&" group as the checker counts them.
class OccurrenceRecorder : public QObject
{
public:
    // Connects before recording once, so records exist for the text already in the document and
    // are rebuilt after every later change. prepare builds one right after setPlainText for that
    // reason.
    explicit OccurrenceRecorder(QTextDocument *doc) : doc(doc)
    {
        connect(doc, &QTextDocument::contentsChanged, this, &OccurrenceRecorder::record);
        record();
    }

private:
    // Rescans every block on each change, so the work grows with the whole text, not with the
    // edit. A block without MBlockData gets a new one, which setUserData hands to the block. A
    // block that already has one keeps it and has only continues, idents and vars rewritten.
    void record()
    {
        // Matches one or more "$", the word characters after them and an optional "(" in group 1.
        // In "echo $me $menu $$me $me( x" it yields "$me" at 5-8, "$menu" at 9-14, "$$me" at 15-19
        // and "$me(" at 20-24, and only the last is flagged as a call.
        static const QRegularExpression ident(QStringLiteral("\\$+\\w*(\\()?"));
        // Matches a "%" and the word characters and dots after it, so "%x.y" is one record and a
        // lone "%" is a match of length one.
        static const QRegularExpression var(QStringLiteral("%[\\w.]*"));
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            MBlockData *data = blockData(b);
            if (!data) {
                data = new MBlockData;
                b.setUserData(data);
            }
            // The value 1 marks a line that ends in " $&".
            data->continues = b.text().endsWith(QLatin1String(" $&")) ? 1 : 0;
            data->idents.clear();
            data->vars.clear();
            // Added to identifier positions only; variable positions below stay counted from the
            // line's own start.
            const int offset = groupOffsetOfLine(b);
            for (auto it = ident.globalMatch(b.text()); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The call flag is true only when group 1 caught the "(", which is then part of
                // the recorded text and of its end.
                data->idents << IdentRec(m.captured(0), offset + m.capturedStart(), offset + m.capturedEnd(), -1,
                                         m.capturedLength(1) > 0, {}, false, false);
            }
            for (auto it = var.globalMatch(b.text()); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The last argument is true only for a bare "%", the one case where the match has
                // length one.
                data->vars << VarRec(m.captured(0), m.capturedStart(), m.capturedEnd(), m.capturedLength() == 1);
            }
        }
    }

    // Not owned: the document belongs to the view the recorder was made for.
    QTextDocument *doc;
};

// One window of either kind behind the members and slots the two share.
class AnyWindow
{
public:
    // Exactly one of remote and alias is set, and window points to the same object as its
    // QMainWindow base, which call() invokes slots on. The window has no parent and is deleted by
    // the destructor.
    explicit AnyWindow(Kind kind)
    {
        if (kind == Remote)
            window = remote = new MdiChildEditor(nullptr);
        else
            window = alias = new MdiChildAliasEditor(nullptr);
    }
    ~AnyWindow() { delete window; }

    // Calls f with the typed pointer of whichever kind was built, so one generic lambda reaches
    // the like-named members of both classes. The results of the two calls must be types that the
    // conditional operator can join.
    template<class F>
    auto both(F f) const
    {
        return remote ? f(remote) : f(alias);
    }
    // This is the main view, not a split view; every text, cursor and selection helper here works
    // on it.
    MslTextEditor *view() const { return both([](auto *w) { return w->mainView; }); }
    QTextDocument *doc() const { return view()->document(); }
    // The panels' fields, their panel built first when it was not yet.
    LineEditBtn *field() const
    {
        // Calling searchPanel() first is what makes searchEdit exist on a window whose panel was
        // never opened.
        return both([](auto *w) {
            w->searchPanel();
            return w->searchEdit;
        });
    }
    QLineEdit *replacement() const
    {
        return both([](auto *w) {
            w->searchPanel();
            return w->replaceEdit;
        });
    }
    // Unlike field(), this builds no panel. Each use here follows prepare, whose field() call has
    // already built it.
    QLabel *matches() const { return both([](auto *w) { return w->matchesLabel; }); }
    // Builds the go-to panel with gotoPanel() the same way, so gotoEdit can be read before
    // showGoto has run.
    QLineEdit *gotoEdit() const
    {
        return both([](auto *w) {
            w->gotoPanel();
            return w->gotoEdit;
        });
    }
    QRadioButton *lineRadio() const
    {
        return both([](auto *w) {
            w->gotoPanel();
            return w->lineRadio;
        });
    }
    // The search mode is read and written straight on the member, not through the menu, so setting
    // it runs no search pass.
    int mode() const { return both([](auto *w) { return w->searchMode; }); }
    void setMode(int m) { both([m](auto *w) { w->searchMode = m; }); }
    // Invokes a slot or invokable method by name with no arguments. QVERIFY fails the test when
    // the window has no such member.
    void call(const char *slot) { QVERIFY(QMetaObject::invokeMethod(window, slot)); }

    // Text, mode and field set without the field's own signals, so nothing runs before the slot under test.
    void prepare(const QString &text, int searchMode, const QString &find, const QString &with = QString())
    {
        view()->setPlainText(text);
        // Loading the text would otherwise count as a modification and an undo step. Clearing both
        // leaves isModified and isUndoAvailable to report only what the slot under test does.
        doc()->setModified(false);
        doc()->clearUndoRedoStacks();
        // reset deletes any earlier recorder, so only one listens; the new one records the fresh
        // text at once.
        recorder.reset(new OccurrenceRecorder(doc()));
        setMode(searchMode);
        // The blocker covers the find field only and lasts until the function returns; the
        // replacement text is set with its signals live.
        const QSignalBlocker blocker(field());
        field()->setText(find);
        replacement()->setText(with);
    }
    int count() const
    {
        const QString text = matches()->text();
        // 15 is the length of "Total Matches: ". A label reading "Total Matches: 3" gives 3; any
        // other label gives -1, so a count check fails instead of reading zero.
        return text.startsWith(QLatin1String("Total Matches: ")) ? text.mid(15).toInt() : -1;
    }
    // The match highlights in the view's extra selections, as "start-end".
    QStringList marks() const
    {
        // Keeps only selections whose format equals ScriptSearch::matchFormat(), leaving out the
        // view's own highlights, and keeps them in list order.
        QStringList list;
        for (const QTextEdit::ExtraSelection &s : view()->extraSelections())
            if (s.format == ScriptSearch::matchFormat())
                list << QStringLiteral("%1-%2").arg(s.cursor.selectionStart()).arg(s.cursor.selectionEnd());
        return list;
    }
    void select(int start, int end)
    {
        // The anchor goes to start and the position to end, so the caret ends at end. When start
        // equals end nothing is selected, and selection() reads back "p-p".
        QTextCursor c(doc());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        view()->setTextCursor(c);
    }
    QString selection() const
    {
        const QTextCursor c = view()->textCursor();
        // Uses the same normalized "start-end" form as marks(), so a bare caret at 3 reads "3-3".
        return QStringLiteral("%1-%2").arg(c.selectionStart()).arg(c.selectionEnd());
    }

    QMainWindow *window = nullptr;
    MdiChildEditor *remote = nullptr;
    MdiChildAliasEditor *alias = nullptr;
    // Null after a test resets it, which leaves identifier and variable records to the window's
    // own checker.
    QScopedPointer<OccurrenceRecorder> recorder;
};

// Gives the prefix of row tags, as in "remote next from start".
const char *name(Kind kind)
{
    return kind == Remote ? "remote" : "alias";
}

// A document window of the kind in a shown, active main window, its main
// view focused: keys go where a keyboard's go.
class OpenedDocument
{
public:
    template<class F>
    auto both(F f) const
    {
        return remote ? f(remote) : f(alias);
    }

    OpenedDocument(Kind kind, const QString &text)
    {
        // The fixture is started before any main window exists; writeFile below puts the text in a
        // file for the real open path to read.
        fixture.start();
        main.reset(new MainWindow);
        main->resize(900, 700);
        main->show();
        // The window is shown and made active so that QApplication::focusWidget() answers with the
        // widget a keyboard would reach, which is where key() and keys() send.
        QApplication::setActiveWindow(main.get());
        const QFileInfo file(fixture.writeFile(QStringLiteral("doc.mrc"), text));
        if (kind == Remote) {
            main->openScriptFile(file, false, 0);
            // The window just opened is taken as the last entry of the main window's list for its
            // kind.
            window = remote = main->editors.last();
        } else {
            main->openAliasFile(file, false, 0);
            window = alias = main->aliasEditors.last();
        }
        view = both([](auto *w) { return w->mainView; });
        // Focus on the main view is the starting state that panelKeys checks before its first key.
        view->setFocus();
    }
    ~OpenedDocument()
    {
        // The main window and all its editors are destroyed before fixture.finish() runs, not
        // after it as member order would do.
        main.reset();
        fixture.finish();
    }

    // The line of the navigator's current entry, -1 for none.
    int navigatorLine() const
    {
        const QComboBox *combo = both([](auto *w) { return w->blockCombo; });
        // Each entry's data holds its line number. With no current entry the combo's index is -1,
        // and so is the answer.
        return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
    }
    void tick()
    {
        // Sends the window a QTimerEvent carrying its own timerId, so the timer's work runs now,
        // synchronously, without waiting for the timer to fire.
        QTimerEvent event(both([](auto *w) { return w->timerId; }));
        QCoreApplication::sendEvent(window, &event);
    }
    // Keys to whatever has the focus, as a keyboard sends them.
    void keys(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Goes to whatever has focus at the moment of each call, so a key that moves focus sends
        // the next key elsewhere.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void clickButton(const QString &text)
    {
        // searchPanel() returns the search dock and builds it if needed. Every push button whose
        // text equals text is clicked, so the text must name a single button.
        QDockWidget *dock = both([](auto *w) { return w->searchPanel(); });
        for (QPushButton *b : dock->findChildren<QPushButton *>()) {
            if (b->text() == text)
                QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    // Declared first, so it is built before all other members and destroyed after them.
    WindowFixture fixture;
    std::unique_ptr<MainWindow> main;
    QMainWindow *window = nullptr;
    MdiChildEditor *remote = nullptr;
    MdiChildAliasEditor *alias = nullptr;
    MslTextEditor *view = nullptr;
};

} // namespace

// Lets Kind be used with QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestSearchPanel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once for every row that its _data slot adds.
    void marksReadInEveryTheme_data();
    void marksReadInEveryTheme();
    void panelKeys_data();
    void panelKeys();
    void gotoValidator_data();
    void gotoValidator();
    void gotoJump_data();
    void gotoJump();
    void gotoOffsetPastWideCharacters();
    void gotoFromTheSplitView();
    void gotoFieldTakesTheNextNumber_data();
    void gotoFieldTakesTheNextNumber();
    void navigatorFollowsEveryJump_data();
    void navigatorFollowsEveryJump();
    void navigatorOpensOnTheTextAsItIs();
    void navigatorStepsOnTheTextAsItIs_data();
    void navigatorStepsOnTheTextAsItIs();
    void expressionForm_data();
    void expressionForm();
    void counts_data();
    void counts();
    void countsFromCheckerRecords_data();
    void countsFromCheckerRecords();
    void marksAsTheStepsFindThem_data();
    void marksAsTheStepsFindThem();
    void marksFollowTheView();
    void marksFollowTheViewSideways_data();
    void marksFollowTheViewSideways();
    void markLimit_data();
    void markLimit();
    void repeatedRunsKeepOneSetOfMarks();
    void navigation_data();
    void navigation();
    void stepsVisitTheMarks_data();
    void stepsVisitTheMarks();
    void replace_data();
    void replace();
    void replaceAll_data();
    void replaceAll();
    void replaceLimit();
    void replaceAllIsOneUndoStep_data();
    void replaceAllIsOneUndoStep();
    void nothingToReplaceLeavesDocument_data();
    void nothingToReplaceLeavesDocument();
    void readOnlyViewIsNotEdited_data();
    void readOnlyViewIsNotEdited();
    void modeMenu_data();
    void modeMenu();
    void highlighterAndPin();
};

// With a 50-line document the top is 50. Numbers 1 to 50 are Acceptable; "0" and "" are
// Intermediate, since digits may still follow; anything no further key can turn into a valid line
// is Invalid.
void TestSearchPanel::gotoValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    // clang-format off
    QTest::addRow("top")              << "50"          << int(QValidator::Acceptable);
    QTest::addRow("inside")           << "7"           << int(QValidator::Acceptable);
    QTest::addRow("leading zero")     << "007"         << int(QValidator::Acceptable);
    QTest::addRow("above the top")    << "51"          << int(QValidator::Invalid);
    // It has two digits like "50" but is above it, and no added digit can bring it down, so it is
    // Invalid rather than Intermediate.
    QTest::addRow("same digits, above") << "99"        << int(QValidator::Invalid);
    // Beyond the range of int.
    QTest::addRow("overflow")         << "99999999999" << int(QValidator::Invalid);
    QTest::addRow("zero")             << "0"           << int(QValidator::Intermediate);
    QTest::addRow("empty")            << ""            << int(QValidator::Intermediate);
    // Both separators are refused, even though the window below is made under a German locale that
    // uses them.
    QTest::addRow("group separator")  << "1,0"         << int(QValidator::Invalid);
    QTest::addRow("dot separator")    << "1.0"         << int(QValidator::Invalid);
    QTest::addRow("sign")             << "+5"          << int(QValidator::Invalid);
    QTest::addRow("minus")            << "-1"          << int(QValidator::Invalid);
    QTest::addRow("space")            << " 5"          << int(QValidator::Invalid);
    // A digit from another script, refused like the rest.
    QTest::addRow("other digits")     << QString::fromUtf8("\u0663") << int(QValidator::Invalid);
    // clang-format on
}

// The window's field refuses what the table refuses, also in a locale with group separators.
void TestSearchPanel::panelKeys_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("keys"); // key sequences, or "text:" and what is typed
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("panel"); // the panel shown afterwards: "search", "goto" or ""
    QTest::addColumn<QString>("focus"); // "view", "find", "goto"; "" when not checked

    // "one two\ntwo one": "two" at 4-7 and 8-11; the second line starts at 8.
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        // clang-format off
        QTest::addRow("%s: F3 before any panel", k)       << kind << QStringList{"F3"} << "0-0" << "" << "view";
        QTest::addRow("%s: Shift+F3 before any panel", k) << kind << QStringList{"Shift+F3"} << "0-0" << "" << "view";
        QTest::addRow("%s: Esc before any panel", k)      << kind << QStringList{"Esc"} << "0-0" << "" << "view";
        QTest::addRow("%s: Ctrl+F", k)                    << kind << QStringList{"Ctrl+F"} << "0-0" << "search" << "find";
        // "two" is typed in the field; F3 then selects the first hit, 4-7, and focus goes back to
        // the view.
        QTest::addRow("%s: Ctrl+F, F3", k)                << kind << QStringList{"Ctrl+F", "text:two", "F3"}
                                                          << "4-7" << "search" << "view";
        // F3 twice goes to 4-7 and then 8-11; Shift+F3 steps back to 4-7.
        QTest::addRow("%s: F3, F3, Shift+F3", k)          << kind << QStringList{"Ctrl+F", "text:two", "F3", "F3", "Shift+F3"}
                                                          << "4-7" << "search" << "view";
        // Esc hides the panel, and the caret is still at 0.
        QTest::addRow("%s: Ctrl+F, Esc", k)               << kind << QStringList{"Ctrl+F", "text:two", "Esc"}
                                                          << "0-0" << "" << "view";
        QTest::addRow("%s: Ctrl+G", k)                    << kind << QStringList{"Ctrl+G"} << "0-0" << "goto" << "goto";
        QTest::addRow("%s: Ctrl+G, 2, Return", k)         << kind << QStringList{"Ctrl+G", "text:2", "Return"}
                                                          << "8-8" << "goto" << "view";
        QTest::addRow("%s: Ctrl+G, Esc", k)               << kind << QStringList{"Ctrl+G", "Esc"} << "0-0" << "" << "view";
        // Only one panel shows at a time: the later key's panel replaces the other and takes the
        // focus.
        QTest::addRow("%s: Ctrl+F, Ctrl+G", k)            << kind << QStringList{"Ctrl+F", "Ctrl+G"} << "0-0" << "goto" << "goto";
        QTest::addRow("%s: Ctrl+G, Ctrl+F", k)            << kind << QStringList{"Ctrl+G", "Ctrl+F"} << "0-0" << "search" << "find";
        // clang-format on
    }
}

// The panels' keys, pressed where the focus is in a shown main window, from a
// window whose panels were never opened.
void TestSearchPanel::panelKeys()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, keys);
    QFETCH(QString, selection);
    QFETCH(QString, panel);
    QFETCH(QString, focus);
    OpenedDocument d(kind, QStringLiteral("one two\ntwo one"));
    // Precondition: the opened document has put focus on its main view.
    QCOMPARE(QApplication::focusWidget(), d.view);
    // Each key sequence goes to whatever has focus at that step, so focus moved by an earlier key
    // decides where the next one lands.
    for (const QString &key : keys) {
        if (key.startsWith(QLatin1String("text:")))
            d.keys(key.mid(5));
        else
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
    }
    const QTextCursor c = d.view->textCursor();
    QCOMPARE(QStringLiteral("%1-%2").arg(c.selectionStart()).arg(c.selectionEnd()), selection);
    // A dock pointer is null while its panel was never built, which counts as not shown.
    const auto shows = [](const QDockWidget *dock) { return dock && dock->isVisible(); };
    QCOMPARE(d.both([&](auto *w) { return shows(w->searchDock); }), panel == QLatin1String("search"));
    QCOMPARE(d.both([&](auto *w) { return shows(w->gotoDock); }), panel == QLatin1String("goto"));
    if (focus == QLatin1String("view"))
        QCOMPARE(QApplication::focusWidget(), d.view);
    else if (focus == QLatin1String("find"))
        QCOMPARE(QApplication::focusWidget(), d.both([](auto *w) { return static_cast<QWidget *>(w->searchEdit); }));
    else if (focus == QLatin1String("goto"))
        QCOMPARE(QApplication::focusWidget(), d.both([](auto *w) { return static_cast<QWidget *>(w->gotoEdit); }));
}

void TestSearchPanel::gotoValidator()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    // The window is built under a German default locale, and the default is restored at once. The
    // validator must still report the C locale, so "1,0" and "1.0" are refused whatever the
    // locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AnyWindow w(Remote);
    QLocale::setDefault(before);
    w.window->show();
    // 49 lines of ";" plus a last one make 50 lines, the top checked below.
    w.view()->setPlainText(QStringLiteral(";\n").repeated(49) + QLatin1Char(';'));
    // showGoto builds the panel, and the check below expects its validator's top to equal the line
    // count.
    w.call("showGoto");
    auto *validator = w.gotoEdit()->findChild<GotoValidator *>();
    QVERIFY(validator);
    QCOMPARE(validator->top(), 50);
    QCOMPARE(validator->locale(), QLocale::c());
    QString text = input;
    // validate takes both arguments by reference; working on copies keeps input unchanged for the
    // typing check below.
    int pos = 0;
    QCOMPARE(int(validator->validate(text, pos)), state);

    // Typing stops at what the validator refuses.
    w.gotoEdit()->clear();
    for (const QChar c : input) {
        // A key press with text and no key code makes the line edit insert the text, with its
        // validator deciding. For "99" the first "9" goes in and the second is refused, so the
        // field reads "9".
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w.gotoEdit(), &key);
    }
    if (state == int(QValidator::Invalid))
        QVERIFY(w.gotoEdit()->text() != input);
    else
        QCOMPARE(w.gotoEdit()->text(), input);
}

void TestSearchPanel::gotoJump_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("position");
    const QString text = QStringLiteral(";a\n;bc\n;def"); // lines start at 0, 3 and 7; the end is 11
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        // clang-format off
        QTest::addRow("%s line 2", k)            << kind << true  << "2"  << 3;
        QTest::addRow("%s line 1", k)            << kind << true  << "1"  << 0;
        QTest::addRow("%s last line", k)         << kind << true  << "3"  << 7;
        QTest::addRow("%s beyond last line", k)  << kind << true  << "9"  << 7;
        // An empty field jumps to position 0 in both units.
        QTest::addRow("%s empty, line", k)       << kind << true  << ""   << 0;
        // Offsets are counted from 1, so offset 1 is position 0 and offset 5 is 4. Offset 12 is
        // the end, 11, and anything above it clamps there.
        QTest::addRow("%s offset 1", k)          << kind << false << "1"  << 0;
        QTest::addRow("%s offset 5", k)          << kind << false << "5"  << 4;
        QTest::addRow("%s offset at the end", k) << kind << false << "12" << 11;
        QTest::addRow("%s beyond the end", k)    << kind << false << "40" << 11;
        QTest::addRow("%s empty, offset", k)     << kind << false << ""   << 0;
        // clang-format on
    }
    // Remote only: the caret sits in a horizontal split view when the jump is made, yet the main
    // view is the one that moves.
    QTest::addRow("remote split view had the cursor") << Remote << true << "3" << 7;
}

// The "Go" button jumps with whatever the field holds; the main view always moves.
void TestSearchPanel::gotoJump()
{
    QFETCH(Kind, kind);
    QFETCH(bool, lines);
    QFETCH(QString, field);
    QFETCH(int, position);
    AnyWindow w(kind);
    w.view()->setPlainText(QStringLiteral(";a\n;bc\n;def"));
    // The caret starts at 5, so a jump to 0 shows as a move.
    QTextCursor c = w.view()->textCursor();
    c.setPosition(5);
    w.view()->setTextCursor(c);
    // For the split row, the split view gets the same caret and must be the current editor, so the
    // jump starts from it.
    if (QByteArray(QTest::currentDataTag()).contains("split")) {
        w.call("split_horizontally");
        w.remote->splitView->setTextCursor(c);
        QCOMPARE(w.remote->currentEditor(), w.remote->splitView);
    }
    w.call("showGoto");
    // Offset mode is chosen by checking every radio button of the panel except the line one.
    if (!lines) {
        for (QRadioButton *b : w.gotoEdit()->parentWidget()->findChildren<QRadioButton *>())
            b->setChecked(b != w.lineRadio());
    }
    w.gotoEdit()->setText(field);
    QPushButton *go = nullptr;
    // If several push buttons are labelled "Go", the last one is kept.
    for (QPushButton *b : w.gotoEdit()->parentWidget()->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Go"))
            go = b;
    QVERIFY(go);
    go->click();
    QCOMPARE(w.view()->textCursor().position(), position);
    // A jump leaves a bare caret with no selection.
    QVERIFY(!w.view()->textCursor().hasSelection());
}

// Offsets count positions as "You are at" shows them, also after an emoji (two
// positions, one caret step) and a letter with a combining accent; an offset
// between such a character's parts goes back to its start.
void TestSearchPanel::gotoOffsetPastWideCharacters()
{
    // The text is "echo ", an emoji that takes two UTF-16 positions, " e" with a combining accent
    // after it, "t", an accented letter and " ok", all in one block.
    const QString text = QStringLiteral("echo ") + QString::fromUtf8("\xF0\x9F\x98\x80 e\xCC\x81t\xC3\xA9 ok");
    for (Kind kind : {Remote, AliasFile}) {
        OpenedDocument opened(kind, text);
        opened.key(Qt::Key_G, Qt::ControlModifier);
        QLineEdit *field = opened.both([](auto *w) { return w->gotoEdit; });
        QCOMPARE(QApplication::focusWidget(), field);
        // Checks every radio button except the line one, which puts the panel in offset units.
        for (QRadioButton *b : field->parentWidget()->findChildren<QRadioButton *>())
            b->setChecked(b != opened.both([](auto *w) { return w->lineRadio; }));
        const auto jump = [&](const QString &offset) {
            field->setText(offset);
            QVERIFY(QMetaObject::invokeMethod(opened.window, "runGoto"));
        };
        const QTextLayout *layout = opened.view->document()->begin().layout();
        // Also goes one past the end. Offset N asks for position N-1, walked back to a valid caret
        // place of the layout. The emoji sits at 5 and 6, so offset 7 asks for 6, which falls
        // inside it, and goes back to 5. Offset 10 asks for 9, between the "e" and its accent, and
        // goes back to 8.
        for (int offset = 1; offset <= text.size() + 1; ++offset) {
            jump(QString::number(offset));
            int expected = offset - 1;
            while (!layout->isValidCursorPosition(expected))
                --expected;
            QCOMPARE(opened.view->textCursor().position(), expected);
        }
        // Each place of the caret, read from the panel, takes it back there.
        QTextCursor caret(opened.view->document());
        // PreviousCharacter steps over a whole emoji or a letter with its accent, so every place
        // visited is one the caret can stand on.
        for (caret.movePosition(QTextCursor::End); !caret.atStart(); caret.movePosition(QTextCursor::PreviousCharacter)) {
            opened.view->setTextCursor(caret);
            const QString at = opened.both([](auto *w) { return w->youAreAtLabel->text(); });
            // The caret is moved away first, so a jump that did nothing would fail the check.
            opened.view->moveCursor(QTextCursor::Start);
            jump(at);
            QCOMPARE(opened.view->textCursor().position(), caret.position());
        }
    }
}

// Ctrl+G with the caret in the focused split view: the panel shows where that
// caret stands, in either unit, and the field takes any number up to the end.
void TestSearchPanel::gotoFromTheSplitView()
{
    const QString text = QStringLiteral("alias a {\n  echo one\n  echo two\n}\n");
    OpenedDocument opened(Remote, text);
    MdiChildEditor *w = opened.remote;
    QVERIFY(QMetaObject::invokeMethod(w, "split_horizontally"));
    w->splitView->setFocus();
    QTextCursor caret(w->splitView->document());
    caret.setPosition(12); // line 2
    w->splitView->setTextCursor(caret);
    opened.key(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), w->gotoEdit);
    // The labels follow the caret of the split view, which has the focus, not the main view's
    // caret.
    QCOMPARE(w->youAreAtLabel->text(), QStringLiteral("2"));
    QCOMPARE(w->furthestLabel->text(), QStringLiteral("5"));
    // "4" is within the five lines, so it goes into the field.
    opened.keys(QStringLiteral("4"));
    QCOMPARE(w->gotoEdit->text(), QStringLiteral("4"));

    QRadioButton *offset = nullptr;
    for (QRadioButton *b : w->gotoDock->findChildren<QRadioButton *>())
        if (b != w->lineRadio)
            offset = b;
    // In offset units the caret at 12 shows as 13, and the furthest place is one past the text's
    // size.
    QTest::mouseClick(offset, Qt::LeftButton);
    QCOMPARE(w->youAreAtLabel->text(), QStringLiteral("13"));
    QCOMPARE(w->furthestLabel->text(), QString::number(text.size() + 1));
    w->gotoEdit->setFocus();
    w->gotoEdit->selectAll();
    // selectAll comes first so that the typed "30" replaces the old field text.
    opened.keys(QStringLiteral("30"));
    QCOMPARE(w->gotoEdit->text(), QStringLiteral("30"));
    opened.key(Qt::Key_Return);
    // Offset 30 lands on position 29 in the main view, even though the split view had focus.
    QCOMPARE(w->mainView->textCursor().position(), 29);
}

void TestSearchPanel::gotoFieldTakesTheNextNumber_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("remote") << Remote;
    QTest::addRow("alias") << AliasFile;
}

// Ctrl+G, 1047, Return; Ctrl+G again: the field holds 1047 selected, so 36
// typed replaces it and Return goes to line 36.
void TestSearchPanel::gotoFieldTakesTheNextNumber()
{
    QFETCH(Kind, kind);
    QStringList lines;
    // 1100 lines, so both 1047 and 36 are within the validator's top.
    for (int i = 1; i <= 1100; ++i)
        lines << QStringLiteral("; line %1").arg(i);
    OpenedDocument d(kind, lines.join(QLatin1Char('\n')));
    for (const QString &number : {QStringLiteral("1047"), QStringLiteral("36")}) {
        // The first Ctrl+G builds the panel.
        d.key(Qt::Key_G, Qt::ControlModifier);
        QLineEdit *field = d.both([](auto *w) { return w->gotoEdit; });
        QVERIFY(field);
        QCOMPARE(QApplication::focusWidget(), field);
        // On the first pass the field is empty, so both texts are empty. On the second it holds
        // "1047", wholly selected, so typing "36" replaces it.
        QCOMPARE(field->selectedText(), field->text());
        d.keys(number);
        QCOMPARE(field->text(), number);
        d.key(Qt::Key_Return);
        // blockNumber counts from 0, while lines count from 1.
        QCOMPARE(d.view->textCursor().blockNumber() + 1, number.toInt());
    }
}

void TestSearchPanel::navigatorFollowsEveryJump_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("jump");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("entryLine"); // the line of the entry current afterwards, -1: none

    // Lines 0 to 2 the first block, 3 to 5 the second, whose header all jumps but
    // the error list's reach; the finding is on line 4. An alias file's entry is
    // current on its header line only.
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        QTest::addRow("%s: Down keys", k) << kind << "keys" << 3 << 3;
        QTest::addRow("%s: go-to", k) << kind << "goto" << 3 << 3;
        QTest::addRow("%s: search hit", k) << kind << "search" << 3 << 3;
        QTest::addRow("%s: replace", k) << kind << "replace" << 3 << 3;
        QTest::addRow("%s: replace all", k) << kind << "replace all" << 3 << 3;
        QTest::addRow("%s: error list", k) << kind << "error list" << 4 << (kind == Remote ? 3 : -1);
    }
}

// The navigator's current entry follows the caret at once, whoever moved it;
// only the list itself waits for the timer.
void TestSearchPanel::navigatorFollowsEveryJump()
{
    QFETCH(Kind, kind);
    QFETCH(QString, jump);
    QFETCH(int, caretLine);
    QFETCH(int, entryLine);
    const QString text = kind == Remote ? QStringLiteral("alias first {\n  echo one\n}\nalias second {\n"
                                                         "  echo $mid(a)\n}\n")
                                        : QStringLiteral("first {\n  echo one\n}\nsecond {\n  echo $mid(a)\n}\n");
    OpenedDocument d(kind, text);
    d.tick();
    QCOMPARE(d.navigatorLine(), 0);

    if (jump == QLatin1String("keys")) {
        for (int i = 0; i < 3; ++i)
            d.key(Qt::Key_Down);
    } else if (jump == QLatin1String("goto")) {
        d.key(Qt::Key_G, Qt::ControlModifier);
        d.keys(QStringLiteral("4"));
        d.key(Qt::Key_Return);
    } else if (jump == QLatin1String("error list")) {
        QCOMPARE(d.main->errorModel->rowCount(), 1);
        // Calls the slot that a double-click on the error row reaches, passing the row's first
        // cell.
        QVERIFY(QMetaObject::invokeMethod(d.main.get(), "debugDClick",
                                          Q_ARG(QModelIndex, d.main->errorModel->index(0, 0))));
    } else {
        d.key(Qt::Key_F, Qt::ControlModifier);
        // "second" occurs only in the second header; Return runs a search step that selects it.
        d.keys(QStringLiteral("second"));
        if (jump == QLatin1String("search")) {
            d.key(Qt::Key_Return);
        } else {
            d.both([](auto *w) { return w->replaceEdit; })->setText(QStringLiteral("next"));
            // The row's jump text doubles as the button's label: "replace" or "replace all".
            d.clickButton(jump);
        }
    }
    QCOMPARE(d.view->textCursor().blockNumber(), caretLine);
    QCOMPARE(d.navigatorLine(), entryLine);
}

// Lines put in above the headers and a header renamed, then the list opened
// before the timer came round: it shows the new name, and the entry leads to
// the header where it stands now.
void TestSearchPanel::navigatorOpensOnTheTextAsItIs()
{
    for (Kind kind : {Remote, AliasFile}) {
        // Remote files write "alias " before each name and alias files write nothing, so
        // definition shifts the name's place in the header line.
        const QString definition = kind == Remote ? QStringLiteral("alias ") : QString();
        OpenedDocument d(kind, QStringLiteral("%1first {\n  echo one\n}\n%1second {\n  echo two\n}\n").arg(definition));
        d.tick();
        QTextCursor edit(d.view->document());
        edit.insertText(QStringLiteral("; notes\n; more notes\n"));
        // Puts the cursor at the start of the second header's name and selects to the end of the
        // word, so "second" becomes "renamed".
        edit.setPosition(d.view->document()->findBlockByNumber(5).position() + definition.size());
        edit.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        edit.insertText(QStringLiteral("renamed"));
        QComboBox *list = d.both([](auto *w) { return w->blockCombo; });
        // Opens the popup by clicking, picks the first entry starting with name, and commits it
        // with Return, which must close the popup.
        const auto choose = [list](const QString &name) {
            QTest::mouseClick(list, Qt::LeftButton);
            QVERIFY(list->view()->isVisible());
            const int entry = list->findText(name, Qt::MatchStartsWith);
            QVERIFY(entry >= 0);
            list->view()->setCurrentIndex(list->model()->index(entry, 0));
            QTest::keyClick(list->view(), Qt::Key_Return);
            QVERIFY(!list->view()->isVisible());
        };
        choose(QStringLiteral("renamed"));
        QCOMPARE(d.view->textCursor().blockNumber(), 5);
        choose(QStringLiteral("first"));
        QCOMPARE(d.view->textCursor().blockNumber(), 2);
    }
}

void TestSearchPanel::navigatorStepsOnTheTextAsItIs_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("line");
    for (Kind kind : {Remote, AliasFile}) {
        QTest::addRow("%s wheel", name(kind)) << kind << "wheel" << 2;
        QTest::addRow("%s arrow key", name(kind)) << kind << "arrow" << 2;
        QTest::addRow("%s first letter", name(kind)) << kind << "letter" << 5;
    }
}

// The same edit, then the list's entry changed in place, by the wheel or a
// key, before the timer came round: the entry leads to the header where it
// stands now.
void TestSearchPanel::navigatorStepsOnTheTextAsItIs()
{
    QFETCH(Kind, kind);
    QFETCH(QString, way);
    QFETCH(int, line);
    const QString definition = kind == Remote ? QStringLiteral("alias ") : QString();
    OpenedDocument d(kind, QStringLiteral("%1first {\n  echo one\n}\n%1second {\n  echo two\n}\n").arg(definition));
    d.tick();
    QTextCursor edit(d.view->document());
    edit.insertText(QStringLiteral("; notes\n; more notes\n"));
    // Puts the caret back at the start, on the inserted "; notes" line, where no header entry is
    // current.
    d.view->setTextCursor(QTextCursor(d.view->document()));
    QComboBox *list = d.both([](auto *w) { return w->blockCombo; });
    QCOMPARE(d.navigatorLine(), -1);
    if (way == QLatin1String("wheel")) {
        const QPoint at = list->rect().center();
        // One wheel notch down, sent straight to the combo.
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &wheel);
    } else {
        // The combo needs focus to take the key.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, way == QLatin1String("arrow") ? Qt::Key_Down : Qt::Key_S);
    }
    QCOMPARE(d.view->textCursor().blockNumber(), line);
    // Both the caret and the current entry must be on the header's present line.
    QCOMPARE(d.navigatorLine(), line);
}

void TestSearchPanel::expressionForm_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("minimal");
    QTest::addColumn<bool>("usable");
    // clang-format off
    QTest::addRow("flags i")        << "/abc/i"  << "abc"   << false << false << true;
    QTest::addRow("flags I")        << "/abc/I"  << "abc"   << true  << false << true;
    // Only the last slash ends the pattern, so "/a/b/U" keeps "a/b".
    QTest::addRow("slash inside")   << "/a/b/U"  << "a/b"   << true  << true  << true;
    // Without a closing slash, the rest of the field is the pattern. Without an opening slash, the
    // whole field is, flags and all.
    QTest::addRow("no closing")     << "/abc"    << "abc"   << true  << false << true;
    QTest::addRow("no opening")     << "abc/i"   << "abc/i" << true  << false << true;
    QTest::addRow("both flags")     << "/x/Ui"   << "x"     << false << true  << true;
    // A lone slash, empty slashes with flags, an empty field and an invalid pattern are all
    // unusable.
    QTest::addRow("only a slash")   << "/"       << ""      << true  << false << false;
    QTest::addRow("empty, flags")   << "//i"     << ""      << false << false << false;
    QTest::addRow("empty")          << ""        << ""      << true  << false << false;
    QTest::addRow("invalid")        << "/(a/"    << "(a"    << true  << false << false;
    // clang-format on
}

void TestSearchPanel::expressionForm()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, minimal);
    QFETCH(bool, usable);
    const QRegExp re = ScriptSearch::expression(field);
    QCOMPARE(re.pattern(), pattern);
    QCOMPARE(re.caseSensitivity() == Qt::CaseSensitive, caseSensitive);
    QCOMPARE(re.isMinimal(), minimal);
    // The expression always uses QRegExp's RegExp syntax, whatever the field looks like.
    QCOMPARE(re.patternSyntax(), QRegExp::RegExp);
    QCOMPARE(ScriptSearch::usable(re), usable);
}

void TestSearchPanel::counts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QStringList>("marks");
    const QString calls = QStringLiteral("echo $me $menu $$me $me( x"); // "$" at 5, 9, 15 (16), 20
    // Variables sit at 4, 7 and 11, and a lone "%" at 16.
    const QString vars = QStringLiteral("set %x %xy %x.y %");
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        // clang-format off
        QTest::addRow("%s plain", k)             << kind << int(PlainSearch) << "abc ABC aBc" << "abc" << QStringList{"0-3", "4-7", "8-11"};
        QTest::addRow("%s plain, empty field", k) << kind << int(PlainSearch) << "abc" << "" << QStringList{};
        // A no-break space in the text matches an ordinary space typed in the field.
        QTest::addRow("%s no-break space", k)    << kind << int(PlainSearch) << QString::fromUtf8("a\u00a0b") << "a b" << QStringList{"0-3"};
        // A no-break space in the field is looked for as it is written.
        QTest::addRow("%s no-break space looked for", k) << kind << int(PlainSearch) << QString::fromUtf8("a\u00a0b a b") << QString::fromUtf8("\u00a0") << QStringList{"1-2"};
        // The field's no-break space is literal here too, so the "a b" with an ordinary space at 6
        // is no hit.
        QTest::addRow("%s no-break space, whole words", k) << kind << int(WholeWordSearch) << QString::fromUtf8("a\u00a0b ab a b") << QString::fromUtf8("a\u00a0b") << QStringList{"0-3"};
        QTest::addRow("%s no-break space in an expression", k) << kind << int(RegExpSearch) << QString::fromUtf8("a\u00a0b a b") << QString::fromUtf8("/\\w\u00a0/") << QStringList{"0-2"};
        QTest::addRow("%s case", k)              << kind << int(CaseSensitiveSearch) << "abc ABC aBc" << "abc" << QStringList{"0-3"};
        QTest::addRow("%s case, empty field", k) << kind << int(CaseSensitiveSearch) << "abc" << "" << QStringList{};
        // "abc" and "cab" hold "ab" inside a word and are skipped; "ab." counts, and so does "Ab",
        // since case is ignored.
        QTest::addRow("%s whole words", k)       << kind << int(WholeWordSearch) << "ab abc cab ab. Ab" << "ab" << QStringList{"0-2", "11-13", "15-17"};
        QTest::addRow("%s whole, empty field", k) << kind << int(WholeWordSearch) << "ab" << "" << QStringList{};
        QTest::addRow("%s regexp i", k)          << kind << int(RegExpSearch) << "ABC abc" << "/abc/i" << QStringList{"0-3", "4-7"};
        QTest::addRow("%s regexp I", k)          << kind << int(RegExpSearch) << "ABC abc" << "/abc/I" << QStringList{"4-7"};
        // Without a leading slash the whole field, "abc/i", is the pattern, so only 0-5 matches.
        QTest::addRow("%s regexp, no opening", k) << kind << int(RegExpSearch) << "abc/i ABC/I" << "abc/i" << QStringList{"0-5"};
        // Greedy ".*" takes 0-6 as one hit; with "U" it stops at the first "b", giving two hits.
        QTest::addRow("%s regexp greedy", k)     << kind << int(RegExpSearch) << "aXbaYb" << "/a.*b/" << QStringList{"0-6"};
        QTest::addRow("%s regexp minimal", k)    << kind << int(RegExpSearch) << "aXbaYb" << "/a.*b/U" << QStringList{"0-3", "3-6"};
        // A lone slash, "//i", an empty field and an invalid pattern all give no marks.
        QTest::addRow("%s regexp slash only", k) << kind << int(RegExpSearch) << "a/b" << "/" << QStringList{};
        QTest::addRow("%s regexp empty flags", k) << kind << int(RegExpSearch) << "a/b" << "//i" << QStringList{};
        QTest::addRow("%s regexp empty", k)      << kind << int(RegExpSearch) << "abc" << "" << QStringList{};
        QTest::addRow("%s regexp invalid", k)    << kind << int(RegExpSearch) << "(a" << "/(a/" << QStringList{};
        // "^" is empty at each line start, 0, 3, 6 and 7, including the empty third line.
        QTest::addRow("%s regexp line starts", k) << kind << int(RegExpSearch) << "ab\ncd\n\nx" << "^" << QStringList{"0-0", "3-3", "6-6", "7-7"};
        // The empty line after the final newline has its own start, at 3.
        QTest::addRow("%s regexp empty at end", k) << kind << int(RegExpSearch) << "ab\n" << "^" << QStringList{"0-0", "3-3"};
        // "x*" is empty at 0, takes "x" at 1-2, then is empty at 2 and at 3, because an empty hit
        // advances by one.
        QTest::addRow("%s regexp zero width", k) << kind << int(RegExpSearch) << "axb" << "x*" << QStringList{"0-0", "1-2", "2-2", "3-3"};
        // Identifier search matches whole identifiers: "$me" and "$me(" count, while "$menu" and
        // "$$me" do not. The mark ends before the "(".
        QTest::addRow("%s identifier", k)        << kind << int(IdentifierSearch) << calls << "me" << QStringList{"5-8", "9-12", "20-23"};
        QTest::addRow("%s identifier with $", k) << kind << int(IdentifierSearch) << calls << "$me" << QStringList{"5-8", "9-12", "20-23"};
        // A trailing "(" or "()" asks for calls only.
        QTest::addRow("%s identifier call", k)   << kind << int(IdentifierSearch) << calls << "$me(" << QStringList{"20-23"};
        QTest::addRow("%s identifier call ()", k) << kind << int(IdentifierSearch) << calls << "me()" << QStringList{"20-23"};
        // An empty field marks the first "$" of every recorded identifier.
        QTest::addRow("%s identifier empty", k)  << kind << int(IdentifierSearch) << calls << "" << QStringList{"5-6", "9-10", "15-16", "20-21"};
        // counts() removes the recorder and clears the records for this row, then expects no marks
        // at all, so the listed mark is not the one compared.
        QTest::addRow("%s identifier no records", k) << kind << int(IdentifierSearch) << "; $me" << "me" << QStringList{"2-5"};
        // The first line ends in " $&" and the second begins at 11; the marks are document
        // positions 11-14 and 15-18.
        QTest::addRow("%s identifier $& group", k) << kind << int(IdentifierSearch) << "echo $a $&\n$me $me" << "me" << QStringList{"11-14", "15-18"};
        // "x" marks the "%x" at the head of "%x", "%xy" and "%x.y"; "%xy" marks only "%xy"; an
        // empty field marks the "%" of every variable, the lone one included.
        QTest::addRow("%s variable", k)          << kind << int(VariableSearch) << vars << "x" << QStringList{"4-6", "7-9", "11-13"};
        QTest::addRow("%s variable with %%", k)  << kind << int(VariableSearch) << vars << "%xy" << QStringList{"7-10"};
        QTest::addRow("%s variable empty", k)    << kind << int(VariableSearch) << vars << "" << QStringList{"4-5", "7-8", "11-12", "16-17"};
        // clang-format on
    }
}

// Each pass counts and marks from the document's start; every hit advances, also an empty one.
void TestSearchPanel::marksReadInEveryTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("built-in theme") << false;
    QTest::addRow("light text on a dark page") << true;
}

// The text of a match stands out from its yellow mark, also where the theme
// draws light text on a dark page.
void TestSearchPanel::marksReadInEveryTheme()
{
    QFETCH(bool, dark);
    QTextCharFormat kept[FormatCategoryCount];
    // themeFormats is global, so it is copied now and the guard copies it back however the test
    // ends.
    std::copy(std::begin(themeFormats), std::end(themeFormats), std::begin(kept));
    const auto restore = qScopeGuard([&kept] { std::copy(std::begin(kept), std::end(kept), std::begin(themeFormats)); });
    // Built-in formats are loaded first; the dark row then makes every foreground light and the
    // default background dark.
    loadThemeFormats();
    if (dark) {
        for (QTextCharFormat &format : themeFormats)
            format.setForeground(QColor(230, 230, 210));
        themeFormats[Default].setBackground(QColor(30, 30, 30));
    }
    AnyWindow w(Remote);
    w.window->resize(600, 300);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    // "hello" starts at 17, after the 10 characters of "alias a {\n" and the 7 of "  echo ".
    w.prepare(QStringLiteral("alias a {\n  echo hello there\n}"), PlainSearch, QStringLiteral("hello"));
    w.call("search_change");
    QCOMPARE(w.marks(), QStringList{QStringLiteral("17-22")});
    QTextCursor at(w.doc());
    at.setPosition(17);
    const QRect start = w.view()->cursorRect(at);
    at.setPosition(22);
    const QRect end = w.view()->cursorRect(at);
    // The area strictly between the caret rectangles at 17 and 22, the inside of the mark.
    const QRect mark(QPoint(start.right() + 1, start.top()), QPoint(end.left() - 1, start.bottom()));
    const QImage image = w.view()->viewport()->grab().toImage();
    // The top-left pixel must show the yellow mark itself, and inkPixels, counted against yellow
    // over the area, must reach 20.
    QCOMPARE(image.pixelColor(mark.topLeft()), QColor(Qt::yellow));
    QVERIFY(inkPixels(image, mark, Qt::yellow) >= 20);
}

void TestSearchPanel::counts()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QStringList, marks);
    AnyWindow w(kind);
    w.prepare(text, mode, find);
    // For this row the recorder is dropped, so no new records are made.
    if (QByteArray(QTest::currentDataTag()).contains("no records"))
        w.recorder.reset(); // a comment line: the checker records nothing there
    // Without a recorder, any identifier records left in the blocks are cleared and no mark is
    // expected.
    if (w.recorder.isNull()) {
        for (QTextBlock b = w.doc()->begin(); b.isValid(); b = b.next())
            if (MBlockData *d = blockData(b))
                d->idents.clear();
        marks.clear();
    }
    w.call("search_change");
    // The count must equal the number of marks, and the marks must match the row's list in order.
    QCOMPARE(w.count(), marks.size());
    QCOMPARE(w.marks(), marks);
}

// Identifier and variable search read the occurrences the real checker records.
void TestSearchPanel::countsFromCheckerRecords_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QStringList>("marks");
    // clang-format off
    QTest::addRow("remote identifier") << Remote << int(IdentifierSearch) << "alias a {\n  echo $menu $me(1) ; $menu\n}" << "menu" << QStringList{"17-22", "32-37"};
    QTest::addRow("remote variable")   << Remote << int(VariableSearch) << "alias a {\n  set %xy %x 1\n}" << "xy" << QStringList{"16-19"};
    QTest::addRow("alias identifier")  << AliasFile << int(IdentifierSearch) << "a {\n  echo $menu $me(1) ; $menu\n}" << "menu" << QStringList{"11-16", "26-31"};
    QTest::addRow("alias variable")    << AliasFile << int(VariableSearch) << "a {\n  set %xy %x 1\n}" << "xy" << QStringList{"10-13"};
    // clang-format on
}

void TestSearchPanel::countsFromCheckerRecords()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QStringList, marks);
    AnyWindow w(kind);
    w.prepare(text, mode, find);
    // Deleting the recorder leaves the records to the window's own checker, and setting the text
    // again makes it record them.
    w.recorder.reset(); // the checker's own records from here on
    w.view()->setPlainText(text);
    w.call("search_change");
    QCOMPARE(w.count(), marks.size());
    QCOMPARE(w.marks(), marks);
}

void TestSearchPanel::marksAsTheStepsFindThem_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    // Mixed case, "ab" inside words, a no-break space, an empty line and lines with and without
    // hits.
    const QString words = QStringLiteral("Ab ab AB abab\nxab ab_x ab.ab\n\naab\u00A0ab ab");
    const QString script = QStringLiteral("alias a {\n  echo $nick $nickname $nick(1) ; $nick\n  set %x %xy $+(%x,1)\n}\n");
    // clang-format off
    QTest::addRow("plain")                 << int(PlainSearch) << words << "ab";
    QTest::addRow("plain, no-break space") << int(PlainSearch) << words << "aab ab";
    // Steps resume at a hit's end, so "aa" in "aaaa" gives 0-2 and 2-4, not three overlapping
    // hits.
    QTest::addRow("plain, overlapping")    << int(PlainSearch) << QStringLiteral("aaaa\naaa") << "aa";
    QTest::addRow("no-break space looked for") << int(PlainSearch) << words << QString::fromUtf8("\u00A0ab");
    QTest::addRow("no-break space in an expression") << int(RegExpSearch) << words << QString::fromUtf8("b\u00A0");
    QTest::addRow("case sensitive")        << int(CaseSensitiveSearch) << words << "ab";
    QTest::addRow("whole words")           << int(WholeWordSearch) << words << "ab";
    QTest::addRow("whole words, glued")    << int(WholeWordSearch) << QStringLiteral("abab ab aab\nab") << "ab";
    QTest::addRow("expression")            << int(RegExpSearch) << words << "a+b";
    QTest::addRow("expression, no case")   << int(RegExpSearch) << words << "/AB/i";
    QTest::addRow("expression, empty")     << int(RegExpSearch) << words << "x*";
    QTest::addRow("expression, line ends") << int(RegExpSearch) << words << "$";
    QTest::addRow("expression, starts")    << int(RegExpSearch) << words << "^a";
    QTest::addRow("expression, minimal")   << int(RegExpSearch) << words << "/a.*b/U";
    QTest::addRow("identifier")            << int(IdentifierSearch) << script << "nick";
    QTest::addRow("identifier call")       << int(IdentifierSearch) << script << "nick(";
    QTest::addRow("variable")              << int(VariableSearch) << script << "x";
    QTest::addRow("empty field")           << int(PlainSearch) << words << "";
    // A hit that ends at the document's end stops the loop below.
    QTest::addRow("text ends in a hit")    << int(PlainSearch) << QStringLiteral("ab\nab") << "ab";
    // clang-format on
}

// The marking pass finds what the search steps find, one from behind the other.
void TestSearchPanel::marksAsTheStepsFindThem()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, find);
    AnyWindow w(Remote);
    w.prepare(text, mode, find);
    w.recorder.reset(); // the checker's own records
    w.view()->setPlainText(text);

    QStringList stepped;
    // The search is built outside the window, with default rules.
    const ScriptSearch search(w.view(), mode, find, SearchRules());
    for (QTextCursor from(w.doc()); !from.isNull();) {
        const QTextCursor hit = search.step(from, false);
        if (hit.isNull())
            break;
        stepped << QStringLiteral("%1-%2").arg(hit.selectionStart()).arg(hit.selectionEnd());
        // The next step starts at a hit's end, or one past an empty hit, so it cannot find the
        // same place again.
        const int at = hit.hasSelection() ? hit.selectionEnd() : hit.position() + 1;
        // characterCount() - 1 is the position after the last character; a start beyond it ends
        // the loop.
        if (at > w.doc()->characterCount() - 1)
            break;
        from.setPosition(at);
    }
    w.call("search_change");
    // The marks must come in the same order and number as the steps found them.
    QCOMPARE(w.marks(), stepped);
    QCOMPARE(w.count(), stepped.size());
}

// In a large script every match is counted, and the matches in view are
// marked, also after the view scrolled; a caret moved takes the marks away.
void TestSearchPanel::marksFollowTheView()
{
    QString text;
    // 3000 one-line aliases, each holding one "welcome".
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("alias a%1 { echo -a welcome %1 }\n").arg(i);
    AnyWindow w(Remote);
    w.prepare(text, PlainSearch, QStringLiteral("welcome"));
    w.window->resize(800, 600);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.call("search_change");
    // The count covers every line, although only some lines are marked.
    QCOMPARE(w.count(), 3000);

    MslTextEditor *view = w.view();
    const auto markedLines = [&] {
        QSet<int> lines;
        for (const QString &mark : w.marks())
            lines << w.doc()->findBlock(mark.section(QLatin1Char('-'), 0, 0).toInt()).blockNumber();
        return lines;
    };
    const auto shownLinesAreMarked = [&] {
        const QSet<int> marked = markedLines();
        // The first shown line is read at the view's top-left corner, and rows is how many whole
        // lines the viewport holds.
        const int first = view->cursorForPosition(QPoint(0, 0)).blockNumber();
        const int rows = view->viewport()->height() / view->fontMetrics().lineSpacing();
        for (int line = first; line < first + rows && line < 3000; ++line) {
            if (!marked.contains(line))
                return false;
        }
        return true;
    };
    QVERIFY(shownLinesAreMarked());
    // Fewer than all lines are marked: marking stays with the view.
    QVERIFY(markedLines().size() < 3000);

    // Scroll bar values: its maximum, a middle value and one near the top.
    for (int value : {view->verticalScrollBar()->maximum(), 1500, 10}) {
        view->verticalScrollBar()->setValue(value);
        QVERIFY2(shownLinesAreMarked(), qPrintable(QString::number(value)));
    }
    QCOMPARE(w.count(), 3000);

    // The caret moved: the marks are gone, and scrolling brings none back.
    view->moveCursor(QTextCursor::Down);
    view->verticalScrollBar()->setValue(2000);
    QVERIFY(w.marks().isEmpty());
}

// The same along a long line of matches, in both windows: those about the
// view are marked, again as it scrolls sideways. A line that holds
// right-to-left text has all its matches marked.
void TestSearchPanel::marksFollowTheViewSideways_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("allMarked");
    // Two right-to-left letters.
    const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c");
    QTest::addRow("remote") << Remote << "ab, " << false;
    QTest::addRow("alias") << AliasFile << "ab, " << false;
    QTest::addRow("remote, right-to-left words") << Remote << "ab " + hebrew + ", " << true;
}

void TestSearchPanel::marksFollowTheViewSideways()
{
    QFETCH(Kind, kind);
    QFETCH(QString, words);
    QFETCH(bool, allMarked);
    AnyWindow w(kind);
    w.prepare(QStringLiteral("alias a {\n  var %s = $replace(%s, ") + words.repeated(2000) +
                  QStringLiteral(")\n}\nalias b { echo ab }"),
              PlainSearch, QStringLiteral("ab"));
    w.window->resize(800, 600);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    MslTextEditor *view = w.view();
    w.call("search_change");
    QCOMPARE(w.count(), 2001);

    const QTextBlock line = w.doc()->findBlockByNumber(1);
    const auto shownHitsAreMarked = [&] {
        const QStringList marks = w.marks();
        // Every "ab" of the long line whose caret rectangle has its centre in the viewport must be
        // marked; hits off screen are not checked.
        for (int at = line.text().indexOf(QLatin1String("ab")); at >= 0; at = line.text().indexOf(QLatin1String("ab"), at + 1)) {
            QTextCursor hit(line);
            hit.setPosition(line.position() + at);
            const QString mark = QStringLiteral("%1-%2").arg(hit.position()).arg(hit.position() + 2);
            if (view->viewport()->rect().contains(view->cursorRect(hit).center()) && !marks.contains(mark))
                return false;
        }
        // The short line below it keeps its mark.
        const int last = w.doc()->lastBlock().position() + w.doc()->lastBlock().text().indexOf(QLatin1String("ab"));
        return marks.contains(QStringLiteral("%1-%2").arg(last).arg(last + 2));
    };
    QScrollBar *bar = view->horizontalScrollBar();
    // The line must be more than ten viewport widths long, so that scrolling really changes what
    // is shown.
    QVERIFY(bar->maximum() > 10 * view->viewport()->width());
    for (int value : {0, bar->maximum() / 2, bar->maximum(), bar->maximum() / 3, 0}) {
        bar->setValue(value);
        QVERIFY2(shownHitsAreMarked(), qPrintable(QString::number(value)));
        // Only the row with right-to-left words has all 2001 marks at every scroll value.
        QCOMPARE(w.marks().size() == 2001, allMarked);
    }
    QCOMPARE(w.count(), 2001);
}

void TestSearchPanel::markLimit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("marked");
    // 40 lines of 300 "a " each give 12000 hits.
    QTest::addRow("remote has no bound") << Remote << 12000;
    QTest::addRow("alias stops at 10000") << AliasFile << 10000;
}

void TestSearchPanel::markLimit()
{
    QFETCH(Kind, kind);
    QFETCH(int, marked);
    AnyWindow w(kind);
    // Lines short enough to have every match marked, all of them in view.
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("a ").repeated(300);
    w.prepare(lines.join(QLatin1Char('\n')), PlainSearch, QStringLiteral("a"));
    w.window->resize(800, 600);
    // All 40 lines fall in the range around the view, so the view holds no mark back.
    QVERIFY(w.view()->linesAboutView().last >= 39);
    w.call("search_change");
    // The alias window stops at 10000, in the count and in the marks alike.
    QCOMPARE(w.count(), marked);
    QCOMPARE(w.marks().size(), marked);
    // The alias window's marks replace the view's own highlights; the remote window keeps them behind its marks.
    const int own = w.view()->extraSelections().size() - marked;
    QCOMPARE(own, kind == Remote ? 1 : 0);
}

// Marks of an earlier pass give way to the new ones, so the list does not grow.
void TestSearchPanel::repeatedRunsKeepOneSetOfMarks()
{
    AnyWindow w(Remote);
    w.prepare(QStringLiteral("ab ab ab"), PlainSearch, QStringLiteral("ab"));
    for (int i = 0; i < 3; ++i)
        w.call("search_change");
    // After three passes there are still three marks, plus one extra selection of the view's own.
    QCOMPARE(w.marks(), QStringList({"0-2", "3-5", "6-8"}));
    QCOMPARE(w.view()->extraSelections().size(), 4);
    // A new field text replaces the old marks instead of adding to them.
    w.field()->setText(QStringLiteral("b"));
    // The field's signals are live here, so setting its text runs a pass without a call to
    // search_change.
    QCOMPARE(w.marks(), QStringList({"1-2", "4-5", "7-8"}));
    QCOMPARE(w.view()->extraSelections().size(), 4);
}

void TestSearchPanel::navigation_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("selection");
    const QString text = QStringLiteral("ab\nxab\nab"); // "ab" at 0, 4 and 7
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        // clang-format off
        QTest::addRow("%s next from start", k)    << kind << int(PlainSearch) << "ab" << "search_next" << 0 << 0 << "0-2";
        QTest::addRow("%s next from a match", k)  << kind << int(PlainSearch) << "ab" << "search_next" << 0 << 2 << "4-6";
        // There is no wrap: on the last hit, next keeps it, just as prev keeps the first.
        QTest::addRow("%s next on the last", k)   << kind << int(PlainSearch) << "ab" << "search_next" << 7 << 9 << "7-9";
        // search_enter steps forward like search_next.
        QTest::addRow("%s enter", k)              << kind << int(PlainSearch) << "ab" << "search_enter" << 4 << 6 << "7-9";
        QTest::addRow("%s prev", k)               << kind << int(PlainSearch) << "ab" << "search_prev" << 7 << 9 << "4-6";
        QTest::addRow("%s prev on the first", k)  << kind << int(PlainSearch) << "ab" << "search_prev" << 0 << 2 << "0-2";
        QTest::addRow("%s prev regexp", k)        << kind << int(RegExpSearch) << "/a./" << "search_prev" << 7 << 9 << "4-6";
        QTest::addRow("%s next regexp", k)        << kind << int(RegExpSearch) << "/a./" << "search_next" << 4 << 6 << "7-9";
        // The caret at 3 sits on an empty hit. Next must move on to 7, and prev from 7 to 3,
        // instead of finding the same place again.
        QTest::addRow("%s next empty hit moves", k) << kind << int(RegExpSearch) << "^" << "search_next" << 3 << 3 << "7-7";
        QTest::addRow("%s prev empty hit moves", k) << kind << int(RegExpSearch) << "^" << "search_prev" << 7 << 7 << "3-3";
        // When nothing is found, the selection stays as it was.
        QTest::addRow("%s next nothing", k)       << kind << int(PlainSearch) << "zz" << "search_next" << 3 << 5 << "3-5";
        // clang-format on
    }
}

void TestSearchPanel::navigation()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, find);
    QFETCH(QString, slot);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, selection);
    AnyWindow w(kind);
    w.prepare(QStringLiteral("ab\nxab\nab"), mode, find);
    w.select(from, to);
    w.call(slot.toLatin1().constData());
    QCOMPARE(w.selection(), selection);
    // After every step the caret is at the selection's end.
    QCOMPARE(w.view()->textCursor().position(), selection.section(QLatin1Char('-'), 1).toInt());
}

void TestSearchPanel::stepsVisitTheMarks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    QTest::newRow("plain") << int(PlainSearch) << "echo";
    QTest::newRow("regexp words") << int(RegExpSearch) << "\\w+";
    QTest::newRow("regexp runs") << int(RegExpSearch) << "e+";
    QTest::newRow("regexp groups") << int(RegExpSearch) << "/(E|C)+/i";
    QTest::newRow("regexp identifiers") << int(RegExpSearch) << "\\$\\w+";
    QTest::newRow("no-break space") << int(PlainSearch) << QString::fromUtf8("\u00a0");
    QTest::newRow("no-break space, case") << int(CaseSensitiveSearch) << QString::fromUtf8("e\u00a0");
    QTest::newRow("regexp no-break space") << int(RegExpSearch) << QString::fromUtf8("\\w\u00a0");
}

// F3 from the start and Shift+F3 from the end each visit the marked matches, one by one.
void TestSearchPanel::stepsVisitTheMarks()
{
    QFETCH(int, mode);
    QFETCH(QString, find);
    for (Kind kind : {Remote, AliasFile}) {
        AnyWindow w(kind);
        // The text has leading and trailing spaces, no-break spaces, an empty line, identifiers
        // and a variable.
        w.prepare(QString::fromUtf8(" alias greet {\n  echo -a $me eee ;\u00a0see\u00a0me\u00a0\u00a0\n\n  echo $menu(1) %x.y\n} "),
                  mode, find);
        w.call("search_change");
        const QStringList marks = w.marks();
        // At least two marks are needed, so that steps can be told apart from a single hit.
        QVERIFY(marks.size() > 1);
        const auto walk = [&](int from, const char *slot) {
            QStringList visited;
            w.select(from, from);
            // Repeats the slot until the selection stops changing, recording only new selections.
            // The bound on visited stops a walk that keeps changing once it has gone past the
            // number of marks.
            for (QString before; visited.size() <= marks.size() && w.selection() != before;) {
                before = w.selection();
                w.call(slot);
                if (w.selection() != before)
                    visited << w.selection();
            }
            return visited;
        };
        QCOMPARE(walk(0, "search_next"), marks);
        // Walks backward from the last position, then reverses the list to compare it in document
        // order.
        QStringList back = walk(w.doc()->characterCount() - 1, "search_prev");
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, marks);
    }
}

void TestSearchPanel::replace_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("selection");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        // The selected hit becomes "X", and the next hit, now one position earlier, is selected.
        QTest::addRow("%s plain", k)              << kind << int(PlainSearch) << "ab" << "X" << "ab ab" << 0 << 2 << "X ab" << "2-4";
        // The selection is replaced even though it is not a hit.
        QTest::addRow("%s selection no match", k) << kind << int(PlainSearch) << "ab" << "X" << "cd ab" << 0 << 2 << "X ab" << "2-4";
        // With no selection nothing is replaced; the step only selects the next hit.
        QTest::addRow("%s no selection", k)       << kind << int(PlainSearch) << "ab" << "X" << "cd ab" << 1 << 1 << "cd ab" << "3-5";
        // A replacement equal to the hit makes no edit, which replace() checks through the undo
        // stack.
        QTest::addRow("%s hit as its replacement", k) << kind << int(PlainSearch) << "AB" << "ab" << "ab ab" << 0 << 2 << "ab ab" << "3-5";
        // "$you" is one character longer than "$me", so the remaining "$me" moves to 11-14;
        // "$menu" is not a whole hit.
        QTest::addRow("%s identifier next whole", k) << kind << int(IdentifierSearch) << "me" << "$you" << "$me $menu $me" << 0 << 3 << "$you $menu $me" << "11-14";
        QTest::addRow("%s variable next whole", k) << kind << int(VariableSearch) << "x" << "%z" << "%x %xy %x" << 0 << 2 << "%z %xy %x" << "7-9";
        QTest::addRow("%s no-break space", k)     << kind << int(PlainSearch) << QString::fromUtf8("\u00a0") << " " << QString::fromUtf8("a\u00a0b c\u00a0d") << 1 << 2 << QString::fromUtf8("a b c\u00a0d") << "5-6";
    }
    // The remote window substitutes groups, then selects the next hit after the selection.
    QTest::addRow("remote regexp captures")    << Remote << int(RegExpSearch) << "/(a)(b)/" << "\\2\\1" << "abab ab" << 0 << 4 << "baba ab" << "5-7";
    QTest::addRow("remote regexp substitution as the hit") << Remote << int(RegExpSearch) << "/(a)(b)/" << "\\1\\2" << "ab ab" << 0 << 2 << "ab ab" << "3-5";
    // The alias window inserts the replacement text as typed, once for the whole selection.
    QTest::addRow("alias regexp as typed")     << AliasFile << int(RegExpSearch) << "/(a)(b)/" << "\\2\\1" << "abab ab" << 0 << 4 << "\\2\\1 ab" << "5-7";
    // A match found by the panel is replaced as a match in its line; a selection of the user's has the matches in it replaced.
    QTest::addRow("remote regexp match with lookahead") << Remote << int(RegExpSearch) << "/(a)(?=b)/" << "<\\1>" << "ab ab" << 0 << 1 << "<a>b ab" << "5-6";
    // After "X" there is no further hit, so a bare caret is left at the replacement's end.
    QTest::addRow("remote regexp match inside a word") << Remote << int(RegExpSearch) << "/\\Bb/" << "X" << "ab bc" << 1 << 2 << "aX bc" << "2-2";
    QTest::addRow("remote regexp matches in a selection") << Remote << int(RegExpSearch) << "/a/" << "X" << "abab ab" << 0 << 4 << "XbXb ab" << "5-6";
    // With an empty or invalid pattern, the document and the selection stay unchanged.
    QTest::addRow("remote regexp empty pattern") << Remote << int(RegExpSearch) << "//" << "X" << "abab" << 0 << 4 << "abab" << "0-4";
    QTest::addRow("remote regexp invalid")     << Remote << int(RegExpSearch) << "/(a/" << "X" << "abab" << 0 << 4 << "abab" << "0-4";
    // clang-format on
}

void TestSearchPanel::replace()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, result);
    QFETCH(QString, selection);
    AnyWindow w(kind);
    w.prepare(text, mode, find, with);
    w.select(from, to);
    w.call("search_replace");
    // Raw text keeps line breaks as paragraph separators; they are turned back into "\n" for the
    // comparison.
    QCOMPARE(w.doc()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), result);
    QCOMPARE(w.selection(), selection);
    // An unusable expression substitutes nothing: no edit at all.
    QCOMPARE(w.doc()->isUndoAvailable(), result != text);
}

void TestSearchPanel::replaceAll_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    const QString nbsp = QString(QChar::Nbsp);
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        QTest::addRow("%s plain", k)          << kind << int(PlainSearch) << "ab" << "X" << "ab\nAB ab" << "X\nX X";
        // Replacements are not searched again, so "a a" becomes "aa aa" and no more.
        QTest::addRow("%s grows the text", k) << kind << int(PlainSearch) << "a" << "aa" << "a a" << "aa aa";
        QTest::addRow("%s removes", k)        << kind << int(PlainSearch) << "a" << "" << "aaa b" << " b";
        QTest::addRow("%s case", k)           << kind << int(CaseSensitiveSearch) << "ab" << "X" << "ab AB" << "X AB";
        QTest::addRow("%s whole words", k)    << kind << int(WholeWordSearch) << "ab" << "X" << "ab abc ab" << "X abc X";
        QTest::addRow("%s hits as their replacement", k) << kind << int(PlainSearch) << "AB" << "ab" << "ab\nab ab" << "ab\nab ab";
        QTest::addRow("%s some hits as their replacement", k) << kind << int(PlainSearch) << "AB" << "ab" << "ab\nAb ab" << "ab\nab ab";
        // Only whole "$me" identifiers change, including the call and "$me.nick"; "$menu" and
        // "$$me" stay.
        QTest::addRow("%s identifier", k)     << kind << int(IdentifierSearch) << "$me" << "$you" << "$me $menu $me(\n$me.nick $$me" << "$you $menu $you(\n$you.nick $$me";
        QTest::addRow("%s identifier calls", k) << kind << int(IdentifierSearch) << "me(" << "$you" << "$me $me(1)" << "$me $you(1)";
        QTest::addRow("%s variable", k)       << kind << int(VariableSearch) << "x" << "%z" << "%x %xy %x.y\n%x" << "%z %xy %x.y\n%z";
        // A lone slash is an empty pattern, so nothing changes.
        QTest::addRow("%s regexp empty pattern", k) << kind << int(RegExpSearch) << "/" << "X" << "ab" << "ab";
        // Plain search for a no-break space replaces each one with an ordinary space.
        QTest::addRow("%s no-break spaces to spaces", k) << kind << int(PlainSearch) << nbsp << " " << "echo" + nbsp + "-a hi" + nbsp + "\n" + nbsp + " x" << "echo -a hi \n  x";
        QTest::addRow("%s expression of no-break spaces", k) << kind << int(RegExpSearch) << "/" + nbsp + "+/" << " " << "a" + nbsp + nbsp + "b c" << "a b c";
    }
    // The remote window substitutes the hits that the marks show, line by line: "^" starts every line.
    QTest::addRow("remote regexp line starts") << Remote << int(RegExpSearch) << "^" << "> " << "a\nb" << "> a\n> b";
    QTest::addRow("alias regexp line starts") << AliasFile << int(RegExpSearch) << "^" << "> " << "a\nb" << "> a\n> b";
    QTest::addRow("remote regexp captures")   << Remote << int(RegExpSearch) << "/(a)(b)/" << "\\2\\1" << "ab ab" << "ba ba";
    QTest::addRow("remote regexp substitutions as the hits") << Remote << int(RegExpSearch) << "/(a)(b)/" << "\\1\\2" << "ab\nab" << "ab\nab";
    QTest::addRow("alias regexp as typed")    << AliasFile << int(RegExpSearch) << "/(a)(b)/" << "\\2\\1" << "ab ab" << "\\2\\1 \\2\\1";
    // The remote window reads "\n" and "\t" in the replacement as a line feed and a tab; the alias
    // window inserts them as typed.
    QTest::addRow("remote line feed and tab") << Remote << int(RegExpSearch) << "/b/" << "x\\ny\\tz" << "abc" << "ax\ny\tzc";
    QTest::addRow("alias line feed as typed") << AliasFile << int(RegExpSearch) << "/b/" << "x\\ny" << "abc" << "ax\\nyc";
    // Hits are sought line by line, so a pattern containing a line feed matches nothing.
    QTest::addRow("remote no hit across lines") << Remote << int(RegExpSearch) << "/a\\nb/" << "-" << "a\nb\na" << "a\nb\na";
    QTest::addRow("remote rest of each line") << Remote << int(RegExpSearch) << "/b.*$/" << "-" << "ab\nb c\nd" << "a-\n-\nd";
    // Line by line: "ab" gets empty hits at 0, 1 and 2; "xx" is one hit, then an empty one at its
    // end.
    QTest::addRow("remote empty hits")        << Remote << int(RegExpSearch) << "/x*/" << "-" << "ab\nxx" << "-a-b-\n--";
    // "\10" takes group ten, "j", and "\1" takes "a". "\0" stays as written. A doubled backslash
    // before "2" leaves one backslash and then group two, "b". The trailing backslash stays.
    QTest::addRow("remote groups as QString::replace reads them") << Remote << int(RegExpSearch) << "/(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)/" << "\\10\\1\\0\\\\2\\" << "abcdefghij" << "ja\\0\\b\\";
    // A group number above the group count stays as written.
    QTest::addRow("remote groups beyond the count") << Remote << int(RegExpSearch) << "/(a)b/" << "\\2\\1" << "ab" << "\\2a";
    // An unmatched group gives nothing.
    QTest::addRow("remote unmatched group")   << Remote << int(RegExpSearch) << "/(x)?a/" << "[\\1]" << "a xa" << "[] [x]";
    // The pattern holds an ordinary space, yet the no-break space stays in the group's text and in
    // the document.
    QTest::addRow("remote groups keep no-break spaces") << Remote << int(RegExpSearch) << "/(a )b/" << "\\1!" << "a" + nbsp + "b" << "a" + nbsp + "!";
    QTest::addRow("remote keeps no-break spaces") << Remote << int(RegExpSearch) << "/b/" << "c" << "a" + nbsp + "b" + nbsp << "a" + nbsp + "c" + nbsp;
    QTest::addRow("remote invalid")           << Remote << int(RegExpSearch) << "/(/" << "X" << "a(b" << "a(b";
    // clang-format on
}

void TestSearchPanel::replaceAll()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, text);
    QFETCH(QString, result);
    AnyWindow w(kind);
    w.prepare(text, mode, find, with);
    w.call("search_replaceAll");
    QCOMPARE(w.doc()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), result);
    // The document is modified exactly when the text changed.
    QCOMPARE(w.doc()->isModified(), result != text);
}

// The bound of a replace-all, shown on a bound small enough to cross.
void TestSearchPanel::replaceLimit()
{
    MslTextEditor view(nullptr);
    view.setPlainText(QStringLiteral("aaaaa"));
    // With these rules only the first three of the five hits are replaced.
    ScriptSearch(&view, PlainSearch, QStringLiteral("a"), SearchRules{0, 3, false, false}).replaceAll(QStringLiteral("b"));
    QCOMPARE(view.toPlainText(), QStringLiteral("bbbaa"));
}

void TestSearchPanel::replaceAllIsOneUndoStep_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("result");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        QTest::addRow("%s plain", k)      << kind << int(PlainSearch) << "echo" << "say"
                                          << "%1a {\n  say $me %x\n  say $me\n}\n%1b {\n  return %x\n}\n%1c {\n  say %x $me\n}\n";
        QTest::addRow("%s regexp", k)     << kind << int(RegExpSearch) << "/echo (\\S+)/" << "say"
                                          << "%1a {\n  say %x\n  say\n}\n%1b {\n  return %x\n}\n%1c {\n  say $me\n}\n";
        QTest::addRow("%s identifier", k) << kind << int(IdentifierSearch) << "me" << "$nick"
                                          << "%1a {\n  echo $nick %x\n  echo $nick\n}\n%1b {\n  return %x\n}\n%1c {\n  echo %x $nick\n}\n";
    }
    // Group 1 is the first word after "echo", kept before the "!".
    QTest::addRow("remote regexp groups") << Remote << int(RegExpSearch) << "/echo (\\S+)/" << "say \\1!"
                                          << "%1a {\n  say $me! %x\n  say $me!\n}\n%1b {\n  return %x\n}\n%1c {\n  say %x! $me\n}\n";
    // clang-format on
}

// Replace all in a real window with every alias folded: one undo takes every
// replacement back, and a fold with nothing replaced in it stays closed.
void TestSearchPanel::replaceAllIsOneUndoStep()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, result);
    // Aliases as each kind of file writes them.
    const QString definition = kind == Remote ? QStringLiteral("alias ") : QString();
    const QString text = QStringLiteral("%1a {\n  echo $me %x\n  echo $me\n}\n%1b {\n  return %x\n}\n%1c {\n  echo %x $me\n}\n")
                             .arg(definition);
    OpenedDocument opened(kind, text);
    QTextDocument *doc = opened.view->document();
    opened.view->foldAll();
    const QTextBlock foldedBody = doc->findBlockByNumber(5);
    QVERIFY(!foldedBody.isVisible());
    // The mode is set before the field text.
    opened.both([&](auto *w) {
        w->searchPanel();
        w->searchMode = mode;
        w->searchEdit->setText(find);
        w->replaceEdit->setText(with);
    });
    // One change for the checker and the folds to take in: one a line, each
    // ended on its own, costs time that grows with the square of the lines.
    QSignalSpy changes(doc, &QTextDocument::contentsChange);
    QVERIFY(QMetaObject::invokeMethod(opened.window, "search_replaceAll"));
    // The whole replace-all must reach the document as a single contentsChange.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(documentText(doc), result.arg(definition));
    // Nothing was replaced in alias b, so its fold stays closed.
    QVERIFY(!foldedBody.isVisible());
    doc->undo();
    QCOMPARE(documentText(doc), text);
    // One undo took back every replacement, and none remains.
    QVERIFY(!doc->isUndoAvailable());
}

void TestSearchPanel::nothingToReplaceLeavesDocument_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("find");
    for (Kind kind : {Remote, AliasFile}) {
        // Loops over mode values by number from PlainSearch to VariableSearch, every value between
        // them included.
        for (int mode = PlainSearch; mode <= VariableSearch; ++mode)
            QTest::addRow("%s mode %d", name(kind), mode) << kind << mode << "zz";
        QTest::addRow("%s empty regexp", name(kind)) << kind << int(RegExpSearch) << "";
    }
}

void TestSearchPanel::nothingToReplaceLeavesDocument()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, find);
    AnyWindow w(kind);
    // "zz" occurs nowhere in this text.
    w.prepare(QStringLiteral("echo $me %x\nab"), mode, find, QStringLiteral("X"));
    w.call("search_replaceAll");
    QCOMPARE(w.doc()->toPlainText(), QStringLiteral("echo $me %x\nab"));
    QVERIFY(!w.doc()->isModified());
    // There was no edit at all, so there is no undo step.
    QVERIFY(!w.doc()->isUndoAvailable());
}

void TestSearchPanel::readOnlyViewIsNotEdited_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("slot");
    for (Kind kind : {Remote, AliasFile}) {
        for (int mode : {int(PlainSearch), int(RegExpSearch), int(IdentifierSearch)}) {
            QTest::addRow("%s mode %d replace", name(kind), mode) << kind << mode << "search_replace";
            QTest::addRow("%s mode %d replace all", name(kind), mode) << kind << mode << "search_replaceAll";
        }
    }
}

void TestSearchPanel::readOnlyViewIsNotEdited()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    QFETCH(QString, slot);
    AnyWindow w(kind);
    w.prepare(QStringLiteral("$me $me"), mode, QStringLiteral("$me"), QStringLiteral("X"));
    w.both([](auto *win) {
        // The template keyword is needed because win's type depends on the lambda's parameter.
        // Every MslTextEditor child is made read-only, not only the main view.
        for (MslTextEditor *v : win->template findChildren<MslTextEditor *>())
            v->setReadOnly(true);
    });
    // A selected "$me" gives replace a hit to work on.
    w.select(0, 3);
    w.call(slot.toLatin1().constData());
    QCOMPARE(w.doc()->toPlainText(), QStringLiteral("$me $me"));
    QVERIFY(!w.doc()->isModified());
}

void TestSearchPanel::modeMenu_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("after");
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = name(kind);
        // clang-format off
        QTest::addRow("%s choose regexp", k)     << kind << int(PlainSearch) << "Regular Expression" << int(RegExpSearch);
        QTest::addRow("%s choose variables", k)  << kind << int(WholeWordSearch) << "Variable search" << int(VariableSearch);
        // Choosing the mode that is already on turns it off, and search goes back to plain.
        QTest::addRow("%s active again", k)      << kind << int(IdentifierSearch) << "Identifier search" << int(PlainSearch);
        // An empty choice closes the menu without picking anything.
        QTest::addRow("%s dismissed", k)         << kind << int(CaseSensitiveSearch) << "" << int(CaseSensitiveSearch);
        // clang-format on
    }
}

// The menu is answered from inside its own event loop; the marks stay until the next pass.
void TestSearchPanel::modeMenu()
{
    QFETCH(Kind, kind);
    QFETCH(int, before);
    QFETCH(QString, choice);
    QFETCH(int, after);
    AnyWindow w(kind);
    w.prepare(QStringLiteral("ab ab"), before, QStringLiteral("ab"));
    w.call("search_change");
    const QStringList marks = w.marks();
    const QImage iconBefore = w.field()->sideBtn->icon().pixmap(16, 16).toImage();
    QStringList offered;
    QStringList checked;
    // Runs once the menu's loop is running: records the entries and which ones are checked, then
    // picks choice with Return or closes the menu.
    QTimer::singleShot(0, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *pick = nullptr;
        for (QAction *a : menu->actions()) {
            offered << a->text();
            if (a->isChecked())
                checked << a->text();
            if (a->text() == choice)
                pick = a;
        }
        if (pick) {
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    if (kind == AliasFile)
        QTest::ignoreMessage(QtDebugMsg, QByteArray::number(before).constData());
    QVERIFY(QMetaObject::invokeMethod(w.window, "searchSelectionClicked", Q_ARG(QPoint, QPoint(2, 2))));
    QCOMPARE(offered, QStringList({"Case Sensitive", "Regular Expression", "Whole words", "Identifier search",
                                   "Variable search"}));
    // Plain search has no entry of its own, so nothing is checked; every other mode has its entry
    // checked.
    QCOMPARE(checked.size(), before == PlainSearch ? 0 : 1);
    QCOMPARE(w.mode(), after);
    // Dismissing the menu leaves the icon as it was.
    const QImage shown = w.field()->sideBtn->icon().pixmap(16, 16).toImage();
    // A choice shows the icon that ScriptSearch::modeIcon gives for the new mode.
    QCOMPARE(shown, choice.isEmpty() ? iconBefore : QIcon(ScriptSearch::modeIcon(after)).pixmap(16, 16).toImage());
    // Changing the mode runs no pass, so the marks stay.
    QCOMPARE(w.marks(), marks);
}

// The highlighter renews the marks on every cursor move; the pin after every navigation step.
void TestSearchPanel::highlighterAndPin()
{
    AnyWindow w(Remote);
    w.prepare(QStringLiteral("ab ab\nab"), PlainSearch, QStringLiteral("ab"));
    w.call("search_change");
    w.select(1, 1); // the view's own cursor-line highlighting replaces the list
    QVERIFY(w.marks().isEmpty());

    // Checking the highlighter brings the three marks back and keeps them through a caret move.
    w.remote->highlightButton->setChecked(true);
    QCOMPARE(w.marks().size(), 3);
    w.select(4, 4);
    QCOMPARE(w.marks().size(), 3);
    w.remote->highlightButton->setChecked(false);
    // Unchecking it removes every extra selection, the view's own included.
    QVERIFY(w.view()->extraSelections().isEmpty());
    w.select(2, 2);
    QVERIFY(w.marks().isEmpty());

    QPushButton *pin = nullptr;
    // The pin is the checkable push button of the search panel other than the highlight button.
    for (QPushButton *b : w.remote->searchPanel()->findChildren<QPushButton *>())
        if (b->isCheckable() && b != w.remote->highlightButton)
            pin = b;
    QVERIFY(pin);
    pin->setChecked(true);
    QVERIFY(w.remote->highlightPinned);
    // Emits the next shortcut's signal directly. From the caret at 2 the next hit is 3-5, and the
    // marks stay while pinned.
    w.remote->nextShortcut->activated();
    QCOMPARE(w.selection(), QStringLiteral("3-5"));
    QCOMPARE(w.marks().size(), 3);
    pin->setChecked(false);
    // Unpinned, the step to 6-8 takes the marks away.
    w.remote->nextShortcut->activated();
    QCOMPARE(w.selection(), QStringLiteral("6-8"));
    QVERIFY(w.marks().isEmpty());
}

PENDRA_TEST_MAIN(TestSearchPanel)
#include "tst_searchpanel.moc"
