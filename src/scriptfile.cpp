#include "scriptfile.h"

#include "regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    // Whether a line from `from` up to `to` is a setting, not a script's
    // entry: a key before its first "=" other than "n" and a number.
    bool holdsSettings(int from, int to) const
    {
        static const QRegularExpression entryKey(QStringLiteral("^[nN][0-9]+$"));
        for (int i = from; i < to; ++i) {
            const QString &line = list.at(i);
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals >= 0 && !entryKey.match(line.left(equals)).hasMatch())
                return true;
        }
        return false;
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

// What a text document takes for the end of a paragraph or frame, wherever it
// stands in a text it is given: these characters cannot be held as themselves.
const char16_t documentBreaks[] = {0x2029, 0xFDD0, 0xFDD1};

// Symbolic links are followed this far at most.
constexpr int MaxLinkHops = 40;

// A file rewritten in place is read back first, up to this many bytes.
constexpr qint64 InPlaceLimit = 64 * 1024 * 1024;

// The file that writing to path writes: path itself, or the end of its chain
// of symbolic links (which may not exist yet); empty for a chain that loops.
QString writtenFile(const QString &path)
{
    QFileInfo at(path);
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (!at.isSymLink())
            return at.filePath();
        at.setFile(at.symLinkTarget());
    }
    return QString();
}

// Writes over the open file from its start and cuts it to the bytes' length.
bool overwrite(QFile &file, const QByteArray &bytes)
{
    return file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size());
}

// Rewrites an existing regular file where it stands; on failure its old bytes go back.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QByteArray old;
    if (RegularFile::read(path, InPlaceLimit, &old) != RegularFile::Outcome::Read)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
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
    QByteArray bytes;
    if (RegularFile::read(file.absoluteFilePath(), sizeLimit, &bytes) != RegularFile::Outcome::Read)
        return names;
    QString text;
    LineEnds::of(ScriptCodec::decode(bytes, ScriptCodec::detect(bytes)), &text);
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
    lastLineEnded = fileText.isEmpty() || fileText.endsWith(QLatin1Char('\n'));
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
    // A lone section of another name holds the script too (mIRC's popup files
    // are written so), unless it holds settings: an edit would write its
    // keys over as numbered entries.
    const auto sectionEnd = [&lines, n](int section) {
        int end = section + 1;
        while (end < n && !isSectionLine(lines.list.at(end)))
            ++end;
        return end;
    };
    int at = ownAt;
    if (at < 0 && others.size() == 1 && !lines.holdsSettings(otherAt + 1, sectionEnd(otherAt)))
        at = otherAt;
    if (at < 0 && others.isEmpty()) { // no section at all: every line is the document's
        // Kept as the file has them while the document holds what they gave
        // (an empty file stays empty); an edit writes the section line and
        // the entries.
        body = lines.text(0, n);
        bodyFromFile = true;
        documentText = lines.entryText(0, n);
        return;
    }
    if (at < 0) { // only sections of other kinds: the document starts empty after them
        head = lines.text(0, n);
        documentText.clear();
        return;
    }
    const int end = sectionEnd(at);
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
    QByteArray bytes;
    switch (RegularFile::read(path, sizeLimit, &bytes)) {
    case RegularFile::Outcome::Read:
        break;
    case RegularFile::Outcome::Missing:
        stamp = FileStamp::of(path, QByteArray());
        fileEncoding = ScriptEncoding::Utf8;
        lineEnds = LineEnds();
        standIns.clear();
        takeIn(QString(), ini);
        bodyFromFile = false; // a file made anew is written with its section line
        return Status::Missing;
    case RegularFile::Outcome::TooLarge:
        return Status::TooLarge;
    case RegularFile::Outcome::NotRegular:
        return Status::NotRegular;
    case RegularFile::Outcome::LinkLoop:
        return Status::LinkLoop;
    case RegularFile::Outcome::Unreadable:
        return Status::Unreadable;
    }
    const ScriptEncoding encoding = ScriptCodec::detect(bytes);
    QString text;
    const LineEnds ends = LineEnds::of(ScriptCodec::decode(bytes, encoding), &text);
    if ((ini || plainRefusesNul) && text.contains(QChar(0)))
        return Status::Invalid;
    stamp = FileStamp::of(path, bytes);
    fileEncoding = encoding;
    lineEnds = ends;
    chooseStandIns(text);
    takeIn(held(text), ini);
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
        // The entries end in a line end that the document does not show.
        if (tail.isEmpty() && !lastLineEnded && out.endsWith(QLatin1Char('\n')))
            out.chop(1);
    }
    return ScriptCodec::encode(
        lineEnds.applied(written(out), ini ? LineEnds::Match::IniEntryText : LineEnds::Match::WholeLine), encoding);
}

void ScriptFile::chooseStandIns(const QString &fileText)
{
    standIns.clear();
    const bool needed = std::any_of(std::begin(documentBreaks), std::end(documentBreaks),
                                    [&](char16_t c) { return fileText.contains(QChar(c)); });
    // From the private-use plane 15, which fonts of symbols leave alone.
    for (uint code = 0xF0000; needed && standIns.size() < int(std::size(documentBreaks)) && code <= 0xFFFFD; ++code) {
        const QString candidate = QString::fromUcs4(&code, 1);
        if (!fileText.contains(candidate))
            standIns << candidate;
    }
}

QString ScriptFile::held(QString fileText) const
{
    for (int i = 0; i < standIns.size(); ++i)
        fileText.replace(QChar(documentBreaks[i]), standIns.at(i));
    return fileText;
}

QString ScriptFile::written(QString text) const
{
    for (int i = 0; i < standIns.size(); ++i)
        text.replace(standIns.at(i), QString(QChar(documentBreaks[i])));
    return text;
}

bool ScriptFile::save(const QString &path, const QByteArray &bytes, ScriptEncoding encoding)
{
    if (!write(path, bytes))
        return false;
    stamp = FileStamp::of(path, bytes);
    fileEncoding = encoding;
    QString text;
    lineEnds = LineEnds::of(ScriptCodec::decode(bytes, encoding), &text);
    takeIn(held(text), isIniName(QFileInfo(path).fileName()));
    return true;
}

bool ScriptFile::changedOnDisk(const QString &path) const
{
    return path == stamp.path() && stamp.changedOnDisk();
}

bool ScriptFile::write(const QString &path, const QByteArray &bytes)
{
    // A symbolic link stays: what it leads to is written.
    const QString target = writtenFile(path);
    if (target.isEmpty())
        return false;
    struct stat existing = {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || !QFileInfo(target).isWritable()))
        return false;
    // Every name of the file keeps seeing the new text.
    if (exists && existing.st_nlink > 1)
        return writeInPlace(target, bytes);
    QSaveFile out(target);
    // Unbuffered: a buffered write that falls short (a full disk) is committed as if whole.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return exists && writeInPlace(target, bytes);
    if (exists) // as the file's owner and group may set them; refused otherwise, and left so
        (void)::fchown(int(out.handle()), existing.st_uid, existing.st_gid);
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
