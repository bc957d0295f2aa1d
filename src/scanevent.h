#ifndef SCANEVENT_H
#define SCANEVENT_H

#include <QString>

// The fields of on-event headers, and the field rules that the raw and ctcp
// headers share with them. MSyntaxer::checkOnEventParams and
// MSyntaxer::checkMatchtextIdentifier forward here.
class MSyntaxer;

namespace ScanEvent {

// A field: the text from start up to, not including, the next ":" at end.
struct Field {
    int start = 0;
    int end = -1; // position of the ":" that ends the field; -1 when none follows
    bool missing() const { return end < 0; }
    int length() const { return end - start; }
};

// The field that begins at pos.
Field fieldAt(const MSyntaxer &s);

// A field written as a variable or an identifier call, pos on its first
// character: a "%" field without spaces is recorded as a variable, one with a
// space is reported with message; a field starting with "$(" goes to the
// identifier check. Returns false when the field is neither (nothing was done).
// pos is where it was on entry.
bool variableOrCall(MSyntaxer &s, const QString &field, int fieldStart, const QString &message);

// The wildcard rules of a target list (the "*", "?" and "#" items) shared by the
// text events and ctcp headers. Findings stand just after the field's ":";
// pos is left there.
void targetWildcards(MSyntaxer &s, const QString &field, const Field &at);

// The event's group in the event table (1 to 14), 0 for an unknown name; name
// is lower case.
int eventGroup(const QString &name);

} // namespace ScanEvent

#endif // SCANEVENT_H
