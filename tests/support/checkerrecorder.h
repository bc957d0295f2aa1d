#ifndef CHECKERRECORDER_H
#define CHECKERRECORDER_H

#include "themestore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTextBlock>
#include <QVector>

class Syntaxer;

// One row of the error list as the checker's signals leave it.
struct ErrorRow {
    QString file;
    int line = 0;
    int col = 0;
    QString block;
    qlonglong id = 0;
    QString text;
    int type = 0;
};

// Plays the error list: records the checker's three signals into rows, and
// keeps the order of what arrived for tests of the run's steps.
class CheckerRecorder : public QObject
{
public:
    explicit CheckerRecorder(Syntaxer *syntaxer);

    QList<ErrorRow> rows;
    // "error <line>", "move <line>" and "remove" entries, each with the id, in order.
    struct Event {
        QString what;
        qlonglong id;
        int line;
    };
    QList<Event> events;

    void clearEvents() { events.clear(); }
    int count(const QString &what) const;
    // The rows of one line number, in arrival order.
    QList<ErrorRow> rowsOnLine(int line) const;
};

// Gives every category its own foreground colour, so colours can be read back
// as categories; restores the previous theme when it goes.
class DistinctTheme
{
public:
    DistinctTheme();
    ~DistinctTheme();

private:
    QTextCharFormat saved[FormatCategoryCount];
};

// The category the line's layout gives the column: -1 when it has no range there
// (default look), else the FormatCategory of a DistinctTheme.
int categoryAt(const QTextBlock &block, int column);
// categoryAt of every column of the line.
QVector<int> lineCategories(const QTextBlock &block);

#endif // CHECKERRECORDER_H
