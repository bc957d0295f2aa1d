#ifndef PLAINTOOLTIP_H
#define PLAINTOOLTIP_H

#include <QString>

// A tooltip draws its text as markup whenever the text looks like markup: a
// path or a line from mIRC holding "<b>" or "&lt;" lost those characters and
// changed its look. Gives the text for a tooltip that shows it as it is, every
// character and space in its place; a text that does not look like markup is
// given back unchanged.
QString plainToolTip(const QString &text);

#endif // PLAINTOOLTIP_H
