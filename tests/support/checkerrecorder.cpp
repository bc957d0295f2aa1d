/*
 * Records a Syntaxer's three error-list signals into ErrorRow values and an ordered Event log, and
 * reads back which format category each column of a laid-out line has. The constructor's
 * connections keep rows in step with the checker: an error appends a row, a move rewrites the line
 * of the rows with that id, and a remove drops them. DistinctTheme swaps the global themeFormats
 * for colour-coded formats and restores them afterwards, so categoryAt and lineCategories decode
 * categories only while one lives.
 */
#include "checkerrecorder.h"

#include "syntaxer.h"

#include <QTextLayout>

CheckerRecorder::CheckerRecorder(Syntaxer *syntaxer)
{
    connect(syntaxer, &Syntaxer::updateError, this,
            [this](QString &fname, int line, int col, QString block, qlonglong id, QString err, int type) {
                rows.append(ErrorRow{fname, line, col, block, id, err, type});
                events.append(Event{QStringLiteral("error"), id, line});
            });
    connect(syntaxer, &Syntaxer::updateErrLine, this, [this](qlonglong id, int line) {
        for (ErrorRow &r : rows) {
            // Every row carrying the id moves to the new line, not only the first.
            if (r.id == id)
                r.line = line;
        }
        events.append(Event{QStringLiteral("move"), id, line});
    });
    connect(syntaxer, &Syntaxer::removeErrLine, this, [this](qlonglong id) {
        // Walks backwards so that removeAt does not shift rows that are still to be checked.
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (rows.at(i).id == id)
                rows.removeAt(i);
        }
        events.append(Event{QStringLiteral("remove"), id, 0});
    });
}

int CheckerRecorder::count(const QString &what) const
{
    int n = 0;
    for (const Event &e : events)
        n += e.what == what;
    return n;
}

QList<ErrorRow> CheckerRecorder::rowsOnLine(int line) const
{
    QList<ErrorRow> result;
    for (const ErrorRow &r : rows) {
        if (r.line == line)
            result.append(r);
    }
    return result;
}

DistinctTheme::DistinctTheme()
{
    for (int i = 0; i < FormatCategoryCount; ++i) {
        saved[i] = themeFormats[i];
        QTextCharFormat f;
        // Category i gets red 10 + i with green 20 and blue 30, which categoryOf reads back.
        f.setForeground(QColor(10 + i, 20, 30));
        themeFormats[i] = f;
    }
}

DistinctTheme::~DistinctTheme()
{
    for (int i = 0; i < FormatCategoryCount; ++i)
        themeFormats[i] = saved[i];
}

namespace {

int categoryOf(const QTextCharFormat &format)
{
    const QColor c = format.foreground().color();
    // Category 4 is drawn in (14, 20, 30), and red minus 10 gives 4 back; any other colour gives
    // -2, kept apart from the -1 that means no range.
    return c.green() == 20 && c.blue() == 30 ? c.red() - 10 : -2;
}

} // namespace

int categoryAt(const QTextBlock &block, int column)
{
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &r : ranges) {
        // The first range covering the column wins; a column outside every range gives -1.
        if (column >= r.start && column < r.start + r.length)
            return categoryOf(r.format);
    }
    return -1;
}

QVector<int> lineCategories(const QTextBlock &block)
{
    // One entry per character: a block's length counts its closing separator, so a 5-character
    // line gives 5 columns.
    QVector<int> columns(block.length() - 1, -1);
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    // Backwards, so that where ranges overlap the first one wins, as in categoryAt.
    for (auto r = ranges.crbegin(); r != ranges.crend(); ++r) {
        const int category = categoryOf(r->format);
        // Ranges are clipped to the line's columns, so one that starts before 0 or runs past the
        // end never indexes outside the vector.
        for (int i = qMax(r->start, 0); i < qMin(r->start + r->length, columns.size()); ++i)
            columns[i] = category;
    }
    return columns;
}
