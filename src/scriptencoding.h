#ifndef SCRIPTENCODING_H
#define SCRIPTENCODING_H

#include <QByteArray>
#include <QString>

// The encodings a script file is read and written in. A file whose bytes are
// UTF-8 (and come back unchanged from a UTF-8 round trip) is UTF-8, with its
// byte-order mark kept when it had one; any other file is Windows-1252, the
// code page mIRC reads such files in. Its five unassigned bytes stand for the
// C1 control characters of the same value, so every byte of every file
// survives a read and a write.
enum class ScriptEncoding { Utf8, Utf8WithBom, Windows1252 };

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
} // namespace ScriptCodec

#endif // SCRIPTENCODING_H
