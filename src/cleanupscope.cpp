#include "cleanupscope.h"

#include "mblockdata.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

bool holdsStatements(int kind)
{
    return kind == Alias || kind == Event || kind == Raw || kind == Ctcp;
}

// Whether the line is read as the first line of a definition, as the checker decides it.
bool rootLine(const MBlockData *above)
{
    return !above || above->kind == Root || above->kind == GroupStart || above->kind == GroupEnd ||
           above->oneLiner;
}

bool commentOrGroup(const MBlockData *line)
{
    return line->inComment == 1 || line->kind == MultiLineComment || line->continues == 1;
}

// The "{" at column brace of a definition's line is the definition's own: it
// follows the alias name or the last field of an event, raw or CTCP header.
// A "{" further on belongs to a statement of a one-line definition, which has
// no braces of its own ("alias x if (a) { echo b }").
bool definitionBrace(const QString &line, int brace, int kind)
{
    static const QRegularExpression aliasHead(QStringLiteral("^ *alias +(-l +)?[^ ]+ *$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringRef head = line.leftRef(brace);
    if (kind == Alias)
        return aliasHead.match(head).hasMatch();
    return head.trimmed().endsWith(QLatin1Char(':'));
}

struct Span {
    int from;
    int to;
};

// The spans of the line's columns that hold statements, or none when the line
// is left out.
QVector<Span> statementSpans(const QTextBlock &block, const MBlockData *line, const MBlockData *above)
{
    if (commentOrGroup(line) || (above && commentOrGroup(above)))
        return {};
    const bool root = rootLine(above);
    const int kind = root ? line->kind : above->kind;
    // A menu's own lines are its items; only the blocks of items hold statements.
    const int statementDepth = kind == Menu && !root ? 2 : holdsStatements(kind) ? 1 : 0;
    if (statementDepth == 0)
        return {};
    const QString text = block.text();
    int depth = root ? 0 : above->depth;
    int from = depth >= statementDepth ? 0 : -1;
    QVector<Span> spans;
    for (const int brace : line->openBraces) {
        // Not read since the line last changed.
        if (brace < 0 || brace >= text.size() ||
            (text.at(brace) != QLatin1Char('{') && text.at(brace) != QLatin1Char('}')))
            return {};
        if (text.at(brace) == QLatin1Char('{')) {
            if (++depth == statementDepth) {
                if (root && !definitionBrace(text, brace, kind))
                    return {};
                from = brace;
            }
        } else {
            if (depth == statementDepth && from >= 0) {
                spans.append({from, brace + 1});
                from = -1;
            }
            --depth;
        }
    }
    if (depth != line->depth)
        return {};
    if (from >= 0)
        spans.append({from, int(text.size())});
    return spans;
}

} // namespace

CleanupScope CleanupScope::whole()
{
    CleanupScope scope;
    scope.all = true;
    return scope;
}

CleanupScope CleanupScope::of(const QTextDocument *doc)
{
    CleanupScope scope;
    scope.statements.resize(doc->characterCount());
    scope.braces.resize(doc->characterCount());
    const MBlockData *above = nullptr;
    bool aboveRead = true; // a line after one the checker has not read is not known either
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const MBlockData *line = blockData(block);
        if (line && aboveRead) {
            const int start = block.position();
            const QVector<Span> spans = statementSpans(block, line, above);
            for (const Span &span : spans)
                scope.statements.fill(true, start + span.from, start + span.to);
            if (!spans.isEmpty()) {
                for (const int brace : line->openBraces) {
                    if (scope.statements.testBit(start + brace))
                        scope.braces.setBit(start + brace);
                }
            }
        }
        above = line;
        aboveRead = line != nullptr;
    }
    return scope;
}
