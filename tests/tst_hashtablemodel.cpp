// The hash-table model against a real stand-in mIRC process: after each step,
// the table the stand-in reports and the exact texts it was sent.
//
// "Gone" items are deleted behind the model's back, as another script in the
// same mIRC would, by a command the test itself sends to the stand-in.

#include "hashtablelistmodel.h"
#include "mirccommandtext.h"
#include "mirclink.h"
#include "standindesktop.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

namespace {

QJsonObject tableState(const QString &name, const QStringList &items)
{
    return {{"tables", QJsonArray{StandinProcess::table(name, items)}}};
}

// The edits the model says it did not send, and why.
struct Refusals
{
    // Each spy counts only what its signal emits after construction. The tests therefore build a
    // Refusals after start() and after any deleteLastBehindTheBack(), so it sees only the edit
    // under test.
    explicit Refusals(HashTableListModel *model)
        : unnamable(model, &HashTableListModel::keyUnnamable),
          caseOnly(model, &HashTableListModel::caseOnlyRename),
          altered(model, &HashTableListModel::valueAltered)
    {
    }
    // "unnamable", "case", "altered" or "" for none; several read joined by "+".
    QString told() const
    {
        // Signals are listed in a fixed order (unnamable, then case, then altered), whatever order
        // they were emitted in. Each emission adds one word, so two unnamable refusals read
        // "unnamable+unnamable".
        QStringList said;
        for (const auto &[spy, name] : {std::pair<const QSignalSpy *, const char *>{&unnamable, "unnamable"},
                                        {&caseOnly, "case"},
                                        {&altered, "altered"}}) {
            for (int i = 0; i < spy->size(); ++i)
                said << QLatin1String(name);
        }
        // With no emissions the list is empty and join gives an empty string, which is what the
        // rows' "" expects.
        return said.join(QLatin1Char('+'));
    }

    // The spies are public so a test can read a signal's arguments as well as its count, as
    // rename() does with caseOnly and setValue() with altered.
    QSignalSpy unnamable;
    QSignalSpy caseOnly;
    QSignalSpy altered;
};

} // namespace

class TestHashTableModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cellsAndHeaders();
    void tableWithCommas();
    void tableNamesInLiteralForm_data();
    void tableNamesInLiteralForm();
    void rename_data();
    void rename();
    void setValue_data();
    void setValue();
    void roundTrip_data();
    void roundTrip();
    void addItem_data();
    void addItem();
    void addNewItem_data();
    void addNewItem();
    void removeItems_data();
    void removeItems();

private:
    // One stand-in with this state, its table `name` shown by a fresh model.
    void start(QJsonObject state, const QString &name = QStringLiteral("t"));
    // Deletes the table's last item as another script would.
    void deleteLastBehindTheBack();
    // From here on sent() and asked() start afresh.
    void mark();
    QStringList sent() const { return mirc->commands().mid(commandMark); }
    // The same slice for evaluated identifier texts, so one test step can be compared on its own.
    QStringList asked() const { return mirc->evaluated().mid(evaluationMark); }
    // The items of the table as the stand-in reports them, "key=value".
    QStringList items(const QString &name = QStringLiteral("t")) const { return mirc->tableItems(name); }

    std::unique_ptr<StandinDesktop> desktop;
    // Set by start() from desktop->add(); used only while desktop is alive. cleanup() does not
    // reset it.
    StandinProcess *mirc = nullptr;
    std::unique_ptr<HashTableListModel> model;
    // Counts modelReset. It is created after setTable(), so only resets caused by the step under
    // test are counted.
    std::unique_ptr<QSignalSpy> resets;
    int commandMark = 0;
    int evaluationMark = 0;
};

void TestHashTableModel::cleanup()
{
    resets.reset();
    model.reset();
    desktop.reset();
}

// The state is taken by value and handed on as it is. Callers build it with tableState() and may
// add keys to it first.
void TestHashTableModel::start(QJsonObject state, const QString &name)
{
    desktop = std::make_unique<StandinDesktop>();
    mirc = desktop->add(QStringLiteral("mirc"), state);
    QVERIFY(desktop->start());
    model = std::make_unique<HashTableListModel>(nullptr);
    model->setTable(name, mirc->hwnd);
    resets = std::make_unique<QSignalSpy>(model.get(), &QAbstractItemModel::modelReset);
    // For example, in cellsAndHeaders asked() then holds only the two cell queries, not the
    // "$hget(t, 0).item" that setTable sent.
    mark();
}

