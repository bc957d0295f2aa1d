#ifndef SCANSTATEMENT_H
#define SCANSTATEMENT_H

// Block-body lines and statements. The twins' checkBlockBodyLine and
// checkStatement forward here.
namespace ScanStatement {

template<class Twin>
void blockBodyLine(Twin &s);

// One statement from pos; returns with pos after it (after a separating "|",
// or at the end of the text).
template<class Twin>
void statement(Twin &s);

} // namespace ScanStatement

#endif // SCANSTATEMENT_H
