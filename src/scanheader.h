#ifndef SCANHEADER_H
#define SCANHEADER_H

// Remote block headers and group lines. The MSyntaxer members checkGroupStart,
// checkGroupEnd, checkOnLevel and check*Header forward here, pos on the "#" or
// the keyword.
class MSyntaxer;

namespace ScanHeader {

// A group line: the "#" with the group name, then one of the two accepted
// modifiers (the second may be null).
struct GroupWords {
    const char *first;
    const char *second;
    const char *missingMessage;
    const char *unknownMessage;
};
void groupLine(MSyntaxer &s, const GroupWords &words);

} // namespace ScanHeader

#endif // SCANHEADER_H
