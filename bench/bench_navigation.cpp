// What a user waits for when finding the way around and working on a whole
// large script, and on many windows: Check Brackets (Ctrl+H) re-indenting a
// 1 MiB script; the go-to panel to a line far down; the block list refilled,
// opened and followed to a block, with thousands of blocks; the identifier
// completion popup opened in a 1 MiB script; the brace and variable matches
// of a caret moving in a long alias, and its variable popup; Fold All and Unfold All; Save All and
// Close All with many windows; a 1 MiB alias file in the INI form opened.
#include "benchsupport.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTimerEvent>
#include <QToolBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void key(QWidget *target, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// A main window with one script open: its window and view.
struct OpenScript : Workbench {
    MdiChildEditor *editor;
    MslTextEditor *view;

    explicit OpenScript(const QString &text, const QString &name = QStringLiteral("navigate.mrc"))
    {
        view = open(writeScript(benchProcess->folder(), name, text));
        editor = window.editors.last();
        eventPass();
    }

    // The tick of the window's timer that fills its block list.
    void tick()
    {
        QTimerEvent tick(editor->timerId);
        QApplication::sendEvent(editor, &tick);
    }
};

// The window's toolbar entry with the shortcut.
QAction *toolbarEntry(QMainWindow *window, const QKeySequence &shortcut)
{
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        for (QAction *a : bar->actions()) {
            if (a->shortcut() == shortcut)
                return a;
        }
    }
    return nullptr;
}

QString withoutIndentation(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        int k = 0;
        while (k < l.size() && l.at(k) == QLatin1Char(' '))
            ++k;
        l.remove(0, k);
    }
    return lines.join(QLatin1Char('\n'));
}

// Check Brackets (Ctrl+H) on an open 1 MiB script whose lines all lost their
// indentation, with the event pass after it; undone, untimed.
void reindentWholeScript(benchmark::State &state)
{
    const QString text = withoutIndentation(realisticScriptOfSize(int(state.range(0))));
    OpenScript bench(text);
    QAction *brackets = toolbarEntry(bench.editor, QKeySequence(Qt::CTRL | Qt::Key_H));
    if (!brackets) {
        state.SkipWithError("no Check Brackets entry");
        return;
    }
    for (auto _ : state) {
        brackets->trigger();
        eventPass();
        state.PauseTiming();
        if (bench.view->document()->toPlainText() == text) {
            state.SkipWithError("nothing re-indented");
            return;
        }
        bench.view->undo();
        eventPass();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.toUtf8().size());
    state.counters["lines"] = bench.view->document()->blockCount();
    state.SetLabel("Ctrl+H, with its event pass");
}

// The go-to panel's Go (Return in its field) to a line near the end of an
// open 1 MiB script and back to one near the start, each with its event pass.
void goToLineFarDown(benchmark::State &state)
{
    OpenScript bench(realisticScriptOfSize(1 << 20));
    emit bench.editor->gotoShortcut->activated();
    eventPass();
    const int lines = bench.view->document()->blockCount();
    for (auto _ : state) {
        bench.editor->gotoEdit->setText(QString::number(lines - 10));
        key(bench.editor->gotoEdit, Qt::Key_Return, QStringLiteral("\r"));
        eventPass();
        bench.editor->gotoEdit->setText(QStringLiteral("10"));
        key(bench.editor->gotoEdit, Qt::Key_Return, QStringLiteral("\r"));
        eventPass();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
    state.counters["lines"] = lines;
    state.SetLabel("two jumps, each with its event pass");
}

// The block list's refill, as its timer does every few seconds in every open
// script window, in a 1 MiB script with thousands of blocks.
void blockListRefill(benchmark::State &state)
{
    OpenScript bench(realisticScriptOfSize(1 << 20));
    for (auto _ : state)
        bench.tick();
    state.counters["entries"] = bench.editor->blockCombo->count();
    state.SetLabel("one timer tick");
}

// The block list opened (its popup shown, with the event pass that paints
// it) in a 1 MiB script, the first time or again; closed, untimed.
void blockListOpened(benchmark::State &state)
{
    const bool again = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<OpenScript>(realisticScriptOfSize(1 << 20));
        bench->tick();
        QComboBox *list = bench->editor->blockCombo;
        if (again) {
            list->showPopup();
            eventPass();
            list->hidePopup();
            eventPass();
        }
        state.ResumeTiming();
        list->showPopup();
        eventPass();
        state.PauseTiming();
        list->hidePopup();
        eventPass();
        bench.reset();
        state.ResumeTiming();
    }
    state.SetLabel(again ? "opened again, with its event pass" : "first opening, with its event pass");
}

