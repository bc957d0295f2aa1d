// What a user waits for in the workbench itself: a real-size script opened
// through the main window until its document is checked and the error list
// filled; one typed character in that window at several sizes and numbers of
// findings, with the event pass that lays out and paints it, beside the same
// keystroke in a plain QPlainTextEdit; the checker's part of that keystroke;
// typing and caret steps in one line of tens of thousands of characters,
// beside a plain editor's caret steps; a paste of 5,000 lines into an open
// 1 MiB script; Select All and Delete in an open script; a script with many
// findings closed, alone and beside another; a new remote-script window, also
// among many open ones; a switch between tabs; and the memory an open 1 MiB
// script takes.
#include "benchsupport.h"
#include "configstore.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "tabwidget.h"
#include "themestore.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void openThroughMainWindow(benchmark::State &state)
{
    const QString text = realisticScriptOfSize(int(state.range(0)));
    const QString path = writeScript(benchProcess->folder(), QStringLiteral("open.mrc"), text);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<Workbench>();
        state.ResumeTiming();
        bench->open(path);
        state.PauseTiming();
        rows = bench->window.errorModel->rowCount();
        bench.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.toUtf8().size());
    state.counters["lines"] = text.count(QLatin1Char('\n'));
    state.counters["rows"] = rows;
}

void key(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The caret at the end of the first statement line from the middle of the
// document on: where every keystroke benchmark types.
void placeCaretMidDocument(QPlainTextEdit *view)
{
    QTextBlock line = view->document()->findBlockByNumber(view->document()->blockCount() / 2);
    while (!line.text().startsWith(QLatin1String("  ")))
        line = line.next();
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(cursor);
    view->setFocus(Qt::OtherFocusReason);
}

// A main window with a script of `lines` lines and `findings` findings open, the
// caret placed to type.
struct TypingWorkbench : Workbench {
    MslTextEditor *view;

    TypingWorkbench(int lines, int findings)
    {
        const QString path = writeScript(benchProcess->folder(), QStringLiteral("typing.mrc"),
                                         realisticScript(lines, findings));
        view = open(path);
        placeCaretMidDocument(view);
        eventPass();
    }
};

// Types "x" at the end of a statement line in the middle of the document and
// takes it back with Backspace, as key events to the code view, with no event
// pass: the key handling, the checker and the error list, without layout and
// paint.
void keystrokeWithoutEventPass(benchmark::State &state)
{
    TypingWorkbench bench(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        key(bench.view, Qt::Key_X, QStringLiteral("x"));
        key(bench.view, Qt::Key_Backspace, QString());
    }
    state.SetLabel("x + Backspace, no event pass");
    state.counters["rows"] = bench.window.errorModel->rowCount();
}

// The same keystrokes, each followed by one event pass (layout and paint):
// what the user waits for.
void keystrokeWithPaint(benchmark::State &state)
{
    TypingWorkbench bench(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        key(bench.view, Qt::Key_X, QStringLiteral("x"));
        eventPass();
        key(bench.view, Qt::Key_Backspace, QString());
        eventPass();
    }
    state.SetLabel("x + Backspace, each with its event pass");
    state.counters["rows"] = bench.window.errorModel->rowCount();
}

// The yardstick: the same keystrokes in a plain QPlainTextEdit, the central
// widget of a main window of the same size, showing the same text in the
// theme's font, typed at the same place.
void keystrokeWithPaintPlainEditor(benchmark::State &state)
{
    QApplication::setCursorFlashTime(0);
    QMainWindow window;
    auto *editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);
    editor->setFont(themeFormats[Default].font());
    editor->setPlainText(realisticScript(int(state.range(0)), int(state.range(1))));
    window.resize(windowSize);
    window.show();
    eventPass();
    placeCaretMidDocument(editor);
    eventPass();
    for (auto _ : state) {
        key(editor, Qt::Key_X, QStringLiteral("x"));
        eventPass();
        key(editor, Qt::Key_Backspace, QString());
        eventPass();
    }
    state.SetLabel("x + Backspace, each with its event pass");
}

