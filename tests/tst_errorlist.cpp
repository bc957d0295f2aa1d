#include "configstore.h"
#include "findingjump.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "tabwidget.h"
#include "mblockdata.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "platformlink.h"
#include "nomirclink.h"
#include "testsupport.h"
#include "dialogseam.h"

#include <algorithm>
#include <QClipboard>
#include <QHeaderView>
#include <QSet>
#include <QSignalSpy>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QTreeView>

#include <memory>

namespace {

// Sends what a script window and its checker send, connected to the main
// window by signature as the workspace connects them.
class FindingSource : public QObject
{
    Q_OBJECT

public:
    explicit FindingSource(QObject *window)
    {
        connectTo(this, window);
        QVERIFY(connect(this, SIGNAL(fclosing(QFileInfo)), window, SLOT(editorFclosed(QFileInfo))));
    }

    // The finding signals of a checker (or of this source) to the window's slots.
    static void connectTo(QObject *checker, QObject *window)
    {
        QVERIFY(connect(checker, SIGNAL(runEnded()), window, SLOT(settleRemovedRows())));
        QVERIFY(connect(checker, SIGNAL(updateError(QString &, int, int, QString, qlonglong, QString, int)), window,
                        SLOT(updateActiveError(QString &, int, int, QString, qlonglong, QString, int))));
        QVERIFY(connect(checker, SIGNAL(updateErrLine(qlonglong, int)), window, SLOT(updateErrLine(qlonglong, int))));
        QVERIFY(connect(checker, SIGNAL(removeErrLine(qlonglong)), window, SLOT(removeErrLine(qlonglong))));
    }

    void add(QString file, int line, int col, qlonglong id, int type, const QString &block = QStringLiteral("Alias"),
             const QString &text = QStringLiteral("finding"))
    {
        emit updateError(file, line, col, block, id, text, type);
    }

    // The rows of the ids withdrawn in one run, as a checker does going down
    // the lines it checks again.
    void withdraw(const QList<qlonglong> &ids)
    {
        for (qlonglong id : ids)
            emit removeErrLine(id);
        emit runEnded();
    }

signals:
    void updateError(QString &fname, int line, int col, QString block, qlonglong id, QString err, int type);
    void updateErrLine(qlonglong id, int line);
    void removeErrLine(qlonglong id);
    void runEnded();
    void fclosing(QFileInfo fileName);
};

// One finding as a table row: file, id, type.
struct Finding {
    QString file;
    qlonglong id;
    int type;
};

const QString infoIcon = QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/information.png");
const QString warningIcon = QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/warning.png");
const QString errorIcon = QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/error.png");
QString colourIcon(const char *colour)
{
    return QStringLiteral(":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/%1.png")
        .arg(QLatin1String(colour));
}

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Writes the bytes as the file of that name in the folder; its path, or empty when that failed.
QString writeScript(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    return TestSupport::writeFile(path, bytes) ? path : QString();
}

QStringList counts(const MainWindow &window)
{
    return {window.infoCountLabel->text(), window.warningCountLabel->text(), window.errorCountLabel->text()};
}

QList<qlonglong> ids(const QStandardItemModel *model, int idColumn)
{
    QList<qlonglong> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->item(row, idColumn)->data(Qt::DisplayRole).toLongLong();
    return result;
}

QList<int> lines(const QStandardItemModel *model)
{
    QList<int> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->item(row, 1)->data(Qt::DisplayRole).toInt();
    return result;
}

// Runs the slot while answering the popup menu it opens: either picks its only
// entry or closes it. Returns the entries of the menu, empty when none opened.
QStringList answerMenu(const std::function<void()> &slot, bool choose)
{
    QStringList entries;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            entries << action->text();
        if (choose) {
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    answer.start(0);
    slot();
    answer.stop(); // no menu ran its event loop
    return entries;
}

// A script window as the jump sees it.
class FakeWindow : public QWidget
{
public:
    explicit FakeWindow(const QString &path)
        : file(path)
        , view(new MslTextEditor(this))
    {
        view->setPlainText(QStringLiteral("alias one {\n  echo -a one two\n  return\n}"));
    }
    QFileInfo fileInfo() const { return file; }
    MslTextEditor *currentEditor() const { return view; }

    QFileInfo file;
    MslTextEditor *view;
};

// The lists as the plain algorithm leaves them: every row appended and the
// list sorted again, renumbering and withdrawal walking every row. The main
// window's lists must always equal these, row for row.
class WalkedLists
{
public:
    WalkedLists() : errors(0, 6), messages(0, 5) {}

    void add(const QString &file, int line, int col, qlonglong id, int type, int column, Qt::SortOrder order)
    {
        auto *fileItem = new QStandardItem(file);
        fileItem->setData(type, Qt::UserRole);
        const auto number = [](const QVariant &v) {
            auto *item = new QStandardItem;
            item->setData(v, Qt::DisplayRole);
            return item;
        };
        QStandardItemModel &model = type < 10 ? errors : messages;
        if (type < 10)
            model.appendRow({fileItem, number(line), number(col), new QStandardItem(QStringLiteral("Alias")),
                             number(id), new QStandardItem(QStringLiteral("finding"))});
        else
            model.appendRow({fileItem, number(line), number(col), number(id), new QStandardItem(QStringLiteral("finding"))});
        model.sort(column, order);
    }
    void renumber(qlonglong id, int line)
    {
        for (auto [model, idColumn] : {std::pair{&errors, 4}, {&messages, 3}}) {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->item(row, idColumn)->data(Qt::DisplayRole).toLongLong() == id)
                    model->item(row, 1)->setData(line, Qt::DisplayRole);
            }
        }
    }
    void remove(int column, const QVariant &value)
    {
        for (auto [model, idColumn] : {std::pair{&errors, 4}, {&messages, 3}}) {
            const int c = column < 0 ? idColumn : column;
            for (int row = model->rowCount() - 1; row >= 0; --row) {
                if (model->item(row, c)->data(Qt::DisplayRole) == value)
                    model->removeRow(row);
            }
        }
    }
    QStringList counts() const
    {
        int n[4] = {};
        for (int row = 0; row < errors.rowCount(); ++row) {
            const int type = errors.item(row, 0)->data(Qt::UserRole).toInt();
            if (type >= 1 && type <= 3)
                ++n[type];
        }
        return {QString::number(n[1]), QString::number(n[2]), QString::number(n[3])};
    }

    QStandardItemModel errors;
    QStandardItemModel messages;
};

