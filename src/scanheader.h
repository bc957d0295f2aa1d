#ifndef SCANHEADER_H
#define SCANHEADER_H

// Remote block headers and group lines. The MSyntaxer members checkGroupStart,
// checkGroupEnd and check*Header forward here, pos on the "#" or the keyword.
class MSyntaxer;

namespace ScanHeader {

// A header: its keyword, then its fields, then the commands or the "{" that opens the body.
void header(MSyntaxer &s);
void groupLine(MSyntaxer &s);

} // namespace ScanHeader

#endif // SCANHEADER_H