// An entry near the end of the block list chosen, and one near its start,
// each with the event pass that shows its block.
void blockListJump(benchmark::State &state)
{
    OpenScript bench(realisticScriptOfSize(1 << 20));
    bench.tick();
    QComboBox *list = bench.editor->blockCombo;
    const int last = list->count() - 1;
    for (auto _ : state) {
        list->setCurrentIndex(last);
        emit list->activated(last);
        eventPass();
        list->setCurrentIndex(1);
        emit list->activated(1);
        eventPass();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
    state.counters["entries"] = list->count();
    state.SetLabel("two jumps, each with its event pass");
}

// "$" typed in a statement of an open 1 MiB script, which opens the
// identifier completion popup, with its event pass; then (with "filter" 1)
// the letter "g" typed after it, timed alone. Taken back, untimed.
void completionPopupInBigScript(benchmark::State &state)
{
    const bool filter = state.range(0) != 0;
    OpenScript bench(realisticScriptOfSize(1 << 20));
    QTextBlock line = bench.view->document()->findBlockByNumber(bench.view->document()->blockCount() / 2);
    while (!line.text().startsWith(QLatin1String("  echo")))
        line = line.next();
    QTextCursor at(line);
    at.movePosition(QTextCursor::EndOfBlock);
    bench.view->setTextCursor(at);
    bench.view->setFocus(Qt::OtherFocusReason);
    key(bench.view, Qt::Key_Space, QStringLiteral(" "));
    eventPass();
    const int typedAt = bench.view->textCursor().position();
    const QString typedIn = bench.view->textCursor().block().text();
    for (auto _ : state) {
        if (filter)
            state.PauseTiming();
        key(bench.view, Qt::Key_Dollar, QStringLiteral("$"));
        eventPass();
        if (filter) {
            state.ResumeTiming();
            key(bench.view, Qt::Key_G, QStringLiteral("g"));
            eventPass();
        }
        state.PauseTiming();
        if (!bench.view->identCompleter || !bench.view->identCompleter->popup()->isVisible()) {
            state.SkipWithError("no popup");
            return;
        }
        bench.view->identCompleter->popup()->hide();
        eventPass();
        QTextCursor back = bench.view->textCursor();
        back.setPosition(typedAt, QTextCursor::KeepAnchor);
        back.removeSelectedText();
        bench.view->setTextCursor(back);
        eventPass();
        if (bench.view->textCursor().block().text() != typedIn) {
            state.SkipWithError("not taken back");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["entries"] = bench.view->identCompleter->model()->rowCount();
    state.SetLabel(filter ? "a letter typed into the open popup, with its event pass"
                          : "the popup opened by \"$\", with its event pass");
}

// A script of one alias whose body holds `lines` realistic statement lines,
// about one in six of them naming %nick.
QString longAlias(int lines)
{
    QString text = QStringLiteral("alias longone {\n");
    const QStringList source = realisticScript(lines * 3, 0).split(QLatin1Char('\n'));
    int written = 0;
    for (const QString &l : source) {
        if (written == lines)
            break;
        if (l.startsWith(QLatin1String("  ")) && l.contains(QLatin1Char('$')) && !l.contains(QLatin1Char('"'))) {
            text += l + QLatin1Char('\n');
            ++written;
        }
    }
    return text + QStringLiteral("}\n");
}

// The two keys pressed in the view, each with its event pass, in every
// iteration.
void pressTwoKeys(benchmark::State &state, QWidget *view, int first, int second)
{
    for (auto _ : state) {
        key(view, first, QString());
        eventPass();
        key(view, second, QString());
        eventPass();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
}

// End and Home on the header line of an alias `lines` lines long: at the end
// the caret stands after its "{", whose partner is marked at the alias's end.
void braceMatchOnLongAlias(benchmark::State &state)
{
    OpenScript bench(longAlias(int(state.range(0))));
    bench.view->moveCursor(QTextCursor::Start);
    bench.view->setFocus(Qt::OtherFocusReason);
    eventPass();
    pressTwoKeys(state, bench.view, Qt::Key_End, Qt::Key_Home);
    state.SetLabel("End + Home, each with its event pass");
}

// Right and Left within a %nick in the middle of an alias `lines` lines long:
// each marks every other %nick of the alias.
void variableMatchOnLongAlias(benchmark::State &state)
{
    OpenScript bench(longAlias(int(state.range(0))));
    QTextBlock line = bench.view->document()->findBlockByNumber(bench.view->document()->blockCount() / 2);
    while (!line.text().startsWith(QLatin1String("  var %nick")))
        line = line.next();
    QTextCursor at(line);
    at.setPosition(line.position() + 8);
    bench.view->setTextCursor(at);
    bench.view->setFocus(Qt::OtherFocusReason);
    eventPass();
    pressTwoKeys(state, bench.view, Qt::Key_Right, Qt::Key_Left);
    state.counters["marks"] = bench.view->extraSelections().size();
    state.SetLabel("Right + Left, each with its event pass");
}

// A "%" typed at the end of an alias of `lines` "set" lines, each naming a
// variable of its own (as a generated table of settings does), until its
// variable popup lists them all.
void variablePopupOnLongAlias(benchmark::State &state)
{
    const int lines = int(state.range(0));
    QString text = QStringLiteral("alias settings {\n");
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("  set %%setting%1 %1\n").arg(i);
    OpenScript bench(text + QStringLiteral("  echo \n}\n"));
    QTextCursor at(bench.view->document()->findBlockByNumber(lines + 1));
    at.movePosition(QTextCursor::EndOfBlock);
    bench.view->setTextCursor(at);
    bench.view->setFocus(Qt::OtherFocusReason);
    eventPass();
    for (auto _ : state) {
        key(bench.view, Qt::Key_Percent, QStringLiteral("%"));
        eventPass();
        state.PauseTiming();
        QCompleter *popup = bench.view->varCompleter;
        if (!popup || !popup->popup()->isVisible() || popup->completionCount() != lines) {
            state.SkipWithError("no popup with every variable");
            return;
        }
        popup->popup()->hide();
        key(bench.view, Qt::Key_Backspace, QString());
        eventPass();
        state.ResumeTiming();
    }
    state.SetLabel("\"%\" typed, with its event pass");
}

// View > Fold All Blocks and then Unfold All Blocks on an open 1 MiB script,
// each with its event pass.
void foldAndUnfoldAll(benchmark::State &state)
{
    OpenScript bench(realisticScriptOfSize(1 << 20));
    for (auto _ : state) {
        bench.window.setFoldAll();
        eventPass();
        bench.window.setUnfoldAll();
        eventPass();
    }
    state.SetLabel("Fold All + Unfold All, each with its event pass");
}

// `windows` open scripts of `bytes` bytes each.
struct ManyScripts : Workbench {
    ManyScripts(int windows, int bytes)
    {
        const QString text = realisticScriptOfSize(bytes);
        for (int i = 0; i < windows; ++i)
            open(writeScript(benchProcess->folder(), QStringLiteral("many%1.mrc").arg(i), text));
    }
};

// File > Save All with every one of the open scripts changed (a character
// typed at the start, untimed), with the event pass after it.
void saveAllModified(benchmark::State &state)
{
    ManyScripts bench(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        for (MdiChildEditor *e : qAsConst(bench.window.editors))
            QTextCursor(e->mainView->document()).insertText(QStringLiteral(";"));
        eventPass();
        state.ResumeTiming();
        bench.window.saveAll();
        eventPass();
        state.PauseTiming();
        for (MdiChildEditor *e : qAsConst(bench.window.editors)) {
            if (e->modified) {
                state.SkipWithError("a window stayed modified");
                return;
            }
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * state.range(1));
    state.SetLabel("Save All, with its event pass");
}

// File > Close All of the open scripts, none changed, their windows deleted
// and the event pass after it. They are opened again, untimed.
void closeAllOpen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<ManyScripts>(int(state.range(0)), int(state.range(1)));
        state.ResumeTiming();
        bench->window.closeAllFiles();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eventPass();
        state.PauseTiming();
        if (!bench->window.editors.isEmpty()) {
            state.SkipWithError("a window stayed");
            return;
        }
        bench.reset();
        state.ResumeTiming();
    }
    state.SetLabel("Close All, with its event pass");
}

// A 1 MiB alias file in the INI form (aliases.ini as mIRC writes it: CRLF,
// "n<number>=" before every line) opened through File > Open's path, until
// checked and listed.
void openIniAliasFile(benchmark::State &state)
{
    QString ini = QStringLiteral("[aliases]\r\n");
    int n = 0;
    for (int k = 0; ini.size() < int(state.range(0)) - 200; ++k) {
        const QString i = QString::number(k);
        for (const QString &l : {QStringLiteral("greet") + i + QStringLiteral(" {"),
                                 QStringLiteral("  var %nick = $nick(#,1), %count = $calc(%count + 1)"),
                                 QStringLiteral("  if ($1 == hello) { echo -a Hello $me, welcome back }"),
                                 QStringLiteral("  notice $nick $iif(%greeted, welcome again, welcome) %nick"),
                                 QStringLiteral("  echo -a result $len(a,b) for $nick"), QStringLiteral("}"),
                                 QStringLiteral("/op") + i + QStringLiteral(" mode # +o $$1")})
            ini += QStringLiteral("n%1=").arg(n++) + l + QStringLiteral("\r\n");
    }
    const QString path = writeScript(benchProcess->folder(), QStringLiteral("aliases.ini"), ini);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<Workbench>();
        state.ResumeTiming();
        bench->window.openFile(QFileInfo(path), false, 0);
        eventPass();
        state.PauseTiming();
        if (bench->window.aliasEditors.isEmpty()) {
            state.SkipWithError("not opened as an alias file");
            return;
        }
        rows = bench->window.errorModel->rowCount();
        bench.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ini.toUtf8().size());
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(reindentWholeScript)
    ->Arg(1 << 18)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(goToLineFarDown)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(blockListRefill)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(blockListOpened)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(blockListJump)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(completionPopupInBigScript)
    ->ArgName("filter")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
// Lines of the long alias.
void aliasSizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("lines")->Arg(2000)->Arg(20000);
    b->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(braceMatchOnLongAlias)->Apply(aliasSizes);
BENCHMARK(variableMatchOnLongAlias)->Apply(aliasSizes);
BENCHMARK(variablePopupOnLongAlias)->Apply(aliasSizes);
BENCHMARK(foldAndUnfoldAll)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(saveAllModified)
    ->ArgNames({"windows", "bytes"})
    ->Args({30, 1 << 16})
    ->Args({10, 1 << 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(closeAllOpen)
    ->ArgNames({"windows", "bytes"})
    ->Args({30, 1 << 16})
    ->Args({10, 1 << 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(openIniAliasFile)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

PENDRA_BENCH_MAIN()