// Every row of a list as text: each column's shown value and the stored type.
QStringList rowsOf(const QStandardItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells{model->item(row, 0)->data(Qt::UserRole).toString()};
        for (int column = 0; column < model->columnCount(); ++column) {
            const QVariant v = model->item(row, column)->data(Qt::DisplayRole);
            cells << QStringLiteral("%1:%2").arg(QLatin1String(v.typeName()), v.toString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Finding)

class TestErrorList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dockAndCounters();
    void rowOfEachType_data();
    void rowOfEachType();
    void removal_data();
    void removal();
    void renumbering();
    void renumberingsReachTheViewOnce_data();
    void renumberingsReachTheViewOnce();
    void numericSorting_data();
    void numericSorting();
    void copiedText_data();
    void copiedText();
    void menuOnlyOverRows_data();
    void menuOnlyOverRows();
    void jumpToFinding_data();
    void jumpToFinding();
    void jumpMovesBothKinds();
    void typingKeepsRowsLive();
    void bracelessHeaderListsOneRow();
    void commentingOutWithdrawsItsRows();
    void doubleClickReachesMovedLineInWindow();
    void findingPastLineEndStaysOnItsLine();
    void cutFindingShowsWholeTextAsTip();
    void doubleClickLandsOnFindingAfterWideCharacters();
    void returnKeyGoesToFinding_data();
    void returnKeyGoesToFinding();
    void rowsAsTheWalkLeavesThem_data();
    void rowsAsTheWalkLeavesThem();
    void twoWindowsOnOnePath();
    void themeRefreshKeepsRows_data();
    void themeRefreshKeepsRows();
    void sortMovesContentsNotItems();
    void largeRunComesInTogether();
    void manyScriptsKeepItemsInPlace_data();
    void manyScriptsKeepItemsInPlace();
    void closedFileLeavesInRuns_data();
    void closedFileLeavesInRuns();
    void rowsFollowSaveAs_data();
    void rowsFollowSaveAs();

private:
    std::unique_ptr<NoMircLink> noMirc;
};

void TestErrorList::init()
{
    noMirc.reset(new NoMircLink);
    editorOptions = 0;
}

void TestErrorList::cleanup()
{
    noMirc.reset();
}

void TestErrorList::dockAndCounters()
{
    MainWindow window;
    QCOMPARE(window.reportTabs->count(), 2);
    QCOMPARE(window.reportTabs->widget(0), window.errorView);
    QCOMPARE(window.reportTabs->tabText(0), QStringLiteral("Error List"));
    QCOMPARE(window.reportTabs->widget(1), window.messageView);
    QCOMPARE(window.reportTabs->tabText(1), QStringLiteral("Messages"));
    QCOMPARE(window.errorModel->parent(), window.errorView);
    QCOMPARE(window.messageModel->parent(), window.messageView);

    const struct {
        QTreeView *view;
        QStandardItemModel *model;
        QStringList headers;
        int hidden;
        bool wrap;
    } lists[] = {
        {window.errorView, window.errorModel, {"File", "Line", "Col", "Block", "ID", "Error"}, 4, true},
        {window.messageView, window.messageModel, {"File", "Line", "Col", "ID", "Message"}, -1, false},
    };
    for (const auto &list : lists) {
        QCOMPARE(list.view->model(), list.model);
        QCOMPARE(list.model->columnCount(), list.headers.size());
        QCOMPARE(list.model->rowCount(), 0);
        for (int column = 0; column < list.headers.size(); ++column) {
            QCOMPARE(list.model->headerData(column, Qt::Horizontal).toString(), list.headers[column]);
            QCOMPARE(list.view->isColumnHidden(column), column == list.hidden);
        }
        QCOMPARE(list.view->wordWrap(), list.wrap);
        QVERIFY(list.view->uniformRowHeights());
        QCOMPARE(list.view->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(list.view->isSortingEnabled());
        QCOMPARE(list.view->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    QCOMPARE(counts(window), (QStringList{"0", "0", "0"}));
    // Each counter sits between its type's icon and a spacer, in a group of the status bar.
    const QLabel *labels[] = {window.infoCountLabel, window.warningCountLabel, window.errorCountLabel};
    const QString icons[] = {infoIcon, warningIcon, errorIcon};
    for (int i = 0; i < 3; ++i) {
        QWidget *group = labels[i]->parentWidget();
        QCOMPARE(group->parentWidget(), window.mainStatusBar);
        const QList<QLabel *> parts = group->findChildren<QLabel *>();
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0]->pixmap(Qt::ReturnByValue).toImage(), imageOf(QIcon(icons[i])));
        QCOMPARE(parts[1], labels[i]);
        QCOMPARE(parts[2]->text(), QStringLiteral(" "));
        QCOMPARE(group->layout()->spacing(), 15);
    }
    QCOMPARE(window.statusBar(), window.mainStatusBar);
}

void TestErrorList::rowOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("counts");

    const QStringList none{"0", "0", "0"};
    QTest::addRow("information") << 1 << false << infoIcon << QStringList{"1", "0", "0"};
    QTest::addRow("warning") << 2 << false << warningIcon << QStringList{"0", "1", "0"};
    QTest::addRow("error") << 3 << false << errorIcon << QStringList{"0", "0", "1"};
    QTest::addRow("zero") << 0 << false << QString() << none;
    QTest::addRow("negative") << -4 << false << QString() << none;
    QTest::addRow("four") << 4 << false << QString() << none;
    QTest::addRow("five") << 5 << false << QString() << none;
    QTest::addRow("nine") << 9 << false << QString() << none;
    const char *colours[] = {"blue", "green", "grey", "orange", "red", "yellow"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("message %d", 10 + i) << 10 + i << true << colourIcon(colours[i]) << none;
    QTest::addRow("sixteen") << 16 << true << QString() << none;
    QTest::addRow("large") << 1000 << true << QString() << none;
}

void TestErrorList::rowOfEachType()
{
    QFETCH(int, type);
    QFETCH(bool, message);
    QFETCH(QString, icon);
    QFETCH(QStringList, counts);

    MainWindow window;
    FindingSource source(&window);
    const qlonglong id = Q_INT64_C(0x7ffd12345678);
    source.add(QStringLiteral("/scripts/a.mrc"), 7, 3, id, type, QStringLiteral("Event"), QStringLiteral("Bad thing"));

    QStandardItemModel *model = message ? window.messageModel : window.errorModel;
    QStandardItemModel *other = message ? window.errorModel : window.messageModel;
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(other->rowCount(), 0);
    QCOMPARE(::counts(window), counts);

    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("/scripts/a.mrc"));
    QCOMPARE(model->item(0, 0)->data(Qt::UserRole).toInt(), type);
    const QVariant line = model->item(0, 1)->data(Qt::DisplayRole);
    const QVariant col = model->item(0, 2)->data(Qt::DisplayRole);
    QCOMPARE(line.userType(), int(QMetaType::Int));
    QCOMPARE(line.toInt(), 7);
    QCOMPARE(col.userType(), int(QMetaType::Int));
    QCOMPARE(col.toInt(), 3);
    const int idColumn = message ? 3 : 4;
    const QVariant storedId = model->item(0, idColumn)->data(Qt::DisplayRole);
    QCOMPARE(storedId.userType(), int(QMetaType::LongLong));
    QCOMPARE(storedId.toLongLong(), id);
    if (!message)
        QCOMPARE(model->item(0, 3)->text(), QStringLiteral("Event"));
    QStandardItem *text = model->item(0, idColumn + 1);
    QCOMPARE(text->text(), QStringLiteral("Bad thing"));
    if (icon.isEmpty())
        QVERIFY(text->icon().isNull());
    else
        QCOMPARE(imageOf(text->icon()), imageOf(QIcon(icon)));
}

void TestErrorList::removal_data()
{
    QTest::addColumn<QList<Finding>>("findings");
    QTest::addColumn<QString>("how"); // "id" or "file"
    QTest::addColumn<QVariant>("what");
    QTest::addColumn<QList<qlonglong>>("errorsLeft");
    QTest::addColumn<QList<qlonglong>>("messagesLeft");
    QTest::addColumn<QStringList>("counts");

    const QString a = QStringLiteral("/scripts/a.mrc");
    const QString b = QStringLiteral("/scripts/b.mrc");
    const qlonglong big = Q_INT64_C(0x100000007);
    QTest::addRow("both rows of one line")
        << QList<Finding>{{a, 7, 1}, {a, 8, 2}, {a, 7, 3}} << "id" << QVariant(qlonglong(7)) << QList<qlonglong>{8}
        << QList<qlonglong>{} << QStringList{"0", "1", "0"};
    QTest::addRow("id compared in 64 bits")
        << QList<Finding>{{a, big, 3}, {a, 7, 3}} << "id" << QVariant(qlonglong(7)) << QList<qlonglong>{big}
        << QList<qlonglong>{} << QStringList{"0", "0", "1"};
    QTest::addRow("id without rows")
        << QList<Finding>{{a, 7, 1}, {a, 8, 13}} << "id" << QVariant(qlonglong(9)) << QList<qlonglong>{7}
        << QList<qlonglong>{8} << QStringList{"1", "0", "0"};
    QTest::addRow("uncounted types")
        << QList<Finding>{{a, 7, 5}, {a, 7, 0}, {a, 7, -1}, {a, 8, 3}} << "id" << QVariant(qlonglong(7))
        << QList<qlonglong>{8} << QList<qlonglong>{} << QStringList{"0", "0", "1"};
    QTest::addRow("messages by id")
        << QList<Finding>{{a, 7, 10}, {a, 7, 2}, {a, 8, 15}} << "id" << QVariant(qlonglong(7)) << QList<qlonglong>{}
        << QList<qlonglong>{8} << QStringList{"0", "0", "0"};
    QTest::addRow("closed file")
        << QList<Finding>{{a, 1, 1}, {b, 2, 2}, {a, 3, 3}, {a, 4, 11}, {b, 5, 12}, {a, 6, 6}} << "file"
        << QVariant(a) << QList<qlonglong>{2} << QList<qlonglong>{5} << QStringList{"0", "1", "0"};
    QTest::addRow("file path is case-sensitive")
        << QList<Finding>{{a, 1, 1}, {QStringLiteral("/scripts/A.mrc"), 2, 1}} << "file" << QVariant(a)
        << QList<qlonglong>{2} << QList<qlonglong>{} << QStringList{"1", "0", "0"};
    QTest::addRow("file with no rows")
        << QList<Finding>{{a, 1, 3}} << "file" << QVariant(b) << QList<qlonglong>{1} << QList<qlonglong>{}
        << QStringList{"0", "0", "1"};
}

void TestErrorList::removal()
{
    QFETCH(QList<Finding>, findings);
    QFETCH(QString, how);
    QFETCH(QVariant, what);
    QFETCH(QList<qlonglong>, errorsLeft);
    QFETCH(QList<qlonglong>, messagesLeft);
    QFETCH(QStringList, counts);

    MainWindow window;
    FindingSource source(&window);
    // Sorted by ID so the rows left can be compared in order.
    window.errorView->sortByColumn(4, Qt::AscendingOrder);
    window.messageView->sortByColumn(3, Qt::AscendingOrder);
    for (const Finding &f : findings)
        source.add(f.file, 1, 0, f.id, f.type);
    if (how == QLatin1String("id"))
        source.withdraw({what.toLongLong()});
    else
        emit source.fclosing(QFileInfo(what.toString()));

    QCOMPARE(ids(window.errorModel, 4), errorsLeft);
    QCOMPARE(ids(window.messageModel, 3), messagesLeft);
    QCOMPARE(::counts(window), counts);
}

// A sort leaves every item where it was and moves what the rows show, the
// current row following its finding; later changes find each row where it
// stands. Qt's own sort moved the items and left each searching from its old
// place, so every later walk over the list cost its length squared.
void TestErrorList::sortMovesContentsNotItems()
{
    MainWindow window;
    FindingSource source(&window);
    const QString a = QStringLiteral("/scripts/a.mrc");
    for (int i = 0; i < 8; ++i)
        source.add(a, 10 + i, 0, 100 + i, 1, QStringLiteral("Alias"), QStringLiteral("finding %1").arg(7 - i));
    QStandardItemModel *model = window.errorModel;
    QVector<QStandardItem *> items;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            items.append(model->item(row, column));
    }
    window.errorView->setCurrentIndex(model->index(2, 1));

    window.errorView->sortByColumn(5, Qt::AscendingOrder); // by text

    QVector<QStandardItem *> after;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            after.append(model->item(row, column));
    }
    QCOMPARE(after, items);
    QCOMPARE(ids(model, 4), (QList<qlonglong>{107, 106, 105, 104, 103, 102, 101, 100}));
    QCOMPARE(window.errorView->currentIndex(), model->index(5, 1));
    // The rows of each finding are found where they went.
    emit source.updateErrLine(102, 40);
    QCOMPARE(lines(model), (QList<int>{17, 16, 15, 14, 13, 40, 11, 10}));
    source.withdraw({107, 101});
    QCOMPARE(ids(model, 4), (QList<qlonglong>{106, 105, 104, 103, 102, 100}));
}

