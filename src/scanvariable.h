#ifndef SCANVARIABLE_H
#define SCANVARIABLE_H

// %variables and the var command. Syntaxer's markers and the twins'
// checkVarCommand forward here.
namespace ScanVariable {

// The var command from its command word (pos on its first character) to the
// end of the statement: switches, declared names and their values. Returns
// false with pos on a "}" that ends it, or true with pos where the next
// statement starts (after a "|", or at the end of the text): the statement
// loop goes on from there instead of nesting one call per "var ... |".
template<class Twin>
bool varCommand(Twin &s);

} // namespace ScanVariable

#endif // SCANVARIABLE_H
