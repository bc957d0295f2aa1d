/*
 * Tests the script editor view and the windows around it: Return, Tab, Backtab and Ctrl key
 * handling, control codes, the paste check, Check Brackets re-indenting, the go-to commands, drag
 * and drop, the context menu, theming, and how codes and fold markers are painted. The helpers at
 * the top turn a view into a marked string and back: "|" for the caret, "[" and "]" around a
 * selection, "^B"-style names for control codes. Each row then sets a state, sends keys or calls a
 * command, and compares the marked result. init resets the shared option globals and the clipboard
 * before every test, because some rows clear option bits. Painting checks either grab the viewport
 * as an image or render it into TextRecorder, a paint device that keeps each drawn text and where
 * it was drawn.
 */
#include "asyntaxer.h"
#include "calltip.h"
#include "checkerrecorder.h"
#include "configstore.h"
#include "documenttext.h"
#include "mainwindow.h"
#include "mblockdata.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "platformlink.h"
#include "nomirclink.h"
#include "testsupport.h"
#include "themestore.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QCompleter>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QTransform>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// The text of a view written with its caret: "|" for the caret, "[" and "]"
// around a selection. Control codes are written ^B ^I ^U ^R ^K ^O.
const QList<QPair<QString, QChar>> codeNames = {
    {QStringLiteral("^B"), QChar(0x02)}, {QStringLiteral("^I"), QChar(0x1D)}, {QStringLiteral("^U"), QChar(0x1F)},
    {QStringLiteral("^R"), QChar(0x16)}, {QStringLiteral("^K"), QChar(0x03)}, {QStringLiteral("^O"), QChar(0x0F)},
};

// Replaces each two-character name in codeNames with the control character it is paired with,
// going through the list in order, so "a^Bb" becomes 'a', the ^B character, 'b'. Because of this,
// a marked string can never hold a literal "^B" as text: it always becomes the code.
QString withCodes(QString s)
{
    // Each name is replaced everywhere in the string before the next name is looked at.
    for (const auto &c : codeNames)
        s.replace(c.first, QString(c.second));
    return s;
}

// The reverse of withCodes. state uses it so that expected strings in the data tables can spell
// the codes by name, and a failing comparison shows readable names rather than invisible
// characters.
QString codesNamed(QString s)
{
    for (const auto &c : codeNames)
        s.replace(c.second, c.first);
    return s;
}

// Expects exactly one marker form: a "[...]" pair, or otherwise one "|". A "[" takes precedence,
// so any "|" in a string with brackets stays as text. The text is set before the cursor because
// setPlainText replaces the document's content.
void setState(MslTextEditor &view, const QString &marked)
{
    QString text = withCodes(marked);
    // The position of "[" in the unmarked text is also the start of the selection, since nothing
    // before it is removed.
    const int open = text.indexOf(QLatin1Char('['));
    QTextCursor c(view.document());
    if (open >= 0) {
        text.remove(open, 1);
        // ']' is looked up after '[' has been removed, so close is already its index in the final
        // text. For "a[b\ncd]": open is 1, the shortened text is "ab\ncd]", close is 5, and the
        // selection covers 1..5.
        const int close = text.indexOf(QLatin1Char(']'));
        text.remove(close, 1);
        view.setPlainText(text);
        c.setPosition(open);
        // The anchor stays at the opening mark and the position moves to the closing one, so the
        // caret ends at the selection's end, as in a forward drag.
        c.setPosition(close, QTextCursor::KeepAnchor);
    } else {
        // With no selection, the '|' marks the caret. Its index in the marked string equals its
        // position once the '|' is removed.
        const int caret = text.indexOf(QLatin1Char('|'));
        text.remove(caret, 1);
        view.setPlainText(text);
        c.setPosition(caret);
    }
    view.setTextCursor(c);
}

// The text of a marked state without its marks.
QString plainText(const QString &marked)
{
    // Removes every mark character, so a row's plain text cannot itself contain '|', '[' or ']'.
    QString text = withCodes(marked);
    text.remove(QLatin1Char('|'));
    text.remove(QLatin1Char('['));
    text.remove(QLatin1Char(']'));
    return text;
}

// The inverse of setState. A selection is written by its start and end only, so a backward
// selection reads the same as a forward one.
QString state(const MslTextEditor &view)
{
    QString text = documentText(view.document());
    const QTextCursor c = view.textCursor();
    if (c.hasSelection()) {
        // ']' is inserted first, at the higher index, so the later insertion at selectionStart
        // does not shift it. For "abcd" selected 1..3 this gives "abc]d", then "a[bc]d".
        text.insert(c.selectionEnd(), QLatin1Char(']'));
        text.insert(c.selectionStart(), QLatin1Char('['));
    } else {
        text.insert(c.position(), QLatin1Char('|'));
    }
    // Codes are renamed last, so the indices used above are still the document's own character
    // positions.
    return codesNamed(text);
}

// Types a script of keys: "\n" is Return, "\r" the keypad's Enter, "\v" the
// keypad's Enter with Shift, "\t" Tab; every other character is its own key.
void typeKeys(QWidget *view, const QString &keys)
{
    // The escape characters let one QString in a data row mix Return with the two keypad Enter
    // variants. Any other character is sent as its Latin-1 value, so only Latin-1 characters can
    // be typed with this helper.
    for (const QChar ch : keys) {
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(view, Qt::Key_Return);
        else if (ch == QLatin1Char('\r'))
            QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
        else if (ch == QLatin1Char('\v'))
            QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
        else if (ch == QLatin1Char('\t'))
            QTest::keyClick(view, Qt::Key_Tab);
        else
            QTest::keyClick(view, ch.toLatin1());
    }
}

// A real main window that records the URLs of every drop handed to it.
class DropRecordingWindow : public MainWindow
{
public:
    // One entry per drop event the window receives, each holding the URL list exactly as the mime
    // data carried it.
    QList<QList<QUrl>> drops;

protected:
    // Replaces the main window's own drop handling with a record, so a test can see what reached
    // the window without anything being opened.
    void dropEvent(QDropEvent *event) override { drops << event->mimeData()->urls(); }
};

// Drags the data onto the view and drops it there, as a mouse does: the drop
// goes to the widget that accepted the drag. Returns whether the drop was accepted.
bool dragAndDrop(MslTextEditor &view, QMimeData *data, QPoint at)
{
    // The enter event goes first so the view can decide whether it takes the drag. Both events
    // carry the same data object, which stays owned by the caller.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // The drop starts out accepted, so the returned flag tells whether the view's handler ignored
    // the drop.
    drop.setAccepted(true);
    QApplication::sendEvent(view.viewport(), &drop);
    return drop.isAccepted();
}

// A name containing "://" is taken as a URL as written. Any other name becomes a local file URL
// under /scripts/; the file does not need to exist. For example, "a.mrc" becomes the file URL of
// /scripts/a.mrc. The caller owns the returned object, and the tests hold it in a unique_ptr.
QMimeData *urlData(const QStringList &names)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &name : names)
        urls << (name.contains(QLatin1String("://")) ? QUrl(name) : QUrl::fromLocalFile(QStringLiteral("/scripts/") + name));
    data->setUrls(urls);
    return data;
}

// What a line's record holds of its text: its kind, where its braces, calls
// and variables stand.
QString recordOf(const QTextBlock &line)
{
    // The line must already carry a record, because the pointer is used without a check.
    // reindentIsOneUndoStepAndRechecks verifies both lines have one before comparing.
    const MBlockData *d = blockData(line);
    // The output looks like "3 {9 upper@6-12 %a@14-16": the kind number first, then each open
    // brace as "{" with its position, then each identifier and each variable as name@start-end.
    // Two lines can therefore be compared as plain strings.
    QStringList parts{QString::number(d->kind)};
    for (int brace : d->openBraces)
        parts << QStringLiteral("{%1").arg(brace);
    for (const IdentRec &r : d->idents)
        parts << QStringLiteral("%1@%2-%3").arg(r.name).arg(r.start).arg(r.end);
    for (const VarRec &v : d->vars)
        parts << QStringLiteral("%1@%2-%3").arg(v.name).arg(v.start).arg(v.end);
    return parts.join(QLatin1Char(' '));
}

// A completer with a shown popup, standing for any of the view's popups.
QCompleter *openPopup(MslTextEditor &view)
{
    // Parented to the view, so it is deleted along with it. The prefix "%" matches both entries,
    // so complete() opens a popup with two rows at the caret. The callers show the view first.
    auto *completer = new QCompleter(QStringList{QStringLiteral("%alpha"), QStringLiteral("%beta")}, &view);
    completer->setWidget(&view);
    completer->setCompletionPrefix(QStringLiteral("%"));
    completer->complete(view.cursorRect());
    return completer;
}

// A paint device that keeps the texts drawn on it and draws nothing.
class TextRecorder : public QPaintDevice
{
public:
    // The size is only reported through metric; nothing is ever stored as pixels.
    explicit TextRecorder(QSize size) : size(size) {}
    // paintEngine is const but has to hand out a usable engine, which is why engine is mutable.
    QPaintEngine *paintEngine() const override { return &engine; }
    const QStringList &texts() const { return engine.texts; }
    // Where the text was drawn first, in the device's coordinates; (-1, -1) when it was not.
    QPointF placeOf(const QString &text) const
    {
        // Returns the first drawing of the text only. texts and places are appended together in
        // drawTextItem, so the same index finds the matching point in places.
        const int i = engine.texts.indexOf(text);
        return i < 0 ? QPointF(-1, -1) : engine.places.at(i);
    }

protected:
    // Describes the device as a 32-bit surface of the given size at a pixel ratio of 1. Every
    // other metric, the resolution queries among them, reads 96.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a pixel ratio of 1, the scaled ratio is the scale factor itself.
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claims every feature so that QPainter passes text straight to drawTextItem rather than
        // emulating features the engine lacks.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Only the transform is tracked. It holds the painter's translations, such as the view's
        // scroll offset, so places can be stored in device coordinates.
        void updateState(const QPaintEngineState &state) override
        {
            // Other state changes such as pens, brushes and fonts are ignored, since nothing is
            // drawn.
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        // Pixmaps, paths and polygons are dropped. Only text is kept.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        // One call appends one text run and the point where it starts. This is how
        // controlCodesDrawnOnlyInTheArea counts the letters drawn for codes, and how
        // foldMarkerFollowsTheText finds the marker's place.
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            texts << item.text();
            // Maps the painter-local point through the last transform seen, giving its position on
            // the device.
            places << transform.map(at);
        }
        // A user-type engine, so Qt takes no engine-specific shortcut for it.
        Type type() const override { return User; }
        QStringList texts;
        QList<QPointF> places;
        QTransform transform;
    };
    // Reported by metric as the device's width and height.
    QSize size;
    mutable Engine engine;
};

} // namespace

