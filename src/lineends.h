#ifndef LINEENDS_H
#define LINEENDS_H

#include <QString>
#include <QStringList>
#include <QVector>

// The line ends of a file's text: CR LF, LF or a lone CR, mixed as the file
// mixes them, so that a save gives every line the user left the end it had.
// The document holds one LF for each of them.
//
// A line of the text to write takes the end of the file's line it stands
// for: a line of a run that both texts share (at their start, at their end,
// or around a line each of them holds once), or, between such runs, the line
// at the same place when both hold as many lines there (a line edited in
// place). Every other line, a new one among them, ends as most of the file's
// lines do (in CR LF in a file without line ends, and on a tie). A lone CR
// that would be followed by an empty line's LF, and so read as one CR LF,
// becomes CR LF.
class LineEnds
{
public:
    // No file yet: lines end in CR LF.
    LineEnds() = default;

    // The ends of a file's text as decoded; *lfText becomes the text with one
    // LF for each of them (CR LF, LF and a lone CR alike).
    static LineEnds of(const QString &fileText, QString *lfText);

    // How a line of the text to write is told to stand for a line of the
    // file: by its whole text, or, in the INI form, whose entries a save
    // numbers anew ("n3=x" stands for "n4=x"), by the text after the first
    // "=" of an entry (the whole line of a section line, or of a line without
    // "=").
    enum class Match { WholeLine, IniEntryText };

    // The text to write (lines joined by LF) with each LF replaced by its line's end.
    QString applied(QString lfText, Match match) const;

private:
    enum class End : char { CrLf, Lf, Cr };
    static QString endText(End end);

    End usual = End::CrLf;
    // Only for a file whose lines end in more than one way: its lines (the
    // last one after the last end) and the end of each but the last.
    QStringList lines;
    QVector<End> ends;
};

#endif // LINEENDS_H
