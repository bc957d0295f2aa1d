// The mIRC Sync dock against real stand-in mIRC processes: the tree, its
// rebuilds, the double click and every entry of the context menus.
//
// Menus are driven through MenuSeam: a MenuScript answers each menu the
// program runs, records its entries and chooses the entry with a given text.
// The progress dialog of "Open All" is aborted by clicking its own "Abort"
// button while a file opens (the open makes the new window's tab current, and
// the test reacts to that tab change), so nothing waits on time.

#include "configstore.h"
#include "contextmenukey.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "menuseam.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "newprojectdialog.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"
#include "syncitemrole.h"
#include "tabwidget.h"
#include "testsupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <vector>

namespace {

// Renders the icon at 16 by 16 so that two icons can be compared by their pixels. An item's icon
// and a QIcon built anew from the same resource are separate objects, so only their images can
// show that they match.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The icons of the tree and the menus, by the short names the descriptions use.
const QList<QPair<QString, QString>> &knownIcons()
{
    // A function-local static, built on the first call and shared by every later one. iconName
    // returns the first name whose image matches. treeShape checks that no two entries render
    // alike, so that first match is also the only match.
    static const QList<QPair<QString, QString>> icons{
        {"instance", ":/options/dde/resources/img_assets/options/dde/dde_con.png"},
        {"locked", ":/options/dde/resources/img_assets/options/dde/application_lock.png"},
        {"page", ":/options/dde/resources/img_assets/options/dde/page.png"},
        {"remote folder", ":/options/dde/dir/dir_script"},
        {"alias folder", ":/options/dde/dir/dir_alias"},
        {"variables folder", ":/options/dde/dir/dir_var"},
        {"sync", ":/syncFiles/resources/img_assets/syncFiles/sync.png"},
        {"clipboard", ":/syncFiles/resources/img_assets/syncFiles/clipboard+.png"},
    };
    return icons;
}

// Maps an icon to its short name by comparing rendered images with each known resource in turn. A
// null icon gives an empty string, which the menu description uses to leave out the braces. An
// icon that matches none gives "unknown", so an unexpected icon appears in a compared description
// instead of being dropped.
QString iconName(const QIcon &icon)
{
    if (icon.isNull())
        return QString();
    for (const auto &[name, path] : knownIcons()) {
        // The item's icon is rendered again on every pass, so a miss renders both sides once for
        // each of the eight known icons.
        if (imageOf(icon) == imageOf(QIcon(path)))
            return name;
    }
    return QStringLiteral("unknown");
}

// Reads the stored value as a void pointer and turns it into a handle through an integer. An item
// that carries nothing under that role gives a null handle.
HWND handleIn(const QTreeWidgetItem *item)
{
    return HWND(quintptr(item->data(0, WindowHandle).value<void *>()));
}

// One line per item, indented by depth: text, icon, the roles it carries (by
// their plain numbers), its window handle and path, and whether it is hidden.
void describe(const QTreeWidgetItem *item, int depth, QStringList *lines)
{
    // Indents two spaces per level. For example, a file under a folder under an instance is at
    // depth 2 and starts with four spaces, as in the expected lines of treeShape.
    QString line = QString(depth * 2, QLatin1Char(' ')) + item->text(0) + QStringLiteral(" <")
                   + iconName(item->icon(0)) + QLatin1Char('>');
    // Only these six roles are printed, each as true or false whatever type it stores. An absent
    // role prints nothing, which lets the expected lines tell an item without a flag from one
    // whose flag is false.
    for (int role : {100, 101, 102, 103, 1000, 1001}) {
        const QVariant value = item->data(0, role);
        if (value.isValid())
            line += QStringLiteral(" %1=%2").arg(role).arg(value.toBool() ? "true" : "false");
    }
    // The handle is printed only when role 200 holds a value, and it is read through handleIn. A
    // trailing "?" marks a value stored as some type other than a void pointer, so expected lines
    // without "?" also check the stored type.
    const QVariant handle = item->data(0, 200);
    if (handle.isValid())
        line += QStringLiteral(" h=%1%2").arg(handleIn(item)).arg(handle.userType() == QMetaType::VoidStar ? "" : "?");
    // The path is printed as text after "p=". Files carry it and folders and instances do not, as
    // the expected lines of treeShape show.
    const QVariant path = item->data(0, 300);
    if (path.isValid())
        line += QStringLiteral(" p=") + path.toString();
    if (item->isHidden())
        line += QStringLiteral(" hidden");
    // Expansion is part of the line so that rebuildKeepsExpansionAndCurrentItem can compare the
    // expanded state across rebuilds by comparing lists.
    if (item->isExpanded())
        line += QStringLiteral(" expanded");
    *lines << line;
    // Children follow their parent depth first, so the list reads top to bottom like the fully
    // expanded tree, whatever is actually expanded.
    for (int i = 0; i < item->childCount(); ++i)
        describe(item->child(i), depth + 1, lines);
}

// Walks the top-level items in tree order. An empty tree gives an empty list.
QStringList describe(const QTreeWidget *tree)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        describe(tree->topLevelItem(i), 0, &lines);
    return lines;
}