// A script whose rows go above the rows of another (opened after it, the list
// sorted by file) moves those rows down a few rows at most, however many
// findings it has: past a few, the rows of its check wait and come in together
// at the run's end. Each row put above them moved every item below down one
// row, and Qt then searched for each moved item's row from where it last saw
// it: closing the first script after took seconds with 10,000 findings.
void TestErrorList::largeRunComesInTogether()
{
    MainWindow window;
    FindingSource source(&window);
    window.errorView->sortByColumn(0, Qt::DescendingOrder);
    QStandardItemModel *model = window.errorModel;
    for (int i = 0; i < 100; ++i)
        source.add(QStringLiteral("/s/a.mrc"), i, 0, 1000 + i, 1);
    emit source.runEnded();
    QVector<QStandardItem *> firstItems;
    for (int row = 0; row < 100; ++row)
        firstItems.append(model->item(row, 0));

    for (int i = 0; i < 1000; ++i)
        source.add(QStringLiteral("/s/b.mrc"), i, 0, 2000 + i, 1);
    emit source.runEnded();

    QList<qlonglong> expected;
    for (int i = 0; i < 1000; ++i)
        expected << 2000 + i;
    for (int i = 0; i < 100; ++i)
        expected << 1000 + i;
    QCOMPARE(ids(model, 4), expected);
    for (int row = 0; row < 100; ++row)
        QVERIFY2(firstItems.at(row)->row() - row < 100, qPrintable(QString::number(firstItems.at(row)->row())));
    // The rows of each finding are found where they went.
    emit source.updateErrLine(1005, 50);
    QCOMPARE(model->item(1005, 1)->data(Qt::DisplayRole).toInt(), 50);
    source.withdraw({2003, 1099});
    QCOMPARE(model->rowCount(), 1098);
    QCOMPARE(ids(model, 4).mid(2, 2), (QList<qlonglong>{2002, 2004}));
    QCOMPARE(ids(model, 4).last(), qlonglong(1098));
}

QVector<QStandardItem *> firstItemsOf(const QStandardItemModel *model)
{
    QVector<QStandardItem *> items;
    for (int row = 0; row < model->rowCount(); ++row)
        items.append(model->item(row, 0));
    return items;
}

void TestErrorList::manyScriptsKeepItemsInPlace_data()
{
    QTest::addColumn<int>("column");
    // Each script's rows go above those of the scripts before it.
    QTest::addRow("sorted by file") << 0;
    // The scripts' rows take turns.
    QTest::addRow("sorted by line") << 1;
}

// Scripts with hundreds of findings each, opened one after another and closed
// again: the rows come in and leave at their sorted places, while the items of
// the rows that stay keep their places in the list, or move a few rows at
// most, so that Qt finds each near where it last saw it. Items put in between or moved up by a removal were
// searched for from their old places: closing ten open scripts of 1 MiB, one
// after another, took 2.5 s.
void TestErrorList::manyScriptsKeepItemsInPlace()
{
    QFETCH(int, column);
    MainWindow window;
    FindingSource source(&window);
    window.errorView->sortByColumn(column, Qt::AscendingOrder);
    QStandardItemModel *model = window.errorModel;
    constexpr int scripts = 6;
    constexpr int rows = 300;
    const auto path = [](int script) { return QStringLiteral("/s/%1.mrc").arg(QChar('a' + script)); };
    const auto id = [](int script, int i) { return qlonglong(1000 * (script + 1) + i); };
    for (int script = scripts - 1; script >= 0; --script) {
        const QVector<QStandardItem *> before = firstItemsOf(model);
        for (int i = 0; i < rows; ++i)
            source.add(path(script), 2 * i + script % 2, 0, id(script, i), 1);
        emit source.runEnded();
        // Only the first rows of the run go in between at once, a few rows
        // at most; the rest come in at the end and move to their places.
        for (int row = 0; row < before.size(); ++row)
            QVERIFY2(before.at(row)->row() - row < 100, qPrintable(QString::number(before.at(row)->row() - row)));
    }
    // The rows as they came, sorted stably by the column.
    QList<qlonglong> expected;
    for (int script = scripts - 1; script >= 0; --script) {
        for (int i = 0; i < rows; ++i)
            expected << id(script, i);
    }
    std::stable_sort(expected.begin(), expected.end(), [column](qlonglong a, qlonglong b) {
        const auto key = [column](qlonglong x) { return column == 0 ? x / 1000 : 2 * (x % 1000) + (x / 1000 - 1) % 2; };
        return key(a) < key(b);
    });
    QCOMPARE(ids(model, 4), expected);

    for (int script = 0; script < scripts; ++script) {
        // The current row on one of the closed script's rows goes, as the
        // view moves it, to the row above that row's run, or below it at the top.
        const int current = int(expected.indexOf(id(script, rows / 2)));
        window.errorView->setCurrentIndex(model->index(current, 1));
        int next = current;
        while (next > 0 && expected.at(next) / 1000 == script + 1)
            --next;
        while (expected.at(next) / 1000 == script + 1 && next + 1 < expected.size())
            ++next;
        const qlonglong nextId = script + 1 < scripts ? expected.at(next) : -1;
        const QVector<QStandardItem *> before = firstItemsOf(model);

        emit source.fclosing(QFileInfo(path(script)));

        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](qlonglong x) { return x / 1000 == script + 1; }),
                       expected.end());
        QCOMPARE(ids(model, 4), expected);
        QCOMPARE(firstItemsOf(model), before.mid(0, expected.size()));
        const QModelIndex now = window.errorView->currentIndex();
        QCOMPARE(now.isValid() ? model->item(now.row(), 4)->data(Qt::DisplayRole).toLongLong() : -1, nextId);
    }
}

