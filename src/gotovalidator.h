#ifndef GOTOVALIDATOR_H
#define GOTOVALIDATOR_H

#include <QIntValidator>

// The go-to field's validator: plain ASCII digits only (no sign, no group
// separators, whatever the user's locale), and never a number above the top.
// A number below the bottom (such as "0") stays intermediate.
class GotoValidator : public QIntValidator
{
    Q_OBJECT

public:
    GotoValidator(int bottom, int top, QObject *parent);

    State validate(QString &input, int &pos) const override;
};

#endif // GOTOVALIDATOR_H
