#include "scanheader.h"

#include "msyntaxer.h"

namespace ScanHeader {

// Header fields are not yet told apart: past the keyword, the header is read
// as statements, which is where its opening brace and commands are met.
void header(MSyntaxer &s)
{
    while (s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' '))
        ++s.pos;
    s.firstStatement = 0;
    while (s.pos < s.len) {
        const int before = s.pos;
        s.checkStatement();
        if (s.pos == before)
            ++s.pos;
    }
}

void groupLine(MSyntaxer &s)
{
    s.pos = s.len;
}

} // namespace ScanHeader

void MSyntaxer::checkGroupStart()
{
    ScanHeader::groupLine(*this);
}

void MSyntaxer::checkGroupEnd()
{
    ScanHeader::groupLine(*this);
}

void MSyntaxer::checkAliasHeader()
{
    ScanHeader::header(*this);
}

void MSyntaxer::checkDialogHeader()
{
    ScanHeader::header(*this);
}

void MSyntaxer::checkOnHeader()
{
    ScanHeader::header(*this);
}

void MSyntaxer::checkMenuHeader()
{
    ScanHeader::header(*this);
}

void MSyntaxer::checkRawHeader()
{
    ScanHeader::header(*this);
}

void MSyntaxer::checkCtcpHeader()
{
    ScanHeader::header(*this);
}
