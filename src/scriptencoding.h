#ifndef SCRIPTENCODING_H
#define SCRIPTENCODING_H

#include <QByteArray>
#include <QString>

// The encodings a script file is read and written in. A file whose bytes are
// UTF-8 (and come back unchanged from a UTF-8 round trip) is UTF-8; any other
// file is Windows-1252, the code page mIRC reads such files in. Its five
// unassigned bytes stand for the C1 control characters of the same value, so
// every byte of every file survives a read and a write. A UTF-8 byte-order
// mark at the start is no part of the text in either: it is kept, also before
// text that is not UTF-8 after all (ANSI text added to a UTF-8 file).
enum class ScriptEncoding { Utf8, Utf8WithBom, Windows1252, Windows1252WithBom };

namespace ScriptCodec {
// The encoding of the file's bytes.
ScriptEncoding detect(const QByteArray &bytes);
// The bytes as text in the encoding, without the byte-order mark.
QString decode(const QByteArray &bytes, ScriptEncoding encoding);
// The text as bytes in the encoding, with the byte-order mark it calls for;
// a character the encoding cannot hold is written as '?'.
QByteArray encode(const QString &text, ScriptEncoding encoding);
// Whether every character of the text can be written in the encoding.
bool fits(const QString &text, ScriptEncoding encoding);
// The UTF-8 encoding a file of the encoding turns into when its text no
// longer fits: with the byte-order mark when it has one.
ScriptEncoding utf8Of(ScriptEncoding encoding);
} // namespace ScriptCodec

#endif // SCRIPTENCODING_H
