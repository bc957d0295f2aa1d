/*
 * Builds the item models and completers for the editor's completion popups: colour codes, COM
 * ProgIDs, identifiers, an identifier's properties and variables. The colour and COM lists are
 * each built once into a shared model with no parent, which every completer given that list uses.
 * Identifier rows from the built-in and plugin tables are cached and read again only when the
 * loaded plugin tables change. Every model is filled by listOf in one appendRows call. Completers
 * are unsorted, so a popup lists rows in model order; createCompleter also makes matching
 * case-insensitive. A colour completer gets its model and outlining delegate only when
 * useColorList is called on it.
 */
#include "completionmodels.h"

#include "colourcodedelegate.h"
#include "deferrediconengine.h"
#include "identcheck.h"
#include "identtables.h"
#include "mblockdata.h"
#include "plugindll.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QIcon>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <vector>

// Indexed by colour number 0 to 15. The brushes hold Qt::NoBrush until buildPalette fills them,
// and createColorModel uses that as its not-yet-built test.
QBrush mircPalette[16];

namespace {

// Resource folder prefixes: an icon's file name is appended to one of them to form its path.
const char completerIcons[] = ":/completer/resources/img_assets/completer/";
const char comIcons[] = ":/completer/com/resources/img_assets/com/";

QIcon completerIcon(const char *file)
{
    return DeferredIconEngine::shared(QLatin1String(completerIcons) + QLatin1String(file));
}

struct ComRow {
    const char *progId;
    const char *icon; // file name below comIcons
};

// Kept in the order the COM popup shows, since that completer does not sort.
const ComRow comRows[] = {
    {"WScript.Shell", "com.shell.png"},
    {"WScript.Network", "com.png"},
    {"Shell.UIHelper", "com.shell.png"},
    {"Shell.Explorer.1", "com.explorer.png"},
    {"Shell.Explorer.2", "com.explorer.png"},
    {"VBScript.Regexp", "com.png"},
    {"Scripting.Dictionary", "com.explorer.png"},
    {"Scripting.FileSystemObject", "com.explorer.png"},
    {"MSScriptControl.ScriptControl", "com.win.png"},
    {"WbemScripting.SwbemDateTime", "com.win.png"},
    {"WbemScripting.SWbemLocator", "com.win.png"},
    {"WbemScripting.SWbem.LastError", "com.win.png"},
    {"WbemScripting.SWbemObjectPath", "com.win.png"},
    {"WbemScripting.SWbemNamedValueSet", "com.win.png"},
    {"WbemScripting.SWbemRefresher", "com.win.png"},
    {"MSXML.DOMDocument", "com.xml.png"},
    {"Msxml2.DOMDocument", "com.xml.png"},
    {"Msxml2.DOMDocument.3.0", "com.xml.png"},
    {"Msxml2.DOMDocument.4.0", "com.xml.png"},
    {"Msxml2.DOMDocument.6.0", "com.xml.png"},
    {"Microsoft.XMLDOM", "com.xml.png"},
    {"MSXML2.XMLHTTP", "com.xml.png"},
    {"MSXML2.XMLHTTP.3.0", "com.xml.png"},
    {"Microsoft.XMLHTTP", "com.xml.png"},
    {"MSXML2.DSOControl", "com.xml.png"},
    {"MSXML2.DSOControl.3.0", "com.xml.png"},
    {"Skype Skype4COM.Skype", "com.skype.png"},
    {"iTunes.Application", "com.itunes.png"},
    {"TW4Win.Application", "com.app.png"},
    {"SnagIt.ImageCapture", "com.snagit.png"},
    {"Vim.Application", "com.app.png"},
    {"Mapviewer.Application", "com.app.png"},
    {"Word.Application", "com.word.png"},
    {"Excel.Application", "com.excel.png"},
    {"PowerPoint.Application", "com.pp.png"},
    {"Access.Application", "com.access.png"},
    {"InternetExplorer.Application", "com.ie.png"},
    {"FrontPage.Application", "com.frontpage.png"},
    {"Outlook.Application", "com.outlook.png"},
    {"Shell.Application", "com.shell.png"},
    {"Photoshop.Application", "com.photoshop.png"},
    {"Photoshop.Application.7", "com.photoshop.png"},
    {"AcroExch.App", "com.adobe.png"},
    {"AcroExch.PDDoc", "com.adobe.png"},
    {"AcroExch.AVDoc", "com.adobe.png"},
    {"SAPI.spVoice", "com.png"},
    {"CDO.Configuration", "com.email.png"},
    {"CDO.Message", "com.email.png"},
    {"CDO.DropDirectory", "com.email.png"},
    {"ADODB.Connection", "com.database.png"},
    {"ADODB.Stream", "com.database.png"},
    {"ADODB.Command", "com.database.png"},
    {"ADODB.Recordset", "com.database.png"},
    {"ADOX.Catalog", "com.database.png"},
    {"ADOX.Column", "com.database.png"},
    {"ADOX.Group", "com.database.png"},
    {"ADOX.Index", "com.database.png"},
    {"ADOX.Key", "com.database.png"},
    {"ADOX.Table", "com.database.png"},
    {"ADOX.User", "com.database.png"},
    {"RDS.DataControl", "com.database.png"},
    {"RDS.DataSpace", "com.database.png"},
    {"RDSServer.DataFactory", "com.database.png"},
    {"ADOMD.Catalog", "com.database.png"},
    {"ADOMD.CellSet", "com.database.png"},
    {"Notes.NotesSession", "com.lotus.png"},
    {"Notes.NotesUIWorkspace", "com.lotus.png"},
    {"JavaWebStart.isInstalled", "com.java.png"},
    {"JavaWebStart.isInstalled.1.5.0.0", "com.java.png"},
    {"JavaWebStart.isInstalled.1.6.0.0", "com.java.png"},
    {"PocketSOAP.Envelope", "com.globe.png"},
    {"PocketSOAP.Envelope.1", "com.globe.png"},
    {"PocketSOAP.Envelope.2", "com.globe.png"},
    {"PocketSOAP.HTTPTransport", "com.globe.png"},
    {"PocketSOAP.Node", "com.globe.png"},
    {"ASPMAIL.ASPMailCtrl.1", "com.email.png"},
    {"SScripting.IPNetwork", "com.dll.png"},
    {"SScripting.LMNetwork", "com.dll.png"},
    {"SScripting.NBTNetwork", "com.dll.png"},
    {"SScripting.SNMPManager", "com.dll.png"},
    {"SScripting.SSHSupport", "com.dll.png"},
    {"SScripting.System", "com.dll.png"},
    {"ImageMagickObject.MagickImage.1", "com.imagemagick.png"},
    {"OracleInProcServer.XOraSession", "com.oracle.png"},
    {"Litex.LiteConnection", "com.sql.png"},
    {"LiteX.LiteStatement", "com.sql.png"},
    {"VirtualBox.VirtualBox", "com.virtualbox.png"},
    {"VirtualBox.VirtualBox.1", "com.virtualbox.png"},
    {"VirtualBox.Session", "com.virtualbox.png"},
    {"VirtualBox.Session.1", "com.virtualbox.png"},
    {"UnityWebPlayer.UnityWebPlayer.1", "com.unity.png"},
};

void buildPalette()
{
    // Row i gives the red, green and blue of colour number i.
    static const int rgb[16][3] = {
        {255, 255, 255}, {0, 0, 0},     {0, 0, 127},     {0, 147, 0},   {255, 0, 0},   {127, 0, 0},
        {156, 0, 156},   {252, 127, 0}, {255, 255, 0},   {0, 252, 0},   {0, 147, 147}, {0, 255, 255},
        {0, 0, 252},     {255, 0, 255}, {127, 127, 127}, {210, 210, 210},
    };
    for (int i = 0; i < 16; ++i)
        mircPalette[i] = QBrush(QColor(rgb[i][0], rgb[i][1], rgb[i][2]));
}

// 0x03 and the number part, each number with one digit or two.
QString colorCode(int fg, bool fgTwoDigits, int bg = -1, bool bgTwoDigits = false)
{
    // rightJustified pads but never cuts: 3 gives "03" with two digits and "3" with one, while 12
    // gives "12" either way.
    const auto number = [](int n, bool twoDigits) {
        return QString::number(n).rightJustified(twoDigits ? 2 : 1, QLatin1Char('0'));
    };
    QString code = QChar(0x03) + number(fg, fgTwoDigits);
    // A bg of -1 leaves out the comma and the background number.
    if (bg >= 0)
        code += QLatin1Char(',') + number(bg, bgTwoDigits);
    return code;
}

// One colour code with its foreground and background numbers (-1: none).
struct ColorCode {
    QString text;
    int fg;
    int bg;
};

std::vector<ColorCode> colorCodes()
{
    std::vector<ColorCode> codes;
    // Each foreground gives 27 codes: its two-digit form alone, with 16 two-digit backgrounds and
    // with 10 one-digit ones. A foreground below 10 gives 27 more through its one-digit form, so 6
    // × 27 + 10 × 54 = 702.
    codes.reserve(702);
    for (int fg = 0; fg < 16; ++fg) {
        codes.push_back({colorCode(fg, true), fg, -1});
        // One-digit forms exist only for numbers below 10.
        if (fg < 10)
            codes.push_back({colorCode(fg, false), fg, -1});
        for (int bg = 0; bg < 16; ++bg) {
            codes.push_back({colorCode(fg, true, bg, true), fg, bg});
            if (fg < 10) {
                codes.push_back({colorCode(fg, false, bg, true), fg, bg});
                if (bg < 10)
                    codes.push_back({colorCode(fg, false, bg, false), fg, bg});
            }
            if (bg < 10)
                codes.push_back({colorCode(fg, true, bg, false), fg, bg});
        }
    }
    return codes;
}

// Fills the model with the items in one insertion.
QStandardItemModel *listOf(const QList<QStandardItem *> &items, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    // The model takes ownership of the items through its root item, and parent owns the model.
    if (!items.isEmpty())
        model->invisibleRootItem()->appendRows(items);
    return model;
}

// Unsorted (a popup lists the matching rows in the list's order), no wrap-around.
QCompleter *unsortedCompleter(QObject *parent)
{
    auto *completer = new QCompleter(parent);
    completer->setModelSorting(QCompleter::UnsortedModel);
    completer->setWrapAround(false);
    return completer;
}

QStandardItem *identItem(const QString &name, const QIcon &icon, bool takesParams)
{
    auto *item = new QStandardItem(icon, name);
    // Rows that take no parameters leave TakesParamsRole unset, so reading it gives an invalid
    // QVariant rather than false.
    if (takesParams)
        item->setData(true, TakesParamsRole);
    return item;
}

// The rows the identifier tables give the identifier list, in list order.
struct TableIdents {
    struct Row {
        QString name;
        QIcon icon;
        bool takesParams;
    };
    QVector<Row> rows;
    QSet<QString> names;
    // identsList and idents2List of each loaded plugin, in load order; tableIdents compares this
    // vector to notice a changed set of plugins.
    QVector<const void *> pluginTables; // the plugins' tables the rows were read from
};

// Read from the tables once per process, and again only when the loaded
// plugins are others than those the rows were read from.
const TableIdents &tableIdents()
{
    // One heap object behind a static pointer. A rebuild replaces its contents in place, so a
    // reference handed out earlier sees the new rows.
    static auto *const idents = new TableIdents;
    QVector<const void *> pluginTables;
    for (const PluginDll &dll : qAsConst(loadedPlugins))
        pluginTables << dll.identsList << dll.idents2List;
    // The cache is reused only when rows exist and the plugin pointers match in the same order. An
    // empty row list, another plugin or a reordering rebuilds it.
    if (!idents->rows.isEmpty() && pluginTables == idents->pluginTables)
        return *idents;
    *idents = TableIdents();
    idents->pluginTables = pluginTables;
    // Each name also goes into names, which createIdentModel checks to drop aliases that share a
    // table's name.
    const auto append = [](const char *name, const QIcon &icon, bool takesParams) {
        idents->rows.append({QLatin1String(name), icon, takesParams});
        idents->names.insert(idents->rows.last().name);
    };
    // Every table ends at a null name. Built-in identifiers that take parameters come first, then
    // built-ins without, then each plugin's two tables in load order.
    for (const IdentEntry *entry = builtinIdents; entry->name; ++entry)
        append(entry->name, completerIcon("builtident.png"), true);
    for (const char *const *name = builtinIdents2; *name; ++name)
        append(*name, completerIcon("builtident2.png"), false);
    for (const PluginDll &dll : qAsConst(loadedPlugins)) {
        for (const IdentEntry *entry = dll.identsList; entry->name; ++entry)
            append(entry->name, completerIcon("libIdent.png"), true);
        for (const char *const *name = dll.idents2List; *name; ++name)
            append(*name, completerIcon("libIdent2.png"), false);
    }
    return *idents;
}

} // namespace

