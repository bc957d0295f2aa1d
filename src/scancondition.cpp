#include "scancondition.h"

#include "asyntaxer.h"
#include "msyntaxer.h"

namespace {

// Interim until the condition scanner is written: a parenthesised condition
// up to its closing ")", a bare one up to the next space.
template<class Twin>
void skipCondition(Twin &s)
{
    s.skipSpaces();
    if (s.pos < s.len && s.text.at(s.pos) == QLatin1Char('(')) {
        int open = 0;
        for (; s.pos < s.len; ++s.pos) {
            if (s.text.at(s.pos) == QLatin1Char('('))
                ++open;
            else if (s.text.at(s.pos) == QLatin1Char(')') && --open == 0) {
                ++s.pos;
                return;
            }
        }
        return;
    }
    while (s.pos < s.len && s.text.at(s.pos) != QLatin1Char(' '))
        ++s.pos;
}

} // namespace

void ASyntaxer::checkCondition(bool)
{
    skipCondition(*this);
}

void MSyntaxer::checkCondition(bool)
{
    skipCondition(*this);
}

bool ASyntaxer::isConditionOperator(const QString &)
{
    return false;
}

bool MSyntaxer::isConditionOperator(const QString &)
{
    return false;
}
