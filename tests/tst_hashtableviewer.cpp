// The hash-table viewer as a tab of a real main window, against real stand-in
// mIRC processes: the table chooser, the toolbar, editing in the view, the
// selection that "Delete Item(s)" acts on, and the context menu's copies.
//
// The input dialog runs through DialogSeam and the context menu through
// MenuSeam, so nothing waits for a person. Selections are made through the
// view's selection model in one step, as one range.

#include "configstore.h"
#include "hashtablelistmodel.h"
#include "mainwindow.h"
#include "mdihashtableviewer.h"
#include "menuseam.h"
#include "mirclink.h"
#include "standindesktop.h"
#include "tabwidget.h"
#include "testsupport.h"
#include "windowhandledata.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QToolBar>
#include <QTranslator>

#include <memory>

namespace {

const QString iconFolder =
    QStringLiteral(":/editor/hashtableviewer/toolbar/resources/img_assets/editor/hashtableviewer/");

QJsonObject table(const QString &name, const QStringList &items)
{
    return StandinProcess::table(name, items);
}

QJsonObject named(const QString &name, const QJsonArray &tables)
{
    return {{"aliases", QJsonObject{{"pendra_get_name", name}}}, {"tables", tables}};
}

const QStringList sixItems{"a=1", "b=2", "c=3", "d=4", "e=5", "f=6"};

bool sameIcon(const QIcon &icon, const QString &path)
{
    return icon.pixmap(16, 16).toImage() == QIcon(path).pixmap(16, 16).toImage();
}

// The chooser's entries, each with the handle it carries ("text @handle").
QStringList entriesOf(const QComboBox *chooser)
{
    QStringList entries;
    for (int i = 0; i < chooser->count(); ++i) {
        const QVariant data = chooser->itemData(i);
        entries << chooser->itemText(i)
                       + (data.isValid() ? QStringLiteral(" @%1").arg(windowHandleIn(data)) : QString());
    }
    return entries;
}

// Answers the next context menus: records the texts of their entries and
// chooses the one named `choose`.
class MenuScript
{
public:
    MenuScript()
    {
        MenuSeam::setResponder([this](QMenu *menu) -> QAction * {
            QStringList texts;
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                texts << action->text();
                if (action->text() == choose)
                    chosen = action;
            }
            menus << texts;
            parentless = parentless && !menu->parent();
            return chosen;
        });
    }
    ~MenuScript() { MenuSeam::setResponder(nullptr); }

    QString choose;
    QList<QStringList> menus;
    bool parentless = true;
};

// What the input dialog showed when it was asked.
struct InputRecord
{
    QString title;
    QString label;
    QString preset;
    QLineEdit::EchoMode echo = QLineEdit::Password;
    QWidget *parent = nullptr;
};

} // namespace

class TestHashTableViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtAndChosen();
    void toolbarStaysInTheWindow();
    void longEntriesFitTheWindow_data();
    void longEntriesFitTheWindow();
    void chooserEntries();
    void editingInTheView();
    void keyboardOnly();
    void editTooLongIsRefused_data();
    void editTooLongIsRefused();
    void unchangedEditSendsNothing_data();
    void unchangedEditSendsNothing();
    void editOfACutValueIsRefused();
    void editOfAMovedRowIsRefused_data();
    void editOfAMovedRowIsRefused();
    void deleteOfMovedRowsIsRefused();
    void valueHeldOtherwiseIsTold();
    void unsendableEditsAreTold_data();
    void unsendableEditsAreTold();
    void mircThatQuitIsSaidToHave_data();
    void mircThatQuitIsSaidToHave();
    void selectionTracking();
    void typingAsksNothing();
    void addAnItem_data();
    void addAnItem();
    void addToAFreedTable_data();
    void addToAFreedTable();
    void contextMenu_data();
    void contextMenu();
    void copyOfACutValueIsRefused_data();
    void copyOfACutValueIsRefused();
    void noContextMenu_data();
    void noContextMenu();
    void translatedTexts();

private:
    StandinProcess *standin(const QString &id, const QJsonObject &state) { return desktop->add(id, state); }
    // Starts the stand-ins, then a shown main window with one new viewer.
    void openViewer();
    // Chooses the chooser's entry with this text.
    void choose(const QString &entry);
    void trigger(const QString &action);
    QAction *action(const QString &text) const;
    QPoint cellCentre(int row, int column) const;
    // Opens the cell's editor as a mouse does (the first click, then the
    // double click); null when none opened.
    QLineEdit *openCellEditor(int row, int column);
    void rightClick(const QPoint &point);
    QItemSelectionModel *selection() const { return viewer->view->selectionModel(); }
    // The items of the stand-in's table "t", "key=value".
    static QStringList items(StandinProcess *process) { return process->tableItems(QStringLiteral("t")); }

    std::unique_ptr<StandinDesktop> desktop;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<MainWindow> window;
    QPointer<MdiHashTableViewer> viewer;
};

void TestHashTableViewer::init()
{
    evalLine = QStringLiteral("$ddename");
    desktop = std::make_unique<StandinDesktop>();
    dialogs = std::make_unique<DialogScript>();
}

void TestHashTableViewer::cleanup()
{
    window.reset();
    dialogs.reset();
    desktop.reset();
    QApplication::clipboard()->clear();
}

