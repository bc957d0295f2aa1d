#include "mdihashtableviewer.h"

#include "configstore.h"
#include "dialogseam.h"
#include "hashtablelistmodel.h"
#include "menuseam.h"
#include "mirclink.h"
#include "windowhandledata.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelection>
#include <QMenu>
#include <QMetaProperty>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QString iconFolder =
    QStringLiteral(":/editor/hashtableviewer/toolbar/resources/img_assets/editor/hashtableviewer/");

// A value quoted in a message is cut to this many characters.
constexpr int ShownValueLength = 200;

// A view of a table whose every cell is a query to mIRC.
class LiveTableView : public QTableView
{
public:
    using QTableView::QTableView;

    // Typing a key searches nothing: the view's own search would ask mIRC for
    // the key of every item in turn, each a query, at each key typed.
    void keyboardSearch(const QString &) override {}

protected:
    // Every paint's queries go to mIRC in one batch: one connection, and a
    // mIRC that stops answering is waited for once. The batch has two waits'
    // time in all: a mIRC that answers every cell a little late would hold
    // the window for the time of all the visible cells together, at every
    // paint. The cells it has not answered by then read empty, as those of a
    // mIRC that stopped answering do, until the table is refreshed. (One that
    // stops early in the paint lets its own wait run out first, and so is
    // reported as not answering.)
    void paintEvent(QPaintEvent *event) override
    {
        MircLink::Batch batch(MircLink::instance(), QDeadlineTimer(2 * qint64(peerTimeoutMs), Qt::PreciseTimer));
        QTableView::paintEvent(event);
    }
};

// An editor writes back only a change, and only of a text it was given whole
// and while its row still holds the item it was opened on.
// - Closed as it was opened, it writes nothing: mIRC takes a command word by
//   word, so a value rewritten unchanged could still lose its runs of spaces.
// - A value longer than an answer can carry reaches the editor cut to what
//   the block holds: written back, it would lose the part nobody saw.
// - Other scripts add and delete items meanwhile, and mIRC then numbers the
//   items after them anew: the row's number may name another item by now.
class EditGuardDelegate : public QStyledItemDelegate
{
public:
    // valueCut and rowMoved are called for an edit not written for that reason
    // (rowMoved also when the row reads empty as mIRC no longer answers).
    EditGuardDelegate(QObject *parent, std::function<void()> valueCut, std::function<void()> rowMoved)
        : QStyledItemDelegate(parent)
        , valueCut(std::move(valueCut))
        , rowMoved(std::move(rowMoved))
    {
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        editor->setProperty(openedWith, editedValue(editor));
        editor->setProperty(openedOn, keyOf(index));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (editedValue(editor) == editor->property(openedWith))
            return;
        if (MircLink::mayBeCut(editor->property(openedWith).toString())) {
            valueCut();
            return;
        }
        if (keyOf(index) != editor->property(openedOn)) {
            rowMoved();
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    static constexpr const char *openedWith = "pendraOpenedWith";
    static constexpr const char *openedOn = "pendraOpenedOn";

    static QVariant editedValue(const QWidget *editor)
    {
        return editor->metaObject()->userProperty().read(editor);
    }

    // The key of the index's row, asked of mIRC now.
    static QVariant keyOf(const QModelIndex &index)
    {
        return index.siblingAtColumn(0).data();
    }

    std::function<void()> valueCut;
    std::function<void()> rowMoved;
};

} // namespace

MdiHashTableViewer::MdiHashTableViewer(QWidget *parent) : QMainWindow(nullptr)
{
    Q_UNUSED(parent)
    setAttribute(Qt::WA_DeleteOnClose);
    centralArea = new QWidget(this);
    centralLayout = new QVBoxLayout(centralArea);

    toolbar = new QToolBar(tr("Selection Menubar"), this);
    toolbar->setIconSize(QSize(16, 16));
    // The window's only toolbar, with the table chooser: nothing would bring it
    // back once hidden, and floating it would leave it over the other tabs. Its
    // hiding entry goes once it is added, as adding it shows the entry.
    toolbar->setFloatable(false);
    addToolBar(toolbar);
    toolbar->toggleViewAction()->setVisible(false);

    tableChooser = new QComboBox(toolbar);
    // Of a width of its own: one as wide as its longest entry would widen the
    // window by every long table or instance name, off the screen, and push the
    // actions out of the toolbar. Its list opens as wide as the entries need,
    // up to the screen's width.
    tableChooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tableChooser->setMinimumContentsLength(40);
    toolbar->addWidget(tableChooser);
    fillTableChooser();
    addItemAction = toolbar->addAction(QIcon(iconFolder + QStringLiteral("add_row.png")), tr("Add An Item"));
    deleteItemsAction = toolbar->addAction(QIcon(iconFolder + QStringLiteral("delete_row.png")), tr("Delete Item(s)"));
    refreshTableAction = toolbar->addAction(QIcon(iconFolder + QStringLiteral("sync.png")), tr("Refresh Table"));
    for (QAction *action : {addItemAction, deleteItemsAction, refreshTableAction}) {
        action->setEnabled(false);
        // A toolbar's buttons take no focus, and these commands have no other way in.
        toolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }

    // Made after the toolbar's widgets, so that Tab comes to the cells after them.
    model = new HashTableListModel(this);
    view = new LiveTableView(centralArea);
    view->setModel(model);
    // Queued, as the warning of an edit too long below: the view is still committing.
    const auto tellLater = [this](void (MdiHashTableViewer::*tell)()) {
        return [this, tell] { QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection); };
    };
    view->setItemDelegate(new EditGuardDelegate(view, tellLater(&MdiHashTableViewer::tellValueCut),
                                                tellLater(&MdiHashTableViewer::tellRowMoved)));
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // F2 as well as a double click: from the keyboard a cell could not be edited at all.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the cells, which the arrows move between, for the rest of the window.
    view->setTabKeyNavigation(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &MdiHashTableViewer::customContextMenu);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setGridStyle(Qt::SolidLine);
    // The header's own minimum follows the font and would otherwise raise the rows above their height.
    view->verticalHeader()->setMinimumSectionSize(HashTableListModel::ViewRowHeight);
    view->verticalHeader()->setDefaultSectionSize(HashTableListModel::ViewRowHeight);
    view->hide();
    connect(tableChooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiHashTableViewer::chooseTable);

