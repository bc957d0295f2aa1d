#ifndef REPORTHEADER_H
#define REPORTHEADER_H

#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

// The column header of a report list. A plain header works out its size hint
// (of which the list takes the height) from its titles measured in bold, the
// face of a highlighted section, and measures them again every time it is
// shown, hidden or laid out. A report list highlights no section and paints
// its titles in the header's own font: this header measures each title once in
// that font, so a bold face is loaded only when a column is sized to its title.
// A title with its own font, icon or size is measured as a plain header does.
class ReportHeader : public QHeaderView
{
public:
    // Set up as a tree view sets up its own header.
    explicit ReportHeader(QWidget *parent);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    bool plainTitle(int section) const;
    QSize titleSize(int section) const;

    // Sizes of the titles measured, with the sort indicator's room or without.
    mutable QHash<QString, QSize> measured;
};

#endif // REPORTHEADER_H
