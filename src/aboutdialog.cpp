#include "aboutdialog.h"

#include "ui_about.h"

#include <QTimer>

namespace {

const QString lineBreak = QStringLiteral("<br />");

// The thanks scroller's label stands at this top edge, grows upward one pixel a
// tick and drops its first line when it has grown by ten.
const int thanksTop = 190;
const int thanksRaisedTop = 180;

const char *const thanksText = "Everyone who tried the early builds<br />"
                               "The translators - for five languages<br />"
                               "and the patience to redo them<br />"
                               "The mSL scripters who sent scripts<br />"
                               "that broke the checker<br />"
                               "<br />"
                               "And everyone else who has helped.<br />"
                               "<br />"
                               "We are open to ideas! Feel free to give some feedback!";

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , form(new Ui::Dialog)
{
    setWindowTitle(tr("About Pendra"));
    setModal(true);
    setFixedSize(300, 300);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    thanksTimer = new QTimer(this);
    connect(thanksTimer, &QTimer::timeout, this, &AboutDialog::updateThanksText);
    thanksTimer->start(150);

    form->setupUi(this); // the widgets, and the translated texts through retranslateUi
    okButton = form->okButton;
    titleLabel = form->titleLabel;
    versionCaptionLabel = form->versionCaptionLabel;
    versionLabel = form->versionLabel;
    supportLabel = form->supportLabel;
    thanksHeaderLabel = form->thanksHeaderLabel;
    thanksLabel = form->thanksLabel;
    thanksHeaderLabel->setText(QStringLiteral("<strong>Special Thanks To:</strong>"));
    thanksLabel->setText(QLatin1String(thanksText));

    connect(okButton, &QPushButton::clicked, this, &AboutDialog::okClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::retranslateUi(AboutDialog *dialog)
{
    form->retranslateUi(dialog);
}

void AboutDialog::okClicked()
{
    done(0);
}

void AboutDialog::updateThanksText()
{
    QRect geometry = thanksLabel->geometry();
    geometry.setTop(geometry.top() - 1);
    if (geometry.top() <= thanksRaisedTop) {
        geometry.setTop(thanksTop);
        QString text = thanksLabel->text();
        const int next = text.indexOf(lineBreak);
        if (next >= 0)
            thanksLabel->setText(text.remove(0, next + lineBreak.size()));
        else
            thanksTimer->stop();
    }
    thanksLabel->setGeometry(geometry);
}