    centralLayout->addWidget(view);
    setCentralWidget(centralArea);

    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MdiHashTableViewer::trackSelection);
    // A reset clears the view's selection without reporting the deselection.
    connect(model, &QAbstractItemModel::modelReset, this, &MdiHashTableViewer::forgetSelection);
    // Queued: the view is still committing the edit, and a box would make it commit again.
    connect(model, &HashTableListModel::editTooLong, this, &MdiHashTableViewer::tellEditTooLong, Qt::QueuedConnection);
    // Queued as well: the model is still in the batch of the add, in which no dialog may run.
    connect(model, &HashTableListModel::keyTaken, this, &MdiHashTableViewer::tellKeyTaken, Qt::QueuedConnection);
    connect(model, &HashTableListModel::keyUnnamable, this, &MdiHashTableViewer::tellKeyUnnamable,
            Qt::QueuedConnection);
    connect(model, &HashTableListModel::caseOnlyRename, this, &MdiHashTableViewer::tellCaseOnlyRename,
            Qt::QueuedConnection);
    connect(model, &HashTableListModel::valueAltered, this, &MdiHashTableViewer::tellValueAltered,
            Qt::QueuedConnection);
    connect(toolbar, &QToolBar::actionTriggered, this, &MdiHashTableViewer::dispatch);
}

MdiHashTableViewer::~MdiHashTableViewer()
{
    emit closing(this);
}

void MdiHashTableViewer::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void MdiHashTableViewer::fillTableChooser()
{
    tableChooser->clear();
    tableChooser->addItem(QStringLiteral("Select An Existing Table"));
    MircLink *link = MircLink::instance();
    // One batch for the whole list: an instance that stops answering is waited
    // for once. Those that no longer answer are found all at once, first.
    MircLink::Batch batch(link);
    const QList<MircInstance *> instances = link->instances();
    QList<HWND> windows;
    for (const MircInstance *instance : instances)
        windows << instance->hwnd;
    const QList<HWND> answering = link->stillAnswering(windows);
    for (MircInstance *instance : instances) {
        if (answering.contains(instance->hwnd))
            addTableEntries(link, instance);
    }
}

