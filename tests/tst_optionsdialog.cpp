// The Options dialog: its pages, the filter, what it loads from the
// configuration, what OK writes back and that every other way out writes
// nothing and gives the stored theme back.

#include "configstore.h"
#include "linenumberbar.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "options.h"
#include "optionsdriver.h"
#include "tabwidget.h"
#include "testsupport.h"
#include "themestore.h"
#include "writefailures.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using OptionsDriver::chooseEntry;
using OptionsDriver::control;

namespace {

// Asks QSettings which file it would use for an INI store in user scope under the given
// organisation and application. The object is built only to read fileName, so nothing is read or
// written here, and the path is the same for every caller that passes the same two names.
QString settingsFile(const QString &organisation, const QString &application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application).fileName();
}

// The options file, under organisation Pendra. exitsWriteNothing reads its bytes before and after
// the dialog, and the two must match.
const QString optionsPath()
{
    return settingsFile(QStringLiteral("Pendra"), QStringLiteral("settings"));
}
// The theme file. It sits in the Pendra/Theme folder, and unstoredThemeIsNotShown replaces that
// folder with a plain file so that no write can land in it.
const QString themePath()
{
    return settingsFile(QStringLiteral("Pendra/Theme"), QStringLiteral("formatting"));
}
// The language file. It shares the Theme folder with the theme file, so blocking that folder
// affects both.
const QString languagePath()
{
    return settingsFile(QStringLiteral("Pendra/Theme"), QStringLiteral("language"));
}

// Reads a whole file for a byte comparison. A file that cannot be opened yields the marker
// "(absent)". A file missing both times therefore compares equal, and one that appears in between
// compares unequal.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

// Walks the whole tree, children included, depth first. It matches the English name kept in each
// item's UserRole data, not the shown text, so lookups still work when MarkingTranslator has
// changed the texts. It gives null when no item carries that name.
QTreeWidgetItem *treeItem(QWidget *dialog, const QString &englishName)
{
    for (QTreeWidgetItemIterator it(control<QTreeWidget>(dialog, "optionsTree")); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == englishName)
            return *it;
    }
    return nullptr;
}

// Collects the UserRole names of the top-level items that are not hidden, in tree order. Children
// are never looked at, so the filter tests compare only top-level results.
QStringList shownTopLevelItems(QTreeWidget *tree)
{
    QStringList shown;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->isHidden())
            shown << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    }
    return shown;
}

// An item counts only if it has children, so leaves never fail the check. A tree with no parents
// at all gives true.
bool everyParentExpanded(QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            return false;
    }
    return true;
}

// The stacked widget's page index is how the tests see which page a tree selection has brought up.
int currentPage(QWidget *dialog)
{
    return control<QStackedWidget>(dialog, "optionsStack")->currentIndex();
}

// Marks every text of the dialog's own context, as a catalogue of another
// language would change it.
class MarkingTranslator : public QTranslator
{
public:
    // Only the "options" context with a non-empty source text is wrapped. For example,
    // "Synchronizer" becomes «Synchronizer». An empty QString tells Qt to keep the source text, so
    // every other context stays English.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "options") != 0 || !sourceText || !*sourceText)
            return QString();
        return QStringLiteral("«%1»").arg(QString::fromUtf8(sourceText));
    }
    // No catalogue is loaded, so the base class would report the translator as empty. Overriding
    // it keeps the translator from being treated as holding nothing.
    bool isEmpty() const override { return false; }
};

// A word with every bit set, including those above the known flags. Any write that drops an
// unknown bit then shows up as a difference.
const quint32 allBits = 0xFFFFFFFFu;

// The pixels of an area drawn in light ink (yellow), in dark ink (near black)
// and in the paper's own colour.
struct Inks {
    // Pixels that match none of the three tests, such as blended edge pixels, are counted nowhere.
    // The three totals therefore need not add up to the area.
    int light = 0;
    int dark = 0;
    int paper = 0;
};

// Converts to RGB32 so that each pixelColor is opaque and compares exactly with the paper colour.
// The loops include the right and bottom edges, since QRect treats those as inside.
Inks inksIn(const QImage &drawn, const QRect &area, const QColor &paper)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    Inks inks;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Paper is tested first and by exact equality, so a paper pixel is never also counted
            // as ink. Light means red above 120, green above 100 and blue below 90; the test ink
            // (250, 200, 0) passes this. Dark means every channel below 40.
            if (pixel == paper)
                ++inks.paper;
            else if (pixel.red() > 120 && pixel.green() > 100 && pixel.blue() < 90)
                ++inks.light;
            else if (qMax(pixel.red(), qMax(pixel.green(), pixel.blue())) < 40)
                ++inks.dark;
        }
    }
    return inks;
}

} // namespace

// Each test builds its own options dialog, or opens one through the main window, on the single
// window this class holds. Globals such as editorOptions, themeFormats and evalLine are shared
// with the code under test.
class TestOptionsDialog : public QObject
{
    Q_OBJECT

private:
    // Cleared before every test, so that each starts with no stored options, theme or language.
    SettingsSandbox sandbox;
    // Created in initTestCase and released in cleanupTestCase. window is taken from it, so window
    // is only used between those two calls.
    std::unique_ptr<OptionsDriver::Host> host;
    MainWindow *window = nullptr;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void construction();
    void pageSwitch_data();
    void pageSwitch();
    void pageSwitchUnderTranslation();
    void filter_data();
    void filter();
    void optionBits_data();
    void optionBits();
    void language_data();
    void language();
    void languageNoticeOnEveryUserChange();
    void pasteMinimum_data();
    void pasteMinimum();
    void evalLineStoredUnaltered_data();
    void evalLineStoredUnaltered();
    void exitsWriteNothing_data();
    void exitsWriteNothing();
    void okFromTheToolsEntry();
    void plainTextInTheThemeColours_data();
    void plainTextInTheThemeColours();
    void everyViewTakesTheTheme_data();
    void everyViewTakesTheTheme();
    void unstoredThemeIsNotShown_data();
    void unstoredThemeIsNotShown();
    void cancelledEditsLeaveNoColours();
    void largeLooksKeepTheDialogOnTheScreen();
};

// Runs once, so the main window outlives every test. Tests that open documents close them again
// through closeAllFiles in a scope guard.
void TestOptionsDialog::initTestCase()
{
    host.reset(new OptionsDriver::Host);
    window = host->window();
}