void TestHashTableViewer::openViewer()
{
    QVERIFY(desktop->start());
    window = std::make_unique<MainWindow>();
    window->resize(1000, 700);
    window->show();
    dialogs->answerDialog([](QDialog *) { return 2; }); // the chooser: a hash table
    window->newFile();
    QCOMPARE(window->hashViewers.size(), 1);
    viewer = window->hashViewers.first();
    QCOMPARE(window->tabWidget->currentWidget(), viewer.data());
}

void TestHashTableViewer::choose(const QString &entry)
{
    const int index = viewer->tableChooser->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    viewer->tableChooser->setCurrentIndex(index);
    QCoreApplication::sendPostedEvents(); // lays the shown view out
}

QAction *TestHashTableViewer::action(const QString &text) const
{
    for (QAction *action : viewer->toolbar->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestHashTableViewer::trigger(const QString &text)
{
    QAction *found = action(text);
    QVERIFY2(found, qPrintable(text));
    found->trigger();
}

QPoint TestHashTableViewer::cellCentre(int row, int column) const
{
    return viewer->view->visualRect(viewer->model->index(row, column)).center();
}

QLineEdit *TestHashTableViewer::openCellEditor(int row, int column)
{
    QWidget *cells = viewer->view->viewport();
    QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, cellCentre(row, column));
    QTest::mouseDClick(cells, Qt::LeftButton, Qt::NoModifier, cellCentre(row, column));
    return cells->findChild<QLineEdit *>();
}

void TestHashTableViewer::rightClick(const QPoint &point)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewer->view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(viewer->view->viewport(), &event);
}

void TestHashTableViewer::builtAndChosen()
{
    standin("work", named("Work", {table("t", {"a=1", "b=2"})}));
    openViewer();
    QCOMPARE(window->tabWidget->tabText(window->tabWidget->indexOf(viewer)), QStringLiteral("Hash Table"));
    QVERIFY(viewer->testAttribute(Qt::WA_DeleteOnClose));

    QToolBar *toolbar = viewer->toolbar;
    QCOMPARE(toolbar->windowTitle(), QStringLiteral("Selection Menubar"));
    QCOMPARE(toolbar->iconSize(), QSize(16, 16));
    QCOMPARE(toolbar->widgetForAction(toolbar->actions().first()), viewer->tableChooser);
    const QList<QPair<QString, QString>> actions{
        {"Add An Item", "add_row.png"}, {"Delete Item(s)", "delete_row.png"}, {"Refresh Table", "sync.png"}};
    QCOMPARE(toolbar->actions().size(), 1 + actions.size());
    for (int i = 0; i < actions.size(); ++i) {
        QAction *shown = toolbar->actions().at(i + 1);
        QCOMPARE(shown->text(), actions[i].first);
        QVERIFY2(sameIcon(shown->icon(), iconFolder + actions[i].second), qPrintable(actions[i].second));
        QVERIFY(!shown->isEnabled());
    }

    QTableView *view = viewer->view;
    QCOMPARE(view->model(), viewer->model);
    QVERIFY(view->isHidden());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view->editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(view->horizontalHeader()->stretchLastSection());
    QCOMPARE(view->gridStyle(), Qt::SolidLine);
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 22);
    QCOMPARE(viewer->tableChooser->currentText(), QStringLiteral("Select An Existing Table"));
    QCOMPARE(viewer->model->rowCount(), 0);

    choose("t (Work)");
    QVERIFY(view->isVisible());
    QCOMPARE(viewer->model->tableName(), QStringLiteral("t"));
    QCOMPARE(viewer->model->rowCount(), 2);
    QCOMPARE(view->rowHeight(1), HashTableListModel::ViewRowHeight);
    for (const auto &[text, icon] : actions)
        QVERIFY(action(text)->isEnabled());

    // Back to the first entry: hidden and disabled, the model keeps its table.
    choose("Select An Existing Table");
    QVERIFY(view->isHidden());
    for (const auto &[text, icon] : actions)
        QVERIFY(!action(text)->isEnabled());
    QCOMPARE(viewer->model->tableName(), QStringLiteral("t"));

    // The model goes with its viewer.
    QPointer<HashTableListModel> model = viewer->model;
    QSignalSpy closing(viewer.data(), &MdiHashTableViewer::closing);
    QVERIFY(viewer->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!viewer && !model);
    QCOMPARE(closing.size(), 1);
    QVERIFY(window->hashViewers.isEmpty());
}

// The toolbar holds the table chooser and every action: a right-click offers
// no way to hide it, and dragged off it stays in its window, so that it goes
// with its tab.
void TestHashTableViewer::toolbarStaysInTheWindow()
{
    standin("work", named("Work", {table("t", {"a=1"})}));
    openViewer();
    choose("t (Work)");
    QToolBar *toolbar = viewer->toolbar;
    viewer->setAnimated(false); // a toolbar put back goes to its place at once
    TestSupport::dragToolBarAway(toolbar);
    QVERIFY(!toolbar->isFloating());
    QCOMPARE(toolbar->window(), window.get());
    QVERIFY(toolbar->isVisible());

    const QPoint emptyPart(toolbar->width() - 5, toolbar->height() / 2);
    for (QWidget *clicked : {static_cast<QWidget *>(toolbar), static_cast<QWidget *>(viewer->tableChooser)}) {
        const QPoint at = clicked == toolbar ? emptyPart : QPoint(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
        QApplication::sendEvent(clicked, &event);
        QWidget *popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
        QVERIFY2(!popup, clicked->metaObject()->className());
    }
}

void TestHashTableViewer::longEntriesFitTheWindow_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("table");
    const QString longer(200, QLatin1Char('n'));
    QTest::addRow("long instance name") << QStringLiteral("Work on ExampleNet as me ") + longer << "t";
    QTest::addRow("long table name") << "Work" << QStringLiteral("t_") + longer;
}