void MdiHashTableViewer::addTableEntries(MircLink *link, MircInstance *instance)
{
    bool isNumber = false;
    const int tables = link->evaluate(instance, QStringLiteral("$hget(0)")).toInt(&isNumber, 10);
    if (!isNumber)
        return;
    // The count comes from the other program: never let it keep us here for
    // long, neither by its size nor by answers that each come just in time.
    const QDeadlineTimer listing(qint64(peerTimeoutMs), Qt::PreciseTimer);
    bool cutOff = false;
    for (int n = 1; n <= std::min(tables, int(MircLink::MaxListedFiles)) && !cutOff && !listing.hasExpired(); ++n) {
        const QString name = link->evaluate(instance->hwnd, QStringLiteral("$hget(%1)").arg(n), &cutOff);
        if (name.isEmpty())
            continue;
        const QString entry = instance->name.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, instance->name);
        tableChooser->addItem(entry, windowHandleData(instance->hwnd));
    }
}

void MdiHashTableViewer::chooseTable(int index)
{
    const HWND window = windowHandleIn(tableChooser->itemData(index));
    const bool chosen = window != 0;
    if (chosen) {
        const QString entry = tableChooser->itemText(index);
        model->setTable(entry.left(entry.indexOf(QLatin1Char(' '))), window);
        forgetSelection();
    }
    view->setVisible(chosen);
    for (QAction *action : {addItemAction, deleteItemsAction, refreshTableAction})
        action->setEnabled(chosen);
}

void MdiHashTableViewer::trackSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    // A range counts by its bottom row alone.
    for (const QItemSelectionRange &range : selected) {
        const int row = range.bottom();
        if (!selectedRows.contains(row)) {
            selectedRows.append(row);
            selectedKeys.insert(row, keyOf(row));
        }
    }
    for (const QItemSelectionRange &range : deselected) {
        selectedRows.removeAll(range.bottom());
        selectedKeys.remove(range.bottom());
    }
}

void MdiHashTableViewer::forgetSelection()
{
    selectedRows.clear();
    selectedKeys.clear();
}

QString MdiHashTableViewer::keyOf(int row) const
{
    return model->index(row, 0).data().toString();
}

void MdiHashTableViewer::deleteSelectedItems()
{
    // Other scripts renumber the items meanwhile, as for an edit: a row that
    // holds another item now would have it deleted in place of the selected one.
    for (int row : qAsConst(selectedRows)) {
        if (keyOf(row) != selectedKeys.value(row)) {
            if (tellIfUnreachable(tr("Nothing was deleted.")))
                return;
            DialogSeam::warning(this, tr("Change Not Sent"),
                                tr("The table changed in mIRC since these items were selected: their rows no "
                                   "longer hold them.\nNothing was deleted."));
            return;
        }
    }
    model->removeItems(selectedRows);
    forgetSelection();
}

void MdiHashTableViewer::dispatch(QAction *action)
{
    if (action == addItemAction) {
        addAnItem();
    } else if (action == deleteItemsAction) {
        deleteSelectedItems();
    } else if (action == refreshTableAction) {
        model->refresh();
    }
}

