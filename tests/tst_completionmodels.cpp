/*
 * Checks the completion lists: colour codes, COM ProgIDs, identifiers taken from the built-in
 * tables, plugins and the document's aliases, and per-identifier properties. It also checks the
 * completers built over these lists and the lists shared by the whole process. Most tests build a
 * list through its factory, sometimes with an owner to check parenting, and compare row text,
 * brushes, fonts, icons and data roles. The plugins loaded once in initTestCase supply the plugin
 * rows that the identifier and property tests count on. The shared-list and view tests check that
 * the first call builds the list and later calls reuse it.
 */
#include "asyntaxer.h"
#include "colourcontrast.h"
#include "completionmodels.h"
#include "completionplugins.h"
#include "identtables.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QPainter>
#include <QStandardItemModel>

#include <memory>

namespace {

// Resource folders of the completer icons. hasIcon appends a file name to one of them.
const QString completerIcons = QStringLiteral(":/completer/resources/img_assets/completer/");
const QString comIcons = QStringLiteral(":/completer/com/resources/img_assets/com/");

// Colour codes are written with "^K" for the control code 0x03.
QString code(QString written)
{
    // Takes the string by value and replaces every "^K" with U+0003. For example, "^K4,1" becomes
    // the control character followed by "4,1".
    return written.replace(QLatin1String("^K"), QString(QChar(0x03)));
}

QImage iconImage(const QIcon &icon)
{
    // Icons are compared as 16 by 16 images, since QIcon has no value comparison.
    return icon.pixmap(16, 16).toImage();
}

bool hasIcon(const QStandardItem *item, const QString &path)
{
    const QImage image = iconImage(item->icon());
    // A null image never matches. Otherwise an item without an icon would match a path that does
    // not resolve, because two null images compare equal.
    return !image.isNull() && image == iconImage(QIcon(path));
}

QStringList texts(const QStandardItemModel *model)
{
    QStringList list;
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->item(row)->text();
    return list;
}

int rowOf(const QStandardItemModel *model, const QString &text)
{
    const QList<QStandardItem *> found = model->findItems(text);
    // Gives -1 when no row has the text, and the first match's row when several rows share it.
    return found.isEmpty() ? -1 : found.first()->row();
}

// Rows of the identifier list that the tables give, before any alias row:
// 210 + 196 built-in, then the tips plugin's 5 + 2 (the NULL plugin has none).
constexpr int tableRows = 210 + 196 + 5 + 2;

} // namespace

class TestCompletionModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colorListOrder();
    void colorItems_data();
    void colorItems();
    void everyColorRowCanBeRead();
    void comItems_data();
    void comItems();
    void comListIcons();
    void identTableRows_data();
    void identTableRows();
    void aliasRows_data();
    void aliasRows();
    void propertyList_data();
    void propertyList();
    void propertyListWithoutPlugins();
    void completerSettings_data();
    void completerSettings();
    void sharedLists_data();
    void sharedLists();
    void viewCompleters();
};

void TestCompletionModels::initTestCase()
{
    // Loaded once for the whole run. The identifier and property tests expect the tips plugin's
    // rows and none from the NULL plugin.
    loadCompletionPlugins();
}

void TestCompletionModels::colorListOrder()
{
    QObject owner;
    const QStandardItemModel *list = createColorModel(&owner);
    QCOMPARE(list->parent(), &owner);
    const QStringList rows = texts(list);
    // 702 rows with 702 distinct texts: the list holds no duplicate code.
    QCOMPARE(rows.size(), 702);
    QCOMPARE(QSet<QString>(rows.begin(), rows.end()).size(), 702);
    // The order is plain code-unit order, so "0,0" sorts before "0,00", and "0,09" is followed by
    // "0,1" and then "0,10".
    QCOMPARE(rows.mid(0, 4), QStringList({code("^K0"), code("^K0,0"), code("^K0,00"), code("^K0,01")}));
    const int nine = rows.indexOf(code("^K0,09"));
    QCOMPARE(rows.mid(nine, 3), QStringList({code("^K0,09"), code("^K0,1"), code("^K0,10")}));
    QCOMPARE(rows.last(), code("^K9,9"));
    QStringList sorted = rows;
    std::sort(sorted.begin(), sorted.end()); // code unit by code unit
    QCOMPARE(rows, sorted);
    // Every row is drawn in a bold font.
    for (int row = 0; row < list->rowCount(); ++row)
        QCOMPARE(list->item(row)->font().weight(), int(QFont::Bold));

    // The palette is built once: a second list paints with the same colours.
    const QColor red = mircPalette[4].color();
    // With no owner, the second list is owned by the unique_ptr and freed at the end of the test.
    const std::unique_ptr<QStandardItemModel> again(createColorModel(nullptr));
    QCOMPARE(mircPalette[4].color(), red);
    QCOMPARE(again->item(rowOf(again.get(), code("^K04")))->foreground().color(), red);
}

