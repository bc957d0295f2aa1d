#include "updatedialog.h"

#include "dialogfit.h"
#include "ui_update.h"
#include "updateserver.h"

#include <QDesktopServices>

namespace {

const QSize drawnSize(414, 271);

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
{
    Ui::UpdateDialog form;
    form.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    headlineLabel = form.label;
    versionLabel = form.label_2;
    autoCheckBox = form.checkBox;
    okButton = form.pushButton;
    downloadButton = form.pushButton_2;
    changesLabel = form.label_3;
    changeList = form.listWidget;

    connect(autoCheckBox, &QCheckBox::toggled, this, &UpdateDialog::cUpdate);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(downloadButton, &QPushButton::clicked, this, &UpdateDialog::openDownloadClicked);
    DialogFit::keep(this, drawnSize);
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::setVersion(QString text)
{
    versionLabel->setText(text);
}

void UpdateDialog::addChange(QString text)
{
    changeList->addItem(text);
}

void UpdateDialog::cUpdate(bool c)
{
    emit checkForUpdate(c);
}

void UpdateDialog::openDownloadClicked()
{
    const QUrl page = updateServerPage();
    if (!page.isEmpty())
        QDesktopServices::openUrl(page);
}
