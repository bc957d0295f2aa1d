#ifndef IDENTCHECK_H
#define IDENTCHECK_H

// Look-ups over the built-in tables (identtables.h) and the identifier lists
// of the loaded plugins (plugindll.h).

#include "pluginapi.h"

#include <QString>

// The verdict of checkIdentifier.
enum IdentCheck {
    IdentUnknown = 0,        // no table holds the name
    IdentOk = 1,
    IdentTooFewParams = 2,
    IdentTooManyParams = 3,
    IdentBadParamParity = 4, // an odd count where an even one is needed, or the reverse
    IdentBadProperty = 5,    // a property the identifier does not have
};

// True when the NUL-terminated strings are equal once the bytes A-Z are read
// as a-z; every other byte, 0x80 and above included, must match exactly.
bool equalsNoCase(const char *a, const char *b);

// The built-in command names, a NULL-ended array (builtinCommands).
const char *const *commandList();

// The parameter rule for the name ("$" included), compared ignoring case: the
// first row of builtinIdents, else the first record of the plugins' identifier
// lists in load order; nullptr when none has it.
const IdentEntry *findIdentEntry(const QString &name);

// The call signatures for the name, compared ignoring case: the first row of
// identSyntaxes, else the first record of the plugins' signature lists in load
// order; nullptr when none has it.
const IdentSyntax *findIdentSyntax(const QString &name);

// How much a parameter count says: the number of parameters, or the least
// number (a parameter written with "[ ]" evaluation brackets may stand for
// several once evaluated).
enum class CountKnown { Exactly, AtLeast };

// Checks one identifier use: `name` with "$", `paramCount` parameters and the
// property without its "." (empty when there is none). A name that starts
// with "$$" loses its first "$" in the caller's string before the look-up.
// The rule is the one findIdentEntry gives; the counts are checked before the
// property, and an empty property always passes. A count known only AtLeast
// is checked against the most parameters alone.
IdentCheck checkIdentifier(QString &name, unsigned int paramCount, QString property,
                           CountKnown count = CountKnown::Exactly);

#endif // IDENTCHECK_H