void TestCompletionModels::colorItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background"); // invalid: no background brush

    const QColor none;
    const QColor red(255, 0, 0), black(0, 0, 0), white(255, 255, 255), blue(0, 0, 252), green(0, 147, 0);
    // A one-digit code and its zero-padded form give the same colours, and so do padded and
    // unpadded backgrounds.
    QTest::addRow("one digit") << "^K4" << true << red << none;
    QTest::addRow("two digits") << "^K04" << true << red << none;
    QTest::addRow("4,1") << "^K4,1" << true << red << black;
    QTest::addRow("4,01") << "^K4,01" << true << red << black;
    QTest::addRow("04,1") << "^K04,1" << true << red << black;
    QTest::addRow("04,01") << "^K04,01" << true << red << black;
    QTest::addRow("12,3") << "^K12,3" << true << blue << green;
    QTest::addRow("12,03") << "^K12,03" << true << blue << green;
    QTest::addRow("white on light grey") << "^K00,15" << true << white << QColor(210, 210, 210);
    QTest::addRow("grey") << "^K14" << true << QColor(127, 127, 127) << none;
    QTest::addRow("orange on 9") << "^K7,9" << true << QColor(252, 127, 0) << QColor(0, 252, 0);
    QTest::addRow("12 has no one-digit form") << "^K2,3" << true << QColor(0, 0, 127) << green;
    // A three-digit number, or a number past the palette's range, has no row.
    QTest::addRow("no 012") << "^K012,3" << false << none << none;
    QTest::addRow("no 16") << "^K16" << false << none << none;
    QTest::addRow("no 003") << "^K12,003" << false << none << none;
}

void TestCompletionModels::colorItems()
{
    QFETCH(QString, text);
    QFETCH(bool, listed);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);

    const std::unique_ptr<QStandardItemModel> list(createColorModel(nullptr));
    const int row = rowOf(list.get(), code(text));
    QCOMPARE(row >= 0, listed);
    if (!listed)
        return;
    const QStandardItem *item = list->item(row);
    QCOMPARE(item->foreground().color(), foreground);
    QCOMPARE(item->foreground().style(), Qt::SolidPattern);
    // A code without a background number has no BackgroundRole data at all, rather than a
    // transparent brush.
    QCOMPARE(item->data(Qt::BackgroundRole).isValid(), background.isValid());
    if (background.isValid())
        QCOMPARE(item->background().color(), background);
    // Colour rows carry no icon.
    QVERIFY(item->icon().isNull());
}

