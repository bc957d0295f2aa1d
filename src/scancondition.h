#ifndef SCANCONDITION_H
#define SCANCONDITION_H

// Conditions of if, elseif and while statements and of $iif. The twins'
// checkCondition and isConditionOperator forward here.
namespace ScanCondition {
} // namespace ScanCondition

#endif // SCANCONDITION_H