// The model is not told of the deletion, so its row count still includes the deleted item. Its
// last row then points one past the items mIRC holds.
void TestHashTableModel::deleteLastBehindTheBack()
{
    const QStringList before = items();
    QVERIFY(!before.isEmpty());
    // The key is the text before the first '=', so "c=3" yields "/hdel t c". The command goes
    // through the link directly and is not in literal form, which suits only plain keys like those
    // of the "abc" rows. It also shows up in commands(), so callers mark() afterwards.
    desktop->link()->command(mirc->hwnd, QStringLiteral("/hdel t ") + before.last().section(QLatin1Char('='), 0, 0));
    // Checks that exactly the last item went and that the others kept their order.
    QCOMPARE(items(), before.mid(0, before.size() - 1));
}

void TestHashTableModel::mark()
{
    // Recording the current sizes makes sent() and asked() return only what comes after this
    // point.
    commandMark = mirc->commands().size();
    evaluationMark = mirc->evaluated().size();
}

void TestHashTableModel::cellsAndHeaders()
{
    HashTableListModel unset(nullptr);
    QCOMPARE(unset.rowCount(), 0);
    QCOMPARE(unset.tableName(), QString());

    start(tableState("t", {"a=1", "b=two words"}));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->tableName(), QStringLiteral("t"));
    QCOMPARE(model->index(0, 0).data(), QVariant(QStringLiteral("a")));
    QCOMPARE(model->index(1, 1).data(Qt::EditRole), QVariant(QStringLiteral("two words")));
    // Cells are read on demand, one query per cell read. Column 0 asks ".item" and column 1 asks
    // ".data", with mIRC's 1-based index: row 1, column 1 becomes "$hget(t,2).data". These cell
    // queries have no space after the comma, unlike the count and the edit texts.
    QCOMPARE(asked(), (QStringList{"$hget(t,1).item", "$hget(t,2).data"}));

    // Other roles and cells of other models give nothing and ask nothing.
    mark();
    // Only there to produce valid indexes that belong to another model.
    QStandardItemModel other(5, 5);
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole), QVariant());
    QCOMPARE(model->index(0, 1).data(Qt::DecorationRole), QVariant());
    QCOMPARE(model->data(other.index(1, 1)), QVariant());
    QCOMPARE(model->data(QModelIndex()), QVariant());
    QVERIFY(!model->setData(other.index(1, 1), QStringLiteral("x")));
    QCOMPARE(asked(), QStringList());
    QCOMPARE(sent(), QStringList());

    QCOMPARE(model->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Key")));
    QCOMPARE(model->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Value")));
    // Vertical headers are 1-based row numbers for any section: 41 gives "42" even though the
    // table has two rows.
    QCOMPARE(model->headerData(0, Qt::Vertical), QVariant(QStringLiteral("1")));
    QCOMPARE(model->headerData(41, Qt::Vertical), QVariant(QStringLiteral("42")));
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    // Every valid cell, key or value, is editable.
    QCOMPARE(model->flags(model->index(1, 1)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);

    // A refresh counts again and resets.
    mark();
    // A refresh asks the count again, in the spaced form, and resets views once; the cells are
    // asked again only when next read.
    model->refresh();
    QCOMPARE(asked(), QStringList{"$hget(t, 0).item"});
    QCOMPARE(resets->size(), 1);
}

void TestHashTableModel::tableWithCommas()
{
    start(tableState("a,b", {"k=v", "l=w"}), QStringLiteral("a,b"));
    // A comma in the name would split mIRC's arguments, so the name is kept in the $+ form with
    // the comma as $chr(44).
    QCOMPARE(model->tableName(), QStringLiteral("$+(a,$chr(44),b)"));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 1).data(), QVariant(QStringLiteral("w")));
    // Only the cell actually read is asked; the row count came from setTable before the mark.
    QCOMPARE(asked(), QStringList{"$hget($+(a,$chr(44),b),2).data"});
    model->addItem(QStringLiteral("m"));
    QCOMPARE(sent(), QStringList{"//!.hadd $+(a,$chr(44),b) m"});
    // A newly added item has an empty value, shown as "m=".
    QCOMPARE(items(QStringLiteral("a,b")), (QStringList{"k=v", "l=w", "m="}));
}