// Each test builds its own views and windows. Tests that change the global theme formats restore
// them through a scope guard before they return.
class TestCodeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void returnKey_data();
    void returnKey();
    void returnAfterContinuationStart_data();
    void returnAfterContinuationStart();
    void returnWithPopupOpenInsertsNothing();
    void mouseClickForgetsTypedBrace();
    void autoClosedParenSwallowsCloseParen();
    void tabKeys_data();
    void tabKeys();
    void ctrlTabCyclesDocumentTabs();
    void navigationKeysWithCallTip_data();
    void navigationKeysWithCallTip();
    void controlCodes_data();
    void controlCodes();
    void colorCodePreparesPopup_data();
    void colorCodePreparesPopup();
    void pasteCheck_data();
    void pasteCheck();
    void cutAndPasteKeepEveryCharacter_data();
    void cutAndPasteKeepEveryCharacter();
    void reindent_data();
    void reindent();
    void reindentIsOneUndoStepAndRechecks();
    void undoPutsTheCaretBack_data();
    void undoPutsTheCaretBack();
    void reindentOfIndentedTextChangesNothing();
    void reindentReadsDialogTablesOfRemoteScripts();
    void reindentHoldsTypingAndCloseUntilItEnds();
    void dialogOpenedDuringReindentTakesInput_data();
    void dialogOpenedDuringReindentTakesInput();
    void readOnlyDocumentUntouched_data();
    void readOnlyDocumentUntouched();
    void gotoPositionAndColumn_data();
    void gotoPositionAndColumn();
    void columnsRoundTripInRightToLeftText();
    void rightToLeftTextKeepsLinesLeftToRight_data();
    void rightToLeftTextKeepsLinesLeftToRight();
    void gotoLineScrollsToTop_data();
    void gotoLineScrollsToTop();
    void gotoLineOpensFold_data();
    void gotoLineOpensFold();
    void dragEnter_data();
    void dragEnter();
    void dropsReachMainWindow_data();
    void dropsReachMainWindow();
    void dropWithoutMainWindow();
    void contextMenuFreedAfterUse();
    void themeApplied();
    void controlCodesDrawnVisibly();
    void invisibleCharactersDrawnAsCodes_data();
    void invisibleCharactersDrawnAsCodes();
    void controlCodesDrawnOnlyInTheArea_data();
    void controlCodesDrawnOnlyInTheArea();
    void foldMarkerFollowsTheText_data();
    void foldMarkerFollowsTheText();
    void longCaretLineFollowsItsEdits_data();
    void longCaretLineFollowsItsEdits();

private:
    DistinctTheme theme;
};

// Runs before every test function. Rows clear single bits of editorOptions and completionOptions
// and change pasteCheckMinLines, so all three go back to their starting values here. The clipboard
// is emptied so that no copied text carries into the next test.
void TestCodeView::init()
{
    editorOptions = 0x3f;
    completionOptions = 0xff;
    pasteCheckMinLines = 5;
    QApplication::clipboard()->clear();
}

// before is a marked state, keys go through typeKeys, and closeBrace chooses whether
// AutoCompleteClosingBracket stays set. For example, "alias foo |" with "{" and Return and the
// option on gives an indented empty body line and a "}" below it. With the option off, the same
// keys only break the line.
void TestCodeView::returnKey_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("closeBrace");
    QTest::addColumn<QString>("after");

    // A block opened at depth 0 indents its body by two spaces.
    QTest::addRow("brace at end of header") << "alias foo |" << "{\n" << true << "alias foo {\n  |\n}";
    QTest::addRow("brace, option off") << "alias foo |" << "{\n" << false << "alias foo {\n|";
    // Inside a block at depth 1, the new body is indented by four spaces and the closing brace by
    // two.
    QTest::addRow("brace inside a block") << "alias foo {\n  if (%x) |\n}" << "{\n" << true
                                          << "alias foo {\n  if (%x) {\n    |\n  }\n}";
    QTest::addRow("inside a block keeps the indent") << "alias foo {\n  echo hi|\n}" << "\n" << true
                                                     << "alias foo {\n  echo hi\n  |\n}";
    // A tab indent is not copied: the new line gets one space in its place.
    QTest::addRow("tab indent becomes one space") << "\techo|" << "\n" << true << "\techo\n |";
    QTest::addRow("mid-line") << "  echo |hi" << "\n" << true << "  echo \n  |hi";
    // A "$" typed after the brace keeps it remembered, so Return still opens the block. A letter
    // makes the view forget it, and Return then only breaks the line.
    QTest::addRow("dollar after the brace keeps it") << "alias x |" << "{$\n" << true << "alias x {$\n  |\n}";
    QTest::addRow("letter after the brace forgets it") << "alias x |" << "{a\n" << true << "alias x {a\n|";
    // Only the first Return after the brace adds a closing one. The second keeps the indent of the
    // line it breaks.
    QTest::addRow("second Return is plain") << "alias x |" << "{\n\n" << true << "alias x {\n  \n  |\n}";
    QTest::addRow("keypad Enter has no indent") << "  echo|" << "\r" << true << "  echo\n|";
    // A line break, not a line separator inside the line.
    QTest::addRow("keypad Enter with Shift") << "  echo|" << "\v" << true << "  echo\n|";
}

// Every row ends with braceTyped cleared: the Return uses up the remembered brace, or a later key
// has already dropped it.
void TestCodeView::returnKey()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(bool, closeBrace);
    QFETCH(QString, after);
    // Clears only this bit; init sets it again for the next row.
    if (!closeBrace)
        completionOptions &= ~quint32(AutoCompleteClosingBracket);
    MslTextEditor view(nullptr);
    setState(view, before);
    typeKeys(&view, keys);
    QCOMPARE(state(view), after);
    QVERIFY(!view.braceTyped);
}

// Only a line whose own record says it continues, and whose previous line's record says it does
// not, starts a continuation. Its next line gets two extra spaces, four here. A later continued
// line, or one that is not continued, keeps the two-space indent.
void TestCodeView::returnAfterContinuationStart_data()
{
    QTest::addColumn<bool>("previousContinues");
    QTest::addColumn<bool>("hereContinues");
    QTest::addColumn<QString>("after");

    QTest::addRow("first continued line") << false << true << "  a\n  echo $&\n    |";
    QTest::addRow("later continued line") << true << true << "  a\n  echo $&\n  |";
    QTest::addRow("line not continued") << false << false << "  a\n  echo $&\n  |";
}

// The records are set by hand and no checker is installed, so these flags are the only thing
// Return can read about continuation.
void TestCodeView::returnAfterContinuationStart()
{
    QFETCH(bool, previousContinues);
    QFETCH(bool, hereContinues);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    setState(view, QStringLiteral("  a\n  echo $&|"));
    // setUserData gives the block ownership of the record. The records are attached after
    // setState, because setPlainText would replace the blocks and their data.
    auto *previous = new MBlockData;
    previous->continues = previousContinues;
    view.document()->firstBlock().setUserData(previous);
    auto *here = new MBlockData;
    here->continues = hereContinues;
    view.document()->lastBlock().setUserData(here);
    typeKeys(&view, QStringLiteral("\n"));
    QCOMPARE(state(view), after);
}

// The view is shown so that the popup can actually become visible.
void TestCodeView::returnWithPopupOpenInsertsNothing()
{
    MslTextEditor view(nullptr);
    view.show();
    setState(view, QStringLiteral("alias x |"));
    typeKeys(&view, QStringLiteral("{"));
    // Stored in the view's own member, so the view's key handling finds an open popup.
    view.varCompleter = openPopup(view);
    QVERIFY(view.varCompleter->popup()->isVisible());
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(state(view), QStringLiteral("alias x {|"));
    // The key went to the popup's handler, so the typed brace is still remembered.
    QVERIFY(view.braceTyped);
}

// Resized and shown so the click lands on laid-out text. The click is at the caret's own place, so
// it leaves the text and caret unchanged and only makes the view forget the typed brace. The
// Return that follows then adds no indent and no closing brace.
void TestCodeView::mouseClickForgetsTypedBrace()
{
    MslTextEditor view(nullptr);
    view.resize(400, 200);
    view.show();
    setState(view, QStringLiteral("alias x |"));
    typeKeys(&view, QStringLiteral("{"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.cursorRect().center());
    QCOMPARE(state(view), QStringLiteral("alias x {|"));
    typeKeys(&view, QStringLiteral("\n"));
    QCOMPARE(state(view), QStringLiteral("alias x {\n|"));
}

// parenAutoClosed is set by hand, as if the view had just inserted the ")" itself after "(".
void TestCodeView::autoClosedParenSwallowsCloseParen()
{
    MslTextEditor view(nullptr);
    setState(view, QStringLiteral("$upper(|)"));
    view.parenAutoClosed = true;
    // The first ")" is swallowed: the text and caret stay as they were, and the flag stays set.
    typeKeys(&view, QStringLiteral(")"));
    QCOMPARE(state(view), QStringLiteral("$upper(|)"));
    QVERIFY(view.parenAutoClosed);
    // Typing "a" ends that state, so the next ")" is inserted as a normal character and the flag
    // is cleared.
    typeKeys(&view, QStringLiteral("a)"));
    QCOMPARE(state(view), QStringLiteral("$upper(a)|)"));
    QVERIFY(!view.parenAutoClosed);
}

// Tab without a selection inserts two spaces at the caret. With a selection, two spaces go where
// the selection begins on its first line and at the start of each later line, and the selection
// grows to include them. Backtab removes up to two leading spaces, never tabs and never text, from
// the caret's line or from each selected line. "   a|b" loses two spaces and keeps one.
void TestCodeView::tabKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("after");

    QTest::addRow("tab mid-line") << "ab|c" << false << "ab  |c";
    QTest::addRow("tab selection of two lines") << "[ab\ncd]" << false << "[  ab\n  cd]";
    QTest::addRow("tab selection from mid-line") << "a[b\ncd]" << false << "a[  b\n  cd]";
    // A selection that ends at the start of a line still counts that line: Tab indents "cd" too,
    // and Backtab below unindents it.
    QTest::addRow("tab selection ending at a line start") << "[ab\n]cd" << false << "[  ab\n  ]cd";
    QTest::addRow("tab selection within one line") << "a[bc]d" << false << "a[  bc]d";
    QTest::addRow("backtab one space") << " x|" << true << "x|";
    QTest::addRow("backtab two spaces, caret at start") << "|  abc" << true << "|abc";
    QTest::addRow("backtab three spaces removes two") << "   a|b" << true << " a|b";
    QTest::addRow("backtab caret inside the spaces") << " | x" << true << "|x";
    QTest::addRow("backtab leaves a tab") << "\t|x" << true << "\t|x";
    QTest::addRow("backtab leaves unindented text") << "ab|c" << true << "ab|c";
    QTest::addRow("backtab only the caret's line") << "  a\n  b|" << true << "  a\nb|";
    QTest::addRow("backtab selection") << "[  ab\n cd\nef]" << true << "[ab\ncd\nef]";
    QTest::addRow("backtab selection ending at a line start") << "[  ab\n]  cd\n  ef" << true << "[ab\n]cd\n  ef";
    // Backtab touches only the lines the selection spans, from its start line to its end line. "
    // ef" below keeps its space.
    QTest::addRow("backtab selection ending mid-line") << "[ ab\n  c]d\n ef" << true << "[ab\nc]d\n ef";
    // The selection keeps the text it held: its start stays on its character.
    QTest::addRow("backtab selection from mid-line") << "  a[b\n  cd]" << true << "a[b\ncd]";
    QTest::addRow("backtab selection from the indent") << " [ ab\n  cd]" << true << "[ab\ncd]";
    // When the whole selection lies inside the removed spaces, it collapses to a caret at the
    // line's start.
    QTest::addRow("backtab selection within the indent") << " [ ]ab" << true << "|ab";
}

// The state after the key is compared first. Then a single undo has to bring back the plain text,
// which shows each change is one edit step even when it spans several lines.
void TestCodeView::tabKeys()
{
    QFETCH(QString, before);
    QFETCH(bool, shift);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    setState(view, before);
    if (shift)
        QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(&view, Qt::Key_Tab);
    QCOMPARE(state(view), after);
    // Each change is one edit block: a single undo restores the text.
    view.undo();
    QCOMPARE(view.toPlainText(), plainText(before));
}

