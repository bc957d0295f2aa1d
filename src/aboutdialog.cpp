#include "aboutdialog.h"

#include "colourcontrast.h"
#include "dialogfit.h"
#include "ui_about.h"

#include <QLayout>
#include <QTimer>

namespace {

const QString lineBreak = QStringLiteral("<br />");

// The support text colours its links #0000ff, on the desktop's window colour.
// Where that blue does not read there (a dark desktop), the links take the
// desktop's own link colour, or black or white when that does not read either.
void keepLinksReadable(QLabel *label)
{
    const QLatin1String blue("color:#0000ff");
    const QColor window = label->palette().color(label->backgroundRole());
    if (ColourContrast::ratio(QColor(0, 0, 255), window) >= ColourContrast::readable)
        return;
    const QColor link = ColourContrast::readableOn(label->palette().color(QPalette::Link), window);
    label->setText(label->text().replace(blue, QLatin1String("color:") + link.name()));
}

// The thanks scroller's label stands this far below the top of its band, grows
// upward one pixel a tick and drops its first line when it has grown by ten.
const int thanksTop = 10;
const int thanksRaisedTop = 0;

const QSize drawnSize(300, 300);
const QSize drawnButtonSize(85, 27);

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
    keepLinksReadable(supportLabel);
    thanksHeaderLabel->setText(QStringLiteral("<strong>Special Thanks To:</strong>"));
    thanksLabel->setText(QLatin1String(thanksText));
    okButton->setMinimumSize(drawnButtonSize.expandedTo(okButton->sizeHint()));

    connect(okButton, &QPushButton::clicked, this, &AboutDialog::okClicked);
    DialogFit::keep(this, drawnSize);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::retranslateUi(AboutDialog *dialog)
{
    form->retranslateUi(dialog);
    keepLinksReadable(supportLabel);
}

void AboutDialog::okClicked()
{
    done(0);
}

// The label fills its band below the band layout's top margin, so moving that
// margin moves its top edge and keeps its bottom edge and its width.
void AboutDialog::updateThanksText()
{
    QLayout *band = thanksLabel->parentWidget()->layout();
    QMargins margins = band->contentsMargins();
    margins.setTop(margins.top() - 1);
    if (margins.top() <= thanksRaisedTop) {
        margins.setTop(thanksTop);
        QString text = thanksLabel->text();
        const int next = text.indexOf(lineBreak);
        if (next >= 0)
            thanksLabel->setText(text.remove(0, next + lineBreak.size()));
        else
            thanksTimer->stop();
    }
    band->setContentsMargins(margins);
    band->activate();
}