// An entry of the table chooser as long as a name can make it neither widens
// the main window past its size, off the screen, nor pushes the three actions
// out of the toolbar; the chooser still holds the whole entry.
void TestHashTableViewer::longEntriesFitTheWindow()
{
    QFETCH(QString, instance);
    QFETCH(QString, table);
    standin("work", named(instance, {::table(table, {"a=1"})}));
    openViewer();
    const QString entry = table + QStringLiteral(" (") + instance + QLatin1Char(')');
    choose(entry);
    QCoreApplication::processEvents();
    QCOMPARE(window->width(), 1000);
    QVERIFY(viewer->width() <= window->width());
    for (const QString &text : {"Add An Item", "Delete Item(s)", "Refresh Table"}) {
        QWidget *button = viewer->toolbar->widgetForAction(action(text));
        QVERIFY2(button && button->isVisible(), qPrintable(text));
    }
    QCOMPARE(viewer->tableChooser->currentText(), entry);
}

void TestHashTableViewer::chooserEntries()
{
    // Started in this order, so their handles ascend in it.
    StandinProcess *work = standin("work", named("Work", {table("settings", {"a=1"}), table("a,b", {"k=v"}),
                                                          table("x%2y", {})}));
    QJsonObject bareState{{"ddename", ""}, {"tables", QJsonArray{table("lone", {"z=9"})}}};
    StandinProcess *bare = standin("bare", bareState);
    StandinProcess *odd = standin("odd", named("W%1 %2", {table("%1%2", {"p=%2"})}));
    StandinProcess *none = standin("none", named("None", {}));
    openViewer();
    QVERIFY(work->hwnd < bare->hwnd && bare->hwnd < odd->hwnd && odd->hwnd < none->hwnd);

    QCOMPARE(entriesOf(viewer->tableChooser), (QStringList{
                                                  "Select An Existing Table",
                                                  QStringLiteral("settings (Work) @%1").arg(work->hwnd),
                                                  QStringLiteral("a,b (Work) @%1").arg(work->hwnd),
                                                  QStringLiteral("x%2y (Work) @%1").arg(work->hwnd),
                                                  QStringLiteral("lone @%1").arg(bare->hwnd),
                                                  QStringLiteral("%1%2 (W%1 %2) @") + QString::number(odd->hwnd),
                                              }));
    QCOMPARE(viewer->tableChooser->itemData(0), QVariant());

    // The name before the first space goes to the model, in its stored form.
    choose("%1%2 (W%1 %2)");
    QCOMPARE(viewer->model->tableName(), QStringLiteral("$+($chr(37),1,$chr(37),2)"));
    QCOMPARE(viewer->model->index(0, 1).data(), QVariant(QStringLiteral("%2")));
    choose("a,b (Work)");
    QCOMPARE(viewer->model->tableName(), QStringLiteral("$+(a,$chr(44),b)"));
    QCOMPARE(viewer->model->index(0, 0).data(), QVariant(QStringLiteral("k")));
    choose("lone");
    QCOMPARE(viewer->model->index(0, 1).data(), QVariant(QStringLiteral("9")));
    QCOMPARE(bare->evaluated().last(), QStringLiteral("$hget(lone,1).data"));
}

// The user's road: a double click opens the cell's editor, Return commits.
void TestHashTableViewer::editingInTheView()
{
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2"})}));
    openViewer();
    choose("t (Work)");
    QTableView *view = viewer->view;

    const auto edit = [&](int row, int column, const QString &text) {
        QLineEdit *editor = openCellEditor(row, column);
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->text(), viewer->model->index(row, column).data().toString());
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(); // the delegate commits in a queued call
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // and then drops the editor
    };
    edit(1, 1, QStringLiteral("two, or more"));
    QCOMPARE(items(work), (QStringList{"a=1", "b=two, or more"}));
    edit(0, 0, QStringLiteral("first key"));
    QCOMPARE(items(work), (QStringList{"b=two, or more", "first_key=1"}));
    QCOMPARE(work->commands().mid(work->commands().size() - 3),
             (QStringList{"//!.hadd t $hget(t, 2).item $+(two,$chr(44),$chr(32),or,$chr(32),more)",
                          "//!.hadd t first_key $hget(t, 1).data", "//!.hdel t a"}));
    // The view re-reads every row after the rename.
    QCOMPARE(view->model()->index(1, 0).data(), QVariant(QStringLiteral("first_key")));
}

