#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// Tells of a newer release: its version and release notes, a button to the
// update server's page and the switch of the start-up check. Its texts are
// fixed; it is at least the size its form was drawn at, and larger where the
// fonts it is shown in need more.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent);
    ~UpdateDialog() override;

    // The new version, shown as plain text; the dialog grows to hold it, up
    // to the width of its screen, where the text is cut short with an ellipsis.
    void setVersion(QString text);
    // Appends one release note to the list.
    void addChange(QString text);

    QLabel *headlineLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QCheckBox *autoCheckBox = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *downloadButton = nullptr;
    QLabel *changesLabel = nullptr;
    QListWidget *changeList = nullptr;

signals:
    void checkForUpdate(bool isChecked);

public slots:
    void cUpdate(bool c);
    // Opens the update server's page in the web browser; the dialog stays open.
    void openDownloadClicked();
};

#endif // UPDATEDIALOG_H