// Each of the 702 rows painted as the popup paints it: enough of its pixels
// stand out from what the row lies on (its background, or the popup's) to be
// read, and its text is drawn in its own colour.
void TestCompletionModels::everyColorRowCanBeRead()
{
    QObject owner;
    QCompleter *completer = createColorCompleter(&owner);
    useColorList(completer); // as the popup does when it opens
    // Every row starts with U+0003, so this prefix keeps all 702 rows in the completion model.
    completer->setCompletionPrefix(QString(QChar(0x03)));
    QAbstractItemView *popup = completer->popup();
    const QAbstractItemModel *rows = completer->completionModel();
    QCOMPARE(rows->rowCount(), 702);
    const QColor base = popup->palette().color(QPalette::Base);
    QStringList unreadable;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        // The option is built as the popup's view would build it. The extra 20 pixels of width
        // leave room for the text to end before the image's edge.
        QStyleOptionViewItem option;
        option.initFrom(popup->viewport());
        option.state |= QStyle::State_Active;
        option.font = popup->font();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.rect = QRect(QPoint(0, 0), popup->itemDelegate()->sizeHint(option, index) + QSize(20, 0));
        QImage image(option.rect.size(), QImage::Format_RGB32);
        // Filled with the popup's base colour first, so pixels the delegate leaves unpainted look
        // as they would in the popup.
        image.fill(base);
        QPainter painter(&image);
        popup->itemDelegate()->paint(&painter, option, index);
        painter.end();

        const QBrush background = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
        // A row without a background brush lies on the popup's base colour, so its contrast is
        // measured against that.
        const QColor behind = background.style() == Qt::NoBrush ? base : background.color();
        const QColor ink = qvariant_cast<QBrush>(index.data(Qt::ForegroundRole)).color();
        int standOut = 0;
        int inInk = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel stands out when its contrast ratio with what lies behind it is 3 or
                // more. Pixels in exactly the row's foreground colour are counted apart from that.
                standOut += ColourContrast::ratio(pixel, behind) >= 3;
                inInk += pixel == ink;
            }
        }
        // At least 20 pixels must stand out and at least 10 must be in the row's own colour.
        // Failures are listed without their leading control character.
        if (standOut < 20 || inInk < 10)
            unreadable << index.data().toString().mid(1);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char(' '))));
}

void TestCompletionModels::comItems_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");

    QTest::addRow("first") << 0 << "WScript.Shell" << "com.shell.png";
    QTest::addRow("second") << 1 << "WScript.Network" << "com.png";
    QTest::addRow("explorer") << 3 << "Shell.Explorer.1" << "com.explorer.png";
    QTest::addRow("dictionary") << 6 << "Scripting.Dictionary" << "com.explorer.png";
    QTest::addRow("dotted name") << 11 << "WbemScripting.SWbem.LastError" << "com.win.png";
    QTest::addRow("with a space") << 26 << "Skype Skype4COM.Skype" << "com.skype.png";
    QTest::addRow("word") << 32 << "Word.Application" << "com.word.png";
    QTest::addRow("mixed case pair 1") << 84 << "Litex.LiteConnection" << "com.sql.png";
    QTest::addRow("mixed case pair 2") << 85 << "LiteX.LiteStatement" << "com.sql.png";
    QTest::addRow("last") << 90 << "UnityWebPlayer.UnityWebPlayer.1" << "com.unity.png";
}

void TestCompletionModels::comItems()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, icon);

    const std::unique_ptr<QStandardItemModel> list(createComModel(nullptr));
    // Every row is checked against the full 91-row list.
    QCOMPARE(list->rowCount(), 91);
    QCOMPARE(list->item(row)->text(), text);
    QVERIFY(hasIcon(list->item(row), comIcons + icon));
}

void TestCompletionModels::comListIcons()
{
    const std::unique_ptr<QStandardItemModel> list(createComModel(nullptr));
    QSet<QString> names;
    for (int row = 0; row < list->rowCount(); ++row) {
        // Every row has an icon that renders, and the failure names the row that lacks one.
        QVERIFY2(!iconImage(list->item(row)->icon()).isNull(), qPrintable(list->item(row)->text()));
        names << list->item(row)->text();
    }
    // 91 distinct names, matching the row count, so no ProgID appears twice.
    QCOMPARE(names.size(), 91);
}

