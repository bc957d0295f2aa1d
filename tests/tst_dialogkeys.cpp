// The dialogs of the main window from the keyboard alone, each opened the way
// the user opens it: Return presses the button the user expects, the chooser's
// list comes first, and the about box's links can be followed.

#include "aboutdialog.h"
#include "catalogues.h"
#include "configstore.h"
#include "mainwindow.h"
#include "lineeditbtn.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "newprojectdialog.h"
#include "updatedialog.h"
#include "urlrecorder.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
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

// What a screen reader says for the widget: its name, or for a drop-down
// list, whose name here is its current text, what labels it. Lists and
// other scrolled areas are marked as such.
QString spoken(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()); combo && combo->lineEdit() == w)
        w = combo;
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
    QString name = reader->text(QAccessible::Name);
    if (qobject_cast<QComboBox *>(w)) {
        const auto labels = reader->relations(QAccessible::Label);
        name = labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    if (qobject_cast<QAbstractItemView *>(w))
        return QStringLiteral("list: ") + name;
    if (qobject_cast<QAbstractScrollArea *>(w))
        return QStringLiteral("area: ") + name;
    return name;
}

// The names of the stops of Tab from the focus on, once round or until the
// focus leaves the area.
QStringList namesOfStops(QWidget *area)
{
    QStringList names;
    QWidget *first = QApplication::focusWidget();
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !area->isAncestorOf(focus) || (i > 0 && focus == first))
            break;
        names << spoken(focus);
        press(Qt::Key_Tab);
    }
    return names;
}

// Stops that a screen reader would not tell apart from the others or from
// the group they stand in: no name, the group's title, or another stop's
// name. Lists show their entries and need no name, nor do areas that only scroll.
QStringList unnamedStops(QWidget *dialog, const QStringList &names)
{
    QStringList titles;
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>())
        titles << group->title();
    QStringList faults;
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("list: ")) || name.startsWith(QLatin1String("area: ")))
            continue;
        if (name.isEmpty() || titles.contains(name) || names.count(name) > 1)
            faults << QStringLiteral("\"%1\" in %2").arg(name, names.join(QLatin1String(" | ")));
    }
    faults.removeDuplicates();
    return faults;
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
    void optionsStopsNamed_data();
    void optionsStopsNamed();
    void panelStopsNamed_data();
    void panelStopsNamed();
    void listsNamedByTheirLabels();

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

void TestDialogKeys::optionsStopsNamed_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const QString &code : catalogueCodes())
        QTest::addRow("%s", qPrintable(code)) << code;
}

// On every page of Options, in every catalogue, each stop of Tab is told
// apart by a screen reader: the colour buttons and fields by their labels,
// the style boxes that show only a picture by names of their own.
void TestDialogKeys::optionsStopsNamed()
{
    QFETCH(QString, catalogue);
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    MainWindow window;
    showActive(&window);
    DialogScript script;
    QStringList faults;
    script.answerDialog([&](QDialog *dialog) {
        showActive(dialog);
        auto *pages = dialog->findChild<QStackedWidget *>(QStringLiteral("optionsStack"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            dialog->findChild<QWidget *>(QStringLiteral("filter"))->setFocus(Qt::TabFocusReason);
            for (const QString &fault : unnamedStops(dialog, namesOfStops(dialog)))
                faults << pages->widget(page)->objectName() + QStringLiteral(": ") + fault;
        }
        return int(QDialog::Rejected);
    });
    QVERIFY(QMetaObject::invokeMethod(&window, "showOptions")); // Tools > Options, whatever its text here
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDialogKeys::panelStopsNamed_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QByteArray>("opener");
    for (const QString &code : catalogueCodes()) {
        QTest::addRow("%s search", qPrintable(code)) << code << QByteArray("openSearchBox");
        QTest::addRow("%s go-to", qPrintable(code)) << code << QByteArray("showGoto");
    }
}

// The find, replacement and go-to fields are named by their labels.
void TestDialogKeys::panelStopsNamed()
{
    QFETCH(QString, catalogue);
    QFETCH(QByteArray, opener);
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    MainWindow window;
    showActive(&window);
    window.openScriptFile(QFileInfo(fixture.writeFile(QStringLiteral("a.mrc"), QStringLiteral("alias a { echo 1 }\n"))),
                          false, 0);
    MdiChildEditor *editor = window.editors.last();
    QVERIFY(QMetaObject::invokeMethod(editor, opener.constData()));
    QDockWidget *panel = opener == "showGoto" ? editor->gotoPanel() : editor->searchPanel();
    const QStringList names = namesOfStops(panel);
    QVERIFY2(names.size() >= 4, qPrintable(names.join(QLatin1String(" | "))));
    const QStringList faults = unnamedStops(panel, names);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The update dialog's and the new-document chooser's lists are named by the
// texts above them.
void TestDialogKeys::listsNamedByTheirLabels()
{
    MainWindow window;
    showActive(&window);
    UpdateDialog update(&window);
    showActive(&update);
    QCOMPARE(namesOfStops(&update),
             (QStringList{"list: Whats new:", "Check for updates automatically", "Download Page", "Ok"}));
    update.close();

    DialogScript script;
    QStringList chooser;
    script.answerDialog([&](QDialog *dialog) {
        showActive(dialog);
        chooser = namesOfStops(dialog);
        return -1;
    });
    entry(window, QStringLiteral("&New"))->trigger();
    QCOMPARE(chooser, (QStringList{"list: Choose A Tool:", "OK", "Cancel"}));
}

PENDRA_TEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