// The item reached by texts from the top level; null when there is none.
QTreeWidgetItem *itemAt(const QTreeWidget *tree, const QStringList &texts)
{
    // Starting from null means the first text is matched among the top-level items and each later
    // text among the children of the previous match. An empty list of texts returns null.
    QTreeWidgetItem *found = nullptr;
    for (const QString &text : texts) {
        const int count = found ? found->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem *next = nullptr;
        // The first child with the text wins, so of two siblings with the same text only the
        // earlier can be reached.
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem *candidate = found ? found->child(i) : tree->topLevelItem(i);
            if (candidate->text(0) == text)
                next = candidate;
        }
        // One missing step ends the search with null instead of going on from a partial match.
        // Callers wrap the result in QVERIFY before using it.
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

// One line per entry, submenu entries indented below their submenu.
void describe(const QMenu *menu, int depth, QStringList *lines)
{
    // A separator prints as three dashes at the current indent. None of the expected menus in
    // menuEntries contains such a line.
    for (QAction *action : menu->actions()) {
        QString line = QString(depth * 2, QLatin1Char(' '));
        if (action->isSeparator()) {
            *lines << line + QStringLiteral("---");
            continue;
        }
        // The action text is printed raw, ampersands included. That is why the expected entries
        // read "a&&b.mrc": the file name's own ampersand is doubled so that it shows as itself
        // instead of marking a shortcut.
        line += action->text();
        const QString icon = iconName(action->icon());
        if (!icon.isEmpty())
            line += QStringLiteral(" {") + icon + QLatin1Char('}');
        // "[x]" or "[ ]" is added only for checkable entries, and "(disabled)" only for disabled
        // ones. For example, the entry for turning remote on, in a usable instance whose remote is
        // on, reads "  O&n [x] (disabled)".
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (!action->isEnabled())
            line += QStringLiteral(" (disabled)");
        *lines << line;
        // A submenu's entries follow its entry one level deeper. This gives the two-space indent
        // of the listen and remote option lines in the expected menus.
        if (action->menu())
            describe(action->menu(), depth + 1, lines);
    }
}

// Depth-first search by exact text, ampersands included, so callers pass "Sync && Save s.mrc" or
// "&Identify" exactly as the action text stands. The first match in menu order wins, and each
// submenu is searched where its entry appears.
QAction *entryOf(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction *inner = entryOf(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

// Answers the context menus of the program: records each one and chooses the
// entry whose text is `choose` (none when it is empty or absent).
class MenuScript
{
public:
    // Installs a responder for the program's menus. It stays in force until the destructor clears
    // it, so each test makes one MenuScript before it drives a menu.
    MenuScript()
    {
        MenuSeam::setResponder([this](QMenu *menu) {
            QStringList lines;
            describe(menu, 0, &lines);
            menus << lines;
            // Stays true only while every recorded menu had no QObject parent. menuEntries checks
            // it after the menu is gone.
            parentless = parentless && menu->parent() == nullptr;
            // Runs after the menu is recorded and before the choice is returned, while the program
            // still has its menu up. Tests use it to act during that time, such as rebuilding the
            // tree or reading what the process was asked to evaluate.
            if (whileOpen)
                whileOpen();
            // An empty choose, or a text that no entry has, returns null. The tests then expect no
            // command to be sent.
            return choose.isEmpty() ? nullptr : entryOf(menu, choose);
        });
    }
    // Clearing the responder here keeps a later menu from calling into a MenuScript that no longer
    // exists.
    ~MenuScript() { MenuSeam::setResponder(nullptr); }

    // Exact action text, ampersands included, as entryOf compares it.
    QString choose;
    std::function<void()> whileOpen;
    // One list of described lines for each menu, in the order the menus were shown.
    QList<QStringList> menus;
    bool parentless = true;
};

// Turns a JSON array into a list of its strings. A value that is not an array gives an empty list,
// because toArray then returns an empty array.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list << v.toString();
    return list;
}

// Absolute paths of the open script editors in the vector's order. opening and openAll compare
// against ordered lists, so the order is checked as well.
QStringList pathsOf(const QVector<MdiChildEditor *> &windows)
{
    QStringList paths;
    for (const MdiChildEditor *w : windows)
        paths << w->fileInfo().absoluteFilePath();
    return paths;
}

// The same for alias editors. openAll uses it to check that Open All on the alias folder opened
// the files in folder order.
QStringList pathsOf(const QVector<MdiChildAliasEditor *> &windows)
{
    QStringList paths;
    for (const MdiChildAliasEditor *w : windows)
        paths << w->fileInfo().absoluteFilePath();
    return paths;
}

// True only when the file opened and every byte was written. init and the tests wrap the call in
// QVERIFY.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A missing or unreadable file reads as empty, and the comparison with the expected content then
// reports it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the markers %P (script), %A (alias file), %F (their folder) and %O (another file).
struct Paths
{
    // The shared folder of the three files. init gives it a name with "$" and "%" in it.
    QString folder;
    QString script;
    QString alias;
    QString other;

    // The markers are replaced one after another on the already replaced text. For example, with
    // folder "<temp>/$me %x", the text "/!.run \"%F\"" becomes "/!.run \"<temp>/$me %x\"". The
    // "%x" in the folder name is not one of the four markers, so it stays as it is.
    QString fill(QString text) const
    {
        return text.replace(QLatin1String("%P"), script)
            .replace(QLatin1String("%A"), alias)
            .replace(QLatin1String("%F"), folder)
            .replace(QLatin1String("%O"), other);
    }
    // Fills each text of a list. Used for the expected commands and for lists of opened paths.
    QStringList fill(QStringList list) const
    {
        for (QString &text : list)
            text = fill(text);
        return list;
    }
};

} // namespace

// Each test makes its StandinProcess objects first, then calls startWindow, then drives the tree
// and the menus. init and cleanup give every test a new folder, a new registry and a new window.
class TestSyncDock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeShape();
    void rebuildKeepsExpansionAndCurrentItem();
    void rebuildsShareTheIcons();
    void longNamesCanBeScrolledTo();
    void openMenuHoldsTheTree();
    void menuEntries_data();
    void menuEntries();
    void menuCommands_data();
    void menuCommands();
    void remoteFlags_data();
    void remoteFlags();
    void clipboardTexts_data();
    void clipboardTexts();
    void keyboardReachesTheMenu();
    void unquotablePathsAreRefused_data();
    void unquotablePathsAreRefused();
    void pathIsOneCommandAsWritten_data();
    void pathIsOneCommandAsWritten();
    void pathTooLongForACommandIsRefused_data();
    void pathTooLongForACommandIsRefused();
    void identifyFlashesTheWindow();
    void opening_data();
    void opening();
    void openAll_data();
    void openAll();
    void syncAndSave_data();
    void syncAndSave();
    void loadChosenFile_data();
    void loadChosenFile();

private:
    // Only makes and keeps the process; starting it is left to startWindow. The pointer is
    // returned so that the test can read its hwnd and its reported state afterwards.
    StandinProcess *standin(const QString &id, const QJsonObject &state);
    // Starts the stand-ins made so far, links to them and builds the main window.
    void startWindow();
    // The stand-in whose instance the item belongs to.
    StandinProcess *owner(const QTreeWidgetItem *item);
    // Takes the item as a path of texts from the top level. An empty list asks for the menu with
    // no current item.
    void rightClick(const QStringList &texts);
    void rebuild();
    // The reported value under key as compact JSON, or an empty string when the key is absent.
    QString stateOf(StandinProcess *process, const QString &key) const;

    // Made in init and reset last in cleanup, after the window and the processes that use its
    // files.
    std::unique_ptr<QTemporaryDir> files;
    Paths paths;
    QString registry;
    // Kept in the order made, which is also the order startWindow starts them. treeShape checks
    // that this order gives increasing handles.
    std::vector<std::unique_ptr<StandinProcess>> standins;
    // Destroyed in cleanup in reverse order of their making: window, then link, then platform. The
    // link is built on a pointer to the platform.
    std::unique_ptr<StandinLink> platform;
    std::unique_ptr<MircLink> link;
    std::unique_ptr<MainWindow> window;
};

// Each test gets its own registry folder inside its own temporary folder. The counter also makes
// the name differ from test to test. The path reaches StandinRegistry before any process starts.
void TestSyncDock::init()
{
    files = std::make_unique<QTemporaryDir>();
    static int run = 0;
    registry = files->path() + QStringLiteral("/registry%1").arg(++run);
    StandinRegistry::setDirectoryForTesting(registry);
    // Reset before every test, so a value set by one test does not carry into the next. cleanup
    // zeroes editorOptions again.
    evalLine = QStringLiteral("$ddename");
    editorOptions = 0;
    // A folder whose name mIRC would evaluate in a "//" line.
    const QString folder = files->filePath(QStringLiteral("$me %x"));
    QVERIFY(QDir().mkpath(folder));
    // The script, the alias file and a second script all sit in that folder. Tests reach them
    // through the %P, %A, %F and %O markers.
    paths = Paths{folder, folder + QStringLiteral("/s.mrc"), folder + QStringLiteral("/a.ini"),
                  folder + QStringLiteral("/other.mrc")};
    // Lines end in CRLF. syncAndSave expects "new ;script\r\n" after text is typed at the start of
    // the open file and saved.
    QVERIFY(writeFile(paths.script, ";script\r\n"));
    QVERIFY(writeFile(paths.alias, "[aliases]\r\nn0=x\r\n"));
    QVERIFY(writeFile(paths.other, ";other\r\n"));
}

// Teardown in reverse order of startWindow. The clipboard is cleared so that no text copied by one
// test stays for the next.
void TestSyncDock::cleanup()
{
    window.reset();
    // The link was registered by setInstanceForTesting in startWindow, so it is unregistered
    // before it is destroyed.
    MircLink::setInstanceForTesting(nullptr);
    link.reset();
    platform.reset();
    standins.clear();
    files.reset();
    MenuSeam::setResponder(nullptr);
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    editorOptions = 0;
}

StandinProcess *TestSyncDock::standin(const QString &id, const QJsonObject &state)
{
    standins.push_back(std::make_unique<StandinProcess>(files->path(), id, state));
    return standins.back().get();
}

// The order matters. The processes are started with the registry path before the link exists, and
// the window is built last. treeShape reads the tree right after this call with no rebuild, so the
// window fills its tree while it is built.
void TestSyncDock::startWindow()
{
    for (const auto &process : standins)
        QVERIFY(process->start(registry));
    platform = std::make_unique<StandinLink>();
    link = std::make_unique<MircLink>(platform.get());
    MircLink::setInstanceForTesting(link.get());
    window = std::make_unique<MainWindow>();
}

// Climbs to the top-level item and compares its handle with each process's hwnd. No match gives
// null, which menuCommands checks before using the result.
StandinProcess *TestSyncDock::owner(const QTreeWidgetItem *item)
{
    while (item->parent())
        item = item->parent();
    for (const auto &process : standins) {
        if (process->hwnd == handleIn(item))
            return process.get();
    }
    return nullptr;
}

// Makes the item current and asks for the menu at empty space below the items:
// the menu belongs to the current item.
void TestSyncDock::rightClick(const QStringList &texts)
{
    // The point lies near the bottom of the viewport, below the few rows these tests make, so what
    // is under the point plays no part. An empty list clears the current item.
    QTreeWidget *tree = window->syncTree;
    tree->setCurrentItem(texts.isEmpty() ? nullptr : itemAt(tree, texts));
    // The signal is emitted directly, so no mouse event and no shown window is needed.
    emit tree->customContextMenuRequested(QPoint(5, tree->viewport()->height() - 2));
}

