// The Colors and Fonts page of the Options dialog: showing categories changes
// none, every edit reaches each selected category and its list item, the colour
// dialogs go through the modal seam, and what OK writes reads back the same.

#include "catalogues.h"
#include "desktoplook.h"
#include "mainwindow.h"
#include "options.h"
#include "optionsdriver.h"
#include "testsupport.h"
#include "themestore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>

#include <memory>

using OptionsDriver::chooseEntry;
using OptionsDriver::control;
using OptionsDriver::look;
using OptionsDriver::themeLooks;

Q_DECLARE_METATYPE(FormatCategory)
Q_DECLARE_METATYPE(QList<FormatCategory>)
Q_DECLARE_METATYPE(QTextCharFormat)

namespace {

// Looks the category list up by object name. The tests index its items by FormatCategory value,
// which works only while row order follows the enum; openingShowsDefault checks this through each
// item's UserRole.
QListWidget *categoryList(QWidget *dialog)
{
    return control<QListWidget>(dialog, "formatList");
}

// Selects the categories in this order, as ctrl-clicks would.
void selectCategories(QWidget *dialog, const QList<FormatCategory> &categories)
{
    // The list is cleared first, so the selection is exactly the given set. Items are then
    // selected one at a time in list order, so the first entry is the one selected first, and the
    // page shows that one in its controls.
    QListWidget *list = categoryList(dialog);
    list->clearSelection();
    for (FormatCategory category : categories)
        list->item(category)->setSelected(true);
}

// Reads the Button role of the push button's palette in one colour group, which is how the colour
// buttons display their colour. Checking all three groups catches a colour that was set only for
// the active state.
QColor buttonColor(QWidget *dialog, const char *button, QPalette::ColorGroup group = QPalette::Active)
{
    return control<QPushButton>(dialog, button)->palette().color(group, QPalette::Button);
}

// The item's underlined font stands for "this category has some underline style", as
// openingShowsDefault compares against underlineStyle() != NoUnderline.
bool itemUnderlined(QWidget *dialog, FormatCategory category)
{
    return categoryList(dialog)->item(category)->font().underline();
}

// Compared by visible entry name rather than index, so a failure names the style the user would
// see.
QString lineStyleText(QWidget *dialog)
{
    return control<QComboBox>(dialog, "format_line_style")->currentText();
}

void click(QWidget *dialog, const char *box)
{
    // QAbstractButton::click toggles the box and emits its signals as a mouse click would, so the
    // page's edit handlers run.
    control<QCheckBox>(dialog, box)->click();
}

// A family of this machine other than the one given.
QString otherFamily(const QString &than)
{
    // Returns the first installed family that differs from the given one, or a null QString when
    // the machine has no other family.
    for (const QString &family : QFontDatabase().families()) {
        if (family != than)
            return family;
    }
    return QString();
}

} // namespace

// Each slot builds its own options dialog on the stack, parented to one main window shared by the
// whole run. init() resets settings and theme formats before every slot, so an edit made in one
// slot never reaches the next.
class TestColorsFonts : public QObject
{
    Q_OBJECT

private:
    // Cleared before every slot, so each slot starts from the stored defaults and not from what an
    // earlier slot wrote through OK.
    SettingsSandbox sandbox;
    // Owns the main window that parents every dialog. It is created once in initTestCase and
    // released in cleanupTestCase.
    std::unique_ptr<OptionsDriver::Host> host;
    // Borrowed from host. It is valid only from initTestCase until host is reset.
    MainWindow *window = nullptr;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void openingShowsDefault();
    void showingChangesNothing_data();
    void showingChangesNothing();
    void showsCategory_data();
    void showsCategory();
    void multiSelectionEdits();
    void underlineStyleChoice_data();
    void underlineStyleChoice();
    void styleClickTurnsWaveSingle();
    void uncheckingUnderlineRemovesEveryStyle();
    void colourDialogs_data();
    void colourDialogs();
    void emptySelectionChangesNoFormat();
    void writtenThemeReadsBackAlike();
    void namesReadAsWrittenRightToLeft();
    void stylePicturesShowOnEveryDesktop_data();
    void stylePicturesShowOnEveryDesktop();
    void colourDialogSpeaksTheInterfaceLanguage_data();
    void colourDialogSpeaksTheInterfaceLanguage();
};

