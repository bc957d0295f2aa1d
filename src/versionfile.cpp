/*
 * Parses the update server's version file: the first line must be "Pendra|" plus a version with as
 * many "."-separated parts as programVersion. Those parts are compared number by number with
 * programVersion, and the later non-empty lines become the release notes.
 */
#include "versionfile.h"

#include "programversion.h"

#include <QVector>

#include <algorithm>

namespace {

// A part that is no decimal number, after white space is taken off, counts as 0.
int versionPart(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

VersionFile VersionFile::read(const QByteArray &body)
{
    QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }

    VersionFile file;
    // split always gives at least one element, so first() exists even for an empty body; its lone
    // empty line has no "|" and reads as not readable.
    const QString &first = lines.first();
    const int bar = first.indexOf(QLatin1Char('|'));
    if (bar < 0 || first.left(bar) != QLatin1String("Pendra"))
        return file;
    file.version = first.mid(bar + 1);
    const QStringList parts = file.version.split(QLatin1Char('.'));
    if (parts.size() != int(programVersion.size()))
        return file;
    file.readable = true;

    QVector<int> published;
    for (const QString &part : parts)
        published << versionPart(part);
    file.newer = std::lexicographical_compare(programVersion.begin(), programVersion.end(), published.begin(),
                                              published.end());
    for (int index = 1; index < lines.size(); ++index) {
        if (!lines.at(index).isEmpty())
            file.changes << lines.at(index);
    }
    return file;
}