void TestSyncDock::rebuild()
{
    // Calls update_mirc_scans by name through the meta-object system. invokeMethod returns false
    // when no such invokable member exists, and then the check fails.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "update_mirc_scans"));
}

void TestSyncDock::treeShape()
{
    // Started first, so its window handle is the smallest.
    StandinProcess *locked = standin("locked", {{"locked", true},
                                                {"aliases", QJsonObject{{"pendra_get_name", "Locked"}}},
                                                {"scripts", QJsonArray{"/m/l.mrc"}}});
    // One file name holds "&", which the tree shows as text, unlike a menu, where it would need
    // doubling.
    StandinProcess *busy = standin("busy", {{"aliases", QJsonObject{{"pendra_get_name", "Busy"}}},
                                            {"scripts", QJsonArray{"/m/s/one.mrc", "/m/s/two&three.mrc"}},
                                            {"aliasFiles", QJsonArray{"/m/aliases.ini"}},
                                            {"variables", "/m/vars.ini"}});
    // With no files at all, this instance shows which empty folders stay visible.
    StandinProcess *alone = standin("alone", {{"aliases", QJsonObject{{"pendra_get_name", "Alone"}}}});
    // Its options alias answers "1", and the expected tree has no line for this instance, so such
    // an instance is left out.
    standin("hidden", {{"aliases", QJsonObject{{"pendra_get_name", "Hidden"}, {"pendra_get_options", "1"}}},
                       {"scripts", QJsonArray{"/m/h.mrc"}}});
    startWindow();

    // Every pair of known icons must render differently, or iconName could not tell them apart.
    // Eight icons make 28 pairs.
    for (int i = 0; i < knownIcons().size(); ++i) {
        for (int j = i + 1; j < knownIcons().size(); ++j)
            QVERIFY2(imageOf(QIcon(knownIcons()[i].second)) != imageOf(QIcon(knownIcons()[j].second)),
                     qPrintable(knownIcons()[i].first + " looks like " + knownIcons()[j].first));
    }
    // Usable instances come first in order of handle, and the locked one comes last although it
    // started first. For Alone, the empty remote folder stays shown while the empty alias and
    // variables folders are hidden. The variables folder and its file carry no role flag.
    const QStringList expected{
        QStringLiteral("Busy <instance> 100=true h=%1").arg(busy->hwnd),
        "  Remote Scripts <remote folder> 102=true",
        "    one.mrc <page> 1000=true p=/m/s/one.mrc",
        "    two&three.mrc <page> 1000=true p=/m/s/two&three.mrc",
        "  Aliases Scripts <alias folder> 103=true",
        "    aliases.ini <page> 1001=true p=/m/aliases.ini",
        "  Variables <variables folder>",
        "    vars.ini <page> p=/m/vars.ini",
        QStringLiteral("Alone <instance> 100=true h=%1").arg(alone->hwnd),
        "  Remote Scripts <remote folder> 102=true",
        "  Aliases Scripts <alias folder> 103=true hidden",
        "  Variables <variables folder> hidden",
        QStringLiteral("Locked <locked> 101=true h=%1").arg(locked->hwnd),
    };
    QCOMPARE(describe(window->syncTree), expected);
    // The handles really are in start order, so the order of the expected lines comes from
    // sorting, not from chance.
    QVERIFY(locked->hwnd < busy->hwnd && busy->hwnd < alone->hwnd);
    // A freshly built tree has no current item, so no menu is offered before the user picks
    // something.
    QCOMPARE(window->syncTree->currentItem(), nullptr);
    QCOMPARE(window->syncTree->columnCount(), 1);
}

void TestSyncDock::rebuildKeepsExpansionAndCurrentItem()
{
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{"/m/one.mrc"}},
                                            {"aliasFiles", QJsonArray{"/m/a.ini"}},
                                            {"variables", "/m/v.ini"}});
    StandinProcess *play = standin("play", {{"aliases", QJsonObject{{"pendra_get_name", "Play"}}},
                                            {"scripts", QJsonArray{"/m/p.mrc"}},
                                            {"variables", "/m/pv.ini"}});
    standin("locked", {{"locked", true}, {"aliases", QJsonObject{{"pendra_get_name", "Locked"}}}});
    startWindow();
    QTreeWidget *tree = window->syncTree;
    // Sets the view state that the rebuild has to carry over: two expanded items under Work, and
    // under Play an expanded child of a collapsed instance.
    itemAt(tree, {"Work"})->setExpanded(true);
    itemAt(tree, {"Work", "Aliases Scripts"})->setExpanded(true);
    itemAt(tree, {"Play", "Variables"})->setExpanded(true); // its instance stays collapsed
    tree->setCurrentItem(itemAt(tree, {"Work", "Remote Scripts", "one.mrc"}));

    // The load goes through the link straight to the process, as a load made outside the program
    // would, and only the rebuild brings it into the tree.
    link->command(work->hwnd, QStringLiteral("/!.load -rs \"/m/two.mrc\""));
    rebuild();
    // Expansion is kept item by item. Work and its alias folder stay expanded, while Play stays
    // collapsed even though its Variables child is expanded.
    const QStringList afterLoad{
        QStringLiteral("Work <instance> 100=true h=%1 expanded").arg(work->hwnd),
        "  Remote Scripts <remote folder> 102=true",
        "    one.mrc <page> 1000=true p=/m/one.mrc",
        "    two.mrc <page> 1000=true p=/m/two.mrc",
        "  Aliases Scripts <alias folder> 103=true expanded",
        "    a.ini <page> 1001=true p=/m/a.ini",
        "  Variables <variables folder>",
        "    v.ini <page> p=/m/v.ini",
        QStringLiteral("Play <instance> 100=true h=%1").arg(play->hwnd),
        "  Remote Scripts <remote folder> 102=true",
        "    p.mrc <page> 1000=true p=/m/p.mrc",
        "  Aliases Scripts <alias folder> 103=true hidden",
        "  Variables <variables folder> expanded",
        "    pv.ini <page> p=/m/pv.ini",
        QStringLiteral("Locked <locked> 101=true h=%1").arg(standins[2]->hwnd),
    };
    QCOMPARE(describe(tree), afterLoad);
    // The user's place in the tree stays: the current item is the same file
    // of the same mIRC, selected as it was.
    QTreeWidgetItem *kept = itemAt(tree, {"Work", "Remote Scripts", "one.mrc"});
    QCOMPARE(tree->currentItem(), kept);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{kept});

    // A place that is gone leaves no current item: the file unloaded, and
    // then the folder as the current item after its mIRC restarts.
    link->command(work->hwnd, QStringLiteral("/!.unload -rs \"/m/one.mrc\""));
    rebuild();
    // The current file was unloaded, so its place is gone. The current item is cleared instead of
    // moving to a neighbour.
    QCOMPARE(tree->currentItem(), nullptr);
    QVERIFY(tree->selectedItems().isEmpty());
    // A folder that still exists stays current across a rebuild, as the file did above.
    tree->setCurrentItem(itemAt(tree, {"Work", "Aliases Scripts"}));
    rebuild();
    QCOMPARE(tree->currentItem(), itemAt(tree, {"Work", "Aliases Scripts"}));

    // A restarted mIRC has a new main window and comes back collapsed.
    work->stop();
    // Started again with the same registry, the process comes back with a new handle and is seen
    // as a new instance.
    QVERIFY(work->start(registry));
    rebuild();
    QCOMPARE(tree->currentItem(), nullptr);
    const QStringList lines = describe(tree);
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[0], QStringLiteral("Play <instance> 100=true h=%1").arg(play->hwnd));
    QCOMPARE(lines[4], QStringLiteral("  Variables <variables folder> expanded"));
    QCOMPARE(lines[6], QStringLiteral("Work <instance> 100=true h=%1").arg(work->hwnd));
    QCOMPARE(lines.filter(QStringLiteral("expanded")).size(), 1);
}