// Clears the sandbox first, so the two loads read empty stores. Every test then starts from the
// defaults those loads give, such as an evalLine of "$ddename" and a paste minimum of 5.
void TestOptionsDialog::init()
{
    sandbox.clear();
    loadThemeFormats();
    loadOptions();
}

void TestOptionsDialog::cleanupTestCase()
{
    host.reset();
}

// Checks the dialog as built, before any user input: its size, its modality, the order of its
// pages, the tree layout, which tree items can be reached, and the initial state of a few
// controls.
void TestOptionsDialog::construction()
{
    options dialog(window);
    QCOMPARE(dialog.parent(), window);
    QCOMPARE(dialog.objectName(), QStringLiteral("options"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    // The drawn 712 x 473 is the smallest size; the dialog starts at the
    // smallest size its pages fit in: wider for the Auto-Complete page, as tall as drawn.
    QCOMPARE(dialog.minimumSize().expandedTo(QSize(712, 473)), dialog.minimumSize());
    // The dialog starts exactly at its minimum size, and its height is exactly the drawn 473.
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QCOMPARE(dialog.height(), 473);
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(currentPage(&dialog), 0);

    auto *stack = control<QStackedWidget>(&dialog, "optionsStack");
    QStringList pages;
    for (int i = 0; i < stack->count(); ++i)
        pages << stack->widget(i)->objectName();
    // Stack order fixes the page indices the other tests use: General 0, ColorsAndFonts 1,
    // AutoComplete 2, Editor 3, page 4, Synchronizer 5.
    QCOMPARE(pages, (QStringList{"General", "ColorsAndFonts", "AutoComplete", "Editor", "page", "Synchronizer"}));

    auto *tree = control<QTreeWidget>(&dialog, "optionsTree");
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->columnCount(), 1);
    // 200 pixels wide, or as wide as its widest entry needs.
    QCOMPARE(tree->maximumWidth(), qMax(200, tree->minimumWidth()));
    QCOMPARE(tree->iconSize(), QSize(24, 24));
    QVERIFY(tree->selectedItems().isEmpty());
    QStringList texts;
    QStringList unreachable;
    // Every item must start collapsed. Each ancestor adds two spaces of indent, so "Colors and
    // Fonts", two levels down, reads "    Colors and Fonts". An item that is neither enabled nor
    // selectable is counted as unreachable.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QVERIFY2(!(*it)->isExpanded(), qPrintable((*it)->text(0)));
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        texts << QString(2 * depth, QLatin1Char(' ')) + (*it)->text(0);
        if (!((*it)->flags() & Qt::ItemIsEnabled) && !((*it)->flags() & Qt::ItemIsSelectable))
            unreachable << (*it)->text(0);
    }
    QCOMPARE(texts, (QStringList{"General", "Code Editor", "  Appearance", "    Colors and Fonts", "  Functionality",
                                 "    Auto-Complete", "    Editor", "Debugger", "Synchronizer", "Dialog Designer"}));
    QCOMPARE(unreachable, (QStringList{"Debugger", "Dialog Designer"}));

    // A click on a disabled item selects nothing and keeps the page.
    dialog.show();
    // Geometry is only meaningful once the dialog is shown. After that the tree takes its full
    // maximum width, and visualItemRect gives real click points.
    QCOMPARE(tree->width(), tree->maximumWidth());
    QTreeWidgetItem *debugger = treeItem(&dialog, QStringLiteral("Debugger"));
    // A real mouse click at the centre of the item's rectangle, rather than setCurrentItem, so
    // that the item flags decide the outcome as they would for a user.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(debugger).center());
    QVERIFY(tree->selectedItems().isEmpty());
    QCOMPARE(currentPage(&dialog), 0);
    QTreeWidgetItem *sync = treeItem(&dialog, QStringLiteral("Synchronizer"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(sync).center());
    QCOMPARE(currentPage(&dialog), 5);

    QCOMPARE(control<QLineEdit>(&dialog, "filter")->placeholderText(), QStringLiteral("filter"));
    // The antialiasing box starts disabled.
    QVERIFY(!control<QCheckBox>(&dialog, "format_font_antialias")->isEnabled());
}

void TestOptionsDialog::pageSwitch_data()
{
    // Each row names a tree item by its English name and gives the page index it should leave
    // showing.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("page");

    // Each starts on page 3 (Editor), so "keeps the page" shows as 3.
    QTest::newRow("General") << "General" << 0;
    QTest::newRow("Colors and Fonts") << "Colors and Fonts" << 1;
    QTest::newRow("Auto-Complete") << "Auto-Complete" << 2;
    QTest::newRow("Synchronizer") << "Synchronizer" << 5;
    QTest::newRow("Code Editor keeps") << "Code Editor" << 3;
    QTest::newRow("Appearance keeps") << "Appearance" << 3;
    QTest::newRow("Functionality keeps") << "Functionality" << 3;
    // Disabled items cannot even be selected.
    QTest::newRow("Debugger keeps") << "Debugger" << 3;
    QTest::newRow("Dialog Designer keeps") << "Dialog Designer" << 3;
}

void TestOptionsDialog::pageSwitch()
{
    QFETCH(QString, item);
    QFETCH(int, page);

    options dialog(window);
    auto *tree = control<QTreeWidget>(&dialog, "optionsTree");
    // Editor is selected first so that items without a page of their own can be told apart: they
    // leave page 3 in place instead of showing page 0.
    tree->setCurrentItem(treeItem(&dialog, QStringLiteral("Editor")));
    QCOMPARE(currentPage(&dialog), 3);
    tree->setCurrentItem(treeItem(&dialog, item));
    QCOMPARE(currentPage(&dialog), page);
    tree->clearSelection(); // an empty selection changes nothing
    QCOMPARE(currentPage(&dialog), page);
}

void TestOptionsDialog::pageSwitchUnderTranslation()
{
    // The translator is installed only while the dialog is constructed and removed right after, so
    // only the texts set during construction carry the marks and no later test sees it.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    options dialog(window);
    QCoreApplication::removeTranslator(&translator);

    auto *tree = control<QTreeWidget>(&dialog, "optionsTree");
    // The search is recursive because Colors and Fonts sits two levels down. Exactly one item must
    // carry the marked text.
    const QList<QTreeWidgetItem *> found = tree->findItems(QStringLiteral("«Colors and Fonts»"),
                                                           Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree->setCurrentItem(found.first());
    QCOMPARE(currentPage(&dialog), 1);
    tree->setCurrentItem(tree->findItems(QStringLiteral("«Synchronizer»"), Qt::MatchExactly).value(0));
    QCOMPARE(currentPage(&dialog), 5);
    // Code Editor has no page of its own, so page 5 from Synchronizer stays.
    tree->setCurrentItem(tree->findItems(QStringLiteral("«Code Editor»"), Qt::MatchExactly).value(0));
    QCOMPARE(currentPage(&dialog), 5);

    // The keywords stay English and find the translated items.
    control<QLineEdit>(&dialog, "filter")->setText(QStringLiteral("sync"));
    QCOMPARE(shownTopLevelItems(tree), QStringList{"Synchronizer"});
}

void TestOptionsDialog::filter_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");

    // Once cleared, all five top-level items show again. Matching ignores case, as the SYNC row
    // shows, and one word may match several items: "e" matches three of the five.
    const QStringList all{"General", "Code Editor", "Debugger", "Synchronizer", "Dialog Designer"};
    QTest::newRow("sync in capitals") << QStringList{"SYNC"} << QStringList{"Synchronizer"};
    QTest::newRow("a single bar") << QStringList{"|"} << QStringList{"Code Editor"};
    QTest::newRow("variables") << QStringList{"variables"} << QStringList();
    QTest::newRow("nothing matches") << QStringList{"xyzzy"} << QStringList();
    QTest::newRow("language") << QStringList{"Lang"} << QStringList{"General"};
    QTest::newRow("a word of two items") << QStringList{"e"} << QStringList{"General", "Code Editor", "Synchronizer"};
    QTest::newRow("font") << QStringList{"font"} << QStringList{"Code Editor"};
    QTest::newRow("cleared") << QStringList{"sync", ""} << all;
}

void TestOptionsDialog::filter()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);

    options dialog(window);
    auto *tree = control<QTreeWidget>(&dialog, "optionsTree");
    QTreeWidgetItem *editor = treeItem(&dialog, QStringLiteral("Editor"));
    tree->setCurrentItem(editor);
    QTreeWidgetItem *functionality = treeItem(&dialog, QStringLiteral("Functionality"));
    // Hidden by hand before any typing. The filter must leave this child's hidden state as it was,
    // and the test checks that it is still hidden at the end.
    functionality->setHidden(true); // a child's own state is the filter's business no more than its page

    auto *filterEdit = control<QLineEdit>(&dialog, "filter");
    // Each entry replaces the whole text. selectAll followed by typing overwrites the selection,
    // and an empty entry becomes a Backspace over it, leaving the field empty.
    for (const QString &text : typed) {
        filterEdit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(filterEdit, Qt::Key_Backspace);
        else
            QTest::keyClicks(filterEdit, text);
    }
    // Filtering must also keep the selection on Editor and keep page 3 showing, whatever items it
    // hides.
    QCOMPARE(filterEdit->text(), typed.last());
    QCOMPARE(shownTopLevelItems(tree), shown);
    QVERIFY(everyParentExpanded(tree));
    QVERIFY(functionality->isHidden());
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{editor});
    QCOMPARE(currentPage(&dialog), 3);
}

