#ifndef MBLOCKDATA_H
#define MBLOCKDATA_H

#include "lineformats.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QVector>

// The construct open at the end of a line. 7 is not used.
enum BlockKind {
    Root = 0,
    Alias = 1,
    Dialog = 2,
    Event = 3,
    Menu = 4,
    Raw = 5,
    Ctcp = 6,
    MultiLineComment = 8,
    GroupStart = 9,
    GroupEnd = 10,
};

// One identifier occurrence. Offsets count from the start of the checked text
// (the first line of a "$&" group); turn them into columns with columnInLine().
struct IdentRec {
    IdentRec() = default;
    IdentRec(const QString &name, int start, int end, int propStart, bool complete, const QVector<int> &commas,
             bool completable, bool closed)
        : name(name), start(start), end(end), propStart(propStart), complete(complete), commas(commas),
          completable(completable), closed(closed)
    {
    }

    QString name;
    int start = 0;
    int end = 0;
    int propStart = -1;
    bool complete = false;
    QVector<int> commas;
    bool completable = false; // the anchor record of a lone "$"
    bool closed = false;

    bool operator==(const IdentRec &o) const
    {
        return name == o.name && start == o.start && end == o.end && propStart == o.propStart &&
               complete == o.complete && commas == o.commas && completable == o.completable && closed == o.closed;
    }
    bool operator!=(const IdentRec &o) const { return !(*this == o); }
};

// One %variable occurrence. Positions are columns of the line that holds the record.
struct VarRec {
    VarRec() = default;
    VarRec(const QString &name, int start, int end, bool bare) : name(name), start(start), end(end), bare(bare) {}

    QString name;
    int start = 0;
    int end = 0;
    bool bare = false; // a "%" with no name after it yet

    bool operator==(const VarRec &o) const
    {
        return name == o.name && start == o.start && end == o.end && bare == o.bare;
    }
    bool operator!=(const VarRec &o) const { return !(*this == o); }
};

class Syntaxer;

// The checker's data of one text line: the state at the line's end, which the
// next line continues from, and the line's findings for the code view and the
// document windows. The document owns it; it dies with its line, and then tells
// its checker (Syntaxer::recordGone), which withdraws the line's rows.
// Every field of the check starts at the value Syntaxer::resetBlockData gives
// it; `coloured` and `pendingColours` are about the line's layout and outlive
// re-checks. There is one record per line, so the small fields share a word.
class MBlockData : public QTextBlockUserData
{
public:
    MBlockData()
        : kind(Root), severity(0), continues(0), inComment(0), oneLiner(false), blockOpened(false),
          blockClosed(false), localAlias(false), inGroup(false), guessedBlock(false), coloured(false)
    {
    }
    ~MBlockData() override;
    MBlockData(const MBlockData &) = delete;
    MBlockData &operator=(const MBlockData &) = delete;

    QString name;
    QString level;
    QString detail;
    QList<IdentRec> idents;
    QList<VarRec> vars;
    QList<int> openBraces;
    // The checker told when the record goes; null once that checker is gone.
    // (QTextBlockUserData is no QObject: a guarded pointer costs a line far
    // less than an object and a connection of its own.)
    QPointer<Syntaxer> watcher;
    // The line's colours while its layout does not hold them (see `coloured`).
    PendingColours pendingColours;
    int depth = 0;
    int kind : 8;      // a BlockKind
    int severity : 8;  // an ErrorType, 0 for none
    int continues : 4; // 1: the line ends in "$&"
    int inComment : 4;
    bool oneLiner : 1;
    bool blockOpened : 1;
    bool blockClosed : 1;
    bool localAlias : 1;
    bool inGroup : 1;
    // The line stands in a block that no header opened: one that a line
    // reported as code at root level opened, on the guess that a "}" above
    // it was one too many or that a one-line header's "{" is missing.
    bool guessedBlock : 1;
    // Whether the line's layout holds the line's colours. Until it does (no
    // view laid the line out since it was first checked) they wait in
    // pendingColours and go into the layout when a view first lays it out.
    bool coloured : 1;
};

// The row identity of a record: its address as a signed integer, widened to 64 bits.
inline qlonglong blockId(const MBlockData *data)
{
    return static_cast<qlonglong>(reinterpret_cast<qintptr>(data));
}

// The record of a line, or null when the checker has not reached it yet.
inline MBlockData *blockData(const QTextBlock &block)
{
    return static_cast<MBlockData *>(block.userData());
}

// Offset of the line's first character in the text its "$&" group was checked
// as (0 for a line that is not joined to the one before it).
int groupOffsetOfLine(const QTextBlock &line);

// Turns an offset into a "$&" group's text (an IdentRec position or an
// MBlockData::openBraces entry of `line`) into a column of `line`. Returns -1
// when the offset does not fall on that line's text (0 .. its length).
// Every reader of those offsets goes through here, so none indexes past its line.
int columnInLine(const QTextBlock &line, int groupOffset);

#endif // MBLOCKDATA_H
