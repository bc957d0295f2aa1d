/*
 * Accepts only unsigned ASCII digits no greater than top.
 */
#include "gotovalidator.h"

GotoValidator::GotoValidator(int bottom, int top, QObject *parent) : QIntValidator(bottom, top, parent)
{
    setLocale(QLocale::c());
}

QValidator::State GotoValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (input.isEmpty())
        return Intermediate;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    bool ok = false;
    const int n = input.toInt(&ok);
    // toInt fails on overflow, so a digit string too long for int is Invalid, not Intermediate.
    if (!ok || n > top())
        return Invalid;
    return n < bottom() ? Intermediate : Acceptable;
}