void TestOptionsDialog::optionBits_data()
{
    // Each row gives a box, the page that holds it, whether its bit lives in editorOptions (true)
    // or completionOptions (false), and the bit itself.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("editorWord");
    QTest::addColumn<quint32>("bit");

    QTest::newRow("sync_on_save") << "sync_on_save" << "Synchronizer" << true << quint32(SyncOnSave);
    QTest::newRow("var_highlight_matches") << "var_highlight_matches" << "Editor" << true
                                           << quint32(VarMatchHighlight);
    QTest::newRow("ident_auto_complete_paren") << "ident_auto_complete_paren" << "AutoComplete" << true
                                               << quint32(IdentAutoCompleteParen);
    QTest::newRow("check_brackets_on_paste") << "check_brackets_on_paste" << "Editor" << true
                                             << quint32(CheckBracketsOnPastes);
    QTest::newRow("sync_catch_alt_r") << "sync_catch_alt_r" << "Synchronizer" << true << quint32(CatchAltRHotKey);
    QTest::newRow("auto_complete_idents") << "auto_complete_idents" << "AutoComplete" << false
                                          << quint32(AutoCompleteIdent);
    QTest::newRow("auto_complete_idents_paren") << "auto_complete_idents_paren" << "AutoComplete" << false
                                                << quint32(AutoCompleteIdentParen);
    QTest::newRow("auto_complete_idents_props") << "auto_complete_idents_props" << "AutoComplete" << false
                                                << quint32(AutoCompleteIdentProp);
    QTest::newRow("auto_complete_vars") << "auto_complete_vars" << "AutoComplete" << false
                                        << quint32(AutoCompleteVar);
    QTest::newRow("auto_complete_com") << "auto_complete_com" << "AutoComplete" << false
                                       << quint32(AutoCompleteCom);
    QTest::newRow("auto_complete_colors") << "auto_complete_colors" << "AutoComplete" << false
                                          << quint32(AutoCompleteColors);
    QTest::newRow("ident_auto_delete_paren") << "ident_auto_delete_paren" << "AutoComplete" << false
                                             << quint32(AutoDeletionParen);
    QTest::newRow("auto_complete_closing_bracket") << "auto_complete_closing_bracket" << "AutoComplete" << false
                                                   << quint32(AutoCompleteClosingBracket);
}

