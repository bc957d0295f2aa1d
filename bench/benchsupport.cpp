/*
 * Supplies what the benchmark programs share: a process set up for offscreen runs with its
 * settings in a temporary folder, generated scripts and very long lines to load, a shown main
 * window to open them in, and memory readings from Linux proc files. BenchProcess has to be made
 * before the QApplication, because it sets the platform variable that the application reads when
 * it is made. The script helpers all rest on one ScriptWriter pass. The memory helpers are used in
 * pairs: resetPeakResident, then the work, then peakResidentBytes; or releaseFreeMemory before
 * residentBytes.
 */
#include "benchsupport.h"

#include "appresources.h"
#include "mdichild_editor.h"
#include "themestore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <malloc.h>

// PENDRA_BENCH_MAIN sets this to the object on main's stack; it is null before then.
BenchProcess *benchProcess = nullptr;

// The temporary folder is made before this body runs, and it starts empty, so the settings of both
// INI scopes fall back to the program's built-in defaults.
BenchProcess::BenchProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.path() + QStringLiteral("/system"));
    registerResources();
}

namespace {

// Statement lines; a finding line replaces one of them.
const char *const statements[] = {
    "  var %nick = $nick(#,1), %count = $calc(%count + 1)",
    "  if ($1 == hello) { echo -a Hello $me, welcome back }",
    "  elseif ($2 isin $3) { msg $chan $upper($2) is known }",
    "  echo -a $+(Hello,$chr(32),$me) on $chan at $time",
    "  set %count $calc(%count * 2 + 1) ; doubled each time",
    "  notice $nick $iif(%greeted, welcome again, welcome) %nick",
    "  hadd -m settings $nick $ctime $address($nick,2)",
    "  if (!$hget(settings,$nick)) { return $false }",
    "  inc %total | echo -s total so far: %total lines",
    "  write $qt($scriptdir $+ log.txt) $fulldate $nick $1-",
    "  .timer 1 5 msg $chan $gettok($1-,2,32) from $nick",
    "  return $left($1-, 10) and $right($1-, 5) of $1-",
};
constexpr int statementCount = int(sizeof(statements) / sizeof(*statements));

// Each raises one finding: a wrong parameter count.
const char *const faults[] = {
    " $len(a,b)", " $mid(abc)", " $gettok(a,b)", " $iif(a,b,c,d)", " $asctime(1,2,3)",
};
constexpr int faultCount = int(sizeof(faults) / sizeof(*faults));

// Writes whole sections, in a round of six kinds chosen by n % 6, until at least the asked number
// of lines is written. A section is never cut, so the text can run a few lines over; a count of
// zero or less gives an empty text.
class ScriptWriter
{
public:
    ScriptWriter(int lines, int findings) : lines(lines), findings(findings) {}

    QString write()
    {
        for (int n = 0; written < lines; ++n) {
            const QString i = QString::number(n);
            switch (n % 6) {
            case 0:
                line("; --- section " + i + ": greeting and counting helpers ---");
                line("alias -l greet" + i + " {");
                body(9);
                line("}");
                break;
            case 1:
                line("on *:TEXT:!greet" + i + "*:#: {");
                body(6);
                line("}");
                break;
            case 2:
                line("#group" + i + " on");
                // The raw numerics run from 310 to 389, for example n = 2 gives "raw 312".
                line("raw 3" + QString::number(10 + n % 80) + ":*: {");
                body(4);
                line("}");
                line("ctcp *:VERSION" + i + ":*: { ctcpreply $nick VERSION Pendra }");
                line("#group" + i + " end");
                break;
            case 3:
                line("menu channel,status {");
                line("  Greet " + i + ":greet" + i + " $1");
                line("  -");
                line("  Away:away $?=\"Reason?\"");
                line("}");
                break;
            case 4:
                line("dialog options" + i + " {");
                line("  title \"Options " + i + "\"");
                line("  size -1 -1 120 80");
                line("  button \"OK\", 1, 10 60 40 12, ok");
                line("}");
                break;
            default:
                line("/* notes for section " + i + ": what the helpers below expect");
                line("   from their callers, kept as a multi-line comment");
                line("*/");
                line("alias helper" + i + " return $gettok($1,2,32)");
                break;
            }
        }
        return text;
    }

private:
    void line(const QString &s)
    {
        text += s;
        text += QLatin1Char('\n');
        ++written;
    }

