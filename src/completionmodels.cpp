#include "completionmodels.h"

#include "colourcodedelegate.h"
#include "identcheck.h"
#include "identtables.h"
#include "mblockdata.h"
#include "plugindll.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QIcon>
#include <QSet>
#include <QStandardItemModel>

QBrush mircPalette[16];

namespace {

const char completerIcons[] = ":/completer/resources/img_assets/completer/";
const char comIcons[] = ":/completer/com/resources/img_assets/com/";

QIcon completerIcon(const char *file)
{
    return QIcon(QLatin1String(completerIcons) + QLatin1String(file));
}

struct ComRow {
    const char *progId;
    const char *icon; // file name below comIcons
};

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
    const auto number = [](int n, bool twoDigits) {
        return QString::number(n).rightJustified(twoDigits ? 2 : 1, QLatin1Char('0'));
    };
    QString code = QChar(0x03) + number(fg, fgTwoDigits);
    if (bg >= 0)
        code += QLatin1Char(',') + number(bg, bgTwoDigits);
    return code;
}

void appendColorItem(QStandardItemModel *model, const QString &code, int fg, int bg = -1)
{
    auto *item = new QStandardItem(code);
    item->setForeground(mircPalette[fg]);
    if (bg >= 0)
        item->setBackground(mircPalette[bg]);
    QFont font = item->font();
    font.setWeight(QFont::Bold);
    item->setFont(font);
    model->appendRow(item);
}

// Unsorted (a popup lists the matching rows in the list's order), no wrap-around.
QCompleter *unsortedCompleter(QObject *parent)
{
    auto *completer = new QCompleter(parent);
    completer->setModelSorting(QCompleter::UnsortedModel);
    completer->setWrapAround(false);
    return completer;
}

void appendIdentItem(QStandardItemModel *model, const QString &name, const QIcon &icon, bool takesParams)
{
    auto *item = new QStandardItem(icon, name);
    if (takesParams)
        item->setData(true, TakesParamsRole);
    model->appendRow(item);
}

} // namespace

QStandardItemModel *createColorModel(QObject *parent)
{
    if (mircPalette[0].style() == Qt::NoBrush)
        buildPalette();
    auto *model = new QStandardItemModel(parent);
    for (int fg = 0; fg < 16; ++fg) {
        appendColorItem(model, colorCode(fg, true), fg);
        if (fg < 10)
            appendColorItem(model, colorCode(fg, false), fg);
        for (int bg = 0; bg < 16; ++bg) {
            appendColorItem(model, colorCode(fg, true, bg, true), fg, bg);
            if (fg < 10) {
                appendColorItem(model, colorCode(fg, false, bg, true), fg, bg);
                if (bg < 10)
                    appendColorItem(model, colorCode(fg, false, bg, false), fg, bg);
            }
            if (bg < 10)
                appendColorItem(model, colorCode(fg, true, bg, false), fg, bg);
        }
    }
    model->sort(0);
    return model;
}

QCompleter *createColorCompleter(QObject *parent)
{
    auto *completer = unsortedCompleter(parent);
    completer->setModel(createColorModel(completer));
    QAbstractItemView *popup = completer->popup();
    popup->setItemDelegate(new ColourCodeDelegate(popup));
    return completer;
}

QStandardItemModel *createComModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (const ComRow &row : comRows)
        model->appendRow(new QStandardItem(QIcon(QLatin1String(comIcons) + QLatin1String(row.icon)),
                                           QLatin1String(row.progId)));
    return model;
}

QCompleter *createComCompleter(QObject *parent)
{
    auto *completer = createCompleter(parent);
    completer->setModel(createComModel(completer));
    return completer;
}

QStandardItemModel *createIdentModel(QObject *parent, QTextBlock first)
{
    auto *model = new QStandardItemModel(parent);
    const QIcon builtin = completerIcon("builtident.png");
    const QIcon builtin2 = completerIcon("builtident2.png");
    const QIcon plugin = completerIcon("libIdent.png");
    const QIcon plugin2 = completerIcon("libIdent2.png");
    const QIcon alias = completerIcon("customident.png");
    const QIcon localAlias = completerIcon("customlocalident.png");

    QSet<QString> listed;
    const auto append = [&](const QString &name, const QIcon &icon, bool takesParams) {
        appendIdentItem(model, name, icon, takesParams);
        listed.insert(name);
    };
    for (const IdentEntry *entry = builtinIdents; entry->name; ++entry)
        append(QLatin1String(entry->name), builtin, true);
    for (const char *const *name = builtinIdents2; *name; ++name)
        append(QLatin1String(*name), builtin2, false);
    for (const PluginDll &dll : qAsConst(loadedPlugins)) {
        for (const IdentEntry *entry = dll.identsList; entry->name; ++entry)
            append(QLatin1String(entry->name), plugin, true);
        for (const char *const *name = dll.idents2List; *name; ++name)
            append(QLatin1String(*name), plugin2, false);
    }
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const MBlockData *data = blockData(block);
        if (!data || data->kind != Alias)
            continue;
        const QString name = QLatin1Char('$') + data->name;
        if (!listed.contains(name))
            append(name, data->localAlias ? localAlias : alias, false);
    }
    return model;
}

QStandardItemModel *createIdentPropModel(const QString &name, QObject *parent)
{
    const IdentEntry *entry = findIdentEntry(name);
    if (!entry)
        return nullptr;
    auto *model = new QStandardItemModel(parent);
    const QIcon icon = completerIcon("property.png");
    const int count = propertyCount(*entry);
    for (int i = 0; i < count; ++i)
        model->appendRow(new QStandardItem(icon, QLatin1String(entry->props[i])));
    return model;
}

QStandardItemModel *createVarModel(const QStringList &names, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const QIcon icon = completerIcon("globVar.png");
    for (const QString &name : names)
        model->appendRow(new QStandardItem(icon, name));
    return model;
}

QCompleter *createCompleter(QObject *parent)
{
    auto *completer = unsortedCompleter(parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    return completer;
}
