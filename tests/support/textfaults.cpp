/*
 * Checks the widgets under a top widget for text that does not fit. textFaults walks every shown
 * label, button and group box at any depth, compares the size its text needs with the size it has,
 * and tests it against its parent's rectangle and against siblings already visited.
 * scrollingFaults walks the shown scroll areas, reporting any with a horizontal scroll range and,
 * for item views, every entry drawn past the viewport's edges. Each problem becomes one line of
 * text naming the widget's class, object name and the start of its text, so an empty list means
 * none was found.
 */
#include "textfaults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {

// Only these three widget kinds have text to check. Any other widget yields an empty string, which
// textFaults treats as nothing to check.
QString textOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    return QString();
}

QString describe(const QWidget *w, const QString &text)
{
    // The text is cut to 40 characters so each message stays short. An empty object name leaves
    // two spaces between the class and the quoted text.
    return QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                               text.left(40));
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// What a text widget needs to show all of its text: a label that wraps needs
// its longest word's width, and the height of its text wrapped at its width.
QSize neededSize(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    // For a wrapping label, the width needed is its minimum hint (its longest word) and the height
    // is what heightForWidth gives at its present width. For example, text that wraps to three
    // lines at 100 pixels needs three lines' height, not the one-line height of sizeHint.
    if (label && label->wordWrap())
        return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    // A group box is held to its minimum size hint rather than its preferred size.
    if (qobject_cast<const QGroupBox *>(w))
        return w->minimumSizeHint();
    // Other labels and buttons need their full preferred size.
    return w->sizeHint();
}

// Walks column 0 of every row under parent, depth first, so tree children are checked too. Rows
// whose visual rectangle is invalid are not judged, but their children are still walked.
void entryFaults(const QAbstractItemView *view, const QModelIndex &parent, QStringList *faults)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QRect rect = view->visualRect(index);
        // A right-to-left view lays an entry out from its cell's right edge.
        const int width = view->sizeHintForIndex(index).width();
        // For example, in a right-to-left view a cell spanning 50 to 149 with a 120-wide entry
        // gives left 30 and right 150.
        const int left = view->isRightToLeft() ? rect.right() + 1 - width : rect.left();
        const int right = left + width;
        // right is one past the entry's last pixel, so an entry ending exactly at the viewport's
        // edge passes.
        if (rect.isValid() && (left < 0 || right > view->viewport()->width()))
            *faults << describe(view, index.data().toString())
                           + QStringLiteral(" spans %1 to %2 of %3").arg(left).arg(right).arg(view->viewport()->width());
        entryFaults(view, index, faults);
    }
}

} // namespace

// Uses findChildren, so all descendants are visited. Hidden widgets and those without text are
// skipped and are never added to shown.
QStringList textFaults(QWidget *top, const QStringList &windows)
{
    QStringList faults;
    QList<QWidget *> shown;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        const QString text = textOf(w);
        if (text.isEmpty() || !w->isVisibleTo(top))
            continue;
        QSize needed = neededSize(w);
        // A label named in windows shows only part of a taller text, so only its width is
        // compared.
        if (windows.contains(w->objectName()))
            needed.setHeight(0);
        if (needed.width() > w->width() || needed.height() > w->height())
            faults << describe(w, text) + QStringLiteral(" needs ") + sizeText(needed) + QStringLiteral(", has ")
                          + sizeText(w->size());
        // geometry is in parent coordinates, so comparing it with the parent's own rect tests that
        // the widget lies wholly inside.
        if (!w->parentWidget()->rect().contains(w->geometry()))
            faults << describe(w, text) + QStringLiteral(" reaches out of its parent");
        // Only siblings visited earlier are compared, so each overlapping pair is reported once,
        // under the later widget.
        for (const QWidget *other : qAsConst(shown)) {
            if (other->parentWidget() == w->parentWidget() && other->geometry().intersects(w->geometry()))
                faults << describe(w, text) + QStringLiteral(" lies over ") + describe(other, textOf(other));
        }
        shown << w;
    }
    return faults;
}

QStringList scrollingFaults(QWidget *top)
{
    QStringList faults;
    for (QAbstractScrollArea *area : top->findChildren<QAbstractScrollArea *>()) {
        if (!area->isVisibleTo(top))
            continue;
        // A maximum above zero means the content is wider than the area. The message gives that
        // range.
        if (area->horizontalScrollBar()->maximum() > 0)
            faults << describe(area, QString()) + QStringLiteral(" scrolls sideways by %1")
                                                      .arg(area->horizontalScrollBar()->maximum());
        // Item views also get every entry checked, starting from the view's root index.
        if (auto *view = qobject_cast<QAbstractItemView *>(area))
            entryFaults(view, view->rootIndex(), &faults);
    }
    return faults;
}