QStandardItemModel *createColorModel(QObject *parent)
{
    // Only the first call builds the palette; later calls find colour 0 already set.
    if (mircPalette[0].style() == Qt::NoBrush)
        buildPalette();
    // Sorted before the items are made, which then go in once, in order.
    std::vector<ColorCode> codes = colorCodes();
    // QString's operator< compares UTF-16 code units, so for foreground 1 the code "01" sorts
    // before "1", and "1" before "1,05".
    std::sort(codes.begin(), codes.end(), [](const ColorCode &a, const ColorCode &b) { return a.text < b.text; });
    QFont bold;
    bold.setWeight(QFont::Bold);
    QList<QStandardItem *> items;
    items.reserve(int(codes.size()));
    for (const ColorCode &code : codes) {
        auto *item = new QStandardItem(code.text);
        // fg is 0 to 15 and bg is -1 to 15 by construction, and -1 is filtered out, so both index
        // the palette directly.
        item->setForeground(mircPalette[code.fg]);
        if (code.bg >= 0)
            item->setBackground(mircPalette[code.bg]);
        item->setFont(bold);
        items << item;
    }
    return listOf(items, parent);
}

QStandardItemModel *sharedColorModel()
{
    // Built on the first call with no parent, so no completer owns it and every colour completer
    // shares this one model.
    static QStandardItemModel *const list = createColorModel(nullptr);
    return list;
}