void TestHashTableModel::tableNamesInLiteralForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("literal");
    // Names beginning with '$' or '%', or holding '|', are also sent with those characters as $chr
    // codes. That way mIRC never evaluates the name.
    QTest::addRow("identifier") << "$mircdir" << "$+($chr(36),mircdir)";
    QTest::addRow("pipe") << "a|b" << "$+(a,$chr(124),b)";
    QTest::addRow("variable") << "%t" << "$+($chr(37),t)";
}

// A table name reaches mIRC as exactly that text, in queries and in commands.
void TestHashTableModel::tableNamesInLiteralForm()
{
    QFETCH(QString, name);
    QFETCH(QString, literal);
    start(tableState(name, {"k=v", "l=w"}), name);
    QCOMPARE(model->tableName(), literal);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 0).data(), QVariant(QStringLiteral("l")));
    QCOMPARE(model->index(1, 1).data(), QVariant(QStringLiteral("w")));
    // One query per cell read, both for the 1-based item 2.
    QCOMPARE(asked(), (QStringList{"$hget(" + literal + ",2).item", "$hget(" + literal + ",2).data"}));
    model->addItem(QStringLiteral("m"));
    // The key is not written into the command. mIRC finds it itself through "$hget(..., 1).item",
    // so only the value is sent.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("x")));
    // After the addItem the table is k, l, m, so row 1 deletes "l".
    model->removeItems({1});
    QCOMPARE(sent(), (QStringList{"//!.hadd " + literal + " m", "//!.hadd " + literal + " $hget(" + literal + ", 1).item x",
                                  "//!.hdel " + literal + " l"}));
    QCOMPARE(items(name), (QStringList{"k=x", "m="}));
}

void TestHashTableModel::rename_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("unanswered");
    QTest::addColumn<bool>("lastGone");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("told"); // the refusal signalled, if any

    const QStringList abc{"a=1", "b=2", "c=3"};
    QTest::addRow("plain") << abc << QStringList() << false << 0 << "x"
                           << QStringList{"$hget(t, 1).item", "$hfind(t, x)"}
                           << QStringList{"//!.hadd t x $hget(t, 1).data", "//!.hdel t a"}
                           << QStringList{"b=2", "c=3", "x=1"} << "";
    // Each space becomes one underscore, so two spaces give two: "new  key" becomes "new__key".
    QTest::addRow("spaces become underscores")
        << abc << QStringList() << false << 1 << "new  key" << QStringList{"$hget(t, 2).item", "$hfind(t, new__key)"}
        << QStringList{"//!.hadd t new__key $hget(t, 2).data", "//!.hdel t b"}
        << QStringList{"a=1", "c=3", "new__key=2"} << "";
    // A key that is empty once its spaces are dropped is ignored before anything is asked.
    QTest::addRow("spaces only") << abc << QStringList() << false << 0 << "   " << QStringList() << QStringList()
                                 << abc << "";
    QTest::addRow("empty") << abc << QStringList() << false << 0 << "" << QStringList() << QStringList() << abc << "";
    // The key is read and found equal, so nothing is sent.
    QTest::addRow("unchanged") << abc << QStringList() << false << 0 << "a" << QStringList{"$hget(t, 1).item"}
                               << QStringList() << abc << "";
    // Keys differing only in letter case are not sent. The model signals caseOnlyRename with the
    // old and the typed key.
    QTest::addRow("letter case only") << abc << QStringList() << false << 2 << "C"
                                      << QStringList{"$hget(t, 3).item"} << QStringList() << abc << "case";
    // An existing target key does not stop the rename. Its value 3 is replaced by a's value 1, and
    // the table shrinks to two items.
    QTest::addRow("onto an existing key") << abc << QStringList() << false << 0 << "c"
                                          << QStringList{"$hget(t, 1).item", "$hfind(t, c)"}
                                          << QStringList{"//!.hadd t c $hget(t, 1).data", "//!.hdel t a"}
                                          << QStringList{"b=2", "c=1"} << "";
    // The add is received but not carried out, and the old key then stays: no deletion is sent.
    QTest::addRow("add refused") << abc << QStringList{"//!.hadd t x $hget(t, 1).data"} << false << 0 << "x"
                                 << QStringList{"$hget(t, 1).item", "$hfind(t, x)"}
                                 << QStringList{"//!.hadd t x $hget(t, 1).data"} << abc << "";
    // The read of item 3 comes back empty, so the rename stops with nothing sent.
    QTest::addRow("old key gone") << abc << QStringList() << true << 2 << "x" << QStringList{"$hget(t, 3).item"}
                                  << QStringList() << QStringList{"a=1", "b=2"} << "";
    // mIRC would take "k" alone for the key and delete another item.
    QTest::addRow("old key holds a space") << QStringList{"k=0", "k y=1"} << QStringList() << false << 1 << "x"
                                           << QStringList{"$hget(t, 2).item"} << QStringList()
                                           << QStringList{"k=0", "k y=1"} << "unnamable";
}