// Only the tab widget named "m1" is moved by the keys. The unnamed one is used to check that it
// keeps its first tab.
void TestCodeView::ctrlTabCyclesDocumentTabs()
{
    QTabWidget tabs;
    tabs.setObjectName(QStringLiteral("m1"));
    for (int i = 0; i < 3; ++i)
        tabs.addTab(new QWidget, QString::number(i));
    QTabWidget otherTabs;
    otherTabs.addTab(new QWidget, QStringLiteral("a"));
    otherTabs.addTab(new QWidget, QStringLiteral("b"));
    MslTextEditor view(nullptr);
    setState(view, QStringLiteral("ab|"));
    // The expected index after each key, in order. The last step wraps from the third tab back to
    // the first.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
    };
    for (const auto &step : steps) {
        QTest::keyClick(&view, step.key, step.modifiers);
        QCOMPARE(tabs.currentIndex(), step.current);
    }
    QCOMPARE(otherTabs.currentIndex(), 0);
    // The Ctrl variants change neither the text nor the caret, so Ctrl+Tab does not indent.
    QCOMPARE(state(view), QStringLiteral("ab|"));
}

// The tip shows signature 1 of three. While it is shown, Up and Down step to signature 0 or 2 and
// leave the caret where it is. Home, End, Page Down and Right move the caret and hide the tip.
// Without a tip, Down moves the caret as usual.
void TestCodeView::navigationKeysWithCallTip_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("tipShown");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("tipAfter");
    QTest::addColumn<int>("signature");

    QTest::addRow("Home hides the tip") << int(Qt::Key_Home) << true << "one\n|  two\nthree" << false << 1;
    QTest::addRow("Home without tip") << int(Qt::Key_Home) << false << "one\n|  two\nthree" << false << 1;
    QTest::addRow("End hides the tip") << int(Qt::Key_End) << true << "one\n  two|\nthree" << false << 1;
    QTest::addRow("Page Down hides the tip") << int(Qt::Key_PageDown) << true << "one\n  two\nthre|e" << false << 1;
    QTest::addRow("Up steps the tip back") << int(Qt::Key_Up) << true << "one\n  tw|o\nthree" << true << 0;
    QTest::addRow("Down steps the tip on") << int(Qt::Key_Down) << true << "one\n  tw|o\nthree" << true << 2;
    QTest::addRow("Down without tip moves") << int(Qt::Key_Down) << false << "one\n  two\nthre|e" << false << 1;
    // Moving right to the end of "two" takes the caret out of any call, so the tip is hidden.
    QTest::addRow("Right with tip, no call") << int(Qt::Key_Right) << true << "one\n  two|\nthree" << false << 1;
}

// Resized and shown so that Page Down has a page height. From "tw|o" at column 4 it reaches the
// last line at the same column, giving "thre|e", just as Down without a tip does.
void TestCodeView::navigationKeysWithCallTip()
{
    QFETCH(int, key);
    QFETCH(bool, tipShown);
    QFETCH(QString, after);
    QFETCH(bool, tipAfter);
    QFETCH(int, signature);
    MslTextEditor view(nullptr);
    view.resize(300, 300);
    view.show();
    setState(view, QStringLiteral("one\n  tw|o\nthree"));
    view.callTip->setTips({{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QString()},
                           {QStringLiteral("c"), QString()}});
    view.callTip->setCurrent(1);
    view.callTip->setVisible(tipShown);
    QTest::keyClick(&view, Qt::Key(key));
    QCOMPARE(state(view), after);
    QCOMPARE(view.callTip->isVisible(), tipAfter);
    QCOMPARE(view.callTip->current, signature);
}

// For each of the six Ctrl letters there are three rows. The code is inserted at the caret. It is
// put on both sides of a one-line selection, leaving the caret just after the opening code and no
// selection. The same happens for a selection that spans lines. For example, Ctrl+B on "x [abc] y"
// gives "x ^B|abc^B y".
void TestCodeView::controlCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    const struct {
        Qt::Key key;
        const char *code;
    } keys[] = {{Qt::Key_B, "^B"}, {Qt::Key_I, "^I"}, {Qt::Key_K, "^K"},
                {Qt::Key_O, "^O"}, {Qt::Key_R, "^R"}, {Qt::Key_U, "^U"}};
    const int ctrl = int(Qt::ControlModifier);
    for (const auto &k : keys) {
        const QString code = QLatin1String(k.code);
        // The row name takes the code's own name through "%s", so all eighteen rows have different
        // tags.
        QTest::addRow("%s at the caret", k.code) << int(k.key) << ctrl << "ab|c" << "ab" + code + "|c";
        QTest::addRow("%s around a selection", k.code) << int(k.key) << ctrl << "x [abc] y" << "x " + code + "|abc" + code + " y";
        QTest::addRow("%s around a two-line selection", k.code)
            << int(k.key) << ctrl << "[ab\ncd]" << code + "|ab\ncd" + code;
    }
    // An extra Shift makes the key no code key, and nothing is inserted.
    QTest::addRow("Ctrl+Shift+B is no code") << int(Qt::Key_B) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                             << "ab|c" << "ab|c";
}

void TestCodeView::controlCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    setState(view, before);
    const QString text = view.toPlainText();
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(state(view), after);
    // Both codes around a selection go with one undo.
    view.undo();
    // The text is compared without the cursor, so the check holds even though the selection is
    // gone after the key.
    QCOMPARE(view.toPlainText(), text);
}

// Ctrl+K always fills in the colour completer. The AutoCompleteColors bit only decides whether its
// popup opens.
void TestCodeView::colorCodePreparesPopup_data()
{
    QTest::addColumn<bool>("autoColors");
    QTest::addRow("option on opens the popup") << true;
    QTest::addRow("option off only prepares it") << false;
}

void TestCodeView::colorCodePreparesPopup()
{
    QFETCH(bool, autoColors);
    if (!autoColors)
        completionOptions &= ~quint32(AutoCompleteColors);
    // Shown so that the popup's visibility can be checked.
    MslTextEditor view(nullptr);
    view.show();
    const QString code(QChar(0x03));
    view.buildCompleters();
    // Replaced after buildCompleters has run, with a prefix "x" that matches no entry. Seeing the
    // prefix reset to the colour code and row 0 selected shows that the key prepared the completer
    // itself.
    view.colorCompleter = new QCompleter(QStringList{code + "00", code + "01", code + "02"}, &view);
    view.colorCompleter->setWidget(&view);
    view.colorCompleter->setCompletionPrefix(QStringLiteral("x"));
    setState(view, QStringLiteral("echo |"));
    QTest::keyClick(&view, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(state(view), QStringLiteral("echo ^K|"));
    QCOMPARE(view.colorCompleter->completionPrefix(), code);
    QCOMPARE(view.colorCompleter->popup()->currentIndex().row(), 0);
    QCOMPARE(view.colorCompleter->popup()->isVisible(), autoColors);
}

// The pasted text is re-indented into the block only when the check is on and the text holds at
// least pasteCheckMinLines line feeds. "a\nb\nc\nd\n" has four, below the default 5, and stays as
// pasted. Five line feeds reach the count, and each line gets two spaces.
void TestCodeView::pasteCheck_data()
{
    QTest::addColumn<bool>("checkOn");
    QTest::addColumn<int>("minLines");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    const QString four = QStringLiteral("a\nb\nc\nd\n");
    const QString five = QStringLiteral("a\nb\nc\nd\ne\n");
    QTest::addRow("below the count") << true << 5 << four << "alias x {\na\nb\nc\nd\n|\n}";
    QTest::addRow("at the count") << true << 5 << five << "alias x {\n  a\n  b\n  c\n  d\n  e\n|\n}";
    QTest::addRow("option off") << false << 5 << five << "alias x {\na\nb\nc\nd\ne\n|\n}";
    QTest::addRow("lower count") << true << 2 << QStringLiteral("a\nb\n") << "alias x {\n  a\n  b\n|\n}";
    // At count 0 a paste without a line feed is checked too. Its two spaces already match the
    // block's depth, so the text stays as it was.
    QTest::addRow("no line feed, count 0") << true << 0 << QStringLiteral("  echo") << "alias x {\n  echo|\n}";
}

void TestCodeView::pasteCheck()
{
    QFETCH(bool, checkOn);
    QFETCH(int, minLines);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    if (!checkOn)
        editorOptions &= ~quint32(CheckBracketsOnPastes);
    // Set for this row only; init puts back 5.
    pasteCheckMinLines = quint32(minLines);
    MslTextEditor view(nullptr);
    setState(view, QStringLiteral("alias x {\n|\n}"));
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(state(view), after);
}

// What a cut puts on the clipboard, and a paste brings back, is the selected
// text character for character.
void TestCodeView::cutAndPasteKeepEveryCharacter_data()
{
    // The before column spells codes by name. setState and state convert them, but the clipboard
    // is read raw, which is why cut goes through withCodes.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("after");

    QTest::addRow("no-break spaces") << QStringLiteral("echo [a\u00A0\u00A0b] c") << QStringLiteral("a\u00A0\u00A0b")
                                     << QStringLiteral("echo  ca\u00A0\u00A0b|");
    QTest::addRow("a line separator") << QStringLiteral("echo [a\u2028b] c") << QStringLiteral("a\u2028b")
                                      << QStringLiteral("echo  ca\u2028b|");
    QTest::addRow("tab, codes, line break") << QStringLiteral("echo [a\t^Bb^K04\n  c] d")
                                            << withCodes(QStringLiteral("a\t^Bb^K04\n  c"))
                                            << QStringLiteral("echo  da\t^Bb^K04\n  c|");
    // A character made of two code units has to be cut and pasted as one unit, with neither half
    // left behind.
    QTest::addRow("surrogate pair") << QStringLiteral("echo [\U0001F600] x") << QStringLiteral("\U0001F600")
                                    << QStringLiteral("echo  x\U0001F600|");
}

// Ctrl+End moves the caret to the end of the document, so the paste appends the cut text after
// what is left. "echo [a  b] c" cut becomes "echo  c", and the paste gives "echo  ca  b|".
void TestCodeView::cutAndPasteKeepEveryCharacter()
{
    QFETCH(QString, before);
    QFETCH(QString, cut);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    setState(view, before);
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), cut);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(state(view), after);
}