void TestColorsFonts::initTestCase()
{
    host.reset(new OptionsDriver::Host);
    window = host->window();
}

void TestColorsFonts::init()
{
    // Settings are cleared before the theme is reloaded. In the other order, the reload would read
    // what the previous slot wrote.
    sandbox.clear();
    loadThemeFormats();
}

void TestColorsFonts::cleanupTestCase()
{
    host.reset();
}

void TestColorsFonts::stylePicturesShowOnEveryDesktop_data()
{
    // Adds one row per desktop scheme, with an int column "scheme" that the test fetches.
    DesktopLook::addSchemeRows();
}

// The five style boxes show a letter picture and no text: each picture stands
// out from the page as the box draws it, on a dark desktop too.
void TestColorsFonts::stylePicturesShowOnEveryDesktop()
{
    QFETCH(int, scheme);
    DesktopLook look{DesktopLook::Scheme(scheme)};
    options dialog(window);
    // Shown, so that grab() paints with the style and palette the box really gets on screen.
    dialog.show();
    // Every box is checked, not just one: a picture lost on one desktop would fail only that box's
    // row.
    for (const char *name : {"format_italics", "format_underline", "format_overline", "format_strikeout", "format_bold"}) {
        auto *box = control<QCheckBox>(&dialog, name);
        QVERIFY(box->text().isEmpty());
        // The box is grabbed whole. The measured area is then cut down to the contents rectangle
        // that the style reports, so the check-mark indicator is not counted as picture.
        const QImage image = box->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(box);
        // The icon size goes into the option because the contents rectangle the style computes
        // depends on it.
        option.iconSize = box->iconSize();
        const QRect picture = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        // "Page" is the colour the box paints behind itself. inkPixels counts pixels in the
        // picture area that stand out from it, and at least 12 must do so.
        const QColor page = box->palette().color(box->backgroundRole());
        QVERIFY2(inkPixels(image, picture, page) >= 12, name);
    }
}

void TestColorsFonts::openingShowsDefault()
{
    // The looks are taken before the dialog exists. Filling the controls from the formats must
    // write nothing back, so the looks must still match once the dialog is built.
    const QStringList stored = themeLooks();
    options dialog(window);
    QCOMPARE(themeLooks(), stored);

    QListWidget *list = categoryList(&dialog);
    QCOMPARE(list->count(), FormatCategoryCount);
    // Each row shows its own category: its name, its index as UserRole, both brushes, bold only
    // when the weight is exactly QFont::Bold, and an underline whenever any style is set.
    for (int category = 0; category < FormatCategoryCount; ++category) {
        QListWidgetItem *item = list->item(category);
        QCOMPARE(item->text(), themeFormatNames[category]);
        QCOMPARE(item->data(Qt::UserRole).toInt(), category);
        QCOMPARE(item->foreground(), themeFormats[category].foreground());
        QCOMPARE(item->background(), themeFormats[category].background());
        QCOMPARE(item->font().bold(), themeFormats[category].fontWeight() == QFont::Bold);
        QCOMPARE(item->font().underline(), themeFormats[category].underlineStyle() != QTextCharFormat::NoUnderline);
    }
    // Only Default starts selected, so it is the category whose look fills the controls.
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(Default)});

    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(buttonColor(&dialog, "format_foreground", group), QColor(Qt::black));
        QCOMPARE(buttonColor(&dialog, "format_background", group), QColor(Qt::white));
        // Default has no underline, so the colour button keeps the form's black.
        QCOMPARE(buttonColor(&dialog, "format_line_color", group), QColor(Qt::black));
    }
    // Default's size is 8 points, as the showsCategory rows also take for granted.
    QCOMPARE(control<QComboBox>(&dialog, "format_fontsize")->currentText(), QStringLiteral("8"));
    // The underline box group stays hidden because Default has no underline. Antialiasing is both
    // unchecked and disabled on opening.
    QVERIFY(control<QGroupBox>(&dialog, "format_underline_container")->isHidden());
    QVERIFY(!control<QCheckBox>(&dialog, "format_bold")->isChecked());
    QVERIFY(!control<QCheckBox>(&dialog, "format_font_antialias")->isChecked());
    QVERIFY(!control<QCheckBox>(&dialog, "format_font_antialias")->isEnabled());
}