// A user of the keyboard alone: Tab stops at the chooser, the three
// commands and the cells, in that order; Space runs a command, F2 edits the
// current cell.
void TestHashTableViewer::keyboardOnly()
{
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2"})}));
    openViewer();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::sendPostedEvents(); // the view lays itself out, the delegate commits
    };
    const auto focused = [this]() -> QString {
        QWidget *focus = QApplication::focusWidget();
        if (focus == viewer->tableChooser)
            return QStringLiteral("chooser");
        if (focus == viewer->view)
            return QStringLiteral("cells");
        for (QAction *command : viewer->toolbar->actions()) {
            if (focus == viewer->toolbar->widgetForAction(command))
                return command->text();
        }
        return focus ? QLatin1String(focus->metaObject()->className()) : QStringLiteral("nothing");
    };

    viewer->tableChooser->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    QCOMPARE(viewer->tableChooser->currentText(), QStringLiteral("t (Work)"));
    QStringList stops;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        stops << focused();
    }
    QCOMPARE(stops.mid(0, 4), (QStringList{"Add An Item", "Delete Item(s)", "Refresh Table", "cells"}));
    QVERIFY2(stops.at(4) != QLatin1String("cells"), "Tab stays in the cells"); // on to the rest of the window

    // Add An Item, then the new item's value, current now, from the keyboard.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Add An Item"));
    press(Qt::Key_Space);
    QCOMPARE(items(work), (QStringList{"a=1", "b=2", "new_item_1="}));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("cells"));
    QCOMPARE(viewer->view->currentIndex(), viewer->model->index(2, 1));
    press(Qt::Key_F2);
    QLineEdit *editor = viewer->view->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor && editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("three"));
    press(Qt::Key_Return);
    QCOMPARE(items(work), (QStringList{"a=1", "b=2", "new_item_1=three"}));

    // The first item, chosen with the arrows, deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor goes
    QCOMPARE(focused(), QStringLiteral("cells"));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(viewer->view->currentIndex(), viewer->model->index(0, 1));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Delete Item(s)"));
    press(Qt::Key_Space);
    QCOMPARE(items(work), (QStringList{"b=2", "new_item_1=three"}));
}

void TestHashTableViewer::editTooLongIsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addRow("value above the block") << 1 << QString(MircLink::BlockSize, QLatin1Char('x'));
    QTest::addRow("key above the block") << 0 << QString(MircLink::BlockSize, QLatin1Char('x'));
    // Short as typed, but each "%" goes out as $chr(37).
    QTest::addRow("value whose literal form is above the block") << 1 << QString(600, QLatin1Char('%'));
}

// An edit whose command would not fit the shared block is not sent: the user
// is told so, and mIRC and the cell keep the old value.
void TestHashTableViewer::editTooLongIsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2"})}));
    openViewer();
    choose("t (Work)");
    const int commands = work->commands().size();
    QLineEdit *editor = openCellEditor(0, column);
    QVERIFY(editor && editor->isVisible());
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(); // the delegate commits, then the refusal is told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text, QStringLiteral("This change is too long for mIRC, which takes at most 4150 "
                                                       "bytes in one request.\nThe item keeps its value."));
    QCOMPARE(work->commands().size(), commands);
    QCOMPARE(items(work), (QStringList{"a=1", "b=2"}));
    QCOMPARE(viewer->model->index(0, column).data(), QVariant(column == 0 ? QStringLiteral("a") : QStringLiteral("1")));
}

void TestHashTableViewer::unchangedEditSendsNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    // mIRC splits a command into words: written back, these would lose spaces.
    QTest::addRow("value with a run of spaces") << 1 << "a   b";
    QTest::addRow("value with a trailing space") << 1 << "x ";
    // The answer is cut to the block: written back, the value would be refused
    // as too long, or shortened.
    QTest::addRow("value longer than the block") << 1 << QString(MircLink::BlockSize + 100, QLatin1Char('v'));
}

// Opening a cell's editor and leaving it as it was writes nothing to mIRC and
// says nothing: the value stays exactly as mIRC had it.
void TestHashTableViewer::unchangedEditSendsNothing()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    const QStringList before{"a=" + value, "b=2"};
    StandinProcess *work = standin("work", named("Work", {table("t", before)}));
    openViewer();
    choose("t (Work)");
    const int commands = work->commands().size();
    QLineEdit *editor = openCellEditor(0, column);
    QVERIFY(editor && editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(); // the delegate commits, then a refusal would be told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(work->commands().size(), commands);
    QCOMPARE(dialogs->messages.size(), 0);
    QCOMPARE(items(work), before);
}

// A value longer than one answer reaches the editor cut to the block. Shortened
// there, it would fit a command, and the part that nobody saw would be lost.
void TestHashTableViewer::editOfACutValueIsRefused()
{
    const QString value(6000, QLatin1Char('x'));
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=" + value, "b=2"})}));
    openViewer();
    choose("t (Work)");
    const int commands = work->commands().size();
    QLineEdit *editor = openCellEditor(0, 1);
    QVERIFY(editor && editor->isVisible());
    QVERIFY(editor->text().size() < value.size());
    editor->setText(editor->text().left(4000));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(); // the delegate commits, then the refusal is told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(work->commands().size(), commands);
    QCOMPARE(items(work), (QStringList{"a=" + value, "b=2"}));
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text,
             QStringLiteral("This item is longer than mIRC can show here in one answer: the cell holds only its first "
                            "part.\nThe change was not sent, so the item keeps all of its text."));
}

