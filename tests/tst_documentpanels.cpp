// The go-to and search panels of both script document windows, in a real
// main window at the sizes people run it at, in every catalogue: every text
// of the window shows whole, inside its parent and clear of the others, with
// either panel open, every button that shows only a picture says what it
// does, and the fixed texts of the panels, the mode menu and the toolbar
// speak the interface's language.

#include "catalogues.h"
#include "desktoplook.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "textfaults.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

enum Kind { Remote, AliasFile };

// A main window of the size (empty: maximised) with one document of the kind open.
class OpenedDocument
{
public:
    OpenedDocument(WindowFixture *fixture, Kind kind, const QSize &size)
    {
        if (size.isValid()) {
            main.resize(size);
            main.show();
        } else {
            main.showMaximized();
        }
        const QFileInfo file(fixture->writeFile(QStringLiteral("doc.mrc"), QStringLiteral("alias a { echo 1 }\n")));
        if (kind == Remote) {
            main.openScriptFile(file, false, 0);
            window = main.editors.last();
            view = main.editors.last()->mainView;
            main.editors.last()->pathLabel->setObjectName(QStringLiteral("pathLabel"));
            gotoDock = main.editors.last()->gotoPanel();
            searchDock = main.editors.last()->searchPanel();
        } else {
            main.openAliasFile(file, false, 0);
            window = main.aliasEditors.last();
            view = main.aliasEditors.last()->mainView;
            main.aliasEditors.last()->pathLabel->setObjectName(QStringLiteral("pathLabel"));
            gotoDock = main.aliasEditors.last()->gotoPanel();
            searchDock = main.aliasEditors.last()->searchPanel();
        }
    }
    // Opens a panel as its key does, and lets the window lay itself out.
    void open(const char *slot)
    {
        QVERIFY(QMetaObject::invokeMethod(window, slot));
        settle();
    }
    // A panel that changes its rows asks for a layout of its own after the window's.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The status bar's path label is a window onto the path: it cuts it at
    // its start on purpose, and shows it whole as its tooltip.
    QStringList faults()
    {
        QStringList found;
        for (const QString &fault : textFaults(&main)) {
            if (!fault.startsWith(QLatin1String("QLabel pathLabel ")))
                found << fault;
        }
        return found;
    }

    MainWindow main;
    QMainWindow *window = nullptr;
    QDockWidget *gotoDock = nullptr;
    QDockWidget *searchDock = nullptr;
    MslTextEditor *view = nullptr;
};

// Buttons of the widget with a picture and no text that give a user no tool
// tip, or a screen reader no name.
QStringList unnamedButtons(QWidget *top)
{
    QStringList faults;
    for (QAbstractButton *b : top->findChildren<QAbstractButton *>()) {
        if (b->text().isEmpty() && (b->toolTip().isEmpty() || b->accessibleName() != b->toolTip()))
            faults << QStringLiteral("%1 at %2, %3 of %4 is not named")
                          .arg(QLatin1String(b->metaObject()->className()))
                          .arg(b->x())
                          .arg(b->y())
                          .arg(top->parentWidget()->windowTitle());
    }
    return faults;
}

// The fixed texts the window shows in its toolbar, the menu a right click
// on the toolbar opens (the panels' and the toolbar's titles), its two panels
// and the search mode menu, in the order the window made them; the go-to
// values (numbers) are left out.
QStringList fixedTexts(OpenedDocument *doc)
{
    QStringList texts;
    for (QToolBar *bar : doc->window->findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions())
            texts << action->text();
    }
    const std::unique_ptr<QMenu> barMenu(doc->window->createPopupMenu());
    for (const QAction *action : barMenu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    for (QDockWidget *dock : {doc->gotoDock, doc->searchDock}) {
        for (QLabel *label : dock->widget()->findChildren<QLabel *>()) {
            bool number = false;
            label->text().toInt(&number);
            if (!label->text().isEmpty() && !number)
                texts << label->text();
        }
        for (QAbstractButton *button : dock->widget()->findChildren<QAbstractButton *>()) {
            if (!button->text().isEmpty())
                texts << button->text();
        }
    }
    QTimer::singleShot(0, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            texts << action->text();
        menu->close();
    });
    QMetaObject::invokeMethod(doc->window, "searchSelectionClicked", Q_ARG(QPoint, QPoint(0, 0)));
    return texts;
}

// The row of the go-to panel's grid that holds the widget.
int gridRow(QDockWidget *dock, QWidget *w)
{
    auto *grid = static_cast<QGridLayout *>(dock->widget()->layout());
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
    return row;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestDocumentPanels : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void panelsFit_data();
    void panelsFit();
    void pictureButtonsNamed_data();
    void pictureButtonsNamed();
    void fixedTextsTranslated_data();
    void fixedTextsTranslated();
    void gotoTailFollowsWidth();
    void closeButtonFocus_data();
    void closeButtonFocus();

private:
    WindowFixture fixture;
};

void TestDocumentPanels::panelsFit_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("size");   // of the main window; empty: maximised
    QTest::addColumn<int>("pointSize"); // of the interface font; 0: the test's
    for (const QString &code : catalogueCodes()) {
        for (Kind kind : {Remote, AliasFile}) {
            const char *name = kind == Remote ? "remote" : "alias";
            QTest::addRow("%s %s 1024x600", qPrintable(code), name) << code << kind << QSize(1024, 600) << 0;
            QTest::addRow("%s %s 1280x800", qPrintable(code), name) << code << kind << QSize(1280, 800) << 0;
            QTest::addRow("%s %s maximised", qPrintable(code), name) << code << kind << QSize() << 0;
            QTest::addRow("%s %s 1280x800 15pt", qPrintable(code), name) << code << kind << QSize(1280, 800) << 15;
            QTest::addRow("%s %s maximised 15pt", qPrintable(code), name) << code << kind << QSize() << 15;
        }
    }
}

