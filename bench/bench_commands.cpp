// What a user waits for in the commands of the workbench on large scripts:
// Replace All of a word with thousands of matches in an open 1 MiB script, and
// Find Next (F3) walking through its matches; the first letter typed into the
// find field, and a page down with its matches marked; a letter typed into the
// find field, and a paint, with thousands of matches on one long line; the
// Options dialog's OK, which applies the theme to every open script again; and
// the recovery text gathered again (once a second) after one of many open
// scripts was edited.
#include "benchsupport.h"
#include "crashhandler.h"
#include "lineeditbtn.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"

#include <QDockWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A main window with a 1 MiB script open and its search panel showing `find`
// (plain search) with `replacement` in the replacement field; its marks made.
struct SearchWorkbench : Workbench {
    QString text;
    MdiChildEditor *editor;
    MslTextEditor *view;

    SearchWorkbench(const QString &find, const QString &replacement)
        : text(realisticScriptOfSize(1 << 20))
    {
        view = open(writeScript(benchProcess->folder(), QStringLiteral("search.mrc"), text));
        editor = window.editors.last();
        editor->openSearchBox();
        editor->searchEdit->setText(find);
        editor->replaceEdit->setText(replacement);
        view->moveCursor(QTextCursor::Start);
        eventPass();
    }

    QPushButton *button(const QString &text) const
    {
        for (QPushButton *b : editor->searchDock->findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
};

// A click on "replace all" for a word the script holds about 2,900 times
// (every "welcome" of its statement lines), with the event pass after it. The
// text is put back, untimed.
void replaceAllInOpenScript(benchmark::State &state)
{
    SearchWorkbench bench(QStringLiteral("welcome"), QStringLiteral("greeting"));
    QPushButton *replaceAll = bench.button(ScriptWindowTexts::current().replaceAll);
    if (!replaceAll) {
        state.SkipWithError("no replace-all button");
        return;
    }
    const int found = bench.text.count(QStringLiteral("welcome"), Qt::CaseInsensitive);
    for (auto _ : state) {
        replaceAll->click();
        eventPass();
        state.PauseTiming();
        if (bench.view->document()->toPlainText().contains(QStringLiteral("welcome"), Qt::CaseInsensitive)) {
            state.SkipWithError("a match stayed behind");
            return;
        }
        bench.view->setScriptText(bench.text);
        bench.view->moveCursor(QTextCursor::Start);
        eventPass();
        state.ResumeTiming();
    }
    state.counters["replaced"] = found;
    state.SetLabel("replace all, with its event pass");
}

// F3 from one match of "nick" to the next, down the script, each with the
// event pass that scrolls and paints; back at the top, untimed, after the last.
void findNextInOpenScript(benchmark::State &state)
{
    SearchWorkbench bench(QStringLiteral("nick"), QString());
    for (auto _ : state) {
        const int before = bench.view->textCursor().position();
        emit bench.editor->nextShortcut->activated();
        eventPass();
        if (bench.view->textCursor().position() == before) {
            state.PauseTiming();
            bench.view->moveCursor(QTextCursor::Start);
            eventPass();
            state.ResumeTiming();
        }
    }
    state.SetLabel("F3, with its event pass");
}

// The letter typed into the empty find field, with the event pass after it,
// each time; the field is emptied again, untimed.
void typeIntoEmptyField(benchmark::State &state, LineEditBtn *field, const QString &letter)
{
    for (auto _ : state) {
        field->setText(letter);
        eventPass();
        state.PauseTiming();
        field->clear();
        eventPass();
        state.ResumeTiming();
    }
}

// The first letter typed into the empty find field of an open 1 MiB script,
// with the event pass after it: every match of it is counted and those in
// view marked.
void firstLetterInFindField(benchmark::State &state)
{
    SearchWorkbench bench{QString(), QString()};
    const QString letter = QStringLiteral("n");
    typeIntoEmptyField(state, bench.editor->searchEdit, letter);
    state.counters["matches"] = bench.text.count(letter, Qt::CaseInsensitive);
    state.SetLabel("one letter typed into the find field, with its event pass");
}

// A page down in an open 1 MiB script with a letter's matches marked, with
// the event pass that paints it: the marks follow the view. Back at the top,
// untimed, after the last page.
void pageDownWithMarks(benchmark::State &state)
{
    SearchWorkbench bench{QStringLiteral("n"), QString()};
    QScrollBar *bar = bench.view->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep());
        eventPass();
        if (bar->value() == bar->maximum()) {
            state.PauseTiming();
            bar->setValue(0);
            eventPass();
            state.ResumeTiming();
        }
    }
    state.SetLabel("page down with the matches of a letter marked, with its event pass");
}