QCompleter *createColorCompleter(QObject *parent)
{
    // Left case-sensitive and without a model; useColorList supplies the model later.
    return unsortedCompleter(parent);
}

void useColorList(QCompleter *completer)
{
    // Returns early for a completer that already has any model, so repeated calls set no second
    // delegate.
    if (completer->model())
        return;
    completer->setModel(sharedColorModel());
    QAbstractItemView *popup = completer->popup();
    // The delegate is parented to the popup view and paints with the view's current index.
    popup->setItemDelegate(new ColourCodeDelegate(popup));
}

QStandardItemModel *createComModel(QObject *parent)
{
    QList<QStandardItem *> items;
    // One row per comRows entry, in table order, with its icon from the COM icon folder.
    for (const ComRow &row : comRows)
        items << new QStandardItem(DeferredIconEngine::shared(QLatin1String(comIcons) + QLatin1String(row.icon)),
                                   QLatin1String(row.progId));
    return listOf(items, parent);
}

QStandardItemModel *sharedComModel()
{
    static QStandardItemModel *const list = createComModel(nullptr);
    return list;
}

QCompleter *createComCompleter(QObject *parent)
{
    // Unlike the colour completer, this one gets its model at once and matches without regard to
    // case.
    auto *completer = createCompleter(parent);
    completer->setModel(sharedComModel());
    return completer;
}