void TestErrorList::closedFileLeavesInRuns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("currentChanges");
    // Sorted by file, the closed script's rows stand together at the end.
    QTest::addRow("rows together") << 0 << 1;
    // Sorted by line, the two scripts' rows take turns: the current row moves
    // once, onto the kept row above it.
    QTest::addRow("rows apart") << 1 << 1;
}

// The view makes another row current, and lays every row out again, each time
// its current row leaves: a closed script's rows leave in runs of neighbours,
// not one by one, however many findings it has.
void TestErrorList::closedFileLeavesInRuns()
{
    QFETCH(int, column);
    QFETCH(int, currentChanges);
    MainWindow window;
    FindingSource source(&window);
    window.errorView->sortByColumn(column, Qt::AscendingOrder);
    const QString kept = QStringLiteral("/scripts/a.mrc");
    const QString closed = QStringLiteral("/scripts/b.mrc");
    for (int i = 0; i < 40; ++i) {
        source.add(kept, 2 * i, 0, 1000 + i, 1);
        source.add(closed, 2 * i + 1, 0, 2000 + i, 1);
    }
    QStandardItemModel *model = window.errorModel;
    window.errorView->setCurrentIndex(model->index(model->rowCount() - 1, 1));
    QSignalSpy currentChanged(window.errorView->selectionModel(), &QItemSelectionModel::currentChanged);

    emit source.fclosing(QFileInfo(closed));

    QCOMPARE(model->rowCount(), 40);
    QCOMPARE(ids(model, 4).first(), qlonglong(1000));
    QCOMPARE(currentChanged.count(), currentChanges);
}

void TestErrorList::renumbering()
{
    MainWindow window;
    FindingSource source(&window);
    window.errorView->sortByColumn(1, Qt::AscendingOrder);
    const QString a = QStringLiteral("/scripts/a.mrc");
    source.add(a, 3, 0, 30, 3);
    source.add(a, 3, 5, 30, 2); // a second finding of the same line
    source.add(a, 5, 0, 50, 1);
    source.add(a, 3, 1, 30, 12);
    source.add(a, 5, 1, 50, 13);
    QCOMPARE(lines(window.errorModel), (QList<int>{3, 3, 5}));

    emit source.updateErrLine(30, 9);
    // Both rows of the line move; the list is not sorted again until the next row.
    QCOMPARE(lines(window.errorModel), (QList<int>{9, 9, 5}));
    QCOMPARE(ids(window.errorModel, 4), (QList<qlonglong>{30, 30, 50}));
    QCOMPARE(window.messageModel->item(0, 3)->data(Qt::DisplayRole).toLongLong(), 30);
    QCOMPARE(window.messageModel->item(0, 1)->data(Qt::DisplayRole).toInt(), 9);
    QCOMPARE(window.messageModel->item(1, 1)->data(Qt::DisplayRole).toInt(), 5);
    QCOMPARE(window.errorModel->item(0, 1)->data(Qt::DisplayRole).userType(), int(QMetaType::Int));

    emit source.updateErrLine(77, 1); // nobody's id
    QCOMPARE(lines(window.errorModel), (QList<int>{9, 9, 5}));
    QCOMPARE(counts(window), (QStringList{"1", "1", "1"}));

    source.add(a, 7, 0, 70, 1);
    QCOMPARE(lines(window.errorModel), (QList<int>{5, 7, 9, 9}));
}

void TestErrorList::renumberingsReachTheViewOnce_data()
{
    QTest::addColumn<QStringList>("moves"); // "id:line"
    QTest::addColumn<QList<int>>("errorLines");
    QTest::addColumn<QList<int>>("messageLines");
    QTest::addColumn<int>("errorSignals");   // dataChanged of each model once the event loop ran
    QTest::addColumn<int>("messageSignals");

    // Rows: id 10 on line 1 (an error and a message), 20 on line 2, 30 on line 3.
    QTest::addRow("every line moved") << QStringList{"10:4", "20:5", "30:6"} << QList<int>{4, 5, 6} << QList<int>{4}
                                      << 1 << 1;
    QTest::addRow("one line of the errors") << QStringList{"30:9"} << QList<int>{1, 2, 9} << QList<int>{1} << 1 << 0;
    QTest::addRow("moved and back") << QStringList{"20:7", "20:2"} << QList<int>{1, 2, 3} << QList<int>{1} << 1 << 0;
    QTest::addRow("to the lines they show") << QStringList{"10:1", "30:3"} << QList<int>{1, 2, 3} << QList<int>{1}
                                            << 0 << 0;
    QTest::addRow("nobody's id") << QStringList{"77:5"} << QList<int>{1, 2, 3} << QList<int>{1} << 0 << 0;
}

// A change renumbers the rows below it one line after another; the views hear
// of all of them at once, while the rows show the new numbers at once.
void TestErrorList::renumberingsReachTheViewOnce()
{
    QFETCH(QStringList, moves);
    QFETCH(QList<int>, errorLines);
    QFETCH(QList<int>, messageLines);
    QFETCH(int, errorSignals);
    QFETCH(int, messageSignals);

    MainWindow window;
    FindingSource source(&window);
    const QString a = QStringLiteral("/scripts/a.mrc");
    source.add(a, 1, 0, 10, 3);
    source.add(a, 2, 0, 20, 2);
    source.add(a, 3, 0, 30, 1);
    source.add(a, 1, 0, 10, 12);
    QCoreApplication::processEvents();
    QSignalSpy errorSpy(window.errorModel, &QAbstractItemModel::dataChanged);
    QSignalSpy messageSpy(window.messageModel, &QAbstractItemModel::dataChanged);

    for (const QString &move : moves)
        emit source.updateErrLine(move.section(QLatin1Char(':'), 0, 0).toLongLong(),
                                  move.section(QLatin1Char(':'), 1, 1).toInt());
    QCOMPARE(lines(window.errorModel), errorLines);
    QCOMPARE(lines(window.messageModel), messageLines);
    QCOMPARE(errorSpy.count() + messageSpy.count(), 0);

    QCoreApplication::processEvents();
    QCOMPARE(errorSpy.count(), errorSignals);
    QCOMPARE(messageSpy.count(), messageSignals);
    for (QSignalSpy *spy : {&errorSpy, &messageSpy}) {
        if (spy->isEmpty())
            continue;
        // The line column of every row.
        const QModelIndex first = spy->first().at(0).toModelIndex();
        const QModelIndex last = spy->first().at(1).toModelIndex();
        QCOMPARE(first.row(), 0);
        QCOMPARE(last.row(), first.model()->rowCount() - 1);
        QCOMPARE(first.column(), 1);
        QCOMPARE(last.column(), 1);
    }
}

void TestErrorList::numericSorting_data()
{
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<qlonglong>>("sortedIds");

    // Findings: id 1 at line 10 col 2, id 2 at line 9 col 100, id 10000000000 at line 100 col 30.
    const qlonglong big = Q_INT64_C(10000000000);
    QTest::addRow("errors by line") << false << 1 << int(Qt::AscendingOrder) << QList<qlonglong>{2, 1, big};
    QTest::addRow("errors by col") << false << 2 << int(Qt::AscendingOrder) << QList<qlonglong>{1, big, 2};
    QTest::addRow("errors by id down") << false << 4 << int(Qt::DescendingOrder) << QList<qlonglong>{big, 2, 1};
    QTest::addRow("messages by line") << true << 1 << int(Qt::AscendingOrder) << QList<qlonglong>{2, 1, big};
    QTest::addRow("messages by id") << true << 3 << int(Qt::AscendingOrder) << QList<qlonglong>{1, 2, big};
}

