#ifndef SCANSTATEMENT_H
#define SCANSTATEMENT_H

class QString;

// Block-body lines and statements. The twins' checkBlockBodyLine and
// checkStatement forward here.
namespace ScanStatement {

// A line inside an open alias, event, raw or CTCP block: its statements one
// after another, until the text ends or a statement closes the block.
template<class Twin>
void blockBodyLine(Twin &s);

// One statement from pos (leading spaces allowed). Returns with pos after it:
// on the space after a separating "|", at the end of the text, or on the space
// before a "}" that ended an inline comment.
template<class Twin>
void statement(Twin &s);

// Whether the keyword text[from .. from+length), lower-cased character by
// character, is one of the built-in command names.
bool isBuiltinCommand(const QString &text, int from, int length);

} // namespace ScanStatement

#endif // SCANSTATEMENT_H
