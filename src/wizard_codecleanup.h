#ifndef WIZARD_CODECLEANUP_H
#define WIZARD_CODECLEANUP_H

#include <QDialog>

namespace Ui {
class wizard_codecleanup;
}

// The code clean-up's option dialog: a fixed-size form with OK and Cancel.
class wizard_codecleanup : public QDialog
{
    Q_OBJECT

public:
    explicit wizard_codecleanup(QWidget *parent);
    ~wizard_codecleanup() override;

    Ui::wizard_codecleanup *ui;
};

#endif // WIZARD_CODECLEANUP_H