// Check Brackets rewrites each line's leading spaces to two per open block. Tabs are kept and the
// new spaces go in front of them. A line after one that ends in "$&" gets two more spaces, until a
// line without "$&" ends the run. In "continued twice", b and c sit at four spaces and d goes back
// to two. The caret keeps its character, and a caret inside removed spaces lands at the start of
// the text.
void TestCodeView::reindent_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::addRow("alias block") << "    alias x {\necho 1|\n      }" << "alias x {\n  echo 1|\n}";
    QTest::addRow("inline braces keep the level") << "alias x {\nif (%a) { echo 1 }\necho 2\n}|"
                                                  << "alias x {\n  if (%a) { echo 1 }\n  echo 2\n}|";
    QTest::addRow("nested block") << "alias x {\nif (%a) {\necho 1\n}\n}|"
                                  << "alias x {\n  if (%a) {\n    echo 1\n  }\n}|";
    QTest::addRow("continuation") << "alias x {\necho a $&\nb\nc\n}|" << "alias x {\n  echo a $&\n    b\n  c\n}|";
    QTest::addRow("continued twice") << "alias x {\necho a $&\nb $&\nc\nd\n}|"
                                     << "alias x {\n  echo a $&\n    b $&\n    c\n  d\n}|";
    QTest::addRow("comment line ending in $&") << "alias x {\n; note $&\necho\necho a $&\nb\n}|"
                                               << "alias x {\n  ; note $&\n  echo\n  echo a $&\n    b\n}|";
    // A line that closes and opens a block again stays at the inner depth, four spaces, whether
    // the braces touch the "else" or not.
    QTest::addRow("}else{ counts no brace") << "alias x {\nif (1) {\necho\n}else{\necho\n}\n}|"
                                            << "alias x {\n  if (1) {\n    echo\n    }else{\n    echo\n  }\n}|";
    QTest::addRow("} else { counts both") << "alias x {\nif (1) {\necho\n} else {\necho\n}\n}|"
                                          << "alias x {\n  if (1) {\n    echo\n    } else {\n    echo\n  }\n}|";
    QTest::addRow("brace after a colon") << "on *:text:*:#:{\necho\n}|" << "on *:text:*:#:{\n  echo\n}|";
    // A "{" that text or a tab follows opens no block.
    QTest::addRow("{ followed by text") << "alias x {\nif (1) {echo 1\n}\n}\necho|"
                                        << "alias x {\n  if (1) {echo 1\n}\n}\necho|";
    QTest::addRow("{ followed by a tab") << "alias x {\nif (1) {\techo 1\n}\necho|"
                                         << "alias x {\n  if (1) {\techo 1\n}\necho|";
    QTest::addRow("braces in ; and rem comments") << "alias x {\n; {\nrem {\necho\n}|"
                                                  << "alias x {\n  ; {\n  rem {\n  echo\n}|";
    QTest::addRow("stray closing brace") << "}\n}\necho|" << "}\n}\necho|";
    QTest::addRow("no braces, continuation at depth 0") << "  echo a $&\n  b|" << "echo a $&\nb|";
    QTest::addRow("tabs stay, spaces go in front") << "alias x {\n\techo|\n}" << "alias x {\n  \techo|\n}";
    QTest::addRow("space-only line emptied, caret below keeps place") << "alias x {\n    \necho 1|\n}"
                                                                      << "alias x {\n\n  echo 1|\n}";
    QTest::addRow("caret in removed spaces") << "alias x {\n   | echo\n}" << "alias x {\n  |echo\n}";
    QTest::addRow("caret at the start of removed spaces") << "  |  x" << "|x";
    QTest::addRow("comment resets the depth") << "/*\nalias x {\n*/\necho|" << "/*\nalias x {\n*/\necho|";
    QTest::addRow("comment inside a block") << "alias x {\n/*\n{\n*/\necho\n}|"
                                            << "alias x {\n  /*\n  {\n  */\n  echo\n}|";
    QTest::addRow("/* after text changes nothing") << "alias x {\necho /* {\n}|" << "alias x {\n  echo /* {\n  }|";
    QTest::addRow("$& inside a comment") << "alias x {\n/*\nnote $&\n*/\necho\n}|"
                                         << "alias x {\n  /*\n  note $&\n  */\n  echo\n}|";
    QTest::addRow("; line ending in $& keeps a continuation")
        << "alias x {\necho a $&\n; c $&\nb\n}|" << "alias x {\n  echo a $&\n    ; c $&\n    b\n}|";
    QTest::addRow("; line without $& ends a continuation")
        << "alias x {\necho a $&\n; c\nb\n}|" << "alias x {\n  echo a $&\n    ; c\n  b\n}|";
    QTest::addRow("REM in capitals") << "alias x {\nREM {\necho\n}|" << "alias x {\n  REM {\n  echo\n}|";
    QTest::addRow("spaces before a tab") << "alias x {\n   \techo|\n}" << "alias x {\n  \techo|\n}";
    QTest::addRow("tab-indented line at depth 0") << "\techo|" << "\techo|";
    // Leading tabs are white space before the line's words: a tab-indented "}"
    // closes its block, a tab-indented ";" or "/*" line is a comment line.
    QTest::addRow("tab-indented closing braces") << "alias x {\n\tif (1) {\n\t\techo\n\t}\n}\nalias y {\necho|\n}"
                                                << "alias x {\n  \tif (1) {\n    \t\techo\n  \t}\n}\nalias y {\n  echo|\n}";
    QTest::addRow("tab-indented } else {") << "alias x {\nif (1) {\necho\n\t} else {\necho\n\t}\n}\necho|"
                                          << "alias x {\n  if (1) {\n    echo\n    \t} else {\n    echo\n  \t}\n}\necho|";
    QTest::addRow("tab-indented ; comment with a brace") << "alias x {\n\t; usage: {\necho\n}\necho|"
                                                        << "alias x {\n  \t; usage: {\n  echo\n}\necho|";
    QTest::addRow("tab-indented comment") << "alias x {\n\t/*\n{\n\t*/\necho\n}\necho|"
                                         << "alias x {\n  \t/*\n  {\n  \t*/\n  echo\n}\necho|";
    // A dialog table's items are read by their first word alone: a brace in an
    // item's text opens or closes nothing, and only a "}" line closes the table.
    QTest::addRow("braces in dialog item texts")
        << "dialog d {\nbutton \" { OK } \", 1, 10 10 30 12, ok\ntext \"a } b\", 2, 1 1 60 8\n}\nalias x {\necho|\n}"
        << "dialog d {\n  button \" { OK } \", 1, 10 10 30 12, ok\n  text \"a } b\", 2, 1 1 60 8\n}\nalias x {\n  echo|\n}";
    QTest::addRow("dialog table in other styles")
        << "DIALOG -l d {\n    text \"Press { here\", 1, 1 1 9 9\n  /*\n  {\n  */\n  } \ndialog e { title \"x\" }\necho|"
        << "DIALOG -l d {\n  text \"Press { here\", 1, 1 1 9 9\n  /*\n  {\n  */\n} \ndialog e { title \"x\" }\necho|";
    QTest::addRow("caret before removed spaces' line") << "|alias x {\n      echo\n}" << "|alias x {\n  echo\n}";
    QTest::addRow("caret at the end of an inserted line") << "alias x {\necho|\n}" << "alias x {\n  echo|\n}";
}

// No checker is installed: checkBrackets works from the text alone.
void TestCodeView::reindent()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    setState(view, before);
    view.checkBrackets();
    QCOMPARE(state(view), after);
}

// An ASyntaxer is installed so that every line gets a record, and the re-indent has records to
// keep up to date.
void TestCodeView::reindentIsOneUndoStepAndRechecks()
{
    MslTextEditor view(nullptr);
    view.syntaxer = new ASyntaxer(&view);
    const QString before = QStringLiteral("alias x {\necho $upper(1)\nif (1) {\necho %a\n}\n}");
    view.setPlainText(before);
    view.document()->setModified(false);
    view.checkBrackets();
    QCOMPARE(view.toPlainText(),
             QStringLiteral("alias x {\n  echo $upper(1)\n  if (1) {\n    echo %a\n  }\n}"));
    QVERIFY(view.document()->isModified());
    // The re-indent leaves the checker unpaused once it finishes.
    QVERIFY(!view.syntaxer->paused);
    // The checker saw the whole text again: every line has the record a fresh
    // check of the new text gives it, positions of braces and calls included.
    MslTextEditor freshView(nullptr);
    // A second view with its own checker reads the finished text once, giving the records to
    // compare against.
    freshView.syntaxer = new ASyntaxer(&freshView);
    freshView.setPlainText(view.toPlainText());
    // Both documents hold the same text, so walking the edited view's blocks also walks the same
    // number of blocks in the fresh view.
    for (QTextBlock b = view.document()->firstBlock(), f = freshView.document()->firstBlock(); b.isValid();
         b = b.next(), f = f.next()) {
        QVERIFY(blockData(b) && blockData(f));
        QCOMPARE(recordOf(b), recordOf(f));
    }
    QCOMPARE(blockData(view.document()->firstBlock())->kind, int(Alias));
    // The whole re-indent comes back with a single undo.
    view.undo();
    QCOMPARE(view.toPlainText(), before);
}

// Each row's edit, typed into a view with its checker, is undone with one
// Ctrl+Z: the text and the caret are as they were before the edit. A row
// without a key runs the Check Brackets command.
void TestCodeView::undoPutsTheCaretBack_data()
{
    // A key of 0 means the row calls checkBrackets instead of pressing a key. undone is the state
    // one Ctrl+Z has to bring back.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("undone");

    const QString script = QStringLiteral("alias a {\necho 1\n  echo 2\n  echo |3\n}");
    QTest::addRow("Check Brackets") << script << 0 << int(Qt::NoModifier) << "" << script;
    // The clipboard has five line feeds, which reaches the count of 5 that init sets, so the paste
    // is followed by its re-indent. One Ctrl+Z undoes only the re-indent: the pasted lines come
    // back unindented, with the caret after them.
    QTest::addRow("re-indent after a paste") << "alias a {\n  |\n}" << int(Qt::Key_V) << int(Qt::ControlModifier)
                                             << "if (%x) {\necho 1\n}\nelse {\necho 2\n}"
                                             << "alias a {\n  if (%x) {\necho 1\n}\nelse {\necho 2\n}|\n}";
    QTest::addRow("Shift+Tab") << "alias a {\n  echo |3\n}" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << ""
                               << "alias a {\n  echo |3\n}";
    // Backspace between an empty "()" changes the text, and one undo restores both characters and
    // the caret between them.
    QTest::addRow("Backspace on an empty ()") << "alias a {\n  echo $upper(|)\n}" << int(Qt::Key_Backspace)
                                              << int(Qt::NoModifier) << "" << "alias a {\n  echo $upper(|)\n}";
}

// An MSyntaxer is installed so that the edits run with a checker, as they do in a window.
void TestCodeView::undoPutsTheCaretBack()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clipboard);
    QFETCH(QString, undone);

    MslTextEditor view(nullptr);
    view.syntaxer = new MSyntaxer(&view);
    setState(view, before);
    QApplication::clipboard()->setText(clipboard);
    if (key)
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        view.checkBrackets();
    // Makes sure the row really changed something, so the undo comparison below is not trivially
    // true.
    QVERIFY(state(view) != before);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state(view), undone);
}

// The text is already indented as Check Brackets would do it. The command then makes no edit: no
// modified flag and no undo step.
void TestCodeView::reindentOfIndentedTextChangesNothing()
{
    MslTextEditor view(nullptr);
    view.syntaxer = new ASyntaxer(&view);
    const QString text = QStringLiteral("alias x {\n  echo a $&\n    b\n  ; c\n}\n\nalias y echo");
    view.setPlainText(text);
    view.document()->setModified(false);
    view.checkBrackets();
    QCOMPARE(view.toPlainText(), text);
    QVERIFY(!view.document()->isModified());
    QVERIFY(!view.document()->isUndoAvailable());
}

namespace {

// Opens the file in a window of its kind, runs its Check Brackets command and
// gives the text then, "modified" after it when the command changed it.
template<class W>
QString reindentedInWindow(const QString &path)
{
    // W has to provide loadFile, syntaxer(), mainView and a checkBrackets slot. The recorder is
    // created after loading, and its rows are added to the result as "line: text" after the text
    // and the optional "modified".
    W w(nullptr);
    w.loadFile(QFileInfo(path), false, false);
    const CheckerRecorder recorder(w.syntaxer());
    // An empty string comes back when the window has no such slot.
    if (!QMetaObject::invokeMethod(&w, "checkBrackets"))
        return QString();
    QString text = w.mainView->toPlainText();
    if (w.mainView->document()->isModified())
        text += QStringLiteral("\nmodified");
    for (const ErrorRow &row : recorder.rows)
        text += QStringLiteral("\n%1: %2").arg(row.line).arg(row.text);
    return text;
}

} // namespace

