#include "scriptencoding.h"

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
    return byte >= 0x80 && byte < 0xA0 ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
}

// The byte of the character in Windows-1252, or -1 when it has none.
int windows1252Byte(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (windows1252High[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

ScriptEncoding ScriptCodec::detect(const QByteArray &bytes)
{
    const bool hasBom = bytes.startsWith(bom);
    const QByteArray body = hasBom ? bytes.mid(3) : bytes;
    // With its size, so that a NUL does not end the text.
    if (QString::fromUtf8(body.constData(), body.size()).toUtf8() != body)
        return ScriptEncoding::Windows1252;
    return hasBom ? ScriptEncoding::Utf8WithBom : ScriptEncoding::Utf8;
}

QString ScriptCodec::decode(const QByteArray &bytes, ScriptEncoding encoding)
{
    if (encoding != ScriptEncoding::Windows1252) {
        const int skip = encoding == ScriptEncoding::Utf8WithBom && bytes.startsWith(bom) ? 3 : 0;
        return QString::fromUtf8(bytes.constData() + skip, bytes.size() - skip);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        text[i] = windows1252Char(uchar(bytes.at(i)));
    return text;
}

QByteArray ScriptCodec::encode(const QString &text, ScriptEncoding encoding)
{
    if (encoding == ScriptEncoding::Utf8)
        return text.toUtf8();
    if (encoding == ScriptEncoding::Utf8WithBom)
        return QByteArray(bom) + text.toUtf8();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) {
        const int byte = windows1252Byte(text.at(i));
        bytes[i] = byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

bool ScriptCodec::fits(const QString &text, ScriptEncoding encoding)
{
    if (encoding != ScriptEncoding::Windows1252)
        return true;
    for (const QChar c : text)
        if (windows1252Byte(c) < 0)
            return false;
    return true;
}
