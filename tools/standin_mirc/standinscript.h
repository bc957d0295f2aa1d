#ifndef STANDINSCRIPT_H
#define STANDINSCRIPT_H

#include "standinstate.h"

#include <QString>
#include <QStringList>

// The little mSL that the workbench sends: identifiers evaluated in a text, and
// the commands it runs. An identifier it does not know gives the empty text.
class StandinScript
{
public:
    explicit StandinScript(StandinState &state) : state(state) {}

    // The text with every identifier replaced by its value.
    QString evaluate(const QString &text);
    // A command line: "//" lines are evaluated first, "/" lines run as written.
    void run(const QString &line);

private:
    // Reads the identifier that starts at text[at] == '$'; at moves past it.
    QString identifier(const QString &text, int *at);
    QString value(const QString &name, const QStringList &args, bool hasArgs, const QString &property);
    // One command of a line, without its slashes, evaluated if the line asked for it.
    void runOne(const QString &body);
    QString hget(const QStringList &args, const QString &property);
    QString hfind(const QStringList &args);
    QString arg(const QStringList &args, int index);
    void load(const QString &command, const QString &switches, const QString &path);

    StandinState &state;
};

#endif // STANDINSCRIPT_H
