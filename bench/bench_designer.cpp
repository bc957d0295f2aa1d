// What the dialog designer's canvas costs to paint again, as it does on every
// resize step, grid change and drag: a large canvas at the finest spacing and
// at the spacing it starts with, and a small part of it.
#include "benchsupport.h"
#include "mdichilddialogdummy.h"

#include <QPixmap>
#include <QRect>

namespace {

void canvasPaint(benchmark::State &state)
{
    MdiChildDialogDummy canvas(nullptr);
    canvas.resize(1900, 1000);
    canvas.show();
    while (canvas.getGridSize() > state.range(0))
        canvas.decGrid();
    const QRect part = state.range(1) ? QRect(0, 0, 1900, 1000) : QRect(100, 100, 80, 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.grab(part));
}

} // namespace

BENCHMARK(canvasPaint)
    ->ArgNames({"spacing", "whole"})
    ->Args({4, 1})
    ->Args({8, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