// Each box shows its own bit and writes it back; AutoSave, which no box shows,
// and the bits above the known ones keep their values through every OK.
void TestOptionsDialog::optionBits()
{
    QFETCH(QString, box);
    QFETCH(QString, page);
    QFETCH(bool, editorWord);
    QFETCH(quint32, bit);

    // Every option box of the dialog. Each row checks all of them, so a box that shows a
    // neighbour's bit would fail.
    const QStringList boxes{"sync_on_save",         "var_highlight_matches",      "ident_auto_complete_paren",
                            "check_brackets_on_paste", "sync_catch_alt_r",        "auto_complete_idents",
                            "auto_complete_idents_paren", "auto_complete_idents_props", "auto_complete_vars",
                            "auto_complete_com",    "auto_complete_colors",       "ident_auto_delete_paren",
                            "auto_complete_closing_bracket"};
    // Every bit but AutoSave. No box shows AutoSave, so it must stay cleared through both rounds
    // of OK.
    const quint32 editorStart = allBits & ~quint32(AutoSave);
    // word refers to whichever global holds the row's bit. Only after both globals are set does it
    // clear that single bit. For sync_on_save, editorOptions ends as all bits except AutoSave and
    // SyncOnSave.
    quint32 &word = editorWord ? editorOptions : completionOptions;
    editorOptions = editorStart;
    completionOptions = allBits;
    word &= ~bit;

    {
        options dialog(window);
        // The box must sit on the named page, not merely somewhere in the dialog.
        QVERIFY(control<QWidget>(&dialog, qPrintable(page))->isAncestorOf(control<QCheckBox>(&dialog, qPrintable(box))));
        for (const QString &name : boxes)
            QCOMPARE(control<QCheckBox>(&dialog, qPrintable(name))->isChecked(), name != box);
        // The first round checks the one unchecked box. After OK, both words must be back at their
        // starting values, unknown high bits included.
        control<QCheckBox>(&dialog, qPrintable(box))->click();
        control<QPushButton>(&dialog, "okButton")->click();
    }
    QCOMPARE(editorOptions, editorStart);
    QCOMPARE(completionOptions, allBits);

    {
        // The second round starts with every box checked. Unchecking the row's box and pressing OK
        // must clear that bit alone, in the right word.
        options dialog(window);
        for (const QString &name : boxes)
            QVERIFY(control<QCheckBox>(&dialog, qPrintable(name))->isChecked());
        control<QCheckBox>(&dialog, qPrintable(box))->click();
        control<QPushButton>(&dialog, "okButton")->click();
    }
    QCOMPARE(editorOptions, editorWord ? editorStart & ~bit : editorStart);
    QCOMPARE(completionOptions, editorWord ? allBits : allBits & ~bit);

    // The file holds the known bits, AutoSave's cleared one among them.
    loadOptions();
    // After a reload, only the known bits remain: the low six of the editor word and the low eight
    // of the completion word. The cleared bit and AutoSave stay cleared.
    QCOMPARE(editorOptions, (editorWord ? 0x3Fu & ~bit : 0x3Fu) & ~quint32(AutoSave));
    QCOMPARE(completionOptions, editorWord ? 0xFFu : 0xFFu & ~bit);
}

void TestOptionsDialog::language_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    // The seven entries in combo order. A stored value that is empty, or that differs only in
    // case, falls to entry 5, and OK then writes "chinese".
    QTest::newRow("english") << "english" << 0 << "English" << "english";
    QTest::newRow("french") << "french" << 1 << "French" << "french";
    QTest::newRow("russian") << "russian" << 2 << "Russian" << "russian";
    QTest::newRow("hebrew") << "hebrew" << 3 << "Hebrew" << "hebrew";
    QTest::newRow("portuguese") << "portuguese" << 4 << "Portuguese (Portugal)" << "portuguese";
    QTest::newRow("chinese") << "chinese" << 5 << "Chinese (Simplified, PRC)" << "chinese";
    QTest::newRow("norwegian") << "norwegian" << 6 << QString::fromUtf8("Norwegian (Bokmål)") << "norwegian";
    QTest::newRow("empty") << "" << 5 << "Chinese (Simplified, PRC)" << "chinese";
    QTest::newRow("other case") << "French" << 5 << "Chinese (Simplified, PRC)" << "chinese";
}

void TestOptionsDialog::language()
{
    QFETCH(QString, stored);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, written);

    // Stored before the dialog is built, because the dialog picks its entry from the stored
    // language while it is constructed.
    saveLanguage(stored);
    DialogScript script;
    options dialog(window);
    auto *languages = control<QComboBox>(&dialog, "langSelect");
    QCOMPARE(languages->count(), 7);
    QCOMPARE(languages->currentIndex(), entry);
    QCOMPARE(languages->currentText(), text);
    QVERIFY(!languages->itemIcon(entry).isNull());
    control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(loadLanguage(), written);
    // Selecting the stored entry during construction, and pressing OK, must raise no message.
    QVERIFY(script.messages.isEmpty());
}

void TestOptionsDialog::languageNoticeOnEveryUserChange()
{
    saveLanguage(QStringLiteral("norwegian"));
    DialogScript script;
    options dialog(window);
    QVERIFY(script.messages.isEmpty());

    auto *languages = control<QComboBox>(&dialog, "langSelect");
    // Each choice the user makes gives one notice, so two choices give two.
    chooseEntry(languages, 5);
    QCOMPARE(script.messages.size(), 1);
    chooseEntry(languages, 6);
    QCOMPARE(script.messages.size(), 2);
    for (const DialogSeam::Message &message : script.messages) {
        QCOMPARE(message.kind, DialogSeam::MessageKind::Information);
        QCOMPARE(message.title, QStringLiteral("Language Changes"));
        QCOMPARE(message.text, QStringLiteral("You must restart Pendra for changes to take effect."));
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(loadLanguage(), QStringLiteral("norwegian")); // stored by OK only
    // Choosing entry 1 from entry 6 raises five notices, so the count goes from 2 to 7.
    chooseEntry(languages, 1); // five steps up, each a change of its own
    QCOMPARE(script.messages.size(), 7);
    // OK stores the choice but adds no message of its own.
    control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(loadLanguage(), QStringLiteral("french"));
    QCOMPARE(script.messages.size(), 7);
}

void TestOptionsDialog::pasteMinimum_data()
{
    // Each row gives the stored minimum, whether the check is on, the value shown, whether the
    // user clicks the box, whether the spin box ends enabled, and what OK stores.
    QTest::addColumn<quint32>("minimum");
    QTest::addColumn<bool>("checkOn");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("clickBox");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<quint32>("stored");

    QTest::newRow("within range") << 7u << true << 7 << false << true << 7u;
    // A stored 40 is shown as 25, and OK stores the 25 that was shown. A 0 is shown and stored
    // unchanged.
    QTest::newRow("above the range") << 40u << true << 25 << false << true << 25u;
    QTest::newRow("check off") << 9u << false << 9 << false << false << 9u;
    // Shown clamped while the box is disabled: OK stores what is shown.
    QTest::newRow("above the range, check off") << 40u << false << 25 << false << false << 25u;
    QTest::newRow("unchecked by the user") << 12u << true << 12 << true << false << 12u;
    QTest::newRow("checked by the user") << 0u << false << 0 << true << true << 0u;
}

void TestOptionsDialog::pasteMinimum()
{
    QFETCH(quint32, minimum);
    QFETCH(bool, checkOn);
    QFETCH(int, shown);
    QFETCH(bool, clickBox);
    QFETCH(bool, enabledAfter);
    QFETCH(quint32, stored);

    pasteCheckMinLines = minimum;
    // Sets or clears CheckBracketsOnPastes alone and leaves every other bit of editorOptions as
    // init loaded it.
    editorOptions = checkOn ? editorOptions | CheckBracketsOnPastes : editorOptions & ~quint32(CheckBracketsOnPastes);
    options dialog(window);
    auto *spin = control<QSpinBox>(&dialog, "check_brackets_on_paste_min_lines");
    QCOMPARE(spin->value(), shown);
    QCOMPARE(spin->isEnabled(), checkOn);
    if (clickBox)
        control<QCheckBox>(&dialog, "check_brackets_on_paste")->click();
    // The spin box is enabled exactly when the box is checked, including after the user clicks the
    // box.
    QCOMPARE(spin->isEnabled(), enabledAfter);
    control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(pasteCheckMinLines, stored);
    QCOMPARE(bool(editorOptions & CheckBracketsOnPastes), enabledAfter);
    // The reload shows that the minimum was written to the file, not only to the global.
    loadOptions();
    QCOMPARE(pasteCheckMinLines, stored);
}

void TestOptionsDialog::evalLineStoredUnaltered_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("empty") << "";
    QTest::newRow("spaces kept") << "  $me  ";
    QTest::newRow("expression") << "$+($network,:,$me)";
}