// The checker's part of the keystroke: the same character inserted and taken
// back through the document of the open window, as the checker and the error
// list see a keystroke; the caret stands at the document's start, so no key
// handling, status, highlight, layout of the typed line or paint takes part.
void checkerPartOfKeystroke(benchmark::State &state)
{
    TypingWorkbench bench(int(state.range(0)), int(state.range(1)));
    QTextCursor cursor = bench.view->textCursor();
    const int position = cursor.position();
    bench.view->moveCursor(QTextCursor::Start);
    eventPass();
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("x"));
        cursor.setPosition(position + 1);
        cursor.deletePreviousChar();
    }
    state.SetLabel("x + Backspace through the document");
    state.counters["rows"] = bench.window.errorModel->rowCount();
}

// The realistic script of 1,000 lines with the long line in its middle,
// open in the main window with the caret in the middle of that line.
struct LongLineWorkbench : Workbench {
    MslTextEditor *view;

    explicit LongLineWorkbench(int kind)
    {
        QStringList lines = realisticScript(1000, 50).split(QLatin1Char('\n'));
        const int at = lines.size() / 2;
        while (!lines.at(at - 1).startsWith(QLatin1String("  ")))
            lines.removeAt(at - 1);
        lines.insert(at, longScriptLine(kind));
        const QString path = writeScript(benchProcess->folder(), QStringLiteral("long.mrc"), lines.join('\n'));
        view = open(path);
        QTextCursor cursor(view->document()->findBlockByNumber(at));
        cursor.setPosition(cursor.position() + cursor.block().length() / 2);
        view->setTextCursor(cursor);
        view->setFocus(Qt::OtherFocusReason);
        eventPass();
    }
};

// "x" and Backspace typed in the middle of the long line, each with its event pass.
void keystrokeInLongLine(benchmark::State &state)
{
    LongLineWorkbench bench(int(state.range(0)));
    for (auto _ : state) {
        key(bench.view, Qt::Key_X, QStringLiteral("x"));
        eventPass();
        key(bench.view, Qt::Key_Backspace, QString());
        eventPass();
    }
    state.SetLabel(longLineNames[state.range(0)]);
}

// Right and Left arrows in the middle of the long line, each with its event
// pass: the caret's highlights, the status bar and the paint.
void caretStepInLongLine(benchmark::State &state)
{
    LongLineWorkbench bench(int(state.range(0)));
    for (auto _ : state) {
        key(bench.view, Qt::Key_Right, QString());
        eventPass();
        key(bench.view, Qt::Key_Left, QString());
        eventPass();
    }
    state.SetLabel(longLineNames[state.range(0)]);
}

// The yardstick: the same arrows in a plain QPlainTextEdit of the same size
// holding the same text in the theme's font, without colours.
void caretStepInLongLinePlainEditor(benchmark::State &state)
{
    QMainWindow window;
    auto *editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);
    editor->setFont(themeFormats[Default].font());
    editor->setWordWrapMode(QTextOption::NoWrap);
    const QString line = longScriptLine(int(state.range(0)));
    editor->setPlainText(realisticScript(500, 25) + line + QLatin1Char('\n') + realisticScript(500, 25));
    window.resize(windowSize);
    window.show();
    eventPass();
    QTextCursor cursor(editor->document()->findBlock(editor->document()->toPlainText().indexOf(line)));
    cursor.setPosition(cursor.position() + cursor.block().length() / 2);
    editor->setTextCursor(cursor);
    editor->centerCursor();
    editor->setFocus(Qt::OtherFocusReason);
    eventPass();
    for (auto _ : state) {
        key(editor, Qt::Key_Right, QString());
        eventPass();
        key(editor, Qt::Key_Left, QString());
        eventPass();
    }
    state.SetLabel(longLineNames[state.range(0)]);
}

// Edit > Paste of 5,000 realistic lines at a line start in the middle of an
// open 1 MiB script, until it is checked and the error list filled, and then
// the event pass that lays out and paints it; each paste is undone (untimed).
// "until checked ms" is the paste alone.
void pasteIntoOpenScript(benchmark::State &state)
{
    const QString path =
        writeScript(benchProcess->folder(), QStringLiteral("paste.mrc"), realisticScriptOfSize(int(state.range(0))));
    const QString pasted = realisticScript(int(state.range(1)), int(state.range(1)) / 20);
    Workbench bench;
    MslTextEditor *view = bench.open(path);
    QTextCursor cursor(view->document()->findBlockByNumber(view->document()->blockCount() / 2));
    view->setTextCursor(cursor);
    eventPass();
    QApplication::clipboard()->setText(pasted);
    double pasteSeconds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        bench.window.pasteClicked();
        pasteSeconds += double(clock.nsecsElapsed()) / 1e9;
        eventPass();
        state.PauseTiming();
        view->undo();
        view->setTextCursor(cursor);
        eventPass();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * pasted.toUtf8().size());
    state.counters["until checked ms"] = benchmark::Counter(pasteSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = bench.window.errorModel->rowCount();
}

