#include "configstore.h"

#include "settingsfile.h"
#include "settingstext.h"
#include "themestore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

quint32 editorOptions = 0;
quint32 completionOptions = 0;
quint32 pasteCheckMinLines = 0;
QString evalLine;
QString updateServer;
quint32 peerTimeoutMs = peerTimeoutDefault;

namespace {

const char *const editorOptionKeys[] = {
    "SyncOnSave", "VarMatchHighlight", "AutoSave", "IdentAutoCompleteParen", "CheckBracketsOnPastes", "CatchAltRHotKey",
};

const char *const completionOptionKeys[] = {
    "AutoCompleteIdent",  "AutoCompleteIdentParen", "AutoCompleteIdentProp", "AutoCompleteVar",
    "AutoCompleteCom",    "AutoCompleteColors",     "AutoDeletionParen",     "AutoCompleteClosingBracket",
};

const char *const pasteMinKey = "check_brackets_on_paste_min_lines";
const quint32 pasteMinDefault = 5;
const quint32 pasteMinTop = 50;

// Not offered in the options dialog: for slow machines, set in the file by hand.
const char *const peerTimeoutKey = "peerTimeoutMs";
const int peerTimeoutLeast = 100;
const int peerTimeoutMost = 60000;

QTranslator *installedTranslator = nullptr;

// The toolkit asks every catalogue installed which way its language is
// written, under this entry of its own: the Hebrew catalogue answers "RTL" and
// lays every window out right to left, the others answer "LTR". The mark keeps
// the entry in the catalogues.
const struct {
    const char *source;
    const char *comment;
} layoutDirectionEntry = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                            "Translate this string to the string 'LTR' in left-to-right languages or "
                                            "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                                            "proper widget layout.");

// The right-click menus of the code view, of every line and spin box and of
// every scroll bar are the toolkit's own, named from its catalogue, which the
// program does not carry. The program's catalogues hold these entries of it,
// so that those menus speak the interface's language.
const char *const contextMenuTexts[] = {
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Select All"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Step up"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "Step &down"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll here"),
    QT_TRANSLATE_NOOP("QScrollBar", "Left edge"),
    QT_TRANSLATE_NOOP("QScrollBar", "Top"),
    QT_TRANSLATE_NOOP("QScrollBar", "Right edge"),
    QT_TRANSLATE_NOOP("QScrollBar", "Bottom"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page left"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page up"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page right"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page down"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll left"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll up"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll right"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll down"),
};

const QString optionsOrganisation = QStringLiteral("Pendra");
const QString optionsApplication = QStringLiteral("settings");
const QString languageOrganisation = QStringLiteral("Pendra/Theme");
const QString languageApplication = QStringLiteral("language");

template<size_t N>
quint32 readBits(QSettings &settings, const char *const (&keys)[N])
{
    quint32 word = 0;
    for (size_t bit = 0; bit < N; ++bit) {
        if (settings.value(QLatin1String(keys[bit]), true).toBool())
            word |= 1u << bit;
    }
    return word;
}

template<size_t N>
void writeBits(QSettings &settings, const char *const (&keys)[N], quint32 word)
{
    for (size_t bit = 0; bit < N; ++bit)
        settings.setValue(QLatin1String(keys[bit]), (word & (1u << bit)) != 0);
}

} // namespace

QString languageCatalogue(const QString &name)
{
    static const struct {
        const char *name;
        const char *catalogue;
    } languages[] = {
        {"hebrew", ":/translation/pendra_he.qm"},     {"french", ":/translation/pendra_fr.qm"},
        {"russian", ":/translation/pendra_ru.qm"},    {"portuguese", ":/translation/pendra_pt.qm"},
        {"chinese", ":/translation/pendra_zh.qm"},    {"norwegian", ":/translation/pendra_nb.qm"},
    };
    for (const auto &language : languages) {
        if (name == QLatin1String(language.name))
            return QString::fromLatin1(language.catalogue);
    }
    return QStringLiteral(":/translation/pendra_en.qm");
}

void loadAllSettings()
{
    const QString language = loadLanguage();
    installedTranslator = new QTranslator(nullptr); // lives until the process ends
    const QString catalogue = languageCatalogue(language);
    // Any name without a catalogue of its own is stored as English; a file
    // that says so already is not written again.
    if (catalogue == QLatin1String(":/translation/pendra_en.qm") && language != QLatin1String("english"))
        saveLanguage(QStringLiteral("english"));
    installedTranslator->load(catalogue);
    QCoreApplication::installTranslator(installedTranslator);

    initFormatNames();
    loadThemeFormats();
    loadOptions();
}

QTranslator *languageTranslator()
{
    return installedTranslator;
}

void loadOptions()
{
    const std::unique_ptr<QSettings> settings = SettingsFile::open(optionsOrganisation, optionsApplication);
    evalLine = SettingsText::read(*settings, QStringLiteral("evalLine"), QStringLiteral("$ddename"));
    editorOptions = readBits(*settings, editorOptionKeys);
    // Read signed, then take it as unsigned: a stored -1 must land above the top
    // and fall back to the default (an unsigned conversion of "-1" fails to 0).
    const int stored = settings->value(QLatin1String(pasteMinKey), pasteMinDefault).toInt();
    pasteCheckMinLines = static_cast<quint32>(stored);
    if (pasteCheckMinLines > pasteMinTop)
        pasteCheckMinLines = pasteMinDefault;
    completionOptions = readBits(*settings, completionOptionKeys);
    // Set by hand in the file only; saveOptions leaves it as it stands.
    updateServer = settings->value(QStringLiteral("updateServer")).toString();
    bool isNumber = false;
    const int timeout = settings->value(QLatin1String(peerTimeoutKey), peerTimeoutDefault).toInt(&isNumber);
    peerTimeoutMs = isNumber && timeout >= peerTimeoutLeast && timeout <= peerTimeoutMost ? quint32(timeout)
                                                                                          : peerTimeoutDefault;
}

void saveOptions()
{
    SettingsFile::save(optionsOrganisation, optionsApplication, [](QSettings &settings) {
        settings.setValue(QStringLiteral("evalLine"), evalLine);
        writeBits(settings, editorOptionKeys, editorOptions);
        settings.setValue(QLatin1String(pasteMinKey), pasteCheckMinLines);
        writeBits(settings, completionOptionKeys, completionOptions);
        settings.setValue(QLatin1String(peerTimeoutKey), peerTimeoutMs);
    });
}

void saveLanguage(const QString &name)
{
    SettingsFile::save(languageOrganisation, languageApplication,
                       [&name](QSettings &settings) { settings.setValue(QStringLiteral("language"), name); });
}

QString loadLanguage()
{
    const std::unique_ptr<QSettings> settings = SettingsFile::open(languageOrganisation, languageApplication);
    return settings->value(QStringLiteral("language")).toString();
}