void TestCompletionModels::identTableRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("takesParams"); // false: the role is absent

    // Row 0 is the bare "$". Rows up to 209 take parameters, and rows from 210 to 405 take none.
    // Plugin rows follow from 406, repeating names the built-in tables already list.
    QTest::addRow("bare $ first") << 0 << "$" << "builtident.png" << true;
    QTest::addRow("built-in, parameters") << 1 << "$abook" << "builtident.png" << true;
    QTest::addRow("last with parameters") << 209 << "$xor" << "builtident.png" << true;
    QTest::addRow("first without") << 210 << "$active" << "builtident2.png" << false;
    QTest::addRow("$chan again, without") << 210 + 21 << "$chan" << "builtident2.png" << false;
    QTest::addRow("$window, without") << 401 << "$window" << "builtident2.png" << false;
    QTest::addRow("$knick, without") << 403 << "$knick" << "builtident2.png" << false;
    QTest::addRow("last without") << 405 << "$true" << "builtident2.png" << false;
    QTest::addRow("plugin") << 406 << "$tipangle" << "libIdent.png" << true;
    QTest::addRow("plugin's $chan, listed again") << 410 << "$chan" << "libIdent.png" << true;
    QTest::addRow("plugin, no parameters") << 411 << "$tipvalue" << "libIdent2.png" << false;
    QTest::addRow("plugin's $me, listed again") << 412 << "$me" << "libIdent2.png" << false;
}

void TestCompletionModels::identTableRows()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, takesParams);

    // An empty document holds no aliases, so the list has only the table rows.
    QTextDocument empty;
    QObject owner;
    QStandardItemModel *list = createIdentModel(&owner, empty.firstBlock());
    QCOMPARE(list->parent(), &owner);
    QCOMPARE(list->rowCount(), tableRows);
    const QStandardItem *item = list->item(row);
    QCOMPARE(item->text(), text);
    QVERIFY(hasIcon(item, completerIcons + icon));
    // Rows without parameters lack TakesParamsRole entirely, rather than storing false.
    const QVariant role = item->data(TakesParamsRole);
    QCOMPARE(role.isValid(), takesParams);
    if (takesParams)
        QCOMPARE(role, QVariant(true));
}

void TestCompletionModels::aliasRows_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows"); // "name icon" after the table rows

    QString tenLines = QStringLiteral("alias foo {\n");
    for (int i = 0; i < 8; ++i)
        tenLines += QStringLiteral("  echo %1\n").arg(i);
    tenLines += QStringLiteral("}");
    // A multi-line alias gives one row. A name taken by a built-in or plugin identifier gives
    // none. Names are case-sensitive. A local alias gets its own icon, and an event line adds
    // nothing. A duplicate name appears once. In an alias file each definition starts with its
    // name, without "alias".
    QTest::addRow("ten-line alias, one row") << false << tenLines << QStringList{"$foo customident.png"};
    QTest::addRow("built-in name: none") << false << "alias mid { return 1 }\nalias after { }"
                                         << QStringList{"$after customident.png"};
    QTest::addRow("plugin name: none") << false << "alias tipvalue { return 1 }" << QStringList{};
    QTest::addRow("letter case counts") << false << "alias Foo {\n  echo 1\n}\nalias foo {\n  echo 2\n}"
                                        << QStringList{"$Foo customident.png", "$foo customident.png"};
    QTest::addRow("local alias")
        << false << "alias -l hidden {\n  echo 1\n}\nalias shown {\n  echo 2\n}\non *:TEXT:*:#:{ echo }"
        << QStringList{"$hidden customlocalident.png", "$shown customident.png"};
    QTest::addRow("same name twice") << false << "alias twice { }\nalias twice { }"
                                     << QStringList{"$twice customident.png"};
    QTest::addRow("alias file") << true << "first echo 1\nsecond {\n  echo 2\n}\nmid return 1"
                                << QStringList{"$first customident.png", "$second customident.png"};
}

void TestCompletionModels::aliasRows()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);

    MslTextEditor view(nullptr);
    // The syntaxer decides whether the text reads as a script with alias blocks or as an alias
    // file.
    if (aliasFile)
        view.syntaxer = new ASyntaxer(&view);
    else
        view.syntaxer = new MSyntaxer(&view);
    view.setPlainText(text);
    const std::unique_ptr<QStandardItemModel> list(createIdentModel(nullptr, view.document()->firstBlock()));
    QStringList found;
    // Only the rows after the table rows come from the document.
    for (int row = tableRows; row < list->rowCount(); ++row) {
        const QStandardItem *item = list->item(row);
        // "?" marks a row whose icon is neither alias icon, so the comparison fails and names it.
        const QString icon = hasIcon(item, completerIcons + "customident.png")        ? "customident.png"
                             : hasIcon(item, completerIcons + "customlocalident.png") ? "customlocalident.png"
                                                                                      : "?";
        found << item->text() + QLatin1Char(' ') + icon;
        // Alias rows never carry TakesParamsRole.
        QVERIFY(!item->data(TakesParamsRole).isValid());
    }
    QCOMPARE(found, rows);
}

