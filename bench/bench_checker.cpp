// Speed of the syntax checker: a full check of a large remote script, and one
// typed character re-checked incrementally inside a long alias body.
#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"

#include <QApplication>
#include <QTextCursor>
#include <benchmark/benchmark.h>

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

QString longAliasDocument(int lines)
{
    QString s = QStringLiteral("body {\n");
    for (int i = 2; i < lines; ++i)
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

void typedCharacter(benchmark::State &state)
{
    MslTextEditor view(nullptr);
    auto *checker = new ASyntaxer(&view);
    view.syntaxer = checker;
    view.setPlainText(longAliasDocument(int(state.range(0))));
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

} // namespace

BENCHMARK(fullCheck)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(typedCharacter)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
