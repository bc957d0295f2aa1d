/*
 * Exercises the configuration store's theme formats, editor options and interface language through
 * its global state, checking built-in values, file round trips and how damaged or unusable files
 * are handled. Most tests write an INI file under the user scope, either through QSettings or as
 * raw bytes where QSettings would quote or reinterpret the text. They then call a load function
 * and inspect the globals it fills, or change the globals, save and read the file back. Globals
 * such as themeFormats, the option words and peerTimeoutMs outlive each test function, while init
 * only empties the settings sandbox, so a test that needs a known starting value sets it itself.
 */
#include "configstore.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "themestore.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

#include <sys/stat.h>

// Registering FormatCategory as a metatype lets it be a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(FormatCategory)

namespace {

// Opens the theme file by the same scope, organisation and application names that
// SettingsFile::path is given below. Each call builds a fresh QSettings, so values set through a
// short-lived object reach disk when that object is destroyed.
QSettings themeFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra/Theme"),
                     QStringLiteral("formatting"));
}

// The options file that loadOptions reads and saveOptions writes, holding keys such as
// check_brackets_on_paste_min_lines and peerTimeoutMs.
QSettings optionsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra"), QStringLiteral("settings"));
}

// The language file whose language key loadLanguage reads and saveLanguage writes.
QSettings languageFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pendra/Theme"),
                     QStringLiteral("language"));
}

} // namespace

class TestConfigStore : public QObject
{
    Q_OBJECT

private:
    // Cleared by init, which Qt Test runs before every test function and data row, so no file left
    // by one case is seen by the next.
    SettingsSandbox sandbox;

private slots:
    void init() { sandbox.clear(); }

    void builtInLooks_data();
    void builtInLooks();
    void defaultStepOneHasTypewriterHint();
    void constructsPipeKeepsDefaultLook();
    void displayNames();
    void saveThenLoadRestoresEveryCategory();
    void inPlaceEditsAreDiscardedByLoad();
    void underlineWithoutStyleLoadsPlain();
    void calcOperatorsFollowCalcParen();
    void regexMarkersCopyLoadedDefault();
    void missingOrInvalidColoursKeepBuiltInColour();
    void missingOrDamagedFontsKeepTheCodeFont_data();
    void missingOrDamagedFontsKeepTheCodeFont();
    void optionDefaults();
    void pasteMinimum_data();
    void pasteMinimum();
    void peerTimeout_data();
    void peerTimeout();
    void optionsRoundTrip();
    void evalLineWrittenByHand_data();
    void evalLineWrittenByHand();
    void unusableFilesNeitherReadNorWritten_data();
    void unusableFilesNeitherReadNorWritten();
    void damagedThemeFileTakesTheSave();
    void catalogueTable_data();
    void catalogueTable();
    void everyCatalogueLoads_data();
    void everyCatalogueLoads();
    void startupInstallsLanguage_data();
    void startupInstallsLanguage();
};

