// Speed of the identifier scanner on one long line of typical calls, read the
// way the statement scanner hands them over: each "$" at a word start.
#include "asyntaxer.h"
#include "benchsupport.h"
#include "identcheck.h"
#include "msltexteditor.h"

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Appends whole copies of the piece until the line reaches `minLength`, so it can overshoot by
// less than one piece; 1 << 20 gives 1,048,576 characters or a few more.
QString identifierLine(int minLength)
{
    // The piece ends with a space, so the first "$" of the next copy also starts a word and is
    // scanned.
    const QString piece = QStringLiteral(
        "$gettok($1,2,32) $left(%x,1) $calc(%a + 1 * (2 - $len(abc))) $replace($2-,a,b,c,d) $nick "
        "$chan(#).topic $iif(%a,yes,no) $regsubex(abc,/(b)/g,$upper(\\1)) $left($nick,1) $me $upper($1) ");
    QString s;
    while (s.size() < minLength)
        s += piece;
    return s;
}

void identifierScan(benchmark::State &state)
{
    MslTextEditor view(nullptr);
    auto *checker = new ASyntaxer(&view);
    view.syntaxer = checker;
    const QString line = identifierLine(int(state.range(0)));
    view.setPlainText(QStringLiteral("x {\n") + line + QStringLiteral("\n}"));
    for (auto _ : state) {
        checker->curBlock = view.document()->findBlockByNumber(1);
        checker->prevData = blockData(checker->curBlock.previous());
        checker->curData = blockData(checker->curBlock);
        checker->resetBlockData();
        checker->curData->depth = 1;
        checker->text = line;
        checker->len = line.size();
        checker->lineStart = 0;
        checker->formats.clear(checker->len);
        // Only a "$" at the line start or after a space is handed over: in "$gettok($1,2,32)" only
        // the first "$" is.
        for (checker->pos = 0; checker->pos < checker->len; ++checker->pos) {
            if (checker->text.at(checker->pos) == QLatin1Char('$') &&
                (checker->pos == 0 || checker->text.at(checker->pos - 1) == QLatin1Char(' ')))
                checker->parseIdentifier();
        }
        benchmark::DoNotOptimize(checker->curData->idents.size());
    }
    // The view and its document outlive this point, so the checker is left pointing at none of
    // their block data.
    checker->prevData = checker->curData = nullptr;
    state.SetBytesProcessed(int64_t(state.iterations()) * line.toUtf8().size());
}

void identifierLookup(benchmark::State &state)
{
    const QString names[] = {QStringLiteral("$gettok"), QStringLiteral("$len"), QStringLiteral("$xor"),
                             QStringLiteral("$foo"),    QStringLiteral("$Window"), QStringLiteral("$a")};
    for (auto _ : state) {
        for (const QString &n : names) {
            QString name = n;
            benchmark::DoNotOptimize(checkIdentifier(name, 2, QString()));
        }
    }
    // Six names per iteration, one per entry of `names`.
    state.SetItemsProcessed(int64_t(state.iterations()) * 6);
}

} // namespace

BENCHMARK(identifierScan)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(identifierLookup);

PENDRA_BENCH_MAIN()