void TestColorsFonts::showingChangesNothing_data()
{
    QTest::addColumn<QList<FormatCategory>>("selection");

    // Comment_RemLine carries a wave underline, the style that a click on a style box replaces
    // (see styleClickTurnsWaveSingle).
    QTest::newRow("one with a wave") << QList<FormatCategory>{Comment_RemLine};
    // Alias_Name is first, so its changed family, size and dash style fill the controls while
    // Default and Variable are also selected.
    QTest::newRow("an odd one first") << QList<FormatCategory>{Alias_Name, Default, Variable};
    QTest::newRow("several kinds") << QList<FormatCategory>{Debug_Err, Alias_Keyword, Bracket_Match,
                                                            Variable_Match, Alias_Name};
}

// The first selected category is shown in every control; neither its family
// nor its size nor its underline style may reach the others.
void TestColorsFonts::showingChangesNothing()
{
    QFETCH(QList<FormatCategory>, selection);

    // Alias_Name is given a family, size and underline style that no other category has. If
    // showing it copied any of them into another selected format, themeLooks would change.
    QFont odd = themeFormats[Alias_Name].font();
    odd.setFamily(otherFamily(themeFormats[Default].font().family()));
    odd.setPointSize(20);
    themeFormats[Alias_Name].setFont(odd);
    themeFormats[Alias_Name].setUnderlineStyle(QTextCharFormat::DashUnderline);
    const QStringList before = themeLooks();

    options dialog(window);
    selectCategories(&dialog, selection);
    // Matching counts show that every listed category was selected and that none was lost.
    QCOMPARE(categoryList(&dialog)->selectedItems().size(), selection.size());
    QCOMPARE(themeLooks(), before);
}

void TestColorsFonts::showsCategory_data()
{
    // Each column is what the controls must show for the row's format. An empty-looking flag
    // column means "not checked" or "hidden".
    QTest::addColumn<QTextCharFormat>("format");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("container");
    QTest::addColumn<QString>("styleText");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // Each row's format goes to Variable; the dialog shows Default (8 points,
    // no underline) first, and the line style box starts on its first entry.
    QTextCharFormat dash;
    dash.setFontPointSize(14);
    dash.setUnderlineStyle(QTextCharFormat::DashUnderline);
    // The underline colour lets the test check the line-colour button, which only rows with a
    // visible container compare.
    dash.setUnderlineColor(QColor(10, 20, 30));
    QTest::newRow("dash") << dash << "14" << true << true << "Dash Underline" << false << false;

    QTextCharFormat spell;
    spell.setFontPointSize(12);
    spell.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    // SpellCheckUnderline has no entry of its own, yet the combo box shows "Squiggly Line" and the
    // box group is visible.
    QTest::newRow("spell-check") << spell << "12" << true << true << "Squiggly Line" << false << false;

    QTextCharFormat plainFlag;
    plainFlag.setFontPointSize(9);
    plainFlag.setProperty(QTextFormat::FontUnderline, true);
    // Only the FontUnderline flag is set and there is no style. The underline box is checked, but
    // the group stays hidden, and the style box stays on its first entry.
    QTest::newRow("plain flag, no style") << plainFlag << "9" << true << false << "Single Underline" << false
                                          << false;

    QTextCharFormat flagUnderStyle;
    flagUnderStyle.setFontPointSize(9);
    // setUnderlineStyle stores the style. The flag set afterwards does not make the category
    // underlined, because the explicit NoUnderline decides.
    flagUnderStyle.setUnderlineStyle(QTextCharFormat::NoUnderline);
    flagUnderStyle.setProperty(QTextFormat::FontUnderline, true);
    QTest::newRow("no style wins over the flag") << flagUnderStyle << "9" << false << false << "Single Underline"
                                                 << false << false;

    QTextCharFormat eleven;
    eleven.setFontPointSize(11);
    eleven.setFontWeight(QFont::Bold);
    eleven.setFontItalic(true);
    // 11 has no entry in the size box, so the box keeps the "8" it took from Default. Bold and
    // italic are still shown.
    QTest::newRow("size without an entry") << eleven << "8" << false << false << "Single Underline" << true << true;

    QTextCharFormat heavier;
    heavier.setFontPointSize(10);
    // QFont::Black is heavier than Bold, but the bold box stays unchecked: only a weight exactly
    // equal to QFont::Bold checks it.
    heavier.setFontWeight(QFont::Black);
    QTest::newRow("only 75 is bold") << heavier << "10" << false << false << "Single Underline" << false << false;

    QTextCharFormat unsetWeight;
    unsetWeight.setFontPointSize(10);
    // A format with no weight property at all also leaves bold unchecked.
    QTest::newRow("unset weight") << unsetWeight << "10" << false << false << "Single Underline" << false << false;
}

