#ifndef SCANVARIABLE_H
#define SCANVARIABLE_H

// %variables and the var command. Syntaxer's markers and the twins'
// checkVarCommand forward here.
namespace ScanVariable {
} // namespace ScanVariable

#endif // SCANVARIABLE_H