// The tree is made anew every 15 seconds: were each item to read its icon
// anew, every rebuild would decode an image per script and leave the copies
// it drew in the process's pixmap cache, which fills to its limit over a
// long session. One icon of each kind serves every item of every rebuild.
void TestSyncDock::rebuildsShareTheIcons()
{
    standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                     {"scripts", QJsonArray{"/m/one.mrc", "/m/two.mrc"}},
                     {"aliasFiles", QJsonArray{"/m/a.ini"}},
                     {"variables", "/m/v.ini"}});
    standin("locked", {{"locked", true}, {"aliases", QJsonObject{{"pendra_get_name", "Locked"}}}});
    startWindow();
    // Groups the cache keys of every item's icon by kind over two builds. One key per kind means
    // every item of both builds holds the same shared icon data.
    QMap<QString, QSet<qint64>> iconsByKind;
    const auto collect = [&] {
        QTreeWidgetItemIterator it(window->syncTree);
        for (; *it; ++it)
            iconsByKind[iconName((*it)->icon(0))] << (*it)->icon(0).cacheKey();
    };
    collect();
    rebuild();
    collect();
    // Work's two scripts, its alias file and its variables file all show the page icon. The sync
    // and clipboard icons belong to menus and do not appear in the tree.
    QCOMPARE(iconsByKind.keys(),
             QStringList({"alias folder", "instance", "locked", "page", "remote folder", "variables folder"}));
    for (auto it = iconsByKind.constBegin(); it != iconsByKind.constEnd(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(it.key()));
}

void TestSyncDock::longNamesCanBeScrolledTo()
{
    const QString name = QStringLiteral("A rather long instance name on ExampleNet (me)");
    const QString file = QStringLiteral("channel_protection_and_flood_control_with_logging.mrc");
    standin("work", {{"aliases", QJsonObject{{"pendra_get_name", name}}}, {"scripts", QJsonArray{"/m/" + file}}});
    startWindow();
    QTreeWidget *tree = window->syncTree;
    // A narrow fixed width puts the long name past the viewport's edge, so only scrolling can show
    // it.
    tree->setFixedWidth(160);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    const int needed = tree->fontMetrics().horizontalAdvance(name);
    // The column must be wider than the name's text alone, so it was sized to its contents and not
    // to the viewport.
    QVERIFY2(tree->columnWidth(0) > needed, qPrintable(QStringLiteral("%1 <= %2").arg(tree->columnWidth(0)).arg(needed)));

    // Rows shown later widen the column too.
    tree->expandAll();
    QCoreApplication::processEvents();
    // The file sits two levels down, so its text starts two indentations in. For example, with an
    // indentation of 20 and a text 300 pixels wide, the column must exceed 340.
    const int deeper = 2 * tree->indentation() + tree->fontMetrics().horizontalAdvance(file);
    QVERIFY2(tree->columnWidth(0) > deeper, qPrintable(QStringLiteral("%1 <= %2").arg(tree->columnWidth(0)).arg(deeper)));
    QScrollBar *bar = tree->horizontalScrollBar();
    // The scroll range ends exactly at the column's far edge, so the end of the widest row can be
    // scrolled into view.
    QCOMPARE(bar->maximum(), tree->columnWidth(0) - tree->viewport()->width());
}

void TestSyncDock::openMenuHoldsTheTree()
{
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{"/m/one.mrc"}}});
    startWindow();
    QTreeWidget *tree = window->syncTree;
    const QTreeWidgetItem *before = itemAt(tree, {"Work", "Remote Scripts", "one.mrc"});
    const QStringList shape = describe(tree);

    MenuScript menus;
    bool flagWhileOpen = false;
    QStringList linkWhileOpen;
    // Runs while the menu is up: it notes the open flag, loads a second script through the link,
    // rebuilds as the timer would, and reads what the link now holds for its first instance.
    menus.whileOpen = [&] {
        flagWhileOpen = window->syncMenuOpen;
        link->command(work->hwnd, QStringLiteral("/!.load -rs \"/m/two.mrc\""));
        rebuild(); // the timer fires while the menu stays open
        linkWhileOpen = link->instances().value(0)->remoteFiles;
    };
    rightClick({"Work", "Remote Scripts", "one.mrc"});
    QCOMPARE(menus.menus.size(), 1);
    // The flag was set while the menu was shown and cleared once it closed. This is what keeps the
    // rebuild from replacing the tree under the menu.
    QVERIFY(flagWhileOpen);
    QVERIFY(!window->syncMenuOpen);
    // The link rescanned, the tree was left alone.
    QCOMPARE(linkWhileOpen, (QStringList{"/m/one.mrc", "/m/two.mrc"}));
    // The very same item object survives and the tree's shape is unchanged, so the item the menu
    // was opened for stayed valid.
    QCOMPARE(itemAt(tree, {"Work", "Remote Scripts", "one.mrc"}), before);
    QCOMPARE(describe(tree), shape);

    // Once the menu is gone, the next rebuild does show the file loaded while it was open.
    menus.whileOpen = nullptr;
    rebuild();
    QVERIFY(itemAt(tree, {"Work", "Remote Scripts", "two.mrc"}));
}

void TestSyncDock::menuEntries_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QStringList>("menu");
    // The three copy entries appear for script files and alias files alike, each with the
    // clipboard icon.
    const QStringList clipboard{"Copy to clipboard filename {clipboard}", "Copy to clipboard filepath {clipboard}",
                                "Copy to clipboard full filename {clipboard}"};
    // Only a remote-script file gets unload, reload, sync and sync-and-save entries, each with the
    // sync icon. An alias file gets only open, copy and folder entries.
    QTest::addRow("remote-script file, & shown as itself")
        << QStringList{"Work", "Remote Scripts", "a&b.mrc"}
        << QStringList{"Open a&&b.mrc",
                       "Unload a&&b.mrc {sync}",
                       "Reload a&&b.mrc (trigger on load) {sync}",
                       "Reload a&&b.mrc (no on load) {sync}",
                       "Sync a&&b.mrc {sync}",
                       "Sync && Save a&&b.mrc {sync}"}
               + clipboard + QStringList{"Open containing folder"};
    QTest::addRow("alias file") << QStringList{"Work", "Aliases Scripts", "x&y.ini"}
                                << QStringList{"Open x&&y.ini"} + clipboard + QStringList{"Open containing folder"};
    QTest::addRow("remote folder") << QStringList{"Work", "Remote Scripts"}
                                   << QStringList{"&Open All Remote Script Files", "Load &File (trigger on load)",
                                                  "Load &File (no on load)"};
    QTest::addRow("alias folder") << QStringList{"Work", "Aliases Scripts"}
                                  << QStringList{"&Open All Alias Script Files"};
    // Every listen option is on and remote is on, so On is checked and disabled while Off is
    // unchecked and can be chosen.
    QTest::addRow("usable instance") << QStringList{"Work"}
                                     << QStringList{"Set &Listen Options:", "  &Ctcps [x]", "  &Events [x]",
                                                    "  &Raw [x]", "Set &Remote Option:", "  O&ff [ ]",
                                                    "  O&n [x] (disabled)", "&Identify", "Open $scriptdir",
                                                    "Open $mircdir"};
    QTest::addRow("locked instance") << QStringList{"Locked"} << QStringList{"Unlock mIRC"};
    // Variables items, and the empty space with no current item, give no menu at all: the
    // responder is never called.
    QTest::addRow("variables folder") << QStringList{"Work", "Variables"} << QStringList();
    QTest::addRow("variables file") << QStringList{"Work", "Variables", "v.ini"} << QStringList();
    QTest::addRow("no current item") << QStringList() << QStringList();
}

void TestSyncDock::menuEntries()
{
    QFETCH(QStringList, item);
    QFETCH(QStringList, menu);
    standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                     {"scripts", QJsonArray{"/m/a&b.mrc"}},
                     {"aliasFiles", QJsonArray{"/m/x&y.ini"}},
                     {"variables", "/m/v.ini"}});
    standin("locked", {{"locked", true}, {"aliases", QJsonObject{{"pendra_get_name", "Locked"}}}});
    startWindow();
    // Makes sure the row's item exists, so an empty menu is not mistaken for a missing item.
    if (!item.isEmpty())
        QVERIFY(itemAt(window->syncTree, item));

    MenuScript menus;
    rightClick(item);
    QVERIFY(!window->syncMenuOpen);
    if (menu.isEmpty()) {
        QVERIFY(menus.menus.isEmpty());
        return;
    }
    QCOMPARE(menus.menus.size(), 1);
    QCOMPARE(menus.menus[0], menu);
    QVERIFY(menus.parentless);
    // Showing a menu and choosing nothing sends no command to any process.
    for (const auto &process : standins)
        QCOMPARE(process->commands(), QStringList());
}

