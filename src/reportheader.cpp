/*
 * A horizontal header whose size hint is the largest size of its visible sections, when a model is
 * set and no section is highlighted. Each plain title is measured once with the style. The result
 * is kept by its text and by whether the sort indicator is shown. A title with its own size hint,
 * font or icon is measured by the header's own per-section measure instead. The stored sizes are
 * dropped when the font or style changes.
 */
#include "reportheader.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionHeader>

ReportHeader::ReportHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsMovable(true);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize ReportHeader::sizeHint() const
{
    if (!model() || highlightSections())
        return QHeaderView::sizeHint();
    ensurePolished();
    QSize hint(0, 0);
    for (int section = 0; section < count(); ++section) {
        if (!isSectionHidden(section))
            hint = hint.expandedTo(plainTitle(section) ? titleSize(section) : sectionSizeFromContents(section));
    }
    return hint;
}

bool ReportHeader::plainTitle(int section) const
{
    for (int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole}) {
        if (model()->headerData(section, orientation(), role).isValid())
            return false;
    }
    return true;
}

QSize ReportHeader::titleSize(int section) const
{
    const QString title = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    // The first character keeps a title's size with the sort indicator's room apart from its size
    // without it, as in "sName" and "-Name".
    const QString key = QLatin1Char(isSortIndicatorShown() ? 's' : '-') + title;
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = section;
        option.text = title;
        if (isSortIndicatorShown())
            option.sortIndicator = QStyleOptionHeader::SortDown;
        found = measured.insert(key, style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this));
    }
    return *found;
}

bool ReportHeader::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measured.clear();
    return QHeaderView::event(event);
}