QStandardItemModel *createIdentModel(QObject *parent, QTextBlock first)
{
    // The table rows head the list. After them comes one "$" row per alias line from first onward,
    // in document order.
    const TableIdents &tables = tableIdents();
    QList<QStandardItem *> items;
    items.reserve(tables.rows.size());
    for (const TableIdents::Row &row : tables.rows)
        items << identItem(row.name, row.icon, row.takesParams);
    QSet<QString> aliases;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const MBlockData *data = blockData(block);
        if (!data || data->kind != Alias)
            continue;
        const QString name = QLatin1Char('$') + data->name;
        // The match is exact, case included, so only the first line for a given "$name" adds a row
        // and decides its local or global icon. A name already in the tables adds none.
        if (tables.names.contains(name) || aliases.contains(name))
            continue;
        aliases.insert(name);
        // Alias rows never carry TakesParamsRole.
        items << identItem(name, completerIcon(data->localAlias ? "customlocalident.png" : "customident.png"), false);
    }
    return listOf(items, parent);
}

QStandardItemModel *createIdentPropModel(const QString &name, QObject *parent)
{
    const IdentEntry *entry = findIdentEntry(name);
    // A name with no table entry gets no model at all, rather than an empty one.
    if (!entry)
        return nullptr;
    const QIcon icon = completerIcon("property.png");
    QList<QStandardItem *> items;
    const int count = propertyCount(*entry);
    // One row per property, in table order, up to the count propertyCount gives for the entry.
    for (int i = 0; i < count; ++i)
        items << new QStandardItem(icon, QLatin1String(entry->props[i]));
    return listOf(items, parent);
}

QStandardItemModel *createVarModel(const QStringList &names, QObject *parent)
{
    const QIcon icon = completerIcon("globVar.png");
    QList<QStandardItem *> items;
    // One row per name, in the order given; duplicates in names are kept.
    for (const QString &name : names)
        items << new QStandardItem(icon, name);
    return listOf(items, parent);
}

QCompleter *createCompleter(QObject *parent)
{
    auto *completer = unsortedCompleter(parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    return completer;
}
