/*
 * Keeps the shared table of character formats for the highlighter categories and moves it to and
 * from a settings file. loadThemeFormats resets every entry to a Courier 8 base. When the file is
 * marked with HasTheme, it then reads each category's keys in the file's order. After that it lays
 * the built-in look over every category whose font key is missing. saveThemeFormats writes the
 * HasTheme mark, then every category in that same order. The key and name tables are indexed
 * directly by enum value.
 */
#include "themestore.h"

#include "settingsfile.h"
#include "settingstext.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QSettings>

// Indexed by FormatCategory; the entries only hold a theme after loadThemeFormats has run.
QTextCharFormat themeFormats[FormatCategoryCount];
// Empty strings until initFormatNames fills them.
QString themeFormatNames[FormatCategoryCount];

namespace {

// Must list one key for each enumerator, in enum order, because formatCategoryKey indexes this
// table by the category's value.
const char *const categoryKeys[FormatCategoryCount] = {
    "Default",         "Default_Highlighter", "Comment_SingleLine", "Comment_MultiLine", "Comment_RemLine",
    "Alias_Keyword",   "Alias_Switches",      "Alias_Name",         "Dialog_Keyword",    "Dialog_Switches",
    "Dialog_Name",     "Dialog_Command",      "Dialog_String",      "Debug_Info",        "Debug_Warn",
    "Debug_Err",       "Bracket_Open",        "Bracket_Close",      "Bracket_Match",     "Command_BuiltIn",
    "Command_Custom",  "Constructs_Cntrl",    "Constructs_Pipe",    "Identifier_Iden",   "Identifier_Prop",
    "Regex_Markers",   "Variable",            "Variable_Match",     "Group_Name",        "Group_Cntrl",
    "Todo_Keyword",    "Calc_Paren",          "Calc_Opers",         "Menu_Name",         "Menu_Keyword",
    "Raw_Keyword",     "Ctcp_Keyword",        "On_Keyword",         "On_MePrefix",       "On_Event",
    "On_Channel",
};

// Same order rule as categoryKeys; initFormatNames copies entry c to themeFormatNames[c].
const char *const categoryNames[FormatCategoryCount] = {
    "Default Text",
    "Highlight, Current Line",
    "Comment, Single Line",
    "Comment, Multi Line",
    "Comment, REM Line",
    "Alias, Keyword",
    "Alias, Switches",
    "Alias, Name",
    "Dialog, Keyword",
    "Dialog, Switches",
    "Dialog, Name",
    "Dialog, Command",
    "Dialog, String",
    "Debug, Information",
    "Debug, Warning",
    "Debug, Error",
    "Bracket, Open ('{')",
    "Bracket, Close ('}')",
    "Bracket, Match '{' <-> '}'",
    "Command, Built-In",
    "Command, Custom",
    "Construct, Control",
    "Construct, Pipe",
    "Identifier Name",
    "Identifier Property",
    "Regex Markers",
    "Variable",
    "Variable, Match",
    "Group, Name",
    "Group, Control",
    "Todo, Keyword",
    "Calc, Parentheses",
    "Calc, Operators",
    "Menu, Name",
    "Menu, Keyword",
    "Raw, Keyword",
    "CTCP, Keyword",
    "On, Keyword",
    "On, Me Prefix",
    "On, Event",
    "On, Channel",
};

// The theme file's category order: Default .. Alias_Name, the three Debug
// categories, the Dialog categories, then Bracket_Open .. On_Channel.
QVector<int> fileOrder()
{
    // The four runs add 8, 3, 5 and 25 categories, so each of the 41 appears exactly once.
    QVector<int> order;
    for (int c = Default; c <= Alias_Name; ++c)
        order << c;
    for (int c = Debug_Info; c <= Debug_Err; ++c)
        order << c;
    for (int c = Dialog_Keyword; c <= Dialog_String; ++c)
        order << c;
    for (int c = Bracket_Open; c <= On_Channel; ++c)
        order << c;
    return order;
}

// The names that SettingsFile uses to find the theme file; loading and saving must use the same
// pair.
const QString themeOrganisation = QStringLiteral("Pendra/Theme");
const QString themeApplication = QStringLiteral("formatting");

// These helpers write straight into themeFormats, so each one changes only the parts it sets and
// leaves the rest of the entry as it is.
void setFg(FormatCategory c, const QColor &color) { themeFormats[c].setForeground(QBrush(color)); }
void setBg(FormatCategory c, const QColor &color) { themeFormats[c].setBackground(QBrush(color)); }
void setBold(FormatCategory c) { themeFormats[c].setFontWeight(QFont::Bold); }
void setWave(FormatCategory c, const QColor &color)
{
    themeFormats[c].setUnderlineStyle(QTextCharFormat::WaveUnderline);
    themeFormats[c].setUnderlineColor(color);
}

const QColor blue(0, 51, 204);
const QColor commentGreen(102, 153, 51);
const QColor olive(128, 128, 0);
const QColor black(0, 0, 0);
const QColor navy(0, 0, 153);

// The built-in look of one category, applied on top of what its entry holds.
void applyBuiltInLook(int category)
{
    const auto c = static_cast<FormatCategory>(category);
    switch (c) {
    // Replaces Default's font with a plain Courier 8, which drops the TypeWriter style hint that
    // loadThemeFormats gave the base font.
    case Default: {
        setBg(c, Qt::white);
        setFg(c, Qt::black);
        themeFormats[c].setUnderlineColor(Qt::white);
        themeFormats[c].setUnderlineStyle(QTextCharFormat::NoUnderline);
        themeFormats[c].setFont(QFont(QStringLiteral("Courier"), 8));
        break;
    }
    case Default_Highlighter:
        setBg(c, QColor(Qt::green).lighter(170));
        setFg(c, Qt::black);
        break;
    case Comment_SingleLine:
    case Comment_MultiLine:
        setFg(c, commentGreen);
        break;
    case Comment_RemLine:
        setFg(c, commentGreen);
        setWave(c, olive);
        break;
    case Alias_Keyword:
    case Bracket_Open:
    case Bracket_Close:
    case Constructs_Cntrl:
    case Group_Cntrl:
    case Menu_Keyword:
    case On_Keyword:
    case On_Event:
    case Dialog_Command:
        setFg(c, blue);
        setBold(c);
        break;
    case Alias_Switches:
    case Dialog_Switches:
        themeFormats[c].setFontItalic(true);
        break;
    case Alias_Name:
    case Dialog_Name:
        setBold(c);
        break;
    case Dialog_Keyword:
    case Menu_Name:
    case Raw_Keyword:
    case Ctcp_Keyword:
        setFg(c, black);
        setBold(c);
        break;
    case Dialog_String:
        setFg(c, QColor(0, 51, 153));
        break;
    case Debug_Info:
        setWave(c, QColor(255, 153, 51));
        break;
    case Debug_Warn:
        setWave(c, olive);
        break;
    case Debug_Err:
        setWave(c, Qt::red);
        break;
    case Bracket_Match:
        setFg(c, Qt::red);
        setBold(c);
        break;
    case Command_BuiltIn:
        setFg(c, QColor(153, 102, 204));
        setBold(c);
        break;
    case Command_Custom:
        setFg(c, QColor(191, 159, 223));
        setBold(c);
        break;
    case Constructs_Pipe:
        break; // keeps the look that the first steps gave it
    case Identifier_Iden:
        setFg(c, QColor(204, 153, 51));
        break;
    case Identifier_Prop:
        setFg(c, Qt::gray);
        break;
    case Regex_Markers:
        // Copies Default's whole entry, including any colours read from the file, then changes
        // only the foreground. The final loop in loadThemeFormats reaches Default (0) before
        // Regex_Markers (25), so Default's built-in look is already in place when it is copied.
        themeFormats[c] = themeFormats[Default];
        setFg(c, blue);
        break;
    case Variable:
        setFg(c, QColor(200, 63, 0));
        break;
    case Variable_Match:
        setBg(c, QColor(226, 230, 214));
        break;
    case Group_Name:
        setFg(c, QColor(102, 153, 153));
        break;
    case Todo_Keyword:
    case On_MePrefix:
        setFg(c, navy);
        break;
    case Calc_Paren:
        setFg(c, QColor(99, 18, 228));
        // So whether Calc_Opers gets this colour depends on Calc_Paren's font key, not its own. If
        // Calc_Paren has a font key, Calc_Opers keeps what the file or the base gave it.
        setFg(Calc_Opers, QColor(180, 155, 221));
        break;
    case Calc_Opers:
        break; // coloured together with Calc_Paren, by Calc_Paren's font key
    case On_Channel:
        setFg(c, black);
        break;
    }
}

// A colour key that is absent or holds no valid colour name leaves the colour
// the entry already has: an empty name must not paint black.
bool readColor(QSettings &settings, const QString &key, QColor *color)
{
    QColor read;
    // A missing key becomes an empty string, and that gives an invalid colour, so the entry keeps
    // its colour.
    read.setNamedColor(settings.value(key).toString());
    if (!read.isValid())
        return false;
    *color = read;
    return true;
}

// A font key that is absent or that QFont cannot read leaves the font the
// entry already has: a category without keys keeps the theme's code font, not
// the interface's. A description of a family alone (or a family and a size)
// keeps the rest of that font.
bool readFont(QSettings &settings, const QString &key, QFont *font)
{
    const QString description = SettingsText::read(settings, key);
    QFont read = *font;
    if (description.isEmpty() || !read.fromString(description))
        return false;
    *font = read;
    return true;
}

} // namespace

