/*
 * Qt Test cases that drive both script windows, the remote-script editor and the alias editor,
 * through one wrapper, AnyWindow, which hides their different types behind generic lambdas. Each
 * test builds a window, gives it text or a file from a temporary folder, calls its slots by name
 * or sends it keys, and checks its status labels, titles, signals, block list, panels and the
 * bytes left on disk. A DialogScript from the test support answers the window's message boxes and
 * file dialogs from queued answers, in the order they are asked, and records each request so its
 * kind, title, text and buttons can be compared. init clears the two global option values before
 * every test, so one test's setting never reaches the next.
 */
#include "calltip.h"
#include "catalogues.h"
#include "configstore.h"
#include "desktoplook.h"
#include "dragplayer.h"
#include "mblockdata.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "scriptfile.h"
#include "scriptnavigator.h"
#include "scriptwindow.h"
#include "syntaxer.h"
#include "testsupport.h"
#include "writefailures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTranslator>
#include <QScopeGuard>
#include <QShortcut>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// Chooses the class AnyWindow builds: Remote gives an MdiChildEditor, AliasFile an
// MdiChildAliasEditor. Data rows carry it into each test through QFETCH.
enum Kind { Remote, AliasFile };

// One window of either kind behind the members and slots the two share.
class AnyWindow
{
public:
    // Builds the window without a parent and connects its four signals to the titles and events
    // lists. The two branches differ only in the class, because each class's signals name their
    // own pointer type, so one connect call cannot serve both.
    explicit AnyWindow(Kind kind)
    {
        if (kind == Remote) {
            remote = new MdiChildEditor(nullptr);
            window = remote;
            // Every title change is kept in order, so a test can check both the text and how many
            // times it was sent, for example "a.mrc*" once per view.
            QObject::connect(remote, &MdiChildEditor::titleChanged,
                             [this](MdiChildEditor *, const QString &t) { titles << t; });
            QObject::connect(remote, &MdiChildEditor::fclosing,
                             [this](const QFileInfo &f) { events << QStringLiteral("fclosing ") + f.fileName(); });
            // Records "closing 1" when the window that closes is the wrapped one and "closing 0"
            // otherwise; signalsAndDestruction expects the first.
            QObject::connect(remote, &MdiChildEditor::closing, [this](MdiChildEditor *w) {
                events << QStringLiteral("closing %1").arg(w == window.data());
            });
            // Only the signal's name is kept: the tests count how many arrive for one change of
            // the line count.
            QObject::connect(remote, &MdiChildEditor::blocksChanged, [this](const QFileInfo &, MdiChildEditor *) {
                events << QStringLiteral("blocksChanged");
            });
        } else {
            // The alias window gets the same four connections, with the same texts, so the lists
            // read alike for both kinds.
            alias = new MdiChildAliasEditor(nullptr);
            window = alias;
            QObject::connect(alias, &MdiChildAliasEditor::titleChanged,
                             [this](MdiChildAliasEditor *, const QString &t) { titles << t; });
            QObject::connect(alias, &MdiChildAliasEditor::fclosing,
                             [this](const QFileInfo &f) { events << QStringLiteral("fclosing ") + f.fileName(); });
            QObject::connect(alias, &MdiChildAliasEditor::closing, [this](MdiChildAliasEditor *w) {
                events << QStringLiteral("closing %1").arg(w == window.data());
            });
            QObject::connect(alias, &MdiChildAliasEditor::blocksChanged,
                             [this](const QFileInfo &, MdiChildAliasEditor *) { events << QStringLiteral("blocksChanged"); });
        }
    }
    // The QPointer is null once an accepted close has deleted the window, and deleting a null
    // pointer does nothing, so the destructor works after a close as well.
    ~AnyWindow() { delete window.data(); }

    // Calls f with whichever pointer is set. f is a generic lambda, so it is compiled for both
    // classes: every member it names must exist in both, and both calls must return the same type
    // for the conditional to compile.
    template<class F>
    auto both(F f) const
    {
        // Exactly one of remote and alias is set, by the constructor, so this test picks the right
        // class.
        return remote ? f(remote) : f(alias);
    }
    // The accessors below read the window's members directly, so a check sees the very label text,
    // flag or widget the window holds rather than a value worked out again.
    MslTextEditor *view() const { return both([](auto *w) { return w->mainView; }); }
    QTextDocument *doc() const { return view()->document(); }
    QString position() const { return both([](auto *w) { return w->positionLabel->text(); }); }
    QString size() const { return both([](auto *w) { return w->sizeLabel->text(); }); }
    QString path() const { return both([](auto *w) { return w->pathLabel->text(); }); }
    QString encoding() const { return both([](auto *w) { return w->encodingLabel->text(); }); }
    // modified is the window's own flag; the tests compare it with the document's flag where the
    // two could part.
    bool modified() const { return both([](auto *w) { return w->modified; }); }
    bool isNew() const { return both([](auto *w) { return w->isNew; }); }
    QFileInfo file() const { return both([](auto *w) { return w->fileInfo(); }); }
    // The combo box is the block list, filled from the document's block headers on each timer
    // tick.
    QComboBox *combo() const { return both([](auto *w) { return w->blockCombo; }); }
    // The go-to panel and its fields, the panel built first when it was not yet.
    QDockWidget *gotoDock() const { return both([](auto *w) { return w->gotoPanel(); }); }
    // Builds the go-to panel before reading a field, because its fields do not exist before the
    // panel does. The field lambda is copied into an inner generic lambda, so one accessor per
    // field serves both classes.
    template<class F>
    auto gotoField(F field) const
    {
        return both([field](auto *w) {
            w->gotoPanel();
            return field(w);
        });
    }
    QLabel *youAreAt() const { return gotoField([](auto *w) { return w->youAreAtLabel; }); }
    QLabel *furthest() const { return gotoField([](auto *w) { return w->furthestLabel; }); }
    QRadioButton *lineRadio() const { return gotoField([](auto *w) { return w->lineRadio; }); }
    QLineEdit *gotoEdit() const { return gotoField([](auto *w) { return w->gotoEdit; }); }
    Syntaxer *checker() const { return both([](auto *w) { return w->syntaxer(); }); }
    // isNew marks a document that has no file yet (the tests pass "Untitled1"); readOnly makes the
    // views refuse typing. A load the window refuses ends with a deletion still to run, which
    // deleted() then carries out.
    void load(const QString &path, bool isNew = false, bool readOnly = false)
    {
        both([&](auto *w) { w->loadFile(QFileInfo(path), isNew, readOnly); });
    }
    // With saveAs true the window always asks for a name; with false it asks only when it must.
    // The result is false when a question is declined, the name dialog is cancelled, or the write
    // fails.
    bool save(bool saveAs = false) { return both([&](auto *w) { return w->saveFileClicked(saveAs); }); }
    // Builds a timer event carrying the window's own timer id and sends it at once, so the
    // periodic work (the block list refresh and the check of the text's end) runs now and not
    // after the interval.
    void tick()
    {
        // The event must carry the window's timerId, so the window treats it as its own timer
        // rather than an unknown one.
        QTimerEvent event(both([](auto *w) { return w->timerId; }));
        QCoreApplication::sendEvent(window, &event);
    }
    // Invokes a slot by its name through the meta-object system. The call returns false when no
    // invokable of that name exists, so QVERIFY(w.call(...)) also checks the name.
    bool call(const char *slot) { return QMetaObject::invokeMethod(window, slot); }
    // Runs the deletions that an accepted close scheduled.
    bool deleted()
    {
        // Only deferred deletions are delivered here; other posted events stay queued. If the
        // window was among them, the QPointer is null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    // Each view of the shared document reports its modification changes: the
    // split view once the window was first split.
    QStringList perView(const QString &title) const
    {
        // Example: in a split remote window one change of the modified state gives {"a.mrc*",
        // "a.mrc*"}; an alias window, or a remote one never split, gives {"a.mrc*"}.
        return remote && remote->splitView ? QStringList{title, title} : QStringList{title};
    }

    // A QPointer, so it becomes null as soon as the window is deleted, which deleted() and the
    // destructor rely on.
    QPointer<QMainWindow> window;
    // Exactly one of these two is non-null, set in the constructor; both() chooses by them.
    MdiChildEditor *remote = nullptr;
    MdiChildAliasEditor *alias = nullptr;
    // Filled by the signal connections; tests clear them just before the step they check, so
    // earlier signals do not count.
    QStringList titles;
    QStringList events;
};

// Replaces the whole text as a user edit does, so the document counts as modified.
void replaceText(QTextDocument *doc, const QString &text)
{
    // A cursor on the document itself, not on a view, so no view's caret or focus is involved.
    QTextCursor c(doc);
    // Selecting the whole document and typing over it records one undo step and sets the modified
    // flag, which setPlainText would clear.
    c.select(QTextCursor::Document);
    c.insertText(text);
}

// "a{3}b" is "a   b": the list texts with their padding spelled out.
QString spaced(const QString &pattern)
{
    // Built once and shared by every call; it captures the digits of a "{n}" run.
    static const QRegularExpression run(QStringLiteral("\\{(\\d+)\\}"));
    QString text = pattern;
    QRegularExpressionMatch m;
    // Matches again from the start after each replacement, because a replacement shifts every
    // later offset. Example: "0|a{9} : Alias" becomes "0|a", nine spaces, then " : Alias". The
    // loop ends when no "{n}" is left.
    while ((m = run.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QString(m.captured(1).toInt(), QLatin1Char(' ')));
    // A pattern without "{n}" comes back unchanged.
    return text;
}

using TestSupport::readFile;
using TestSupport::writeFile;

// Text of n characters made of comment lines, which neither checker reports on.
QString commentText(int n)
{
    // Reserving n characters lets the loop append without reallocating, which matters for the
    // 1048576-character rows.
    QString text;
    text.reserve(n);
    // Example for n = 450: ";" and 199 "x" give 200 characters, a newline makes 201; the next line
    // is again 200, with its newline 402; the last is min(200, 48) = 48 characters, with no
    // newline because the size then equals n.
    while (text.size() < n) {
        // Each line holds at most 200 characters and starts with ';', so both checkers take every
        // line as a comment.
        const int line = qMin(200, n - text.size());
        text += QLatin1Char(';') + QString(line - 1, QLatin1Char('x'));
        // No newline once n is reached, so the text never ends in an empty line and its size is
        // exactly n.
        if (text.size() < n)
            text += QLatin1Char('\n');
    }
    // left(n) makes sure of the length whatever the last step appended.
    return text.left(n);
}

// The checker's name, detail and level of a header line, as the header checks leave them.
void setHeader(QTextDocument *doc, int line, const QString &name, const QString &detail = QString(),
               const QString &level = QString())
{
    // Reads the block's data that the checker attached; the line must already be one the checker
    // marked as opening a block.
    MBlockData *data = blockData(doc->findBlockByNumber(line));
    // The test needs the line to be a header: only those get a name, detail and level that the
    // block list shows.
    QVERIFY(data && data->blockOpened);
    // Overwrites what the checker found, so a test decides the list's entries without depending on
    // how headers are parsed.
    data->name = name;
    data->detail = detail;
    data->level = level;
}

// Turns the block list into comparable text: an entry with a line number as its data gives
// "line|text", an entry without data (a separator) gives "---". Example: an entry "alpha" with
// data 0 gives "0|alpha".
QStringList entries(QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant line = combo->itemData(i);
        // Only separators lack item data in these lists, so an invalid variant stands for one of
        // them.
        list << (line.isValid() ? QStringLiteral("%1|").arg(line.toInt()) + combo->itemText(i)
                                : QStringLiteral("---"));
    }
    return list;
}

using Headers = QList<QStringList>; // line, name, detail, level

} // namespace

// Kind and Headers must be registered types before QTest::addColumn can hold them.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Headers)

class TestScriptWindows : public QObject
{
    Q_OBJECT

private:
    // One temporary folder shared by every test of the object and removed along with it. Tests
    // that lock a folder or count its files make a QTemporaryDir of their own, so those rules
    // touch nothing else.
    QTemporaryDir dir;
    // Joins a file name to the shared folder, for example path("a.mrc").
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    // Qt Test runs each private slot as a test, and a slot named with "_data" feeds the rows of
    // the test of the same name.
    void init();
    void statusTexts_data();
    void statusTexts();
    void sizeFollowsEditsBesideTheCaret_data();
    void sizeFollowsEditsBesideTheCaret();
    void gotoValuesFollowEditsBesideTheCaret_data();
    void gotoValuesFollowEditsBesideTheCaret();
    void gotoValues_data();
    void gotoValues();
    void panelTextsInFrench_data();
    void panelTextsInFrench();
    void titleFollowsModification_data();
    void titleFollowsModification();
    void loadedTextLeavesCaretsAtStart_data();
    void loadedTextLeavesCaretsAtStart();
    void closePrompt_data();
    void closePrompt();
    void closePromptSpeaksItsLanguage_data();
    void closePromptSpeaksItsLanguage();
    void split_data();
    void split();
    void splitViewEditsSharedDocument();
    void dragBetweenSplitViews_data();
    void dragBetweenSplitViews();
    void firstSplitKeepsTheMainView_data();
    void firstSplitKeepsTheMainView();
    void lateSplitViewFollowsTheMainView_data();
    void lateSplitViewFollowsTheMainView();
    void hiddenPartsBuiltOnFirstNeed_data();
    void hiddenPartsBuiltOnFirstNeed();
    void signalsAndDestruction_data();
    void signalsAndDestruction();
    void closingPanelsHidesCallTips_data();
    void closingPanelsHidesCallTips();
    void blockListLooksAsStyledItself_data();
    void blockListLooksAsStyledItself();
    void blockListReadsOnEveryDesktop_data();
    void blockListReadsOnEveryDesktop();
    void remoteBlockList_data();
    void remoteBlockList();
    void remoteCurrentEntry_data();
    void remoteCurrentEntry();
    void aliasBlockList();
    void popupKeepsListButEndCheckRuns();
    void choosingAnEntryGoesToItsLine_data();
    void choosingAnEntryGoesToItsLine();
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void missingFileGivesEmptyDocument_data();
    void missingFileGivesEmptyDocument();
    void saveAs_data();
    void saveAs();
    void newDocumentCancelledKeepsState_data();
    void newDocumentCancelledKeepsState();
    void readOnlyView_data();
    void readOnlyView();
    void readOnlyFileOnDisk_data();
    void readOnlyFileOnDisk();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void lockedFolderSavesInPlace_data();
    void lockedFolderSavesInPlace();
    void changedOnDisk_data();
    void changedOnDisk();
    void saveAsAddsSuffix_data();
    void saveAsAddsSuffix();
    void statusFollowsFocusedView();
    void documentBreaksSurvive_data();
    void documentBreaksSurvive();
    void ownerGroupAndLinksKept_data();
    void ownerGroupAndLinksKept();
    void messageBoxShowsPathAsPlainText();
    void saveKeepsALinkLoop();
};

// Runs before each test. editorOptions and completionOptions are global, so
// statusFollowsFocusedView's AutoCompleteClosingBracket would otherwise reach the tests that
// follow it.
void TestScriptWindows::init()
{
    editorOptions = 0;
    completionOptions = 0;
}

// Sizes below 1024 are shown in bytes and from 1024 up in KB with two decimals; 1048576 gives MB.
// The position label is 1-based and ends in a space; the size label starts with two spaces.
void TestScriptWindows::statusTexts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("size");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        QTest::addRow("%s empty", k)          << kind << QString() << 0 << "Ln 1, Col 1 " << "  Size: 0 B ";
        QTest::addRow("%s 1023", k)           << kind << commentText(1023) << 0 << "Ln 1, Col 1 " << "  Size: 1023 B ";
        // 1023 is the last size shown in bytes; here 1024/1024 gives "1.00 KB".
        QTest::addRow("%s 1024", k)           << kind << commentText(1024) << 0 << "Ln 1, Col 1 " << "  Size: 1.00 KB ";
        // 1536/1024 = 1.5, shown with two decimals as "1.50 KB".
        QTest::addRow("%s 1536", k)           << kind << commentText(1536) << 0 << "Ln 1, Col 1 " << "  Size: 1.50 KB ";
        // 1048576/1048576 = 1, shown as "1.00 MB".
        QTest::addRow("%s 1048576", k)        << kind << commentText(1048576) << 0 << "Ln 1, Col 1 " << "  Size: 1.00 MB ";
        QTest::addRow("%s line end counts", k) << kind << ";ab\n;cd" << 5 << "Ln 2, Col 2 " << "  Size: 7 B ";
        // A thousand copies of one non-ASCII character show 1000 B, so the size counts the
        // document's characters, not the bytes an encoding would write.
        QTest::addRow("%s non-ASCII", k)      << kind << QString(1000, QChar(0x4F60)) << 3 << "Ln 1, Col 4 " << "  Size: 1000 B ";
    }
    // clang-format on
}

