#include "scriptfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// The file's bytes as text: UTF-8, a leading byte-order mark dropped. The
// size is passed on, so a NUL does not end the text.
QString decode(const QByteArray &bytes)
{
    const int skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return QString::fromUtf8(bytes.constData() + skip, bytes.size() - skip);
}

// Splits at CR LF, LF and lone CR; a line end at the very end starts no further line.
QStringList fileLines(const QString &text)
{
    QStringList lines;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

} // namespace

bool ScriptFile::isIniName(const QString &fileName)
{
    return fileName.size() >= 4 && fileName.right(4).toLower() == QLatin1String(".ini");
}

QString ScriptFile::fromIni(const QString &fileText, bool *hasNul)
{
    *hasNul = false;
    QString text;
    for (const QString &line : fileLines(fileText)) {
        if (line.contains(QChar(0))) {
            *hasNul = true;
            return QString();
        }
        if (line.startsWith(QLatin1Char('[')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        text += equals < 0 ? line : line.mid(equals + 1);
        text += QLatin1Char('\n');
    }
    return text;
}

ScriptFile::Status ScriptFile::read(const QFileInfo &file, bool plainRefusesNul, QString *text)
{
    if (!file.exists())
        return Status::Missing;
    if (file.size() > sizeLimit)
        return Status::TooLarge;
    QFile in(file.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly))
        return Status::Unreadable;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return Status::Unreadable;
    const QString decoded = decode(bytes);
    if (isIniName(file.fileName())) {
        bool hasNul = false;
        *text = fromIni(decoded, &hasNul);
        return hasNul ? Status::Invalid : Status::Loaded;
    }
    if (plainRefusesNul && decoded.contains(QChar(0)))
        return Status::Invalid;
    *text = decoded;
    return Status::Loaded;
}

QByteArray ScriptFile::encode(const QString &text, bool ini, const QString &section)
{
    QString out;
    if (ini) {
        out = section + QLatin1String("\r\n");
        QStringList lines = text.split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();
        for (int i = 0; i < lines.size(); ++i)
            out += QLatin1Char('n') + QString::number(i) + QLatin1Char('=') + lines.at(i) + QLatin1String("\r\n");
    } else {
        out = text;
        out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    return out.toUtf8();
}

bool ScriptFile::write(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