void TestErrorList::numericSorting()
{
    QFETCH(bool, message);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<qlonglong>, sortedIds);

    MainWindow window;
    FindingSource source(&window);
    QTreeView *view = message ? window.messageView : window.errorView;
    view->sortByColumn(column, Qt::SortOrder(order));
    const int type = message ? 11 : 3;
    const QString a = QStringLiteral("/scripts/a.mrc");
    source.add(a, 10, 2, 1, type);
    source.add(a, 9, 100, 2, type);
    source.add(a, 100, 30, Q_INT64_C(10000000000), type);
    QCOMPARE(ids(message ? window.messageModel : window.errorModel, message ? 3 : 4), sortedIds);
}

void TestErrorList::copiedText_data()
{
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("copied");

    QTest::addRow("error row") << false << 0 << true << "Copy Error"
                               << "/scripts/a b.mrc 12:4 Event Missing a closing bracket";
    QTest::addRow("message row") << true << 0 << true << "Copy Message" << "/scripts/a b.mrc 3:0 Loaded";
    QTest::addRow("no current row") << false << -1 << true << "Copy Error" << " :  ";
    QTest::addRow("message, no current row") << true << -1 << true << "Copy Message" << " : ";
    QTest::addRow("menu dismissed") << false << 0 << false << "Copy Error" << "untouched";
}

void TestErrorList::copiedText()
{
    QFETCH(bool, message);
    QFETCH(int, currentRow);
    QFETCH(bool, choose);
    QFETCH(QString, entry);
    QFETCH(QString, copied);

    MainWindow window;
    FindingSource source(&window);
    const QString file = QStringLiteral("/scripts/a b.mrc");
    source.add(file, 12, 4, 99, 3, QStringLiteral("Event"), QStringLiteral("Missing a closing bracket"));
    source.add(file, 3, 0, 99, 11, QStringLiteral("Root"), QStringLiteral("Loaded"));
    QTreeView *view = message ? window.messageView : window.errorView;
    view->setCurrentIndex(view->model()->index(currentRow, 0));
    QApplication::clipboard()->setText(QStringLiteral("untouched"));

    const QStringList entries = answerMenu(
        [&] {
            if (message)
                emit window.messageView->customContextMenuRequested(QPoint(4, 4));
            else
                emit window.errorView->customContextMenuRequested(QPoint(4, 4));
        },
        choose);
    QCOMPARE(entries, QStringList{entry});
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestErrorList::menuOnlyOverRows_data()
{
    QTest::addColumn<QList<int>>("types");  // of the findings added
    QTest::addColumn<bool>("errorMenu");    // whether the Error List's menu opens
    QTest::addColumn<bool>("messageMenu");  // whether the Messages list's menu opens

    QTest::addRow("both empty") << QList<int>{} << false << false;
    QTest::addRow("only an error") << QList<int>{3} << true << false;
    QTest::addRow("only an uncounted row") << QList<int>{-2} << true << false;
    QTest::addRow("only a message") << QList<int>{14} << false << true;
    QTest::addRow("both") << QList<int>{16, 1} << true << true;
}

void TestErrorList::menuOnlyOverRows()
{
    QFETCH(QList<int>, types);
    QFETCH(bool, errorMenu);
    QFETCH(bool, messageMenu);

    MainWindow window;
    FindingSource source(&window);
    for (int type : types)
        source.add(QStringLiteral("/scripts/a.mrc"), 1, 0, 5, type);
    const auto opened = [](QTreeView *view) {
        return !answerMenu([&] { emit view->customContextMenuRequested(QPoint(2, 2)); }, false).isEmpty();
    };
    QCOMPARE(opened(window.errorView), errorMenu);
    QCOMPARE(opened(window.messageView), messageMenu);
}

void TestErrorList::jumpToFinding_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("caretLine");   // 0-based
    QTest::addColumn<int>("caretColumn"); // 0-based offset in the line

    QTest::addRow("start of line") << 2 << 0 << 1 << 0;
    QTest::addRow("after the fourth character") << 2 << 4 << 1 << 4;
    QTest::addRow("first line") << 1 << 6 << 0 << 6;
    QTest::addRow("last line") << 4 << 0 << 3 << 0;
    QTest::addRow("at the end of its line") << 3 << 8 << 2 << 8;
    QTest::addRow("past the end of its line") << 3 << 9 << 2 << 8;
    QTest::addRow("far past the end of the last line") << 4 << 40 << 3 << 1;
}

void TestErrorList::jumpToFinding()
{
    QFETCH(int, line);
    QFETCH(int, col);
    QFETCH(int, caretLine);
    QFETCH(int, caretColumn);

    QTabWidget tabs;
    auto *other = new FakeWindow(QStringLiteral("/scripts/other.mrc"));
    auto *target = new FakeWindow(QStringLiteral("/scripts/target.mrc"));
    auto *twin = new FakeWindow(QStringLiteral("/scripts/target.mrc")); // a later window of the same file
    tabs.addTab(other, QStringLiteral("other"));
    tabs.addTab(target, QStringLiteral("target"));
    tabs.addTab(twin, QStringLiteral("twin"));
    tabs.setCurrentWidget(other);
    const QVector<FakeWindow *> windows{other, target, twin};

    goToFindingIn(windows, &tabs, QStringLiteral("/scripts/target.mrc"), line, col);
    QCOMPARE(tabs.currentWidget(), target);
    const QTextCursor caret = target->view->textCursor();
    QCOMPARE(caret.blockNumber(), caretLine);
    QCOMPARE(caret.positionInBlock(), caretColumn);
    QCOMPARE(target->focusWidget(), target->view);
    QCOMPARE(twin->view->textCursor().position(), 0); // only the first window of the file moves

    goToFindingIn(windows, &tabs, QStringLiteral("/scripts/nowhere.mrc"), 1, 0);
    QCOMPARE(tabs.currentWidget(), target);
    QCOMPARE(target->view->textCursor().position(), caret.position());
}

void TestErrorList::jumpMovesBothKinds()
{
    QTabWidget tabs;
    auto *remote = new FakeWindow(QStringLiteral("/scripts/same.mrc"));
    auto *alias = new FakeWindow(QStringLiteral("/scripts/same.mrc"));
    tabs.addTab(alias, QStringLiteral("alias"));
    tabs.addTab(remote, QStringLiteral("remote"));
    // The remote-script windows first, then the alias windows, whatever the first found.
    goToFindingIn(QVector<FakeWindow *>{remote}, &tabs, QStringLiteral("/scripts/same.mrc"), 3, 2);
    goToFindingIn(QVector<FakeWindow *>{alias}, &tabs, QStringLiteral("/scripts/same.mrc"), 3, 2);
    QCOMPARE(tabs.currentWidget(), alias);
    for (FakeWindow *window : {remote, alias}) {
        QCOMPARE(window->view->textCursor().blockNumber(), 2);
        QCOMPARE(window->view->textCursor().positionInBlock(), 2);
    }
}