void TestHashTableViewer::editOfAMovedRowIsRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("goneKey"); // deleted while the editor is open
    QTest::addColumn<QStringList>("after");
    // Row 1 held b when the editor opened and holds c when it commits.
    QTest::addRow("value, the row holds the next item") << 1 << 1 << "a" << QStringList{"b=2", "c=3"};
    QTest::addRow("key, the row holds the next item") << 1 << 0 << "a" << QStringList{"b=2", "c=3"};
    QTest::addRow("value, the item went") << 2 << 1 << "c" << QStringList{"a=1", "b=2"};
}

// Other scripts add and delete items while the viewer is open, and mIRC then
// numbers the items after them anew: an edit is written only while its row
// still holds the item it was opened on, and never to another item.
void TestHashTableViewer::editOfAMovedRowIsRefused()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, goneKey);
    QFETCH(QStringList, after);
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2", "c=3"})}));
    openViewer();
    choose("t (Work)");
    QLineEdit *editor = openCellEditor(row, column);
    QVERIFY(editor && editor->isVisible());
    desktop->link()->command(work->hwnd, QStringLiteral("/hdel t ") + goneKey);
    const int commands = work->commands().size();
    editor->setText(QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(); // the delegate commits, then the refusal is told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(items(work), after);
    QCOMPARE(work->commands().size(), commands);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text,
             QStringLiteral("The table changed in mIRC while you edited this item: its row no longer holds "
                            "it.\nThe change was not sent."));
}

// In the same way "Delete Item(s)" deletes nothing once a selected row holds
// another item than when it was selected; the user is told.
void TestHashTableViewer::deleteOfMovedRowsIsRefused()
{
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2", "c=3", "d=4"})}));
    openViewer();
    choose("t (Work)");
    selection()->select(viewer->model->index(1, 0), QItemSelectionModel::Select);
    selection()->select(viewer->model->index(3, 1), QItemSelectionModel::Select);
    desktop->link()->command(work->hwnd, QStringLiteral("/hdel t a"));
    const int commands = work->commands().size();
    trigger("Delete Item(s)");
    QCOMPARE(items(work), (QStringList{"b=2", "c=3", "d=4"}));
    QCOMPARE(work->commands().size(), commands);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text,
             QStringLiteral("The table changed in mIRC since these items were selected: their rows no longer "
                            "hold them.\nNothing was deleted."));

    // Selected afresh, they are deleted.
    trigger("Refresh Table");
    selection()->select(viewer->model->index(0, 0), QItemSelectionModel::Select);
    trigger("Delete Item(s)");
    QCOMPARE(items(work), (QStringList{"c=3", "d=4"}));
}

// mIRC takes the command that sets a value word by word: a value typed with a
// run of spaces is held with one. The user is told what the item holds now.
void TestHashTableViewer::valueHeldOtherwiseIsTold()
{
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2"})}));
    openViewer();
    choose("t (Work)");
    QLineEdit *editor = openCellEditor(1, 1);
    QVERIFY(editor && editor->isVisible());
    editor->setText(QStringLiteral("  two   words "));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(); // the delegate commits, then the change is told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(items(work), (QStringList{"a=1", "b=two words"}));
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Value Changed by mIRC"));
    QCOMPARE(dialogs->messages[0].text,
             QStringLiteral("mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, "
                            "nor a space at either end.\nThe item now holds: two words"));
}

void TestHashTableViewer::unsendableEditsAreTold_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column"); // -1: the row deleted
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const QString unnamable = QStringLiteral("A mIRC command cannot name an item whose key holds a space, so this "
                                             "viewer cannot change or delete it.\nNothing was sent for it.");
    QTest::addRow("key renamed in letter case alone")
        << 0 << 0 << "NICK"
        << "mIRC does not tell item names apart by letter case: nick and NICK name the same item.\nThe key was not "
           "changed.";
    QTest::addRow("value of a key with a space") << 1 << 1 << "x" << unnamable;
    QTest::addRow("key with a space renamed") << 1 << 0 << "x" << unnamable;
    QTest::addRow("key with a space deleted") << 1 << -1 << "" << unnamable;
}

// An edit or a deletion that cannot be sent as the user made it is not made
// in silence: the cell shows the item as it was, and the user is told why.
void TestHashTableViewer::unsendableEditsAreTold()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    const QStringList before{"nick=me", "my key=1"};
    StandinProcess *work = standin("work", named("Work", {table("t", before)}));
    openViewer();
    choose("t (Work)");
    const int commands = work->commands().size();
    if (column < 0) {
        selection()->select(viewer->model->index(row, 0), QItemSelectionModel::Select);
        trigger("Delete Item(s)");
    } else {
        QLineEdit *editor = openCellEditor(row, column);
        QVERIFY(editor && editor->isVisible());
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCoreApplication::sendPostedEvents(); // the delegate commits, then the refusal is told
    QCoreApplication::sendPostedEvents();
    QCOMPARE(work->commands().size(), commands);
    QCOMPARE(items(work), before);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text, told);
}

void TestHashTableViewer::mircThatQuitIsSaidToHave_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("outcome");
    QTest::addRow("a value committed") << "value" << "The change was not sent.";
    QTest::addRow("a key committed") << "key" << "The change was not sent.";
    QTest::addRow("Delete Item(s)") << "delete" << "Nothing was deleted.";
    // Not taken for a mIRC too old to name the new item itself: no key is asked for.
    QTest::addRow("Add An Item") << "add" << "Nothing was added.";
}

