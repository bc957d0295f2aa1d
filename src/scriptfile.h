#ifndef SCRIPTFILE_H
#define SCRIPTFILE_H

#include "filestamp.h"
#include "lineends.h"
#include "scriptencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFileInfo;

// One script file of a document window, in its two forms: plain text, or the
// INI form (a section line, then one n<i>=<line> entry per text line) chosen
// by a ".ini" name. It keeps what the document does not show, so that a save
// changes only what the user changed: the file's encoding, the end of each
// line (LineEnds) and, in the INI form, every line outside the document's
// section, and that section's lines as they stand while the document holds
// what they gave.
class ScriptFile
{
public:
    // Files above this many bytes are refused.
    static constexpr qint64 sizeLimit = 1048576;

    enum class Status {
        Loaded,     // text() holds the file's text
        Missing,    // no file of that name yet: an empty document under the name
        TooLarge,   // above sizeLimit
        Invalid,    // holds a NUL character where none is allowed
        Unreadable, // exists but cannot be read
        NotRegular, // a folder, pipe, device or socket: never read
        LinkLoop,   // symbolic links that lead back to themselves
    };

    // A new, empty UTF-8 document of a window whose INI form uses the section
    // line ownSection ("[script]" or "[aliases]").
    explicit ScriptFile(const QString &ownSection);

    // Whether the file name (without directory) ends in ".ini", in any case.
    static bool isIniName(const QString &fileName);
    // The names of the sections of a file in the INI form, each once, in file
    // order ("Aliases" of "[Aliases]"; names that differ in case only count as
    // one); empty when it holds none, or is no regular file of readable size.
    static QStringList sectionNames(const QFileInfo &file);

    // Reads the file in the form its name calls for. Only a regular file is
    // read (checked before it is opened, and again on the open file, without
    // waiting on it), and never more than sizeLimit + 1 bytes of it, whatever
    // size it claims. A NUL in an INI line always refuses the file; in a plain
    // text only when plainRefusesNul. Only Loaded and Missing change what the
    // object holds.
    //
    // The three characters that a text document takes for the end of a
    // paragraph or frame (U+2029, U+FDD0, U+FDD1) are held in text() as
    // private-use characters (of plane 15) that the file does not hold, and
    // written back as themselves, so that they survive a save unchanged.
    //
    // The INI form's document is the section named like the window's own
    // ("[script]", any case), or the file's only section when it has no such
    // one; a file without any section is the document as a whole. Within the
    // section, a line gives the text after its first "=" (the whole line
    // when it has none).
    Status read(const QFileInfo &file, bool plainRefusesNul);
    // The document text read or last saved, lines joined by LF.
    const QString &text() const { return documentText; }
    ScriptEncoding encoding() const { return fileEncoding; }

    // A document text with the characters held for U+2029, U+FDD0 and U+FDD1
    // turned back into them, as the file holds them.
    QString written(QString documentText) const;
    // The file's bytes in the encoding, with text (lines joined by LF) as the
    // document's text, in the INI form when ini is true.
    QByteArray encode(const QString &text, bool ini, ScriptEncoding encoding) const;
    // Writes the bytes that encode() gave for text at path; once they are
    // written they are what the object holds.
    bool save(const QString &path, const QByteArray &bytes, ScriptEncoding encoding);
    // Whether another program changed the file at path since it was read or
    // saved there (false for any other path).
    bool changedOnDisk(const QString &path) const;

    // Writes the bytes in place of the file's content. The old content stays
    // whole when anything fails; an existing file that is not writable, or
    // that is not a regular file, is never replaced, and neither is a symbolic
    // link (its target is written). A file with more than one name (hard
    // links), or whose folder refuses the temporary file, is rewritten in
    // place, and its old bytes are put back if that fails. A replaced file
    // keeps its owner and group where the process may set them.
    static bool write(const QString &path, const QByteArray &bytes);

private:
    // Takes in the file's text (LF line ends) in the form.
    void takeIn(const QString &fileText, bool ini);
    // The stand-ins for a file of this text: none when it holds none of the
    // characters a document cannot hold.
    void chooseStandIns(const QString &fileText);
    // The text with the characters a document cannot hold replaced by their
    // stand-ins (written() turns them back).
    QString held(QString fileText) const;

    QString ownSection;
    ScriptEncoding fileEncoding = ScriptEncoding::Utf8;
    LineEnds lineEnds;
    FileStamp stamp;
    QString documentText;
    // For each character a document cannot hold, the private-use character that
    // stands for it; chosen at each read among those the file does not hold.
    QStringList standIns;
    // The INI form around the document's lines (LF line ends).
    QString head;         // the file's lines up to and with the document's section line
    QString addedSection; // the section line written before the entries when head holds none
    QString body;         // the section's lines as the file has them (all lines of a file without sections)
    bool bodyFromFile = false;
    bool lastLineEnded = true; // the file's last line has a line end (or the file is empty)
    QString tail;         // from the section line after the document's on
};

#endif // SCRIPTFILE_H