// A dialog table indented as it should be stays as it is in a remote script,
// braces in its items' texts and all, with no finding. In an alias file the
// same lines are an alias named dialog, whose body's "{" words open blocks.
void TestCodeView::reindentReadsDialogTablesOfRemoteScripts()
{
    // The dialog table, with braces inside its item texts, already indented as Check Brackets
    // would do it in a remote script.
    const QStringList table{QStringLiteral("dialog -l keys {"), QStringLiteral("  title \"Keys { and }\""),
                            QStringLiteral("  text \"Press { to open\", 1, 5 5 90 10"),
                            QStringLiteral("  button \" } Close \", 2, 5 20 40 12, ok"), QStringLiteral("}")};
    const QString script = (table + QStringList{QStringLiteral("alias keys {"),
                                                QStringLiteral("  dialog -m keys keys"), QStringLiteral("}")})
                               .join(QLatin1Char('\n'));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys.mrc"));
    QVERIFY(TestSupport::writeFile(path, script.toUtf8()));
    // In the .mrc window, the table and the alias below it come back unchanged, with no "modified"
    // and no finding rows.
    QCOMPARE(reindentedInWindow<MdiChildEditor>(path), script);

    const QString aliases = dir.filePath(QStringLiteral("keys.ini"));
    QVERIFY(TestSupport::writeFile(aliases, table.join(QLatin1Char('\n')).toUtf8()));
    // In an alias window, the first line is an alias named dialog. The "{" words in its body open
    // blocks, so the text item ends up four spaces deep.
    const QString asAlias = reindentedInWindow<MdiChildAliasEditor>(aliases);
    QVERIFY2(asAlias.contains(QStringLiteral("\n    text \"Press { to open\"")), qPrintable(asAlias));
}

// Between two lines the re-indent lets timers and other non-input events run;
// typing and a close of the window wait for the end of the run.
void TestCodeView::reindentHoldsTypingAndCloseUntilItEnds()
{
    // Any message box is answered with Discard. Exactly one appears, and only when the held close
    // finally runs.
    DialogScript dialogs;
    dialogs.answerMessage(QMessageBox::Discard);
    // Two findings, whose columns the re-indent moves.
    QStringList lines{QStringLiteral("alias x {"), QStringLiteral("echo 1"), QStringLiteral("if (%a) {"),
                      QStringLiteral("echo $mid(%a)"), QStringLiteral("}"), QStringLiteral("      echo $len(a,b)")};
    // The expected result: every body line at two spaces per open block. The thirty echo lines
    // lose one of their three spaces.
    QStringList indented{QStringLiteral("alias x {"), QStringLiteral("  echo 1"), QStringLiteral("  if (%a) {"),
                         QStringLiteral("    echo $mid(%a)"), QStringLiteral("  }"), QStringLiteral("  echo $len(a,b)")};
    // Thirty more lines, so the run lasts several lines past the one where the timer fires.
    for (int i = 0; i < 30; ++i) {
        lines << QStringLiteral("   echo %1").arg(i);
        indented << QStringLiteral("  echo %1").arg(i);
    }
    lines << QStringLiteral("}");
    indented << QStringLiteral("}");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.mrc"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The lines are written with CRLF endings, and the view text is compared with LF joins.
        f.write(lines.join(QLatin1String("\r\n")).toUtf8());
    }
    QPointer<MdiChildEditor> w = new MdiChildEditor(nullptr);
    w->show();
    w->loadFile(QFileInfo(path), false, false);
    const CheckerRecorder recorder(w->syntaxer());
    MslTextEditor *view = w->mainView;
    // The caret goes to the end of "echo 1". That is where the held keys will be typed.
    QTextCursor c(view->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(c);

    bool ran = false;
    bool closed = true;
    // A zero-delay timer fires during the run, in the re-indent's own event processing. It sends a
    // key, an input-method commit and a close, and then delivers the window's timer tick directly.
    QTimer::singleShot(0, w, [&] {
        ran = true;
        QTest::keyClick(view, Qt::Key_X);
        // Text from an input method arrives without passing the input queue.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("y"));
        QCoreApplication::sendEvent(view, &composed);
        // close() returns false while the run is going on, so the window survives the call.
        closed = w->close();
        // The block list and the end-of-document check run on paused, stale records.
        QTimerEvent tick(w->timerId);
        QCoreApplication::sendEvent(w, &tick);
    });
    // The slot runs to its end before returning, nested event processing included.
    QVERIFY(QMetaObject::invokeMethod(w, "checkBrackets"));
    QVERIFY(ran);
    QVERIFY(!closed);
    // The QPointer is still set, so the held close did not delete the window during the run.
    QVERIFY(w);
    QCOMPARE(view->toPlainText(), indented.join(QLatin1Char('\n')));
    // "echo 1" gained two spaces in front, so the caret moved from column 6 to 8. The held "x" and
    // "y" have not been typed yet.
    QCOMPARE(view->textCursor().positionInBlock(), 8);
    QVERIFY(dialogs.messages.isEmpty());

    // The findings are those of a fresh check of the same text.
    MslTextEditor freshView(nullptr);
    auto *fresh = new MSyntaxer(&freshView);
    const CheckerRecorder freshRecorder(fresh);
    freshView.setPlainText(view->toPlainText());
    const auto summary = [](const CheckerRecorder &r) {
        QStringList out;
        for (const ErrorRow &row : r.rows)
            out << QStringLiteral("%1:%2 %3 %4").arg(row.line).arg(row.col).arg(row.type).arg(row.text);
        return out;
    };
    // Two findings, from "$mid(%a)" and "$len(a,b)". The window's recorder has to hold exactly
    // these rows, at the columns of the re-indented text.
    QCOMPARE(summary(freshRecorder).size(), 2);
    QCOMPARE(summary(recorder), summary(freshRecorder));

    QString textAtClose;
    // Records the text at the moment the held close starts, after the held typing has been
    // applied.
    connect(w, &MdiChildEditor::fclosing, this, [&] { textAtClose = view->toPlainText(); });
    QCoreApplication::processEvents();
    // Deferred deletes are not run by processEvents alone, so they are sent here to destroy the
    // closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    // The held keys landed at the end of "  echo 1", in the order they arrived, before the close
    // took the text.
    indented[1] += QLatin1String("xy");
    QCOMPARE(textAtClose, indented.join(QLatin1Char('\n')));
    QCOMPARE(dialogs.messages.size(), 1);
}

// A dialog that opens while a re-indent runs (as the update check's does
// when its answer arrives) is answered with the mouse or the keys; the held
// input is the view's window's only. The re-indent goes on once it is closed.
void TestCodeView::dialogOpenedDuringReindentTakesInput_data()
{
    // Whether the dialog is answered with the Return key or with a click on its default button.
    QTest::addColumn<bool>("byKey");
    QTest::addRow("button clicked") << false;
    QTest::addRow("Return pressed") << true;
}