void TestOptionsDialog::evalLineStoredUnaltered()
{
    QFETCH(QString, typed);

    options dialog(window);
    auto *line = control<QLineEdit>(&dialog, "sync_evaluted_text");
    // "$ddename" is the default that init's load produces on an empty sandbox.
    QCOMPARE(line->text(), QStringLiteral("$ddename"));
    // The line is cleared and then typed into, so the field holds exactly the row's text. Leading
    // and trailing spaces, and an empty line, must come back unchanged.
    line->clear();
    QTest::keyClicks(line, typed);
    control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(evalLine, typed);
    // Overwriting the global means the following load can only pass if the typed text reached the
    // file.
    evalLine = QStringLiteral("unchanged");
    loadOptions();
    QCOMPARE(evalLine, typed);
}

void TestOptionsDialog::exitsWriteNothing_data()
{
    QTest::addColumn<QString>("exit");

    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
}

// Live theme edits and option changes, then a way out other than OK: no file
// changes, the globals stay, and the theme is the stored one again.
void TestOptionsDialog::exitsWriteNothing()
{
    QFETCH(QString, exit);

    // The theme is changed, saved and reloaded, so the theme in force is a stored one that differs
    // from the defaults.
    themeFormats[Variable].setFontPointSize(14);
    saveThemeFormats();
    loadThemeFormats();
    // Options and language are saved as well, so all three files exist and have known bytes before
    // the dialog opens.
    saveOptions();
    saveLanguage(QStringLiteral("hebrew"));
    // Snapshots of the theme, the file bytes and the option words, taken before the dialog, for
    // the comparisons after it closes.
    const QStringList storedLooks = OptionsDriver::themeLooks();
    const QByteArray optionsBytes = contents(optionsPath());
    const QByteArray themeBytes = contents(themePath());
    const QByteArray languageBytes = contents(languagePath());
    const quint32 editorBefore = editorOptions;
    const quint32 completionBefore = completionOptions;

    DialogScript script;
    options dialog(window);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    // Edits on every page: two boxes, the paste minimum, the evaluated line, the language, and
    // bold and font size on the selected categories.
    control<QCheckBox>(&dialog, "sync_on_save")->click();
    control<QCheckBox>(&dialog, "auto_complete_vars")->click();
    control<QSpinBox>(&dialog, "check_brackets_on_paste_min_lines")->setValue(20);
    control<QLineEdit>(&dialog, "sync_evaluted_text")->setText(QStringLiteral("$me"));
    chooseEntry(control<QComboBox>(&dialog, "langSelect"), 1);
    auto *list = control<QListWidget>(&dialog, "formatList");
    list->item(Variable)->setSelected(true); // Default and Variable
    control<QCheckBox>(&dialog, "format_bold")->click();
    chooseEntry(control<QComboBox>(&dialog, "format_fontsize"), 0);
    // The edits must already show in the theme. Otherwise the later check that the stored theme is
    // back would prove nothing.
    QVERIFY(OptionsDriver::themeLooks() != storedLooks);

    if (exit == QLatin1String("cancel")) {
        control<QPushButton>(&dialog, "cancelButton")->click();
    } else if (exit == QLatin1String("escape")) {
        // Escape goes to the focused child, where a user's key press would land, or to the dialog
        // when nothing has focus.
        QWidget *focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QTest::keyClick(focus, Qt::Key_Escape);
    } else {
        QVERIFY(dialog.close());
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.size(), 1);
    // The finished signal is emitted once, with 0, the value QDialog uses for Rejected.
    QCOMPARE(finished.first().first().toInt(), 0);
    QCOMPARE(dialog.result(), 0);

    QCOMPARE(OptionsDriver::themeLooks(), storedLooks);
    QCOMPARE(editorOptions, editorBefore);
    QCOMPARE(completionOptions, completionBefore);
    // 5 and "$ddename" are init's defaults. The edits of 20 and "$me" must leave no trace.
    QCOMPARE(pasteCheckMinLines, 5u);
    QCOMPARE(evalLine, QStringLiteral("$ddename"));
    QCOMPARE(contents(optionsPath()), optionsBytes);
    QCOMPARE(contents(themePath()), themeBytes);
    QCOMPARE(contents(languagePath()), languageBytes);
}