// From the keyboard alone: F6 to the tree, the arrows to a script, then
// Shift+F10 opens that script's menu, and its entry runs. (The menu key is
// the desktop's to turn into a menu request; this test's platform has none.)
void TestSyncDock::keyboardReachesTheMenu()
{
    // The static makes install run once per test process, even if this test runs more than once.
    static const bool installed = (ContextMenuKey::install(), true);
    Q_UNUSED(installed)
    standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}}, {"scripts", QJsonArray{"/m/a.mrc"}}});
    startWindow();
    window->show();
    // Keyboard input needs an active window with focus, which the clicks below rely on.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Focus starts in the error view, so the check after F6 shows focus moving to the tree and not
    // already being there.
    window->errorView->setFocus();
    const auto press = [](int k, int m = 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), Qt::KeyboardModifiers(m));
    };
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), window->syncTree);
    // Down reaches Work, Right expands it, Down reaches Remote Scripts, Right expands it, and Down
    // reaches a.mrc. The alias and variables folders are hidden because this instance has none of
    // those files.
    for (int step : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
        press(step);
    QCOMPARE(window->syncTree->currentItem()->text(0), QStringLiteral("a.mrc"));

    MenuScript menus;
    menus.choose = QStringLiteral("Copy to clipboard filename");
    // The key goes to the QWindow instead of a widget, so the application's event handling sees it
    // as it would see a real key press.
    QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(menus.menus.size(), 1);
    QCOMPARE(menus.menus[0].value(0), QStringLiteral("Open a.mrc"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a.mrc"));
}

void TestSyncDock::menuCommands_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("state");
    // sent holds the expected commands with markers; key names the reported state to read; state
    // is its expected compact JSON with markers.
    const QStringList script{"Work", "Remote Scripts", "s.mrc"};
    const QStringList alias{"Work", "Aliases Scripts", "a.ini"};
    // After the unload only the other script stays listed.
    QTest::addRow("unload") << script << "Unload s.mrc" << QStringList{"/!.unload -rs \"%P\""} << "scripts"
                            << "[\"%O\"]";
    // Reloading with on load is sent as a load, and the process records a load event for the file.
    QTest::addRow("reload with on load is a load")
        << script << "Reload s.mrc (trigger on load)" << QStringList{"/!.load -rs \"%P\""} << "loadEvents"
        << "[\"%P\"]";
    // A reload without on load is sent as reload and leaves no load event.
    QTest::addRow("reload without on load")
        << script << "Reload s.mrc (no on load)" << QStringList{"/!.reload -rs \"%P\""} << "loadEvents" << "[]";
    // A sync is a reload without on load. Both scripts stay loaded.
    QTest::addRow("sync") << script << "Sync s.mrc" << QStringList{"/!.reload -rs \"%P\""} << "scripts"
                          << "[\"%P\",\"%O\"]";
    // The folder goes in quotes on a line with a single slash, so the "$" and "%" in its name
    // reach the process as written, and it records the folder unchanged under runs.
    QTest::addRow("script's folder, not evaluated")
        << script << "Open containing folder" << QStringList{"/!.run \"%F\""} << "runs" << "[\"%F\"]";
    QTest::addRow("alias file's folder, not evaluated")
        << alias << "Open containing folder" << QStringList{"/!.run \"%F\""} << "runs" << "[\"%F\"]";
    // These folders are meant to be evaluated, so the line starts with two slashes and the
    // identifier is wrapped in $qt. The process reports the folder it evaluated.
    QTest::addRow("scriptdir, evaluated") << QStringList{"Work"} << "Open $scriptdir"
                                          << QStringList{"//!.run $qt($scriptdir)"} << "runs" << "[\"/m/scripts\"]";
    QTest::addRow("mircdir, evaluated") << QStringList{"Work"} << "Open $mircdir"
                                        << QStringList{"//!.run $qt($mircdir)"} << "runs" << "[\"/m\"]";
    // QJsonObject keeps its keys sorted, so the compact text lists ctcps, events, on and raw in
    // that order.
    QTest::addRow("remote off") << QStringList{"Work"} << "O&ff" << QStringList{"/!.remote off"} << "remote"
                                << "{\"ctcps\":true,\"events\":true,\"on\":false,\"raw\":true}";
    QTest::addRow("unlock") << QStringList{"Locked"} << "Unlock mIRC" << QStringList{"/!.showmirc -s"} << "locked"
                            << "false";
    // With nothing chosen no command is sent, and both scripts stay loaded.
    QTest::addRow("nothing chosen") << script << "" << QStringList() << "scripts" << "[\"%P\",\"%O\"]";
}

QString TestSyncDock::stateOf(StandinProcess *process, const QString &key) const
{
    // The value is wrapped in a one-key object and the wrapper is cut off afterwards. The compact
    // text "{"v":...}" has 5 characters before the value and 1 after, so {"v":["/m/a"]} becomes
    // ["/m/a"].
    const QJsonObject state = process->reported();
    if (!state.contains(key))
        return QString();
    // One key's value as compact JSON.
    QJsonDocument document(QJsonObject{{"v", state.value(key)}});
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    text = text.mid(5, text.size() - 6);
    return text;
}

void TestSyncDock::menuCommands()
{
    QFETCH(QStringList, item);
    QFETCH(QString, entry);
    QFETCH(QStringList, sent);
    QFETCH(QString, key);
    QFETCH(QString, state);
    standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                     {"scripts", QJsonArray{paths.script, paths.other}},
                     {"aliasFiles", QJsonArray{paths.alias}},
                     {"scriptdir", "/m/scripts"},
                     {"mircdir", "/m"}});
    standin("locked", {{"locked", true}, {"aliases", QJsonObject{{"pendra_get_name", "Locked"}}}});
    startWindow();
    // The owning process is found from the item's top-level instance. It is the only one that may
    // receive a command.
    QTreeWidgetItem *target = itemAt(window->syncTree, item);
    QVERIFY(target);
    StandinProcess *owning = owner(target);
    QVERIFY(owning);

    // Records any message the action would show. None is expected for these entries.
    DialogScript prompts;
    MenuScript menus;
    menus.choose = entry;
    rightClick(item);
    QCOMPARE(menus.menus.size(), 1);
    QCOMPARE(owning->commands(), paths.fill(sent));
    for (const auto &process : standins) {
        if (process.get() != owning)
            QCOMPARE(process->commands(), QStringList());
    }
    // The process's own state shows the effect of the command, not only that it was sent.
    QCOMPARE(stateOf(owning, key), paths.fill(state));
    QVERIFY(prompts.messages.isEmpty());
    // None of these entries opens an editor window.
    QVERIFY(window->editors.isEmpty() && window->aliasEditors.isEmpty());
}

void TestSyncDock::remoteFlags_data()
{
    QTest::addColumn<QJsonObject>("remote");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    const auto remote = [](bool on, bool ctcps, bool events, bool raw) {
        return QJsonObject{{"on", on}, {"ctcps", ctcps}, {"events", events}, {"raw", raw}};
    };
    // With remote on, On is checked and disabled and Off can be chosen; with remote off, it is the
    // other way round.
    const QStringList remoteOn{"  O&ff [ ]", "  O&n [x] (disabled)"};
    const QStringList remoteOff{"  O&ff [x] (disabled)", "  O&n [ ]"};
    const auto listen = [](bool ctcps, bool events, bool raw) {
        return QStringList{QStringLiteral("  &Ctcps [%1]").arg(ctcps ? 'x' : ' '),
                           QStringLiteral("  &Events [%1]").arg(events ? 'x' : ' '),
                           QStringLiteral("  &Raw [%1]").arg(raw ? 'x' : ' ')};
    };
    // Each entry sends the opposite of its shown check: a checked Ctcps sends "ctcps off" and an
    // unchecked Raw sends "raw on".
    QTest::addRow("3: ctcps switched off") << remote(true, true, true, false) << true
                                           << listen(true, true, false) + remoteOn << "&Ctcps" << "/!.ctcps off";
    QTest::addRow("3: raw switched on") << remote(true, true, true, false) << true
                                        << listen(true, true, false) + remoteOn << "&Raw" << "/!.raw on";
    QTest::addRow("4: raw switched off") << remote(true, false, false, true) << true
                                         << listen(false, false, true) + remoteOn << "&Raw" << "/!.raw off";
    QTest::addRow("2: events switched off") << remote(true, false, true, false) << true
                                            << listen(false, true, false) + remoteOn << "&Events" << "/!.events off";
    // With remote off, every listen entry shows unchecked, although the row's ctcps, events and
    // raw values are all true.
    QTest::addRow("0: raw switched on") << remote(false, true, true, true) << true
                                        << listen(false, false, false) + remoteOff << "&Raw" << "/!.raw on";
    QTest::addRow("0: remote on") << remote(false, true, true, true) << true << listen(false, false, false) + remoteOff
                                  << "O&n" << "/!.remote on";
    // The process leaves "$remote" without an answer, and the menu then looks as it does for
    // remote off: all unchecked, with On to choose.
    QTest::addRow("no answer counts as 0") << remote(true, true, true, true) << false
                                           << listen(false, false, false) + remoteOff << "&Events" << "/!.events on";
}

