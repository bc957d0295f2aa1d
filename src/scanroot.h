#ifndef SCANROOT_H
#define SCANROOT_H

// Root and continuation dispatch, and the alias-file definition line. The
// twins' checkRootLine, checkContinuation and checkAliasLine forward here.
namespace ScanRoot {

// The comment tests every root line starts with (";", "/*", "*/", rem), at pos.
// Returns true when one of them took the line.
template<class Twin>
bool rootComment(Twin &s);

template<class Twin>
void continuation(Twin &s);

} // namespace ScanRoot

#endif // SCANROOT_H
