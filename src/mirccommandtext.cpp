/*
 * Builds mIRC command text: literal rewrites any text as one $+() of word runs and $chr() codes,
 * and namingPath quotes a path, switching to that form when plain quoting would change it.
 */
#include "mirccommandtext.h"

#include <QStringList>

#include <algorithm>

namespace {

bool isWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

} // namespace

QString MircCommandText::literal(const QString &text)
{
    // Word characters only: returned as they are, with no $+() around them.
    if (std::all_of(text.begin(), text.end(), isWordChar))
        return text;
    QStringList parts;
    QString run;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isWordChar(c)) {
            run += c;
            continue;
        }
        if (!run.isEmpty()) {
            parts << run;
            run.clear();
        }
        uint code = c.unicode();
        // A surrogate pair counts as one code point; for "a b" the result is $+(a,$chr(32),b).
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        parts << QStringLiteral("$chr(%1)").arg(code);
    }
    if (!run.isEmpty())
        parts << run;
    return QStringLiteral("$+(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString MircCommandText::namingPath(const QString &command, const QString &path)
{
    if (path.contains(QLatin1String(" | ")) || path.contains(QLatin1String("  ")))
        return QStringLiteral("//") + command + QStringLiteral(" $qt(") + literal(path) + QLatin1Char(')');
    return QLatin1Char('/') + command + QStringLiteral(" \"") + path + QLatin1Char('"');
}