// Tools > Options... as the user meets it: a dialog of the main window, run
// modally; OK without changes writes every file with the same values, applies
// the theme to the open documents without marking them changed, and the hotkey
// follows the option.
void TestOptionsDialog::okFromTheToolsEntry()
{
    DialogScript script;
    // The first queued answer picks the document kind in the chooser that newFile opens.
    script.answerDialog([](QDialog *) { return int(DocumentKind::RemoteScript); }); // the new-document chooser
    window->newFile();
    MdiChildEditor *doc = window->editors.last();
    QVERIFY(!doc->modified);
    // Registers the hotkey while every option bit is set, so that unchecking sync_catch_alt_r
    // later has something to undo.
    window->updateHotkey();
    QVERIFY(window->hotkeyRegistered);
    // The theme changed on disk since the document was opened.
    themeFormats[Default].setFontPointSize(16);
    const QStringList looks = OptionsDriver::themeLooks();

    bool wasModal = false;
    QWidget *dialogParent = nullptr;
    // The second answer runs the Options dialog. It records the dialog's modality and parent,
    // unchecks the hotkey box and presses OK.
    script.answerDialog([&](QDialog *dialog) {
        wasModal = dialog->windowModality() == Qt::ApplicationModal;
        dialogParent = dialog->parentWidget();
        dialog->show();
        control<QCheckBox>(dialog, "sync_catch_alt_r")->click();
        control<QPushButton>(dialog, "okButton")->click();
        return dialog->result();
    });
    window->showOptions();

    // Both dialogs reach the script, in the order they were opened.
    QCOMPARE(script.dialogs, (QStringList{"NewProjectDialog", "options"}));
    QVERIFY(wasModal);
    QCOMPARE(dialogParent, window);
    QVERIFY(script.messages.isEmpty());
    // OK dropped the hotkey, followed the theme to size 16, and neither the document nor its tab
    // is marked as changed.
    QVERIFY(!window->hotkeyRegistered);
    QCOMPARE(doc->currentEditor()->font().pointSize(), 16);
    QVERIFY(!doc->modified);
    QVERIFY(!doc->currentEditor()->document()->isModified());
    QVERIFY(!window->tabWidget->tabText(window->tabWidget->indexOf(doc)).endsWith(QLatin1Char('*')));

    // Everything written, with the values it had.
    QCOMPARE(OptionsDriver::themeLooks(), looks);
    loadThemeFormats();
    QCOMPARE(OptionsDriver::themeLooks(), looks);
    QCOMPARE(loadLanguage(), QStringLiteral("chinese")); // no language was stored, so entry 5 was shown
    // Zeroing the global means the reload alone must produce the expected bits.
    editorOptions = 0;
    loadOptions();
    // Every known editor bit is set except CatchAltRHotKey, which the dialog unchecked.
    QCOMPARE(editorOptions, 0x3Fu & ~quint32(CatchAltRHotKey));
    QCOMPARE(completionOptions, 0xFFu);
    QCOMPARE(pasteCheckMinLines, 5u);
    QCOMPARE(evalLine, QStringLiteral("$ddename"));

    window->closeAllFiles();
}

void TestOptionsDialog::plainTextInTheThemeColours_data()
{
    // The four rows combine a file or a typed document with a document that exists before OK or is
    // made after it.
    QTest::addColumn<bool>("typed");      // a new document typed into, else a file opened
    QTest::addColumn<bool>("beforeTheme"); // there when OK is pressed, else made afterwards

    QTest::addRow("file open at OK") << false << true;
    QTest::addRow("file opened after OK") << false << false;
    QTest::addRow("new document typed into at OK") << true << true;
    QTest::addRow("new document typed into after OK") << true << false;
}

// Text that no category colours is drawn in the Default Text colours the user
// chose, in a document open when the choice is confirmed and in every one
// opened or begun after it, as after a restart.
void TestOptionsDialog::plainTextInTheThemeColours()
{
    QFETCH(bool, typed);
    QFETCH(bool, beforeTheme);

    // ink passes inksIn's light test, and paper is the exact colour inksIn counts as paper.
    const QColor ink(250, 200, 0), paper(0, 0, 90);
    const QString path = sandbox.path() + QStringLiteral("/plain.mrc");
    QVERIFY(TestSupport::writeFile(path, "alias x {\r\n  echo hi there\r\n}\r\n"));
    // The window is shown and sized so that the viewport has pixels to grab.
    window->resize(800, 600);
    window->show();
    DialogScript script;
    // The Discard answer is queued before closing, so the typed document's prompt is answered when
    // closeAllFiles runs.
    const auto closeAll = qScopeGuard([&] {
        script.answerMessage(QMessageBox::Discard); // the typed document is not kept
        window->closeAllFiles();
    });
    // Either opens the file or types the same alias into a new document, so both kinds of document
    // are checked for the same plain text.
    const auto makeDocument = [&] {
        if (!typed) {
            window->openScriptFile(QFileInfo(path), false, 0);
            return;
        }
        script.answerDialog([](QDialog *) { return int(DocumentKind::RemoteScript); });
        window->newFile();
        MslTextEditor *view = window->editors.last()->mainView;
        QTest::keyClicks(view, QStringLiteral("alias x {"));
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClicks(view, QStringLiteral("echo hi there"));
    };
    if (beforeTheme)
        makeDocument();
    // The colour answers are used in the order they were queued, so the first goes to the
    // foreground button and the second to the background button. The clicks must follow that same
    // order.
    script.answerDialog([&](QDialog *dialog) {
        dialog->show();
        script.answerDialog([&](QDialog *colours) {
            qobject_cast<QColorDialog *>(colours)->setCurrentColor(ink);
            return int(QDialog::Accepted);
        });
        script.answerDialog([&](QDialog *colours) {
            qobject_cast<QColorDialog *>(colours)->setCurrentColor(paper);
            return int(QDialog::Accepted);
        });
        control<QPushButton>(dialog, "format_foreground")->click(); // Default Text is shown
        control<QPushButton>(dialog, "format_background")->click();
        auto *sizes = control<QComboBox>(dialog, "format_fontsize");
        chooseEntry(sizes, sizes->findText(QStringLiteral("16")));
        control<QPushButton>(dialog, "okButton")->click();
        return dialog->result();
    });
    window->showOptions();
    if (!beforeTheme)
        makeDocument();

    MslTextEditor *view = window->editors.last()->mainView;
    view->moveCursor(QTextCursor::Start); // the current line's band is elsewhere
    // Makes the window active so the view is drawn as the active window when it is grabbed.
    QApplication::setActiveWindow(window);
    QVERIFY(view->isActiveWindow());
    // Block 1 is the echo line. "hi there" is found in it and spans eight characters.
    const QTextBlock line = view->document()->findBlockByNumber(1);
    const int plain = line.text().indexOf(QStringLiteral("hi there"));
    QVERIFY(plain > 0);
    QTextCursor from(line), to(line);
    from.setPosition(line.position() + plain);
    to.setPosition(line.position() + plain + 8);
    // The area runs from the caret rectangle at the start of "hi there" to the one at its end,
    // trimmed by a pixel on each side to leave out the caret columns.
    const QRect area = view->cursorRect(from).united(view->cursorRect(to)).adjusted(1, 0, -1, 0);
    const Inks inks = inksIn(view->viewport()->grab().toImage(), area, paper);
    const QByteArray counts =
        QStringLiteral("ink %1, dark %2, paper %3").arg(inks.light).arg(inks.dark).arg(inks.paper).toLatin1();
    // More than 30 ink pixels, dark pixels below a tenth of the ink, and more than a third of the
    // area in paper. For a 60 by 20 area, that means over 400 paper pixels.
    QVERIFY2(inks.light > 30 && inks.dark < inks.light / 10 && inks.paper > area.width() * area.height() / 3,
             counts.constData());
}