void TestScriptWindows::statusTexts()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, position);
    QFETCH(QString, size);
    AnyWindow w(kind);
    // setPlainText resets the document, and the caret is then moved by setTextCursor, so both
    // labels are checked after a cursor change.
    w.view()->setPlainText(text);
    QTextCursor c = w.view()->textCursor();
    c.setPosition(cursor);
    w.view()->setTextCursor(c);
    // The labels are read as the window shows them, trailing and leading spaces included.
    QCOMPARE(w.position(), position);
    QCOMPARE(w.size(), size);
}

void TestScriptWindows::sizeFollowsEditsBesideTheCaret_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("size");
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // From "a echo" (6 B) with the caret at 1: Delete removes the space, 5 B; removing the
        // selection " e" leaves 4 B; " $me" appended at the end gives 10 B.
        QTest::addRow("%s Delete", k) << kind << "delete" << "  Size: 5 B ";
        QTest::addRow("%s Delete of a selection made leftwards", k) << kind << "selection" << "  Size: 4 B ";
        QTest::addRow("%s text added behind the caret", k) << kind << "behind" << "  Size: 10 B ";
    }
}

// Edits that leave the caret where it stands: the status bar's size follows
// them as it follows typing.
void TestScriptWindows::sizeFollowsEditsBesideTheCaret()
{
    QFETCH(Kind, kind);
    QFETCH(QString, edit);
    QFETCH(QString, size);
    AnyWindow w(kind);
    // The size label shows 6 B before any edit, so each row's size comes from its own edit.
    w.view()->setPlainText(QStringLiteral("a echo"));
    QCOMPARE(w.size(), QStringLiteral("  Size: 6 B "));
    QTextCursor c(w.doc());
    c.setPosition(1);
    w.view()->setTextCursor(c);
    // Delete removes the character after the caret and leaves the caret at 1.
    if (edit == QLatin1String("delete")) {
        QTest::keyClick(w.view(), Qt::Key_Delete);
    } else if (edit == QLatin1String("selection")) {
        // Anchor at 3 and position at 1 make a selection made leftwards, so after the Delete the
        // caret is still at 1.
        c.setPosition(3);
        c.setPosition(1, QTextCursor::KeepAnchor);
        w.view()->setTextCursor(c);
        QTest::keyClick(w.view(), Qt::Key_Delete);
    } else {
        // A separate cursor writes at the end, so the view's caret never moves and only the edit
        // itself can update the size.
        QTextCursor end(w.doc());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(" $me"));
    }
    // The caret has to stay at 1: that shows the new size came from the edit and not from a cursor
    // move.
    QCOMPARE(w.view()->textCursor().position(), 1);
    QCOMPARE(w.size(), size);
}

void TestScriptWindows::gotoValuesFollowEditsBesideTheCaret_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("furthestBefore");
    QTest::addColumn<QString>("furthestAfter");
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // "a\nb\nc" has 3 lines and 5 characters, so 6 offsets counting the one past the end.
        // Delete after "a" joins the first two lines: 2 lines, 4 characters, 5 offsets.
        QTest::addRow("%s lines", k) << kind << true << "3" << "2";
        QTest::addRow("%s offsets", k) << kind << false << "6" << "5";
    }
}

// Delete at a line's end joins it with the next and leaves the caret: the
// open go-to panel's furthest value and its field's range follow.
void TestScriptWindows::gotoValuesFollowEditsBesideTheCaret()
{
    QFETCH(Kind, kind);
    QFETCH(bool, lines);
    QFETCH(QString, furthestBefore);
    QFETCH(QString, furthestAfter);
    AnyWindow w(kind);
    // The window is shown so the panel opened by showGoto is really visible and its labels live.
    w.window->show();
    w.view()->setPlainText(QStringLiteral("a\nb\nc"));
    QTextCursor c(w.doc());
    c.setPosition(1);
    w.view()->setTextCursor(c);
    QVERIFY(w.call("showGoto"));
    // Checks every radio of the panel except the line radio, which puts the panel in offset mode.
    if (!lines) {
        for (QRadioButton *b : w.gotoDock()->findChildren<QRadioButton *>())
            b->setChecked(b != w.lineRadio());
    }
    // The furthest value before the edit is the one the row expects, so the change after it is due
    // to the Delete.
    QCOMPARE(w.furthest()->text(), furthestBefore);
    // Delete at position 1 removes the first line's end and leaves the caret where it is.
    QTest::keyClick(w.view(), Qt::Key_Delete);
    QCOMPARE(w.view()->textCursor().position(), 1);
    QCOMPARE(w.furthest()->text(), furthestAfter);
    // The field's validator takes numbers only up to the furthest value, so its top must follow
    // the edit as the label does.
    QCOMPARE(w.gotoEdit()->findChild<QIntValidator *>()->top(), furthestAfter.toInt());
}

void TestScriptWindows::gotoValues_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("furthest");
    // 49 copies of ";\n" and a last ';' make 99 characters in 50 lines.
    const QString fifty = QStringLiteral(";\n").repeated(49) + QLatin1Char(';');
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // Position 6 is the start of the fourth line (each line is two characters), so "you are
        // at" shows 4 and the furthest line is 50.
        QTest::addRow("%s 50 lines", k) << kind << fifty << 6 << true << "4" << "50";
        // Offsets are 1-based: position 3 shows as 4, and ten characters have 11 positions
        // counting the one past the end.
        QTest::addRow("%s 10 characters, offsets", k) << kind << ";123456789" << 3 << false << "4" << "11";
        // An empty document still has one line and one offset, so both values are 1 in either
        // unit.
        QTest::addRow("%s empty, offsets", k) << kind << QString() << 0 << false << "1" << "1";
        QTest::addRow("%s empty, lines", k) << kind << QString() << 0 << true << "1" << "1";
    }
}

void TestScriptWindows::gotoValues()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, lines);
    QFETCH(QString, at);
    QFETCH(QString, furthest);
    AnyWindow w(kind);
    // Shown, so that isVisible on the panel can be true after showGoto.
    w.window->show();
    w.view()->setPlainText(text);
    QTextCursor c = w.view()->textCursor();
    c.setPosition(cursor);
    w.view()->setTextCursor(c);
    // Switching the unit refreshes the values at once, without moving the cursor.
    QVERIFY(w.call("showGoto"));
    // showGoto both builds the panel, when it does not exist yet, and shows it.
    QVERIFY(w.gotoDock()->isVisible());
    w.lineRadio()->setChecked(!lines);
    if (!lines) {
        // The offset radio is the panel's radio that is not the line radio; the loop keeps the
        // last one it finds.
        QRadioButton *offset = nullptr;
        for (QRadioButton *b : w.gotoDock()->findChildren<QRadioButton *>())
            if (b != w.lineRadio())
                offset = b;
        offset->setChecked(true);
    } else {
        w.lineRadio()->setChecked(true);
    }
    // The labels must already hold the values of the chosen unit, with no cursor move after the
    // switch.
    QCOMPARE(w.youAreAt()->text(), at);
    QCOMPARE(w.furthest()->text(), furthest);
    const QIntValidator *validator = w.gotoEdit()->findChild<QIntValidator *>();
    // Line and offset numbers in the field start at 1, and the largest allowed is the furthest
    // value shown.
    QCOMPARE(validator->bottom(), 1);
    QCOMPARE(validator->top(), furthest.toInt());
    // Switching the unit never moves the caret.
    QCOMPARE(w.view()->textCursor().position(), cursor);
}

// With the French catalogue, both windows show the fixed texts of their go-to
// and search panels in French.
void TestScriptWindows::panelTextsInFrench_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("gotoLine");
    QTest::addColumn<QString>("searchTitle");
    // The expected texts are the catalogue's French for the go-to label and the search panel's
    // title, the same for both kinds.
    QTest::addRow("remote") << Remote << QString::fromUtf8("Aller à la ligne :") << "Rechercher";
    QTest::addRow("alias") << AliasFile << QString::fromUtf8("Aller à la ligne :") << "Rechercher";
}

void TestScriptWindows::panelTextsInFrench()
{
    QFETCH(Kind, kind);
    QFETCH(QString, gotoLine);
    QFETCH(QString, searchTitle);
    QTranslator french;
    // The compiled catalogue lives in the program's resources; a failed load ends the test before
    // anything is installed.
    QVERIFY(french.load(QStringLiteral(":/translation/pendra_fr.qm")));
    // Installed before the window is built, so every text it sets up passes through the catalogue.
    QCoreApplication::installTranslator(&french);
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&french); });
    // The scope guard removes the translator on every way out of the test, so the tests after this
    // one see the English texts.
    AnyWindow w(kind);
    QStringList gotoLabels;
    // gotoDock builds the panel here, after the translator was installed, so its labels are
    // already French.
    for (QLabel *label : w.gotoDock()->findChildren<QLabel *>())
        gotoLabels << label->text();
    QVERIFY2(gotoLabels.contains(gotoLine), qPrintable(gotoLabels.join(QLatin1Char('|'))));
    // searchPanel() builds the search panel on first use, the same as gotoPanel() does for the
    // go-to panel.
    QCOMPARE(w.both([](auto *win) { return win->searchPanel()->windowTitle(); }), searchTitle);
}

void TestScriptWindows::titleFollowsModification_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("remote") << Remote;
    QTest::addRow("alias") << AliasFile;
}

void TestScriptWindows::titleFollowsModification()
{
    QFETCH(Kind, kind);
    // The file ends in CR LF, which the save at the end must keep.
    QVERIFY(writeFile(path("a.mrc"), ";x\r\n"));
    AnyWindow w(kind);
    w.load(path("a.mrc"));
    // The title shows only the file name; the path label holds the full path.
    QCOMPARE(w.window->windowTitle(), QStringLiteral("a.mrc"));
    QCOMPARE(w.path(), path("a.mrc"));
    QVERIFY(!w.modified());
    // Load may already have sent titles; clearing keeps only those caused by the edits below.
    w.titles.clear();
    // Typing through the view's own cursor inserts at position 0 and makes the document modified.
    w.view()->textCursor().insertText(QStringLiteral("y"));
    QVERIFY(w.modified());
    // The second edit does not change the modified state, so it must send no further title.
    w.view()->textCursor().insertText(QStringLiteral("z"));
    // One "a.mrc*" per view: exactly one title change for the two edits.
    QCOMPARE(w.titles, w.perView(QStringLiteral("a.mrc*")));
    w.titles.clear();
    // A save clears the modified state, so each view sends the plain name once more.
    QVERIFY(w.save());
    QVERIFY(!w.modified());
    QCOMPARE(w.titles, w.perView(QStringLiteral("a.mrc")));
    // Both letters sit before the old text, since the caret was at the start, and the file's CR LF
    // ending is kept.
    QCOMPARE(readFile(path("a.mrc")), QByteArray("yz;x\r\n"));
}

void TestScriptWindows::loadedTextLeavesCaretsAtStart_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("splitBuiltFirst"); // the remote window's second view made before the load
    // The second row builds the split view before the load, so the load has to reset a view that
    // already exists as well.
    QTest::addRow("remote") << Remote << false;
    QTest::addRow("remote, split view made before") << Remote << true;
    QTest::addRow("alias") << AliasFile << false;
}

// A loaded file's text: every view's caret at its start without a selection,
// the status bar there, nothing to undo, and a key typed goes before the text.
void TestScriptWindows::loadedTextLeavesCaretsAtStart()
{
    QFETCH(Kind, kind);
    QFETCH(bool, splitBuiltFirst);
    QVERIFY(writeFile(path("a.mrc"), "alias a {\r\n  echo a\r\n}\r\n"));
    AnyWindow w(kind);
    // splitEditor() builds the second view when it does not exist yet; the row made before uses
    // this to have one before the load.
    if (splitBuiltFirst)
        w.remote->splitEditor();
    w.load(path("a.mrc"));
    // The list holds the main view and, in a remote window, the second view, which splitEditor()
    // makes now in the other rows.
    QList<MslTextEditor *> views{w.view()};
    // Only the remote window has a second view, so the alias window checks the main view alone.
    if (w.remote)
        views << w.remote->splitEditor();
    for (const MslTextEditor *view : views) {
        QCOMPARE(view->textCursor().position(), 0);
        QVERIFY(!view->textCursor().hasSelection());
    }
    // The status bar is reset to the start, not left at where setting the text put the caret.
    QCOMPARE(w.position(), QStringLiteral("Ln 1, Col 1 "));
    // The file's 24 bytes are "alias a {", "  echo a" and "}", each with CR LF; read as single
    // line ends that is 10 + 9 + 2 = 21 characters.
    QCOMPARE(w.size(), QStringLiteral("  Size: 21 B "));
    // The load leaves nothing to undo, so an undo cannot bring back an empty document.
    QVERIFY(!w.doc()->isUndoAvailable());
    QVERIFY(!w.modified());
    // The key lands at position 0, so ';' goes before the loaded text and makes the document
    // modified.
    QTest::keyClick(w.view(), Qt::Key_Semicolon, Qt::NoModifier);
    QCOMPARE(w.doc()->toPlainText(), QStringLiteral(";alias a {\n  echo a\n}\n"));
    QVERIFY(w.modified());
}

void TestScriptWindows::closePrompt_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("files"); // answers to file dialogs
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("fileDialogs");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // Cancel keeps the window open and the file as it was.
        QTest::addRow("%s cancel", k)  << kind << false << int(QMessageBox::Cancel) << QStringList() << false << QByteArray(";old\r\n") << 0;
        // Discard closes the window without writing.
        QTest::addRow("%s discard", k) << kind << false << int(QMessageBox::Discard) << QStringList() << true << QByteArray(";old\r\n") << 0;
        // Save writes the text, with ";new" typed at the start and the file's CR LF kept, then
        // closes.
        QTest::addRow("%s save", k)    << kind << false << int(QMessageBox::Save) << QStringList() << true << QByteArray(";new;old\r\n") << 0;
        // A read-only view offers another name instead of refusing without a word.
        QTest::addRow("%s save read-only, named", k) << kind << true << int(QMessageBox::Save) << QStringList{"other.mrc"} << true << QByteArray(";old\r\n") << 1;
        // No file name is queued, so the name dialog is cancelled: the window stays open and
        // unchanged.
        QTest::addRow("%s save read-only, cancelled", k) << kind << true << int(QMessageBox::Save) << QStringList() << false << QByteArray(";old\r\n") << 1;
    }
    // clang-format on
}