void TestDocumentPanels::panelsFit()
{
    QFETCH(QString, catalogue);
    QFETCH(Kind, kind);
    QFETCH(QSize, size);
    QFETCH(int, pointSize);

    DesktopLook look(DesktopLook::Light, pointSize);
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    OpenedDocument doc(&fixture, kind, size);
    doc.open("showGoto");
    QVERIFY(doc.gotoDock->isVisible());
    QStringList faults = doc.faults();
    doc.open("openSearchBox");
    QVERIFY(doc.searchDock->isVisible());
    faults += doc.faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (size.isValid())
        QCOMPARE(doc.main.size(), size);
}

void TestDocumentPanels::pictureButtonsNamed_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<Kind>("kind");
    for (const QString &code : catalogueCodes()) {
        QTest::addRow("%s remote", qPrintable(code)) << code << Remote;
        QTest::addRow("%s alias", qPrintable(code)) << code << AliasFile;
    }
}

void TestDocumentPanels::pictureButtonsNamed()
{
    QFETCH(QString, catalogue);
    QFETCH(Kind, kind);

    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    OpenedDocument doc(&fixture, kind, QSize(1280, 800));
    // The close buttons, the find field's mode button, and the pin and highlighter of the remote-script window.
    const int pictures = kind == Remote ? 5 : 3;
    QStringList faults;
    int seen = 0;
    for (QDockWidget *dock : {doc.gotoDock, doc.searchDock}) {
        faults += unnamedButtons(dock->widget());
        for (QAbstractButton *b : dock->widget()->findChildren<QAbstractButton *>())
            seen += b->text().isEmpty();
    }
    QCOMPARE(seen, pictures);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDocumentPanels::fixedTextsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<Kind>("kind");
    for (const QString &code : catalogueCodes()) {
        if (code == QLatin1String("en"))
            continue;
        QTest::addRow("%s remote", qPrintable(code)) << code << Remote;
        QTest::addRow("%s alias", qPrintable(code)) << code << AliasFile;
    }
}

// No fixed text of the window reads as it does in English: each has its
// translation in every catalogue, and none of them is the English text.
void TestDocumentPanels::fixedTextsTranslated()
{
    QFETCH(QString, catalogue);
    QFETCH(Kind, kind);

    QStringList english;
    {
        OpenedDocument doc(&fixture, kind, QSize(1280, 800));
        english = fixedTexts(&doc);
    }
    // The toolbar's actions and title, both panels' titles and every label, button and menu entry.
    QCOMPARE(english.size(), kind == Remote ? 25 : 23);
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    OpenedDocument doc(&fixture, kind, QSize(1280, 800));
    const QStringList shown = fixedTexts(&doc);
    QCOMPARE(shown.size(), english.size());
    QStringList untranslated;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == english.at(i))
            untranslated << english.at(i);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('|'))));
}

// The go-to panel's values go under its field where the document is too
// narrow for one row, and back beside it where it is wide enough again; the
// panel grows by the second row and no more.
void TestDocumentPanels::gotoTailFollowsWidth()
{
    InstalledCatalogue installed(QStringLiteral("fr"));
    QVERIFY(installed.isLoaded());
    OpenedDocument doc(&fixture, Remote, QSize(1280, 800));
    doc.open("showGoto");
    QLabel *furthest = doc.main.editors.last()->furthestLabel;
    QCOMPARE(gridRow(doc.gotoDock, furthest), 0);
    QCOMPARE(doc.gotoDock->maximumHeight(), 50);

    doc.main.resize(1024, 600);
    doc.settle();
    QCOMPARE(gridRow(doc.gotoDock, furthest), 1);
    QVERIFY(doc.gotoDock->maximumHeight() > 50);
    QStringList faults = doc.faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    doc.main.resize(1280, 800);
    doc.settle();
    QCOMPARE(gridRow(doc.gotoDock, furthest), 0);
    QCOMPARE(doc.gotoDock->maximumHeight(), 50);
    faults = doc.faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDocumentPanels::closeButtonFocus_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("opener");
    QTest::newRow("remote search") << Remote << QByteArray("openSearchBox");
    QTest::newRow("remote goto") << Remote << QByteArray("showGoto");
    QTest::newRow("alias search") << AliasFile << QByteArray("openSearchBox");
    QTest::newRow("alias goto") << AliasFile << QByteArray("showGoto");
}

// The panel's close button, like Esc, leaves the keys with the document: the
// next key typed goes into its text.
void TestDocumentPanels::closeButtonFocus()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, opener);
    OpenedDocument doc(&fixture, kind, QSize(1280, 800));
    QApplication::setActiveWindow(&doc.main);
    doc.open(opener.constData());
    QDockWidget *dock = opener == "showGoto" ? doc.gotoDock : doc.searchDock;
    QPushButton *close = nullptr;
    for (QPushButton *b : dock->widget()->findChildren<QPushButton *>()) {
        if (b->text().isEmpty() && !b->isCheckable())
            close = b;
    }
    QVERIFY(close);
    close->setFocus(Qt::MouseFocusReason); // as the click gives it
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dock->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(doc.view->toPlainText().left(2), QStringLiteral("xa"));
}

PENDRA_TEST_MAIN(TestDocumentPanels)
#include "tst_documentpanels.moc"
