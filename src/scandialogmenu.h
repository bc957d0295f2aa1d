#ifndef SCANDIALOGMENU_H
#define SCANDIALOGMENU_H

// Dialog and menu bodies. MSyntaxer::checkDialogBodyLine and
// MSyntaxer::checkMenuBodyLine forward here.
class MSyntaxer;

namespace ScanDialogMenu {

void bodyLine(MSyntaxer &s);

} // namespace ScanDialogMenu

#endif // SCANDIALOGMENU_H