void TestColorsFonts::showsCategory()
{
    QFETCH(QTextCharFormat, format);
    QFETCH(QString, sizeText);
    QFETCH(bool, underline);
    QFETCH(bool, container);
    QFETCH(QString, styleText);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    // Fixed, distinct brushes are added to every row, so each row also checks both colour buttons.
    // They are written into themeFormats before the dialog is built, which is when the dialog
    // reads them.
    format.setForeground(QColor(1, 2, 3));
    format.setBackground(QColor(4, 5, 6));
    themeFormats[Variable] = format;
    const QStringList before = themeLooks();

    options dialog(window);
    selectCategories(&dialog, {Variable});
    QCOMPARE(control<QComboBox>(&dialog, "format_fontsize")->currentText(), sizeText);
    QCOMPARE(control<QCheckBox>(&dialog, "format_underline")->isChecked(), underline);
    QCOMPARE(!control<QGroupBox>(&dialog, "format_underline_container")->isHidden(), container);
    QCOMPARE(lineStyleText(&dialog), styleText);
    QCOMPARE(control<QCheckBox>(&dialog, "format_bold")->isChecked(), bold);
    QCOMPARE(control<QCheckBox>(&dialog, "format_italics")->isChecked(), italic);
    QCOMPARE(buttonColor(&dialog, "format_foreground"), QColor(1, 2, 3));
    QCOMPARE(buttonColor(&dialog, "format_background"), QColor(4, 5, 6));
    // The line-colour button is compared only when its group is visible. For the other rows it
    // still shows whatever an earlier category put there.
    if (container)
        QCOMPARE(buttonColor(&dialog, "format_line_color"), format.underlineColor());
    QCOMPARE(itemUnderlined(&dialog, Variable), underline);
    QCOMPARE(themeLooks(), before); // style 7 stays 7 until the user picks an entry
}

// Edits with two categories selected, the first bold and the second not: each
// edit reaches both formats and both items, and a family leaves size and weight.
void TestColorsFonts::multiSelectionEdits()
{
    options dialog(window);
    // Alias_Keyword is selected first and is bold, so the bold box shows checked even though
    // Comment_SingleLine is not bold.
    selectCategories(&dialog, {Alias_Keyword, Comment_SingleLine});
    QVERIFY(control<QCheckBox>(&dialog, "format_bold")->isChecked());

    // After one italics click both formats are italic and both are bold. The second, which was not
    // bold before, takes the weight the controls show from the first.
    click(&dialog, "format_italics");
    for (FormatCategory c : {Alias_Keyword, Comment_SingleLine}) {
        QVERIFY(themeFormats[c].fontItalic());
        QCOMPARE(themeFormats[c].fontWeight(), int(QFont::Bold));
        QVERIFY(categoryList(&dialog)->item(c)->font().italic());
        QVERIFY(categoryList(&dialog)->item(c)->font().bold());
    }

    auto *sizes = control<QComboBox>(&dialog, "format_fontsize");
    // findText gives the entry's index, and chooseEntry picks it as a user would.
    chooseEntry(sizes, sizes->findText(QStringLiteral("14")));
    for (FormatCategory c : {Alias_Keyword, Comment_SingleLine}) {
        QCOMPARE(themeFormats[c].font().pointSize(), 14);
        QCOMPARE(categoryList(&dialog)->item(c)->font().pointSize(), 14);
    }

    auto *fonts = control<QFontComboBox>(&dialog, "format_font");
    // Takes the entry after the current one, wrapping round to 0 at the end, so the family changes
    // whenever the box has more than one entry.
    const int entry = fonts->currentIndex() + 1 < fonts->count() ? fonts->currentIndex() + 1 : 0;
    chooseEntry(fonts, entry);
    const QString family = fonts->currentFont().family();
    // Choosing a family keeps the size, weight and italics already set, in the formats as well as
    // in the items.
    for (FormatCategory c : {Alias_Keyword, Comment_SingleLine}) {
        QCOMPARE(themeFormats[c].font().family(), family);
        QCOMPARE(themeFormats[c].font().pointSize(), 14);
        QCOMPARE(themeFormats[c].fontWeight(), int(QFont::Bold));
        QVERIFY(themeFormats[c].fontItalic());
        QCOMPARE(categoryList(&dialog)->item(c)->font().family(), family);
    }

    click(&dialog, "format_bold"); // unchecks: both normal
    // Strikeout and overline are each set on both categories by a single click, just as italics
    // was.
    click(&dialog, "format_strikeout");
    click(&dialog, "format_overline");
    for (FormatCategory c : {Alias_Keyword, Comment_SingleLine}) {
        QCOMPARE(themeFormats[c].fontWeight(), int(QFont::Normal));
        QVERIFY(themeFormats[c].fontStrikeOut());
        QVERIFY(themeFormats[c].fontOverline());
        QVERIFY(categoryList(&dialog)->item(c)->font().strikeOut());
        QVERIFY(categoryList(&dialog)->item(c)->font().overline());
    }
    QCOMPARE(themeFormats[Default].font().pointSize(), 8); // not selected, not touched
}