// Shown so that the dialog can take real key and mouse input.
void TestCodeView::dialogOpenedDuringReindentTakesInput()
{
    QFETCH(bool, byKey);
    MslTextEditor view(nullptr);
    view.show();
    view.setPlainText(QStringLiteral("alias x {\necho 1\necho 2\n}"));
    int answer = -1;
    // The outer timer fires inside checkBrackets and blocks it in dialog.exec() until the dialog
    // closes. Only then does the re-indent go on.
    QTimer::singleShot(0, &view, [&] {
        QDialog dialog;
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        // Queued before exec starts, so it runs in the dialog's own event loop as its first event.
        QTimer::singleShot(0, &dialog, [&] {
            if (byKey)
                QTest::keyClick(&dialog, Qt::Key_Return);
            else
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        // The answer had its turn: a dialog still open is closed without one.
        QTimer::singleShot(0, &dialog, [&] {
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
        answer = dialog.exec();
    });
    view.checkBrackets();
    // Accepted proves the input reached the dialog while the re-indent was holding input for the
    // view's window.
    QCOMPARE(answer, int(QDialog::Accepted));
    QCOMPARE(view.toPlainText(), QStringLiteral("alias x {\n  echo 1\n  echo 2\n}"));
}

// Each row reaches an edit in one way: by typed keys, by one key with modifiers, or by the named
// method. The clipboard holds six line feeds, above the paste count of 5.
void TestCodeView::readOnlyDocumentUntouched_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("call");

    const int none = int(Qt::NoModifier);
    const int ctrl = int(Qt::ControlModifier);
    QTest::addRow("brace") << "{" << 0 << none << "";
    QTest::addRow("brace then Return") << "{\n" << 0 << none << "";
    QTest::addRow("Return") << "\n" << 0 << none << "";
    QTest::addRow("Tab on a selection") << "" << int(Qt::Key_Tab) << none << "";
    QTest::addRow("Shift+Tab on a selection") << "" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "";
    QTest::addRow("Backspace") << "" << int(Qt::Key_Backspace) << none << "";
    for (Qt::Key k : {Qt::Key_B, Qt::Key_I, Qt::Key_K, Qt::Key_O, Qt::Key_R, Qt::Key_U})
        QTest::addRow("Ctrl+%c", char(k)) << "" << int(k) << ctrl << "";
    QTest::addRow("Ctrl+V above the paste count") << "" << int(Qt::Key_V) << ctrl << "";
    QTest::addRow("main window's bold command") << "" << 0 << none << "insertBold";
    QTest::addRow("main window's colour command") << "" << 0 << none << "insertColors";
    QTest::addRow("Check Brackets command") << "" << 0 << none << "checkBrackets";
    QTest::addRow("indent selection") << "" << 0 << none << "indentSelection";
    QTest::addRow("unindent selection") << "" << 0 << none << "unindentSelection";
}

// The selection covers the two body lines, so the Tab and Backtab rows act on a selection.
void TestCodeView::readOnlyDocumentUntouched()
{
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, call);
    MslTextEditor view(nullptr);
    const QString text = QStringLiteral("alias x {\n  [echo 1\n    echo 2]\n}");
    setState(view, text);
    view.document()->setModified(false);
    // Set after the text, because setState has to write it first.
    view.setReadOnly(true);
    QApplication::clipboard()->setText(QStringLiteral("a\nb\nc\nd\ne\nf\n"));
    typeKeys(&view, keys);
    if (key)
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (call == QLatin1String("insertBold"))
        view.insertBold();
    else if (call == QLatin1String("insertColors"))
        view.insertColors();
    else if (call == QLatin1String("checkBrackets"))
        view.checkBrackets();
    else if (call == QLatin1String("indentSelection"))
        view.indentSelection();
    else if (call == QLatin1String("unindentSelection"))
        view.unindentSelection();
    // The same text as the marked state without its marks. Every route has to leave it as it was,
    // unmodified.
    QCOMPARE(view.toPlainText(), QStringLiteral("alias x {\n  echo 1\n    echo 2\n}"));
    QVERIFY(!view.document()->isModified());
    // A "{" typed into a read-only view is not remembered either.
    QVERIFY(!view.braceTyped);
}

// gotoPosition counts from 1 over the whole text, and a line break counts as one character.
// Position 6 skips "abc\n" (4) and lands at offset 5, giving "d|ef". Zero and negative values go
// to the start, and values past the end go to the end. gotoColumn counts from 1 from the start of
// the caret's line and can run into the lines below it: column 6 from "def", which starts at
// offset 4, reaches offset 9, giving "g|h".
void TestCodeView::gotoPositionAndColumn_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("column");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("after");

    const QString text = QStringLiteral("abc\nde|f\ngh");
    QTest::addRow("position 1") << text << false << 1 << "|abc\ndef\ngh";
    QTest::addRow("position 0") << text << false << 0 << "|abc\ndef\ngh";
    QTest::addRow("position -5") << text << false << -5 << "|abc\ndef\ngh";
    QTest::addRow("position 3") << text << false << 3 << "ab|c\ndef\ngh";
    QTest::addRow("line break counts one") << text << false << 6 << "abc\nd|ef\ngh";
    QTest::addRow("position past the end") << text << false << 500 << "abc\ndef\ngh|";
    QTest::addRow("position huge") << text << false << INT_MAX << "abc\ndef\ngh|";
    QTest::addRow("column 1") << text << true << 1 << "abc\n|def\ngh";
    QTest::addRow("column 0") << text << true << 0 << "abc\n|def\ngh";
    QTest::addRow("column 3") << text << true << 3 << "abc\nde|f\ngh";
    QTest::addRow("column past the line end") << text << true << 6 << "abc\ndef\ng|h";
    QTest::addRow("column past the end") << text << true << 99 << "abc\ndef\ngh|";
    // A selection is replaced by a caret at the column.
    QTest::addRow("column in a selection") << QStringLiteral("abc\n[de]f") << true << 2 << "abc\nd|ef";
    // Code units, as the status bar counts them; a character of two stays whole.
    const QString wide = QStringLiteral("x\na\U0001F600b|c");
    QTest::addRow("column after a surrogate pair") << wide << true << 4 << "x\na\U0001F600|bc";
    QTest::addRow("column inside a surrogate pair") << wide << true << 3 << "x\na|\U0001F600bc";
    QTest::addRow("column after an accented letter") << QStringLiteral("e\u0301x|y") << true << 3 << "e\u0301|xy";
    // Position 6 is offset 5: "x", the line break, "a" and the two units of the pair come before
    // it.
    QTest::addRow("position after a surrogate pair") << wide << false << 6 << "x\na\U0001F600|bc";
}

void TestCodeView::gotoPositionAndColumn()
{
    QFETCH(QString, before);
    QFETCH(bool, column);
    QFETCH(int, n);
    QFETCH(QString, after);
    MslTextEditor view(nullptr);
    setState(view, before);
    if (column)
        view.gotoColumn(n);
    else
        view.gotoPosition(n);
    QCOMPARE(state(view), after);
}

// Shown so that the right-to-left line is laid out before the columns are set.
void TestCodeView::columnsRoundTripInRightToLeftText()
{
    MslTextEditor view(nullptr);
    view.show();
    const QString line = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d abc \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");
    view.setPlainText(QStringLiteral("first\n") + line + QStringLiteral("\nlast"));
    QTextCursor c(view.document()->findBlockByNumber(1));
    view.setTextCursor(c);
    for (int n = 1; n <= line.size() + 1; ++n) {
        view.gotoColumn(n);
        QCOMPARE(view.textCursor().blockNumber(), 1);
        QCOMPARE(view.textCursor().positionInBlock(), n - 1);
        view.gotoPosition(7 + n - 1);
        QCOMPARE(view.textCursor().positionInBlock(), n - 1);
    }
}

// A line whose first letter is Hebrew or Arabic still reads from the left, as
// mSL does: its indent, its ";" or "/*" and the caret's start are at the left
// edge, where the other lines have them.
void TestCodeView::rightToLeftTextKeepsLinesLeftToRight_data()
{
    // aliasFile chooses between an INI alias file opened in an alias window and a script file
    // holding a menu. line is the line placed inside the block, its first strong letters running
    // right to left.
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("line");

    const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");
    const QString arabic = QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
    QTest::addRow("comment") << false << "  ; " + hebrew + " note $me";
    QTest::addRow("comment block") << false << "/* " + hebrew;
    QTest::addRow("menu item") << false << "  " + hebrew + ":msg $1 " + hebrew;
    QTest::addRow("alias file comment") << true << "  ; " + arabic + " $nick";
}

void TestCodeView::rightToLeftTextKeepsLinesLeftToRight()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, line);
    // finish runs after the inner scope, so the window is destroyed before the fixture finishes.
    WindowFixture fixture;
    fixture.start();
    {
        // The alias file's lines are numbered n0 to n2 under an [aliases] section. The script form
        // puts the line inside a nicklist menu.
        const QString path =
            aliasFile ? fixture.writeFile(QStringLiteral("aliases.ini"),
                                          QStringLiteral("[aliases]\r\nn0=x {\r\nn1=") + line + QStringLiteral("\r\nn2=}\r\n"))
                      : fixture.writeFile(QStringLiteral("s.mrc"),
                                          QStringLiteral("menu nicklist {\r\n") + line + QStringLiteral("\r\n}\r\n"));
        MainWindow window;
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (aliasFile)
            window.openAliasFile(QFileInfo(path), false, 0);
        else
            window.openScriptFile(QFileInfo(path), false, 0);
        // The view the window opened, in the alias or the script window list, depending on the
        // row.
        MslTextEditor *view = aliasFile ? window.aliasEditors.value(0)->currentEditor()
                                        : window.editors.value(0)->currentEditor();
        QVERIFY(view);
        const QTextBlock first = view->document()->firstBlock();
        const QTextBlock rtl = first.next();
        QCOMPARE(rtl.text(), line);
        QTextCursor at(rtl);
        // The caret at the start of the right-to-left line has to be at the same x as the start of
        // the first line.
        const int lineStart = view->cursorRect(at).left();
        QCOMPARE(lineStart, view->cursorRect(QTextCursor(first)).left());
        // Between the two spaces of the indent, or the "/" and the "*".
        at.movePosition(QTextCursor::Right);
        const int afterOne = view->cursorRect(at).left();
        // One step to the right has to move right, by less than two average character widths. A
        // line laid out right to left would jump to the far edge instead.
        QVERIFY2(afterOne > lineStart && afterOne < lineStart + 2 * view->fontMetrics().averageCharWidth(),
                 qPrintable(QStringLiteral("%1 after one, %2 at the start").arg(afterOne).arg(lineStart)));
    }
    fixture.finish();
}

// n counts lines from 1, and line is the block the caret has to land on. top is the first line
// shown at the top of the view. Here the vertical scroll bar counts whole lines, because wrapping
// is off and the view is a QPlainTextEdit. A top of -1 marks the last line, which cannot scroll to
// the top, so the bar only has to be past 150.
void TestCodeView::gotoLineScrollsToTop_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("top");

    QTest::addRow("middle") << 50 << 49 << 49;
    QTest::addRow("first") << 1 << 0 << 0;
    // 0 goes to the first line, as 1 does.
    QTest::addRow("zero") << 0 << 0 << 0;
    QTest::addRow("past the last") << 1000 << 199 << -1;
}

void TestCodeView::gotoLineScrollsToTop()
{
    QFETCH(int, n);
    QFETCH(int, line);
    QFETCH(int, top);
    MslTextEditor view(nullptr);
    view.resize(300, 200);
    view.show();
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("  line %1 text").arg(i);
    view.setPlainText(lines.join(QLatin1Char('\n')));
    // Puts the caret in mid-line first, so the test can see that gotoLine moves it to column 0
    // with no selection.
    view.gotoColumn(5);
    view.gotoLine(n);
    QCOMPARE(view.textCursor().blockNumber(), line);
    QCOMPARE(view.textCursor().positionInBlock(), 0);
    QVERIFY(!view.textCursor().hasSelection());
    if (top >= 0)
        QCOMPARE(view.verticalScrollBar()->value(), top);
    else
        QVERIFY(view.verticalScrollBar()->value() > 150);
}

// n counts from 1. Each digit in visibleAfter is a line number that has to stay visible
// afterwards.
void TestCodeView::gotoLineOpensFold_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("visibleAfter");

    // Lines 0..9: alias at 1 (header) closed at 4, group at 5 running to its end at 8.
    // Folded: 2..4 and 6..8. Digits name the lines left visible.
    QTest::addRow("line inside the folded alias") << 4 << "0123459";
    // n=2 is the header line itself, which is visible but folded. Going to it opens its fold just
    // as going into the body does.
    QTest::addRow("the folded alias header") << 2 << "0123459";
    QTest::addRow("line inside the folded group") << 8 << "0156789";
    QTest::addRow("the folded group start") << 6 << "0156789";
    QTest::addRow("line outside any fold") << 10 << "0159";
}

// Shown so that hidden blocks and the layout update.
void TestCodeView::gotoLineOpensFold()
{
    QFETCH(int, n);
    QFETCH(QString, visibleAfter);
    MslTextEditor view(nullptr);
    view.resize(300, 300);
    view.show();
    view.setPlainText(QStringLiteral("a\nalias x {\nb\nc\n}\n#g on\nd\ne\n#g end\nf"));
    QTextDocument *doc = view.document();
    // Every line gets an empty record first, so the lambda below can set fields on any line
    // without a null check.
    for (int i = 0; i < doc->blockCount(); ++i)
        doc->findBlockByNumber(i).setUserData(new MBlockData);
    const auto rec = [&](int line) { return blockData(doc->findBlockByNumber(line)); };
    // The fold ranges come only from these hand-set records. There is no checker here.
    rec(1)->blockOpened = true;
    rec(1)->kind = Alias;
    rec(2)->kind = Alias;
    rec(3)->kind = Alias;
    rec(4)->blockClosed = true;
    rec(5)->kind = GroupStart;
    rec(5)->inGroup = true;
    for (int i = 6; i <= 7; ++i)
        rec(i)->inGroup = true;
    rec(8)->kind = GroupEnd;
    // The folded state is set directly on the blocks, as folding would have left it.
    for (int i : {2, 3, 4, 6, 7, 8})
        doc->findBlockByNumber(i).setVisible(false);
    view.gotoLine(n);
    QString visible;
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
        if (b.isVisible())
            visible += QString::number(b.blockNumber());
    }
    QCOMPARE(visible, visibleAfter);
    // The caret lands on line n-1, whether or not the line was inside a fold.
    QCOMPARE(view.textCursor().blockNumber(), n - 1);
}

// A drag is accepted only when every URL is a local file whose name ends in .mrc or .ini, in any
// case. One other file in the list refuses the whole drag, and so do a remote URL, "a.mrc.bak",
// and a bare "mrc".
void TestCodeView::dragEnter_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");

    QTest::addRow("upper-case .MRC") << QStringList{"A.MRC"} << true;
    QTest::addRow(".mrc") << QStringList{"script.mrc"} << true;
    QTest::addRow(".ini") << QStringList{"aliases.ini"} << true;
    QTest::addRow(".Ini") << QStringList{"aliases.Ini"} << true;
    QTest::addRow("script and alias file") << QStringList{"a.mrc", "b.ini"} << true;
    QTest::addRow("script with a text file") << QStringList{"a.mrc", "b.txt"} << false;
    QTest::addRow("text file") << QStringList{"notes.txt"} << false;
    QTest::addRow("backup of a script") << QStringList{"a.mrc.bak"} << false;
    QTest::addRow("no extension") << QStringList{"mrc"} << false;
    QTest::addRow("remote address") << QStringList{"http://example.org/a.mrc"} << false;
}

void TestCodeView::dragEnter()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);
    MslTextEditor view(nullptr);
    view.show();
    std::unique_ptr<QMimeData> data(urlData(files));
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Starts with the opposite answer, so the comparison shows the view set the flag itself.
    event.setAccepted(!accepted);
    QApplication::sendEvent(view.viewport(), &event);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestCodeView::dropsReachMainWindow_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("viewText");

    // viewText is the view's text after the drop. Dropped files leave "echo" unchanged, while
    // plain text is inserted at the drop point.
    QTest::addRow("one script") << QStringList{"a.mrc"} << QString() << "echo";
    QTest::addRow("script and alias file") << QStringList{"a.mrc", "b.ini"} << QString() << "echo";
    QTest::addRow("plain text goes into the view") << QStringList() << "hi " << "hi echo";
}