// The look each category has when no theme file exists. An underline style of 6 is
// QTextCharFormat::WaveUnderline, and rows with style 0 keep white as their underline colour.
void TestConfigStore::builtInLooks_data()
{
    QTest::addColumn<FormatCategory>("category");
    QTest::addColumn<QColor>("fg");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("underlineStyle");
    QTest::addColumn<QColor>("underlineColor");

    const QColor white(Qt::white), black(Qt::black), blue(0, 51, 204), green(102, 153, 51);
    // clang-format off
    QTest::addRow("Default")             << Default             << black << white << false << false << 0 << white;
    // Default_Highlighter's background is derived rather than literal: QColor::lighter(170)
    // applied to Qt's green, so the row computes the same expression instead of naming an RGB
    // triple.
    QTest::addRow("Default_Highlighter") << Default_Highlighter << black << QColor(Qt::green).lighter(170) << false << false << 0 << white;
    QTest::addRow("Comment_SingleLine")  << Comment_SingleLine  << green << white << false << false << 0 << white;
    QTest::addRow("Comment_MultiLine")   << Comment_MultiLine   << green << white << false << false << 0 << white;
    QTest::addRow("Comment_RemLine")     << Comment_RemLine     << green << white << false << false << 6 << QColor(128, 128, 0);
    QTest::addRow("Alias_Keyword")       << Alias_Keyword       << blue  << white << true  << false << 0 << white;
    QTest::addRow("Alias_Switches")      << Alias_Switches      << black << white << false << true  << 0 << white;
    QTest::addRow("Alias_Name")          << Alias_Name          << black << white << true  << false << 0 << white;
    QTest::addRow("Dialog_Keyword")      << Dialog_Keyword      << black << white << true  << false << 0 << white;
    QTest::addRow("Dialog_Switches")     << Dialog_Switches     << black << white << false << true  << 0 << white;
    QTest::addRow("Dialog_Name")         << Dialog_Name         << black << white << true  << false << 0 << white;
    QTest::addRow("Dialog_Command")      << Dialog_Command      << blue  << white << true  << false << 0 << white;
    QTest::addRow("Dialog_String")       << Dialog_String       << QColor(0, 51, 153) << white << false << false << 0 << white;
    QTest::addRow("Debug_Info")          << Debug_Info          << black << white << false << false << 6 << QColor(255, 153, 51);
    QTest::addRow("Debug_Warn")          << Debug_Warn          << black << white << false << false << 6 << QColor(128, 128, 0);
    QTest::addRow("Debug_Err")           << Debug_Err           << black << white << false << false << 6 << QColor(Qt::red);
    QTest::addRow("Bracket_Open")        << Bracket_Open        << blue  << white << true  << false << 0 << white;
    QTest::addRow("Bracket_Close")       << Bracket_Close       << blue  << white << true  << false << 0 << white;
    QTest::addRow("Bracket_Match")       << Bracket_Match       << QColor(Qt::red) << white << true << false << 0 << white;
    QTest::addRow("Command_BuiltIn")     << Command_BuiltIn     << QColor(153, 102, 204) << white << true << false << 0 << white;
    QTest::addRow("Command_Custom")      << Command_Custom      << QColor(191, 159, 223) << white << true << false << 0 << white;
    QTest::addRow("Constructs_Cntrl")    << Constructs_Cntrl    << blue  << white << true  << false << 0 << white;
    QTest::addRow("Constructs_Pipe")     << Constructs_Pipe     << black << white << false << false << 0 << white;
    QTest::addRow("Identifier_Iden")     << Identifier_Iden     << QColor(204, 153, 51) << white << false << false << 0 << white;
    QTest::addRow("Identifier_Prop")     << Identifier_Prop     << QColor(Qt::gray) << white << false << false << 0 << white;
    QTest::addRow("Regex_Markers")       << Regex_Markers       << blue  << white << false << false << 0 << white;
    QTest::addRow("Variable")            << Variable            << QColor(200, 63, 0) << white << false << false << 0 << white;
    QTest::addRow("Variable_Match")      << Variable_Match      << black << QColor(226, 230, 214) << false << false << 0 << white;
    QTest::addRow("Group_Name")          << Group_Name          << QColor(102, 153, 153) << white << false << false << 0 << white;
    QTest::addRow("Group_Cntrl")         << Group_Cntrl         << blue  << white << true  << false << 0 << white;
    QTest::addRow("Todo_Keyword")        << Todo_Keyword        << QColor(0, 0, 153) << white << false << false << 0 << white;
    QTest::addRow("Calc_Paren")          << Calc_Paren          << QColor(99, 18, 228) << white << false << false << 0 << white;
    QTest::addRow("Calc_Opers")          << Calc_Opers          << QColor(180, 155, 221) << white << false << false << 0 << white;
    QTest::addRow("Menu_Name")           << Menu_Name           << black << white << true  << false << 0 << white;
    QTest::addRow("Menu_Keyword")        << Menu_Keyword        << blue  << white << true  << false << 0 << white;
    QTest::addRow("Raw_Keyword")         << Raw_Keyword         << black << white << true  << false << 0 << white;
    QTest::addRow("Ctcp_Keyword")        << Ctcp_Keyword        << black << white << true  << false << 0 << white;
    QTest::addRow("On_Keyword")          << On_Keyword          << blue  << white << true  << false << 0 << white;
    QTest::addRow("On_MePrefix")         << On_MePrefix         << QColor(0, 0, 153) << white << false << false << 0 << white;
    QTest::addRow("On_Event")            << On_Event            << blue  << white << true  << false << 0 << white;
    QTest::addRow("On_Channel")          << On_Channel          << black << white << false << false << 0 << white;
    // clang-format on
}

void TestConfigStore::builtInLooks()
{
    QFETCH(FormatCategory, category);
    QFETCH(QColor, fg);
    QFETCH(QColor, bg);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, underlineStyle);
    QFETCH(QColor, underlineColor);

    // With the sandbox empty there is no file to read, so only the built-in steps shape the
    // formats.
    loadThemeFormats();
    const QTextCharFormat &f = themeFormats[category];
    QCOMPARE(f.foreground().color(), fg);
    // The brush must also be solid; a colour held in a brush with no pattern would pass the colour
    // check yet paint nothing.
    QCOMPARE(f.foreground().style(), Qt::SolidPattern);
    QCOMPARE(f.background().color(), bg);
    QCOMPARE(f.fontWeight() == QFont::Bold, bold);
    QCOMPARE(f.fontItalic(), italic);
    QCOMPARE(int(f.underlineStyle()), underlineStyle);
    QCOMPARE(f.underlineColor(), underlineColor);
    // Every category shares the code font, Courier at 8 points, whatever its colours.
    QCOMPARE(f.font().family(), QStringLiteral("Courier"));
    QCOMPARE(f.font().pointSize(), 8);
}