void TestColorsFonts::underlineStyleChoice_data()
{
    // The entry index is the row's position in the style box; the style is what choosing it must
    // store. The last entry stores WaveUnderline, even though SpellCheckUnderline is also shown on
    // it.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("style");

    QTest::newRow("Single Underline") << 0 << int(QTextCharFormat::SingleUnderline);
    QTest::newRow("Dash Underline") << 1 << int(QTextCharFormat::DashUnderline);
    QTest::newRow("Dot Line") << 2 << int(QTextCharFormat::DotLine);
    QTest::newRow("Dash-Dot Line") << 3 << int(QTextCharFormat::DashDotLine);
    QTest::newRow("Dash-Dot-Dot Line") << 4 << int(QTextCharFormat::DashDotDotLine);
    QTest::newRow("Squiggly Line") << 5 << int(QTextCharFormat::WaveUnderline);
}

void TestColorsFonts::underlineStyleChoice()
{
    QFETCH(int, entry);
    QFETCH(int, style);

    // With Variable at SpellCheckUnderline, the style box opens on entry 5. Debug_Info, second in
    // the selection, must still receive the choice.
    themeFormats[Variable].setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    options dialog(window);
    selectCategories(&dialog, {Variable, Debug_Info});
    auto *styles = control<QComboBox>(&dialog, "format_line_style");
    QCOMPARE(styles->currentIndex(), 5);
    // From the far end, so that the last step lands on the entry.
    chooseEntry(styles, entry == 0 ? 1 : 0);
    chooseEntry(styles, entry);
    for (FormatCategory c : {Variable, Debug_Info}) {
        QCOMPARE(int(themeFormats[c].underlineStyle()), style);
        QVERIFY(itemUnderlined(&dialog, c));
    }
    // Debug_Warn is not selected and keeps its own wave underline.
    QCOMPARE(int(themeFormats[Debug_Warn].underlineStyle()), int(QTextCharFormat::WaveUnderline));
}

void TestColorsFonts::styleClickTurnsWaveSingle()
{
    options dialog(window);
    selectCategories(&dialog, {Comment_RemLine});
    QVERIFY(control<QCheckBox>(&dialog, "format_underline")->isChecked());
    QCOMPARE(lineStyleText(&dialog), QStringLiteral("Squiggly Line"));

    // A bold click, made on a style box and not the underline controls, also rewrites the wave as
    // SingleUnderline. The underline box stays checked and its group stays visible.
    click(&dialog, "format_bold");
    QCOMPARE(themeFormats[Comment_RemLine].fontWeight(), int(QFont::Bold));
    QCOMPARE(themeFormats[Comment_RemLine].underlineStyle(), QTextCharFormat::SingleUnderline);
    QVERIFY(control<QCheckBox>(&dialog, "format_underline")->isChecked());
    QVERIFY(!control<QGroupBox>(&dialog, "format_underline_container")->isHidden());
    QCOMPARE(lineStyleText(&dialog), QStringLiteral("Squiggly Line")); // until shown again

    // Selecting the category again refills the controls, so only now does the style box catch up
    // with the stored style.
    selectCategories(&dialog, {Comment_RemLine});
    QCOMPARE(lineStyleText(&dialog), QStringLiteral("Single Underline"));
}

