/*
 * Converts script file bytes to text and back, in UTF-8 or Windows-1252, with or without a leading
 * byte-order mark. detect looks at the bytes after any mark: if a UTF-8 decode and re-encode
 * changes them, the file is Windows-1252. decode drops the mark only when the encoding has one and
 * the bytes start with it. windows1252Char and windows1252Byte share the high table, so each byte
 * maps to one character and back. fits tells whether encode can write the text without putting '?'
 * for missing characters, and utf8Of gives the encoding to switch to when it cannot.
 */
#include "scriptencoding.h"

#include <QTextCodec>

namespace {

const char bom[] = "\xEF\xBB\xBF";

// The characters of the bytes 0x80 to 0x9F in Windows-1252; the unassigned
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for themselves.
const char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar windows1252Char(uchar byte)
{
    // Bytes outside 0x80..0x9F map to the code point of the same value: 0xE9 gives U+00E9, while
    // 0x80 reads table entry 0.
    return byte >= 0x80 && byte < 0xA0 ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
}

// The byte of the character in Windows-1252, or -1 when it has none.
int windows1252Byte(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A linear search of the 32 table entries: U+20AC is found at index 0 and gives 0x80, while
    // U+0100 matches nothing and gives -1.
    for (int i = 0; i < 32; ++i)
        if (windows1252High[i] == u)
            return 0x80 + i;
    return -1;
}

bool hasBom(ScriptEncoding encoding)
{
    return encoding == ScriptEncoding::Utf8WithBom || encoding == ScriptEncoding::Windows1252WithBom;
}

bool isWindows1252(ScriptEncoding encoding)
{
    return encoding == ScriptEncoding::Windows1252 || encoding == ScriptEncoding::Windows1252WithBom;
}

// The UTF-8 bytes as text, NULs included, and a byte-order mark at the start
// as the character it is (QString::fromUtf8 drops it).
QString utf8Text(const QByteArray &bytes)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
}

QString windows1252Text(const QByteArray &bytes)
{
    // Each byte becomes exactly one character, so the text is sized to the byte count and filled
    // in place.
    QString text(bytes.size(), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        text[i] = windows1252Char(uchar(bytes.at(i)));
    return text;
}

QByteArray windows1252Bytes(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) {
        const int byte = windows1252Byte(text.at(i));
        bytes[i] = byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

} // namespace

ScriptEncoding ScriptCodec::detect(const QByteArray &bytes)
{
    const bool withBom = bytes.startsWith(bom);
    const QByteArray body = withBom ? bytes.mid(3) : bytes;
    // Invalid UTF-8 decodes to replacement characters that re-encode to different bytes, so a
    // single such byte makes the file Windows-1252.
    if (utf8Text(body).toUtf8() != body)
        return withBom ? ScriptEncoding::Windows1252WithBom : ScriptEncoding::Windows1252;
    return withBom ? ScriptEncoding::Utf8WithBom : ScriptEncoding::Utf8;
}

QString ScriptCodec::decode(const QByteArray &bytes, ScriptEncoding encoding)
{
    // If the encoding has a mark but the bytes do not start with it, the bytes are decoded whole
    // rather than losing their first three.
    const QByteArray body = hasBom(encoding) && bytes.startsWith(bom) ? bytes.mid(3) : bytes;
    return isWindows1252(encoding) ? windows1252Text(body) : utf8Text(body);
}

QByteArray ScriptCodec::encode(const QString &text, ScriptEncoding encoding)
{
    const QByteArray body = isWindows1252(encoding) ? windows1252Bytes(text) : text.toUtf8();
    return hasBom(encoding) ? QByteArray(bom) + body : body;
}

bool ScriptCodec::fits(const QString &text, ScriptEncoding encoding)
{
    if (!isWindows1252(encoding))
        return true;
    for (const QChar c : text)
        if (windows1252Byte(c) < 0)
            return false;
    return true;
}

ScriptEncoding ScriptCodec::utf8Of(ScriptEncoding encoding)
{
    return hasBom(encoding) ? ScriptEncoding::Utf8WithBom : ScriptEncoding::Utf8;
}
