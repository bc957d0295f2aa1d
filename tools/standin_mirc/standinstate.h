#ifndef STANDINSTATE_H
#define STANDINSTATE_H

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// Everything the stand-in mIRC knows, read from and written back to JSON.
struct StandinState
{
    struct Table
    {
        QString name;
        QList<QPair<QString, QString>> items; // in insertion order
        int indexOf(const QString &item) const; // item names ignore case; -1 when missing
    };

    QString title = QStringLiteral("mIRC");
    QString version = QStringLiteral("7.69");
    QString ddename = QStringLiteral("mIRC");
    bool locked = false;
    QMap<QString, QString> aliases; // user aliases by name, with the text each answers
    QStringList scripts;
    QStringList aliasFiles;
    QString variables;
    QString mircdir = QStringLiteral("/mirc");
    QString scriptdir = QStringLiteral("/mirc/scripts");
    bool remoteOn = true;
    bool ctcps = true;
    bool events = true;
    bool raw = true;
    QList<Table> tables; // in creation order
    QStringList debugLines;
    QStringList unanswered; // requests answered as by a program that ignores them
    // Identifier calls, as written in a request, answered with a fixed text in
    // place of their value, as an odd mIRC would; "*" matches any run of characters.
    QMap<QString, QString> answers;
    QStringList runs;       // what "run" was asked to start (nothing is started)
    QStringList loadEvents; // scripts whose on load event ran
    QStringList unloadEvents;
    int flashes = 0;  // times the main window was flashed
    QString log;      // file that gets a copy of every log line; may be empty
    QString stateOut; // file the current state is written to after every command; may be empty

    static StandinState fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    Table *table(const QString &name); // table names ignore case; null when missing
    // The fixed answer to an identifier call; false when none is set for it.
    bool fixedAnswer(const QString &call, QString *answer) const;
};

#endif // STANDINSTATE_H