void TestColorsFonts::uncheckingUnderlineRemovesEveryStyle()
{
    // Variable gets a dash underline, so the selection mixes a wave, a dash and Debug_Err's own
    // style.
    themeFormats[Variable].setUnderlineStyle(QTextCharFormat::DashUnderline);
    options dialog(window);
    selectCategories(&dialog, {Comment_RemLine, Variable, Debug_Err});
    // Unchecking hides the group and sets NoUnderline on every selected format, whatever its style
    // was.
    click(&dialog, "format_underline");
    QVERIFY(control<QGroupBox>(&dialog, "format_underline_container")->isHidden());
    for (FormatCategory c : {Comment_RemLine, Variable, Debug_Err}) {
        QCOMPARE(themeFormats[c].underlineStyle(), QTextCharFormat::NoUnderline);
        QVERIFY(!itemUnderlined(&dialog, c));
    }
    // Checking again gives every selected category SingleUnderline. The earlier styles are not
    // brought back.
    click(&dialog, "format_underline");
    QVERIFY(!control<QGroupBox>(&dialog, "format_underline_container")->isHidden());
    for (FormatCategory c : {Comment_RemLine, Variable, Debug_Err})
        QCOMPARE(themeFormats[c].underlineStyle(), QTextCharFormat::SingleUnderline);
}

void TestColorsFonts::colourDialogs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("chosen");

    // Two rows per colour button, one cancelled and one accepted, making six rows in all.
    for (const char *button : {"format_foreground", "format_background", "format_line_color"}) {
        QTest::addRow("%s cancelled", button) << QString::fromLatin1(button) << false;
        QTest::addRow("%s chosen", button) << QString::fromLatin1(button) << true;
    }
}