void TestOptionsDialog::everyViewTakesTheTheme_data()
{
    QTest::addColumn<bool>("splitCurrent"); // the caret moved last in the split view, else in the main view
    QTest::addColumn<bool>("caretAtEnd");   // the current view's caret at the end of the text

    QTest::addRow("main view current") << false << false;
    QTest::addRow("split view current") << true << false;
    QTest::addRow("main view current, caret at the end") << false << true;
}

// A split script window shows the confirmed theme in both its views: text
// font and background, and the current line's band of each view.
void TestOptionsDialog::everyViewTakesTheTheme()
{
    QFETCH(bool, splitCurrent);
    QFETCH(bool, caretAtEnd);

    // paper becomes the text background and band the current-line colour. The two are distinct, so
    // each check can tell which one it sees.
    const QColor paper(0, 0, 90), band(120, 40, 40);
    const QString path = sandbox.path() + QStringLiteral("/split.mrc");
    QVERIFY(TestSupport::writeFile(path, "alias x {\r\n  echo hi there\r\n}\r\n"));
    window->openScriptFile(QFileInfo(path), false, 0);
    const auto closeAll = qScopeGuard([&] { window->closeAllFiles(); });
    MdiChildEditor *doc = window->editors.last();
    // Invokes the slot by name, which opens the split view.
    QMetaObject::invokeMethod(doc, "split_vertically");
    QVERIFY(doc->splitView && !doc->splitView->isHidden());
    MslTextEditor *current = splitCurrent ? doc->splitView : doc->mainView;
    window->show();
    QApplication::setActiveWindow(window);
    current->setFocus();
    // The caret is moved to the second line, or to the end, in the view that is meant to become
    // current.
    current->moveCursor(caretAtEnd ? QTextCursor::End : QTextCursor::Down);
    QCOMPARE(doc->currentEditor(), current);

    DialogScript script;
    script.answerDialog([&](QDialog *dialog) {
        dialog->show();
        // The answer is queued before the click, because the click opens the colour dialog
        // straight away.
        const auto chooseColour = [&](const char *button, const QColor &colour) {
            script.answerDialog([colour](QDialog *colours) {
                qobject_cast<QColorDialog *>(colours)->setCurrentColor(colour);
                return int(QDialog::Accepted);
            });
            control<QPushButton>(dialog, button)->click();
        };
        auto *categories = control<QListWidget>(dialog, "formatList");
        chooseColour("format_background", paper); // Default Text is shown
        auto *sizes = control<QComboBox>(dialog, "format_fontsize");
        chooseEntry(sizes, sizes->findText(QStringLiteral("16")));
        // Switching to the Default_Highlighter row makes the next background choice apply to the
        // current-line band, not to Default Text.
        categories->setCurrentRow(Default_Highlighter);
        chooseColour("format_background", band);
        control<QPushButton>(dialog, "okButton")->click();
        return dialog->result();
    });
    window->showOptions();

    // Both views must take the font, the background and the band, whichever of them was current.
    for (MslTextEditor *view : {doc->mainView, doc->splitView}) {
        const QString name = QLatin1String(view == doc->mainView ? "main view" : "split view");
        QVERIFY2(view->font().pointSize() == 16, qPrintable(name));
        QVERIFY2(view->palette().color(QPalette::Active, QPalette::Base) == paper, qPrintable(name));
        // The gutter: the numbers' column and the fold column beside it.
        QVERIFY2(view->lineNumberBar->width() >= view->lineNumberAreaWidth() + 16, qPrintable(name));
        const QList<QTextEdit::ExtraSelection> marks = view->extraSelections();
        QVERIFY2(!marks.isEmpty(), qPrintable(name));
        // The first extra selection is the current-line band, and it must carry band's colour.
        QVERIFY2(marks.first().format.background().color() == band, qPrintable(name));
    }
}

// A theme the file could not take (its folder is a file here) is not shown as
// if it had been stored: the open scripts keep showing the theme in force,
// which is the one the next start reads, and their lines coloured afterwards
// match the lines coloured before.
void TestOptionsDialog::unstoredThemeIsNotShown_data()
{
    // Three ways for the theme write to fail: a file where the folder should be, a read-only theme
    // file, and a size limit the theme file exceeds.
    QTest::addColumn<QString>("failure");
    QTest::addRow("its folder is a file") << "folder";
    QTest::addRow("read-only file") << "read-only";
    QTest::addRow("disk full") << "full";
}