// The table's mIRC quits while the user has a cell open or items selected:
// its rows read empty, and the user is told that it quit, not that the table
// changed in it, nor asked for a key name.
void TestHashTableViewer::mircThatQuitIsSaidToHave()
{
    QFETCH(QString, edit);
    QFETCH(QString, outcome);
    StandinProcess *work = standin("work", named("Work", {table("t", {"a=1", "b=2"})}));
    openViewer();
    choose("t (Work)");
    QLineEdit *editor = nullptr;
    if (edit == QLatin1String("value") || edit == QLatin1String("key")) {
        editor = openCellEditor(1, edit == QLatin1String("key") ? 0 : 1);
        QVERIFY(editor && editor->isVisible());
    } else if (edit == QLatin1String("delete")) {
        selection()->select(viewer->model->index(1, 0), QItemSelectionModel::Select);
    }
    work->stop();
    if (editor) {
        editor->setText(QStringLiteral("typed"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(); // the delegate commits, then the refusal is told
        QCoreApplication::sendPostedEvents();
    } else {
        trigger(edit == QLatin1String("delete") ? "Delete Item(s)" : "Add An Item");
    }
    QCOMPARE(dialogs->dialogs.size(), 1); // the new-document chooser alone
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text, QStringLiteral("This mIRC has quit since the table was chosen.\n") + outcome);
}

// Every cell is a query to mIRC: a key typed in the view must not search the
// table by asking for every item's key in turn.
void TestHashTableViewer::typingAsksNothing()
{
    QStringList many;
    for (int i = 0; i < 500; ++i)
        many << QStringLiteral("k%1=v").arg(i);
    StandinProcess *work = standin("work", named("Work", {table("t", many)}));
    openViewer();
    choose("t (Work)");
    viewer->view->setFocus();
    viewer->view->setCurrentIndex(viewer->model->index(3, 0));
    const int asked = work->evaluated().size();
    QTest::keyClicks(viewer->view, QStringLiteral("zk"));
    QCOMPARE(work->evaluated().size(), asked);
    QCOMPARE(viewer->view->currentIndex(), viewer->model->index(3, 0));
    QCOMPARE(viewer->model->rowCount(), 500);
}

void TestHashTableViewer::selectionTracking()
{
    StandinProcess *work = standin("work", named("Work", {table("t", sixItems)}));
    openViewer();
    choose("t (Work)");
    HashTableListModel *model = viewer->model;
    const auto range = [model](int top, int left, int bottom, int right) {
        return QItemSelection(model->index(top, left), model->index(bottom, right));
    };

    // Rows 1 to 3 as one range count by their bottom row alone.
    selection()->select(range(1, 0, 3, 0), QItemSelectionModel::Select);
    QCOMPARE(viewer->selectedRows, QList<int>{3});
    // Both cells of one row count once; a row counts once however often it is selected.
    selection()->select(range(5, 0, 5, 1), QItemSelectionModel::Select);
    selection()->select(range(3, 1, 3, 1), QItemSelectionModel::Select);
    QCOMPARE(viewer->selectedRows, (QList<int>{3, 5}));
    selection()->select(range(3, 0, 3, 0), QItemSelectionModel::Deselect);
    QCOMPARE(viewer->selectedRows, QList<int>{5});
    selection()->select(range(1, 0, 3, 0), QItemSelectionModel::Select);
    trigger("Delete Item(s)");
    QCOMPARE(items(work), (QStringList{"a=1", "b=2", "c=3", "e=5"}));
    QCOMPARE(viewer->selectedRows, QList<int>());
    QVERIFY(!selection()->hasSelection());

    // A reset empties the list: a row selected before a refresh is not deleted.
    selection()->select(range(0, 0, 0, 0), QItemSelectionModel::Select);
    trigger("Refresh Table");
    QCOMPARE(viewer->selectedRows, QList<int>());
    selection()->select(range(2, 1, 2, 1), QItemSelectionModel::Select);
    trigger("Delete Item(s)");
    QCOMPARE(items(work), (QStringList{"a=1", "b=2", "e=5"}));

    // Nothing selected: nothing deleted.
    trigger("Delete Item(s)");
    QCOMPARE(items(work), (QStringList{"a=1", "b=2", "e=5"}));
    QCOMPARE(work->commands().filter(QStringLiteral("hdel")),
             (QStringList{"//!.hdel t f", "//!.hdel t d", "//!.hdel t c"}));
}

void TestHashTableViewer::addAnItem_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QJsonObject>("answers");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("typed"); // what the user leaves in the dialog
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("after");

    QTest::addRow("7.27 adds a new item") << "7.27" << QJsonObject() << false << "" << false
                                          << QStringList{"a=1", "b=2", "new_item_1="};
    QTest::addRow("7.26 asks, preset kept") << "7.26" << QJsonObject() << true << "NewItem" << true
                                            << QStringList{"a=1", "b=2", "NewItem="};
    QTest::addRow("7.26 asks, typed with spaces") << "7.26" << QJsonObject() << true << "my new key" << true
                                                  << QStringList{"a=1", "b=2", "my_new_key="};
    QTest::addRow("7.26 asks, spaces only") << "7.26" << QJsonObject() << true << "  " << true
                                            << QStringList{"a=1", "b=2"};
    QTest::addRow("7.26 asks, confirmed empty") << "7.26" << QJsonObject() << true << "" << true
                                                << QStringList{"a=1", "b=2"};
    QTest::addRow("7.26 asks, cancelled") << "7.26" << QJsonObject() << true << "k" << false
                                          << QStringList{"a=1", "b=2"};
    // mIRC would empty the value of the item it has under that name.
    QTest::addRow("7.26 asks, key taken in another case") << "7.26" << QJsonObject() << true << "B" << true
                                                         << QStringList{"a=1", "b=2"};
}

