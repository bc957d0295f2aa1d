#ifndef SCANIDENT_H
#define SCANIDENT_H

// Identifiers: "$name", "$name(...)" with their parameters, properties and
// "$&" continuations. The twins' parseIdentifier and parseNestedIdentifier
// forward here.
namespace ScanIdent {
} // namespace ScanIdent

#endif // SCANIDENT_H
