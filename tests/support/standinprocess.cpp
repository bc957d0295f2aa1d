/*
 * Runs one standin_mirc child process. The constructor writes its state file, adding the paths
 * where the child must write its report and log. start() launches it and takes the window handle
 * from its first output line. The other methods read those report and log files back. Commands and
 * evaluations are picked out of the log by message number and wParam.
 */
#include "standinprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

StandinProcess::StandinProcess(const QString &dir, const QString &id, QJsonObject state)
    : statePath(dir + QLatin1Char('/') + id + QStringLiteral(".json")),
      reportPath(dir + QLatin1Char('/') + id + QStringLiteral(".out.json")),
      logPath(dir + QLatin1Char('/') + id + QStringLiteral(".log"))
{
    // insert replaces any "stateOut" or "log" the caller put in the state, so the child always
    // writes where reported() and logLines() read.
    state.insert(QStringLiteral("stateOut"), reportPath);
    state.insert(QStringLiteral("log"), logPath);
    QFile file(statePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(state).toJson());
}

StandinProcess::~StandinProcess()
{
    stop();
}

bool StandinProcess::start(const QString &registry, const QStringList &roleOptions)
{
    process.start(QStringLiteral(PENDRA_BINARY_DIR "/tools/standin_mirc"),
                  QStringList{QStringLiteral("--registry"), registry} + roleOptions + QStringList{statePath});
    // Each wait allows 30 s for more output, and a partial line keeps looping. A timeout or the
    // child exiting first makes start return false.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30000))
            return false;
    }
    // The first line must be exactly "ready <number>": "ready 4660" sets hwnd to 4660. Any other
    // first line returns false, and a non-numeric handle sets hwnd to 0.
    const QList<QByteArray> words = process.readLine().trimmed().split(' ');
    bool ok = false;
    if (words.size() == 2 && words[0] == "ready")
        hwnd = words[1].toUInt(&ok);
    return ok;
}

void StandinProcess::stop()
{
    // The child is killed outright; one that already ended is left alone. The destructor relies on
    // this.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(30000);
    }
}

bool StandinProcess::waitForExit()
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(30000);
}

QJsonObject StandinProcess::reported() const
{
    QFile file(reportPath);
    // A missing report, as before the first command, or one that is not valid JSON gives an empty
    // object.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QStringList StandinProcess::logLines() const
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Only the empty piece after a final newline is dropped, so "a\nb\n" gives two lines but
    // "a\n\nb" keeps its blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList StandinProcess::logged(quint32 message, quint64 wParam) const
{
    // "message <window> <message> <wParam> <lParam> <request>", whatever block the lParam named.
    const QRegularExpression line(QStringLiteral("^message %1 %2 %3 \\d+ (.*)$").arg(hwnd).arg(message).arg(wParam));
    // Lines for another window, message or wParam are skipped. The captured request is everything
    // after the lParam, kept whole.
    QStringList found;
    for (const QString &logged : logLines()) {
        const QRegularExpressionMatch match = line.match(logged);
        if (match.hasMatch())
            found << match.captured(1);
    }
    return found;
}

QStringList StandinProcess::commands() const
{
    return logged(1224, 1);
}

QStringList StandinProcess::evaluated() const
{
    return logged(1225, 0);
}

// Only the first table with a matching name counts. Each item is a two-element array, joined back
// as "key=value".
QStringList StandinProcess::tableItems(const QString &table) const
{
    for (const QJsonValue &value : reported().value(QStringLiteral("tables")).toArray()) {
        if (value.toObject().value(QStringLiteral("name")).toString() != table)
            continue;
        QStringList items;
        for (const QJsonValue &item : value.toObject().value(QStringLiteral("items")).toArray())
            items << item.toArray().at(0).toString() + QLatin1Char('=') + item.toArray().at(1).toString();
        return items;
    }
    return {};
}

QJsonObject StandinProcess::table(const QString &name, const QStringList &items)
{
    QJsonArray array;
    for (const QString &item : items)
        array.append(QJsonArray{item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1)});
    return {{QStringLiteral("name"), name}, {QStringLiteral("items"), array}};
}
