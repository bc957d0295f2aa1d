#include "scandialogmenu.h"

#include "msyntaxer.h"

namespace ScanDialogMenu {

// Body lines are not yet read item by item: they carry the block on and count
// its braces, and the line whose last brace closes ends the block.
void bodyLine(MSyntaxer &s)
{
    s.curData->depth = s.prevData->depth;
    s.curData->kind = s.prevData->kind;
    while (s.pos < s.len) {
        const int before = s.pos;
        s.checkStatement();
        if (s.pos == before)
            ++s.pos;
    }
    if (s.curData->depth == 0)
        s.curData->kind = Root;
}

} // namespace ScanDialogMenu

void MSyntaxer::checkDialogBodyLine()
{
    ScanDialogMenu::bodyLine(*this);
}

void MSyntaxer::checkMenuBodyLine()
{
    ScanDialogMenu::bodyLine(*this);
}