// Each colour button asks through the modal seam, starting from its own colour;
// a cancelled dialog changes nothing, a chosen colour reaches the button, the
// selected formats and (for the two brushes only) their items.
void TestColorsFonts::colourDialogs()
{
    QFETCH(QString, button);
    QFETCH(bool, chosen);

    const QColor picked(12, 34, 56);
    // Debug_Warn is first, so the buttons show its colours. Comment_RemLine has an underline, so
    // it also receives the line colour.
    const QList<FormatCategory> selection{Debug_Warn, Comment_RemLine};
    options dialog(window);
    selectCategories(&dialog, selection);
    // The button's colour is read before the click, to prove that the dialog starts from the
    // colour the button shows.
    const QColor shown = buttonColor(&dialog, qPrintable(button));
    const QStringList before = themeLooks();
    // The item's brushes are saved so the test can show that the underline colour changes neither
    // of them.
    QListWidgetItem *item = categoryList(&dialog)->item(Debug_Warn);
    const QBrush itemForeground = item->foreground();
    const QBrush itemBackground = item->background();

    DialogScript script;
    QColor offered;
    QObject *dialogParent = nullptr;
    // The script answers the colour dialog instead of running it modally. It records the dialog's
    // start colour and parent, sets the picked colour, and returns Accepted or Rejected as the row
    // asks.
    script.answerDialog([&](QDialog *colours) {
        auto *colourDialog = qobject_cast<QColorDialog *>(colours);
        offered = colourDialog->currentColor();
        dialogParent = colours->parent();
        colourDialog->setCurrentColor(picked);
        return int(chosen ? QDialog::Accepted : QDialog::Rejected);
    });
    control<QPushButton>(&dialog, qPrintable(button))->click();
    // Exactly one dialog is opened, and it is a QColorDialog.
    QCOMPARE(script.dialogs, QStringList{"QColorDialog"});
    QCOMPARE(offered, shown);
    // The dialog is parented to the options dialog, not to the main window.
    QCOMPARE(dialogParent, &dialog);

    // When the dialog is cancelled, neither the formats nor the button change, even though the
    // script set a colour on it.
    if (!chosen) {
        QCOMPARE(themeLooks(), before);
        QCOMPARE(buttonColor(&dialog, qPrintable(button)), shown);
        return;
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(buttonColor(&dialog, qPrintable(button), group), picked);
    for (FormatCategory c : selection) {
        // The underline colour is stored as a QColor, while the foreground and background are
        // stored as brushes, so each is compared in its own form.
        const QTextCharFormat &format = themeFormats[c];
        if (button == QLatin1String("format_foreground"))
            QCOMPARE(format.foreground(), QBrush(picked));
        else if (button == QLatin1String("format_background"))
            QCOMPARE(format.background(), QBrush(picked));
        else
            QCOMPARE(format.underlineColor(), picked);
    }
    // Only the brush that matches the clicked button changes on the item. The line colour changes
    // neither brush.
    QCOMPARE(item->foreground(), button == QLatin1String("format_foreground") ? QBrush(picked) : itemForeground);
    QCOMPARE(item->background(), button == QLatin1String("format_background") ? QBrush(picked) : itemBackground);
    // Default is not selected, so its look stays as it was before the click.
    QCOMPARE(look(themeFormats[Default]), before.at(Default));
}

void TestColorsFonts::emptySelectionChangesNoFormat()
{
    options dialog(window);
    // With nothing selected, the edits below have no category to reach.
    categoryList(&dialog)->clearSelection();
    const QStringList before = themeLooks();

    DialogScript script;
    script.answerDialog([](QDialog *colours) {
        qobject_cast<QColorDialog *>(colours)->setCurrentColor(QColor(200, 100, 0));
        return int(QDialog::Accepted);
    });
    // The button still takes the accepted colour, and the underline box still shows its group, but
    // no format changes.
    control<QPushButton>(&dialog, "format_foreground")->click();
    QCOMPARE(buttonColor(&dialog, "format_foreground"), QColor(200, 100, 0));
    click(&dialog, "format_underline");
    QVERIFY(!control<QGroupBox>(&dialog, "format_underline_container")->isHidden());
    // The argument is an entry index in the size box, not a point size.
    chooseEntry(control<QComboBox>(&dialog, "format_fontsize"), 10);
    QCOMPARE(themeLooks(), before);
}

// OK writes the live edits; the theme read back from the file, by the dialog's
// finish and by a fresh load, has the same 41 looks.
void TestColorsFonts::writtenThemeReadsBackAlike()
{
    options dialog(window);
    // Shown, so that the OK click can be seen to close it.
    dialog.show();
    // Default is among the three categories, so size 18 and strikeout reach it; this is checked
    // after the edits.
    selectCategories(&dialog, {Variable, On_Event, Default});
    auto *sizes = control<QComboBox>(&dialog, "format_fontsize");
    chooseEntry(sizes, sizes->findText(QStringLiteral("18")));
    click(&dialog, "format_strikeout");
    selectCategories(&dialog, {Debug_Err});
    // Entry 2 of the style box stores DotLine, the order that underlineStyleChoice_data lists.
    chooseEntry(control<QComboBox>(&dialog, "format_line_style"), 2);
    DialogScript script;
    script.answerDialog([](QDialog *colours) {
        qobject_cast<QColorDialog *>(colours)->setCurrentColor(QColor(1, 99, 7));
        return int(QDialog::Accepted);
    });
    control<QPushButton>(&dialog, "format_line_color")->click();
    selectCategories(&dialog, {Calc_Opers});
    click(&dialog, "format_italics");
    // The looks are taken before OK, so the same list can be compared after the dialog's own
    // read-back and again after a fresh load.
    const QStringList edited = themeLooks();
    QCOMPARE(themeFormats[Default].font().pointSize(), 18);

    // After OK closes the dialog, the formats in memory must still match the edits.
    control<QPushButton>(&dialog, "okButton")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(themeLooks(), edited);
    // A fresh load from the written settings must give the same looks, including Debug_Err's dot
    // style and line colour.
    loadThemeFormats();
    QCOMPARE(themeLooks(), edited);
    QCOMPARE(themeFormats[Debug_Err].underlineStyle(), QTextCharFormat::DotLine);
    QCOMPARE(themeFormats[Debug_Err].underlineColor(), QColor(1, 99, 7));
}

// In the Hebrew interface, laid out right to left, the English category names
// still read as written: "Bracket, Open ('{')" showed as "('}') Bracket, Open",
// its brackets moved to the other end and mirrored. Each name begins at the
// left of its row.
void TestColorsFonts::namesReadAsWrittenRightToLeft()
{
    // Installing the Hebrew catalogue switches the application to right-to-left layout, which the
    // test asserts before it measures anything.
    InstalledCatalogue hebrew(QStringLiteral("he"));
    QVERIFY(hebrew.isLoaded());
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    options dialog(window);
    control<QStackedWidget>(&dialog, "optionsStack")->setCurrentIndex(1);
    // The dialog is shown and events are processed, so the list is laid out and has real row
    // geometry before it is grabbed.
    dialog.show();
    QCoreApplication::processEvents();
    QListWidget *list = categoryList(&dialog);
    QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
    const QImage shot = list->viewport()->grab().toImage();
    for (FormatCategory category : {Bracket_Open, Bracket_Match, Default}) {
        const QRect row = list->visualItemRect(list->item(category));
        // The paper colour is taken just inside the right end of the row, where a name that starts
        // at the left leaves no ink.
        const QColor paper = shot.pixelColor(row.right() - 1, row.center().y());
        int ink = -1;
        // Scans columns from the left. The first column with any pixel that is not paper gives the
        // offset of the ink, and the scan stops there.
        for (int x = row.left(); x <= row.right() && ink < 0; ++x) {
            for (int y = row.top(); y <= row.bottom() && ink < 0; ++y) {
                if (shot.pixelColor(x, y) != paper)
                    ink = x - row.left();
            }
        }
        // The ink must start within 12 pixels of the row's left edge. For example, ink in the
        // fourth column gives 3 and passes, while a row with no ink at all leaves -1 and fails.
        QVERIFY2(ink >= 0 && ink < 12, qPrintable(themeFormatNames[category] + QStringLiteral(": ") + QString::number(ink)));
    }
}

void TestColorsFonts::colourDialogSpeaksTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    // One row per installed catalogue, English excepted, since English text is what the test looks
    // for.
    for (const QString &code : catalogueCodes()) {
        if (code != QLatin1String("en"))
            QTest::addRow("%s", qPrintable(code)) << code;
    }
}

