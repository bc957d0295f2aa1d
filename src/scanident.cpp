#include "scanident.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

#include <cstring>

namespace {

// Interim until the identifier scanner is written: the word from the "$" on,
// up to the character before one of the stop characters; pos on its last character.
template<class Twin>
void skipWord(Twin &s, const char *stops)
{
    while (s.pos + 1 < s.len && !strchr(stops, s.text.at(s.pos + 1).toLatin1()))
        ++s.pos;
}

} // namespace

void ASyntaxer::parseIdentifier()
{
    skipWord(*this, " ");
}

void MSyntaxer::parseIdentifier()
{
    skipWord(*this, " ");
}

void ASyntaxer::parseNestedIdentifier(bool *joined, bool)
{
    if (joined)
        *joined = false;
    skipWord(*this, " ,)");
}

void MSyntaxer::parseNestedIdentifier(bool *joined, bool)
{
    if (joined)
        *joined = false;
    skipWord(*this, " ,)");
}
