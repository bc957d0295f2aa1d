#ifndef STANDINPROCESS_H
#define STANDINPROCESS_H

#include "windowhandle.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// One stand-in mIRC process with its own state, log and reported-state files
// in a folder of the test's.
class StandinProcess
{
public:
    StandinProcess(const QString &dir, const QString &id, QJsonObject state);
    ~StandinProcess();
    StandinProcess(const StandinProcess &) = delete;
    StandinProcess &operator=(const StandinProcess &) = delete;

    // Starts the program and waits for its "ready" line; false when it never comes.
    // The role options (tools/standin_mirc/peerrole.h) make it misbehave.
    bool start(const QString &registry, const QStringList &roleOptions = {});
    void stop();
    // Waits until the process has ended by itself; false when it is still running after 30 s.
    bool waitForExit();
    qint64 pid() const { return process.processId(); }
    // The state it wrote after its last command; empty before the first.
    QJsonObject reported() const;
    // Every line of its log, in order.
    QStringList logLines() const;
    // The lines it was sent as commands, in order.
    QStringList commands() const;
    // The expressions it was asked to evaluate, in order.
    QStringList evaluated() const;
    // The items of the hash table it reported last, each "key=value"; empty
    // when it reported no such table.
    QStringList tableItems(const QString &table) const;

    // A hash table for a state, its items given as "key=value".
    static QJsonObject table(const QString &name, const QStringList &items);

    HWND hwnd = 0; // its main window, known once it has started

private:
    // The requests of the messages of this kind that its main window was sent, in order.
    QStringList logged(quint32 message, quint64 wParam) const;

    QString statePath;
    QString reportPath;
    QString logPath;
    QProcess process;
};

#endif // STANDINPROCESS_H
