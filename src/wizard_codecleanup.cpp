/*
 * Builds the designer form onto the dialog and fixes its size to the layout's size hint.
 */
#include "wizard_codecleanup.h"

#include "ui_wizard_codecleanup.h"

wizard_codecleanup::wizard_codecleanup(QWidget *parent) : QDialog(parent), ui(new Ui::wizard_codecleanup)
{
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

wizard_codecleanup::~wizard_codecleanup()
{
    delete ui;
}