void TestScriptWindows::closePrompt()
{
    QFETCH(Kind, kind);
    QFETCH(bool, readOnly);
    QFETCH(int, answer);
    QFETCH(QStringList, files);
    QFETCH(bool, closes);
    QFETCH(QByteArray, onDisk);
    QFETCH(int, fileDialogs);
    QVERIFY(writeFile(path("a.mrc"), ";old\r\n"));
    // Removes any other.mrc from an earlier row, so the check below sees only what this row wrote.
    QFile::remove(path("other.mrc"));
    // Answers are queued before the window exists, because the questions are asked inside close()
    // and save.
    DialogScript script;
    script.answerMessage(QMessageBox::StandardButton(answer));
    for (const QString &f : files)
        script.answerFile(path(f));
    AnyWindow w(kind);
    // The third argument makes the views read-only for the rows that ask for it.
    w.load(path("a.mrc"), false, readOnly);
    // Edits through a cursor pass the read-only flag, as a paste of the main window would not.
    QTextCursor(w.doc()).insertText(QStringLiteral(";new"));
    QVERIFY(w.modified());
    // close() returns whether the close was accepted, which depends on the queued answer.
    QCOMPARE(w.window->close(), closes);
    // Exactly one question comes, whatever the answer, including for a read-only view.
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(script.messages[0].title, QStringLiteral("Save Changes?"));
    QCOMPARE(script.messages[0].text, QStringLiteral("Do you want to save changes you have made to a.mrc?"));
    QCOMPARE(script.messages[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // NoButton: the prompt marks no button as default, so a stray Enter press chooses nothing.
    QCOMPARE(script.messages[0].defaultButton, QMessageBox::NoButton);
    // Only the read-only rows need a file dialog, because those cannot write back to a.mrc.
    QCOMPARE(script.fileRequests.size(), fileDialogs);
    // An accepted close leaves the window's deletion to run; a refused one leaves the window
    // alive.
    QCOMPARE(w.deleted(), closes);
    // a.mrc holds the new text only in the plain "save" row.
    QCOMPARE(readFile(path("a.mrc")), onDisk);
    // When a name was given, the text went to that file instead, with a.mrc's CR LF kept.
    if (!files.isEmpty())
        QCOMPARE(readFile(path("other.mrc")), QByteArray(";new;old\r\n"));
    // A close that did not happen leaves the edit unsaved and the window still marked modified.
    if (!closes)
        QVERIFY(w.modified());
}

void TestScriptWindows::closePromptSpeaksItsLanguage_data()
{
    QTest::addColumn<QString>("code");
    // One row for each catalogue the program ships with, named by its language code.
    for (const QString &code : catalogueCodes())
        QTest::addRow("%s", qPrintable(code)) << code;
}

// The prompt to save a changed document, as it opens: its buttons are named
// in the language of its question, each in the catalogue's own words.
void TestScriptWindows::closePromptSpeaksItsLanguage()
{
    QFETCH(QString, code);
    // Installs the catalogue of that code for the length of the test.
    InstalledCatalogue catalogue(code);
    QVERIFY(catalogue.isLoaded());
    QVERIFY(writeFile(path("a.mrc"), ";old\r\n"));
    // No DialogScript here, so the window opens its real message box, whose buttons are the ones
    // checked.
    AnyWindow w(Remote);
    w.load(path("a.mrc"));
    QTextCursor(w.doc()).insertText(QStringLiteral(";new"));
    QString title;
    QStringList names;
    // A zero timer fires inside the message box's own event loop, once the box is the active modal
    // widget; if no box is active it does nothing, and the check of names then fails.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        for (QMessageBox::StandardButton button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            names << box->button(button)->text();
        // Clicking Cancel ends the box, so close() returns false and the window stays.
        box->button(QMessageBox::Cancel)->click();
    });
    // The Cancel answer makes close() fail, and the document stays modified.
    QVERIFY(!w.window->close());
    QVERIFY(w.modified());
    const QStringList english{"Save", "Discard", "Cancel"};
    // The title equals the English one exactly when the code is "en".
    QCOMPARE(title == QLatin1String("Save Changes?"), code == QLatin1String("en"));
    QCOMPARE(names.size(), english.size());
    // Each button name must be present, and differ from its English name exactly when the
    // catalogue is not English.
    for (int i = 0; i < english.size(); ++i) {
        QVERIFY(!names[i].isEmpty());
        QVERIFY2((names[i] == english[i]) == (code == QLatin1String("en")), qPrintable(names[i]));
    }
}

void TestScriptWindows::split_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("splitShown");
    QTest::addColumn<int>("orientation");
    // Without a press the second view is still hidden and the splitter lies horizontal.
    QTest::addRow("no press") << QStringList() << false << int(Qt::Horizontal);
    QTest::addRow("horizontal") << QStringList{"split_horizontally"} << true << int(Qt::Horizontal);
    // A second press of the same kind hides the view again; the splitter keeps its orientation.
    QTest::addRow("horizontal twice") << QStringList{"split_horizontally", "split_horizontally"} << false
                                      << int(Qt::Horizontal);
    QTest::addRow("vertical") << QStringList{"split_vertically"} << true << int(Qt::Vertical);
    QTest::addRow("vertical twice") << QStringList{"split_vertically", "split_vertically"} << false << int(Qt::Vertical);
    // A press of the other kind while the view is shown turns the splitter and keeps the view
    // shown.
    QTest::addRow("horizontal then vertical") << QStringList{"split_horizontally", "split_vertically"} << true
                                              << int(Qt::Vertical);
    QTest::addRow("vertical then horizontal") << QStringList{"split_vertically", "split_horizontally"} << true
                                              << int(Qt::Horizontal);
    // Presses of one kind toggle, so three leave the view shown.
    QTest::addRow("three presses") << QStringList{"split_horizontally", "split_horizontally", "split_horizontally"}
                                   << true << int(Qt::Horizontal);
}

void TestScriptWindows::split()
{
    QFETCH(QStringList, presses);
    QFETCH(bool, splitShown);
    QFETCH(int, orientation);
    AnyWindow w(Remote);
    // The second view is made by the first split.
    QVERIFY(!w.remote->splitView);
    // Each press is a slot call by name; a name that does not exist makes the test fail here.
    for (const QString &slot : presses)
        QVERIFY(w.call(slot.toLatin1().constData()));
    // splitEditor() returns the second view and builds it if no press did, which the no-press row
    // relies on.
    QCOMPARE(!w.remote->splitEditor()->isHidden(), splitShown);
    // orientation is an enum, compared as an int because the data column holds ints.
    QCOMPARE(int(w.remote->splitter->orientation()), orientation);
    // The main view is never hidden by a split or an unsplit.
    QVERIFY(!w.remote->mainView->isHidden());
}

void TestScriptWindows::firstSplitKeepsTheMainView_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("shownFirst"); // the window shown before the split, or after it
    QTest::addRow("horizontal") << "split_horizontally" << true;
    QTest::addRow("vertical") << "split_vertically" << true;
    // These rows split before the window is first shown, so the layout must be right the first
    // time it is drawn.
    QTest::addRow("horizontal, before the window shows") << "split_horizontally" << false;
    QTest::addRow("vertical, before the window shows") << "split_vertically" << false;
}

// The window holds its main view alone until the first split puts it in a
// splitter beside the second: the view stays shown, where it was in the
// window, with its focus and caret, and the second view gets a fair part.
void TestScriptWindows::firstSplitKeepsTheMainView()
{
    QFETCH(QString, slot);
    QFETCH(bool, shownFirst);
    AnyWindow w(Remote);
    MdiChildEditor *e = w.remote;
    // A fixed size, so the extents compared below are large enough to divide.
    e->resize(800, 600);
    e->mainView->setPlainText(QStringLiteral("alias a {\n  echo 1\n}"));
    // Puts the caret on the second line (block 1), which must still be there after the split.
    e->mainView->moveCursor(QTextCursor::Down);
    // Only the shown rows can give the view the focus before the split.
    if (shownFirst) {
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e, 5000));
        e->mainView->setFocus(Qt::OtherFocusReason);
        QVERIFY(e->mainView->hasFocus());
    }
    // The main view's place and size inside the window while it stands alone; when shown first,
    // the splitter must take this same rectangle.
    const QRect shownAlone(e->mainView->mapTo(e, QPoint(0, 0)), e->mainView->size());
    // No splitter exists before the first split.
    QVERIFY(!e->splitter);
    QVERIFY(w.call(slot.toLatin1().constData()));
    // The rows not shown first show the window only now, after the split.
    if (!shownFirst) {
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e, 5000));
    }
    // The splitter places its views only when its layout events are run.
    QCoreApplication::processEvents(); // the splitter's layout
    QVERIFY(e->splitter);
    QCOMPARE(e->splitter->widget(0), e->mainView);
    QCOMPARE(e->splitter->widget(1), e->splitView);
    QVERIFY(e->mainView->isVisible() && e->splitView->isVisible());
    // Focus is kept only when the view had it before the split.
    QCOMPARE(e->mainView->hasFocus(), shownFirst);
    QCOMPARE(e->mainView->textCursor().blockNumber(), 1);
    if (shownFirst)
        QCOMPARE(QRect(e->splitter->mapTo(e, QPoint(0, 0)), e->splitter->size()), shownAlone);
    // A horizontal splitter sets its views side by side, so widths count; a vertical one stacks
    // them, so heights count.
    const bool across = e->splitter->orientation() == Qt::Horizontal;
    const auto extent = [across](const QWidget *part) { return across ? part->width() : part->height(); };
    // The two views and the handle fill the splitter with no gap.
    QCOMPARE(extent(e->mainView) + extent(e->splitView) + e->splitter->handleWidth(), extent(e->splitter));
    // The second view gets at least two fifths of the main view's extent: main 500 and second 200
    // pass (200×5 = 1000 ≥ 500×2 = 1000), 199 would not.
    QVERIFY2(extent(e->splitView) * 5 >= extent(e->mainView) * 2,
             qPrintable(QStringLiteral("%1 beside %2").arg(extent(e->splitView)).arg(extent(e->mainView))));
}

void TestScriptWindows::splitViewEditsSharedDocument()
{
    AnyWindow w(Remote);
    MdiChildEditor *e = w.remote;
    QVERIFY(w.call("split_horizontally"));
    // Both views show one QTextDocument, so an edit in either changes both.
    QCOMPARE(e->splitView->document(), e->mainView->document());
    // Each view names the other as its partner.
    QCOMPARE(e->mainView->partner, e->splitView);
    QCOMPARE(e->splitView->partner, e->mainView);
    // Only the main view holds the checker, so the shared document is checked once, not once per
    // view.
    QCOMPARE(e->mainView->syntaxer, e->syntaxer());
    QVERIFY(!e->splitView->syntaxer);
    // The main view remains the current view until the split view is worked in.
    QCOMPARE(e->currentEditor(), e->mainView);
    // The first edit, made through the split view, marks the whole window modified.
    e->splitView->insertPlainText(QStringLiteral(";"));
    QVERIFY(e->modified);
    // A document without a file has a title of just "*", and each of the two views reports it.
    QCOMPARE(w.titles, w.perView(QStringLiteral("*")));

    // Typing at the split view's end leaves the main view's cursor, at the start, where it is.
    replaceText(e->mainView->document(), QStringLiteral(";a\n"));
    e->mainView->gotoLine(1);
    w.titles.clear();
    e->splitView->moveCursor(QTextCursor::End);
    e->splitView->insertPlainText(QStringLiteral("bogus\n"));
    // Typing in the split view makes it the current view.
    QCOMPARE(e->currentEditor(), e->splitView);
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 3, Col 1 "));
    QVERIFY(e->modified);
    // The document was already modified, so no title changes.
    QCOMPARE(w.titles, QStringList());
    // The checker watches the shared document.
    const MBlockData *data = blockData(e->mainView->document()->findBlockByNumber(1));
    QVERIFY(data && data->severity == Error);

    // A hidden split view is no longer where commands go.
    QVERIFY(w.call("split_horizontally"));
    // Pressing the same split again hides the split view, and both the current and the active view
    // fall back to the main view.
    QCOMPARE(e->currentEditor(), e->mainView);
    QCOMPARE(e->activeView, e->mainView);
}

// Text selected in one view of a split window is dragged to the other view,
// which shows the same document. The drag's data is the one the view makes of
// its selection (as for a copy); once the drop is answered, the source view
// does what the toolkit's text drag does: after an answered move it removes
// its selection. The text moves once, or stays where it was when dropped onto
// itself, and one undo puts it back.
void TestScriptWindows::dragBetweenSplitViews_data()
{
    // In the text "alias a {\n  echo one\n  echo two\n}" the selection 12..20 is "echo one".
    // Dropping at 20 or 16, the selection's end or inside it, changes nothing. Dropping at 25
    // ("ec|ho two") inserts the text there and leaves "  " on the second line; dropping at 5 puts
    // it after "alias".
    QTest::addColumn<bool>("fromMain");
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<QString>("after");

    const QString before = QStringLiteral("alias a {\n  echo one\n  echo two\n}");
    QTest::addRow("right after the text") << true << 20 << before;
    QTest::addRow("inside the text") << true << 16 << before;
    QTest::addRow("onto a later line") << true << 25 << "alias a {\n  \n  ececho oneho two\n}";
    QTest::addRow("before the text") << true << 5 << "aliasecho one a {\n  \n  echo two\n}";
    QTest::addRow("from the split view") << false << 25 << "alias a {\n  \n  ececho oneho two\n}";
}

void TestScriptWindows::dragBetweenSplitViews()
{
    QFETCH(bool, fromMain);
    QFETCH(int, dropAt);
    QFETCH(QString, after);

    AnyWindow w(Remote);
    MdiChildEditor *e = w.remote;
    e->resize(800, 600);
    e->show();
    QVERIFY(w.call("split_horizontally"));
    // The row chooses which view gives the text and which one receives it.
    MslTextEditor *source = fromMain ? e->mainView : e->splitView;
    MslTextEditor *target = fromMain ? e->splitView : e->mainView;
    const QString before = QStringLiteral("alias a {\n  echo one\n  echo two\n}");
    // Setting the text through the main view also sets it for the split view, which shows the same
    // document.
    e->mainView->setPlainText(before);
    QTextCursor selection(source->document());
    selection.setPosition(12);
    selection.setPosition(20, QTextCursor::KeepAnchor);
    source->setTextCursor(selection);
    // copy() asks the view for the same data it gives a drag of its selection, and that data is
    // what the drop gets.
    source->copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("echo one"));

    QTextCursor place(target->document());
    place.setPosition(dropAt);
    // The drop point is the middle of the caret rectangle at the target position, so the drop
    // lands between those characters.
    const QPoint at = target->cursorRect(place).center();
    // A text drag proposes a move; without a real drag running, the platform
    // proposes one while Shift is held.
    DragEvents events(target->viewport(), data, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
    // Enter and move must both be accepted before a drop is sent, as a real drag would have them.
    QVERIFY(events.enter(at));
    QVERIFY(events.move(at));
    // When the drop is answered as a move, the test removes the source selection itself, as the
    // source side of a real drag does. The cursor belongs to the document, so its positions
    // shifted with the insertion: for the drop at 5 it now covers "echo one" eight characters
    // further on.
    if (events.drop(at) == Qt::MoveAction)
        selection.removeSelectedText();
    // Compared through the main view, which shows the same document as both views.
    QCOMPARE(e->mainView->toPlainText(), after);
    // One undo in the target view must reverse both the insertion and the removal.
    target->undo();
    QCOMPARE(e->mainView->toPlainText(), before);
    // Clears the modified flag once the text is back.
    e->mainView->document()->setModified(false);
}

void TestScriptWindows::lateSplitViewFollowsTheMainView_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("wrap");
    QTest::addRow("editable, no wrap") << false << false;
    QTest::addRow("editable, wrap") << false << true;
    QTest::addRow("read-only, no wrap") << true << false;
    QTest::addRow("read-only, wrap") << true << true;
}

// The second view made by the first split, after a file was loaded, folded and
// wrapped, shows the document as the main view does.
void TestScriptWindows::lateSplitViewFollowsTheMainView()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, wrap);
    QStringList lines;
    // 50 aliases of three lines each, 150 lines, each with a block the fold can close.
    for (int i = 0; i < 50; ++i)
        lines << QStringLiteral("alias a%1 {").arg(i) << QStringLiteral("  echo %1").arg(i) << QStringLiteral("}");
    // CR LF line ends, as a file written on the platform the scripts come from.
    QVERIFY(writeFile(path("late.mrc"), lines.join(QLatin1String("\r\n")).toUtf8()));
    AnyWindow w(Remote);
    MdiChildEditor *e = w.remote;
    e->resize(800, 600);
    e->show();
    // The third argument makes the view read-only for the rows that ask.
    w.load(path("late.mrc"), false, readOnly);
    const QTextOption::WrapMode mode = wrap ? QTextOption::WordWrap : QTextOption::NoWrap;
    // Set on the main view before the split view exists; the new view must take the same mode.
    e->mainView->setWordWrapMode(mode);
    e->mainView->foldAll();
    // Gives one character per line: '.' when the line is shown, 'x' when a fold hides it.
    const auto hidden = [&] {
        QString shown;
        for (QTextBlock line = w.doc()->firstBlock(); line.isValid(); line = line.next())
            shown += line.isVisible() ? QLatin1Char('.') : QLatin1Char('x');
        return shown;
    };
    const QString folded = hidden();
    // The fold must have hidden some lines, or comparing the two views afterwards would prove
    // nothing.
    QVERIFY(folded.contains(QLatin1Char('x')));

    // No second view exists yet: it is made by the split below, after the load, wrap and fold.
    QVERIFY(!e->splitView);
    QVERIFY(w.call("split_vertically"));
    QVERIFY(e->splitView && e->splitView->isVisible());
    // Runs the layout events, so the line number area and viewport positions are final before they
    // are compared.
    QCoreApplication::processEvents();
    QCOMPARE(e->splitView->document(), w.doc());
    // The new view takes the main view's read-only state.
    QCOMPARE(e->splitView->isReadOnly(), readOnly);
    QCOMPARE(e->splitView->wordWrapMode(), mode);
    // The wrap mode also sits in the document's default text option, which both views share.
    QCOMPARE(w.doc()->defaultTextOption().wrapMode(), mode);
    // The same gutter width and viewport position: both views show the line numbers alike.
    QCOMPARE(e->splitView->lineNumberAreaWidth(), e->mainView->lineNumberAreaWidth());
    QCOMPARE(e->splitView->viewport()->x(), e->mainView->viewport()->x());
    // The fold state lives in the document, so the new view hides the same lines.
    QCOMPARE(hidden(), folded);
    // Building and showing the second view does not count as an edit.
    QVERIFY(!w.modified());
    // The two views are partners: a fold from the second one keeps the first one's caret shown.
    QCOMPARE(e->mainView->partner, e->splitView);
    // The partner link is set in both directions.
    QCOMPARE(e->splitView->partner, e->mainView);
}

