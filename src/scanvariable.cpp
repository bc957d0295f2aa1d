#include "scanvariable.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

// Interim until the variable scanners are written: a marker takes the name up
// to its end, the var command the rest of the text.
void Syntaxer::markVariableAtStatement()
{
    while (pos < len && text.at(pos) != QLatin1Char(' '))
        ++pos;
}

void Syntaxer::markVariableInArgs()
{
    while (pos < len && text.at(pos) != QLatin1Char(' ') && text.at(pos) != QLatin1Char(','))
        ++pos;
}

void ASyntaxer::checkVarCommand()
{
    pos = len;
}

void MSyntaxer::checkVarCommand()
{
    pos = len;
}
