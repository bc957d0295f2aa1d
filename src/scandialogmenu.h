#ifndef SCANDIALOGMENU_H
#define SCANDIALOGMENU_H

// Dialog and menu bodies. MSyntaxer::checkDialogBodyLine and
// MSyntaxer::checkMenuBodyLine forward here.
class MSyntaxer;

namespace ScanDialogMenu {

// The comment lines of both bodies (";", "/*", rem), tested case-sensitively
// at pos. True when the line is a comment.
bool bodyComment(MSyntaxer &s);

} // namespace ScanDialogMenu

#endif // SCANDIALOGMENU_H