void TestHashTableViewer::addAnItem()
{
    QFETCH(QString, version);
    QFETCH(QJsonObject, answers);
    QFETCH(bool, asks);
    QFETCH(QString, typed);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, after);

    QJsonObject state = named("Work", {table("t", {"a=1", "b=2"})});
    state.insert("version", version);
    state.insert("answers", answers);
    StandinProcess *work = standin("work", state);
    openViewer();
    choose("t (Work)");
    // A row selected before the add is not what a later delete acts on.
    selection()->select(viewer->model->index(0, 0), QItemSelectionModel::Select);

    InputRecord shown;
    dialogs->answerDialog([&](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input)
            return int(QDialog::Rejected);
        shown = {input->windowTitle(), input->labelText(), input->textValue(), input->textEchoMode(),
                 input->parentWidget()};
        input->setTextValue(typed);
        return int(confirmed ? QDialog::Accepted : QDialog::Rejected);
    });
    trigger("Add An Item");
    QCoreApplication::sendPostedEvents(); // a refusal is told in a queued call
    QCOMPARE(items(work), after);
    QCOMPARE(dialogs->dialogs.size(), asks ? 2 : 1); // the new-document chooser was the first
    const bool taken = confirmed && typed.compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0;
    QCOMPARE(dialogs->messages.size(), taken ? 1 : 0);
    if (taken) {
        QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
        QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
        QCOMPARE(dialogs->messages[0].text, QStringLiteral("The table already holds an item named b.\nNothing was "
                                                           "added, so that item keeps its value."));
    }
    if (asks) {
        QCOMPARE(shown.title, QStringLiteral("Add a new Item"));
        QCOMPARE(shown.label, QStringLiteral("Key Name:"));
        QCOMPARE(shown.preset, QStringLiteral("NewItem"));
        QCOMPARE(shown.echo, QLineEdit::Normal);
        QCOMPARE(shown.parent, viewer.data());
        // Only an add resets the view and so empties the list.
        QCOMPARE(viewer->selectedRows, after.size() > 2 ? QList<int>() : QList<int>{0});
    } else {
        // The new item's value cell is current and its row selected.
        QCOMPARE(viewer->view->currentIndex(), viewer->model->index(2, 1));
        QVERIFY(selection()->isRowSelected(2, QModelIndex()));
        QCOMPARE(selection()->selectedIndexes().size(), 2);
        QCOMPARE(viewer->selectedRows, QList<int>{2});
    }
}

void TestHashTableViewer::addToAFreedTable_data()
{
    QTest::addColumn<QString>("version");
    QTest::addRow("7.27") << "7.27";
    QTest::addRow("7.26") << "7.26";
}

// Another script frees the table while the viewer shows it: Add An Item asks
// for no key name, as if the mIRC were older, and says why nothing was added.
void TestHashTableViewer::addToAFreedTable()
{
    QFETCH(QString, version);
    QJsonObject state = named("Work", {table("t", {"a=1"}), table("other", {"b=2"})});
    state.insert("version", version);
    StandinProcess *work = standin("work", state);
    openViewer();
    choose("t (Work)");
    desktop->link()->command(work->hwnd, QStringLiteral("/hfree t"));
    trigger("Add An Item");
    QCOMPARE(dialogs->dialogs.size(), 1); // the new-document chooser alone
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Change Not Sent"));
    QCOMPARE(dialogs->messages[0].text,
             QStringLiteral("mIRC no longer holds this table: it was freed since it was chosen.\nNothing was added."));
    const QJsonArray tables = work->reported().value("tables").toArray();
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables[0].toObject().value("name").toString(), QStringLiteral("other"));
    QCOMPARE(viewer->model->rowCount(), 0);
}

void TestHashTableViewer::contextMenu_data()
{
    QTest::addColumn<QString>("entry"); // the chooser's entry
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("clipboard");

    const QString names = QStringLiteral("%1t%2 (Work)");
    QTest::addRow("key: value") << names << 0 << 0 << "Copy value" << "k%2";
    QTest::addRow("key: $hget()") << names << 0 << 0 << "Copy $hget() code" << "$hget($+($chr(37),1t,$chr(37),2), 1).item";
    QTest::addRow("key: /hadd") << names << 0 << 0 << "Copy /hadd code" << "//!hadd $+($chr(37),1t,$chr(37),2) k%2 v%1 $me";
    QTest::addRow("value: value") << names << 0 << 1 << "Copy value" << "v%1 $me";
    QTest::addRow("value: $hget(,Key)") << names << 0 << 1 << "Copy $hget(,Key) code" << "$hget($+($chr(37),1t,$chr(37),2), k%2)";
    QTest::addRow("value: $hget(,N)") << names << 1 << 1 << "Copy $hget(,N) code" << "$hget($+($chr(37),1t,$chr(37),2), 2).data";
    QTest::addRow("value: /hadd") << names << 1 << 1 << "Copy /hadd code" << "//!hadd $+($chr(37),1t,$chr(37),2) b 2";
    QTest::addRow("commas: $hget(,N)") << "a,b (Work)" << 0 << 1 << "Copy $hget(,N) code"
                                       << "$hget($+(a,$chr(44),b), 1).data";
    QTest::addRow("commas: /hadd") << "a,b (Work)" << 0 << 0 << "Copy /hadd code"
                                   << "//!hadd $+(a,$chr(44),b) x,y 1";
    QTest::addRow("no choice") << names << 0 << 0 << "" << "";
}

