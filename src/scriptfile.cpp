#include "scriptfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

namespace {

// The file's text with every line end (CR LF, LF, lone CR) as one LF.
QString withLfLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool isSectionLine(const QString &line)
{
    return line.startsWith(QLatin1Char('['));
}

// "Aliases" of "[Aliases]": the text up to the closing bracket, trimmed.
QString sectionName(const QString &line)
{
    const int close = line.indexOf(QLatin1Char(']'));
    return line.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// The lines of a text with LF line ends; a line end at the very end starts no further line.
struct Lines {
    explicit Lines(const QString &text) : list(text.split(QLatin1Char('\n'))), lastEnded(text.endsWith(QLatin1Char('\n')))
    {
        if (lastEnded || text.isEmpty())
            list.removeLast();
    }
    int size() const { return list.size(); }
    // The lines from `from` up to `to` as the text has them, line ends included.
    QString text(int from, int to) const
    {
        QString out;
        for (int i = from; i < to; ++i) {
            out += list.at(i);
            if (i + 1 < list.size() || lastEnded)
                out += QLatin1Char('\n');
        }
        return out;
    }
    // The document text of INI lines: each line's text after its first "="
    // (the whole line when it has none), then a LF.
    QString entryText(int from, int to) const
    {
        QString out;
        for (int i = from; i < to; ++i) {
            const QString &line = list.at(i);
            const int equals = line.indexOf(QLatin1Char('='));
            out += equals < 0 ? line : line.mid(equals + 1);
            out += QLatin1Char('\n');
        }
        return out;
    }

    QStringList list;
    bool lastEnded;
};

// The n<i>= entries of a document text; an empty last line is not written.
QString entries(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    QString out;
    for (int i = 0; i < lines.size(); ++i)
        out += QLatin1Char('n') + QString::number(i) + QLatin1Char('=') + lines.at(i) + QLatin1Char('\n');
    return out;
}

void endLine(QString *text)
{
    if (!text->isEmpty() && !text->endsWith(QLatin1Char('\n')))
        *text += QLatin1Char('\n');
}

// Writes over the open file from its start and cuts it to the bytes' length.
bool overwrite(QFile &file, const QByteArray &bytes)
{
    return file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size());
}

// Rewrites an existing file where it stands; on failure its old bytes go back.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (overwrite(file, bytes))
        return true;
    overwrite(file, old);
    return false;
}

} // namespace

ScriptFile::ScriptFile(const QString &ownSection) : ownSection(ownSection)
{
    takeIn(QString(), false);
}

bool ScriptFile::isIniName(const QString &fileName)
{
    return fileName.size() >= 4 && fileName.right(4).toLower() == QLatin1String(".ini");
}

QStringList ScriptFile::sectionNames(const QFileInfo &file)
{
    QStringList names;
    QFile in(file.absoluteFilePath());
    if (!file.isFile() || file.size() > sizeLimit || !in.open(QIODevice::ReadOnly))
        return names;
    const QByteArray bytes = in.read(sizeLimit + 1);
    const QString text = withLfLineEnds(ScriptCodec::decode(bytes, ScriptCodec::detect(bytes)));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (isSectionLine(line) && !names.contains(sectionName(line), Qt::CaseInsensitive))
            names << sectionName(line);
    }
    return names;
}

void ScriptFile::takeIn(const QString &fileText, bool ini)
{
    head.clear();
    body.clear();
    tail.clear();
    bodyFromFile = false;
    addedSection = ownSection;
    if (!ini) {
        documentText = fileText;
        return;
    }
    const Lines lines(fileText);
    const int n = lines.size();
    const QString own = sectionName(ownSection);
    int ownAt = -1;
    int otherAt = -1;
    QSet<QString> others;
    for (int i = 0; i < n; ++i) {
        if (!isSectionLine(lines.list.at(i)))
            continue;
        const QString name = sectionName(lines.list.at(i));
        if (name.compare(own, Qt::CaseInsensitive) == 0) {
            if (ownAt < 0)
                ownAt = i;
        } else {
            if (otherAt < 0)
                otherAt = i;
            others.insert(name.toLower());
        }
    }
    const int at = ownAt >= 0 ? ownAt : others.size() == 1 ? otherAt : -1;
    if (at < 0 && others.isEmpty()) { // no section at all: every line is the document's
        documentText = lines.entryText(0, n);
        return;
    }
    if (at < 0) { // only sections of other kinds: the document starts empty after them
        head = lines.text(0, n);
        documentText.clear();
        return;
    }
    int end = at + 1;
    while (end < n && !isSectionLine(lines.list.at(end)))
        ++end;
    head = lines.text(0, at + 1);
    addedSection.clear();
    body = lines.text(at + 1, end);
    bodyFromFile = true;
    tail = lines.text(end, n);
    documentText = lines.entryText(at + 1, end);
}

ScriptFile::Status ScriptFile::read(const QFileInfo &file, bool plainRefusesNul)
{
    const QString path = file.absoluteFilePath();
    const bool ini = isIniName(file.fileName());
    if (!file.exists()) {
        stamp = FileStamp::of(path, QByteArray());
        fileEncoding = ScriptEncoding::Utf8;
        takeIn(QString(), ini);
        return Status::Missing;
    }
    if (file.size() > sizeLimit)
        return Status::TooLarge;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return Status::Unreadable;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return Status::Unreadable;
    const ScriptEncoding encoding = ScriptCodec::detect(bytes);
    const QString text = withLfLineEnds(ScriptCodec::decode(bytes, encoding));
    if ((ini || plainRefusesNul) && text.contains(QChar(0)))
        return Status::Invalid;
    stamp = FileStamp::of(path, bytes);
    fileEncoding = encoding;
    takeIn(text, ini);
    return Status::Loaded;
}

QByteArray ScriptFile::encode(const QString &text, bool ini, ScriptEncoding encoding) const
{
    QString out;
    if (!ini) {
        out = text;
    } else if (bodyFromFile && text == documentText) {
        out = head + body + tail;
    } else {
        const QString lines = entries(text);
        out = head;
        if (!addedSection.isEmpty() && (head.isEmpty() || !lines.isEmpty())) {
            endLine(&out);
            out += addedSection + QLatin1Char('\n');
        } else if (!lines.isEmpty()) {
            endLine(&out);
        }
        out += lines + tail;
    }
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ScriptCodec::encode(out, encoding);
}

bool ScriptFile::save(const QString &path, const QByteArray &bytes, ScriptEncoding encoding)
{
    if (!write(path, bytes))
        return false;
    stamp = FileStamp::of(path, bytes);
    fileEncoding = encoding;
    takeIn(withLfLineEnds(ScriptCodec::decode(bytes, encoding)), isIniName(QFileInfo(path).fileName()));
    return true;
}

bool ScriptFile::changedOnDisk(const QString &path) const
{
    return path == stamp.path() && stamp.changedOnDisk();
}

bool ScriptFile::write(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return false;
    QSaveFile out(path);
    // Unbuffered: a buffered write that falls short (a full disk) is committed as if whole.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return existing.isFile() && writeInPlace(path, bytes);
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