void TestSyncDock::remoteFlags()
{
    QFETCH(QJsonObject, remote);
    QFETCH(bool, answered);
    QFETCH(QStringList, options);
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"remote", remote},
                                            {"unanswered", answered ? QJsonArray() : QJsonArray{"$remote"}}});
    startWindow();

    MenuScript menus;
    menus.choose = entry;
    QStringList askedBeforeShown;
    // Read while the menu is up, so the check shows that "$remote" was asked before the menu was
    // shown, and was the last thing asked.
    menus.whileOpen = [&] { askedBeforeShown = work->evaluated(); };
    rightClick({"Work"});
    QCOMPARE(menus.menus.size(), 1);
    QVERIFY(!askedBeforeShown.isEmpty());
    QCOMPARE(askedBeforeShown.last(), QStringLiteral("$remote"));
    const QStringList shown = menus.menus[0];
    // Only the indented submenu lines are compared: the listen entries, then the remote entries.
    QCOMPARE(shown.filter(QRegularExpression(QStringLiteral("^  "))), options);
    QCOMPARE(work->commands(), QStringList{sent});
}

void TestSyncDock::clipboardTexts_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    const QStringList script{"Work", "Remote Scripts", "s.mrc"};
    const QStringList alias{"Work", "Aliases Scripts", "a.ini"};
    // Copy filename gives only the name, filepath gives the containing folder, and full filename
    // gives the whole path.
    QTest::addRow("script's name") << script << "Copy to clipboard filename" << "s.mrc";
    QTest::addRow("script's folder") << script << "Copy to clipboard filepath" << "%F";
    QTest::addRow("script's full name") << script << "Copy to clipboard full filename" << "%P";
    QTest::addRow("alias file's name") << alias << "Copy to clipboard filename" << "a.ini";
    QTest::addRow("alias file's folder") << alias << "Copy to clipboard filepath" << "%F";
    QTest::addRow("alias file's full name") << alias << "Copy to clipboard full filename" << "%A";
}

void TestSyncDock::clipboardTexts()
{
    QFETCH(QStringList, item);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{paths.script}},
                                            {"aliasFiles", QJsonArray{paths.alias}}});
    startWindow();
    // The earlier text makes a missing copy visible: were nothing copied, the clipboard would
    // still hold "before".
    QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Clipboard);
    MenuScript menus;
    menus.choose = entry;
    rightClick(item);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), paths.fill(text));
    // Copying is done locally and sends nothing to the process.
    QCOMPARE(work->commands(), QStringList());
}

void TestSyncDock::unquotablePathsAreRefused_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("refused");
    // One path has a double quote in its own name, and the other two files lie in a folder whose
    // name has one.
    const QStringList quoted{"Work", "Remote Scripts", "q\"x.mrc"};
    const QStringList inQuotedFolder{"Work", "Remote Scripts", "s.mrc"};
    QTest::addRow("unload") << quoted << "Unload q\"x.mrc" << "" << "/m/q\"x.mrc";
    QTest::addRow("load") << quoted << "Reload q\"x.mrc (trigger on load)" << "" << "/m/q\"x.mrc";
    QTest::addRow("reload") << quoted << "Reload q\"x.mrc (no on load)" << "" << "/m/q\"x.mrc";
    QTest::addRow("sync") << quoted << "Sync q\"x.mrc" << "" << "/m/q\"x.mrc";
    QTest::addRow("sync and save") << quoted << "Sync && Save q\"x.mrc" << "" << "/m/q\"x.mrc";
    QTest::addRow("containing folder") << inQuotedFolder << "Open containing folder" << "" << "/m/d\"q";
    QTest::addRow("alias file's folder") << QStringList{"Work", "Aliases Scripts", "a.ini"}
                                         << "Open containing folder" << "" << "/m/d\"q";
    // Here the quote comes from the file chosen in the dialog, not from the tree.
    QTest::addRow("chosen file, with on load") << QStringList{"Work", "Remote Scripts"}
                                               << "Load &File (trigger on load)" << "/m/c\".mrc" << "/m/c\".mrc";
    QTest::addRow("chosen file, without on load") << QStringList{"Work", "Remote Scripts"}
                                                  << "Load &File (no on load)" << "/m/c\".mrc" << "/m/c\".mrc";
}

void TestSyncDock::unquotablePathsAreRefused()
{
    QFETCH(QStringList, item);
    QFETCH(QString, entry);
    QFETCH(QString, chosen);
    QFETCH(QString, refused);
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{"/m/q\"x.mrc", "/m/d\"q/s.mrc"}},
                                            {"aliasFiles", QJsonArray{"/m/d\"q/a.ini"}}});
    startWindow();
    DialogScript prompts;
    // Only the rows that load a chosen file give the dialog an answer.
    if (!chosen.isEmpty())
        prompts.answerFile(chosen);
    MenuScript menus;
    menus.choose = entry;
    rightClick(item);
    QCOMPARE(menus.menus.size(), 1);
    // A refused path sends nothing at all. A single warning names the refused path.
    QCOMPARE(work->commands(), QStringList());
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(prompts.messages[0].title, QStringLiteral("mIRC Sync"));
    QVERIFY2(prompts.messages[0].text.contains(refused), qPrintable(prompts.messages[0].text));
}

// mIRC cuts a line into commands at " | ", quoted or not: a folder named
// "d | run calc" made every command on its files run "calc..." as well. It
// reads two spaces written in a row as one: in a folder named "two  spaces"
// every command named a file of "two spaces", which mIRC did not have
// loaded or which was another script.
void TestSyncDock::pathIsOneCommandAsWritten_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("runs");
    const QStringList script{"Work", "Remote Scripts", "s.mrc"};
    const QStringList folder{"Work", "Remote Scripts"};
    // Each of the two folder names gets all eight rows, named as folder and entry.
    for (const char *name : {"d | run calc", "two  spaces"}) {
        // Returns the new row's data so that the remaining columns can be appended after the
        // folder name.
        const auto row = [name](const char *entry) -> QTestData & {
            return QTest::addRow("%s: %s", name, entry) << QString(name);
        };
        // Only s.mrc was loaded, so unloading it leaves the list empty and no folder is run.
        row("unload") << script << "Unload s.mrc" << "" << "scripts" << "[]" << "[]";
        row("load") << script << "Reload s.mrc (trigger on load)" << "" << "loadEvents" << "[\"%P\"]" << "[]";
        row("reload") << script << "Reload s.mrc (no on load)" << "" << "scripts" << "[\"%P\"]" << "[]";
        row("sync and save") << script << "Sync && Save s.mrc" << "" << "scripts" << "[\"%P\"]" << "[]";
        // runs must hold the folder exactly as written, with its " | " or its two spaces kept.
        row("containing folder") << script << "Open containing folder" << "" << "scripts" << "[\"%P\"]"
                                 << "[\"%F\"]";
        row("alias file's folder") << QStringList{"Work", "Aliases Scripts", "a.ini"} << "Open containing folder"
                                   << "" << "scripts" << "[\"%P\"]" << "[\"%F\"]";
        // The chosen file is the fourth path, a new file whose name holds "$x", in the same
        // folder.
        row("chosen file, with on load") << folder << "Load &File (trigger on load)" << "%O" << "loadEvents"
                                         << "[\"%O\"]" << "[]";
        row("chosen file, without on load") << folder << "Load &File (no on load)" << "%O" << "scripts"
                                            << "[\"%P\",\"%O\"]" << "[]";
    }
}