void TestHashTableViewer::contextMenu()
{
    QFETCH(QString, entry);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, choice);
    QFETCH(QString, clipboard);

    StandinProcess *work = standin("work", named("Work", {table("%1t%2", {"k%2=v%1 $me", "b=2"}),
                                                          table("a,b", {"x,y=1"})}));
    openViewer();
    choose(entry);
    MenuScript menus;
    menus.choose = choice;
    const int commands = work->commands().size();
    rightClick(cellCentre(row, column));

    QCOMPARE(menus.menus.size(), 1);
    const QStringList expected = column == 1 ? QStringList{"Copy value", "Copy $hget(,Key) code",
                                                           "Copy $hget(,N) code", "Copy /hadd code"}
                                             : QStringList{"Copy value", "Copy $hget() code", "Copy /hadd code"};
    QCOMPARE(menus.menus.first(), expected);
    QVERIFY(menus.parentless);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(work->commands().size(), commands); // copies send nothing
}

void TestHashTableViewer::copyOfACutValueIsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("clipboard"); // empty: refused
    QTest::addRow("value") << 1 << "Copy value" << "";
    QTest::addRow("/hadd code from the value") << 1 << "Copy /hadd code" << "";
    QTest::addRow("/hadd code from the key") << 0 << "Copy /hadd code" << "";
    // The copies that hold no part of the value are whole.
    QTest::addRow("key") << 0 << "Copy value" << "a";
    QTest::addRow("$hget(,Key) code") << 1 << "Copy $hget(,Key) code" << "$hget(t, a)";
    QTest::addRow("$hget(,N) code") << 1 << "Copy $hget(,N) code" << "$hget(t, 1).data";
}

// A value longer than one answer reaches the cell cut to what the block
// holds: a copy of it would lose the rest without a word, and /hadd code
// made of it would cut the item down when run. Nothing is copied then, and
// the user is told why.
void TestHashTableViewer::copyOfACutValueIsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, choice);
    QFETCH(QString, clipboard);
    standin("work", named("Work", {table("t", {"a=" + QString(6000, QLatin1Char('x')), "b=2"})}));
    openViewer();
    choose("t (Work)");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    MenuScript menus;
    menus.choose = choice;
    rightClick(cellCentre(0, column));
    QCOMPARE(menus.menus.size(), 1);
    QCOMPARE(QApplication::clipboard()->text(), clipboard.isEmpty() ? QStringLiteral("before") : clipboard);
    QCOMPARE(dialogs->messages.size(), clipboard.isEmpty() ? 1 : 0);
    if (clipboard.isEmpty()) {
        QCOMPARE(dialogs->messages[0].kind, DialogSeam::MessageKind::Warning);
        QCOMPARE(dialogs->messages[0].title, QStringLiteral("Nothing Copied"));
        QCOMPARE(dialogs->messages[0].text,
                 QStringLiteral("This item is longer than mIRC can show here in one answer: the cell holds only its "
                                "first part.\nNothing was copied, as the copy would lack the rest."));
    }
}

void TestHashTableViewer::noContextMenu_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addRow("empty table") << QStringList();
    QTest::addRow("below the last row") << QStringList{"a=1", "b=2"};
}

void TestHashTableViewer::noContextMenu()
{
    QFETCH(QStringList, items);
    standin("work", named("Work", {table("t", items)}));
    openViewer();
    choose("t (Work)");
    MenuScript menus;
    const int below = viewer->view->viewport()->height() - 3;
    QVERIFY(viewer->view->indexAt(QPoint(5, below)) == QModelIndex());
    rightClick(QPoint(5, below));
    rightClick(QPoint(5, 5));
    QCOMPARE(menus.menus.size(), items.isEmpty() ? 0 : 1);
}

// The window's texts come from the catalogue under its own class name; the
// chooser's first entry is a fixed text.
void TestHashTableViewer::translatedTexts()
{
    QVERIFY(desktop->start());
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translation/pendra_fr.qm")));
    QCoreApplication::installTranslator(&translator);
    MdiHashTableViewer french(nullptr);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(french.toolbar->windowTitle(), QStringLiteral("Barre de sélection"));
    QStringList texts;
    for (QAction *action : french.toolbar->actions().mid(1))
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Ajouter un élément", "Supprimer le ou les éléments", "Actualiser la table"}));
    QCOMPARE(entriesOf(french.tableChooser), QStringList{"Select An Existing Table"});
}

PENDRA_TEST_MAIN(TestHashTableViewer)
#include "tst_hashtableviewer.moc"
