#ifndef SCANVARIABLE_H
#define SCANVARIABLE_H

// %variables and the var command. Syntaxer's markers and the twins'
// checkVarCommand forward here.
namespace ScanVariable {

// The var command from its command word (pos on its first character) to the
// end of the statement: switches, declared names and their values. Returns
// with pos on a "}" that ends it, or after handing the rest of the line to
// checkStatement.
template<class Twin>
void varCommand(Twin &s);

} // namespace ScanVariable

#endif // SCANVARIABLE_H