void TestHashTableModel::rename()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, unanswered);
    QFETCH(bool, lastGone);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, after);
    QFETCH(QString, told);

    QJsonObject state = tableState("t", before);
    // Inserted even when empty, so every row carries the key.
    state.insert("unanswered", QJsonArray::fromStringList(unanswered));
    start(state);
    // Marking again drops the behind-the-back "/hdel" from sent().
    if (lastGone) {
        deleteLastBehindTheBack();
        mark();
    }
    const Refusals refusals(model.get());
    // setData reports success for every row, including those that were refused or did nothing.
    QVERIFY(model->setData(model->index(row, 0), text));
    QCOMPARE(refusals.told(), told);
    if (told == QLatin1String("case"))
        QCOMPARE(refusals.caseOnly.first(), (QVariantList{before.at(row).section('=', 0, 0), text}));
    QCOMPARE(this->asked(), asked);
    QCOMPARE(this->sent(), sent);
    QCOMPARE(items(), after);
    // A rename resets the views only when it sent something, and never counts again.
    QCOMPARE(resets->size(), sent.isEmpty() ? 0 : 1);
    QCOMPARE(model->rowCount(), before.size());
}

void TestHashTableModel::setValue_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("lastGone");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("told"); // the refusal signalled, if any

    const QStringList abc{"a=1", "b=2", "c=3"};
    // After the key check, the value goes out in literal form with spaces as $chr(32). The ".data"
    // query reads back what mIRC then holds.
    QTest::addRow("words") << abc << false << 1 << "new value" << int(Qt::EditRole) << true
                           << QStringList{"$hget(t, 2).item", "$hget(t, 2).data"}
                           << QStringList{"//!.hadd t $hget(t, 2).item $+(new,$chr(32),value)"}
                           << QStringList{"a=1", "b=new value", "c=3"} << "";
    // An empty value leaves the command ending in a space with no value after it, and the item
    // keeps an empty value.
    QTest::addRow("empty") << abc << false << 0 << "" << int(Qt::EditRole) << true
                           << QStringList{"$hget(t, 1).item", "$hget(t, 1).data"}
                           << QStringList{"//!.hadd t $hget(t, 1).item "} << QStringList{"a=", "b=2", "c=3"} << "";
    // mIRC takes a command word by word; what it then holds is read back and, when it differs, said.
    QTest::addRow("runs of spaces") << abc << false << 1 << "a  b" << int(Qt::EditRole) << true
                                    << QStringList{"$hget(t, 2).item", "$hget(t, 2).data"}
                                    << QStringList{"//!.hadd t $hget(t, 2).item $+(a,$chr(32),$chr(32),b)"}
                                    << QStringList{"a=1", "b=a b", "c=3"} << "altered";
    // Leading and trailing spaces are dropped by mIRC, so " x " is stored as "x". The altered
    // signal carries "x".
    QTest::addRow("spaces at the ends") << abc << false << 1 << " x " << int(Qt::EditRole) << true
                                        << QStringList{"$hget(t, 2).item", "$hget(t, 2).data"}
                                        << QStringList{"//!.hadd t $hget(t, 2).item $+($chr(32),x,$chr(32))"}
                                        << QStringList{"a=1", "b=x", "c=3"} << "altered";
    // Spaces only are stored as an empty value, which again differs from what was typed.
    QTest::addRow("spaces only") << abc << false << 1 << "   " << int(Qt::EditRole) << true
                                 << QStringList{"$hget(t, 2).item", "$hget(t, 2).data"}
                                 << QStringList{"//!.hadd t $hget(t, 2).item $+($chr(32),$chr(32),$chr(32))"}
                                 << QStringList{"a=1", "b=", "c=3"} << "altered";
    // Only EditRole writes: DisplayRole returns false before any query.
    QTest::addRow("display role") << abc << false << 1 << "x" << int(Qt::DisplayRole) << false << QStringList()
                                  << QStringList() << abc << "";
    // The command would carry no key, and mIRC would store the value as one.
    QTest::addRow("item gone") << abc << true << 2 << "x" << int(Qt::EditRole) << true
                               << QStringList{"$hget(t, 3).item"} << QStringList() << QStringList{"a=1", "b=2"} << "";
    QTest::addRow("key holds a space") << QStringList{"k=0", "k y=1"} << false << 1 << "x" << int(Qt::EditRole)
                                       << true << QStringList{"$hget(t, 2).item"} << QStringList()
                                       << QStringList{"k=0", "k y=1"} << "unnamable";
    // The link refuses a request that does not fit its shared block.
    QTest::addRow("too long for the block")
        << abc << false << 0 << QString(MircLink::BlockSize, QLatin1Char('x')) << int(Qt::EditRole) << true
        << QStringList{"$hget(t, 1).item"} << QStringList() << abc << "";
}

