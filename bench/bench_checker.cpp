// Speed of the syntax checker on its own: a full check with colours of a
// realistic 1 MiB remote script on a fresh document, beside the same check with
// every theme format empty (what applying the colours costs), and one typed
// character re-checked inside a long alias body at several document sizes (the
// cost of an edit should not grow with the document).
#include "asyntaxer.h"
#include "benchsupport.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "themestore.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The lines a tall code view shows at once.
constexpr int firstScreenLines = 80;

// One alias body of `lines` lines. With a header comment wider than every other
// line, as real scripts tend to have, an edited body line is not the widest.
QString longAliasDocument(int lines, bool wideHeader)
{
    QString s;
    if (wideHeader)
        s += QStringLiteral("; ") + QString(100, QLatin1Char('-')) + QStringLiteral("\n");
    s += QStringLiteral("body {\n");
    for (int i = s.count(QLatin1Char('\n')) + 1; i < lines; ++i)
        s += QStringLiteral("  echo -a line %1 $nick %var\n").arg(i);
    s += QStringLiteral("}\n");
    return s;
}

// Every iteration checks the whole text once on a fresh document: the text is
// set while the checker is paused, then one run checks every line, and the
// lines of a first screen are laid out as a view lays them out before drawing
// them (lines no view has reached get their colours only when one does).
void checkFreshDocument(benchmark::State &state)
{
    const QString text = realisticScriptOfSize(int(state.range(0)));
    int findings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<MslTextEditor>(nullptr);
        auto *checker = new MSyntaxer(view.get());
        view->syntaxer = checker;
        findings = 0;
        QObject::connect(checker, &Syntaxer::updateError, [&findings] { ++findings; });
        checker->pause();
        view->setPlainText(text);
        checker->resume();
        state.ResumeTiming();
        checker->rehighlight();
        QTextBlock line = view->document()->firstBlock();
        for (int i = 0; i < firstScreenLines && line.isValid(); ++i, line = line.next())
            view->document()->documentLayout()->blockBoundingRect(line);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.toUtf8().size());
    state.counters["lines"] = text.count(QLatin1Char('\n'));
    state.counters["findings"] = findings;
}

void fullCheckWithColours(benchmark::State &state)
{
    checkFreshDocument(state);
}

// The same check with every theme format empty: nothing is coloured.
void fullCheckWithoutColours(benchmark::State &state)
{
    QTextCharFormat saved[FormatCategoryCount];
    for (int c = 0; c < FormatCategoryCount; ++c) {
        saved[c] = themeFormats[c];
        themeFormats[c] = QTextCharFormat();
    }
    checkFreshDocument(state);
    for (int c = 0; c < FormatCategoryCount; ++c)
        themeFormats[c] = saved[c];
}

void typeAndDelete(benchmark::State &state, bool wideHeader)
{
    MslTextEditor view(nullptr);
    auto *checker = new ASyntaxer(&view);
    view.syntaxer = checker;
    view.setPlainText(longAliasDocument(int(state.range(0)), wideHeader));
    const int line = int(state.range(0)) / 2;
    const int position = view.document()->findBlockByNumber(line).position() + 10;
    QTextCursor cursor(view.document());
    for (auto _ : state) {
        cursor.setPosition(position);
        cursor.insertText(QStringLiteral("x"));
        cursor.setPosition(position);
        cursor.deleteChar();
    }
    state.SetLabel("per edit = half the time shown (insert + delete)");
}

void typedCharacter(benchmark::State &state)
{
    typeAndDelete(state, true);
}

// The edited line is the document's widest: when it shrinks again, Qt's
// plain-text layout measures every line for the new widest one.
void typedCharacterOnWidestLine(benchmark::State &state)
{
    typeAndDelete(state, false);
}

} // namespace

// Repeated runs, reported as mean, median and spread: other work on the machine
// makes single runs noisy.
BENCHMARK(fullCheckWithColours)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(fullCheckWithoutColours)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(typedCharacter)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(typedCharacterOnWidestLine)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
