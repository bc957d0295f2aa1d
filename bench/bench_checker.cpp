// Speed of the syntax checker: a full check of a large remote script, a 1 MiB
// script opened into a checked view, and one typed character re-checked
// incrementally inside a long alias body at several document sizes (the cost of
// an edit should not grow with the document).
#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"

#include <QApplication>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Realistic mSL: aliases, events, nested if/else, identifiers, variables, "$&" groups.
QString remoteScript(int minLines)
{
    QString s;
    int lines = 0;
    for (int n = 0; lines < minLines; ++n) {
        const QString i = QString::number(n);
        s += QStringLiteral("; section ") + i + QStringLiteral("\n");
        s += QStringLiteral("alias greet") + i + QStringLiteral(" {\n");
        s += QStringLiteral("  var %nick = $nick(#,1), %count = $calc(%count + 1)\n");
        s += QStringLiteral("  if ($1 == hello) {\n");
        s += QStringLiteral("    echo -a $+(Hello,$chr(32),$me) on $chan at $time\n");
        s += QStringLiteral("    if (%count > 10) { set %count 0 }\n");
        s += QStringLiteral("  }\n");
        s += QStringLiteral("  elseif ($2 isin $3) { msg $chan $upper($2) }\n");
        s += QStringLiteral("  else {\n");
        s += QStringLiteral("    echo -a $len($1-) characters: $left($1-, 10) $&\n");
        s += QStringLiteral("      and $right($1-, 5) $&\n");
        s += QStringLiteral("      done\n");
        s += QStringLiteral("  }\n");
        s += QStringLiteral("}\n");
        s += QStringLiteral("on *:TEXT:!greet*:#: {\n");
        s += QStringLiteral("  if ($nick != $me) { greet") + i + QStringLiteral(" $2- | halt }\n");
        s += QStringLiteral("  notice $nick $iif(%greeted, again, welcome) %nick\n");
        s += QStringLiteral("}\n");
        s += QStringLiteral("alias -l helper") + i + QStringLiteral(" return $gettok($1,2,32)\n");
        lines += 19;
    }
    return s;
}

// The generated script cut at a line end to at most `bytes` characters (ASCII, so bytes).
QString remoteScriptOfSize(int bytes)
{
    QString s = remoteScript(bytes / 20);
    s.truncate(s.lastIndexOf(QLatin1Char('\n'), bytes - 1) + 1);
    return s;
}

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

void fullCheck(benchmark::State &state)
{
    MslTextEditor view(nullptr);
    auto *checker = new MSyntaxer(&view);
    view.syntaxer = checker;
    const QString text = remoteScript(int(state.range(0)));
    view.setPlainText(text);
    const int lineCount = view.document()->blockCount();
    for (auto _ : state)
        checker->rehighlight();
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
    state.counters["lines/s"] = benchmark::Counter(double(lineCount) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["lines"] = lineCount;
}

// A 1 MiB file read into a fresh view with its checker: the text is set in one
// change, which the checker checks whole and the view lays out.
void openFile(benchmark::State &state)
{
    const QString text = remoteScriptOfSize(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<MslTextEditor>(nullptr);
        view->syntaxer = new MSyntaxer(view.get());
        state.ResumeTiming();
        view->setPlainText(text);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    state.counters["chars"] = text.size();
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
BENCHMARK(fullCheck)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(openFile)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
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

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
