#ifndef SCANBRACES_H
#define SCANBRACES_H

// Braces and comments. The twins' checkBraces, checkInlineComment,
// checkRootCommentLine and checkBlockCommentLine forward here.
namespace ScanBraces {

// The rest of a statement after its first word (or from a "}" statement):
// block braces, the "|" separator, identifiers and variables. Returns with pos
// on the space after a separating "|", or at the end of the text.
template<class Twin>
void braces(Twin &s);

// A ";" or rem comment that is not the first statement of a body line, pos on
// its first character. Returns with pos on the space after a separating "|",
// on the space before a "}" token that ends it, or at the end of the text.
template<class Twin>
void inlineComment(Twin &s);

// A line inside a "/*" comment opened at root level.
template<class Twin>
void rootCommentLine(Twin &s);

// A line inside a "/*" comment opened inside a block.
template<class Twin>
void blockCommentLine(Twin &s);

} // namespace ScanBraces

#endif // SCANBRACES_H