void TestScriptWindows::hiddenPartsBuiltOnFirstNeed_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("slot");
    // s: search panel, g: go-to panel, p: the block list's popup, v: split view,
    // l: the splitter that holds the two views
    QTest::addColumn<QString>("built");
    // The parts expected to be shown after the slot; they are a subset of those built.
    QTest::addColumn<QString>("shown");
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // Moving the caret or pressing Esc needs no panel, so nothing is built.
        QTest::addRow("%s: caret move", k) << kind << "updateCursorStatus" << "" << "";
        QTest::addRow("%s: Esc", k) << kind << "closExtraBoxes" << "" << "";
        // Ctrl+F builds the search panel and shows it.
        QTest::addRow("%s: Ctrl+F", k) << kind << "openSearchBox" << "s" << "s";
        // F3 and Shift+F3 need the search panel's state, so they build it, but leave it hidden.
        QTest::addRow("%s: F3", k) << kind << "search_next" << "s" << "";
        QTest::addRow("%s: Shift+F3", k) << kind << "search_prev" << "s" << "";
        // Ctrl+G builds and shows the go-to panel; the Go button's slot builds it but leaves it
        // hidden.
        QTest::addRow("%s: Ctrl+G", k) << kind << "showGoto" << "g" << "g";
        QTest::addRow("%s: Go", k) << kind << "runGoto" << "g" << "";
    }
    // Only the remote window splits; the first split builds both the second view and the splitter,
    // and shows them.
    QTest::addRow("remote: split") << Remote << "split_horizontally" << "vl" << "vl";
}

// A new window, shown, builds neither panel, nor the block list's popup, nor
// the second view; each is built, hidden unless it is what was asked for, by
// the first slot that needs it.
void TestScriptWindows::hiddenPartsBuiltOnFirstNeed()
{
    QFETCH(Kind, kind);
    QFETCH(QString, slot);
    QFETCH(QString, built);
    QFETCH(QString, shown);
    AnyWindow w(kind);
    // Shown, so that isVisible can tell the shown parts from the ones that are only built.
    w.window->show();
    // Returns the letters of the parts that exist, or with visibleOnly only of those that are
    // shown, in the order s, g, p, v, l.
    const auto parts = [&w](bool visibleOnly) {
        const auto take = [visibleOnly](const QWidget *part, QChar letter) {
            // A null pointer means the part was never built.
            return part && (!visibleOnly || part->isVisible()) ? QString(letter) : QString();
        };
        return w.both([&](auto *x) {
                   // findChild needs "template" here, since blockCombo's type depends on the
                   // lambda's parameter. The popup's item view exists only once the list has built
                   // its popup.
                   return take(x->searchDock, 's') + take(x->gotoDock, 'g')
                          + take(x->blockCombo->template findChild<QAbstractItemView *>(), 'p');
               })
               + (w.remote ? take(w.remote->splitView, 'v') + take(w.remote->splitter, 'l') : QString());
    };
    // A new window, even shown, has built none of these parts.
    QCOMPARE(parts(false), QString());
    // The panels' shortcuts are there before the panels.
    QVERIFY(w.both([](auto *x) { return x->findShortcut && x->gotoShortcut && x->nextShortcut; }));
    // The go-to shortcut already answers Ctrl+G before its panel exists.
    QCOMPARE(w.both([](auto *x) { return x->gotoShortcut->key(); }), QKeySequence(QStringLiteral("Ctrl+G")));
    // The slot name comes from the row; a name that does not exist fails here.
    QVERIFY(w.call(slot.toLatin1().constData()));
    QCOMPARE(parts(false), built);
    QCOMPARE(parts(true), shown);
}

void TestScriptWindows::signalsAndDestruction_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("perLineChange"); // blocksChanged per change of the line count: one per view
    // One blocksChanged per view: a split window sends two for one change of the line count.
    QTest::addRow("remote") << Remote << false << 1;
    QTest::addRow("remote, split") << Remote << true << 2;
    QTest::addRow("alias") << AliasFile << false << 1;
}

void TestScriptWindows::signalsAndDestruction()
{
    QFETCH(Kind, kind);
    QFETCH(bool, split);
    QFETCH(int, perLineChange);
    AnyWindow w(kind);
    // The split comes before the load, so the load runs with two views.
    if (split)
        QVERIFY(w.call("split_vertically"));
    // A new document with only a name and no file, so closing it writes nothing.
    w.load(path("Untitled1"), true);
    // One newline turns one line into two, one change of the line count.
    QTextCursor(w.doc()).insertText(QStringLiteral("\n"));
    QStringList expected;
    for (int i = 0; i < perLineChange; ++i)
        expected << QStringLiteral("blocksChanged");
    // Exactly the expected count of blocksChanged and no other event.
    QCOMPARE(w.events, expected);
    w.events.clear();
    // Clears the modified state, so the close asks nothing and is accepted.
    w.doc()->setModified(false);
    QVERIFY(w.window->close());
    // The accepted close left the deletion to run; after it the window is gone.
    QVERIFY(w.deleted());
    // First fclosing with the file name, then closing with the window itself.
    QCOMPARE(w.events, QStringList({"fclosing Untitled1", "closing 1"}));
}

void TestScriptWindows::closingPanelsHidesCallTips_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("remote") << Remote;
    QTest::addRow("alias") << AliasFile;
}

void TestScriptWindows::closingPanelsHidesCallTips()
{
    QFETCH(Kind, kind);
    AnyWindow w(kind);
    // Shown, so the call tips and the panels can truly be visible.
    w.window->show();
    QList<MslTextEditor *> views{w.view()};
    // A remote window is split first, so its second view's call tip is checked as well.
    if (w.remote) {
        QVERIFY(w.call("split_vertically"));
        views << w.remote->splitView;
    }
    for (MslTextEditor *v : views)
        v->callTip->show();
    // Opening the go-to panel must hide every view's call tip.
    QVERIFY(w.call("showGoto"));
    QVERIFY(w.gotoDock()->isVisible());
    for (MslTextEditor *v : views)
        QVERIFY(!v->callTip->isVisible());
    // Opening the search panel closes the go-to panel: one of the two at a time.
    QVERIFY(w.call("openSearchBox"));
    QVERIFY(!w.gotoDock()->isVisible());
    QVERIFY(w.both([](auto *x) { return x->searchDock->isVisible(); }));
    // The Esc slot closes the search panel.
    QVERIFY(w.call("closExtraBoxes"));
    QVERIFY(!w.both([](auto *x) { return x->searchDock->isVisible(); }));
}

void TestScriptWindows::blockListLooksAsStyledItself_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("filled");
    // An empty list checks size and drawing only, since an empty list opens no popup.
    QTest::addRow("remote, empty") << Remote << false;
    QTest::addRow("remote, filled") << Remote << true;
    QTest::addRow("alias, empty") << AliasFile << false;
    QTest::addRow("alias, filled") << AliasFile << true;
}

// The block list sizes and draws itself, and its popup, as a list given the
// style sheet, the size-adjust policy and the font (those two in the
// remote-script window) itself, beside it in a shown window.
void TestScriptWindows::blockListLooksAsStyledItself()
{
    QFETCH(Kind, kind);
    QFETCH(bool, filled);
    AnyWindow w(kind);
    // Two header lines, then a long last line of comment characters.
    w.view()->setPlainText(QStringLiteral("alias first {\n}\nmenu channel {\n}\n") + QString(300, QLatin1Char(';')));
    // setHeader gives the block list a name for each header without relying on the parser's names.
    setHeader(w.doc(), 0, QStringLiteral("first"));
    setHeader(w.doc(), 2, QStringLiteral("channel"));
    w.window->resize(600, 400);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));

    // A plain combo box given the same settings, placed 450 pixels below the window, so both are
    // drawn by the same style at the same moment.
    QWidget beside;
    beside.setGeometry(w.window->geometry().translated(0, 450));
    auto *layout = new QVBoxLayout(&beside);
    auto *styled = new QComboBox(&beside);
    layout->addWidget(styled);
    layout->addStretch();
    // The same style sheet as the block list is expected to have; a difference in any property
    // shows up in the size hints or the pixels below.
    styled->setStyleSheet(QStringLiteral("border:1px solid #DBDDE6;border-radius: 0px;padding:1px;"));
    // Only the remote window's list is expected to carry its own size policy and font.
    if (kind == Remote) {
        styled->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QFont font(QStringLiteral("Helvetica"), 8);
        font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
        styled->setFont(font);
    }
    beside.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beside));
    QComboBox *list = w.combo();
    if (filled) {
        // One tick fills the window's list; the plain box is then filled by the same functions
        // with the same texts, so both hold equal entries.
        w.tick();
        const ScriptWindowTexts texts = ScriptWindowTexts::current();
        if (kind == Remote)
            ScriptNavigator::fillRemoteList(styled, w.doc(), texts);
        else
            ScriptNavigator::fillAliasList(styled, w.doc(), texts);
        QVERIFY(list->count() > 0);
        QCOMPARE(styled->count(), list->count());
    }
    // The fonts are compared as strings, which include family, size and style hint.
    QCOMPARE(list->font().toString(), styled->font().toString());
    // The size hints must match, so the window gives the list exactly the room a lone styled box
    // would ask for.
    QCOMPARE(list->sizeHint(), styled->sizeHint());
    QCOMPARE(list->minimumSizeHint(), styled->minimumSizeHint());
    // In the window the list is as high as it asks to be, and what holds it no higher.
    QCOMPARE(list->height(), list->sizeHint().height());
    // Every widget between the list and the central widget is just as high as the list, so none of
    // them adds height around it.
    for (QWidget *holder = list->parentWidget(); holder != w.window->centralWidget(); holder = holder->parentWidget())
        QCOMPARE(holder->height(), list->height());
    // Gives the plain box the list's size, so the pixel comparison is of equal images.
    styled->setFixedSize(list->size());
    QCoreApplication::processEvents();
    // Drawn pixels must be identical, not merely alike.
    QCOMPARE(list->grab().toImage(), styled->grab().toImage());

    if (!filled)
        return; // a list without entries opens no popup
    list->showPopup();
    styled->showPopup();
    QCoreApplication::processEvents();
    // The popup is the window that holds the item view.
    QWidget *popup = list->view()->window();
    QWidget *styledPopup = styled->view()->window();
    QVERIFY(popup->isVisible() && styledPopup->isVisible());
    // Same popup size and same pixels, again compared exactly.
    QCOMPARE(popup->size(), styledPopup->size());
    QCOMPARE(popup->grab().toImage(), styledPopup->grab().toImage());
    list->hidePopup();
    styled->hidePopup();
}

void TestScriptWindows::blockListReadsOnEveryDesktop_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("scheme");
    for (Kind kind : {Remote, AliasFile}) {
        const char *name = kind == Remote ? "remote" : "alias";
        // Each kind is tried with a light and a dark desktop scheme.
        QTest::addRow("%s, light desktop", name) << kind << int(DesktopLook::Light);
        QTest::addRow("%s, dark desktop", name) << kind << int(DesktopLook::Dark);
    }
}

// The current entry and the entries of the open list stand out from the
// list's background, which is the desktop's: a dark one's too.
void TestScriptWindows::blockListReadsOnEveryDesktop()
{
    QFETCH(Kind, kind);
    QFETCH(int, scheme);
    // Holds the chosen scheme for the rest of the test.
    DesktopLook look{DesktopLook::Scheme(scheme)};
    AnyWindow w(kind);
    w.view()->setPlainText(QStringLiteral("alias first {\n}\nalias second {\n}\n"));
    setHeader(w.doc(), 0, QStringLiteral("first"));
    setHeader(w.doc(), 2, QStringLiteral("second"));
    w.window->resize(600, 400);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    // One tick fills the list and makes the first header current.
    w.tick();
    QComboBox *list = w.combo();
    // Entry 0 is current, so the field shows text to measure.
    QCOMPARE(list->currentIndex(), 0);
    const QImage shown = list->grab().toImage();
    // The text follows the entry's picture; the right end of the field is background.
    const int textLeft = list->iconSize().width() + 8;
    // Two thirds across, mid-height, lies behind any text, so its colour is taken as the
    // background.
    const QPoint blank(list->width() * 2 / 3, list->height() / 2);
    // At least 20 pixels of the text area must count as ink against that background colour, so the
    // text stands out from it.
    QVERIFY(inkPixels(shown, QRect(QPoint(textLeft, 2), QPoint(blank.x(), list->height() - 3)),
                      shown.pixelColor(blank)) >= 20);

    list->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView *entries = list->view();
    const QImage open = entries->viewport()->grab().toImage();
    // The second entry's rectangle in the open list, its left edge moved past the icon.
    QRect second = entries->visualRect(entries->model()->index(1, 0));
    second.setLeft(second.left() + textLeft);
    // Near the entry's right end, behind its text, as the background colour of the open list.
    const QPoint behind(second.right() - 2, second.center().y());
    QVERIFY(inkPixels(open, second, open.pixelColor(behind)) >= 20);
    list->hidePopup();
}

