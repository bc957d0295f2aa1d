#ifndef NEWPROJECTDIALOG_H
#define NEWPROJECTDIALOG_H

#include <QDialog>
#include <QModelIndex>

class QCloseEvent;
class QDialogButtonBox;
class QKeyEvent;
class QListWidget;

// The kinds of document window File > New can create, as the chooser returns them.
enum class DocumentKind : int {
    RemoteScript = 0,
    AliasScript = 1,
    HashTableViewer = 2,
    DialogDesigner = 3,
};

// Asks which kind of document to create. exec() ends with the DocumentKind value
// of the chosen entry, or with -1 when the user backs out.
class NewProjectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewProjectDialog(QWidget *parent);
    ~NewProjectDialog() override;

    QDialogButtonBox *buttonBox = nullptr;
    QListWidget *listWidget = nullptr;

public slots:
    void cancelBtnClicked();
    // The list's current entry decides, not the index.
    void selectBtnClicked(QModelIndex index);
    void selectBtnClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

#endif // NEWPROJECTDIALOG_H
