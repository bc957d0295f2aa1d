/*
 * Builds the script window's block list from the block data the checker attaches to each line, and
 * maps a cursor line to the entry to show. The alias list makes one pass to find the widest name,
 * then adds each opened alias header in document order. The remote list gathers headers into five
 * groups by kind, sorts each group and adds it, with a separator before any group that follows
 * items already in the list. Each entry's user-role data is its header's block number, which
 * showCurrent and the line lookups use to match entries to lines.
 */
#include "scriptnavigator.h"

#include "mblockdata.h"
#include "scriptwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// Event names are padded to this width.
constexpr int eventNameWidth = 11;

// Returns n spaces, or an empty string for zero or less, so a name wider than its column gets no
// padding.
QString pad(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

// Only lines whose header opened a block are listed; an alias file lists aliases alone, a remote
// script also events, menus, raw and CTCP handlers.
bool isListed(const MBlockData *data, bool remote)
{
    if (!data || !data->blockOpened)
        return false;
    if (!remote)
        return data->kind == Alias;
    return data->kind == Alias || data->kind == Event || data->kind == Menu || data->kind == Raw
           || data->kind == Ctcp;
}

// A listed header; fields its kind does not sort by stay empty.
struct Entry {
    QString name;
    QString detail;
    QString level;
    int line;

    // Fields a kind leaves empty compare equal, so such entries sort by name and then by line,
    // which keeps document order among headers of the same name.
    bool operator<(const Entry &o) const
    {
        if (name != o.name)
            return name < o.name;
        if (detail != o.detail)
            return detail < o.detail;
        if (level != o.level)
            return level < o.level;
        return line < o.line;
    }
};

struct Group {
    QList<Entry> entries;
    int width = 0; // the greatest name length (events: detail length)
    QIcon icon;
};

} // namespace

void ScriptNavigator::fillAliasList(QComboBox *combo, const QTextDocument *doc, const ScriptWindowTexts &texts)
{
    int width = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const MBlockData *data = blockData(b);
        if (isListed(data, false))
            width = qMax(width, data->name.size());
    }
    // The monospace style hint is for the case where this family is not found, because the space
    // padding only lines up columns in a fixed-pitch face.
    QFont font(QStringLiteral("Helvetica"), 8);
    font.setStyleHint(QFont::Monospace);
    const QIcon icon(QStringLiteral(":/editor/blockselect/alias"));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const MBlockData *data = blockData(b);
        if (!isListed(data, false))
            continue;
        // With a widest name of 8, "foo" (3) gets 8 - 3 + 5 = 10 spaces, so every " : " starts at
        // column 13.
        combo->addItem(icon, data->name + pad(width - data->name.size() + 5) + QLatin1String(" : ") + texts.alias,
                       b.blockNumber());
        combo->setItemData(combo->count() - 1, font, Qt::FontRole);
    }
}

void ScriptNavigator::fillRemoteList(QComboBox *combo, const QTextDocument *doc, const ScriptWindowTexts &texts)
{
    Group aliases, events, menus, raws, ctcps;
    aliases.icon = QIcon(QStringLiteral(":/editor/blockselect/alias"));
    events.icon = QIcon(QStringLiteral(":/editor/blockselect/event"));
    menus.icon = QIcon(QStringLiteral(":/editor/blockselect/menu"));
    raws.icon = QIcon(QStringLiteral(":/editor/blockselect/raw"));
    ctcps.icon = QIcon(QStringLiteral(":/editor/blockselect/ctcp"));

    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const MBlockData *data = blockData(b);
        const int line = b.blockNumber();
        if (isListed(data, true)) {
            switch (data->kind) {
            case Alias:
                aliases.entries << Entry{data->name, QString(), QString(), line};
                aliases.width = qMax(aliases.width, data->name.size());
                break;
            case Event:
                events.entries << Entry{data->name, data->detail, data->level, line};
                events.width = qMax(events.width, data->detail.size());
                break;
            case Menu:
                menus.entries << Entry{data->name, QString(), QString(), line};
                menus.width = qMax(menus.width, data->name.size());
                break;
            case Raw:
                raws.entries << Entry{data->name, QString(), data->level, line};
                raws.width = qMax(raws.width, data->name.size());
                break;
            // isListed lets through only five kinds, so only Ctcp headers reach this branch.
            default:
                ctcps.entries << Entry{data->name, QString(), data->level, line};
                ctcps.width = qMax(ctcps.width, data->name.size());
                break;
            }
        }
    }

    const QString sep = QStringLiteral(" : ");
    const auto fill = [&](Group &group, const auto &textOf) {
        if (group.entries.isEmpty())
            return;
        // The separator goes in only when something is already listed, so the list never starts
        // with one.
        if (combo->count() > 0)
            combo->insertSeparator(combo->count());
        std::sort(group.entries.begin(), group.entries.end());
        for (const Entry &e : group.entries)
            combo->addItem(group.icon, textOf(e, group.width), e.line);
    };
    const auto named = [&](const QString &word) {
        return [&sep, word](const Entry &e, int width) {
            return e.name + pad(width - e.name.size() + 5) + sep + word;
        };
    };
    const auto leveled = [&](const QString &word) {
        return [&sep, &texts, word](const Entry &e, int width) {
            return e.name + pad(width - e.name.size() + 5) + sep + word + sep + texts.level + QLatin1Char(' ')
                   + e.level;
        };
    };
    fill(aliases, named(texts.alias));
    fill(events, [&](const Entry &e, int width) {
        // Event names use the fixed width 11, while the group width is the longest detail: "TEXT"
        // gets 7 spaces, and an event without a detail skips that column.
        QString text = e.name + pad(eventNameWidth - e.name.size()) + sep;
        if (!e.detail.isEmpty())
            text += e.detail + pad(width - e.detail.size() + 5) + sep;
        return text + texts.onEvent + sep + texts.level + QLatin1Char(' ') + e.level;
    });
    fill(menus, named(texts.menu));
    fill(raws, leveled(texts.rawEvent));
    fill(ctcps, leveled(texts.ctcpEvent));
}

int ScriptNavigator::aliasLineAt(const QTextDocument *doc, int cursorLine)
{
    // Only the cursor's own line counts here; nothing above it is looked at.
    return isListed(blockData(doc->findBlockByNumber(cursorLine)), false) ? cursorLine : -1;
}

// Lines the checker has not reached yet are passed over on the way up.
int ScriptNavigator::remoteLineAt(const QTextDocument *doc, int cursorLine)
{
    QTextBlock b = doc->findBlockByNumber(cursorLine);
    // The cursor's own line must carry block data; above it, lines without any are simply not
    // listed and the walk goes on past them.
    if (!blockData(b))
        return -1;
    for (; b.isValid(); b = b.previous()) {
        if (isListed(blockData(b), true))
            return b.blockNumber();
    }
    return -1;
}

void ScriptNavigator::showCurrent(QComboBox *combo, int line)
{
    // Returns early when the current entry already carries this line, sparing a search of the
    // list.
    if (combo->currentIndex() >= 0 && combo->currentData() == QVariant(line))
        return;
    // A line of -1, or one no entry carries (findData gives -1), leaves no entry current.
    combo->setCurrentIndex(line < 0 ? -1 : combo->findData(line));
}

bool ScriptNavigator::popupShown(const QComboBox *combo)
{
    const auto *popup = combo->findChild<QAbstractItemView *>();
    return popup && popup->isVisible();
}