void TestHashTableModel::setValue()
{
    QFETCH(QStringList, before);
    QFETCH(bool, lastGone);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(int, role);
    QFETCH(bool, result);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, after);
    QFETCH(QString, told);

    start(tableState("t", before));
    if (lastGone) {
        deleteLastBehindTheBack();
        mark();
    }
    // A value edit changes no other row. The test checks that it emits neither dataChanged nor a
    // reset.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    const Refusals refusals(model.get());
    QCOMPARE(model->setData(model->index(row, 1), value, role), result);
    QCOMPARE(refusals.told(), told);
    if (told == QLatin1String("altered"))
        QCOMPARE(refusals.altered.first().first(), QVariant(after.value(row).section(QLatin1Char('='), 1)));
    QCOMPARE(this->asked(), asked);
    QCOMPARE(this->sent(), sent);
    QCOMPARE(items(), after);
    QCOMPARE(resets->size(), 0);
    QCOMPARE(changes.size(), 0);
    // The cell then shows the stored value. For "item gone", row 2 is past the two remaining
    // items, so after.value(2) gives an empty text, and so does the cell.
    QCOMPARE(model->index(row, 1).data(), QVariant(after.value(row).section(QLatin1Char('='), 1)));
}

void TestHashTableModel::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");

    // Characters outside letters, digits and '_' become $chr pieces joined with $+. Runs of
    // allowed characters, like "50", stay as they are.
    QTest::addRow("comma") << "x,y" << "$+(x,$chr(44),y)";
    QTest::addRow("percent") << "50%" << "$+(50,$chr(37))";
    QTest::addRow("placeholder") << "%2" << "$+($chr(37),2)";
    QTest::addRow("identifier") << "$me" << "$+($chr(36),me)";
    QTest::addRow("variable and pipe") << "%x|echo" << "$+($chr(37),x,$chr(124),echo)";
    QTest::addRow("brackets") << "$hget(t,1)" << "$+($chr(36),hget,$chr(40),t,$chr(44),1,$chr(41))";
    // $chr takes the Unicode code point: 'ü' is 252, 'ß' is 223. A character beyond the basic
    // plane is one code point (119070), not two UTF-16 halves.
    QTest::addRow("non-ASCII") << "Grüße" << "$+(Gr,$chr(252),$chr(223),e)";
    QTest::addRow("outside the basic plane") << "a\U0001D11Eb" << "$+(a,$chr(119070),b)";
    // Text with nothing to escape is sent bare, without a $+ wrapper.
    QTest::addRow("word") << "plain_Word9" << "plain_Word9";
}

// A text goes out in literal form and comes back as it was: as a value, as a
// key, and as the key of a deletion.
void TestHashTableModel::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(MircCommandText::literal(text), literal);

    start(tableState("t", {"a=1"}));
    QVERIFY(model->setData(model->index(0, 1), text));
    QCOMPARE(items(), QStringList{"a=" + text});
    QCOMPARE(model->index(0, 1).data(), QVariant(text));

    // The rename carries the value set just before, so the item becomes text=text.
    QVERIFY(model->setData(model->index(0, 0), text));
    QCOMPARE(items(), QStringList{text + "=" + text});
    QCOMPARE(model->index(0, 0).data(), QVariant(text));

    mark();
    model->removeItems({0});
    // The deletion names the key in literal form directly, read back from mIRC.
    QCOMPARE(sent(), QStringList{"//!.hdel t " + literal});
    QCOMPARE(items(), QStringList());
    // Removing resets and recounts, so the model is empty too.
    QCOMPARE(model->rowCount(), 0);
}