void TestErrorList::typingKeepsRowsLive()
{
    MainWindow window;
    MslTextEditor view(nullptr);
    view.syntaxer = new MSyntaxer(&view);
    view.syntaxer->fileName = QStringLiteral("/scripts/live.mrc");
    FindingSource::connectTo(view.syntaxer, &window);
    const auto typeAt = [&](int line, int column, const QString &text) {
        QTextCursor c(view.document());
        c.setPosition(view.document()->findBlockByNumber(line).position() + column);
        c.insertText(text);
    };
    const auto rowLines = [&] { return lines(window.errorModel); };

    view.setPlainText(QStringLiteral("; a comment\nalias x {\n  return\n}"));
    QCOMPARE(window.errorModel->rowCount(), 0);

    typeAt(0, 11, QStringLiteral("\nstray"));
    QCOMPARE(window.errorModel->rowCount(), 1);
    QCOMPARE(window.errorModel->item(0, 0)->text(), QStringLiteral("/scripts/live.mrc"));
    QCOMPARE(rowLines(), QList<int>{2});
    QCOMPARE(window.errorModel->item(0, 3)->text(), QStringLiteral("Root"));
    QCOMPARE(window.errorCountLabel->text(), QStringLiteral("1"));
    const qlonglong id = blockId(blockData(view.document()->findBlockByNumber(1)));
    QCOMPARE(window.errorModel->item(0, 4)->data(Qt::DisplayRole).toLongLong(), id);

    typeAt(0, 0, QStringLiteral("; top\n")); // a line above moves the row
    QCOMPARE(window.errorModel->rowCount(), 1);
    QCOMPARE(rowLines(), QList<int>{3});

    typeAt(2, 0, QStringLiteral(";")); // the stray line becomes a comment
    QCOMPARE(window.errorModel->rowCount(), 0);
    QCOMPARE(window.errorCountLabel->text(), QStringLiteral("0"));

    typeAt(2, 0, QStringLiteral("x")); // broken again, then the line goes
    QCOMPARE(window.errorModel->rowCount(), 1);
    QCOMPARE(window.errorCountLabel->text(), QStringLiteral("1"));
    QTextCursor c(view.document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QCOMPARE(window.errorModel->rowCount(), 0);
    QCOMPARE(window.errorCountLabel->text(), QStringLiteral("0"));
    QCOMPARE(window.messageModel->rowCount(), 0);
}

// A "/*" typed on top of a script turns every line below into comment: one
// re-check withdraws every row of its file, which stand between the rows of
// another file in the list's order, and leaves those alone. Taking the "/*"
// back gives the rows a fresh check gives.
// A dialog and a menu opened from their file, each header without its "{":
// one row each, on the header, none for the items below; the brace typed
// back takes its row away.
void TestErrorList::bracelessHeaderListsOneRow()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("panels.mrc"));
    QVERIFY(TestSupport::writeFile(path, "dialog opts\r\n  title \"Options\"\r\n  check \"Greet\", 1, 5 5 60 10\r\n"
                                         "  button \"OK\", 2, 40 40 40 12, ok\r\n}\r\nmenu channel\r\n"
                                         "  Greet:msg # Hello\r\n  .Sub:echo -a sub\r\n}\r\n"));
    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    MdiChildEditor *editor = window.editors.value(0);
    QVERIFY(editor);
    QCOMPARE(lines(window.errorModel), (QList<int>{1, 6}));
    QCOMPARE(counts(window), (QStringList{"0", "1", "1"}));

    QTextCursor c(editor->mainView->document()->findBlockByNumber(0));
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(QStringLiteral(" {"));
    QCOMPARE(lines(window.errorModel), QList<int>{6});
    QCOMPARE(counts(window), (QStringList{"0", "1", "0"}));
}

void TestErrorList::commentingOutWithdrawsItsRows()
{
    MainWindow window;
    window.errorView->sortByColumn(1, Qt::AscendingOrder);
    QString script;
    for (int i = 0; i < 300; ++i)
        script += QStringLiteral("alias a%1 {\n  echo -a %1\n}\nstray line %1\n").arg(i);
    MslTextEditor views[2] = {MslTextEditor(nullptr), MslTextEditor(nullptr)};
    const QString files[2] = {QStringLiteral("/scripts/one.mrc"), QStringLiteral("/scripts/two.mrc")};
    for (int i = 0; i < 2; ++i) {
        views[i].syntaxer = new MSyntaxer(&views[i]);
        views[i].syntaxer->fileName = files[i];
        FindingSource::connectTo(views[i].syntaxer, &window);
        views[i].setPlainText(script);
    }
    const QStringList bothChecked = rowsOf(window.errorModel);
    QCOMPARE(bothChecked.size(), 600);

    QTextCursor top(views[0].document());
    top.insertText(QStringLiteral("/*\n"));
    QCOMPARE(window.errorModel->rowCount(), 300);
    for (int row = 0; row < 300; ++row)
        QCOMPARE(window.errorModel->item(row, 0)->text(), files[1]);
    QCOMPARE(window.errorCountLabel->text(), QStringLiteral("300"));

    top.deletePreviousChar();
    top.deletePreviousChar();
    top.deletePreviousChar();
    // The rows come back after the other file's rows of the same line.
    QStringList rows = rowsOf(window.errorModel);
    QList<int> shownLines = lines(window.errorModel);
    QVERIFY(std::is_sorted(shownLines.begin(), shownLines.end()));
    QStringList expected = bothChecked;
    rows.sort();
    expected.sort();
    QCOMPARE(rows, expected);
    QCOMPARE(window.errorCountLabel->text(), QStringLiteral("600"));
}

void TestErrorList::doubleClickReachesMovedLineInWindow()
{
    QTemporaryDir folder;
    const QString path =
        writeScript(folder, QStringLiteral("jump.mrc"), "; a comment\r\nalias x {\r\n  return\r\n}\r\nstray\r\n");
    QVERIFY(!path.isEmpty());

    MainWindow window;
    auto *editor = new MdiChildEditor(window.tabWidget);
    FindingSource::connectTo(editor->syntaxer(), &window);
    editor->loadFile(QFileInfo(path), false, false);
    window.editors << editor;
    window.tabWidget->addTab(editor, QStringLiteral("jump.mrc"));
    QCOMPARE(window.errorModel->rowCount(), 1);

    // Two lines above move the finding from line 5 to line 7.
    QTextCursor top(editor->currentEditor()->document());
    top.insertText(QStringLiteral("; one\n; two\n"));
    QCOMPARE(lines(window.errorModel), QList<int>{7});

    const QModelIndex row = window.errorModel->index(0, 0);
    QVERIFY(QMetaObject::invokeMethod(&window, "debugDClick", Q_ARG(QModelIndex, row)));
    const QTextCursor caret = editor->currentEditor()->textCursor();
    QCOMPARE(caret.blockNumber() + 1, 7);
    QCOMPARE(caret.positionInBlock(), window.errorModel->index(0, 2).data().toInt());
    QCOMPARE(window.tabWidget->currentWidget(), editor);
}

// An identifier still open at the end of its line is reported past that end;
// going to it puts the caret at the end of the line, not on the next one.
void TestErrorList::findingPastLineEndStaysOnItsLine()
{
    QTemporaryDir folder;
    const QString path =
        writeScript(folder, QStringLiteral("open.mrc"), "alias x {\r\n  echo $foo(a, $bar(b\r\n  return\r\n}\r\n");
    QVERIFY(!path.isEmpty());

    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    MdiChildEditor *editor = window.editors.value(0);
    QVERIFY(editor);
    const QString line = QStringLiteral("  echo $foo(a, $bar(b");
    int row = -1;
    for (int r = 0; r < window.errorModel->rowCount(); ++r) {
        if (window.errorModel->index(r, 1).data().toInt() == 2
            && window.errorModel->index(r, 2).data().toInt() > line.size())
            row = r;
    }
    QVERIFY2(row >= 0, "no finding past the end of line 2");

    QVERIFY(QMetaObject::invokeMethod(&window, "debugDClick", Q_ARG(QModelIndex, window.errorModel->index(row, 0))));
    const QTextCursor caret = editor->currentEditor()->textCursor();
    QCOMPARE(caret.blockNumber() + 1, 2);
    QCOMPARE(caret.positionInBlock(), line.size());
}

// The finding's column counts the characters of its line as the checker and
// the status bar do, a surrogate pair or an accented letter as two: the jump
// lands on the finding, not past it.
void TestErrorList::doubleClickLandsOnFindingAfterWideCharacters()
{
    QTemporaryDir folder;
    const QString path = writeScript(folder, QStringLiteral("wide.mrc"),
                                     QStringLiteral("alias x {\r\n  echo \U0001F600 e\u0301 $len(a,b,c)\r\n}\r\n").toUtf8());
    QVERIFY(!path.isEmpty());

    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    MdiChildEditor *editor = window.editors.value(0);
    QVERIFY(editor);
    QCOMPARE(window.errorModel->rowCount(), 1);
    const QModelIndex row = window.errorModel->index(0, 0);
    QVERIFY(QMetaObject::invokeMethod(&window, "debugDClick", Q_ARG(QModelIndex, row)));
    const QTextCursor caret = editor->currentEditor()->textCursor();
    QCOMPARE(caret.blockNumber(), 1);
    QCOMPARE(caret.positionInBlock(), window.errorModel->index(0, 2).data().toInt());
    QVERIFY(caret.block().text().leftRef(caret.positionInBlock()).contains(QStringLiteral("e\u0301 $len(")));
    editor->mainView->document()->setModified(false);
}