void TestConfigStore::defaultStepOneHasTypewriterHint()
{
    loadThemeFormats();
    // Default's own built-in step sets a plain Courier font; the copies that the
    // other categories took before it keep the typewriter hint of the first step.
    QCOMPARE(themeFormats[Default].font().styleHint(), QFont::AnyStyle);
    QCOMPARE(themeFormats[Variable].font().styleHint(), QFont::TypeWriter);
}

void TestConfigStore::constructsPipeKeepsDefaultLook()
{
    loadThemeFormats();
    QTextCharFormat stepOne;
    stepOne.setBackground(QBrush(Qt::white));
    stepOne.setForeground(QBrush(Qt::black));
    stepOne.setUnderlineColor(Qt::white);
    stepOne.setUnderlineStyle(QTextCharFormat::NoUnderline);
    QFont font;
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setPointSize(8);
    stepOne.setFont(font);
    // QTextCharFormat equality compares every property, so Constructs_Pipe must carry exactly
    // these and nothing more: no weight, italic or other property beyond the first step's
    // background, foreground, underline and font.
    QCOMPARE(themeFormats[Constructs_Pipe], stepOne);
}

void TestConfigStore::displayNames()
{
    initFormatNames();
    QCOMPARE(themeFormatNames[Default], QStringLiteral("Default Text"));
    QCOMPARE(themeFormatNames[Bracket_Match], QStringLiteral("Bracket, Match '{' <-> '}'"));
    QCOMPARE(themeFormatNames[Ctcp_Keyword], QStringLiteral("CTCP, Keyword"));
    QCOMPARE(themeFormatNames[On_Channel], QStringLiteral("On, Channel"));
    // formatCategoryKey gives the enumerator's name, which is also the group under which a
    // category's keys sit in the theme file, as in Calc_Opers/font below.
    QCOMPARE(formatCategoryKey(Calc_Opers), QStringLiteral("Calc_Opers"));
    // No category may lack a display name; a failure reports the key of the category concerned.
    for (int c = 0; c < FormatCategoryCount; ++c)
        QVERIFY2(!themeFormatNames[c].isEmpty(), qPrintable(formatCategoryKey(FormatCategory(c))));
}

void TestConfigStore::saveThenLoadRestoresEveryCategory()
{
    loadThemeFormats();
    // Give every category its own look, different from any built-in one.
    for (int c = 0; c < FormatCategoryCount; ++c) {
        QTextCharFormat &f = themeFormats[c];
        // Each property is derived from the index so the categories differ from one another. For c
        // = 10 this gives foreground (50, 205, 100), background (200, 60, 195), Sans at 8 points,
        // normal weight, no italic, strike-out on, no overline and underline style 3. The colour
        // channels stay within 0 to 255 only while c is at most 42.
        f.setForeground(QBrush(QColor(c * 5, 255 - c * 5, 100)));
        f.setBackground(QBrush(QColor(200, c * 6, 255 - c * 6)));
        f.setUnderlineColor(QColor(c, c, c));
        QFont font(c % 2 ? QStringLiteral("Monospace") : QStringLiteral("Sans"), 7 + c % 9);
        f.setFont(font);
        f.setFontWeight(c % 3 == 0 ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c % 4 == 0);
        f.setFontStrikeOut(c % 5 == 0);
        f.setFontOverline(c % 6 == 0);
        // c % 7 yields styles 0 to 6, NoUnderline through WaveUnderline; SpellCheckUnderline is
        // never written.
        f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(c % 7));
    }
    // The copy is taken before the save because the following load overwrites themeFormats in
    // place; comparing against the array itself would always pass.
    QVector<QTextCharFormat> saved(themeFormats, themeFormats + FormatCategoryCount);
    saveThemeFormats();
    loadThemeFormats();
    for (int c = 0; c < FormatCategoryCount; ++c) {
        const QTextCharFormat &f = themeFormats[c], &s = saved[c];
        const QByteArray keyBytes = formatCategoryKey(FormatCategory(c)).toLatin1();
        const char *key = keyBytes.constData();
        // QVERIFY2 carries the category's key, since one loop covers every category and a bare
        // failure would not say which one.
        QVERIFY2(f.foreground().color() == s.foreground().color(), key);
        QVERIFY2(f.background().color() == s.background().color(), key);
        QVERIFY2(f.underlineColor() == s.underlineColor(), key);
        QVERIFY2(f.font().family() == s.font().family(), key);
        QVERIFY2(f.font().pointSize() == s.font().pointSize(), key);
        QVERIFY2(f.fontWeight() == s.fontWeight(), key);
        QVERIFY2(f.fontItalic() == s.fontItalic(), key);
        QVERIFY2(f.fontStrikeOut() == s.fontStrikeOut(), key);
        QVERIFY2(f.fontOverline() == s.fontOverline(), key);
        QVERIFY2(f.underlineStyle() == s.underlineStyle(), key);
    }
    // A save also sets the HasTheme flag; the hand-written theme files in later tests set it
    // themselves.
    QVERIFY(themeFile().value(QStringLiteral("HasTheme")).toBool());
}