void MdiHashTableViewer::addAnItem()
{
    const QModelIndex added = model->addNewItem();
    if (added.isValid()) {
        view->selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    const bool tableHeld = model->tableExists();
    // Not an older mIRC: one that no longer answers.
    if (tellIfUnreachable(tr("Nothing was added.")))
        return;
    // Nor one whose table another script freed: mIRC adds no item to a table it does not hold.
    if (!tableHeld) {
        model->refresh(); // no rows, as mIRC holds none
        DialogSeam::warning(this, tr("Change Not Sent"),
                            tr("mIRC no longer holds this table: it was freed since it was chosen.\nNothing was "
                               "added."));
        return;
    }
    QInputDialog ask(this);
    ask.setWindowTitle(tr("Add a new Item"));
    ask.setLabelText(tr("Key Name:"));
    ask.setTextEchoMode(QLineEdit::Normal);
    ask.setTextValue(QStringLiteral("NewItem"));
    if (DialogSeam::exec(&ask) == QDialog::Accepted && !ask.textValue().isEmpty())
        model->addItem(ask.textValue());
}

void MdiHashTableViewer::tellEditTooLong()
{
    DialogSeam::warning(this, tr("Change Not Sent"),
                        tr("This change is too long for mIRC, which takes at most %1 bytes in one request.\n"
                           "The item keeps its value.")
                            .arg(MircLink::BlockSize));
}

void MdiHashTableViewer::tellKeyTaken(const QString &key)
{
    DialogSeam::warning(this, tr("Change Not Sent"),
                        tr("The table already holds an item named %1.\nNothing was added, so that item keeps its "
                           "value.")
                            .arg(key));
}

void MdiHashTableViewer::tellKeyUnnamable()
{
    DialogSeam::warning(this, tr("Change Not Sent"),
                        tr("A mIRC command cannot name an item whose key holds a space, so this viewer cannot "
                           "change or delete it.\nNothing was sent for it."));
}

void MdiHashTableViewer::tellCaseOnlyRename(const QString &oldKey, const QString &newKey)
{
    DialogSeam::warning(this, tr("Change Not Sent"),
                        tr("mIRC does not tell item names apart by letter case: %1 and %2 name the same item.\n"
                           "The key was not changed.")
                            .arg(oldKey, newKey));
}

void MdiHashTableViewer::tellValueAltered(const QString &held)
{
    DialogSeam::warning(this, tr("Value Changed by mIRC"),
                        tr("mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in "
                           "it, nor a space at either end.\nThe item now holds: %1")
                            .arg(held.size() > ShownValueLength ? held.left(ShownValueLength) + QChar(0x2026) : held));
}

void MdiHashTableViewer::tellValueCut()
{
    DialogSeam::warning(this, tr("Change Not Sent"),
                        tr("This item is longer than mIRC can show here in one answer: the cell holds only its "
                           "first part.\nThe change was not sent, so the item keeps all of its text."));
}

bool MdiHashTableViewer::tellIfUnreachable(const QString &outcome)
{
    if (model->isAnswering())
        return false;
    // One that stopped answering reads as empty rows too; the Messages list says it did not answer.
    if (model->hasQuit())
        DialogSeam::warning(this, tr("Change Not Sent"),
                            tr("This mIRC has quit since the table was chosen.") + QLatin1Char('\n') + outcome);
    return true;
}

void MdiHashTableViewer::tellRowMoved()
{
    if (tellIfUnreachable(tr("The change was not sent.")))
        return;
    DialogSeam::warning(this, tr("Change Not Sent"),
                        tr("The table changed in mIRC while you edited this item: its row no longer holds "
                           "it.\nThe change was not sent."));
}

void MdiHashTableViewer::customContextMenu(QPoint point)
{
    if (model->rowCount() == 0)
        return;
    const QModelIndex clicked = view->indexAt(point);
    if (!clicked.isValid())
        return;
    const int row = clicked.row();
    const QString table = model->tableName();
    const QString number = QString::number(row + 1);
    // A cell's text as mIRC answers it now; one that fills the answer may be
    // only the start of the item's text, and a copy of it would not say so.
    bool cut = false;
    const auto cell = [&](int column) {
        const QString text = model->index(row, column).data().toString();
        cut = cut || MircLink::mayBeCut(text);
        return text;
    };
    const auto key = [&] { return cell(0); };
    const auto value = [&] { return cell(1); };

    QMenu menu;
    QList<QPair<QAction *, std::function<QString()>>> entries;
    const auto entry = [&](const QString &text, std::function<QString()> clipboardText) {
        entries.append({menu.addAction(text), std::move(clipboardText)});
    };
    entry(tr("Copy value"), [&] { return cell(clicked.column()); });
    if (clicked.column() == 1) {
        entry(tr("Copy $hget(,Key) code"), [&] { return QStringLiteral("$hget(%1, %2)").arg(table, key()); });
        entry(tr("Copy $hget(,N) code"),
              [&] { return QStringLiteral("$hget(%1, %2).%3").arg(table, number, QStringLiteral("data")); });
    } else {
        entry(tr("Copy $hget() code"),
              [&] { return QStringLiteral("$hget(%1, %2).%3").arg(table, number, QStringLiteral("item")); });
    }
    entry(tr("Copy /hadd code"), [&] { return QStringLiteral("//!hadd %1 %2 %3").arg(table, key(), value()); });

    QAction *chosen = MenuSeam::exec(&menu, view->viewport()->mapToGlobal(point));
    for (const auto &[action, clipboardText] : entries) {
        if (action != chosen)
            continue;
        const QString text = clipboardText();
        if (cut) {
            DialogSeam::warning(this, tr("Nothing Copied"),
                                tr("This item is longer than mIRC can show here in one answer: the cell holds only "
                                   "its first part.\nNothing was copied, as the copy would lack the rest."));
            return;
        }
        QApplication::clipboard()->setText(text);
    }
}