void TestOptionsDialog::unstoredThemeIsNotShown()
{
    QFETCH(QString, failure);
    const QString path = sandbox.path() + QStringLiteral("/unstored.mrc");
    // The %hi word gives the line a variable, so it has colours that depend on the theme.
    QVERIFY(TestSupport::writeFile(path, "alias x {\r\n  echo %hi there\r\n}\r\n"));
    window->openScriptFile(QFileInfo(path), false, 0);
    const auto closeAll = qScopeGuard([&] { window->closeAllFiles(); });
    MslTextEditor *view = window->editors.last()->mainView;
    const QFileInfo themeFolder(QFileInfo(themePath()).path());
    std::unique_ptr<WriteLock> lock;
    std::unique_ptr<FileSizeLimit> limit;
    // Removes the Theme folder, then writes a plain file at its path, so the theme file cannot be
    // created.
    if (failure == QLatin1String("folder")) {
        QDir(themeFolder.filePath()).removeRecursively();
        QVERIFY(QDir().mkpath(themeFolder.path()));
        QVERIFY(TestSupport::writeFile(themeFolder.filePath(), "not a folder"));
    } else {
        // A theme stored and read, as at every start after the first.
        saveThemeFormats();
        loadThemeFormats();
        if (failure == QLatin1String("read-only")) {
            // The read-only case is skipped when the platform gives no way to lock the file.
            lock.reset(new WriteLock(themePath()));
            if (!lock->locked())
                QSKIP(qPrintable(QStringLiteral("no way to make a file read-only here: ") + lock->failure()));
        }
    }
    // Removes the blocking file, so later tests can create the Theme folder again.
    const auto removeBlocker = qScopeGuard([&] {
        if (failure == QLatin1String("folder"))
            QFile::remove(themeFolder.filePath());
    });
    const QStringList stored = OptionsDriver::themeLooks();
    // The stored bytes and looks that the failed OK must leave unchanged.
    const QByteArray storedBytes = TestSupport::readFile(themePath());

    const QColor paper(0, 0, 90);
    DialogScript script;
    script.answerDialog([&](QDialog *dialog) {
        script.answerDialog([&](QDialog *colours) {
            qobject_cast<QColorDialog *>(colours)->setCurrentColor(paper);
            return int(QDialog::Accepted);
        });
        control<QPushButton>(dialog, "format_background")->click(); // Default Text is shown
        if (failure == QLatin1String("full"))
            limit.reset(new FileSizeLimit(64)); // the theme file is larger
        control<QPushButton>(dialog, "okButton")->click();
        limit.reset();
        return dialog->result();
    });
    window->showOptions();

    QCOMPARE(TestSupport::readFile(themePath()), storedBytes);
    QCOMPARE(OptionsDriver::themeLooks(), stored);
    // The view must still show the background of the theme in force, not paper.
    QCOMPARE(view->palette().color(QPalette::Active, QPalette::Base), themeFormats[Default].background().color());
    QVERIFY(view->palette().color(QPalette::Active, QPalette::Base) != paper);
}

// The script windows' timers run while the dialog is open. After Cancel no
// line of an open script shows an edit that was not confirmed: not the lines
// a timer re-checked meanwhile, nor the lines first shown afterwards.
void TestOptionsDialog::cancelledEditsLeaveNoColours()
{
    QByteArray text;
    // 400 lines, so the end of the script lies below the visible area and is laid out only after
    // scrolling.
    for (int i = 0; i < 400; ++i)
        text += "alias a" + QByteArray::number(i) + " { echo %v" + QByteArray::number(i) + " }\r\n";
    const QString path = sandbox.path() + QStringLiteral("/timer.mrc");
    QVERIFY(TestSupport::writeFile(path, text));
    window->resize(800, 600);
    window->show();
    window->openScriptFile(QFileInfo(path), false, 0);
    const auto closeAll = qScopeGuard([&] { window->closeAllFiles(); });
    MdiChildEditor *doc = window->editors.last();
    MslTextEditor *view = doc->mainView;
    // Grabbing the viewport makes the visible first lines be laid out and coloured before the
    // dialog opens.
    view->viewport()->grab(); // the first lines are laid out and coloured
    const QColor stored = themeFormats[Variable].foreground().color();
    const QColor edited(0, 200, 0);

    DialogScript script;
    script.answerDialog([&](QDialog *dialog) {
        control<QListWidget>(dialog, "formatList")->setCurrentRow(Variable);
        script.answerDialog([&](QDialog *colours) {
            qobject_cast<QColorDialog *>(colours)->setCurrentColor(edited);
            return int(QDialog::Accepted);
        });
        control<QPushButton>(dialog, "format_foreground")->click();
        // Sends the document its own timer event while the unconfirmed colour is live, as the
        // timer would deliver it.
        QTimerEvent tick(doc->timerId);
        QCoreApplication::sendEvent(doc, &tick);
        control<QPushButton>(dialog, "cancelButton")->click();
        return dialog->result();
    });
    window->showOptions();

    // Moving to the end, then grabbing, lays out and colours the last lines after Cancel.
    view->moveCursor(QTextCursor::End);
    view->viewport()->grab(); // the last lines are laid out now
    QStringList faults;
    // Checks each block's format ranges. Any range in the edited colour records its 1-based line
    // number.
    for (QTextBlock line = view->document()->firstBlock(); line.isValid(); line = line.next()) {
        for (const QTextLayout::FormatRange &range : line.layout()->formats()) {
            if (range.format.foreground().color() == edited)
                faults << QString::number(line.blockNumber() + 1);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("edited colour on lines ") + faults.join(QLatin1Char(' '))));
    // Confirms that the stored colour differs from the edited one; otherwise the search above
    // could not fail.
    QVERIFY(stored != edited);
}

// Every category at the largest size the page offers: the dialog still fits
// the screen, OK and Cancel with it, and the list of categories scrolls
// sideways to show the looks wider than it.
void TestOptionsDialog::largeLooksKeepTheDialogOnTheScreen()
{
    const QFont interfaceFont = QApplication::font();
    // A 6-point interface font keeps the dialog's own controls small, so only the 30-point looks
    // push at its size.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 6)); // the dialog fits the test screen
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(interfaceFont); });
    // Every category is set to 30 points, the largest size the test uses.
    for (QTextCharFormat &format : themeFormats)
        format.setFontPointSize(30);

    options dialog(window);
    // Page 1 is Colors and Fonts, the page that shows the looks.
    control<QStackedWidget>(&dialog, "optionsStack")->setCurrentIndex(1);
    dialog.show();
    // Lets the dialog lay itself out before its width is measured.
    QCoreApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.width() <= screen.width(), qPrintable(QString::number(dialog.width())));
    auto *categories = control<QListWidget>(&dialog, "formatList");
    // The list must scroll sideways, and it must be at least as wide as the name of Bracket_Match
    // in the list's own font.
    QVERIFY(categories->horizontalScrollBar()->maximum() > 0);
    QVERIFY(categories->width() >= categories->fontMetrics().horizontalAdvance(themeFormatNames[Bracket_Match]));
}

PENDRA_TEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