void TestConfigStore::inPlaceEditsAreDiscardedByLoad()
{
    loadThemeFormats();
    themeFormats[Bracket_Open].setForeground(QBrush(QColor(1, 2, 3)));
    saveThemeFormats();
    themeFormats[Bracket_Open].setForeground(QBrush(QColor(9, 9, 9)));
    themeFormats[Dialog_String].setForeground(QBrush(QColor(7, 7, 7)));
    // The load starts again from the built-in steps and then applies the file. The saved
    // Bracket_Open colour (1, 2, 3) returns, while the unsaved edit to Dialog_String is lost and
    // its built-in (0, 51, 153) comes back.
    loadThemeFormats();
    QCOMPARE(themeFormats[Bracket_Open].foreground().color(), QColor(1, 2, 3));
    QCOMPARE(themeFormats[Bracket_Close].foreground().color(), QColor(0, 51, 204));
    QCOMPARE(themeFormats[Dialog_String].foreground().color(), QColor(0, 51, 153));
}

void TestConfigStore::underlineWithoutStyleLoadsPlain()
{
    {
        QSettings file = themeFile();
        file.setValue(QStringLiteral("HasTheme"), true);
        file.setValue(QStringLiteral("Variable/font"), QFont(QStringLiteral("Courier"), 8).toString());
        // A font-Underline flag with no underline style key must not turn on an underline: the
        // category stays NoUnderline and fontUnderline reports false.
        file.setValue(QStringLiteral("Variable/font-Underline"), true);
    }
    loadThemeFormats();
    QCOMPARE(themeFormats[Variable].underlineStyle(), QTextCharFormat::NoUnderline);
    QVERIFY(!themeFormats[Variable].fontUnderline());
}

void TestConfigStore::calcOperatorsFollowCalcParen()
{
    {
        QSettings file = themeFile();
        file.setValue(QStringLiteral("HasTheme"), true);
        file.setValue(QStringLiteral("Calc_Opers/font"), QFont(QStringLiteral("Courier"), 8).toString());
        // The file names a foreground for Calc_Opers, yet the load is expected to keep both calc
        // categories on their built-in colours, so the stored #010203 is not applied.
        file.setValue(QStringLiteral("Calc_Opers/foreground"), QStringLiteral("#010203"));
    }
    loadThemeFormats();
    QCOMPARE(themeFormats[Calc_Paren].foreground().color(), QColor(99, 18, 228));
    QCOMPARE(themeFormats[Calc_Opers].foreground().color(), QColor(180, 155, 221));
}

