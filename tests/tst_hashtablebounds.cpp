// What a stand-in mIRC answers as a count can neither make the hash-table
// model hold more rows than a view can lay out nor keep the viewer and the
// model asking without end: counts that are negative, not numbers or far above
// the link's loop bound, for "$hget(0)", the recount and the free-name search.
//
// The odd answers come from the stand-in's "answers", which stand in for the
// value of an identifier call.

#include "configstore.h"
#include "hashtablelistmodel.h"
#include "mdihashtableviewer.h"
#include "mirclink.h"
#include "standindesktop.h"
#include "testsupport.h"

#include <QComboBox>
#include <QJsonArray>
#include <QRegularExpression>

#include <limits>
#include <memory>

namespace {

QJsonObject tableState(const QStringList &tables, const QJsonObject &answers)
{
    QJsonArray array;
    for (const QString &name : tables)
        array.append(StandinProcess::table(name, {"a=1"}));
    return {{"tables", array}, {"answers", answers}};
}

} // namespace

class TestHashTableBounds : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void itemCounts_data();
    void itemCounts();
    void tableCounts_data();
    void tableCounts();
    void freeNameSearch();
};

void TestHashTableBounds::cleanup()
{
    peerTimeoutMs = peerTimeoutDefault;
}

void TestHashTableBounds::itemCounts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("rows");

    QTest::addRow("negative") << "-5" << 0;
    QTest::addRow("not a number") << "many" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("beyond int") << "99999999999" << 0;
    QTest::addRow("far above the bound") << "2147483647" << HashTableListModel::MaxItems;
    QTest::addRow("more than there are") << "12" << 12;
}

void TestHashTableBounds::itemCounts()
{
    QFETCH(QString, answer);
    QFETCH(int, rows);
    StandinDesktop desktop;
    StandinProcess *mirc = desktop.add("mirc", tableState({"t"}, {{"$hget(t, 0).item", answer}}));
    QVERIFY(desktop.start());
    HashTableListModel model(nullptr);
    model.setTable(QStringLiteral("t"), mirc->hwnd);
    QCOMPARE(model.rowCount(), rows);
    QVERIFY(qint64(model.rowCount()) * HashTableListModel::ViewRowHeight <= std::numeric_limits<int>::max());
    model.refresh();
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(mirc->evaluated().filter(QStringLiteral("$hget(t, 0).item")).size(), 2);
    // A row beyond the real items is empty, as mIRC answers it.
    if (rows > 1)
        QCOMPARE(model.index(rows - 1, 0).data(), QVariant(QString()));
}

void TestHashTableBounds::tableCounts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("nameQueries");

    QTest::addRow("negative") << "-1" << 0;
    QTest::addRow("not a number") << "x" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("two") << "2" << 2;
    QTest::addRow("far above the bound") << "2147483647" << int(MircLink::MaxListedFiles);
}

// An odd "$hget(0)" of one instance keeps the others listed.
void TestHashTableBounds::tableCounts()
{
    QFETCH(QString, count);
    QFETCH(int, nameQueries);
    // An instance's list also ends when it has taken one wait's time: made
    // long here, so that the count's bound is the one that ends it.
    peerTimeoutMs = 60000;
    StandinDesktop desktop;
    QJsonObject odd = tableState({"t", "u"}, {{"$hget(0)", count}});
    odd.insert("aliases", QJsonObject{{"pendra_get_name", "Odd"}});
    StandinProcess *oddMirc = desktop.add("odd", odd);
    QJsonObject fine = tableState({"f"}, {});
    fine.insert("aliases", QJsonObject{{"pendra_get_name", "Fine"}});
    desktop.add("fine", fine);
    QVERIFY(desktop.start());
    MdiHashTableViewer viewer(nullptr);

    QStringList expected{"Select An Existing Table"};
    if (nameQueries > 0)
        expected << "t (Odd)" << "u (Odd)";
    expected << "f (Fine)";
    QStringList texts;
    for (int i = 0; i < viewer.tableChooser->count(); ++i)
        texts << viewer.tableChooser->itemText(i);
    QCOMPARE(texts, expected);
    const QRegularExpression tableName(QStringLiteral("^\\$hget\\([1-9]\\d*\\)$"));
    QCOMPARE(oddMirc->evaluated().filter(tableName).size(), nameQueries);
}

// A mIRC that answers every free-name query is asked no more often than the
// link's loop bound allows, and nothing is added.
void TestHashTableBounds::freeNameSearch()
{
    StandinDesktop desktop;
    StandinProcess *mirc = desktop.add("mirc", tableState({"t"}, {{"$hfind(t, new_item_*)", "taken"}}));
    QVERIFY(desktop.start());
    HashTableListModel model(nullptr);
    model.setTable(QStringLiteral("t"), mirc->hwnd);
    QVERIFY(!model.addNewItem().isValid());
    const QStringList freeNames = mirc->evaluated().filter(QStringLiteral("$hfind(t, new_item_"));
    QCOMPARE(freeNames.size(), int(MircLink::MaxListedFiles));
    QCOMPARE(freeNames.last(), QStringLiteral("$hfind(t, new_item_%1)").arg(MircLink::MaxListedFiles));
    QCOMPARE(mirc->commands(), QStringList());
    QCOMPARE(mirc->tableItems(QStringLiteral("t")), QStringList{"a=1"});
}

PENDRA_TEST_MAIN(TestHashTableBounds)
#include "tst_hashtablebounds.moc"