void TestScriptWindows::remoteBlockList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<QStringList>("expected");
    const QString block = QStringLiteral("%1 x {\n}\n");
    // clang-format off
    QTest::addRow("aliases sorted by code unit")
        << block.arg("alias").repeated(3) + ";"
        << Headers{{"0", "alpha"}, {"2", "Zed"}, {"4", "beta"}}
        << QStringList{"2|Zed{7} : Alias", "0|alpha{5} : Alias", "4|beta{6} : Alias"};
    // The alias names are padded to the group's longest name plus five: "a" gets nine spaces and
    // "greet" five, both ending at column 10.
    QTest::addRow("alias padding")
        << block.arg("alias").repeated(2) + ";"
        << Headers{{"0", "a"}, {"2", "greet"}}
        << QStringList{"0|a{9} : Alias", "2|greet{5} : Alias"};
    // Groups are separated by "---": events come before menus. Event names are padded to eleven
    // columns, "text" with seven spaces; a menu name gets five spaces here.
    QTest::addRow("events and menus, one separator")
        << block.arg("menu") + block.arg("on") + ";"
        << Headers{{"0", "channel"}, {"2", "text", "", "1"}}
        << QStringList{"2|text{7} : On Event : Level 1", "---", "0|channel{5} : Menu"};
    // The detail column is padded to its longest value plus five: "#a" gets eight and "#chan"
    // five, so both end at column 10.
    QTest::addRow("event detail column")
        << block.arg("on").repeated(2) + ";"
        << Headers{{"0", "text", "#a", "1"}, {"2", "join", "#chan", "2"}}
        << QStringList{"2|join{7} : #chan{5} : On Event : Level 2", "0|text{7} : #a{8} : On Event : Level 1"};
    // A twelve-character event name, longer than the eleven columns, stands without any padding.
    QTest::addRow("long event name unpadded")
        << block.arg("on") + ";"
        << Headers{{"0", "serveropmode", "", "*"}}
        << QStringList{"0|serveropmode : On Event : Level *"};
    // Entries of the same name are ordered by detail, then level, then line: the two "a", level 1
    // entries keep line order 4 before 6.
    QTest::addRow("same name sorted by detail, then level, then line")
        << block.arg("on").repeated(4) + ";"
        << Headers{{"0", "text", "b", "1"}, {"2", "text", "a", "2"}, {"4", "text", "a", "1"}, {"6", "text", "a", "1"}}
        << QStringList{"4|text{7} : a{5} : On Event : Level 1", "6|text{7} : a{5} : On Event : Level 1",
                       "2|text{7} : a{5} : On Event : Level 2", "0|text{7} : b{5} : On Event : Level 1"};
    // Raw events come before CTCP events, each group padded by its own longest name.
    QTest::addRow("raw and ctcp")
        << block.arg("ctcp") + block.arg("raw") + ";"
        << Headers{{"0", "PING", "", "1"}, {"2", "*", "", "001"}}
        << QStringList{"2|*{5} : Raw Event : Level 001", "---", "0|PING{5} : CTCP Event : Level 1"};
    // The full group order is alias, event, menu, raw, CTCP, with one separator between each two.
    QTest::addRow("all groups in order")
        << block.arg("ctcp") + block.arg("raw") + block.arg("menu") + block.arg("on") + block.arg("alias") + ";"
        << Headers{{"0", "V", "", "1"}, {"2", "1", "", "2"}, {"4", "m"}, {"6", "e", "", "3"}, {"8", "a"}}
        << QStringList{"8|a{5} : Alias", "---", "6|e{10} : On Event : Level 3", "---", "4|m{5} : Menu",
                       "---", "2|1{5} : Raw Event : Level 2", "---", "0|V{5} : CTCP Event : Level 1"};
    // "%1" and "%2" in names, details and levels stay as written, with no argument filled into
    // them.
    QTest::addRow("placeholders in names stay as written")
        << block.arg("on") + block.arg("alias") + ";"
        << Headers{{"0", "t%2", "%1", "%3"}, {"2", "a%1%2"}}
        << QStringList{"2|a%1%2{5} : Alias", "---", "0|t%2{8} : %1{5} : On Event : Level %3"};
    QTest::addRow("dialogs, groups and comments not listed")
        << "dialog d {\n}\n#g on\n/*\n*/\nalias x {\n}\n#g end\n;"
        << Headers{{"5", "x"}}
        << QStringList{"5|x{5} : Alias"};
    // A header whose name is empty is still listed, padded as a name of length zero.
    QTest::addRow("header with findings listed, empty name")
        << block.arg("alias") + ";"
        << Headers{{"0", ""}}
        << QStringList{"0|{5} : Alias"};
    // Comment lines only: the list is empty and has no separator.
    QTest::addRow("no listed line") << ";a\n;b" << Headers{} << QStringList{};
    // clang-format on
}

void TestScriptWindows::remoteBlockList()
{
    // Header lines are 0-based block numbers, and the block list's item data holds those same
    // numbers.
    QFETCH(QString, text);
    QFETCH(Headers, headers);
    QFETCH(QStringList, expected);
    AnyWindow w(Remote);
    w.view()->setPlainText(text);
    // h.value() gives an empty string for a column a row leaves out, so short header rows have no
    // detail or level.
    for (const QStringList &h : headers)
        setHeader(w.doc(), h[0].toInt(), h.value(1), h.value(2), h.value(3));
    // The list is refreshed only by the timer, which tick runs now.
    w.tick();
    // Turns each "{n}" into spaces before comparing.
    for (QString &e : expected)
        e = spaced(e);
    QCOMPARE(entries(w.combo()), expected);
    // Entries carry their group's icon.
    for (int i = 0; i < w.combo()->count(); ++i) {
        // Separators have no data, and only entries with data need an icon.
        if (w.combo()->itemData(i).isValid())
            QVERIFY(!w.combo()->itemIcon(i).isNull());
    }
}

void TestScriptWindows::remoteCurrentEntry_data()
{
    QTest::addColumn<int>("cursorLine");
    QTest::addColumn<int>("currentLine"); // the entry's line, -1: no entry current
    // 0 ;top  1 menu  2 }  3 dialog  4 ok  5 }  6 alias  7 echo  8 }  9 ;end
    QTest::addRow("above the first listed line") << 0 << -1;
    // On the menu header, its own entry is current.
    QTest::addRow("on a header") << 1 << 1;
    // A dialog gets no entry, so inside it the menu before it stays current.
    QTest::addRow("in a dialog after a menu") << 4 << 1;
    QTest::addRow("in an alias body") << 7 << 6;
    // After the last block, the last entry above the caret stays current.
    QTest::addRow("after the last block") << 9 << 6;
}

void TestScriptWindows::remoteCurrentEntry()
{
    QFETCH(int, cursorLine);
    QFETCH(int, currentLine);
    AnyWindow w(Remote);
    // The lines are as the comment above the rows numbers them.
    w.view()->setPlainText(QStringLiteral(";top\nmenu x {\n}\ndialog d {\n  ok\n}\nalias y {\n  echo 1\n}\n;end"));
    setHeader(w.doc(), 1, QStringLiteral("channel"));
    setHeader(w.doc(), 6, QStringLiteral("y"));
    // gotoLine counts from 1 and the rows count blocks from 0, hence the +1.
    w.view()->gotoLine(cursorLine + 1);
    w.tick();
    const int index = w.combo()->currentIndex();
    // currentIndex is -1 when no entry is current; otherwise the entry's data gives its line.
    QCOMPARE(index < 0 ? -1 : w.combo()->itemData(index).toInt(), currentLine);
    // The split view's cursor counts while it is the current view.
    QVERIFY(w.call("split_horizontally"));
    // gotoLine(8) puts the split view on block 7, inside the alias body, so entry 6 becomes
    // current.
    w.remote->splitView->gotoLine(8);
    w.tick();
    QCOMPARE(w.combo()->itemData(w.combo()->currentIndex()).toInt(), 6);
}

void TestScriptWindows::aliasBlockList()
{
    AnyWindow w(AliasFile);
    w.view()->setPlainText(QStringLiteral("alpha {\n  echo 1\n}\nZed echo 2\n   \nbeta return\n;end"));
    w.view()->gotoLine(2);
    w.tick();
    // The longest name is five characters, so every name is padded to column 10: the empty name
    // gets ten spaces, "Zed" seven.
    const QStringList expected{spaced("0|alpha{5} : Alias"), spaced("3|Zed{7} : Alias"), spaced("4|{10} : Alias"),
                               spaced("5|beta{6} : Alias")};
    QCOMPARE(entries(w.combo()), expected);
    // Entries carry their font in the font role of the item data.
    QFont font = w.combo()->itemData(0, Qt::FontRole).value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("Helvetica"));
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(font.styleHint(), QFont::Monospace);
    QCOMPARE(w.combo()->currentIndex(), -1); // only a header line makes its entry current
    w.view()->gotoLine(4);
    w.tick();
    QCOMPARE(w.combo()->currentIndex(), 1);
}

void TestScriptWindows::popupKeepsListButEndCheckRuns()
{
    AnyWindow w(AliasFile);
    // Shown, so the popup can really open.
    w.window->show();
    w.view()->setPlainText(QStringLiteral("a {\n  echo 1\n}"));
    w.tick();
    // The single alias "a" gives one entry.
    QCOMPARE(w.combo()->count(), 1);
    QList<QString> found;
    // The lambda's parameters follow updateError's signature; only the error text is kept.
    connect(w.checker(), &Syntaxer::updateError,
            [&found](QString &, int, int, QString, qlonglong, QString err, int) { found << err; });
    // Opens the list's popup; while it is open the list is left as it is.
    w.combo()->showPopup();
    QVERIFY(w.combo()->view()->isVisible());
    QTextCursor c(w.doc());
    c.movePosition(QTextCursor::End);
    // A second alias that lacks its closing bracket.
    c.insertText(QStringLiteral("\nb {\n  echo 2"));
    // Drops any finding sent while typing, so only the tick's findings count.
    found.clear();
    w.tick();
    // The open popup keeps the list at one entry, though the text has a second alias.
    QCOMPARE(w.combo()->count(), 1);
    // The check of the text's end still runs on the tick and reports the missing bracket.
    QCOMPARE(found, QList<QString>{QStringLiteral("Missing a closing bracket")});
    w.combo()->hidePopup();
    w.tick();
    // With the popup closed, the next tick refreshes the list to two entries.
    QCOMPARE(w.combo()->count(), 2);
}

void TestScriptWindows::choosingAnEntryGoesToItsLine_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("remote") << Remote;
    QTest::addRow("alias") << AliasFile;
}

void TestScriptWindows::choosingAnEntryGoesToItsLine()
{
    QFETCH(Kind, kind);
    AnyWindow w(kind);
    w.view()->setPlainText(QStringLiteral(";\n").repeated(20));
    // A hand-made entry whose data is block 9; the list is not refreshed here, so it keeps it.
    w.combo()->addItem(QStringLiteral("x"), 9);
    // The slot takes the entry's index, so it must be called with its int argument.
    QVERIFY(QMetaObject::invokeMethod(w.window, "objectSelection", Q_ARG(int, 0)));
    // The caret goes to the start of block 9, the line the entry's data names.
    QCOMPARE(w.view()->textCursor().blockNumber(), 9);
    QCOMPARE(w.view()->textCursor().positionInBlock(), 0);
}