QString formatCategoryKey(FormatCategory category)
{
    // The category must lie in 0..FormatCategoryCount-1; the value is used as the table index
    // unchecked.
    return QString::fromLatin1(categoryKeys[category]);
}

void initFormatNames()
{
    for (int c = 0; c < FormatCategoryCount; ++c)
        themeFormatNames[c] = QString::fromLatin1(categoryNames[c]);
}

// Colours and font change only where their keys hold readable values. The four flags, the weight
// and the underline style are always written: a missing key reads as false or 0, which means
// normal weight and NoUnderline.
void loadThemeFormat(QSettings &settings, const QString &prefix, QTextCharFormat *format)
{
    QColor color;
    if (readColor(settings, prefix + QLatin1String("/background"), &color))
        format->setBackground(QBrush(color));
    if (readColor(settings, prefix + QLatin1String("/foreground"), &color))
        format->setForeground(QBrush(color));
    if (readColor(settings, prefix + QLatin1String("/underline"), &color))
        format->setUnderlineColor(color);

    QFont font = format->font();
    if (readFont(settings, prefix + QLatin1String("/font"), &font))
        format->setFont(font);
    // These come after setFont on purpose, so the italic and bold keys override whatever the font
    // description carried.
    format->setFontOverline(settings.value(prefix + QLatin1String("/font-Overline")).toBool());
    format->setFontUnderline(settings.value(prefix + QLatin1String("/font-Underline")).toBool());
    format->setFontStrikeOut(settings.value(prefix + QLatin1String("/font-StrikeOut")).toBool());
    format->setFontItalic(settings.value(prefix + QLatin1String("/font-Italic")).toBool());
    // Bold is stored as a yes or no, so a weight such as DemiBold saves as false and loads back as
    // Normal.
    format->setFontWeight(settings.value(prefix + QLatin1String("/font-Bold")).toBool() ? QFont::Bold
                                                                                       : QFont::Normal);
    // Reads back the integer that saveThemeFormat stored; a missing key gives 0, which is
    // NoUnderline.
    format->setUnderlineStyle(static_cast<QTextCharFormat::UnderlineStyle>(
        settings.value(prefix + QLatin1String("/underlineStyle")).toInt()));
}

