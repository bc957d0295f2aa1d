#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "dialogseam.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

class QToolBar;

// Redirects every user-scope INI settings file into a temporary folder for as
// long as it lives, so no test reads or writes the user's real settings.
class SettingsSandbox
{
public:
    SettingsSandbox();
    ~SettingsSandbox();
    QString path() const { return dir.path(); }
    // Deletes every settings file written so far.
    void clear();

private:
    QTemporaryDir dir;
};

// Answers the program's modal prompts from queues, in order, and records every
// prompt it was asked. A prompt with an empty queue answers "cancel" (Cancel,
// an empty file list, QDialog::Rejected) and is still recorded.
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();

    void answerMessage(QMessageBox::StandardButton button) { messageAnswers.enqueue(button); }
    void answerFiles(const QStringList &paths) { fileAnswers.enqueue(paths); }
    void answerFile(const QString &path) { fileAnswers.enqueue(QStringList{path}); }
    // The filter the next save dialog is left with (else the one it starts with).
    void chooseFilter(const QString &filter) { filterAnswers.enqueue(filter); }
    // The function is called with the dialog before it would run and returns its result code.
    void answerDialog(std::function<int(QDialog *)> answer) { dialogAnswers.enqueue(std::move(answer)); }

    QList<DialogSeam::Message> messages;
    QList<DialogSeam::FileRequest> fileRequests;
    QList<QString> dialogs; // class names of the dialogs that were run

private:
    QQueue<QMessageBox::StandardButton> messageAnswers;
    QQueue<QStringList> fileAnswers;
    QQueue<QString> filterAnswers;
    QQueue<std::function<int(QDialog *)>> dialogAnswers;
};

namespace TestSupport {
// Prepares the process for a test: offscreen platform, embedded resources,
// a settings sandbox that lasts for the whole run.
void prepareProcess();
QString sourcePath(const QString &relative);
// A file's bytes, or "<unreadable>" when it cannot be opened.
QByteArray readFile(const QString &path);
// Writes the bytes as the whole file; false when that failed.
bool writeFile(const QString &path, const QByteArray &bytes);
// Tears the toolbar off as a user does: pressed on its handle, dragged far
// outside its window and released there.
void dragToolBarAway(QToolBar *toolbar);
} // namespace TestSupport

// Like QTEST_MAIN, with the process prepared first.
#define PENDRA_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestSupport::prepareProcess();                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#endif // TESTSUPPORT_H