void TestSyncDock::pathIsOneCommandAsWritten()
{
    QFETCH(QString, folderName);
    QFETCH(QStringList, item);
    QFETCH(QString, entry);
    QFETCH(QString, chosen);
    QFETCH(QString, key);
    QFETCH(QString, state);
    QFETCH(QString, runs);
    const QString folder = files->filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    // The other file's name carries "$" as well, so the chosen-file rows also test a name that
    // must not be evaluated.
    const Paths piped{folder, folder + QStringLiteral("/s.mrc"), folder + QStringLiteral("/a.ini"),
                      folder + QStringLiteral("/new $x.mrc")};
    QVERIFY(writeFile(piped.script, ";script\r\n"));
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{piped.script}},
                                            {"aliasFiles", QJsonArray{piped.alias}}});
    startWindow();
    DialogScript prompts;
    if (!chosen.isEmpty())
        prompts.answerFile(piped.fill(chosen));
    MenuScript menus;
    menus.choose = entry;
    rightClick(item);
    QCOMPARE(menus.menus.size(), 1);
    // Exactly one command reaches the process: neither " | " nor a double space may split the line
    // or change the path.
    QCOMPARE(work->commands().size(), 1);
    QCOMPARE(stateOf(work, key), piped.fill(state));
    // A command that split would have run something. Only the folder rows expect a run, and it is
    // of the folder as written.
    QCOMPARE(stateOf(work, QStringLiteral("runs")), piped.fill(runs));
    QVERIFY(prompts.messages.isEmpty());
}

// A path holding " | " goes to mIRC letter by letter, which makes a path of
// many non-Latin letters too long for the block mIRC reads a command from:
// such a command was not sent, and nothing said so.
void TestSyncDock::pathTooLongForACommandIsRefused_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addRow("unload") << "Unload s.mrc";
    QTest::addRow("reload") << "Reload s.mrc (no on load)";
    QTest::addRow("sync and save") << "Sync && Save s.mrc";
}

void TestSyncDock::pathTooLongForACommandIsRefused()
{
    QFETCH(QString, entry);
    // Each part is "d | " followed by 80 copies of one non-Latin letter, 84 characters in all.
    // Five parts joined with slashes add 424 characters to the temporary path.
    const QString part = QStringLiteral("d | ") + QString(80, QChar(0x4E2D));
    const QString folder = files->filePath(QStringList{part, part, part, part, part}.join(QLatin1Char('/')));
    QVERIFY(QDir().mkpath(folder));
    const QString script = folder + QStringLiteral("/s.mrc");
    QVERIFY(writeFile(script, ";script\r\n"));
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{script}}});
    startWindow();
    DialogScript prompts;
    MenuScript menus;
    menus.choose = entry;
    rightClick({"Work", "Remote Scripts", "s.mrc"});
    QCOMPARE(menus.menus.size(), 1);
    // Nothing is sent, the script stays loaded, and a single message says why, naming the path.
    QCOMPARE(work->commands(), QStringList());
    QCOMPARE(stateOf(work, QStringLiteral("scripts")), QStringLiteral("[\"%1\"]").arg(script));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].text,
             QStringLiteral("The path %1 is too long to be given to mIRC in a command. Nothing was sent.").arg(script));
}

void TestSyncDock::identifyFlashesTheWindow()
{
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}}});
    StandinProcess *play = standin("play", {{"aliases", QJsonObject{{"pendra_get_name", "Play"}}}});
    startWindow();
    MenuScript menus;
    menus.choose = QStringLiteral("&Identify");
    rightClick({"Play"});
    // Identify flashes the chosen instance's own window once, logged with its handle. The other
    // instance counts no flash, and no command is sent.
    QCOMPARE(play->reported().value("flashes").toInt(), 1);
    QVERIFY(play->logLines().contains(QStringLiteral("flash %1 1").arg(play->hwnd)));
    QCOMPARE(work->reported().value("flashes").toInt(), 0);
    QCOMPARE(play->commands(), QStringList());
}

void TestSyncDock::opening_data()
{
    QTest::addColumn<QStringList>("item");
    // times repeats the action; scripts and aliases list, with markers, the editor windows
    // expected afterwards.
    QTest::addColumn<QString>("entry"); // empty: a double click; "<Return>", "<Enter>": that key on the item
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QStringList>("aliases");
    const QStringList script{"Work", "Remote Scripts", "s.mrc"};
    const QStringList alias{"Work", "Aliases Scripts", "a.ini"};
    QTest::addRow("double click on a script") << script << "" << 1 << QStringList{"%P"} << QStringList();
    QTest::addRow("double click on an alias file") << alias << "" << 1 << QStringList() << QStringList{"%A"};
    // A second double click on an open script opens no second window.
    QTest::addRow("second double click, one window") << script << "" << 2 << QStringList{"%P"} << QStringList();
    // The variables file opens nothing on a double click, even though its name ends in ".mrc".
    QTest::addRow("double click on the variables file")
        << QStringList{"Work", "Variables", "other.mrc"} << "" << 1 << QStringList() << QStringList();
    QTest::addRow("double click on a folder") << QStringList{"Work", "Remote Scripts"} << "" << 1 << QStringList()
                                              << QStringList();
    QTest::addRow("double click on an instance") << QStringList{"Work"} << "" << 1 << QStringList() << QStringList();
    QTest::addRow("Return on a script") << script << "<Return>" << 1 << QStringList{"%P"} << QStringList();
    QTest::addRow("Enter on an alias file") << alias << "<Enter>" << 1 << QStringList() << QStringList{"%A"};
    QTest::addRow("Return on a folder") << QStringList{"Work", "Remote Scripts"} << "<Return>" << 1 << QStringList()
                                        << QStringList();
    QTest::addRow("open entry of a script") << script << "Open s.mrc" << 1 << QStringList{"%P"} << QStringList();
    QTest::addRow("open entry of an alias file") << alias << "Open a.ini" << 1 << QStringList() << QStringList{"%A"};
}

void TestSyncDock::opening()
{
    QFETCH(QStringList, item);
    QFETCH(QString, entry);
    QFETCH(int, times);
    QFETCH(QStringList, scripts);
    QFETCH(QStringList, aliases);
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{paths.script}},
                                            {"aliasFiles", QJsonArray{paths.alias}},
                                            {"variables", paths.other}});
    startWindow();
    QTreeWidget *tree = window->syncTree;
    DialogScript prompts;
    MenuScript menus;
    menus.choose = entry;
    for (int i = 0; i < times; ++i) {
        if (entry.isEmpty()) {
            tree->setCurrentItem(itemAt(tree, item));
            // doubleClicked is emitted with the current index instead of simulated mouse clicks,
            // so the window need not be shown.
            emit tree->doubleClicked(tree->currentIndex());
        } else if (entry.startsWith(QLatin1Char('<'))) {
            tree->setCurrentItem(itemAt(tree, item));
            if (entry == QLatin1String("<Return>"))
                QTest::keyClick(tree, Qt::Key_Return);
            else
                QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            rightClick(item);
        }
    }
    QCOMPARE(pathsOf(window->editors), paths.fill(scripts));
    QCOMPARE(pathsOf(window->aliasEditors), paths.fill(aliases));
    // Each open window has one tab. For example, one script gives 1, and a second double click
    // leaves it at 1.
    QCOMPARE(window->tabWidget->count(), scripts.size() + aliases.size());
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(work->commands(), QStringList());
}

void TestSyncDock::openAll_data()
{
    QTest::addColumn<QString>("folder");
    // opened is how many of the folder's files end up open, taken in folder order.
    QTest::addColumn<int>("abortWhile"); // the file being opened when Abort is pressed; 0: never
    QTest::addColumn<int>("opened");
    QTest::addRow("all three scripts") << "Remote Scripts" << 0 << 3;
    QTest::addRow("abort while the second opens") << "Remote Scripts" << 2 << 2;
    QTest::addRow("abort while the first opens") << "Remote Scripts" << 1 << 1;
    // Abort while the last file opens still leaves all three open.
    QTest::addRow("abort while the last opens") << "Remote Scripts" << 3 << 3;
    QTest::addRow("all alias files") << "Aliases Scripts" << 0 << 2;
    QTest::addRow("alias files, abort at the first") << "Aliases Scripts" << 1 << 1;
    // This row makes no scripts, so Remote Scripts has no children and there is nothing to open.
    QTest::addRow("empty folder") << "Remote Scripts" << 0 << 0;
}