void TestConfigStore::regexMarkersCopyLoadedDefault()
{
    {
        QSettings file = themeFile();
        file.setValue(QStringLiteral("HasTheme"), true);
        // Only Default has keys here. Regex_Markers takes Default's loaded font, size and
        // background, yet keeps its own built-in blue foreground instead of Default's #eeeeee.
        file.setValue(QStringLiteral("Default/font"), QFont(QStringLiteral("Monospace"), 13).toString());
        file.setValue(QStringLiteral("Default/background"), QStringLiteral("#102030"));
        file.setValue(QStringLiteral("Default/foreground"), QStringLiteral("#eeeeee"));
    }
    loadThemeFormats();
    QCOMPARE(themeFormats[Default].font().family(), QStringLiteral("Monospace"));
    QCOMPARE(themeFormats[Regex_Markers].font().family(), QStringLiteral("Monospace"));
    QCOMPARE(themeFormats[Regex_Markers].font().pointSize(), 13);
    QCOMPARE(themeFormats[Regex_Markers].background().color(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(themeFormats[Regex_Markers].foreground().color(), QColor(0, 51, 204));
}

void TestConfigStore::missingOrInvalidColoursKeepBuiltInColour()
{
    {
        QSettings file = themeFile();
        file.setValue(QStringLiteral("HasTheme"), true);
        // An unparsable colour name and an absent group both leave the built-in colour; the
        // Variable foreground written here is not checked.
        file.setValue(QStringLiteral("Variable/background"), QStringLiteral("not-a-colour"));
        file.setValue(QStringLiteral("Variable/foreground"), QStringLiteral("#00ff00"));
        // Group_Name has no keys at all.
    }
    loadThemeFormats();
    QCOMPARE(themeFormats[Variable].background().color(), QColor(Qt::white));
    QCOMPARE(themeFormats[Group_Name].background().color(), QColor(Qt::white));
    QCOMPARE(themeFormats[Group_Name].foreground().color(), QColor(102, 153, 153));
    QCOMPARE(themeFormats[Group_Name].underlineColor(), QColor(Qt::white));
}

void TestConfigStore::missingOrDamagedFontsKeepTheCodeFont_data()
{
    QTest::addColumn<QByteArray>("group"); // the category's part of the file, as a user left it
    QTest::addColumn<FormatCategory>("category");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");

    // Only the family-bearing rows change the result. "family alone" and "family, size unreadable"
    // keep Consolas but fall back to 8 points. "not text" uses QSettings' @Rect syntax, so the
    // value reads as a QRect, not as a string.
    QTest::addRow("no keys") << QByteArray() << Group_Name << "Courier" << 8;
    QTest::addRow("colours only") << QByteArray("[Group_Name]\nforeground=#123456\n") << Group_Name << "Courier" << 8;
    QTest::addRow("unreadable description") << QByteArray("[Group_Name]\nfont=abc,def,ghi\n") << Group_Name << "Courier" << 8;
    QTest::addRow("not text") << QByteArray("[Group_Name]\nfont=@Rect(1 2 3 4)\n") << Group_Name << "Courier" << 8;
    QTest::addRow("family alone") << QByteArray("[Group_Name]\nfont=Consolas\n") << Group_Name << "Consolas" << 8;
    QTest::addRow("family, size unreadable") << QByteArray("[Group_Name]\nfont=Consolas,big\n") << Group_Name << "Consolas" << 8;
    // Unquoted, this comma-separated description reads through QSettings as a string list, yet the
    // expected result still takes Consolas at 11 points from it.
    QTest::addRow("without quotes") << QByteArray("[Group_Name]\nfont=Consolas, 11, -1, 5, 50, 0, 0, 0, 0, 0\n")
                                    << Group_Name << "Consolas" << 11;
    QTest::addRow("Default unreadable") << QByteArray("[Default]\nfont=abc,def,ghi\n") << Default << "Courier" << 8;
}

// A theme file a user edited by hand, or one cut short: a category whose font
// is missing or unreadable keeps the theme's code font (Courier, 8 points)
// rather than taking the interface's font, and an OK of the Options dialog
// writes that font back, not the interface's.
void TestConfigStore::missingOrDamagedFontsKeepTheCodeFont()
{
    QFETCH(QByteArray, group);
    QFETCH(FormatCategory, category);
    QFETCH(QString, family);
    QFETCH(int, size);

    // The path comes from QSettings so the raw bytes land where loadThemeFormats reads, and the
    // directory is made first because the sandbox starts empty.
    const QString path = themeFile().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // Raw bytes keep each value exactly as typed; writing through QSettings would quote a string
    // containing commas.
    QVERIFY(TestSupport::writeFile(path, "[General]\nHasTheme=true\n" + group));
    // The second round loads what the first round's save wrote, so the fallback font must be what
    // gets saved as well as what gets loaded.
    for (int round = 0; round < 2; ++round) {
        loadThemeFormats();
        const QFont font = themeFormats[category].font();
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSize(), size);
        saveThemeFormats();
    }
}

void TestConfigStore::optionDefaults()
{
    // Each global first gets a value that differs from its default, so each comparison proves
    // loadOptions assigned it.
    editorOptions = completionOptions = pasteCheckMinLines = 0;
    evalLine.clear();
    // updateServer is set as well, to show that loading with no key clears it rather than keeping
    // what was there.
    updateServer = QStringLiteral("http://left.over/");
    loadOptions();
    // With no options file, both option masks take their default values and the paste minimum its
    // default of 5.
    QCOMPARE(editorOptions, quint32(0x3F));
    QCOMPARE(completionOptions, quint32(0xFF));
    QCOMPARE(pasteCheckMinLines, quint32(5));
    QCOMPARE(evalLine, QStringLiteral("$ddename"));
    QCOMPARE(updateServer, QString()); // no update server unless one is named
}

void TestConfigStore::pasteMinimum_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<quint32>("loaded");
    // The table expects 0 and 50 to be kept, 51 and -1 to give the default 5, and text to load as
    // 0, so a non-numeric value is not treated as out of range.
    QTest::addRow("50") << QVariant(50) << quint32(50);
    QTest::addRow("51") << QVariant(51) << quint32(5);
    QTest::addRow("-1") << QVariant(-1) << quint32(5);
    QTest::addRow("0") << QVariant(0) << quint32(0);
    QTest::addRow("text") << QVariant(QStringLiteral("many")) << quint32(0);
}