void TestHashTableModel::addItem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("taken"); // the existing item reported, if any

    // The second key holds a comma, for the "A,B" row.
    const QStringList before{"Key=kept value", "a,b=1"};
    QTest::addRow("word") << "NewItem" << QStringList{"//!.hadd t NewItem"}
                          << QStringList{"Key=kept value", "a,b=1", "NewItem="} << "";
    // Spaces become underscores at the ends as well: " my key " becomes "_my_key_".
    QTest::addRow("spaces") << " my key " << QStringList{"//!.hadd t _my_key_"}
                            << QStringList{"Key=kept value", "a,b=1", "_my_key_="} << "";
    QTest::addRow("spaces only") << "   " << QStringList() << before << "";
    QTest::addRow("comma") << "x,y" << QStringList{"//!.hadd t $+(x,$chr(44),y)"}
                           << QStringList{"Key=kept value", "a,b=1", "x,y="} << "";
    // mIRC would empty the data of the item it holds under that name.
    QTest::addRow("key taken") << "Key" << QStringList() << before << "Key";
    // Keys are compared regardless of letter case. keyTaken reports the key as stored ("Key"), not
    // as typed.
    QTest::addRow("key taken in another case") << "KEY" << QStringList() << before << "Key";
    QTest::addRow("key with a comma taken") << "A,B" << QStringList() << before << "a,b";
}

void TestHashTableModel::addItem()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, after);
    QFETCH(QString, taken);

    start(tableState("t", {"Key=kept value", "a,b=1"}));
    QSignalSpy takenKeys(model.get(), &HashTableListModel::keyTaken);
    model->addItem(typed);
    QCOMPARE(this->sent(), sent);
    QCOMPARE(items(), after);
    QCOMPARE(resets->size(), sent.isEmpty() ? 0 : 1);
    QCOMPARE(model->rowCount(), after.size());
    QCOMPARE(takenKeys.size(), taken.isEmpty() ? 0 : 1);
    if (!taken.isEmpty())
        QCOMPARE(takenKeys.first().first(), QVariant(taken));
}

void TestHashTableModel::addNewItem_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QJsonObject>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("row"); // -1: an invalid index
    QTest::addColumn<int>("resets");

    // Asks mIRC for the 1-based position of the item it just added, by its name.
    const QString position = QStringLiteral("$hfind(t, *, 0, w, if ($1 == new_item_%1) halt)");
    // Below 7.27, or with no version at all, only $version is asked and nothing is added.
    QTest::addRow("7.26") << "7.26" << QStringList{"a=1"} << QJsonObject() << QStringList{"$version"}
                          << QStringList() << -1 << 0;
    QTest::addRow("no version") << "" << QStringList{"a=1"} << QJsonObject() << QStringList{"$version"}
                                << QStringList() << -1 << 0;
    QTest::addRow("7.27") << "7.27" << QStringList{"a=1"} << QJsonObject()
                          << QStringList{"$version", "$hfind(t, new_item_1)", "$hget(t, 0).item", position.arg(1)}
                          << QStringList{"//!.hadd t new_item_1"} << 1 << 1;
    QTest::addRow("first free name") << "7.69" << QStringList{"new_item_1=", "x=1", "new_item_2=", "new_item_4="}
                                     << QJsonObject()
                                     << QStringList{"$version", "$hfind(t, new_item_1)", "$hfind(t, new_item_2)",
                                                    "$hfind(t, new_item_3)", "$hget(t, 0).item", position.arg(3)}
                                     << QStringList{"//!.hadd t new_item_3"} << 4 << 1;
    // The position query is answered empty. The item is still added and views reset, but the
    // returned index is invalid.
    QTest::addRow("position not found") << "7.69" << QStringList{"a=1"}
                                        << QJsonObject{{"$hfind(t, *, 0, w, *", ""}}
                                        << QStringList{"$version", "$hfind(t, new_item_1)", "$hget(t, 0).item",
                                                       position.arg(1)}
                                        << QStringList{"//!.hadd t new_item_1"} << -1 << 1;
}