// A finding too long for its one-line row is cut short there; its tooltip
// holds the whole text. One that fits gets none.
void TestErrorList::cutFindingShowsWholeTextAsTip()
{
    QTemporaryDir folder;
    const QString path =
        writeScript(folder, QStringLiteral("tips.mrc"), "stray words at the root\r\nalias y { echo $left(1) }\r\n");
    QVERIFY(!path.isEmpty());

    MainWindow window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openScriptFile(QFileInfo(path), false, 0);
    QTreeView *view = window.errorView;
    QCOMPARE(window.errorModel->rowCount(), 2);
    view->header()->resizeSection(5, 300);
    // The one that fits first: a tip hidden lingers for a moment.
    for (int row : {1, 0}) {
        const QModelIndex cell = window.errorModel->index(row, 5);
        const QString text = cell.data().toString();
        const bool longText = view->fontMetrics().horizontalAdvance(text) > view->visualRect(cell).width();
        QVERIFY2(longText == text.startsWith(QLatin1String("Invalid code")), qPrintable(text));
        const QPoint at = view->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &help);
        QCOMPARE(QToolTip::isVisible(), longText);
        if (longText)
            QCOMPARE(QToolTip::text(), text);
    }
    QToolTip::hideText();
}

void TestErrorList::returnKeyGoesToFinding_data()
{
    QTest::addColumn<bool>("messages");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Return in the Error List") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("Enter in the Error List") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::addRow("Return in the Messages list") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
}

// A user of the keyboard, in a list with the focus, presses Return on the
// current row: the caret goes to the finding, as a double click takes it.
void TestErrorList::returnKeyGoesToFinding()
{
    QFETCH(bool, messages);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("keys.mrc"));
    QVERIFY(TestSupport::writeFile(path, "; a comment\r\nalias x {\r\n  return\r\n}\r\nstray\r\n"));

    MainWindow window;
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.openScriptFile(QFileInfo(path), false, 0);
    MdiChildEditor *editor = window.editors.value(0);
    QVERIFY(editor);
    FindingSource source(&window);
    source.add(QFileInfo(path).absoluteFilePath(), 3, 2, 77, 10);
    QTreeView *view = messages ? window.messageView : window.errorView;
    const QStandardItemModel *model = messages ? window.messageModel : window.errorModel;
    QCOMPARE(model->rowCount(), 1);
    const int line = model->index(0, 1).data().toInt();
    const int col = model->index(0, 2).data().toInt();
    QCOMPARE(line, messages ? 3 : 5);
    window.reportTabs->setCurrentWidget(view);
    view->setFocus();
    view->setCurrentIndex(model->index(0, 0));
    QCOMPARE(editor->currentEditor()->textCursor().blockNumber(), 0);

    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QTextCursor caret = editor->currentEditor()->textCursor();
    QCOMPARE(caret.blockNumber() + 1, line);
    QCOMPARE(caret.positionInBlock(), col);
    QCOMPARE(QApplication::focusWidget(), editor->currentEditor());
}

// Steps: "+file:line:col:id:type" adds a finding, "~id:line" renumbers,
// "-id,id,..." withdraws in one run, "xfile" closes a file, "<id" withdraws
// within a run that goes on (as a re-check does before it adds the line's rows
// anew) and "." ends that run. The files are /s/<file>.mrc. The lists are
// compared after every step but inside a run.
void TestErrorList::rowsAsTheWalkLeavesThem_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("steps");

    const QStringList mixed{"+a:3:0:30:3", "+a:3:5:30:2", "+b:3:1:31:1", "+a:5:0:50:12", "+b:1:2:11:3",
                            "+a:1:4:10:1", "+b:9:0:90:14", "+a:3:2:30:3"};
    const QStringList lineShifts{"~30:4", "~50:6", "~10:2", "~90:9", "~31:3", "+a:7:0:70:2", "~11:8",
                                 "+b:2:0:20:1", "-30", "~70:1", "+a:1:0:15:3"};
    const QStringList withdrawals{"-31", "-77", "~77:5", "xb", "+b:4:0:40:2", "-50", "xc", "xa"};
    // Rows apart and side by side, of both lists, leaving in one run.
    const QStringList withdrawnTogether{"-30,90,11", "+a:2:0:21:3", "+a:2:0:22:3", "-20,15,77,21,10", "-22,50,31,70"};
    // Lines checked again in one run: most rows come back as they were, some
    // change, one comes and goes within the run, a renumbering meets the run.
    const QStringList checkedAgain{"<30", "+a:3:0:30:3", "+a:3:5:30:2", "<11", "+b:1:2:11:3", "<90", "<10",
                                   "+a:1:4:10:1", "+b:9:0:90:14", "<50", "+a:5:0:50:12", "<50", "<31",
                                   "+b:3:1:31:2", ".", "<30", "+a:3:0:30:3", "~90:2", "+a:8:0:80:1", "."};
    const struct {
        const char *name;
        int column;
        Qt::SortOrder order;
    } sorts[] = {
        {"default order", -2, Qt::AscendingOrder}, {"line up", 1, Qt::AscendingOrder},
        {"line down", 1, Qt::DescendingOrder},    {"col up", 2, Qt::AscendingOrder},
        {"file up", 0, Qt::AscendingOrder},       {"id down", 4, Qt::DescendingOrder},
    };
    for (const auto &sort : sorts) {
        QTest::addRow("%s: adds", sort.name) << sort.column << int(sort.order) << mixed;
        QTest::addRow("%s: renumbered between adds", sort.name)
            << sort.column << int(sort.order) << mixed + lineShifts;
        QTest::addRow("%s: withdrawn and closed", sort.name)
            << sort.column << int(sort.order) << mixed + lineShifts + withdrawals;
        QTest::addRow("%s: withdrawn together", sort.name)
            << sort.column << int(sort.order) << mixed + lineShifts + withdrawnTogether;
        QTest::addRow("%s: checked again", sort.name) << sort.column << int(sort.order) << mixed + checkedAgain;
        QTest::addRow("%s: renumbered, then checked again", sort.name)
            << sort.column << int(sort.order) << mixed + lineShifts + checkedAgain;
    }
}

void TestErrorList::rowsAsTheWalkLeavesThem()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, steps);

    MainWindow window;
    FindingSource source(&window);
    if (column >= 0) {
        window.errorView->sortByColumn(column, Qt::SortOrder(order));
        window.messageView->sortByColumn(qMin(column, 3), Qt::SortOrder(order));
    }
    WalkedLists walked;
    const auto sortOf = [](QTreeView *view) {
        return std::pair{view->header()->sortIndicatorSection(), view->header()->sortIndicatorOrder()};
    };
    const auto file = [](const QString &name) { return QStringLiteral("/s/%1.mrc").arg(name); };
    bool inRun = false;
    for (const QString &step : steps) {
        const QStringList f = step.mid(1).split(QLatin1Char(':'));
        switch (step.at(0).toLatin1()) {
        case '+': {
            const int type = f[4].toInt();
            const auto [c, o] = sortOf(type < 10 ? window.errorView : window.messageView);
            source.add(file(f[0]), f[1].toInt(), f[2].toInt(), f[3].toLongLong(), type);
            walked.add(file(f[0]), f[1].toInt(), f[2].toInt(), f[3].toLongLong(), type, c, o);
            break;
        }
        case '~':
            emit source.updateErrLine(f[0].toLongLong(), f[1].toInt());
            walked.renumber(f[0].toLongLong(), f[1].toInt());
            break;
        case '-': {
            QList<qlonglong> ids;
            for (const QString &id : f[0].split(QLatin1Char(','))) {
                ids << id.toLongLong();
                walked.remove(-1, id.toLongLong());
            }
            source.withdraw(ids);
            break;
        }
        case '<':
            emit source.removeErrLine(f[0].toLongLong());
            walked.remove(-1, f[0].toLongLong());
            inRun = true;
            break;
        case '.':
            emit source.runEnded();
            inRun = false;
            break;
        default:
            emit source.fclosing(QFileInfo(file(f[0])));
            walked.remove(0, file(f[0]));
            break;
        }
        if (inRun)
            continue;
        QCOMPARE(rowsOf(window.errorModel), rowsOf(&walked.errors));
        QCOMPARE(rowsOf(window.messageModel), rowsOf(&walked.messages));
        QCOMPARE(counts(window), walked.counts());
    }
}