void TestConfigStore::pasteMinimum()
{
    QFETCH(QVariant, stored);
    QFETCH(quint32, loaded);
    // The temporary QSettings is destroyed at the end of this statement, which writes the key
    // before loadOptions reads it.
    optionsFile().setValue(QStringLiteral("check_brackets_on_paste_min_lines"), stored);
    loadOptions();
    QCOMPARE(pasteCheckMinLines, loaded);
}

void TestConfigStore::peerTimeout_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no key
    QTest::addColumn<quint32>("loaded");
    // Accepted timeouts run from 100 to 60000 milliseconds; a value outside that range, a negative
    // value, text or no key at all loads as 2000.
    QTest::addRow("no key") << QVariant() << quint32(2000);
    QTest::addRow("slow machine") << QVariant(7500) << quint32(7500);
    QTest::addRow("least") << QVariant(100) << quint32(100);
    QTest::addRow("most") << QVariant(60000) << quint32(60000);
    QTest::addRow("too short") << QVariant(99) << quint32(2000);
    QTest::addRow("too long") << QVariant(60001) << quint32(2000);
    QTest::addRow("negative") << QVariant(-1) << quint32(2000);
    QTest::addRow("text") << QVariant(QStringLiteral("soon")) << quint32(2000);
}

void TestConfigStore::peerTimeout()
{
    QFETCH(QVariant, stored);
    QFETCH(quint32, loaded);
    // For the no-key row nothing is written, so loadOptions finds the key absent.
    if (stored.isValid())
        optionsFile().setValue(QStringLiteral("peerTimeoutMs"), stored);
    // 1 lies outside the accepted range, so the comparison proves loadOptions assigned the value
    // rather than leaving the old one.
    peerTimeoutMs = 1;
    loadOptions();
    QCOMPARE(peerTimeoutMs, loaded);
    saveOptions();
    // The save writes the loaded value back, so a rejected timeout is replaced in the file by
    // 2000.
    QCOMPARE(optionsFile().value(QStringLiteral("peerTimeoutMs")).toUInt(), loaded);
    // peerTimeoutMs is global and not reset by init, so it is restored here for the tests that
    // follow.
    peerTimeoutMs = peerTimeoutDefault;
}

void TestConfigStore::optionsRoundTrip()
{
    loadOptions();
    // Clearing only AutoSave from the default mask makes the reload below check a single bit.
    editorOptions &= ~quint32(AutoSave);
    completionOptions = AutoCompleteVar | AutoCompleteClosingBracket;
    pasteCheckMinLines = 12;
    // An empty evaluation line is stored as empty; the reload must keep it empty rather than treat
    // it as absent, which would give $ddename.
    evalLine = QString();
    saveOptions();
    // Editor options are stored as separate bool keys such as AutoSave, while the paste minimum
    // keeps its numeric key.
    QCOMPARE(optionsFile().value(QStringLiteral("AutoSave")).toBool(), false);
    QCOMPARE(optionsFile().value(QStringLiteral("check_brackets_on_paste_min_lines")).toUInt(), 12u);
    // Every value is changed again before the reload, so each comparison shows loadOptions
    // restored it from the file.
    editorOptions = completionOptions = pasteCheckMinLines = 0;
    evalLine = QStringLiteral("x");
    loadOptions();
    QCOMPARE(editorOptions, quint32(0x3F & ~AutoSave));
    QCOMPARE(completionOptions, quint32(AutoCompleteVar | AutoCompleteClosingBracket));
    QCOMPARE(pasteCheckMinLines, quint32(12));
    QCOMPARE(evalLine, QString());
}

