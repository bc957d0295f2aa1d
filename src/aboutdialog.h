#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace Ui {
class Dialog;
}

// Help > About: the product's name and version, where to get support, and a
// list of thanks that creeps upward and drops its first line every 1.5 seconds
// until only its last line is left. It is at least the size its form was drawn
// at, larger where the fonts it is shown in need more, and can be made larger.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent);
    ~AboutDialog() override;

    // Sets the five translated texts (context "Dialog"); the thanks stay as they are.
    void retranslateUi(AboutDialog *dialog);

    QPushButton *okButton = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *versionCaptionLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QLabel *supportLabel = nullptr;
    QLabel *thanksHeaderLabel = nullptr;
    QLabel *thanksLabel = nullptr;
    QTimer *thanksTimer = nullptr;

public slots:
    void okClicked();
    // One step of the thanks scroller, every 150 ms.
    void updateThanksText();

private:
    std::unique_ptr<Ui::Dialog> form;
};

#endif // ABOUTDIALOG_H
