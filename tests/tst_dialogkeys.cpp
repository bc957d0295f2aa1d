// The dialogs of the main window from the keyboard alone, each opened the way
// the user opens it: Return presses the button the user expects, the chooser's
// list comes first, and the about box's links can be followed.

#include "aboutdialog.h"
#include "configstore.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "newprojectdialog.h"
#include "updatedialog.h"
#include "urlrecorder.h"
#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QAction *entry(MainWindow &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

class TestDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void returnConfirmsOptions_data();
    void returnConfirmsOptions();
    void returnClosesTheUpdateDialog();
    void chooserStartsInItsList();
    void aboutLinksFromTheKeyboard();

private:
    WindowFixture fixture;
};

void TestDialogKeys::returnConfirmsOptions_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus"); // object name of the widget that has the focus
    QTest::newRow("General, language") << 0 << "langSelect";
    QTest::newRow("General, filter") << 0 << "filter";
    QTest::newRow("Colors and Fonts, categories") << 1 << "formatList";
    QTest::newRow("Colors and Fonts, size") << 1 << "format_fontsize";
    QTest::newRow("Editor, check box") << 3 << "var_highlight_matches";
    QTest::newRow("Synchronizer, evaluation line") << 5 << "sync_evaluted_text";
}

// Return in a field of any page is OK: the options are stored and the dialog
// closes, and no other button of the page is pressed by it.
void TestDialogKeys::returnConfirmsOptions()
{
    QFETCH(int, page);
    QFETCH(QString, focus);

    MainWindow window;
    showActive(&window);
    editorOptions &= ~SyncOnSave;
    DialogScript script;
    bool closedByReturn = false;
    script.answerDialog([&](QDialog *dialog) {
        showActive(dialog);
        dialog->findChild<QCheckBox *>(QStringLiteral("sync_on_save"))->setChecked(true);
        dialog->findChild<QStackedWidget *>(QStringLiteral("optionsStack"))->setCurrentIndex(page);
        auto *field = dialog->findChild<QWidget *>(focus);
        field->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != field) {
            qWarning("%s takes no focus", qPrintable(focus));
            return int(QDialog::Rejected);
        }
        press(Qt::Key_Return);
        closedByReturn = !dialog->isVisible();
        dialog->close();
        return dialog->result();
    });
    entry(window, QStringLiteral("&Options..."))->trigger();
    QCOMPARE(script.dialogs, QList<QString>{QStringLiteral("options")});
    QVERIFY(closedByReturn);
    QVERIFY(editorOptions & SyncOnSave);
}

// Return closes the update dialog; only its own button opens the download page.
void TestDialogKeys::returnClosesTheUpdateDialog()
{
    MainWindow window;
    showActive(&window);
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    UpdateDialog dialog(&window);
    dialog.addChange(QStringLiteral("a release note"));
    showActive(&dialog);
    QCOMPARE(QApplication::focusWidget(), dialog.changeList);
    press(Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QVERIFY(browser.opened.isEmpty());
}

// File > New: the focus starts in the list of kinds, which the arrows go
// through; Tab then leads to OK.
void TestDialogKeys::chooserStartsInItsList()
{
    MainWindow window;
    showActive(&window);
    DialogScript script;
    QString firstFocus;
    script.answerDialog([&](QDialog *dialog) {
        showActive(dialog);
        auto *chooser = static_cast<NewProjectDialog *>(dialog);
        firstFocus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        press(Qt::Key_Right); // the entries stand side by side
        press(Qt::Key_Tab);
        if (QApplication::focusWidget() != chooser->buttonBox->button(QDialogButtonBox::Ok))
            return -1;
        press(Qt::Key_Return);
        return dialog->isVisible() ? -1 : dialog->result();
    });
    entry(window, QStringLiteral("&New"))->trigger();
    QCOMPARE(firstFocus, QStringLiteral("listWidget"));
    QCOMPARE(window.aliasEditors.size(), 1);
}

// Help > About: the keys start in the support text; Tab goes from link to
// link and Return hands each address to the desktop; then Tab leads to OK.
void TestDialogKeys::aboutLinksFromTheKeyboard()
{
    MainWindow window;
    showActive(&window);
    UrlRecorder chat({QStringLiteral("irc")});
    DialogScript script;
    QStringList stops;
    bool closed = false;
    script.answerDialog([&](QDialog *dialog) {
        showActive(dialog);
        auto *about = static_cast<AboutDialog *>(dialog);
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            stops << (focus == about->supportLabel ? about->supportLabel->selectedText()
                                                  : focus == about->okButton ? QStringLiteral("OK") : QString());
            if (focus != about->okButton)
                press(Qt::Key_Return);
        }
        press(Qt::Key_Return);
        closed = !dialog->isVisible();
        return dialog->result();
    });
    entry(window, QStringLiteral("&About"))->trigger();
    QCOMPARE(stops, (QStringList{"#pendra @ irc.example.org", "#msl @ irc.example.org",
                                 "#scripting @ irc.example.net", "OK"}));
    QCOMPARE(chat.opened, (QList<QUrl>{QUrl(QStringLiteral("irc://irc.example.org/#pendra")),
                                       QUrl(QStringLiteral("irc://irc.example.org/#msl")),
                                       QUrl(QStringLiteral("irc://irc.example.net/#scripting"))}));
    QVERIFY(closed);
}

PENDRA_TEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
