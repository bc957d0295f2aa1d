#ifndef SCANCONDITION_H
#define SCANCONDITION_H

class QString;

// Conditions of if, elseif and while statements and of $iif. The twins'
// checkCondition and isConditionOperator forward here.
namespace ScanCondition {

// One condition from pos (spaces before it allowed), bare ("%a == 1") or in
// parentheses; nested is true only for the scanner's own inner conditions.
// Returns with pos on the first character that does not belong to it.
template<class Twin>
void condition(Twin &s, bool nested);

// One of the operator words of a bare condition, in any letter case, with
// one leading "!" allowed.
bool isOperator(const QString &word);

} // namespace ScanCondition

#endif // SCANCONDITION_H
