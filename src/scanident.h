#ifndef SCANIDENT_H
#define SCANIDENT_H

// Identifiers: "$name", "$name(...)" with their parameters, properties and
// "$&" continuations. The twins' parseIdentifier and parseNestedIdentifier
// forward here.
namespace ScanIdent {

// An identifier at statement level, pos on its "$". Leaves pos on the
// identifier's last character (after a lone "$": past it; after a name without
// parameters: on the character that ended it).
template<class Twin>
void identifier(Twin &s);

// An identifier inside a parameter list, a condition or a value, pos on its
// "$": it also ends at "," and ")" and leaves pos so that the enclosing scan
// meets those next. *joined (when given) tells whether a "$&" joined the next
// line; inReplacement allows regular-expression markers after a call.
template<class Twin>
void nestedIdentifier(Twin &s, bool *joined, bool inReplacement);

} // namespace ScanIdent

#endif // SCANIDENT_H