void TestConfigStore::evalLineWrittenByHand_data()
{
    QTest::addColumn<QByteArray>("line"); // the key's line in the options file
    QTest::addColumn<QString>("evalLine");

    // The quoted row keeps its inner comma and space once QSettings strips the quotes. The absent
    // row gives the default $ddename, unlike the empty row, which gives an empty line.
    QTest::addRow("plain") << QByteArray("evalLine=$me") << "$me";
    QTest::addRow("commas, no quotes") << QByteArray("evalLine=$gettok($ddename,1,32)") << "$gettok($ddename,1,32)";
    QTest::addRow("quoted") << QByteArray("evalLine=\"$+($me, $network)\"") << "$+($me, $network)";
    QTest::addRow("empty") << QByteArray("evalLine=") << "";
    QTest::addRow("absent") << QByteArray() << "$ddename";
}

// The evaluation line as a user typed it into the options file: an identifier
// call with commas and no quotes is read whole, not as an empty line.
void TestConfigStore::evalLineWrittenByHand()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, evalLine);

    const QString path = optionsFile().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(TestSupport::writeFile(path, "[General]\n" + line + "\n"));
    loadOptions();
    // The global is qualified with :: because QFETCH declared a local evalLine that hides it.
    QCOMPARE(::evalLine, evalLine);
}

namespace {

// What a settings file is left as: its kind and, for a regular file, its bytes.
QByteArray describe(const QString &path)
{
    // The link check comes first because QFileInfo::isFile follows links. For a pipe or a link to
    // a device the path is never opened, so taking a snapshot cannot block or read without end.
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget().toUtf8();
    if (!info.isFile())
        return info.exists() ? "special" : "missing";
    return TestSupport::readFile(path);
}

} // namespace

void TestConfigStore::unusableFilesNeitherReadNorWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size"); // of a regular file
    QTest::addColumn<bool>("read");

    // A file of exactly SettingsFile::MaxSize bytes is read; one byte more and it is ignored.
    QTest::addRow("at the limit") << "file" << SettingsFile::MaxSize << true;
    QTest::addRow("past the limit") << "file" << SettingsFile::MaxSize + 1 << false;
    QTest::addRow("pipe") << "pipe" << qint64(0) << false;
    QTest::addRow("device") << "device" << qint64(0) << false;
}