// A main window with a script whose tenth line is a long line of the kind,
// the caret at its start and the search panel open with an empty field.
struct LongLineSearchWorkbench : Workbench {
    MdiChildEditor *editor;
    MslTextEditor *view;

    explicit LongLineSearchWorkbench(int kind)
    {
        QStringList lines = realisticScript(200, 10).split(QLatin1Char('\n'));
        int at = 10;
        while (!lines.at(at - 1).startsWith(QLatin1String("  ")))
            ++at;
        lines.insert(at, longScriptLine(kind));
        view = open(writeScript(benchProcess->folder(), QStringLiteral("longsearch.mrc"), lines.join('\n')));
        editor = window.editors.last();
        editor->openSearchBox();
        view->setTextCursor(QTextCursor(view->document()->findBlockByNumber(at)));
        eventPass();
    }
};

// A letter of which the long line holds thousands typed into the find field,
// with the event pass that marks and paints them.
void letterInFindFieldOnLongLine(benchmark::State &state)
{
    LongLineSearchWorkbench bench(int(state.range(0)));
    typeIntoEmptyField(state, bench.editor->searchEdit,
                       state.range(0) == ReplaceChain ? QStringLiteral(",") : QStringLiteral("a"));
    state.SetLabel(longLineNames[state.range(0)]);
}

// A paint of the view with those letters marked, as the caret's blink asks for.
void paintWithMarksOnLongLine(benchmark::State &state)
{
    LongLineSearchWorkbench bench(int(state.range(0)));
    bench.editor->searchEdit->setText(state.range(0) == ReplaceChain ? QStringLiteral(",") : QStringLiteral("a"));
    eventPass();
    for (auto _ : state)
        bench.view->viewport()->repaint();
    state.counters["marks"] = bench.view->extraSelections().size();
    state.SetLabel(longLineNames[state.range(0)]);
}

// `windows` open scripts of `bytes` bytes each, with findings, in one main window.
struct CrowdedScripts : Workbench {
    CrowdedScripts(int windows, int bytes)
    {
        const QString text = realisticScriptOfSize(bytes);
        for (int i = 0; i < windows; ++i)
            open(writeScript(benchProcess->folder(), QStringLiteral("open%1.mrc").arg(i), text));
    }
};

// The Options dialog's OK applies the theme to every open script, which checks
// each again: its rows leave the Error List and come back. Timed with the event
// pass after it, in a main window that has just opened the scripts, or (with
// "again" 1) once more after a first OK.
void themeAppliedToOpenScripts(benchmark::State &state)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<CrowdedScripts>(int(state.range(0)), int(state.range(1)));
        rows = bench->window.errorModel->rowCount();
        if (state.range(2) != 0) {
            bench->window.refreshEditors();
            eventPass();
        }
        state.ResumeTiming();
        bench->window.refreshEditors();
        eventPass();
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.SetLabel("with its event pass");
}

// The recovery text gathered again after a character was typed (untimed) into
// one of the open scripts, as the crash handler's timer does once a second.
void recoveryTextAfterAnEdit(benchmark::State &state)
{
    CrowdedScripts bench(int(state.range(0)), int(state.range(1)));
    crashWindow = &bench.window;
    refreshRecoveryText();
    QTextDocument *edited = bench.window.editors.at(bench.window.editors.size() / 2)->mainView->document();
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor(edited).insertText(QStringLiteral("x"));
        state.ResumeTiming();
        refreshRecoveryText();
    }
    crashWindow = nullptr;
}

} // namespace

BENCHMARK(firstLetterInFindField)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(letterInFindFieldOnLongLine)
    ->ArgName("kind")
    ->Arg(ReplaceChain)
    ->Arg(Base64Blob)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(paintWithMarksOnLongLine)
    ->ArgName("kind")
    ->Arg(ReplaceChain)
    ->Arg(Base64Blob)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(pageDownWithMarks)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(replaceAllInOpenScript)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(findNextInOpenScript)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(themeAppliedToOpenScripts)
    ->ArgNames({"windows", "bytes", "again"})
    ->Args({1, 1 << 20, 0})
    ->Args({10, 1 << 18, 0})
    ->Args({10, 1 << 18, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(recoveryTextAfterAnEdit)
    ->ArgNames({"windows", "bytes"})
    ->Args({20, 1 << 18})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