// File > New, remote script: the window built, wired and shown as the current
// tab, with (or without) the event pass that lays it out and paints it first.
// Each is closed again, untimed.
void newRemoteScriptWindow(benchmark::State &state, bool firstPaint)
{
    Workbench bench;
    // The first window of the process pays for what every later one shares.
    bench.window.createDocument(DocumentKind::RemoteScript);
    eventPass();
    for (auto _ : state) {
        bench.window.createDocument(DocumentKind::RemoteScript);
        if (firstPaint)
            eventPass();
        state.PauseTiming();
        if (!firstPaint)
            eventPass();
        bench.window.tabCloseRequested(bench.window.tabWidget->currentIndex());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eventPass();
        state.ResumeTiming();
    }
}

void newRemoteScriptWindowBeforePaint(benchmark::State &state)
{
    newRemoteScriptWindow(state, false);
}

void newRemoteScriptWindowWithFirstPaint(benchmark::State &state)
{
    newRemoteScriptWindow(state, true);
}

// A main window with `count` remote-script windows open, the last one
// current, each laid out and painted.
struct CrowdedWorkbench : Workbench {
    explicit CrowdedWorkbench(int count)
    {
        for (int i = 0; i < count; ++i) {
            window.createDocument(DocumentKind::RemoteScript);
            eventPass();
        }
    }
};

// File > New, remote script with more windows already open, before its first
// paint; each is closed again, untimed. What a new window costs beyond the
// same with one window open is what the open windows add.
void newRemoteScriptWindowAmongOpen(benchmark::State &state)
{
    CrowdedWorkbench bench(int(state.range(0)));
    for (auto _ : state) {
        bench.window.createDocument(DocumentKind::RemoteScript);
        state.PauseTiming();
        eventPass();
        bench.window.tabCloseRequested(bench.window.tabWidget->currentIndex());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eventPass();
        state.ResumeTiming();
    }
    state.SetLabel("before its first paint");
}

// Select All and Delete in an open script, with the event pass after it: the
// rows of every finding leave the error list at once. Each is undone, untimed.
void deleteWholeScript(benchmark::State &state)
{
    TypingWorkbench bench(int(state.range(0)), int(state.range(1)));
    const int rows = bench.window.errorModel->rowCount();
    for (auto _ : state) {
        bench.view->selectAll();
        key(bench.view, Qt::Key_Delete, QString());
        eventPass();
        state.PauseTiming();
        if (bench.window.errorModel->rowCount() != 0) {
            state.SkipWithError("rows stayed behind");
            return;
        }
        bench.view->undo();
        eventPass();
        state.ResumeTiming();
    }
    state.SetLabel("Select All + Delete, with its event pass");
    state.counters["rows"] = rows;
}

// File > Close of the current script, its window deleted and the event pass
// after it.
void closeCurrentScript(Workbench &bench)
{
    bench.window.closeFile();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    eventPass();
}

// A script with its findings closed (File > Close, with the event pass after
// it) after the user sorted the Error List by its text and went to one of the
// script's findings from its row (Return on it). Each is opened again,
// untimed.
void closeScriptAfterGoingToAFinding(benchmark::State &state)
{
    const QString path = writeScript(benchProcess->folder(), QStringLiteral("closing.mrc"),
                                     realisticScript(int(state.range(0)), int(state.range(1))));
    Workbench bench;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.open(path);
        QTreeView *list = bench.window.errorView;
        list->sortByColumn(5, Qt::AscendingOrder);
        rows = bench.window.errorModel->rowCount();
        list->setCurrentIndex(bench.window.errorModel->index(rows / 2, 0));
        key(list, Qt::Key_Return, QStringLiteral("\r"));
        eventPass();
        state.ResumeTiming();
        closeCurrentScript(bench);
    }
    if (bench.window.errorModel->rowCount() != 0)
        state.SkipWithError("rows stayed behind");
    state.SetLabel("File > Close, with its event pass");
    state.counters["rows"] = rows;
}