void TestCompletionModels::propertyList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("properties");

    const QStringList chan = {"topic", "mode", "key",  "limit", "ial", "logfile", "stamp", "status",
                              "inwho", "wid",  "cid",  "hwnd",  "ibl", "iel",     "iil",   "idle"};
    // The same 16 properties are returned whatever the letter case. $chan, which a plugin also
    // lists, still gives the built-in list. An identifier without properties gives an empty list,
    // while a name that is not in any table, or that takes no parameters, gives null.
    QTest::addRow("built-in, letter case ignored") << "$CHAN" << true << chan;
    QTest::addRow("only a plugin has it") << "$TipProps" << true << QStringList{"first", "Second"};
    QTest::addRow("built-in again after a plugin one") << "$chan" << true << chan;
    QTest::addRow("no properties: empty, not null") << "$upper" << true << QStringList{};
    QTest::addRow("plugin, no properties") << "$tipangle" << true << QStringList{};
    QTest::addRow("no table has it") << "$nothing" << false << QStringList{};
    QTest::addRow("a name without parameters") << "$me" << false << QStringList{};
}

void TestCompletionModels::propertyList()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QStringList, properties);

    QObject owner;
    QStandardItemModel *list = createIdentPropModel(name, &owner);
    // Null when no list exists, in which case there is nothing to parent or compare.
    QCOMPARE(list != nullptr, found);
    if (!found)
        return;
    QCOMPARE(list->parent(), &owner);
    QCOMPARE(texts(list), properties);
    // Every property row uses the property icon.
    for (int row = 0; row < list->rowCount(); ++row)
        QVERIFY(hasIcon(list->item(row), completerIcons + "property.png"));
}

void TestCompletionModels::propertyListWithoutPlugins()
{
    // The plugin list is restored before any check. A failing QVERIFY returns at once, and later
    // tests would otherwise run without plugins.
    const QList<PluginDll> saved = loadedPlugins;
    loadedPlugins.clear();
    const std::unique_ptr<QStandardItemModel> plugin(createIdentPropModel(QStringLiteral("$tipprops"), nullptr));
    const std::unique_ptr<QStandardItemModel> builtin(createIdentPropModel(QStringLiteral("$chan"), nullptr));
    loadedPlugins = saved;
    QVERIFY(!plugin);
    QVERIFY(builtin);
    // $chan still finds its 16 built-in properties when no plugin is loaded.
    QCOMPARE(builtin->rowCount(), 16);
}

void TestCompletionModels::completerSettings_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<int>("caseSensitivity");
    QTest::addColumn<int>("rows"); // -1: no list

    // The colour list comes when the colour popup first opens.
    QTest::addRow("colour") << "color" << int(Qt::CaseSensitive) << -1;
    QTest::addRow("COM") << "com" << int(Qt::CaseInsensitive) << 91;
    QTest::addRow("plain") << "plain" << int(Qt::CaseInsensitive) << -1;
}

void TestCompletionModels::completerSettings()
{
    QFETCH(QString, factory);
    QFETCH(int, caseSensitivity);
    QFETCH(int, rows);

    QObject view;
    // Chooses the factory named by the row. Anything other than "color" or "com" uses the plain
    // factory.
    QCompleter *completer = factory == "color" ? createColorCompleter(&view)
                            : factory == "com" ? createComCompleter(&view)
                                               : createCompleter(&view);
    QCOMPARE(completer->parent(), &view);
    QCOMPARE(completer->modelSorting(), QCompleter::UnsortedModel);
    QCOMPARE(int(completer->caseSensitivity()), caseSensitivity);
    QVERIFY(!completer->wrapAround());
    if (rows < 0) {
        QVERIFY(!completer->model());
        return;
    }
    // The process's one COM list, which no completer owns.
    QCOMPARE(completer->model(), sharedComModel());
    QCOMPARE(completer->model()->parent(), nullptr);
    QCOMPARE(completer->model()->rowCount(), rows);
    // Deleting the completer leaves the shared list alive and whole, since the completer never
    // owned it.
    delete completer;
    QCOMPARE(sharedComModel()->rowCount(), rows);
}

