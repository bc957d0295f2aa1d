#ifndef SCANDIALOGMENU_H
#define SCANDIALOGMENU_H

// Dialog and menu bodies. MSyntaxer::checkDialogBodyLine and
// MSyntaxer::checkMenuBodyLine forward here.
class MSyntaxer;
class QString;

namespace ScanDialogMenu {

// The comment lines of both bodies (";", "/*", rem), tested case-sensitively
// at pos. True when the line is a comment.
bool bodyComment(MSyntaxer &s);

// True when text[from, to) ends in a "$&" followed by nothing but spaces: read
// alone, such a piece would continue onto the next line. A menu label, read
// on the line cut at its ":", keeps that ":" then, so the "$&" is followed by
// more text as it is in the line.
bool endsInContinuation(const QString &text, int from, int to);

} // namespace ScanDialogMenu

#endif // SCANDIALOGMENU_H
