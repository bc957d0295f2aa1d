#include "updatedialog.h"

#include "dialogfit.h"
#include "ui_update.h"
#include "updateserver.h"

#include <QDesktopServices>
#include <QLayout>
#include <QScreen>

namespace {

const QSize drawnSize(414, 271);
// Kept free beside the dialog for its window frame when the version is cut to
// the screen's width.
const int frameStrip = 40;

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
    // A list takes no name from a label beside it: the text above it names it, for a screen reader.
    changeList->setAccessibleName(changesLabel->text());

    connect(autoCheckBox, &QCheckBox::toggled, this, &UpdateDialog::cUpdate);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(downloadButton, &QPushButton::clicked, this, &UpdateDialog::openDownloadClicked);
    DialogFit::keep(this, drawnSize);
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::setVersion(QString text)
{
    // Whatever a server sends, the dialog and its buttons stay on the screen:
    // the version gets the room that the headline leaves there.
    versionLabel->clear();
    QLayout *headlineRow = findChild<QLayout *>(QStringLiteral("headlineRow"));
    headlineRow->invalidate(); // without the version shown before
    const QMargins margins = layout()->contentsMargins();
    const int room = screen()->availableGeometry().width() - frameStrip - margins.left() - margins.right() -
                     headlineRow->minimumSize().width();
    versionLabel->setText(versionLabel->fontMetrics().elidedText(text, Qt::ElideRight, qMax(room, 0)));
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