void TestErrorList::themeRefreshKeepsRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addRow("default order") << -1 << int(Qt::AscendingOrder);
    QTest::addRow("file up") << 0 << int(Qt::AscendingOrder);
    QTest::addRow("line up") << 1 << int(Qt::AscendingOrder);
    QTest::addRow("line down") << 1 << int(Qt::DescendingOrder);
}

// The options' OK checks every open script again: its rows leave and come
// back, and the list ends as it was. (The second script's findings lie one
// line lower, so that no two rows of the two files sort as equals: rows that
// come back go behind their equals.)
void TestErrorList::themeRefreshKeepsRows()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QTemporaryDir folder;
    QString script;
    for (int i = 0; i < 12; ++i)
        script += QStringLiteral("alias a%1 {\n  echo $len(a,b) $mid(x)\n  return\n}\nalias b%1 echo $gettok(a,b)\n")
                      .arg(i);
    MainWindow window;
    for (const QString &text : {script, QStringLiteral("; lower\n") + script}) {
        const QString path = folder.filePath(QStringLiteral("%1.mrc").arg(text.size()));
        QVERIFY(TestSupport::writeFile(path, text.toUtf8()));
        window.openScriptFile(QFileInfo(path), false, 0);
    }
    QApplication::processEvents();
    if (column >= 0)
        window.errorView->sortByColumn(column, Qt::SortOrder(order));
    const QStringList before = rowsOf(window.errorModel);
    const QStringList countsBefore = counts(window);
    QCOMPARE(before.size(), 72);

    window.refreshEditors();
    QCOMPARE(rowsOf(window.errorModel), before);
    QCOMPARE(counts(window), countsBefore);
    // Again, now that the rows came in anew.
    window.refreshEditors();
    QApplication::processEvents();
    QCOMPARE(rowsOf(window.errorModel), before);
}

// The same file in a remote-script and an alias window: each window's rows live
// by its own lines; closing one leaves the other's rows, closing both empties the list.
void TestErrorList::twoWindowsOnOnePath()
{
    QTemporaryDir folder;
    const QString path = writeScript(folder, QStringLiteral("both.mrc"), "stray one\r\nx {\r\n  rem old\r\n}\r\n");
    QVERIFY(!path.isEmpty());

    MainWindow window;
    window.openScriptFile(QFileInfo(path), false, 0);
    window.openAliasFile(QFileInfo(path), false, 0);
    QCOMPARE(window.editors.size(), 1);
    QCOMPARE(window.aliasEditors.size(), 1);
    const int rowsOfBoth = window.errorModel->rowCount();
    QVERIFY(rowsOfBoth >= 2);

    // Two lines typed above in the alias window move only that window's rows.
    MslTextEditor *aliasView = window.aliasEditors.first()->currentEditor();
    QTextCursor(aliasView->document()).insertText(QStringLiteral("; a\n; b\n"));
    QCOMPARE(window.errorModel->rowCount(), rowsOfBoth);
    int moved = 0;
    for (int row = 0; row < window.errorModel->rowCount(); ++row) {
        const qlonglong id = window.errorModel->item(row, 4)->data(Qt::DisplayRole).toLongLong();
        const int line = window.errorModel->item(row, 1)->data(Qt::DisplayRole).toInt();
        for (QTextBlock b = aliasView->document()->begin(); b.isValid(); b = b.next()) {
            if (blockData(b) && blockId(blockData(b)) == id) {
                QCOMPARE(line, b.blockNumber() + 1);
                ++moved;
            }
        }
    }
    QVERIFY(moved > 0);
    QVERIFY(moved < rowsOfBoth);

    // The jump goes to the alias window's moved line as well.
    for (int row = 0; row < window.errorModel->rowCount(); ++row) {
        QVERIFY(QMetaObject::invokeMethod(&window, "debugDClick", Q_ARG(QModelIndex, window.errorModel->index(row, 0))));
        QCOMPARE(aliasView->textCursor().blockNumber() + 1, window.errorModel->item(row, 1)->data(Qt::DisplayRole).toInt());
    }

    delete window.aliasEditors.first();
    QCOMPARE(window.aliasEditors.size(), 0);
    QCOMPARE(window.errorModel->rowCount(), rowsOfBoth - moved);
    delete window.editors.first();
    QCOMPARE(window.errorModel->rowCount(), 0);
    QCOMPARE(counts(window), (QStringList{"0", "0", "0"}));
}

// The rows of a line carry the path of the window that checked it.
QStringList filesOfWindowRows(const QStandardItemModel *model, const MslTextEditor *view)
{
    QSet<qlonglong> ids;
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
        if (const MBlockData *data = blockData(b))
            ids << blockId(data);
    }
    QStringList files;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (ids.contains(model->item(row, 4)->data(Qt::DisplayRole).toLongLong()))
            files << model->item(row, 0)->text();
    }
    return files;
}

// A window saved under a new name: its rows show the new name, a double-click
// on them reaches it, and closing it takes them away; a second window still on
// the old name keeps its rows as they were.
void TestErrorList::rowsFollowSaveAs_data()
{
    QTest::addColumn<bool>("aliasWindow");
    QTest::addColumn<bool>("otherWindowOnOldName");
    QTest::newRow("remote script") << false << false;
    QTest::newRow("alias file") << true << false;
    QTest::newRow("remote script beside an alias window") << false << true;
    QTest::newRow("alias file beside a remote-script window") << true << true;
}

void TestErrorList::rowsFollowSaveAs()
{
    QFETCH(bool, aliasWindow);
    QFETCH(bool, otherWindowOnOldName);

    QTemporaryDir folder;
    const QString oldPath = QFileInfo(folder.filePath(QStringLiteral("old.mrc"))).absoluteFilePath();
    const QString newPath = QFileInfo(folder.filePath(QStringLiteral("new.mrc"))).absoluteFilePath();
    QFile file(oldPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("stray one\r\nx {\r\n  rem old\r\n}\r\n");
    file.close();

    MainWindow window;
    DialogScript script;
    if (otherWindowOnOldName) {
        if (aliasWindow)
            window.openScriptFile(QFileInfo(oldPath), false, 0);
        else
            window.openAliasFile(QFileInfo(oldPath), false, 0);
    }
    const int otherRows = window.errorModel->rowCount();
    const QStringList otherCounts = counts(window);
    QWidget *renamed = nullptr;
    MslTextEditor *view = nullptr;
    if (aliasWindow) {
        window.openAliasFile(QFileInfo(oldPath), false, 0);
        renamed = window.aliasEditors.last();
        view = window.aliasEditors.last()->currentEditor();
    } else {
        window.openScriptFile(QFileInfo(oldPath), false, 0);
        renamed = window.editors.last();
        view = window.editors.last()->currentEditor();
    }
    QVERIFY(window.errorModel->rowCount() > otherRows);

    script.answerFile(newPath);
    const bool saved = aliasWindow ? window.aliasEditors.last()->saveFileClicked(true)
                                   : window.editors.last()->saveFileClicked(true);
    QVERIFY(saved);
    const QStringList files = filesOfWindowRows(window.errorModel, view);
    QCOMPARE(files.count(newPath), files.size());
    QVERIFY(!files.isEmpty());

    // Every row of the renamed window takes the caret there.
    for (int row = 0; row < window.errorModel->rowCount(); ++row) {
        if (window.errorModel->item(row, 0)->text() != newPath)
            continue;
        view->setTextCursor(QTextCursor(view->document()));
        window.tabWidget->setCurrentIndex(0);
        QVERIFY(QMetaObject::invokeMethod(&window, "debugDClick", Q_ARG(QModelIndex, window.errorModel->index(row, 0))));
        QCOMPARE(window.tabWidget->currentWidget(), renamed);
        QCOMPARE(view->textCursor().blockNumber() + 1, window.errorModel->item(row, 1)->data(Qt::DisplayRole).toInt());
    }

    delete renamed;
    QCOMPARE(window.errorModel->rowCount(), otherRows);
    QCOMPARE(counts(window), otherCounts);
    for (int row = 0; row < window.errorModel->rowCount(); ++row)
        QCOMPARE(window.errorModel->item(row, 0)->text(), oldPath);
}

PENDRA_TEST_MAIN(TestErrorList)
#include "tst_errorlist.moc"