void TestHashTableModel::addNewItem()
{
    QFETCH(QString, version);
    QFETCH(QStringList, before);
    QFETCH(QJsonObject, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, sent);
    QFETCH(int, row);
    QFETCH(int, resets);

    QJsonObject state = tableState("t", before);
    // An empty version is inserted as it is, for the "no version" row.
    state.insert("version", version);
    state.insert("answers", answers);
    start(state);
    const QModelIndex added = model->addNewItem();
    QCOMPARE(this->asked(), asked);
    QCOMPARE(this->sent(), sent);
    QCOMPARE(this->resets->size(), resets);
    QCOMPARE(added.isValid(), row >= 0);
    if (row >= 0) {
        // The returned index is the new row's value cell, column 1.
        QCOMPARE(added, model->index(row, 1));
        // The key cell must equal the third word of the add command: "//!.hdel"-style splitting of
        // "//!.hadd t new_item_3" gives "new_item_3".
        QCOMPARE(model->index(row, 0).data().toString(), sent.first().section(QLatin1Char(' '), 2));
    }
}

void TestHashTableModel::removeItems_data()
{
    QTest::addColumn<bool>("lastGone");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("after");
    // Items appended after a through f, so a later row can hold a key with a space.
    QTest::addColumn<QStringList>("more"); // items after the six

    // Every key is read before the first deletion renumbers the items after it.
    QTest::addRow("rows 1 and 4") << false << QList<int>{1, 4}
                                  << QStringList{"$hget(t, 2).item", "$hget(t, 5).item", "$hget(t, 0).item"}
                                  << QStringList{"//!.hdel t b", "//!.hdel t e"}
                                  << QStringList{"a=1", "c=3", "d=4", "f=6"} << QStringList();
    // Rows are handled in the order given, not sorted: f is read and deleted before a.
    QTest::addRow("in list order") << false << QList<int>{5, 0}
                                   << QStringList{"$hget(t, 6).item", "$hget(t, 1).item", "$hget(t, 0).item"}
                                   << QStringList{"//!.hdel t f", "//!.hdel t a"}
                                   << QStringList{"b=2", "c=3", "d=4", "e=5"} << QStringList();
    // Row 5's key reads empty because f was deleted behind the model's back, so only a is deleted.
    QTest::addRow("one row gone") << true << QList<int>{0, 5}
                                  << QStringList{"$hget(t, 1).item", "$hget(t, 6).item", "$hget(t, 0).item"}
                                  << QStringList{"//!.hdel t a"} << QStringList{"b=2", "c=3", "d=4", "e=5"} << QStringList();
    // Rows outside 0..5 are skipped without a query. The count is still asked again.
    QTest::addRow("no such rows") << false << QList<int>{-1, 6} << QStringList{"$hget(t, 0).item"} << QStringList()
                                  << QStringList{"a=1", "b=2", "c=3", "d=4", "e=5", "f=6"} << QStringList();
    // mIRC would take "c" alone for the key; the others go, and the model says why one stays.
    QTest::addRow("a key holds a space") << false << QList<int>{0, 6, 1}
                                         << QStringList{"$hget(t, 1).item", "$hget(t, 7).item", "$hget(t, 2).item",
                                                        "$hget(t, 0).item"}
                                         << QStringList{"//!.hdel t a", "//!.hdel t b"}
                                         << QStringList{"c=3", "d=4", "e=5", "f=6", "c d=7"} << QStringList{"c d=7"};
}

void TestHashTableModel::removeItems()
{
    QFETCH(bool, lastGone);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, after);
    QFETCH(QStringList, more);

    // The six base items plus the row's extra ones.
    start(tableState("t", QStringList{"a=1", "b=2", "c=3", "d=4", "e=5", "f=6"} + more));
    if (lastGone) {
        deleteLastBehindTheBack();
        mark();
    }
    const Refusals refusals(model.get());
    model->removeItems(rows);
    // The unnamable signal fires once exactly when an extra item with a space is present.
    QCOMPARE(refusals.told(), more.isEmpty() ? QString() : QStringLiteral("unnamable"));
    QCOMPARE(this->asked(), asked);
    QCOMPARE(this->sent(), sent);
    QCOMPARE(items(), after);
    // removeItems always recounts and resets once, even when nothing was sent.
    QCOMPARE(resets->size(), 1);
    QCOMPARE(model->rowCount(), after.size());
}

PENDRA_TEST_MAIN(TestHashTableModel)
#include "tst_hashtablemodel.moc"