// The theme, options and language files, each of them past the size limit, a
// pipe that no program writes or a link to a device that never ends: the
// program starts on its defaults, without waiting or reading without end,
// and a save leaves each file as it was.
void TestConfigStore::unusableFilesNeitherReadNorWritten()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(bool, read);

    // The three files the store keeps, each holding a value that differs from its default, so a
    // read shows in the loaded state.
    const struct {
        const char *organisation;
        const char *application;
        QByteArray values;
    } files[] = {
        {"Pendra/Theme", "formatting", "[General]\nHasTheme=true\n[Default]\nforeground=#ff0000\nfont=Courier\n"},
        {"Pendra", "settings", "[General]\nSyncOnSave=false\n"},
        {"Pendra/Theme", "language", "[General]\nlanguage=french\n"},
    };
    QMap<QString, QByteArray> before;
    for (const auto &file : files) {
        const QString path = SettingsFile::path(QLatin1String(file.organisation), QLatin1String(file.application));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (kind == QLatin1String("file")) {
            // The values are padded to the exact size. A ';' opens a line that QSettings reads as
            // a comment, 'x' fills it, and a final newline ends it, so the filler length is the
            // size minus the values, the ';' and the newline.
            QByteArray bytes = file.values + ';';
            bytes.append(QByteArray(int(size - bytes.size() - 1), 'x')).append('\n');
            QCOMPARE(bytes.size(), size);
            QVERIFY(TestSupport::writeFile(path, bytes));
        } else if (kind == QLatin1String("pipe")) {
            // A FIFO with no writer makes a reading open wait, so a load that returns here shows
            // the store did not wait on it.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // /dev/zero never reaches end of file, so reading it whole would never finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        // Snapshot of each file's kind and bytes, compared after the saves.
        before.insert(path, describe(path));
    }

    loadThemeFormats();
    loadOptions();
    // When the files are read, Default's foreground is the file's red, otherwise the built-in
    // black. The options file clears SyncOnSave, so that flag is set only when the file was
    // ignored.
    QCOMPARE(themeFormats[Default].foreground().color(), read ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(bool(editorOptions & SyncOnSave), !read);
    // loadLanguage gives the stored name, or an empty string when the file cannot be read.
    QCOMPARE(loadLanguage(), read ? QStringLiteral("french") : QString());

    saveThemeFormats();
    saveOptions();
    saveLanguage(QStringLiteral("hebrew"));
    if (read)
        return; // a file within the limit takes the saves
    // Files that were not read must be left exactly as they were: still a pipe or a link, or the
    // oversize bytes unchanged.
    for (auto file = before.begin(); file != before.end(); ++file)
        QVERIFY2(describe(file.key()) == file.value(), qPrintable(file.key()));
}

// A theme file cut short in a group's name reads as damaged, but takes a
// save all the same, and the saved theme is what the next load reads.
void TestConfigStore::damagedThemeFileTakesTheSave()
{
    const QString path = SettingsFile::path(QStringLiteral("Pendra/Theme"), QStringLiteral("formatting"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The file ends in the middle of a group name, "[Vari", so it reads as damaged.
    QVERIFY(TestSupport::writeFile(path, "[General]\nHasTheme=true\n[Default]\nfont=Courier\n[Vari"));
    themeFormats[Default].setForeground(QBrush(Qt::red));
    saveThemeFormats();
    // The green is never saved; the load must return the red that the save wrote despite the
    // damage.
    themeFormats[Default].setForeground(QBrush(Qt::green));
    loadThemeFormats();
    QCOMPARE(themeFormats[Default].foreground().color(), QColor(Qt::red));
    // Colours are written as #rrggbb names, so the saved red appears as #ff0000.
    QVERIFY(TestSupport::readFile(path).contains("foreground=#ff0000"));
}

void TestConfigStore::catalogueTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("catalogue");
    QTest::addRow("hebrew") << "hebrew" << ":/translation/pendra_he.qm";
    QTest::addRow("french") << "french" << ":/translation/pendra_fr.qm";
    QTest::addRow("russian") << "russian" << ":/translation/pendra_ru.qm";
    QTest::addRow("portuguese") << "portuguese" << ":/translation/pendra_pt.qm";
    QTest::addRow("chinese") << "chinese" << ":/translation/pendra_zh.qm";
    QTest::addRow("norwegian") << "norwegian" << ":/translation/pendra_nb.qm";
    QTest::addRow("english") << "english" << ":/translation/pendra_en.qm";
    // The lookup is case-sensitive: a miscased name or an empty one falls back to the English
    // catalogue.
    QTest::addRow("French") << "French" << ":/translation/pendra_en.qm";
    QTest::addRow("empty") << "" << ":/translation/pendra_en.qm";
}

void TestConfigStore::catalogueTable()
{
    QFETCH(QString, name);
    QFETCH(QString, catalogue);
    QCOMPARE(languageCatalogue(name), catalogue);
}

void TestConfigStore::everyCatalogueLoads_data()
{
    QTest::addColumn<QString>("catalogue");
    // For each of these six codes, the catalogue must exist as a resource and load into a
    // QTranslator.
    for (const char *code : {"en", "fr", "he", "nb", "pt", "zh"})
        QTest::addRow("%s", code) << QStringLiteral(":/translation/pendra_%1.qm").arg(QLatin1String(code));
}

void TestConfigStore::everyCatalogueLoads()
{
    QFETCH(QString, catalogue);
    QVERIFY(QFile::exists(catalogue));
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
}

void TestConfigStore::startupInstallsLanguage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("storedAfter");
    // With no stored language, startup installs English and stores english; the miscased French is
    // replaced by english the same way.
    QTest::addRow("none") << QVariant() << ":/translation/pendra_en.qm" << "english";
    QTest::addRow("english") << QVariant("english") << ":/translation/pendra_en.qm" << "english";
    QTest::addRow("french") << QVariant("french") << ":/translation/pendra_fr.qm" << "french";
    QTest::addRow("French") << QVariant("French") << ":/translation/pendra_en.qm" << "english";
    QTest::addRow("norwegian") << QVariant("norwegian") << ":/translation/pendra_nb.qm" << "norwegian";
    // For russian the stored name is kept, while the installed translator reports an empty
    // catalogue path.
    QTest::addRow("russian") << QVariant("russian") << "" << "russian";
}

void TestConfigStore::startupInstallsLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, catalogue);
    QFETCH(QString, storedAfter);
    if (stored.isValid())
        languageFile().setValue(QStringLiteral("language"), stored);
    // loadAllSettings reads the stored language and installs the translator that
    // languageTranslator returns.
    loadAllSettings();
    QTranslator *translator = languageTranslator();
    QVERIFY(translator);
    // QTranslator::filePath is the path of the catalogue it loaded, or empty when none was loaded.
    QCOMPARE(translator->filePath(), catalogue);
    QCOMPARE(loadLanguage(), storedAfter);
    // loadAllSettings also fills the names, the theme and the options.
    QCOMPARE(themeFormatNames[Default], QStringLiteral("Default Text"));
    QCOMPARE(evalLine, QStringLiteral("$ddename"));
    // The translator is removed so one installed by this row does not stay active for the next row
    // and test.
    QCoreApplication::removeTranslator(translator);
}

PENDRA_TEST_MAIN(TestConfigStore)
#include "tst_configstore.moc"