void TestCodeView::dropsReachMainWindow()
{
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QFETCH(QString, viewText);
    NoMircLink noMirc;
    {
        // Both objects live in an inner scope, so they are destroyed before mainWindow is reset
        // below.
        DropRecordingWindow window;
        MslTextEditor view(nullptr);
        view.resize(300, 100);
        view.show();
        setState(view, QStringLiteral("|echo"));
        // Without files, an empty QMimeData is used and only the text is set on it.
        std::unique_ptr<QMimeData> data(files.isEmpty() ? new QMimeData : urlData(files));
        if (!text.isEmpty())
            data->setText(text);
        // The drop point is the caret's place at the start of "echo", so plain text goes in before
        // it: "hi echo".
        dragAndDrop(view, data.get(), view.cursorRect().center());
        QCOMPARE(view.toPlainText(), viewText);
        if (files.isEmpty()) {
            QVERIFY(window.drops.isEmpty());
        } else {
            QCOMPARE(window.drops.size(), 1);
            // The window gets the URL list exactly once, unchanged.
            QCOMPARE(window.drops.first(), data->urls());
        }
    }
    // Set back to null by hand because the window is gone. dropWithoutMainWindow checks for that
    // null first.
    mainWindow = nullptr;
}

void TestCodeView::dropWithoutMainWindow()
{
    // Relies on the previous test having reset the global.
    QCOMPARE(mainWindow, nullptr);
    MslTextEditor view(nullptr);
    view.show();
    setState(view, QStringLiteral("echo|"));
    std::unique_ptr<QMimeData> data(urlData({QStringLiteral("a.mrc")}));
    // With no main window, a file drop is refused, and the text and caret stay as they were.
    QVERIFY(!dragAndDrop(view, data.get(), QPoint(5, 5)));
    QCOMPARE(state(view), QStringLiteral("echo|"));
}

void TestCodeView::contextMenuFreedAfterUse()
{
    MslTextEditor view(nullptr);
    view.show();
    // A selection is made so the menu has text to act on.
    setState(view, QStringLiteral("[echo]"));
    bool menuShown = false;
    // Runs inside the menu's own event loop and closes it, as a click outside would.
    QTimer::singleShot(0, &view, [&] {
        const QList<QMenu *> menus = view.findChildren<QMenu *>();
        menuShown = menus.size() == 1 && menus.first()->isVisible() && !menus.first()->actions().isEmpty();
        for (QMenu *menu : menus)
            menu->close();
    });
    // Blocks in the menu's event loop until the timer closes it.
    view.showContextMenu(QPoint(5, 5));
    QVERIFY(menuShown);
    // No QMenu child is left, so the menu was deleted after it closed, not just hidden.
    QVERIFY(view.findChildren<QMenu *>().isEmpty());
}

void TestCodeView::themeApplied()
{
    // Changes to the global default format are undone by the guard, even if a check fails.
    const QTextCharFormat saved = themeFormats[Default];
    const auto restore = qScopeGuard([&] { themeFormats[Default] = saved; });
    QTextCharFormat format;
    format.setBackground(QColor(10, 20, 30));
    format.setForeground(QColor(200, 100, 50));
    format.setFont(QFont(QStringLiteral("Monospace"), 13));
    themeFormats[Default] = format;
    MslTextEditor view(nullptr);
    // A checker is installed so that the lines carry records, which applyTheme has to keep.
    view.syntaxer = new ASyntaxer(&view);
    setState(view, QStringLiteral("alias x {\n  ech|o\n}"));
    // The background changes after the view is built. The palette below can only show it if
    // applyTheme picks it up.
    themeFormats[Default].setBackground(QColor(40, 50, 60));
    view.applyTheme();
    // Active and inactive groups both get the theme's colours, so the view looks the same with or
    // without focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(view.palette().brush(group, QPalette::Base).color(), QColor(40, 50, 60));
        QCOMPARE(view.palette().brush(group, QPalette::Text).color(), QColor(200, 100, 50));
    }
    QCOMPARE(view.font().pointSize(), 13);
    QCOMPARE(state(view), QStringLiteral("alias x {\n  ech|o\n}"));
    QVERIFY(blockData(view.document()->firstBlock()));
    // The theme is no edit of the document: nothing to undo, nothing modified,
    // also when the user's own edits stand before it.
    QVERIFY(!view.document()->isModified());
    QVERIFY(!view.document()->isUndoAvailable());
    // Adds one edit step of the user's own, so the test can check that a second applyTheme adds no
    // step after it.
    QTest::keyClicks(&view, QStringLiteral("x"));
    const int steps = view.document()->availableUndoSteps();
    view.document()->setModified(false);
    themeFormats[Default].setFontPointSize(15);
    view.applyTheme();
    QCOMPARE(view.font().pointSize(), 15);
    QCOMPARE(view.document()->availableUndoSteps(), steps);
    QVERIFY(!view.document()->isModified());
    // The undo removes the typed "x" and puts the caret back, skipping past the theme change.
    view.undo();
    QCOMPARE(state(view), QStringLiteral("alias x {\n  ech|o\n}"));
    // After the undo the text is still drawn in the theme's font: it holds no
    // size of its own.
    const QTextBlock line = view.document()->firstBlock().next();
    // The text carries no point size of its own, so the document's default font, set by the theme,
    // decides its size.
    QVERIFY(!line.begin().fragment().charFormat().hasProperty(QTextFormat::FontPointSize));
    QCOMPARE(view.document()->defaultFont().pointSize(), 15);
}

// Each control code shows as its letter in a box of the theme's text colour;
// the text, a copy of it and the saved file keep the codes as they are.
void TestCodeView::controlCodesDrawnVisibly()
{
    // Restored by the guard after the comparisons, even if one fails.
    const QTextCharFormat saved = themeFormats[Default];
    const auto restore = qScopeGuard([&] { themeFormats[Default] = saved; });
    const QColor ink(20, 90, 200), paper(255, 250, 230);
    themeFormats[Default].setForeground(ink);
    themeFormats[Default].setBackground(paper);
    const QString text = withCodes(QStringLiteral("alias x {\n  echo ^Bbold^B ^K04red^O ^R^I^U\n}"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.mrc"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written with CRLF line endings and read back as raw bytes, so that after saving, the
        // file can be compared byte for byte.
        f.write(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8());
    }
    const QByteArray bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    MdiChildEditor window(nullptr);
    window.resize(600, 300);
    window.show();
    window.loadFile(QFileInfo(path), false, false);
    MslTextEditor *view = window.mainView;
    // Applied again so that the view paints with the ink and paper colours set above.
    view->applyTheme();
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QTextBlock line = view->document()->findBlockByNumber(1);
    // Within 40 on each channel counts as the same colour, which leaves room for anti-aliased
    // edges.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
    };
    int codes = 0;
    for (int i = 0; i < line.text().size(); ++i) {
        QTextCursor c(line);
        c.setPosition(line.position() + i);
        const QRect at = view->cursorRect(c);
        c.setPosition(line.position() + i + 1);
        // A character's cell runs from its caret place to the next one, at the line's height.
        const QRect cell(at.left(), at.top(), view->cursorRect(c).left() - at.left(), at.height());
        // Shrunk by 1 pixel at the sides and 2 at the top and bottom, so that neighbouring cells
        // and the row's edges are not counted.
        const QRect inner = cell.adjusted(1, 2, -1, -2);
        int boxed = 0, lettered = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                boxed += near(image.pixelColor(x, y), ink);
                lettered += near(image.pixelColor(x, y), paper);
            }
        }
        const bool code = line.text().at(i).unicode() < 0x20;
        codes += code;
        const QString where = QStringLiteral("column %1").arg(i);
        QVERIFY2(cell.width() >= 5, qPrintable(where));
        // A box takes most of its cell, with the letter inside it; a character drawn as text does not.
        QVERIFY2((boxed * 2 > inner.width() * inner.height()) == code, qPrintable(where));
        // A code's box needs at least four paper-coloured pixels, which is its letter drawn
        // inside.
        if (code)
            QVERIFY2(lettered >= 4, qPrintable(where));
    }
    QCOMPARE(codes, 7);

    // The document still holds the raw codes, and the copy and the saved file below hold them byte
    // for byte.
    QCOMPARE(view->toPlainText(), text);
    view->setFocus();
    view->selectAll();
    view->copy();
    QCOMPARE(QApplication::clipboard()->text(), text);
    QVERIFY(window.saveFileClicked(false));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

// The other characters that show nothing a user can tell from a space, or
// nothing at all, get a box or a thin mark where they stand too: a control
// character of a Windows-1252 file, a zero-width space copied from a web page
// (which splits "echo" for mIRC), a direction override that turns the rest of
// the line about. A no-break space or a joiner between letters does not.
void TestCodeView::invisibleCharactersDrawnAsCodes_data()
{
    // marked says whether the character has to be drawn with a box or a bar.
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("marked");
    QTest::addRow("delete") << QString(QChar(0x7F)) << true;
    QTest::addRow("C1 control") << QString(QChar(0x81)) << true;
    QTest::addRow("C1 control 9D") << QString(QChar(0x9D)) << true;
    QTest::addRow("zero-width space") << QString(QChar(0x200B)) << true;
    QTest::addRow("word joiner") << QString(QChar(0x2060)) << true;
    QTest::addRow("byte-order mark") << QString(QChar(0xFEFF)) << true;
    QTest::addRow("right-to-left override") << QString(QChar(0x202E)) << true;
    QTest::addRow("isolate end") << QString(QChar(0x2069)) << true;
    QTest::addRow("no-break space") << QString(QChar(0xA0)) << false;
    QTest::addRow("zero-width non-joiner") << QString(QChar(0x200C)) << false;
}

void TestCodeView::invisibleCharactersDrawnAsCodes()
{
    QFETCH(QString, character);
    QFETCH(bool, marked);
    const QTextCharFormat saved = themeFormats[Default];
    const auto restore = qScopeGuard([&] { themeFormats[Default] = saved; });
    const QColor ink(20, 90, 200);
    themeFormats[Default].setForeground(ink);
    themeFormats[Default].setBackground(QColor(255, 250, 230));
    MdiChildEditor window(nullptr);
    window.resize(600, 300);
    window.show();
    // Waits for the window to be exposed so the grab below holds a real paint.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MslTextEditor *view = window.mainView;
    view->applyTheme();
    view->setPlainText(QStringLiteral("alias x {\n  echo ") + character + QStringLiteral("\n}"));
    // Moves the caret to the document's start, away from the line that is being measured.
    view->setTextCursor(QTextCursor(view->document()));
    QApplication::processEvents();
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Counts the pixels within 40 of ink on each channel.
    const auto inkIn = [&](const QRect &area) {
        int inked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                inked += qAbs(p.red() - ink.red()) < 40 && qAbs(p.green() - ink.green()) < 40 &&
                         qAbs(p.blue() - ink.blue()) < 40;
            }
        }
        return inked;
    };

    // The character ends the line: a box fills most of its place; a
    // character of no width gets a bar where it stands.
    const QTextBlock line = view->document()->findBlockByNumber(1);
    // "  echo " takes seven characters, so the row's character is at offset 7, at the end of the
    // line.
    QTextCursor c(line);
    c.setPosition(line.position() + 7);
    const QRect at = view->cursorRect(c);
    c.setPosition(line.position() + 8);
    const QRect cell(at.left(), at.top(), view->cursorRect(c).left() - at.left(), at.height());
    // A cell at least 5 pixels wide has to be mostly ink, like a box. A narrower one is taken as
    // zero width, and a 5-pixel strip centred on its place needs at least 8 ink pixels, like a
    // bar.
    const bool shown = cell.width() >= 5 ? inkIn(cell.adjusted(1, 2, -1, -2)) * 2 > (cell.width() - 2) * (cell.height() - 4)
                                         : inkIn(QRect(at.left() - 2, at.top() + 2, 5, at.height() - 4)) >= 8;
    QVERIFY2(shown == marked, qPrintable(QStringLiteral("%1 pixels wide").arg(cell.width())));
    view->document()->setModified(false);
}

