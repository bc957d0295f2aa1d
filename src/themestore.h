#ifndef THEMESTORE_H
#define THEMESTORE_H

#include <QString>
#include <QTextCharFormat>

class QSettings;

// The 41 highlight categories. A value indexes themeFormats and themeFormatNames;
// the enumerator's name is the category's key prefix in the theme file.
enum FormatCategory {
    Default,
    Default_Highlighter,
    Comment_SingleLine,
    Comment_MultiLine,
    Comment_RemLine,
    Alias_Keyword,
    Alias_Switches,
    Alias_Name,
    Dialog_Keyword,
    Dialog_Switches,
    Dialog_Name,
    Dialog_Command,
    Dialog_String,
    Debug_Info,
    Debug_Warn,
    Debug_Err,
    Bracket_Open,
    Bracket_Close,
    Bracket_Match,
    Command_BuiltIn,
    Command_Custom,
    Constructs_Cntrl,
    Constructs_Pipe,
    Identifier_Iden,
    Identifier_Prop,
    Regex_Markers,
    Variable,
    Variable_Match,
    Group_Name,
    Group_Cntrl,
    Todo_Keyword,
    Calc_Paren,
    Calc_Opers,
    Menu_Name,
    Menu_Keyword,
    Raw_Keyword,
    Ctcp_Keyword,
    On_Keyword,
    On_MePrefix,
    On_Event,
    On_Channel,
};

constexpr int FormatCategoryCount = On_Channel + 1;

// The live theme: read at every use, edited in place by the options dialog.
extern QTextCharFormat themeFormats[FormatCategoryCount];
// Fixed English display names, filled by initFormatNames.
extern QString themeFormatNames[FormatCategoryCount];

// The key prefix of a category in the theme file ("Default", "Calc_Paren", ...).
QString formatCategoryKey(FormatCategory category);

void initFormatNames();
// Rebuilds all 41 formats: built-in looks, then the theme file, then the built-in
// look again for every category whose font key the file lacks.
void loadThemeFormats();
void saveThemeFormats();
void loadThemeFormat(QSettings &settings, const QString &prefix, QTextCharFormat *format);
void saveThemeFormat(QSettings &settings, const QString &prefix, const QTextCharFormat *format);

#endif // THEMESTORE_H
