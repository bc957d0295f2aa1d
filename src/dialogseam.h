#ifndef DIALOGSEAM_H
#define DIALOGSEAM_H

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// Every modal message box, file dialog and dialog run of the program goes
// through here, so that tests can answer them without a person. Without a
// responder each call shows the real modal dialog; message boxes show their
// text as plain text, but for those the program writes as markup.
class DialogSeam
{
public:
    enum class MessageKind { Information, Warning, Question, Critical };
    struct Message {
        MessageKind kind;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        Qt::TextFormat format = Qt::PlainText;
    };
    enum class FileKind { Open, OpenMany, Save, Directory };
    struct FileRequest {
        FileKind kind;
        QString caption;
        QString directory;
        QString filter;
        // The filter the dialog starts with; a save's responder may set it to
        // the one the user chose.
        QString selectedFilter;
    };

    using MessageResponder = std::function<QMessageBox::StandardButton(const Message &)>;
    // Returns the chosen paths; an empty list means the dialog was cancelled.
    using FileResponder = std::function<QStringList(FileRequest &)>;
    // Answers QDialog::exec() for a dialog that is about to run modally.
    using DialogResponder = std::function<int(QDialog *)>;

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // An information box with the OK button whose text is markup, drawn as such;
    // what the markup holds from outside must be escaped by the caller.
    static void informationMarkup(QWidget *parent, const QString &title, const QString &markup);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter);
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                        const QString &filter);
    // With selectedFilter, the dialog starts with that filter and it is set
    // to the filter chosen.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter, QString *selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory);

    // Runs a dialog modally and returns its result code.
    static int exec(QDialog *dialog);

    static void setMessageResponder(MessageResponder responder);
    static void setFileResponder(FileResponder responder);
    static void setDialogResponder(DialogResponder responder);

private:
    static QMessageBox::StandardButton message(QWidget *parent, const Message &message);
    static QStringList files(QWidget *parent, FileRequest &request);
};

#endif // DIALOGSEAM_H