void TestScriptWindows::roundTrip_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");     // the document's raw text with LF for line ends
    QTest::addColumn<QString>("encoding"); // as the status bar shows it
    QTest::addColumn<QString>("edit");     // typed at the start before saving; empty: an unedited save
    QTest::addColumn<int>("answer");       // to the UTF-8 question; NoButton: none is asked
    QTest::addColumn<QByteArray>("saved");
    // NoButton as an answer means no question is queued and none may be asked.
    const int none = QMessageBox::NoButton;
    const QString utf8 = QStringLiteral("UTF-8");
    const QString cp1252 = QStringLiteral("Windows-1252");
    // An INI script of three numbered lines: the document holds the values after "n0=", "n1=" and
    // "n2=".
    const QByteArray ini("[script]\r\nn0=alias a {\r\nn1=  echo x\r\nn2=}\r\n");
    // Every byte from 0x80 on, in Windows-1252; the five unassigned ones stand for themselves.
    QByteArray high("; ");
    // Appends the 128 bytes from 0x80 to 0xFF in order.
    for (int b = 0x80; b <= 0xFF; ++b)
        high += char(b);
    // The line ends in CR LF, read as one line end.
    high += "\r\n";
    // "; " and the 32 bytes 0x80 to 0x9F are spelled out; the 96 bytes from 0xA0 on are read as
    // Latin-1, which this encoding matches for that range (high.mid(34, 96) skips "; " and the
    // first 32).
    const QString highText = QStringLiteral("; ")
                             + QString::fromUtf8("€\xC2\x81‚ƒ„…†‡ˆ‰Š‹Œ\xC2\x8DŽ\xC2\x8F\xC2\x90‘’“”•–—˜™š›œ\xC2\x9DžŸ")
                             + QString::fromLatin1(high.mid(2 + 32, 96)) + QLatin1Char('\n');
    // The same alias line in Windows-1252 bytes; ansiText is what the document shows for it.
    const QByteArray ansi("alias l { echo -a caf\xE9 \x96 }\r\n");
    const QString ansiText = QString::fromUtf8("alias l { echo -a café – }\n");
    // What a save writes after a character outside Windows-1252 is typed at the start and the user
    // agrees to UTF-8.
    const QByteArray ansiAsUtf8("\xE4\xBD\xA0" "alias l { echo -a caf\xC3\xA9 \xE2\x80\x93 }\r\n");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // The section name matching the window's kind, and below the same name capitalised, to
        // show that sections are found in any case.
        const QByteArray section = kind == Remote ? "[script]" : "[aliases]";
        const QByteArray spelled = kind == Remote ? "[Script]" : "[Aliases]";
        // CR LF ends read as line breaks and written back as CR LF.
        QTest::addRow("%s CR LF", k)          << kind << "a.mrc" << QByteArray("a\r\nb\r\n") << "a\nb\n" << utf8 << "" << none << QByteArray("a\r\nb\r\n");
        // A file with LF alone keeps LF: a save changes no line the user left.
        QTest::addRow("%s LF", k)             << kind << "a.mrc" << QByteArray("a\nb\n") << "a\nb\n" << utf8 << "" << none << QByteArray("a\nb\n");
        // A line typed into an LF file gets an LF end too.
        QTest::addRow("%s LF, edited", k)     << kind << "a.mrc" << QByteArray("a\nb\n") << "a\nb\n" << utf8 << ";\n" << none << QByteArray(";\na\nb\n");
        // INI files with LF ends keep them, in both the section line and the entries.
        QTest::addRow("%s LF INI", k)         << kind << "a.ini" << section + "\nn0=x\n" << "x\n" << utf8 << "" << none << section + "\nn0=x\n";
        // The edit goes into the value after "n0=", not before the key.
        QTest::addRow("%s LF INI, edited", k) << kind << "a.ini" << section + "\nn0=x\n" << "x\n" << utf8 << ";" << none << section + "\nn0=;x\n";
        // Each end is a line break in the document, and written back as the file has it.
        QTest::addRow("%s LF and lone CR", k) << kind << "a.mrc" << QByteArray("a\nb\rc") << "a\nb\nc" << utf8 << "" << none << QByteArray("a\nb\rc");
        // Each ending is kept as written: a lone CR, then CR LF, then a final lone CR, each
        // counted as one line end.
        QTest::addRow("%s lone CR before CR LF, CR last", k) << kind << "a.mrc" << QByteArray("a\r\r\nb\r") << "a\n\nb\n" << utf8 << "" << none << QByteArray("a\r\r\nb\r");
        // The byte order mark is shown in the encoding label and written back.
        QTest::addRow("%s BOM kept", k)       << kind << "a.mrc" << QByteArray("\xEF\xBB\xBFx\r\n") << "x\n" << "UTF-8 with BOM" << "" << none << QByteArray("\xEF\xBB\xBFx\r\n");
        // The mark stays before the new text typed at the start.
        QTest::addRow("%s BOM kept, edited", k) << kind << "a.mrc" << QByteArray("\xEF\xBB\xBFx") << "x" << "UTF-8 with BOM" << "\xC3\xA9" << none << QByteArray("\xEF\xBB\xBF\xC3\xA9x");
        QTest::addRow("%s UTF-8", k)          << kind << "a.mrc" << QByteArray("echo \xE2\x82\xAC \xE4\xBD\xA0") << QString::fromUtf8("echo \xE2\x82\xAC \xE4\xBD\xA0") << utf8 << "" << none << QByteArray("echo \xE2\x82\xAC \xE4\xBD\xA0");
        // A replacement character already in the file is kept, not taken as a decoding failure.
        QTest::addRow("%s UTF-8 replacement character kept", k) << kind << "a.mrc" << QByteArray("a\xEF\xBF\xBD\r\n") << QString::fromUtf8("a\xEF\xBF\xBD\n") << utf8 << "" << none << QByteArray("a\xEF\xBF\xBD\r\n");
        QTest::addRow("%s no-break space kept", k) << kind << "a.mrc" << QByteArray("a\xC2\xA0" "b") << QString::fromUtf8("a\xC2\xA0" "b") << utf8 << "" << none << QByteArray("a\xC2\xA0" "b");
        // All 128 high bytes load and save back unchanged.
        QTest::addRow("%s Windows-1252, every high byte", k) << kind << "a.mrc" << high << highText << cp1252 << "" << none << high;
        // An edit whose characters all exist in Windows-1252 is written in that encoding, and its
        // new line gets a CR LF end like the rest.
        QTest::addRow("%s Windows-1252, edited", k) << kind << "a.mrc" << ansi << ansiText << cp1252 << "; \xC3\xA9\xE2\x82\xAC\n" << none << QByteArray("; \xE9\x80\r\n") + ansi;
        // A character Windows-1252 cannot hold makes the save ask; Yes writes the whole file as
        // UTF-8 with its CR LF ends kept.
        QTest::addRow("%s Windows-1252, no fit, saved as UTF-8", k) << kind << "a.mrc" << ansi << ansiText << cp1252 << "\xE4\xBD\xA0" << int(QMessageBox::Yes) << ansiAsUtf8;
        // No leaves the file as it was and the document modified.
        QTest::addRow("%s Windows-1252, no fit, declined", k) << kind << "a.mrc" << ansi << ansiText << cp1252 << "\xE4\xBD\xA0" << int(QMessageBox::No) << ansi;
        // INI files in Windows-1252 load and save back the same way.
        QTest::addRow("%s Windows-1252 INI", k) << kind << "a.ini" << section + "\r\nn0=echo caf\xE9\r\n" << QString::fromUtf8("echo café\n") << cp1252 << "" << none << section + "\r\nn0=echo caf\xE9\r\n";
        QTest::addRow("%s Windows-1252 INI, edited", k) << kind << "a.ini" << section + "\r\nn0=echo caf\xE9\r\n" << QString::fromUtf8("echo café\n") << cp1252 << "\xC3\xA9" << none << section + "\r\nn0=\xE9" "echo caf\xE9\r\n";
        // An empty file loads as an empty document and saves as zero bytes.
        QTest::addRow("%s empty plain", k)    << kind << "a.mrc" << QByteArray() << "" << utf8 << "" << none << QByteArray();
        // Only a name ending in ".ini" is read as INI; a file named just "ini" is plain text.
        QTest::addRow("%s name ini is plain", k) << kind << "ini" << QByteArray("n0=x") << "n0=x" << utf8 << "" << none << QByteArray("n0=x");
        // The section line and the keys are not part of the document.
        QTest::addRow("%s INI", k)            << kind << "a.ini" << QByteArray(ini).replace("[script]", section) << "alias a {\n  echo x\n}\n" << utf8 << "" << none << QByteArray(ini).replace("[script]", section);
        // The suffix is matched in any case.
        QTest::addRow("%s INI any case", k)   << kind << "x.INI" << QByteArray(ini).replace("[script]", section) << "alias a {\n  echo x\n}\n" << utf8 << "" << none << QByteArray(ini).replace("[script]", section);
        // Every byte stays until the text changes: what comes before "=" in a line is no part of the text.
        QTest::addRow("%s INI without a section", k) << kind << "a.ini" << QByteArray("n0=x\r\necho y\r\n  if (%x == 1) {\r\n") << "x\necho y\n= 1) {\n" << utf8 << "" << none << QByteArray("n0=x\r\necho y\r\n  if (%x == 1) {\r\n");
        // An edit writes the INI form: the section line is added and the lines are numbered from
        // n0.
        QTest::addRow("%s INI without a section, edited", k) << kind << "a.ini" << QByteArray("n0=x\r\necho y\r\n") << "x\necho y\n" << utf8 << ";" << none << section + "\r\nn0=;x\r\nn1=echo y\r\n";
        // Out-of-order keys, a line without a key, a value holding "=" or "[" and an empty line
        // are all written back unchanged while the text is not edited.
        QTest::addRow("%s INI odd lines kept", k) << kind << "a.ini" << section + "\r\nn5=a=b\r\necho x\r\nn3=[foo]\r\n\r\n" << "a=b\necho x\n[foo]\n\n" << utf8 << "" << none << section + "\r\nn5=a=b\r\necho x\r\nn3=[foo]\r\n\r\n";
        // Renumbered entries keep their lines' ends, and a file without an end at its end gets none.
        QTest::addRow("%s INI line rules, edited", k) << kind << "a.ini" << section + "\r\nn5=a=b\r\necho x\r\nn3=[foo]\rn1=\r\n\r\nq=\xC3\xA9"
                                              << QString::fromUtf8("a=b\necho x\n[foo]\n\n\n\xC3\xA9\n") << utf8 << ";" << none
                                              << section + "\r\nn0=;a=b\r\nn1=echo x\r\nn2=[foo]\rn3=\r\nn4=\r\nn5=\xC3\xA9";
        // An empty INI file saves as an empty file while unedited.
        QTest::addRow("%s INI empty", k)      << kind << "a.ini" << QByteArray() << "" << utf8 << "" << none << QByteArray();
        // Once edited, the empty file gets its section line and one entry.
        QTest::addRow("%s INI empty, edited", k) << kind << "a.ini" << QByteArray() << "" << utf8 << "x" << none << section + "\r\nn0=x\r\n";
        // An INI file's byte order mark stays before the section line.
        QTest::addRow("%s INI BOM kept", k)   << kind << "a.ini" << "\xEF\xBB\xBF" + section + "\r\nn0=x\r\n" << "x\n" << "UTF-8 with BOM" << "" << none << "\xEF\xBB\xBF" + section + "\r\nn0=x\r\n";
        // A settings file that also holds the script: only the script's lines are the document's.
        const QByteArray before = "; written by mIRC\r\n[Windows]\r\nmain=-5,640,0,480\r\n";
        // Only the script section is the document; the sections before and after it are written
        // back as they were.
        const QByteArray after = "[clones]\r\nn0=x=y\r\n";
        // The capitalised section name matches the window's kind.
        QTest::addRow("%s INI amid other sections", k) << kind << "a.ini" << before + spelled + "\r\nn0=a\r\nn1=b\r\n" + after
                                              << "a\nb\n" << utf8 << "" << none << before + spelled + "\r\nn0=a\r\nn1=b\r\n" + after;
        // The edit renumbers only the script section's entries.
        QTest::addRow("%s INI amid other sections, edited", k) << kind << "a.ini" << before + spelled + "\r\nn0=a\r\nn1=b\r\n" + after
                                              << "a\nb\n" << utf8 << ";\n" << none << before + spelled + "\r\nn0=;\r\nn1=a\r\nn2=b\r\n" + after;
        // No script section: the document is empty and the other sections stay.
        QTest::addRow("%s INI of other sections only", k) << kind << "a.ini" << QByteArray("[Windows]\r\nmain=1\r\n[mirc]\r\nnick=me")
                                              << "" << utf8 << "" << none << QByteArray("[Windows]\r\nmain=1\r\n[mirc]\r\nnick=me");
        // The edit appends a script section after the last section, first ending that section's
        // unterminated last line with CR LF.
        QTest::addRow("%s INI of other sections only, edited", k) << kind << "a.ini" << QByteArray("[Windows]\r\nmain=1\r\n[mirc]\r\nnick=me")
                                              << "" << utf8 << ";x" << none << "[Windows]\r\nmain=1\r\n[mirc]\r\nnick=me\r\n" + section + "\r\nn0=;x";
        // A lone section of settings is no script: an edit keeps its keys.
        const QByteArray settings = "[settings]\r\nnick=me\r\nn0=x\r\nserver=irc.example.net";
        // A lone section holding keys other than numbered entries is not taken as the script.
        QTest::addRow("%s INI of one settings section", k) << kind << "a.ini" << settings << "" << utf8 << "" << none << settings;
        // The edit appends the script section after it and keeps its keys.
        QTest::addRow("%s INI of one settings section, edited", k) << kind << "a.ini" << settings
                                              << "" << utf8 << ";x" << none << settings + "\r\n" + section + "\r\nn0=;x";
        // A lone section of numbered entries (a popups file) holds the script.
        const QByteArray popups = "[mpopup]\r\nn0=Op:mode # +o $1\r\nN1=Deop:mode # -o $1\r\n";
        // A lone section of numbered entries holds the script, whatever its name; the edit
        // renumbers it in lower case ("N1=" becomes "n1=").
        QTest::addRow("%s INI of one entries section, edited", k) << kind << "a.ini" << popups
                                              << "Op:mode # +o $1\nDeop:mode # -o $1\n" << utf8 << ";" << none
                                              << QByteArray("[mpopup]\r\nn0=;Op:mode # +o $1\r\nn1=Deop:mode # -o $1\r\n");
        // A file that is only a section line gets its first entry after a CR LF and no end after
        // the entry.
        QTest::addRow("%s INI section line at the end, edited", k) << kind << "a.ini" << spelled << "" << utf8 << "x" << none << spelled + "\r\nn0=x";
    }
    // The file keeps its kind: an alias file opened as a remote script is still an alias file.
    QTest::addRow("alias INI in a remote window") << Remote << "a.ini" << QByteArray("[aliases]\r\nn0=/a echo a\r\n") << "/a echo a\n" << utf8 << "" << none << QByteArray("[aliases]\r\nn0=/a echo a\r\n");
    // The alias file opened in a remote window keeps its "[aliases]" section when the edit is
    // written.
    QTest::addRow("alias INI in a remote window, edited") << Remote << "a.ini" << QByteArray("[aliases]\r\nn0=/a echo a\r\n") << "/a echo a\n" << utf8 << ";\n" << none << QByteArray("[aliases]\r\nn0=;\r\nn1=/a echo a\r\n");
    // A NUL byte is accepted in a plain alias file; the remote window refuses the same bytes (see
    // refusals).
    QTest::addRow("alias plain NUL loads") << AliasFile << "a.mrc" << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3) << utf8 << "" << none << QByteArray("a\0b", 3);
    // clang-format on
}

void TestScriptWindows::roundTrip()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(QByteArray, saved);
    // Every row writes its bytes fresh into the shared folder.
    QVERIFY(writeFile(path(name), bytes));
    DialogScript script;
    // An answer is queued only for the rows where the UTF-8 question is expected.
    if (answer != QMessageBox::NoButton)
        script.answerMessage(QMessageBox::StandardButton(answer));
    AnyWindow w(kind);
    w.load(path(name));
    // A refused load would leave the window's deletion to run; this one must not.
    QVERIFY(!w.deleted());
    // toRawText joins blocks with the paragraph separator character, turned into "\n" here to
    // compare with the row's text.
    QCOMPARE(w.doc()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), text);
    QVERIFY(!w.modified());
    QVERIFY(!w.doc()->isModified());
    // The checker reports under the loaded file's path.
    QCOMPARE(w.checker()->fileName, path(name));
    QCOMPARE(w.encoding(), encoding);
    // An edit goes in at position 0 through a cursor on the document, not through a view.
    if (!edit.isEmpty())
        QTextCursor(w.doc()).insertText(edit);
    // The save returns false only when the UTF-8 question is declined.
    QCOMPARE(w.save(), answer != QMessageBox::No);
    QCOMPARE(readFile(path(name)), saved);
    QVERIFY(script.fileRequests.isEmpty());
    if (answer == QMessageBox::NoButton) {
        QVERIFY(script.messages.isEmpty());
    } else {
        // Only the UTF-8 question was asked, once.
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Question);
        QCOMPARE(script.messages[0].title, QStringLiteral("Save as UTF-8?"));
        QCOMPARE(script.messages[0].text, QStringLiteral("The text holds characters that the encoding of `%1' "
                                                         "(Windows-1252) cannot store.\nDo you want to save the file as UTF-8?")
                                              .arg(path(name)));
    }
    // A declined save leaves the document modified; any other save clears it.
    QCOMPARE(w.modified(), answer == QMessageBox::No);
    // Accepting UTF-8 switches the encoding label; otherwise it stays as loaded.
    QCOMPARE(w.encoding(), answer == QMessageBox::Yes ? QStringLiteral("UTF-8") : encoding);
    // What was written reads back as the document holds it (in the INI form with an empty last line).
    if (answer != QMessageBox::No) {
        // The text the document holds after the save, in the form it is read back.
        QString written = w.doc()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) && !written.isEmpty()
            && !written.endsWith(QLatin1Char('\n')))
            written += QLatin1Char('\n');
        // A second window loads what was written and must show the same text.
        AnyWindow again(kind);
        again.load(path(name));
        QCOMPARE(again.doc()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), written);
    }
    // Removes the file so the next row starts from its own bytes only.
    QFile::remove(path(name));
}

void TestScriptWindows::refusals_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // "<dir>" makes a folder of that name
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1: the path
    // One ';' and 1048576 'x' give 1048577 bytes, one over the limit the message names.
    const QByteArray tooLarge = QByteArray(";") + QByteArray(1048576, 'x');
    // The same text for both NUL rows.
    const QString invalid = QStringLiteral("The file specified does not appear to be a valid script file format.");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        QTest::addRow("%s one byte above the limit", k) << kind << "a.mrc" << tooLarge << "File Too Large"
            << "An mIRC script file should not exceed 1048576 bytes.\nThis file is 1048577 bytes.";
        // The length 18 is given because the bytes hold a NUL, which would end a plain string
        // literal early.
        QTest::addRow("%s NUL in an INI line", k) << kind << "a.ini" << QByteArray("[script]\r\nn0=a\0b\r\n", 18)
            << "Invalid File Format Detected" << invalid;
        // "<dir>" makes a folder of that name, which is not a regular file.
        QTest::addRow("%s folder", k) << kind << "d.mrc" << QByteArray("<dir>") << "Error opening file"
            << "`%1' is not a regular file.";
    }
    // A NUL in a plain file is refused only by the remote window; the alias window loads it (see
    // roundTrip).
    QTest::addRow("remote NUL in plain text") << Remote << "a.mrc" << QByteArray("a\0b", 3)
        << "Invalid File Format Detected" << invalid;
    // clang-format on
}

void TestScriptWindows::refusals()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // mkpath makes the folder, here inside the shared temporary folder.
    if (bytes == "<dir>")
        QVERIFY(QDir(dir.path()).mkpath(name));
    else
        QVERIFY(writeFile(path(name), bytes));
    // No answer is queued: each refusal is one warning with only an Ok button.
    DialogScript script;
    AnyWindow w(kind);
    w.load(path(name));
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(script.messages[0].title, title);
    // Only the folder's text holds the path.
    QCOMPARE(script.messages[0].text, text.contains(QLatin1String("%1")) ? text.arg(path(name)) : text);
    QCOMPARE(script.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A refused load leaves no window: its deletion has been scheduled, and deleted() runs it.
    QVERIFY(w.deleted());
    // Removes the folder or file, so later rows and tests do not meet it.
    if (bytes == "<dir>")
        QVERIFY(QDir(path(name)).removeRecursively());
    else
        QVERIFY(QFile::remove(path(name)));
}

void TestScriptWindows::missingFileGivesEmptyDocument_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("saved");
    // A missing plain file saves as zero bytes; a missing INI file gets only its section line.
    QTest::addRow("remote plain") << Remote << "new.mrc" << QByteArray();
    QTest::addRow("alias INI") << AliasFile << "new.ini" << QByteArray("[aliases]\r\n");
}

void TestScriptWindows::missingFileGivesEmptyDocument()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, saved);
    // Makes sure the file is not there.
    QFile::remove(path(name));
    DialogScript script;
    AnyWindow w(kind);
    w.load(path(name));
    // A missing file is not refused: the window stays.
    QVERIFY(!w.deleted());
    // The document starts empty and unmodified.
    QVERIFY(w.doc()->isEmpty());
    QVERIFY(!w.modified());
    // The document still has a file name, so it does not count as new.
    QVERIFY(!w.isNew());
    // The user is told, and may still make the file by saving.
    QCOMPARE(script.messages.size(), 1);
    // The user is told with an information message, not a warning.
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Information);
    QCOMPARE(script.messages[0].title, QStringLiteral("File Not Found"));
    QCOMPARE(script.messages[0].text,
             QStringLiteral("`%1' does not exist.\nThe document starts empty, and saving it creates the file.")
                 .arg(path(name)));
    // The first save creates the file without asking for a name.
    QVERIFY(w.save());
    QCOMPARE(readFile(path(name)), saved);
    // Removes the created file from the shared folder.
    QVERIFY(QFile::remove(path(name)));
}

void TestScriptWindows::saveAs_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("saved");
    // A new document is written in plain form; an existing one saved as ".ini" takes the INI form
    // of the window's kind.
    QTest::addRow("remote new document") << Remote << true << "s.mrc" << QByteArray("bogus\r\n");
    QTest::addRow("remote save as INI") << Remote << false << "s.ini" << QByteArray("[script]\r\nn0=bogus\r\n");
    QTest::addRow("alias save as") << AliasFile << false << "s.mrc" << QByteArray("bogus\r\n");
    // A new alias document saved as ".ini" gets the "[aliases]" section.
    QTest::addRow("alias new as INI") << AliasFile << true << "s.ini" << QByteArray("[aliases]\r\nn0=bogus\r\n");
}

