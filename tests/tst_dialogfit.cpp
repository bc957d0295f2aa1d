// Every dialog of the program, in every catalogue, at the size it starts at:
// no text of a label, button, check box, radio button, group title or list
// entry is cut, reaches out of its parent or lies over another, and nothing
// needs a horizontal scroll bar. A dialog drawn at a fixed size takes that
// size as its smallest, and starts there when its contents fit.

#include "aboutdialog.h"
#include "catalogues.h"
#include "newprojectdialog.h"
#include "options.h"
#include "testsupport.h"
#include "textfaults.h"
#include "themestore.h"
#include "updatedialog.h"
#include "wizard_codecleanup.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// The dialog as the program makes it, with what a run gives it before it is shown.
std::unique_ptr<QDialog> makeDialog(const QString &name)
{
    if (name == QLatin1String("update")) {
        auto dialog = std::make_unique<UpdateDialog>(nullptr);
        dialog->setVersion(QStringLiteral("0.4.0.137"));
        dialog->addChange(QStringLiteral("The about box fits its text."));
        return dialog;
    }
    if (name == QLatin1String("about"))
        return std::make_unique<AboutDialog>(nullptr);
    if (name == QLatin1String("chooser"))
        return std::make_unique<NewProjectDialog>(nullptr);
    if (name == QLatin1String("cleanup"))
        return std::make_unique<wizard_codecleanup>(nullptr);
    return std::make_unique<options>(nullptr);
}

// Shows the options page of that object name; with underlined, a category
// with an underline is chosen, so that the page shows its Underline group too.
void showOptionsPage(QDialog *dialog, const QString &page, bool underlined)
{
    auto *stack = dialog->findChild<QStackedWidget *>(QStringLiteral("optionsStack"));
    stack->setCurrentWidget(stack->findChild<QWidget *>(page));
    dialog->findChild<QTreeWidget *>(QStringLiteral("optionsTree"))->expandAll();
    if (underlined) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("formatList"));
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->font().underline()) {
                list->setCurrentRow(row);
                break;
            }
        }
    }
    QCoreApplication::processEvents();
}

} // namespace

class TestDialogFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fits_data();
    void fits();

private:
    QList<QFont> fonts;
};

void TestDialogFit::initTestCase()
{
    initFormatNames();
    loadThemeFormats();
    QVERIFY(catalogueCodes().size() >= 6);
    // The font the test platform gives, the one an X desktop without
    // settings of its own gives the program on this machine, and a large
    // interface font as people who need one set it.
    fonts = {QApplication::font(), QFont(QStringLiteral("Sans Serif"), 9), QFont(QStringLiteral("Sans Serif"), 15)};
    QVERIFY(fonts.first().pointSize() != 9);
}

void TestDialogFit::init()
{
    QApplication::setFont(fonts.first());
}

void TestDialogFit::fits_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");        // of the options dialog
    QTest::addColumn<bool>("underlined");     // the Colors and Fonts page with its Underline group
    QTest::addColumn<QSize>("drawn");         // the size the form was drawn at; empty: it sizes itself
    QTest::addColumn<QStringList>("windows"); // labels that show a window onto a longer text

    const QSize optionsSize(712, 473);
    for (const QString &code : catalogueCodes()) {
        for (const QFont &font : qAsConst(fonts)) {
            const auto row = [&code, &font](const char *name) -> QTestData & {
                return QTest::addRow("%s %dpt %s", qPrintable(code), font.pointSize(), name) << code << font;
            };
            row("update") << "update" << "" << false << QSize(414, 271) << QStringList();
            row("about") << "about" << "" << false << QSize(300, 300) << QStringList{"thanksLabel"};
            row("chooser") << "chooser" << "" << false << QSize() << QStringList();
            row("cleanup") << "cleanup" << "" << false << QSize() << QStringList();
            for (const char *page : {"General", "ColorsAndFonts", "AutoComplete", "Editor", "page", "Synchronizer"})
                row(page) << "options" << page << false << optionsSize << QStringList();
            row("ColorsAndFonts underlined") << "options" << "ColorsAndFonts" << true << optionsSize
                                             << QStringList();
        }
    }
}

void TestDialogFit::fits()
{
    QFETCH(QString, catalogue);
    QFETCH(QFont, font);
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(bool, underlined);
    QFETCH(QSize, drawn);
    QFETCH(QStringList, windows);

    QApplication::setFont(font);
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    std::unique_ptr<QDialog> shown = makeDialog(dialog);
    shown->show();
    if (!page.isEmpty())
        showOptionsPage(shown.get(), page, underlined);
    if (underlined)
        QVERIFY(shown->findChild<QWidget *>(QStringLiteral("format_underline_container"))->isVisible());

    const QStringList faults = textFaults(shown.get(), windows) + scrollingFaults(shown.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (drawn.isValid()) {
        QCOMPARE(shown->minimumSize().expandedTo(drawn), shown->minimumSize());
        QCOMPARE(shown->size(), shown->minimumSize());
    }
}

PENDRA_TEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
