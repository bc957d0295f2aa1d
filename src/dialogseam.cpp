/*
 * Routes every modal message box, file dialog and dialog run either to a test responder or to the
 * real Qt dialog. Each public helper packs its arguments into a Message or FileRequest and hands
 * it to message or files, which try the matching responder first and otherwise fall back to
 * QMessageBox or QFileDialog. The responders live in file-scope std::function objects: an empty
 * one means the real dialog, and a setter replaces one for every later call.
 */
#include "dialogseam.h"

#include <QDialog>
#include <QFileDialog>

namespace {
// Empty until a setter fills them; setting an empty function brings the real dialogs back.
DialogSeam::MessageResponder messageResponder;
DialogSeam::FileResponder fileResponder;
DialogSeam::DialogResponder dialogResponder;

// The boxes' buttons take their names from the toolkit's own catalogue, which
// the program does not carry. The program's catalogues hold these entries of
// it, so that the buttons of a question speak its language (a prompt to save
// showed "Save", "Discard" and "Cancel" in every language).
const char *const standardButtonNames[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),      QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"), QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};
} // namespace

QMessageBox::StandardButton DialogSeam::message(QWidget *parent, const Message &message)
{
    // The responder answers alone: no box is built, and parent is not passed to it.
    if (messageResponder)
        return messageResponder(message);
    // Critical is the starting value, so the Critical case needs no assignment of its own.
    QMessageBox::Icon icon = QMessageBox::Critical;
    switch (message.kind) {
    case MessageKind::Information:
        icon = QMessageBox::Information;
        break;
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageKind::Question:
        icon = QMessageBox::Question;
        break;
    case MessageKind::Critical:
        break;
    }
    QMessageBox box(icon, message.title, message.text, message.buttons, parent);
    // The texts hold paths and what files and peers said: markup in them is
    // shown, not drawn, unless the program wrote the text as markup.
    box.setTextFormat(message.format);
    box.setDefaultButton(message.defaultButton);
    // exec returns the standard button that was pressed, so the cast hands it back as the answer.
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton DialogSeam::information(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return message(parent, {MessageKind::Information, title, text, buttons, defaultButton});
}

QMessageBox::StandardButton DialogSeam::warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return message(parent, {MessageKind::Warning, title, text, buttons, defaultButton});
}

QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return message(parent, {MessageKind::Question, title, text, buttons, defaultButton});
}

void DialogSeam::informationMarkup(QWidget *parent, const QString &title, const QString &markup)
{
    message(parent, {MessageKind::Information, title, markup, QMessageBox::Ok, QMessageBox::NoButton, Qt::RichText});
}

QMessageBox::StandardButton DialogSeam::critical(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return message(parent, {MessageKind::Critical, title, text, buttons, defaultButton});
}

QStringList DialogSeam::files(QWidget *parent, FileRequest &request)
{
    // The responder gets the request by reference, so for a save it can set selectedFilter to the
    // filter chosen.
    if (fileResponder)
        return fileResponder(request);
    QString single;
    switch (request.kind) {
    case FileKind::OpenMany:
        // The only kind whose dialog already returns a list; cancelling it gives an empty one.
        return QFileDialog::getOpenFileNames(parent, request.caption, request.directory, request.filter);
    case FileKind::Open:
        single = QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
        break;
    case FileKind::Save:
        // The dialog writes the chosen filter straight into the request.
        single = QFileDialog::getSaveFileName(parent, request.caption, request.directory, request.filter,
                                              &request.selectedFilter);
        break;
    case FileKind::Directory:
        single = QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
        break;
    }
    // A cancelled single-file dialog returns an empty string, mapped to the empty list that stands
    // for cancel in the responder contract.
    return single.isEmpty() ? QStringList() : QStringList{single};
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter)
{
    FileRequest request{FileKind::Open, caption, directory, filter, QString()};
    // value(0) turns an empty list, a cancel, back into an empty string.
    return files(parent, request).value(0);
}

QStringList DialogSeam::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter)
{
    FileRequest request{FileKind::OpenMany, caption, directory, filter, QString()};
    return files(parent, request);
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter, QString *selectedFilter)
{
    // The caller's filter seeds the request and is copied back afterwards, cancelled or not, so it
    // ends as the dialog or responder left it.
    FileRequest request{FileKind::Save, caption, directory, filter, selectedFilter ? *selectedFilter : QString()};
    const QString name = files(parent, request).value(0);
    if (selectedFilter)
        *selectedFilter = request.selectedFilter;
    return name;
}

QString DialogSeam::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    // A directory dialog takes no filter, so both filter fields stay empty.
    FileRequest request{FileKind::Directory, caption, directory, QString(), QString()};
    return files(parent, request).value(0);
}

int DialogSeam::exec(QDialog *dialog)
{
    if (dialogResponder)
        return dialogResponder(dialog);
    return dialog->exec();
}

void DialogSeam::setMessageResponder(MessageResponder responder)
{
    messageResponder = std::move(responder);
}

void DialogSeam::setFileResponder(FileResponder responder)
{
    fileResponder = std::move(responder);
}

void DialogSeam::setDialogResponder(DialogResponder responder)
{
    dialogResponder = std::move(responder);
}