void TestScriptWindows::saveAs()
{
    QFETCH(Kind, kind);
    QFETCH(bool, isNew);
    QFETCH(QString, target);
    QFETCH(QByteArray, saved);
    QVERIFY(writeFile(path("old.mrc"), ";old\r\n"));
    // Makes sure the target does not exist, so no replace question is asked.
    QFile::remove(path(target));
    DialogScript script;
    // The name the file dialog answers with.
    script.answerFile(path(target));
    AnyWindow w(kind);
    // A new document has only the name "Untitled1"; otherwise old.mrc is loaded.
    w.load(isNew ? QStringLiteral("Untitled1") : path("old.mrc"), isNew);
    // The checker takes the absolute path, even of the new document's bare name.
    QCOMPARE(w.checker()->fileName, QFileInfo(isNew ? QStringLiteral("Untitled1") : path("old.mrc")).absoluteFilePath());
    // A whole-text edit gives the document "bogus\n", which the saved bytes must contain.
    replaceText(w.doc(), QStringLiteral("bogus\n"));
    // Clears the titles sent by the load and the edit.
    w.titles.clear();
    // An existing document needs save-as to ask for a name; a new one is asked anyway.
    QVERIFY(w.save(!isNew));
    QCOMPARE(script.fileRequests.size(), 1);
    QCOMPARE(script.fileRequests[0].kind, DialogSeam::FileKind::Save);
    QCOMPARE(script.fileRequests[0].caption, QStringLiteral("Save File"));
    // The dialog starts from the current name alone, with no folder.
    QCOMPARE(script.fileRequests[0].directory, isNew ? QStringLiteral("Untitled1") : QStringLiteral("old.mrc"));
    // The two filters are offered together, plain scripts first.
    QCOMPARE(script.fileRequests[0].filter, QStringLiteral("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    QCOMPARE(readFile(path(target)), saved);
    // The old file is left as it was.
    QCOMPARE(readFile(path("old.mrc")), QByteArray(";old\r\n"));
    // The window now points at the new file and shows its path.
    QCOMPARE(w.file().absoluteFilePath(), path(target));
    QCOMPARE(w.path(), path(target));
    QVERIFY(!w.isNew());
    QVERIFY(!w.modified());
    // One title for the new name, then one per view when the modified state clears.
    QCOMPARE(w.titles, QStringList(target) + w.perView(target));
    // Later findings carry the new name.
    QList<QString> files;
    // The signal's first parameter is the file name, collected for each finding.
    connect(w.checker(), &Syntaxer::updateError,
            [&files](QString &fname, int, int, QString, qlonglong, QString, int) { files << fname; });
    // An edit the checker reports on, so at least one finding comes.
    QTextCursor(w.doc()).insertText(QStringLiteral("/\n"));
    QVERIFY(!files.isEmpty());
    // The latest finding uses the new path, not the old name.
    QCOMPARE(files.last(), path(target));
}

void TestScriptWindows::newDocumentCancelledKeepsState_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("remote") << Remote;
    QTest::addRow("alias") << AliasFile;
}

void TestScriptWindows::newDocumentCancelledKeepsState()
{
    QFETCH(Kind, kind);
    // No file answer is queued, so the name dialog is cancelled.
    DialogScript script; // the name dialog is cancelled
    AnyWindow w(kind);
    w.load(QStringLiteral("Untitled1"), true);
    replaceText(w.doc(), QStringLiteral(";x"));
    // Cancelling the name makes the save fail.
    QVERIFY(!w.save());
    QCOMPARE(script.fileRequests.size(), 1);
    // The document stays new, modified and named "Untitled1".
    QVERIFY(w.isNew());
    QVERIFY(w.modified());
    QCOMPARE(w.file().filePath(), QStringLiteral("Untitled1"));
    // Nothing was written under the bare name in the current folder.
    QVERIFY(!QFile::exists(QStringLiteral("Untitled1")));
}

void TestScriptWindows::readOnlyView_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("remote") << Remote;
    QTest::addRow("alias") << AliasFile;
}

void TestScriptWindows::readOnlyView()
{
    QFETCH(Kind, kind);
    QVERIFY(writeFile(path("ro.mrc"), ";ro\r\n"));
    // Makes sure copy.mrc does not exist before save-as writes it.
    QFile::remove(path("copy.mrc"));
    DialogScript script;
    script.answerFile(path("copy.mrc"));
    AnyWindow w(kind);
    // Loaded with readOnly set.
    w.load(path("ro.mrc"), false, true);
    QVERIFY(w.view()->isReadOnly());
    // The remote window's second view, built by splitEditor() here, is read-only too.
    if (w.remote)
        QVERIFY(w.remote->splitEditor()->isReadOnly());
    // A plain save of a read-only view does nothing: no message, no dialog.
    QVERIFY(!w.save());
    QVERIFY(script.messages.isEmpty());
    QVERIFY(script.fileRequests.isEmpty());
    // Save-as is still allowed and writes the unchanged text.
    QVERIFY(w.save(true));
    // The copy keeps the file's CR LF end.
    QCOMPARE(readFile(path("copy.mrc")), QByteArray(";ro\r\n"));
    // The view is still read-only after save-as.
    QVERIFY(w.view()->isReadOnly());
}

void TestScriptWindows::readOnlyFileOnDisk_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("yes");
    // Only the remote window is tried with Yes; both kinds with No.
    QTest::addRow("remote, another location") << Remote << true;
    QTest::addRow("remote, no") << Remote << false;
    QTest::addRow("alias, no") << AliasFile << false;
}

void TestScriptWindows::readOnlyFileOnDisk()
{
    QFETCH(Kind, kind);
    QFETCH(bool, yes);
    const QString file = path("locked.mrc");
    QVERIFY(writeFile(file, ";old\r\n"));
    QFile::remove(path("moved.mrc"));
    // Makes the file itself unwritable for as long as the lock lives.
    WriteLock lock(file);
    // When the file cannot be made unwritable here, the test is skipped with the reason.
    if (!lock.locked())
        QSKIP(qPrintable(QStringLiteral("no way to make a file read-only here: ") + lock.failure()));
    DialogScript script;
    // The first answer goes to the read-only question and the file answer to the new-location
    // dialog; the file answer is used only after Yes.
    script.answerMessage(yes ? QMessageBox::Yes : QMessageBox::No);
    script.answerFile(path("moved.mrc"));
    AnyWindow w(kind);
    w.load(file);
    // The text becomes ";new" with no line end.
    replaceText(w.doc(), QStringLiteral(";new"));
    // Only Yes lets the save succeed.
    QCOMPARE(w.save(), yes);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Question);
    QCOMPARE(script.messages[0].title, QStringLiteral("Error Saving File"));
    QCOMPARE(script.messages[0].text,
             QStringLiteral("You've modified a file which is Read-Only. \nDo you want to save it to another location?\n`%1'.")
                 .arg(file));
    // The locked file keeps its old bytes in both cases.
    QCOMPARE(readFile(file), QByteArray(";old\r\n"));
    if (yes) {
        QCOMPARE(script.fileRequests[0].caption, QStringLiteral("Select New Save Location"));
        // The new location gets the text exactly as typed, with no line end added.
        QCOMPARE(readFile(path("moved.mrc")), QByteArray(";new"));
        // The moved path appears among the titles, and the list from its first position on starts
        // with it.
        QCOMPARE(w.titles.mid(w.titles.indexOf(path("moved.mrc"))).first(), path("moved.mrc"));
    } else {
        // No brings a second warning, and the document stays modified.
        QCOMPARE(script.messages.size(), 2);
        QCOMPARE(script.messages[1].title, QStringLiteral("Error saving file"));
        QCOMPARE(script.messages[1].text, QStringLiteral("Error accessing file `%1'").arg(file));
        QVERIFY(w.modified());
    }
}

void TestScriptWindows::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("lockFolder"); // the folder refuses the temporary file: the write goes in place
    QTest::addColumn<int>("size");        // of the new text
    QTest::addColumn<int>("limit");       // no file may grow beyond this many bytes
    // 20000 bytes against a 4096-byte limit: the write fails well short.
    QTest::addRow("remote plain") << Remote << "big.mrc" << false << 20000 << 4096;
    QTest::addRow("alias INI") << AliasFile << "big.ini" << false << 20000 << 4096;
    // A short write that a write buffer would hide.
    QTest::addRow("remote plain, a few bytes short") << Remote << "big.mrc" << false << 20 << 16;
    // With the folder locked, no temporary file can be made, so the write goes into the file
    // itself.
    QTest::addRow("remote plain, in place") << Remote << "big.mrc" << true << 20000 << 4096;
    QTest::addRow("alias INI, in place") << AliasFile << "big.ini" << true << 20000 << 4096;
    // The small failure repeated for the write in place.
    QTest::addRow("remote plain, in place, a few bytes short") << Remote << "big.mrc" << true << 20 << 16;
}

void TestScriptWindows::failedSaveKeepsOldFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(bool, lockFolder);
    QFETCH(int, size);
    QFETCH(int, limit);
    // A folder of the test's own, so the listing below sees only its files.
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    // An INI file starts with a section of other keys, a plain one with one comment line.
    const QByteArray old = ScriptFile::isIniName(name) ? QByteArray("[other]\r\nk=v\r\n") : QByteArray(";old\r\n");
    QVERIFY(writeFile(file, old));
    std::unique_ptr<WriteLock> lock;
    // Locks the folder so the save has to write in place.
    if (lockFolder) {
        lock.reset(new WriteLock(folder.path()));
        // When the folder cannot be locked here, the test is skipped with the reason.
        if (!lock->locked())
            QSKIP(qPrintable(QStringLiteral("no way to lock a folder here: ") + lock->failure()));
    }
    DialogScript script;
    AnyWindow w(kind);
    w.load(file);
    // commentText gives the row's size in comment lines.
    replaceText(w.doc(), commentText(size));
    bool ok;
    {
        // Write limit for the process while this object lives; the braces end it right after the
        // save.
        const FileSizeLimit fileSizeLimit(limit); // fails writes for every user
        ok = w.save();
    }
    // The save fails in every row.
    QVERIFY(!ok);
    // One warning, and no other question.
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(script.messages[0].title, QStringLiteral("Error saving file"));
    QCOMPARE(script.messages[0].text, QStringLiteral("Error accessing file `%1'").arg(file));
    // The old bytes are still in the file, whether the write went to a temporary file or in place.
    QCOMPARE(readFile(file), old);
    // No temporary file is left: the folder, hidden files included, holds just the one file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    // The edit is still unsaved, in the window and in the document.
    QVERIFY(w.modified());
    QVERIFY(w.doc()->isModified());
    // The old bytes put back count as the window's own: the next save asks nothing more.
    replaceText(w.doc(), QStringLiteral(";new\n"));
    // With the limit gone, the save succeeds.
    QVERIFY(w.save());
    // No further message: the file on disk is not taken as changed by another program.
    QCOMPARE(script.messages.size(), 1);
}

void TestScriptWindows::lockedFolderSavesInPlace_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("saved");
    // The line typed at the start goes before the old line, in each file's form.
    QTest::addRow("remote plain") << Remote << "a.mrc" << QByteArray(";new\r\n;old\r\n");
    QTest::addRow("alias INI") << AliasFile << "a.ini" << QByteArray("[aliases]\r\nn0=;new\r\nn1=;old\r\n");
}

void TestScriptWindows::lockedFolderSavesInPlace()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    // Its own folder, so locking it touches nothing else.
    const QString file = folder.filePath(name);
    QVERIFY(writeFile(file, ScriptFile::isIniName(name) ? "[aliases]\r\nn0=;old\r\n" : ";old\r\n"));
    // Locks the folder, leaving the file itself writable.
    WriteLock lock(folder.path());
    if (!lock.locked())
        QSKIP(qPrintable(QStringLiteral("no way to lock a folder here: ") + lock.failure()));
    // The folder really is unwritable.
    QVERIFY(!QFileInfo(folder.path()).isWritable());
    DialogScript script;
    AnyWindow w(kind);
    w.load(file);
    // An edit at the start that the saved bytes must show.
    QTextCursor(w.doc()).insertText(QStringLiteral(";new\n"));
    // With no temporary file possible, the save writes the file in place and succeeds.
    QVERIFY(w.save());
    QCOMPARE(readFile(file), saved);
    // No message is shown for a save made in place.
    QVERIFY(script.messages.isEmpty());
    QVERIFY(!w.modified());
    // A file that is not there yet cannot be written in place.
    w.both([&](auto *x) { x->currentFile = QFileInfo(folder.filePath(QStringLiteral("new.mrc"))); });
    // The window is pointed at a file that does not exist in the locked folder, so the save fails.
    QVERIFY(!w.save());
    // One warning is given.
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].title, QStringLiteral("Error saving file"));
    // No file was made in the locked folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestScriptWindows::changedOnDisk_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("change"); // a shell command run on the file as $1 after loading
    QTest::addColumn<int>("answer");     // NoButton: no question is asked
    QTest::addColumn<QByteArray>("onDisk");
    const int none = QMessageBox::NoButton;
    // What the other program writes, and what the window writes when it overwrites.
    const QByteArray theirs(";theirs\r\n");
    const QByteArray ours(";mine\r\n;old\r\n");
    // The shell command gets the file as "$1".
    const QString write = QStringLiteral("printf ';theirs\\r\\n' > \"$1\"");
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        // A change with new content asks; Yes overwrites with the window's text.
        QTest::addRow("%s changed, overwritten", k) << kind << write << int(QMessageBox::Yes) << ours;
        // No keeps the other program's bytes.
        QTest::addRow("%s changed, kept", k) << kind << write << int(QMessageBox::No) << theirs;
        // Only the modification time changed, the content did not: no question.
        QTest::addRow("%s same bytes, new time", k) << kind << "touch -d '2001-02-03 04:05:06' \"$1\"" << none << ours;
        // A removed file is written anew without asking.
        QTest::addRow("%s removed", k) << kind << "rm \"$1\"" << none << ours;
        // The file was missing when loaded and a new one appeared; that counts as a change.
        QTest::addRow("%s created while missing, kept", k) << kind << "rm \"$1\"; printf ';theirs\\r\\n' > \"$1\"" << int(QMessageBox::No) << theirs;
        // Of the size it had, and given the time it had: copied over with its times kept, or renamed into place.
        QTest::addRow("%s rewritten, time put back", k) << kind << "touch -r \"$1\" \"$1.time\"; printf ';new\\r\\n' > \"$1\"; touch -r \"$1.time\" \"$1\"" << int(QMessageBox::No) << QByteArray(";new\r\n");
        // Also asks when the new file was renamed into place with the old time.
        QTest::addRow("%s replaced, time kept", k) << kind << "printf ';new\\r\\n' > \"$1.new\"; touch -r \"$1\" \"$1.new\"; mv \"$1.new\" \"$1\"" << int(QMessageBox::No) << QByteArray(";new\r\n");
        // A change of permissions alone does not ask.
        QTest::addRow("%s same bytes, permissions changed", k) << kind << "chmod 600 \"$1\"" << none << ours;
    }
    // clang-format on
}

void TestScriptWindows::changedOnDisk()
{
    QFETCH(Kind, kind);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(QByteArray, onDisk);
    // A folder of its own per row, so the removed and created files cannot disturb other rows.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("a.mrc"));
    // The rows whose file is missing at load time are found by their name.
    const bool missing = QByteArray(QTest::currentDataTag()).contains("missing");
    // Every other row starts from ";old\r\n".
    if (!missing)
        QVERIFY(writeFile(file, ";old\r\n"));
    DialogScript script;
    // Queued first, because the not-found message comes at the load, before any save question.
    if (missing)
        script.answerMessage(QMessageBox::Ok); // to the word that the file does not exist
    // Answers are used in the order they are asked.
    if (answer != QMessageBox::NoButton)
        script.answerMessage(QMessageBox::StandardButton(answer));
    AnyWindow w(kind);
    w.load(file);
    // The not-found message is checked and cleared, so the checks below count only the save's
    // questions.
    if (missing) {
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(script.messages[0].title, QStringLiteral("File Not Found"));
        script.messages.clear();
    }
    // sh -c with "sh" as $0 and the file as $1; the command must exit with 0.
    QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), change, QStringLiteral("sh"), file}), 0);
    // The edit at the start makes the save needed.
    QTextCursor(w.doc()).insertText(QStringLiteral(";mine\n"));
    // Only the declined question makes the save fail.
    QCOMPARE(w.save(), answer != QMessageBox::No);
    QCOMPARE(readFile(file), onDisk);
    // Rows with no question end here.
    if (answer == QMessageBox::NoButton) {
        QVERIFY(script.messages.isEmpty());
        return;
    }
    // Exactly one question came.
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].kind, DialogSeam::MessageKind::Question);
    QCOMPARE(script.messages[0].title, QStringLiteral("File Changed on Disk"));
    QCOMPARE(script.messages[0].text, QStringLiteral("`%1' has been changed by another program since it was opened or "
                                                     "last saved.\nDo you want to overwrite it?")
                                          .arg(file));
    QCOMPARE(script.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // A declined save leaves the document modified.
    QCOMPARE(w.modified(), answer == QMessageBox::No);
    // Once written over, the file is the window's own again; a declined save asks again.
    QTextCursor(w.doc()).insertText(QStringLiteral(";"));
    // Queues No for a question the next save may ask.
    script.answerMessage(QMessageBox::No);
    const bool again = w.save();
    // After Yes the file is the window's own again: no question, and the queued No stays unused.
    // After No the save asks again and the queued No declines it.
    QCOMPARE(script.messages.size(), answer == QMessageBox::Yes ? 1 : 2);
    QCOMPARE(again, answer == QMessageBox::Yes);
}