// The colour dialog of the style controls shows its title, labels and buttons
// in the interface's language; they were English in every catalogue.
void TestColorsFonts::colourDialogSpeaksTheInterfaceLanguage()
{
    QFETCH(QString, catalogue);
    // The exact English texts of the colour dialog. Any visible text still equal to one of them
    // counts as untranslated.
    const QStringList english{"Select Color", "&Basic colors", "&Custom colors", "&Add to Custom Colors",
                              "&Pick Screen Color", "Hu&e:", "&Sat:", "&Val:", "&Red:", "&Green:", "Bl&ue:",
                              "Cancel"};
    InstalledCatalogue installed(catalogue);
    QVERIFY(installed.isLoaded());
    options dialog(window);
    QStringList untranslated;
    int shown = 0;
    DialogScript script;
    script.answerDialog([&](QDialog *colours) {
        // Shown, so that isVisible() tells which labels and buttons the user would really see.
        colours->show();
        // Collects the title and the text of every visible label and button, for comparison
        // against the English list.
        QStringList texts{colours->windowTitle()};
        for (QLabel *label : colours->findChildren<QLabel *>()) {
            if (label->isVisible())
                texts << label->text();
        }
        for (QAbstractButton *button : colours->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                texts << button->text();
        }
        for (const QString &text : qAsConst(texts)) {
            if (english.contains(text))
                untranslated << text;
        }
        shown = texts.size();
        // Rejected, so the check changes no colour.
        return int(QDialog::Rejected);
    });
    control<QPushButton>(&dialog, "format_foreground")->click();
    QCOMPARE(script.dialogs, QStringList{"QColorDialog"});
    // More texts than the English list holds must be seen. This keeps an empty or half-built
    // dialog from passing with nothing untranslated.
    QVERIFY(shown > english.size());
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
}

PENDRA_TEST_MAIN(TestColorsFonts)
#include "tst_colorsfonts.moc"
