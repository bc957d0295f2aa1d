#ifndef SCANBRACES_H
#define SCANBRACES_H

// Braces and comments. The twins' checkRootCommentLine and
// checkBlockCommentLine forward here.
namespace ScanBraces {

// A line inside a "/*" comment opened at root level.
template<class Twin>
void rootCommentLine(Twin &s);

// A line inside a "/*" comment opened inside a block.
template<class Twin>
void blockCommentLine(Twin &s);

} // namespace ScanBraces

#endif // SCANBRACES_H