void TestSyncDock::openAll()
{
    QFETCH(QString, folder);
    QFETCH(int, abortWhile);
    QFETCH(int, opened);
    const bool aliasFolder = folder == QLatin1String("Aliases Scripts");
    const bool empty = opened == 0;
    QStringList scriptFiles;
    QStringList aliasFiles;
    // The empty row makes no scripts. Alias files are always made, so the alias folder is never
    // empty.
    for (int i = 1; i <= 3 && !empty; ++i) {
        scriptFiles << paths.folder + QStringLiteral("/s%1.mrc").arg(i);
        QVERIFY(writeFile(scriptFiles.last(), ";s\r\n"));
    }
    for (int i = 1; i <= 2; ++i) {
        aliasFiles << paths.folder + QStringLiteral("/a%1.ini").arg(i);
        QVERIFY(writeFile(aliasFiles.last(), "[aliases]\r\n"));
    }
    standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                     {"scripts", QJsonArray::fromStringList(scriptFiles)},
                     {"aliasFiles", QJsonArray::fromStringList(aliasFiles)}});
    startWindow();
    // The number of the folder's children is the progress dialog's expected maximum.
    const int children = itemAt(window->syncTree, {"Work", folder})->childCount();

    QList<int> values;
    bool dialogAsSpecified = true;
    int opening = 0;
    // Opening a file makes its new tab current, so counting tab changes numbers the file being
    // opened, starting at 1. The dialog's value at that moment is recorded.
    connect(window->tabWidget, &QTabWidget::currentChanged, this, [&] {
        ++opening;
        auto *progress = window->findChild<QProgressDialog *>();
        // Without a dialog there is nothing to record or abort.
        if (!progress)
            return;
        values << progress->value();
        dialogAsSpecified = dialogAsSpecified && progress->labelText() == QLatin1String("Opening files...")
                            && progress->minimum() == 0 && progress->maximum() == children
                            && progress->windowModality() == Qt::WindowModal
                            && !(progress->windowFlags() & Qt::WindowContextHelpButtonHint)
                            && progress->parent() == window.get() && progress->isVisible();
        // Abort pressed while file n opens still lets that file finish. That is why aborting
        // during the second file leaves two open.
        if (opening == abortWhile) {
            auto *abort = progress->findChild<QPushButton *>();
            QVERIFY(abort);
            QCOMPARE(abort->text(), QStringLiteral("Abort"));
            abort->click();
        }
    });
    DialogScript prompts;
    MenuScript menus;
    menus.choose = aliasFolder ? QStringLiteral("&Open All Alias Script Files")
                               : QStringLiteral("&Open All Remote Script Files");
    rightClick({"Work", folder});

    const QStringList all = aliasFolder ? aliasFiles : scriptFiles;
    // The opened windows are exactly the first opened files of the folder, in folder order. The
    // other kind of editor stays empty.
    QCOMPARE(aliasFolder ? pathsOf(window->aliasEditors) : pathsOf(window->editors), all.mid(0, opened));
    QVERIFY(aliasFolder ? window->editors.isEmpty() : window->aliasEditors.isEmpty());
    QVERIFY(dialogAsSpecified);
    // The value before each file counts the files already done. For example, three opened files
    // record 0, 1 and 2.
    QList<int> expectedValues;
    for (int i = 0; i < opened; ++i)
        expectedValues << i;
    QCOMPARE(values, expectedValues);
    // The dialog is gone afterwards, whether it was aborted or ran to the end.
    QCOMPARE(window->findChild<QProgressDialog *>(), nullptr);
    QVERIFY(!window->syncMenuOpen);
    QVERIFY(prompts.messages.isEmpty());
}

void TestSyncDock::syncAndSave_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("otherOpen");
    QTest::addColumn<bool>("untitledOpen"); // a new document that was never saved
    QTest::addColumn<bool>("missing");      // the listed file was removed from disk
    QTest::addRow("open and changed: saved, then reloaded") << true << false << false << false;
    QTest::addRow("not open: reloaded only") << false << false << false << false;
    QTest::addRow("only another file open: that one is left alone") << false << true << false << false;
    QTest::addRow("missing file, untitled document open: nothing saved") << false << false << true << true;
}

void TestSyncDock::syncAndSave()
{
    QFETCH(bool, open);
    QFETCH(bool, otherOpen);
    QFETCH(bool, untitledOpen);
    QFETCH(bool, missing);
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{paths.script}}});
    startWindow();
    if (untitledOpen) {
        DialogScript chooser;
        // The chooser answers the new-document dialog with the remote-script kind. The typed text
        // then leaves an untitled, modified document.
        chooser.answerDialog([](QDialog *) { return int(DocumentKind::RemoteScript); });
        window->newFile();
        QTextCursor(window->editors.last()->mainView->document()).insertText(QStringLiteral(";untitled"));
    }
    if (missing)
        QVERIFY(QFile::remove(paths.script));
    // Opens the file and types "new " at its start. If saved, the file becomes "new ;script\r\n".
    const auto openChanged = [&](const QString &path) {
        window->openScriptFile(QFileInfo(path), false, 0);
        QTextCursor(window->editors.last()->mainView->document()).insertText(QStringLiteral("new "));
    };
    if (open)
        openChanged(paths.script);
    if (otherOpen)
        openChanged(paths.other);

    DialogScript prompts;
    MenuScript menus;
    menus.choose = QStringLiteral("Sync && Save s.mrc");
    rightClick({"Work", "Remote Scripts", "s.mrc"});
    // The reload is sent whether or not anything was saved.
    QCOMPARE(work->commands(), QStringList{paths.fill("/!.reload -rs \"%P\"")});
    if (missing)
        QVERIFY(!QFile::exists(paths.script));
    else
        QCOMPARE(readFile(paths.script), open ? QByteArray("new ;script\r\n") : QByteArray(";script\r\n"));
    // The other file stays as it was on disk even when it is open and changed.
    QCOMPARE(readFile(paths.other), QByteArray(";other\r\n"));
    QVERIFY(prompts.messages.isEmpty());
    // No save dialog was asked for, so the untitled document was not saved under some chosen name.
    QVERIFY(prompts.fileRequests.isEmpty());
    if (untitledOpen) {
        QVERIFY(window->editors.first()->isNew);
        QVERIFY(window->editors.first()->modified);
    }
}

void TestSyncDock::loadChosenFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("loadEvents");
    // The chosen path holds "$" and "%". It goes in quotes on a single-slash line and is recorded
    // as written.
    QTest::addRow("with on load") << "Load &File (trigger on load)" << "/m/$new %x.mrc"
                                  << QStringList{"/!.load -rs \"/m/$new %x.mrc\""} << QStringList{"/m/$new %x.mrc"};
    // Without on load a reload is sent, even for a file that was not loaded before.
    QTest::addRow("without on load, not loaded before") << "Load &File (no on load)" << "/m/$new %x.mrc"
                                                        << QStringList{"/!.reload -rs \"/m/$new %x.mrc\""}
                                                        << QStringList();
    // No answer is set for the file request, so nothing is sent.
    QTest::addRow("cancelled") << "Load &File (trigger on load)" << "" << QStringList() << QStringList();
}

void TestSyncDock::loadChosenFile()
{
    QFETCH(QString, entry);
    QFETCH(QString, chosen);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, loadEvents);
    StandinProcess *work = standin("work", {{"aliases", QJsonObject{{"pendra_get_name", "Work"}}},
                                            {"scripts", QJsonArray{"/m/one.mrc"}}});
    startWindow();
    DialogScript prompts;
    if (!chosen.isEmpty())
        prompts.answerFile(chosen);
    MenuScript menus;
    menus.choose = entry;
    rightClick({"Work", "Remote Scripts"});
    // Exactly one open-file request, with this caption and filter and no start folder, whether or
    // not a file was chosen.
    QCOMPARE(prompts.fileRequests.size(), 1);
    const DialogSeam::FileRequest request = prompts.fileRequests[0];
    QCOMPARE(request.kind, DialogSeam::FileKind::Open);
    QCOMPARE(request.caption, QStringLiteral("Select File To Load"));
    QCOMPARE(request.directory, QString());
    QCOMPARE(request.filter, QStringLiteral("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)"));
    QCOMPARE(work->commands(), sent);
    if (!sent.isEmpty()) {
        // After a send, the process lists the chosen file after the one already loaded.
        QCOMPARE(strings(work->reported().value("scripts")), (QStringList{"/m/one.mrc", chosen}));
        QCOMPARE(strings(work->reported().value("loadEvents")), loadEvents);
    }
}

PENDRA_TEST_MAIN(TestSyncDock)
#include "tst_syncdock.moc"
