#ifndef SCANSTATEMENT_H
#define SCANSTATEMENT_H

class QString;
class Syntaxer;

// Block-body lines and statements. The twins' checkBlockBodyLine and
// checkStatement forward here.
namespace ScanStatement {

// The depth a body line starts from: the line above's, or 1 below a header
// that opened no block, where the body stands all the same (the root
// dispatcher reads such a body so, see bodyBelowBracelessHeader).
int depthAbove(const Syntaxer &s);

// A line inside an open alias, event, raw or CTCP block: its statements one
// after another, until the text ends or a statement closes the block.
template<class Twin>
void blockBodyLine(Twin &s);

// The statement loop of every line that holds statements: from pos, one
// statement after another up to the end of the text or, when blockOpen, up to
// the statement that closes the block the line is in. What is left after that
// is coloured with Debug_Err and reported with trailingMessage.
template<class Twin>
void statementsToEnd(Twin &s, bool blockOpen, const QString &trailingMessage);

// The commands after an alias definition's name or a block header's fields:
// an optional block "{" (a "{" followed by a space or the end of the text),
// then the statement loop, which stops where that block closes.
template<class Twin>
void commandTail(Twin &s, const QString &trailingMessage);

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