// A line of colour codes, as text art is, holds hundreds: a paint draws the
// letters of those in the area it paints, not of every code of the line. In
// a line of Hebrew letters the codes' places fall from its start to its end.
void TestCodeView::controlCodesDrawnOnlyInTheArea_data()
{
    // The other columns: whether the lines wrap, and the character that follows each colour code.
    QTest::addColumn<int>("scrolledTo"); // the horizontal scroll value
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<QString>("cell"); // what each code colours

    const QString hebrew = QString::fromUtf8("\xd7\xa9");
    QTest::addRow("start of the lines") << 0 << false << "#";
    QTest::addRow("scrolled along them") << 2000 << false << "#";
    QTest::addRow("wrapped") << 0 << true << "#";
    QTest::addRow("right-to-left letters") << 0 << false << hebrew;
    QTest::addRow("right-to-left letters, scrolled") << 2000 << false << hebrew;
}

// Each of the 300 pieces is "^K", a two-digit colour k%16, ",01" and the cell character. For k=5
// that is "^K05,01#". The script holds two such lines.
void TestCodeView::controlCodesDrawnOnlyInTheArea()
{
    QFETCH(int, scrolledTo);
    QFETCH(bool, wrapped);
    QFETCH(QString, cell);
    QString art;
    for (int k = 0; k < 300; ++k)
        art += QStringLiteral("^K%1,01").arg(k % 16, 2, 10, QLatin1Char('0')) + cell;
    MslTextEditor view(nullptr);
    view.resize(400, 200);
    view.setWordWrapMode(wrapped ? QTextOption::WrapAnywhere : QTextOption::NoWrap);
    view.show();
    // Waits until the view is exposed, so the viewport has its real size before the places are
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    setState(view, withCodes(QStringLiteral("alias art {\n  echo ") + art + QStringLiteral("\n  echo ") + art +
                             QStringLiteral("\n}|")));
    // The caret goes back to the start after scrolling, so it does not scroll the view back.
    view.horizontalScrollBar()->setValue(scrolledTo);
    QTextCursor top(view.document());
    view.setTextCursor(top);
    QApplication::processEvents();

    // The codes that show: those whose place lies in the viewport.
    int shown = 0;
    // Counts the colour codes whose caret place has its centre inside the viewport. That is the
    // number a paint of this area should draw.
    for (QTextBlock line = view.document()->firstBlock(); line.isValid(); line = line.next()) {
        for (int i = 0; i < line.text().size(); ++i) {
            QTextCursor c(line);
            c.setPosition(line.position() + i);
            shown += line.text().at(i) == QChar(0x03) && view.viewport()->rect().contains(view.cursorRect(c).center());
        }
    }
    QVERIFY(shown > 0);
    TextRecorder recorder(view.viewport()->size());
    // The recorder receives text only. Each code's letter "K" arrives as its own text item.
    view.viewport()->render(&recorder);
    const int letters = int(recorder.texts().count(QStringLiteral("K")));
    // Allows up to four more letters than codes counted inside, for codes cut off at the
    // viewport's edges.
    QVERIFY2(letters >= shown && letters <= shown + 4, qPrintable(QStringLiteral("%1 of %2").arg(letters).arg(shown)));
}

// The marker after a folded header stands after the header's text as the view
// shows it: scrolled sideways it moves with the text (it stood still, over the
// text scrolled under it), after tabs it stands past them, and after a
// wrapped header on its last row (it stood past the view's edge).
void TestCodeView::foldMarkerFollowsTheText_data()
{
    // header is the first line, which gets folded. wrapped chooses word wrap. scrolledTo is the
    // horizontal scroll value.
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<int>("scrolledTo");

    QTest::addRow("scrolled sideways") << "alias two {" << false << 30;
    QTest::addRow("tabs in the header") << "alias two { ;\tb\tc" << false << 0;
    // The 60 "w" characters and the extra words make the header longer than the 400-pixel view, so
    // it wraps onto a second row.
    QTest::addRow("wrapped header") << "on *:TEXT:*" + QString(60, QLatin1Char('w')) + " and more words here*:#a,#b:{"
                                    << true << 0;
    // The line's logical end is the left edge of the Hebrew words that end it.
    const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");
    QTest::addRow("right-to-left words at the end") << "alias two { ; " + hebrew << false << 0;
    QTest::addRow("right-to-left words, scrolled") << "alias two { ; " + hebrew << false << 30;
}

void TestCodeView::foldMarkerFollowsTheText()
{
    QFETCH(QString, header);
    QFETCH(bool, wrapped);
    QFETCH(int, scrolledTo);
    MdiChildEditor window(nullptr);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MslTextEditor *view = window.mainView;
    view->setWordWrapMode(wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // The long one-line alias gives the view a horizontal scroll range, so that a value of 30 can
    // actually be reached.
    view->setPlainText(header + QStringLiteral("\n  echo 2\n}\nalias long { echo ") + QString(200, QLatin1Char('x')) +
                       QStringLiteral(" }"));
    view->foldAll();
    view->horizontalScrollBar()->setValue(scrolledTo);
    // Fails if the view could not scroll that far, since otherwise the row would test nothing.
    QCOMPARE(view->horizontalScrollBar()->value(), scrolledTo);
    QApplication::processEvents();
    TextRecorder recorder(view->viewport()->size());
    view->viewport()->render(&recorder);
    // placeOf gives (-1, -1) when the marker was not drawn, and that fails the x check below.
    const QPointF marker = recorder.placeOf(QStringLiteral("  ...  }"));

    // The rightmost place of the caret on the header's last row: the marker
    // follows it on that row.
    const QTextBlock line = view->document()->firstBlock();
    QVERIFY(!line.next().isVisible());
    QTextCursor end(line);
    end.movePosition(QTextCursor::EndOfBlock);
    QRect caret = view->cursorRect(end);
    // Finds the rightmost caret place on the header's last row. Where right-to-left words end the
    // line, that is not the place at the line's end.
    for (QTextCursor at(line); at.position() < end.position(); at.movePosition(QTextCursor::NextCharacter)) {
        const QRect place = view->cursorRect(at);
        if (place.top() == caret.top() && place.left() > caret.left())
            caret = place;
    }
    // The marker has to start to the right of that place, within four average character widths of
    // it, and inside the viewport.
    QVERIFY2(marker.x() > caret.left() && marker.x() < caret.left() + 4 * view->fontMetrics().averageCharWidth(),
             qPrintable(QStringLiteral("marker at %1, text ends at %2").arg(marker.x()).arg(caret.left())));
    QVERIFY(marker.x() < view->viewport()->width());
    // The marker's baseline has to fall within the header's last row.
    QVERIFY2(marker.y() > caret.top() && marker.y() <= caret.bottom() + 1,
             qPrintable(QStringLiteral("marker at %1, row %2 to %3").arg(marker.y()).arg(caret.top()).arg(caret.bottom())));
}

// The long line that holds the caret keeps its shaped glyphs between paints;
// an edit that changes its look, or its text, or that takes the line away,
// leaves the caret's places where a fresh view of the same text has them.
void TestCodeView::longCaretLineFollowsItsEdits_data()
{
    // Typed before the line's third column: "~" is Delete, "^" Ctrl+Home,
    // "v" Shift+Down; each other character types itself.
    QTest::addColumn<QString>("keys");
    // after is the whole document once the keys have been typed.
    QTest::addColumn<QString>("after");

    const QString words = QStringLiteral("ab ").repeated(600);
    // Deleting the "x" of "xcho" and typing "e" makes the command "echo", which the theme draws
    // bold. That changes the line's look without changing its length.
    QTest::addRow("bold command word") << "~e" << QStringLiteral("alias x {\n  echo ") + words + "\n}\n";
    // The line is "  xcho " plus 1800 characters of words. 1400 deletes at column 2 remove "xcho "
    // and 1395 characters of words, leaving 405.
    QTest::addRow("short line") << QString(1400, QLatin1Char('~'))
                                << QStringLiteral("alias x {\n  ") + words.right(405) + "\n}\n";
    // Ctrl+Home, then Shift+Down twice, selects the first two lines, and Delete removes them, the
    // long line included.
    QTest::addRow("line deleted") << "^vv~" << QStringLiteral("}\n");
}

void TestCodeView::longCaretLineFollowsItsEdits()
{
    QFETCH(QString, keys);
    QFETCH(QString, after);
    // Makes built-in commands bold for this test only. The guard restores the format.
    const QTextCharFormat saved = themeFormats[Command_BuiltIn];
    const auto restore = qScopeGuard([&] { themeFormats[Command_BuiltIn] = saved; });
    themeFormats[Command_BuiltIn].setFontWeight(QFont::Bold);
    // The theme is applied before the text is set. The caller takes ownership of the window.
    const auto shownWindow = [](const QString &text) {
        auto *window = new MdiChildEditor(nullptr);
        window->resize(600, 300);
        window->show();
        window->mainView->applyTheme();
        window->mainView->setPlainText(text);
        return window;
    };
    // Starts with "xcho", which is no command, so the first row's edit is what makes the line
    // bold.
    std::unique_ptr<MdiChildEditor> edited(shownWindow(QStringLiteral("alias x {\n  xcho ") +
                                                       QStringLiteral("ab ").repeated(600) + QStringLiteral("\n}\n")));
    MslTextEditor *view = edited->mainView;
    QVERIFY(QTest::qWaitForWindowExposed(edited.get()));
    view->setFocus();
    // The caret is painted at the line's end and then at column 2, so the long line's glyphs are
    // already shaped with the caret on it before any key is pressed.
    QTextCursor caret(view->document()->findBlockByNumber(1));
    caret.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(caret);
    view->viewport()->repaint();
    caret.setPosition(view->document()->findBlockByNumber(1).position() + 2);
    view->setTextCursor(caret);
    view->viewport()->repaint();
    for (const QChar key : keys) {
        if (key == QLatin1Char('~'))
            QTest::keyClick(view, Qt::Key_Delete);
        else if (key == QLatin1Char('^'))
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        else if (key == QLatin1Char('v'))
            QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        else
            QTest::keyClick(view, key.toLatin1());
        // A repaint after every key, so each edit is painted before the next one comes.
        view->viewport()->repaint();
    }
    QCOMPARE(view->toPlainText(), after);

    // A second window, given the final text directly, shows where a view without any earlier
    // shaping puts the caret.
    std::unique_ptr<MdiChildEditor> fresh(shownWindow(after));
    MslTextEditor *freshView = fresh->mainView;
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    // The caret, and the end of the line it stands on.
    QTextCursor end = view->textCursor();
    end.movePosition(QTextCursor::EndOfBlock);
    // Checks both the caret's place and the end of its line. Both windows are the same size, so
    // the rectangles have to match exactly.
    for (const int position : {view->textCursor().position(), end.position()}) {
        QTextCursor at(view->document());
        at.setPosition(position);
        QTextCursor freshAt(freshView->document());
        freshAt.setPosition(position);
        QCOMPARE(view->cursorRect(at), freshView->cursorRect(freshAt));
    }
    // Clears the modified flag on both documents before the windows are destroyed.
    view->document()->setModified(false);
    freshView->document()->setModified(false);
}

PENDRA_TEST_MAIN(TestCodeView)
#include "tst_codeview.moc"
