#ifndef SCRIPTFILE_H
#define SCRIPTFILE_H

#include <QByteArray>
#include <QString>

class QFileInfo;

// Reading and writing of script files in their two forms: plain UTF-8 text,
// or the INI form (a section line, then one n<i>=<line> entry per text line)
// chosen by a ".ini" name. Written files are UTF-8 with CR LF and no BOM.
class ScriptFile
{
public:
    // Files above this many bytes are refused.
    static constexpr qint64 sizeLimit = 1048576;

    enum class Status {
        Loaded,     // text holds the file's text
        Missing,    // no file of that name yet: an empty document under the name
        TooLarge,   // above sizeLimit
        Invalid,    // holds a NUL character where none is allowed
        Unreadable, // exists but cannot be read
    };

    // Whether the file name (without directory) ends in ".ini", in any case.
    static bool isIniName(const QString &fileName);

    // Reads the file in the form its name calls for. A NUL in an INI line
    // always refuses the file; in a plain text only when plainRefusesNul.
    static Status read(const QFileInfo &file, bool plainRefusesNul, QString *text);

    // The document text of an INI file's text: every line that is not a
    // section line gives the text after its first "=" (the whole line when it
    // has none) and a LF. A line holding a NUL sets hasNul and gives "".
    static QString fromIni(const QString &fileText, bool *hasNul);

    // The bytes of a document whose text has lines joined by LF, in the form
    // the name calls for; section is the INI form's section line.
    static QByteArray encode(const QString &text, bool ini, const QString &section);

    // Writes the bytes in place of the file's content. The old content stays
    // whole when anything fails; an existing file that is not writable is
    // never replaced.
    static bool write(const QString &path, const QByteArray &bytes);
};

#endif // SCRIPTFILE_H
