#include "newprojectdialog.h"

#include "ui_newprojectdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

NewProjectDialog::NewProjectDialog(QWidget *parent)
    : QDialog(parent)
{
    Ui::NewProjectDialog form;
    form.setupUi(this);
    buttonBox = form.buttonBox;
    listWidget = form.listWidget;

    // The entries of the form, in their order.
    const DocumentKind kinds[] = {DocumentKind::RemoteScript, DocumentKind::AliasScript,
                                  DocumentKind::HashTableViewer};
    for (int row = 0; row < listWidget->count(); ++row)
        listWidget->item(row)->setData(Qt::UserRole, int(kinds[row]));
    listWidget->item(0)->setSizeHint(QSize(200, 200));
    // The list keeps the grey of its style sheet whatever the desktop's
    // colours, so its names are dark on it: a dark desktop's light text
    // colour did not show there.
    QPalette names = listWidget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        names.setColor(group, QPalette::Text, Qt::black);
    listWidget->setPalette(names);
    // The heading and the buttons take the room their texts need in the
    // dialog's font (a large interface font needs more than the drawn form).
    form.label->resize(form.label->size().expandedTo(form.label->sizeHint()));
    buttonBox->resize(buttonBox->width(), qMax(buttonBox->height(), buttonBox->sizeHint().height()));

    // The choice is made in the list: the keys start there, not on OK.
    listWidget->setFocus();
    // Named by the heading above it, for a screen reader.
    listWidget->setAccessibleName(form.label->text());

    connect(buttonBox, &QDialogButtonBox::accepted, this, qOverload<>(&NewProjectDialog::selectBtnClicked));
    connect(buttonBox, &QDialogButtonBox::rejected, this, &NewProjectDialog::cancelBtnClicked);
    connect(listWidget, &QListWidget::doubleClicked, this,
            qOverload<QModelIndex>(&NewProjectDialog::selectBtnClicked));
}

NewProjectDialog::~NewProjectDialog() = default;

void NewProjectDialog::cancelBtnClicked()
{
    done(-1);
}

void NewProjectDialog::selectBtnClicked(QModelIndex)
{
    if (QListWidgetItem *item = listWidget->currentItem())
        done(item->data(Qt::UserRole).toInt());
}

void NewProjectDialog::selectBtnClicked()
{
    selectBtnClicked(QModelIndex());
}

// Escape backs out; no other key reaching the dialog itself does anything, so
// Return in the list never presses the default button.
void NewProjectDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        done(-1);
    event->accept();
}

void NewProjectDialog::closeEvent(QCloseEvent *event)
{
    done(-1);
    event->accept();
}
