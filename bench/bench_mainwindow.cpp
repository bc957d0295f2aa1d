// What a user waits for in the workbench itself: a real-size script opened
// through the main window until its document is checked and the error list
// filled, one typed character in that window at several sizes and numbers of
// findings, and the memory an open 1 MiB script takes.
#include "benchsupport.h"
#include "configstore.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "nomirclink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A shown main window on a desktop without mIRC.
struct Workbench {
    NoMircLink noMirc;
    MainWindow window;

    Workbench()
    {
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
    }

    // Opens the file and lets every deferred layout and paint run.
    MslTextEditor *open(const QString &path)
    {
        window.openScriptFile(QFileInfo(path), false, 0);
        QApplication::processEvents();
        return window.editors.last()->mainView;
    }
};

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

// Types "x" at the end of a statement line in the middle of the document and
// takes it back with Backspace, as key events to the code view.
void typedCharacterInMainWindow(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QString path =
        writeScript(benchProcess->folder(), QStringLiteral("typing.mrc"), realisticScript(lines, int(state.range(1))));
    Workbench bench;
    MslTextEditor *view = bench.open(path);
    QTextBlock line = view->document()->findBlockByNumber(lines / 2);
    while (!line.text().startsWith(QLatin1String("  ")))
        line = line.next();
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(cursor);
    for (auto _ : state) {
        key(view, Qt::Key_X, QStringLiteral("x"));
        key(view, Qt::Key_Backspace, QString());
    }
    state.SetLabel("per character = half the time shown (x + Backspace)");
    state.counters["rows"] = bench.window.errorModel->rowCount();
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
BENCHMARK(typedCharacterInMainWindow)
    ->Args({1000, 200})
    ->Args({1000, 2000})
    ->Args({20000, 200})
    ->Args({20000, 2000})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
