#ifndef CONFIGSTORE_H
#define CONFIGSTORE_H

#include <QString>
#include <QtGlobal>

class QTranslator;

// Bits of editorOptions; each name is also the option's key in the options file.
enum EditorOption : quint32 {
    SyncOnSave = 1u << 0,
    VarMatchHighlight = 1u << 1,
    AutoSave = 1u << 2,
    IdentAutoCompleteParen = 1u << 3,
    CheckBracketsOnPastes = 1u << 4,
    CatchAltRHotKey = 1u << 5,
};

// Bits of completionOptions; each name is also the option's key in the options file.
enum CompletionOption : quint32 {
    AutoCompleteIdent = 1u << 0,
    AutoCompleteIdentParen = 1u << 1,
    AutoCompleteIdentProp = 1u << 2,
    AutoCompleteVar = 1u << 3,
    AutoCompleteCom = 1u << 4,
    AutoCompleteColors = 1u << 5,
    AutoDeletionParen = 1u << 6,
    AutoCompleteClosingBracket = 1u << 7,
};

// The option values, zero or empty until loadOptions runs; read at every use.
extern quint32 editorOptions;
extern quint32 completionOptions;
extern quint32 pasteCheckMinLines;
extern QString evalLine;
// Base address of the update server, with its scheme (key updateServer, empty by
// default): the update check fetches "version.txt" below it. Empty: no check leaves the machine.
extern QString updateServer;
// How long the mIRC link waits for one answer of another program, in ms. Unlike
// the others it holds its default before loadOptions runs: a wait of 0 would
// leave every peer unanswered.
extern quint32 peerTimeoutMs;
constexpr quint32 peerTimeoutDefault = 2000;

// Start-up load: the language catalogue, then the category names, the theme and the options.
void loadAllSettings();
void loadOptions();
void saveOptions();
void saveLanguage(const QString &name);
QString loadLanguage();

// The catalogue resource for a stored language name (English for any name it does not know).
QString languageCatalogue(const QString &name);
// The translator that loadAllSettings installed, null before it ran.
QTranslator *languageTranslator();

#endif // CONFIGSTORE_H