void saveThemeFormat(QSettings &settings, const QString &prefix, const QTextCharFormat *format)
{
    // name() writes the colour as #rrggbb, which readColor accepts when the file is loaded.
    settings.setValue(prefix + QLatin1String("/background"), format->background().color().name());
    settings.setValue(prefix + QLatin1String("/foreground"), format->foreground().color().name());
    settings.setValue(prefix + QLatin1String("/underline"), format->underlineColor().name());
    settings.setValue(prefix + QLatin1String("/underlineStyle"), static_cast<int>(format->underlineStyle()));
    settings.setValue(prefix + QLatin1String("/font"), format->font().toString());
    settings.setValue(prefix + QLatin1String("/font-Overline"), format->fontOverline());
    settings.setValue(prefix + QLatin1String("/font-StrikeOut"), format->fontStrikeOut());
    settings.setValue(prefix + QLatin1String("/font-Italic"), format->fontItalic());
    // Written as true for any underline style, for example the wave of the Debug categories; on
    // load that also turns on fontUnderline next to the saved style.
    settings.setValue(prefix + QLatin1String("/font-Underline"),
                      format->fontUnderline() || format->underlineStyle() != QTextCharFormat::NoUnderline);
    settings.setValue(prefix + QLatin1String("/font-Bold"), format->fontWeight() == QFont::Bold);
}

void loadThemeFormats()
{
    // Every other entry is copied from this base, so a category the file does not mention starts
    // with Default's look. Any edits made since the last load are thrown away.
    QTextCharFormat &base = themeFormats[Default];
    base = QTextCharFormat();
    base.setBackground(QBrush(Qt::white));
    base.setForeground(QBrush(Qt::black));
    base.setUnderlineColor(Qt::white);
    base.setUnderlineStyle(QTextCharFormat::NoUnderline);
    QFont font;
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setPointSize(8);
    base.setFont(font);
    // Starts at 1 because entry 0 is the base itself.
    for (int c = 1; c < FormatCategoryCount; ++c)
        themeFormats[c] = base;

    const std::unique_ptr<QSettings> settings = SettingsFile::open(themeOrganisation, themeApplication);
    const QVector<int> order = fileOrder();
    // HasTheme is written only by saveThemeFormats; without it no category is read from the file.
    if (settings->contains(QStringLiteral("HasTheme"))) {
        for (int c : order)
            loadThemeFormat(*settings, formatCategoryKey(FormatCategory(c)), &themeFormats[c]);
    }
    // A category that has a font key keeps the file's look as read. One without it gets the
    // built-in look on top of what was read. For example, a file holding
    // Comment_RemLine/foreground but no Comment_RemLine/font ends with commentGreen text and an
    // olive wave.
    for (int c = 0; c < FormatCategoryCount; ++c) {
        if (!settings->contains(formatCategoryKey(FormatCategory(c)) + QLatin1String("/font")))
            applyBuiltInLook(c);
    }
}

void saveThemeFormats()
{
    SettingsFile::save(themeOrganisation, themeApplication, [](QSettings &settings) {
        // Written first, so a file saved here is always read back by loadThemeFormats.
        settings.setValue(QStringLiteral("HasTheme"), true);
        // Written in the same order that loadThemeFormats reads.
        for (int c : fileOrder())
            saveThemeFormat(settings, formatCategoryKey(FormatCategory(c)), &themeFormats[c]);
    });
}