    // statementNo keeps counting across calls, so the statement texts and the spread of findings
    // carry on over the whole script.
    void body(int count)
    {
        for (int k = 0; k < count; ++k, ++statementNo) {
            QString s = QLatin1String(statements[statementNo % statementCount]);
            // Findings fall evenly on the statement lines.
            const qint64 statementLines = qMax<qint64>(1, qint64(lines) * cycleStatements / cycleLines);
            // due counts how often findings / statementLines passes a whole number between this
            // statement and the next. For example, findings 3 and statementLines 10 put one
            // finding each on statements 3, 6 and 9, and findings 25 put two or three on every
            // line.
            const qint64 due = (qint64(statementNo) + 1) * findings / statementLines - qint64(statementNo) * findings / statementLines;
            if (due > 0) {
                s = QStringLiteral("  echo -a result");
                for (qint64 f = 0; f < due; ++f)
                    s += QLatin1String(faults[(faultNo++) % faultCount]);
                s += QStringLiteral(" for $nick");
            }
            line(s);
        }
    }

    // One round of the six sections below: 44 lines, 19 of them statements.
    static constexpr int cycleLines = 44;
    static constexpr int cycleStatements = 19;

    const int lines;
    const int findings;
    int written = 0;
    int statementNo = 0;
    int faultNo = 0;
    QString text;
};

// The name is passed with its colon. A line such as "VmRSS:    2048 kB" is trimmed after the name
// and its first word is taken as kibibytes, so 2048 × 1024 gives 2097152 bytes. The result is 0
// when the file cannot be opened or the field is missing.
qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : status.readAll().split('\n')) {
        if (l.startsWith(name))
            return l.mid(int(qstrlen(name))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

QString realisticScript(int lines, int findings)
{
    return ScriptWriter(lines, findings).write();
}

QString longScriptLine(int kind)
{
    QString line = QStringLiteral("  echo -a");
    switch (kind) {
    case ReplaceChain:
        line = QStringLiteral("  var %s = $replace(%s");
        for (int i = 0; i < 2000; ++i)
            line += QStringLiteral(",a%1,b%1").arg(i);
        line += QLatin1Char(')');
        break;
    case Base64Blob: {
        const QString digits = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
        line = QStringLiteral("  set %blob ");
        for (int i = 0; i < 40000; ++i)
            line += digits.at((i * 7919) % 64);
        break;
    }
    case ManyIdentifiers:
        for (int i = 0; i < 3000; ++i)
            line += QStringLiteral(" $nick $me %v");
        break;
    case ColourArt:
        for (int i = 0; i < 3000; ++i)
            line += QStringLiteral("\x03%1,%2\u2588\u2592").arg(i % 16).arg(i * 3 % 16);
        break;
    case HebrewWords:
        for (int i = 0; i < 3000; ++i)
            line += QString::fromUtf8(" \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d $nick");
        break;
    default:
        for (int i = 0; i < 5000; ++i)
            line += QStringLiteral(" \U0001F600\u4e2d");
        break;
    }
    return line;
}

const char *const longLineNames[LongLineKinds] = {"replace chain", "base64 blob",   "identifiers",
                                                  "colour art",    "Hebrew words", "emoji and CJK"};

// For example, 3500 bytes gives 200 lines and 10 findings. The text is ASCII, so its character
// count equals its UTF-8 size. When there is no line end before the limit, lastIndexOf gives -1
// and the result is empty.
QString realisticScriptOfSize(int bytes)
{
    // Lines hold about 35 characters on average.
    const int lines = bytes / 35 + 100;
    QString s = realisticScript(lines, lines / 20);
    if (s.size() > bytes)
        s.truncate(s.lastIndexOf(QLatin1Char('\n'), bytes - 1) + 1);
    return s;
}

// When the file cannot be opened nothing is written, but the path is still returned.
QString writeScript(const QString &folder, const QString &name, const QString &text)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return path;
}

void eventPass()
{
    QApplication::processEvents();
}

// noMirc is built before window, in member order. The processEvents call lets the first layout and
// paint finish before any timed work starts.
Workbench::Workbench()
{
    // No caret blinking: its repaints would come at random in the runs.
    QApplication::setCursorFlashTime(0);
    window.resize(windowSize);
    window.show();
    QApplication::processEvents();
}

// The view is taken from the last entry of the window's editors list.
MslTextEditor *Workbench::open(const QString &path)
{
    window.openScriptFile(QFileInfo(path), false, 0);
    QApplication::processEvents();
    return window.editors.last()->mainView;
}

qint64 residentBytes()
{
    return statusField("VmRSS:");
}

void releaseFreeMemory()
{
    // With a padding of 0, glibc's malloc_trim gives as much free heap back to the system as it
    // can.
    malloc_trim(0);
}

qint64 peakResidentBytes()
{
    return statusField("VmHWM:");
}

// Writing "5" to clear_refs resets the kernel's peak mark (VmHWM) to the current resident size.
// When the file cannot be opened, nothing happens.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