void TestCompletionModels::sharedLists_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addRow("colour codes") << true;
    QTest::addRow("COM ProgIDs") << false;
}

// Built by the first call, then the same list every time, holding what a
// list made anew holds.
void TestCompletionModels::sharedLists()
{
    QFETCH(bool, colour);
    // Two calls return the same pointer, so the list is built only once.
    QStandardItemModel *shared = colour ? sharedColorModel() : sharedComModel();
    QCOMPARE(colour ? sharedColorModel() : sharedComModel(), shared);
    const std::unique_ptr<QStandardItemModel> fresh(colour ? createColorModel(nullptr) : createComModel(nullptr));
    QCOMPARE(texts(shared), texts(fresh.get()));
    // Every 37th row is sampled, for example rows 0, 37 and 74 of the 91 COM rows. Each sample
    // must match a freshly built list in brushes, font and icon.
    for (int row = 0; row < shared->rowCount(); row += 37) {
        const QStandardItem *a = shared->item(row);
        const QStandardItem *b = fresh->item(row);
        QCOMPARE(a->foreground(), b->foreground());
        QCOMPARE(a->background(), b->background());
        QCOMPARE(a->font(), b->font());
        QCOMPARE(iconImage(a->icon()), iconImage(b->icon()));
    }
}

void TestCompletionModels::viewCompleters()
{
    MslTextEditor view(nullptr);
    MslTextEditor other(nullptr);
    // A view builds its completers with its first key, whatever key it is.
    for (MslTextEditor *v : {&view, &other}) {
        // Neither view has a completer before its first key.
        QVERIFY(!v->comCompleter && !v->propCompleter && !v->identCompleter && !v->colorCompleter &&
                !v->varCompleter);
        QTest::keyClick(v, Qt::Key_Right);
    }
    const QList<QCompleter *> all = {view.comCompleter, view.propCompleter, view.identCompleter, view.colorCompleter,
                                     view.varCompleter};
    for (QCompleter *completer : all) {
        QVERIFY(completer);
        QCOMPARE(completer->parent(), &view);
        QCOMPARE(completer->widget(), &view);
        QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
        QCOMPARE(completer->caseSensitivity(),
                 completer == view.colorCompleter ? Qt::CaseSensitive : Qt::CaseInsensitive);
        // Each completer appears once in the list, so no two members share one.
        QCOMPARE(std::count(all.begin(), all.end(), completer), 1);
    }
    // Every view shows the one COM list; the property completer starts over it.
    for (const MslTextEditor *v : {&view, &other}) {
        QCOMPARE(v->comCompleter->model(), sharedComModel());
        QCOMPARE(v->propCompleter->model(), sharedComModel());
    }
    QCOMPARE(sharedComModel()->rowCount(), 91);
    // The identifier and variable completers start without a model.
    QVERIFY(!view.identCompleter->model() && !view.varCompleter->model());

    // The colour list comes with the first colour popup, the same one for every view.
    QVERIFY(!view.colorCompleter->model());
    // Each view opens its colour popup once, and both then show the one shared list.
    view.insertColors();
    other.insertColors();
    QCOMPARE(view.colorCompleter->model(), sharedColorModel());
    QCOMPARE(other.colorCompleter->model(), sharedColorModel());
    QCOMPARE(sharedColorModel()->rowCount(), 702);

    // The menu's colour command, on a view that had no key yet.
    MslTextEditor fresh(nullptr);
    // On a view that never had a key, the colour command creates the colour completer itself and
    // sets U+0003 as its prefix, so the popup opens on the whole list.
    fresh.insertColors();
    QVERIFY(fresh.colorCompleter);
    QCOMPARE(fresh.colorCompleter->model(), sharedColorModel());
    QCOMPARE(fresh.colorCompleter->completionPrefix(), QString(QChar(0x03)));
}

PENDRA_TEST_MAIN(TestCompletionModels)
#include "tst_completionmodels.moc"
