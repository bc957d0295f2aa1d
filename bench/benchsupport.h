#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include "configstore.h"
#include "mainwindow.h"
#include "nomirclink.h"
#include "workbenchstyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

class MslTextEditor;

// Prepares a benchmark process: offscreen platform, embedded resources, user
// settings in a temporary folder (so the built-in theme and options apply),
// the built-in theme loaded. Lives for the whole run.
class BenchProcess
{
public:
    BenchProcess();
    QString folder() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// The running program's BenchProcess, set by PENDRA_BENCH_MAIN.
extern BenchProcess *benchProcess;

// A remote script as real ones look: aliases, events, raw and ctcp handlers,
// menus, dialogs, groups and comments, lines of about 44 characters, and
// `findings` findings spread evenly over the statement lines (several on a line
// when there are more findings than statements). It has at least `lines` lines.
QString realisticScript(int lines, int findings);
// The same, cut at a line end to at most `bytes` bytes, with one finding in
// about every twenty lines.
QString realisticScriptOfSize(int bytes);
// One line of tens of thousands of characters, as scripts hold them: a long
// $replace chain, a base64 blob set into a variable, thousands of identifiers
// and variables, colour-code text art of block characters, Hebrew words
// between identifiers, and emoji beside CJK text.
enum LongLineKind { ReplaceChain, Base64Blob, ManyIdentifiers, ColourArt, HebrewWords, EmojiAndCjk, LongLineKinds };
QString longScriptLine(int kind);
// Each kind's name, for the rows' labels.
extern const char *const longLineNames[LongLineKinds];
// Writes text as UTF-8 into the folder; returns the path.
QString writeScript(const QString &folder, const QString &name, const QString &text);

// The size of the main windows worked in: a common laptop screen.
inline const QSize windowSize(1280, 800);

// Lets every posted event run once: what the event loop does after a key or a
// command, the layout and the paint included.
void eventPass();

// A shown main window on a desktop without mIRC.
struct Workbench {
    NoMircLink noMirc;
    MainWindow window;

    Workbench();
    // Opens the file and lets every deferred layout and paint run.
    MslTextEditor *open(const QString &path);
};

// The process's resident and peak resident memory, in bytes, and a reset of
// the peak to the current size (Linux).
qint64 residentBytes();
// Gives memory that the heap holds free back to the system, so that what is
// allocated next shows in the resident size.
void releaseFreeMemory();
qint64 peakResidentBytes();
void resetPeakResident();

// main() of a benchmark program: the process prepared, the application made,
// the built-in settings and theme loaded and the workbench's style set, then
// every benchmark run.
#define PENDRA_BENCH_MAIN()                                                                                            \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        BenchProcess process;                                                                                          \
        benchProcess = &process;                                                                                       \
        QApplication app(argc, argv);                                                                                  \
        loadAllSettings();                                                                                             \
        WorkbenchStyle::install();                                                                                     \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        return 0;                                                                                                      \
    }

#endif // BENCHSUPPORT_H
