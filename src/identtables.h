#ifndef IDENTTABLES_H
#define IDENTTABLES_H

// The built-in vocabulary of mSL as constant tables. The record layouts are
// those of the plugin interface (pluginapi.h), so built-in rows and plugin
// rows are read alike.

#include "pluginapi.h"

// Identifiers that take parameters, sorted by name, from "$" to "$xor";
// 210 rows, then a row whose name is NULL.
extern const IdentEntry builtinIdents[];
// Names of identifiers used without parameters, from "$active" to "$true";
// 196 names, then NULL. Some also stand in builtinIdents.
extern const char *const builtinIdents2[];
// Command names without the "/", in no particular order; 243 names, then NULL.
extern const char *const builtinCommands[];
// Call signatures for the call tips, from "$" to "$hotlink"; 85 rows, then a
// row whose name is NULL. Every row has at least one signature.
extern const IdentSyntax identSyntaxes[];

// Readers that never go past the slots of a record, even when a plugin's
// record has no NULL where the slots end.

// Number of property names of the entry (at most IDENT_PROP_SLOTS).
inline int propertyCount(const IdentEntry &entry)
{
    int n = 0;
    while (n < IDENT_PROP_SLOTS && entry.props[n])
        ++n;
    return n;
}

// Number of signatures of the row (at most IDENT_SIGNATURE_SLOTS).
inline int signatureCount(const IdentSyntax &syntax)
{
    int n = 0;
    while (n < IDENT_SIGNATURE_SLOTS && syntax.signatures[n].params[0])
        ++n;
    return n;
}

// Number of parameter texts of the signature (at most IDENT_PARAM_SLOTS).
inline int parameterCount(const IdentSignature &signature)
{
    int n = 0;
    while (n < IDENT_PARAM_SLOTS && signature.params[n])
        ++n;
    return n;
}

#endif // IDENTTABLES_H