// Two scripts with their findings open, the second one's rows above the
// first one's in the Error List (sorted by file, as it starts); the first is
// closed (File > Close, with the event pass after it). Both are opened again,
// untimed.
void closeFirstOfTwoScripts(benchmark::State &state)
{
    const QString text = realisticScript(int(state.range(0)), int(state.range(1)));
    const QString first = writeScript(benchProcess->folder(), QStringLiteral("a.mrc"), text);
    const QString second = writeScript(benchProcess->folder(), QStringLiteral("b.mrc"), text);
    Workbench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.open(first);
        bench.open(second);
        bench.window.tabWidget->setCurrentIndex(0);
        eventPass();
        state.ResumeTiming();
        closeCurrentScript(bench);
        state.PauseTiming();
        closeCurrentScript(bench);
        state.ResumeTiming();
    }
    state.SetLabel("File > Close of the first, with its event pass");
}

// A click on another tab among the open windows, from the last to the first
// and back, each switch with the event pass that lays out and paints the page
// it shows.
void switchTabAmongOpen(benchmark::State &state)
{
    CrowdedWorkbench bench(int(state.range(0)));
    TabWidget *tabs = bench.window.tabWidget;
    for (auto _ : state) {
        tabs->setCurrentIndex(0);
        eventPass();
        tabs->setCurrentIndex(tabs->count() - 1);
        eventPass();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
    state.SetLabel("two switches, each with its event pass");
}

// Peak resident memory while a 1 MiB script opens into a shown main window,
// beyond what the window took before, per byte of the file.
void memoryOfOpenScript(benchmark::State &state)
{
    const QString text = realisticScriptOfSize(int(state.range(0)));
    const qint64 fileBytes = text.toUtf8().size();
    const QString path = writeScript(benchProcess->folder(), QStringLiteral("memory.mrc"), text);
    const QString warmUp = writeScript(benchProcess->folder(), QStringLiteral("warmup.mrc"), realisticScript(200, 10));
    double growth = 0;
    double kept = 0;
    for (auto _ : state) {
        Workbench bench;
        // A first small file pays for fonts, icons and the first layouts.
        bench.open(warmUp);
        releaseFreeMemory();
        const qint64 before = residentBytes();
        resetPeakResident();
        bench.open(path);
        growth = double(peakResidentBytes() - before);
        kept = double(residentBytes() - before);
    }
    state.counters["MB"] = growth / 1e6;
    state.counters["bytes/file byte"] = growth / double(fileBytes);
    state.counters["kept MB"] = kept / 1e6;
}

} // namespace

// First, in a process that has not yet freed memory it could reuse.
BENCHMARK(memoryOfOpenScript)->Arg(1 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openThroughMainWindow)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Lines and findings of the typed-in script.
void typingSizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "findings"});
    for (const int lines : {1000, 20000}) {
        for (const int findings : {200, 2000})
            b->Args({lines, findings});
    }
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(keystrokeWithPaint)->Apply(typingSizes);
BENCHMARK(keystrokeWithPaintPlainEditor)->Apply(typingSizes);
BENCHMARK(keystrokeWithoutEventPass)->Apply(typingSizes);
BENCHMARK(checkerPartOfKeystroke)->Apply(typingSizes);
void longLineKinds(benchmark::internal::Benchmark *b)
{
    b->ArgName("kind")->DenseRange(0, LongLineKinds - 1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}
BENCHMARK(keystrokeInLongLine)->Apply(longLineKinds);
BENCHMARK(caretStepInLongLine)->Apply(longLineKinds);
BENCHMARK(caretStepInLongLinePlainEditor)->Apply(longLineKinds);
BENCHMARK(deleteWholeScript)
    ->ArgNames({"lines", "findings"})
    ->Args({20000, 2000})
    ->Args({20000, 20000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pasteIntoOpenScript)
    ->ArgNames({"bytes", "lines"})
    ->Args({1 << 20, 5000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(newRemoteScriptWindowBeforePaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(newRemoteScriptWindowWithFirstPaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(newRemoteScriptWindowAmongOpen)
    ->ArgName("open")
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(closeScriptAfterGoingToAFinding)
    ->ArgNames({"lines", "findings"})
    ->Args({20000, 2000})
    ->Args({20000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(closeFirstOfTwoScripts)
    ->ArgNames({"lines", "findings"})
    ->Args({20000, 2000})
    ->Args({20000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(switchTabAmongOpen)
    ->ArgName("open")
    ->Arg(2)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