void TestScriptWindows::saveAsAddsSuffix_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");       // the filter chosen: 0 scripts, 1 INI scripts, -1 the one offered
    QTest::addColumn<QString>("existing"); // a file there before, empty: none
    QTest::addColumn<int>("answer");       // to the replace question; NoButton: none is asked
    QTest::addColumn<QString>("written");  // empty: nothing is written
    QTest::addColumn<QByteArray>("saved");
    // NoButton: no replace question is expected.
    const int none = QMessageBox::NoButton;
    // clang-format off
    QTest::addRow("remote script")     << Remote << "new1" << -1 << "" << none << "new1.mrc" << QByteArray(";x");
    // A name typed without a suffix gets the suffix of the filter offered by the window's kind:
    // ".mrc" for remote, ".ini" for alias.
    QTest::addRow("alias file")        << AliasFile << "new1" << -1 << "" << none << "new1.ini" << QByteArray("[aliases]\r\nn0=;x\r\n");
    // The filter the user chooses decides the suffix and the form of what is written.
    QTest::addRow("remote script, INI filter") << Remote << "new1" << 1 << "" << none << "new1.ini" << QByteArray("[script]\r\nn0=;x\r\n");
    QTest::addRow("alias file, scripts filter") << AliasFile << "new1" << 0 << "" << none << "new1.mrc" << QByteArray(";x");
    // A name with a suffix of its own keeps it, whatever the filter.
    QTest::addRow("suffix of its own") << Remote << "new1.txt" << 1 << "" << none << "new1.txt" << QByteArray(";x");
    // The suffixed name exists, so the window asks; Yes replaces the file.
    QTest::addRow("suffixed name exists, replaced") << Remote << "new1" << -1 << "new1.mrc" << int(QMessageBox::Yes) << "new1.mrc" << QByteArray(";x");
    // No writes nothing, and the document stays new.
    QTest::addRow("suffixed name exists, kept") << Remote << "new1" << -1 << "new1.mrc" << int(QMessageBox::No) << "" << QByteArray();
    // clang-format on
}

void TestScriptWindows::saveAsAddsSuffix()
{
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, written);
    QFETCH(QByteArray, saved);
    // Its own folder, so the listing holds only the row's files.
    QTemporaryDir folder;
    if (!existing.isEmpty())
        QVERIFY(writeFile(folder.filePath(existing), ";theirs\r\n"));
    const QStringList filters{QStringLiteral("mIRC Scripts File (*.mRC)"), QStringLiteral("mIRC INI Script File (*.ini)")};
    DialogScript script;
    // The name as the user types it, without a suffix or with the row's own.
    script.answerFile(folder.filePath(typed));
    // -1 keeps the filter the dialog offers.
    if (filter >= 0)
        script.chooseFilter(filters.at(filter));
    if (answer != QMessageBox::NoButton)
        script.answerMessage(QMessageBox::StandardButton(answer));
    AnyWindow w(kind);
    w.load(QStringLiteral("Untitled1"), true);
    // The text has no line end, so the plain file gets none either.
    QTextCursor(w.doc()).insertText(QStringLiteral(";x"));
    QCOMPARE(w.save(), !written.isEmpty());
    QCOMPARE(script.fileRequests.size(), 1);
    // The filter offered first matches the window's kind.
    QCOMPARE(script.fileRequests[0].selectedFilter, filters.at(kind == AliasFile ? 1 : 0));
    if (answer != QMessageBox::NoButton) {
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(script.messages[0].title, QStringLiteral("Replace File?"));
        QCOMPARE(script.messages[0].text, QStringLiteral("`%1' already exists.\nDo you want to replace it?")
                                              .arg(folder.filePath(existing)));
    } else {
        QVERIFY(script.messages.isEmpty());
    }
    // Nothing was written: the document stays new and modified, and the existing file keeps its
    // bytes.
    if (written.isEmpty()) {
        QVERIFY(w.isNew());
        QVERIFY(w.modified());
        QCOMPARE(readFile(folder.filePath(existing)), QByteArray(";theirs\r\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{existing});
        return;
    }
    // The window now points at the name with its suffix.
    QCOMPARE(w.file().absoluteFilePath(), folder.filePath(written));
    QCOMPARE(readFile(folder.filePath(written)), saved);
    // Only the written file is in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

// An edit through one view moves the other view's cursor too, in an order Qt
// leaves open; here the other view's cursor is moved directly.
void TestScriptWindows::statusFollowsFocusedView()
{
    // The option makes "{" get its closing bracket, so Return yields an indented empty line before
    // "}".
    completionOptions = AutoCompleteClosingBracket;
    AnyWindow w(Remote);
    MdiChildEditor *e = w.remote;
    e->show();
    e->activateWindow();
    // Waits until the window is active, so setFocus really gives focus.
    QVERIFY(QTest::qWaitForWindowActive(e));
    QVERIFY(w.call("split_vertically"));
    e->mainView->setFocus();
    QVERIFY(e->mainView->hasFocus());
    // Typed into the main view with the focus, so the main view is current.
    QTest::keyClicks(e->mainView, QStringLiteral("alias a {"));
    QTest::keyClick(e->mainView, Qt::Key_Return);
    // The bracket was closed and the new line indented by two spaces.
    QCOMPARE(e->mainView->toPlainText(), QStringLiteral("alias a {\n  \n}"));
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 2, Col 3 "));
    // A cursor move in the split view, which does not have the focus, leaves the label alone.
    e->splitView->moveCursor(QTextCursor::Start);
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 2, Col 3 "));
    QCOMPARE(e->currentEditor(), e->mainView);

    // The split view's own cursor shows once it has the focus.
    e->splitView->moveCursor(QTextCursor::End);
    e->splitView->setFocus();
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 3, Col 2 "));
    QCOMPARE(e->currentEditor(), e->splitView);
    // Home in the split view moves its caret to column 1, and the label follows.
    QTest::keyClick(e->splitView, Qt::Key_Home);
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 3, Col 1 "));

    // A hidden split view never speaks for the window, even while it last had the focus.
    QVERIFY(w.call("split_vertically"));
    // The split is hidden again, and a move of its caret changes nothing.
    e->splitView->moveCursor(QTextCursor::Start);
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 3, Col 1 "));
    // The main view speaks for the window again.
    e->mainView->moveCursor(QTextCursor::End);
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 3, Col 2 "));
    // Even after the main view moved, the hidden view's cursor moves stay unseen.
    e->splitView->moveCursor(QTextCursor::Start);
    QCOMPARE(e->positionLabel->text(), QStringLiteral("Ln 3, Col 2 "));
    QCOMPARE(e->currentEditor(), e->mainView);
}

void TestScriptWindows::documentBreaksSurvive_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines"); // the document's, with its empty last one
    QTest::addColumn<QByteArray>("edited"); // after ";" is typed at the start
    // Each line of bytes is a character the code comment names, placed after a letter.
    const QByteArray breaks = "a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91";      // U+2029, U+FDD0, U+FDD1
    // Two private-use characters, written in UTF-8.
    const QByteArray planeFifteen = "\xF3\xB0\x80\x80 \xF3\xB0\x80\x81";          // U+F0000, U+F0001
    // clang-format off
    for (Kind kind : {Remote, AliasFile}) {
        const char *k = kind == Remote ? "remote" : "alias";
        const QByteArray section = kind == Remote ? "[script]" : "[aliases]";
        // Three document lines: the line of special characters, "x" and the empty last line, so
        // those characters break no line.
        QTest::addRow("%s plain", k) << kind << "a.mrc" << breaks + "\r\nx\r\n" << 3 << ";" + breaks + "\r\nx\r\n";
        // In INI form the special characters stay inside the one entry value.
        QTest::addRow("%s INI", k) << kind << "a.ini" << section + "\r\nn0=" + breaks + "\r\nn1=x\r\n" << 3
                                   << section + "\r\nn0=;" + breaks + "\r\nn1=x\r\n";
        // They also stay inside another section, which is written back unchanged.
        QTest::addRow("%s INI, other section kept", k) << kind << "a.ini"
            << "[other]\r\nk=" + breaks + "\r\n" + section + "\r\nn0=x\r\n" << 2
            << "[other]\r\nk=" + breaks + "\r\n" + section + "\r\nn0=;x\r\n";
        // Private-use characters the file holds already stay themselves.
        QTest::addRow("%s plain, with private-use characters", k) << kind << "a.mrc" << planeFifteen + breaks << 1
            << ";" + planeFifteen + breaks;
    }
    // clang-format on
}

// The characters a text document takes for the end of a paragraph or frame
// stay within their line, and a save gives them back byte for byte.
void TestScriptWindows::documentBreaksSurvive()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(QByteArray, edited);
    QVERIFY(writeFile(path(name), bytes));
    DialogScript script;
    {
        AnyWindow w(kind);
        w.load(path(name));
        QVERIFY(!w.deleted());
        // The line count shows the special characters did not split lines.
        QCOMPARE(w.doc()->blockCount(), lines);
        QVERIFY(w.save());
        // An unedited save gives back every byte.
        QCOMPARE(readFile(path(name)), bytes);
        QTextCursor(w.doc()).insertText(QStringLiteral(";"));
        // The edit goes in at position 0, and the rest keeps its bytes.
        QVERIFY(w.save());
        QCOMPARE(readFile(path(name)), edited);
        // Once more, from what was saved.
        QVERIFY(w.save());
        // Saving again from what was saved writes the same bytes.
        QCOMPARE(readFile(path(name)), edited);
    }
    AnyWindow again(kind);
    again.load(path(name));
    // A fresh window reads the same line count from the saved file.
    QCOMPARE(again.doc()->blockCount(), lines);
    QVERIFY(again.save());
    QCOMPARE(readFile(path(name)), edited);
    // No question was asked in the whole test, by either window.
    QVERIFY(script.messages.isEmpty());
    QFile::remove(path(name));
}

void TestScriptWindows::ownerGroupAndLinksKept_data()
{
    QTest::addColumn<QString>("opened");   // the name the window opens
    QTest::addColumn<bool>("secondName");  // the file has a hard link "b.mrc"
    // A plain file with another owner and group.
    QTest::addRow("owner and group") << "a.mrc" << false;
    QTest::addRow("second hard link") << "a.mrc" << true;
    // Opened by its second name, the save still reaches the same file.
    QTest::addRow("second hard link, opened by it") << "b.mrc" << true;
    // Opened through the symbolic link c.mrc, which points at a.mrc.
    QTest::addRow("through a symbolic link") << "c.mrc" << false;
}

// A save keeps who owns the file, every name it has, and a symbolic link as a link.
void TestScriptWindows::ownerGroupAndLinksKept()
{
    QFETCH(QString, opened);
    QFETCH(bool, secondName);
    // Giving the file away needs root, so other users skip the test.
    if (::geteuid() != 0)
        QSKIP("Only root can give a file to another user here.");
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.mrc"));
    const QString b = folder.filePath(QStringLiteral("b.mrc"));
    const QString c = folder.filePath(QStringLiteral("c.mrc"));
    QVERIFY(writeFile(a, ";old\r\n"));
    // Owner and group ids other than root's, so keeping them can be checked.
    const uid_t owner = 65534;
    const gid_t group = 65533;
    QCOMPARE(::chown(QFile::encodeName(a).constData(), owner, group), 0);
    // A hard link makes b.mrc a second name of the same file.
    if (secondName)
        QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    // The symbolic link is made in every row.
    QVERIFY(QFile::link(a, c));
    DialogScript script;
    AnyWindow w(Remote);
    w.load(folder.filePath(opened));
    QTextCursor(w.doc()).insertText(QStringLiteral(";new\n"));
    QVERIFY(w.save());
    // The save asked nothing.
    QVERIFY(script.messages.isEmpty());

    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(a).constData(), &after), 0);
    // Owner and group are the ones given before the save.
    QCOMPARE(after.st_uid, owner);
    QCOMPARE(after.st_gid, group);
    // The new line with the file's CR LF end goes before the old line.
    QCOMPARE(readFile(a), QByteArray(";new\r\n;old\r\n"));
    if (secondName) {
        // Two names still share one file, so both show the new text.
        QCOMPARE(after.st_nlink, nlink_t(2));
        QCOMPARE(readFile(b), QByteArray(";new\r\n;old\r\n"));
    }
    // The link is still a link and still points at a.mrc.
    QVERIFY(QFileInfo(c).isSymLink());
    QCOMPARE(QFileInfo(c).symLinkTarget(), a);
    // No temporary file was left behind.
    QStringList names{QStringLiteral("a.mrc"), QStringLiteral("c.mrc")};
    // The sorted listing has b.mrc between a.mrc and c.mrc when it exists.
    if (secondName)
        names.insert(1, QStringLiteral("b.mrc"));
    // Hidden and system entries are listed too, so any file left beside them would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), names);
}

// Markup in a folder's name is shown as it is, not drawn.
void TestScriptWindows::messageBoxShowsPathAsPlainText()
{
    // A folder named with markup tags, which the load refuses as not a regular file.
    const QString name = QStringLiteral("<b>bold</b>.mrc");
    QVERIFY(QDir(dir.path()).mkpath(name));
    // Removes the folder on every way out of the test.
    const auto cleanup = qScopeGuard([&] { QDir(path(name)).removeRecursively(); });
    // Starts as RichText, so if no box was found the check below fails.
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    // No DialogScript here: the real box opens, and a zero timer reads it from inside its event
    // loop, then clicks Ok.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        format = box->textFormat();
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    AnyWindow w(Remote);
    w.load(path(name));
    // The refused load leaves the window's deletion to run.
    QVERIFY(w.deleted());
    // The box shows its text as plain text, so the tags appear as written.
    QCOMPARE(format, Qt::PlainText);
    // The message names the folder's full path, tags included.
    QCOMPARE(shown, QStringLiteral("`%1' is not a regular file.").arg(path(name)));
}

// Saving to a name whose symbolic links loop writes nothing and leaves the link as it was.
void TestScriptWindows::saveKeepsALinkLoop()
{
    // Its own folder, so the listing holds only these files.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("a.mrc"));
    const QString loop = folder.filePath(QStringLiteral("loop.mrc"));
    QVERIFY(writeFile(file, ";old\r\n"));
    // A symbolic link pointing at itself, which no file is ever reached through.
    QVERIFY(QFile::link(loop, loop));
    DialogScript script;
    AnyWindow w(Remote);
    w.load(file);
    // Points the window at the loop after it loaded a.mrc.
    w.both([&](auto *x) { x->currentFile = QFileInfo(loop); });
    QTextCursor(w.doc()).insertText(QStringLiteral(";new\n"));
    // The save fails with one error.
    QVERIFY(!w.save());
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.messages[0].title, QStringLiteral("Error saving file"));
    // The loop is still a link to itself.
    QVERIFY(QFileInfo(loop).isSymLink());
    QCOMPARE(QFileInfo(loop).symLinkTarget(), loop);
    // Only the two names remain: no temporary file was left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             (QStringList{"a.mrc", "loop.mrc"}));
}

PENDRA_TEST_MAIN(TestScriptWindows)
#include "tst_scriptwindows.moc"
