/*
 * Pins the contents of the built-in identifier tables: row counts and end names, the order and
 * uniqueness of builtinIdents, parameter rules, property lists, sampled entries of the plain name
 * lists, and the signature rows of identSyntaxes together with their agreement with the parameter
 * rules. Local helpers count the null-terminated tables, find rows by exact name, and render rows
 * as text, so expectations can be written as strings. Each _data function supplies rows that the
 * slot of the same name then checks against the tables.
 */
#include "identtables.h"
#include "testsupport.h"

#include <QSet>

namespace {

// Counts rows up to the first one whose name is null; that end row is not counted, so the last
// real row is rows[n - 1].
template <typename Record> int rowCount(const Record *rows)
{
    int n = 0;
    while (rows[n].name)
        ++n;
    return n;
}

// Same count for a plain array of names that ends with a null pointer.
int nameCount(const char *const *names)
{
    int n = 0;
    while (names[n])
        ++n;
    return n;
}

// Exact, case-sensitive byte comparison, unlike findIdentEntry, so "$GETTOK" finds nothing here;
// returns the first equal row or nullptr.
const IdentEntry *builtinRow(const QByteArray &name)
{
    for (const IdentEntry *row = builtinIdents; row->name; ++row) {
        if (name == row->name)
            return row;
    }
    return nullptr;
}

// Same exact-name search over identSyntaxes, stopping at its null-named end row.
const IdentSyntax *syntaxRow(const QByteArray &name)
{
    for (const IdentSyntax *row = identSyntaxes; row->name; ++row) {
        if (name == row->name)
            return row;
    }
    return nullptr;
}

// Copies the first propertyCount names in table order, so the comparison in propertyRows also
// checks their order.
QStringList properties(const IdentEntry &entry)
{
    QStringList list;
    for (int i = 0; i < propertyCount(entry); ++i)
        list << QString::fromLatin1(entry.props[i]);
    return list;
}

// Joins the parameters with '|' and appends " => " and the description; for example, parameters
// Seconds and ~~2 with description "Same, without the seconds" give "Seconds|~~2 => Same, without
// the seconds".
QString signatureText(const IdentSignature &signature)
{
    QStringList params;
    for (int i = 0; i < parameterCount(signature); ++i)
        params << QString::fromLatin1(signature.params[i]);
    return params.join(QLatin1Char('|')) + QLatin1String(" => ") + QString::fromLatin1(signature.description);
}

} // namespace

class TestIdentTables : public QObject
{
    Q_OBJECT

private slots:
    void countsAndEnds_data();
    void countsAndEnds();
    void builtinIdentsSortedAndUnique();
    void builtinRows_data();
    void builtinRows();
    void propertyRows_data();
    void propertyRows();
    void nameListSamples_data();
    void nameListSamples();
    void twentyParameterlessAlsoTakeParams();
    void syntaxRowsFollowTheirRules();
    void syntaxLimits();
    void givenSyntaxRows_data();
    void givenSyntaxRows();
    void signatureSamples_data();
    void signatureSamples();
};

// Each row carries the count measured now, the expected count, and the first and last names, the
// last read at index count - 1; the expected end names are picked in countsAndEnds by data tag.
void TestIdentTables::countsAndEnds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");

    QTest::addRow("builtinIdents") << rowCount(builtinIdents) << 210 << QByteArray(builtinIdents[0].name)
                                   << QByteArray(builtinIdents[rowCount(builtinIdents) - 1].name);
    QTest::addRow("builtinIdents2") << nameCount(builtinIdents2) << 196 << QByteArray(builtinIdents2[0])
                                    << QByteArray(builtinIdents2[nameCount(builtinIdents2) - 1]);
    QTest::addRow("builtinCommands") << nameCount(builtinCommands) << 243 << QByteArray(builtinCommands[0])
                                     << QByteArray(builtinCommands[nameCount(builtinCommands) - 1]);
    QTest::addRow("identSyntaxes") << rowCount(identSyntaxes) << 85 << QByteArray(identSyntaxes[0].name)
                                   << QByteArray(identSyntaxes[rowCount(identSyntaxes) - 1].name);
}

void TestIdentTables::countsAndEnds()
{
    QFETCH(int, count);
    QFETCH(int, expectedCount);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);

    QCOMPARE(count, expectedCount);
    const QByteArray tag = QTest::currentDataTag();
    // The tags must match these strings exactly; any other tag falls through to the identSyntaxes
    // ends.
    const QList<QByteArray> ends = tag == "builtinIdents"    ? QList<QByteArray>{"$", "$xor"}
                                   : tag == "builtinIdents2" ? QList<QByteArray>{"$active", "$true"}
                                   : tag == "builtinCommands" ? QList<QByteArray>{"abook", "sockpause"}
                                                              : QList<QByteArray>{"$", "$hotlink"};
    QCOMPARE(first, ends[0]);
    QCOMPARE(last, ends[1]);
}

// A strict qstrcmp < between each pair of neighbours proves builtinIdents is sorted bytewise
// ascending with no exact duplicates.
void TestIdentTables::builtinIdentsSortedAndUnique()
{
    for (int i = 1; builtinIdents[i].name; ++i)
        QVERIFY2(qstrcmp(builtinIdents[i - 1].name, builtinIdents[i].name) < 0, builtinIdents[i].name);
    int withProps = 0;
    for (const IdentEntry *row = builtinIdents; row->name; ++row) {
        // The comparison yields a bool, which adds 0 or 1 to the count of rows that have
        // properties.
        withProps += propertyCount(*row) > 0;
        // $abook lists 34 properties in propertyRows_data, so IDENT_PROP_SLOTS has to be at least
        // 35 for this to pass.
        QVERIFY2(propertyCount(*row) < IDENT_PROP_SLOTS, row->name); // last slot stays NULL
        // OR-ing the two reserved values lets one comparison require both to be zero.
        QCOMPARE(row->reserved[0] | row->reserved[1], 0);
        // A row may demand an even count or an odd count, but not both.
        QVERIFY2(!(row->evenCount && row->oddCount), row->name);
    }
    QCOMPARE(withProps, 69);
}

void TestIdentTables::builtinRows_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<uint>("minParams");
    QTest::addColumn<uint>("maxParams");
    QTest::addColumn<bool>("even");
    QTest::addColumn<bool>("odd");

    // Rows with no maximum must hold exactly IDENT_NO_UPPER_LIMIT in maxParams.
    const uint open = IDENT_NO_UPPER_LIMIT;
    QTest::addRow("$") << QByteArray("$") << 1u << 2u << false << false;
    QTest::addRow("$base") << QByteArray("$base") << 3u << 5u << false << false;
    QTest::addRow("$com") << QByteArray("$com") << 1u << open << false << false;
    QTest::addRow("$comcall") << QByteArray("$comcall") << 4u << open << false << false;
    QTest::addRow("$dllcall") << QByteArray("$dllcall") << 4u << 4u << false << false;
    QTest::addRow("$gettok") << QByteArray("$gettok") << 3u << 3u << false << false;
    QTest::addRow("$inpoly") << QByteArray("$inpoly") << 2u << open << true << false;
    QTest::addRow("$inroundrect") << QByteArray("$inroundrect") << 8u << 8u << false << false;
    QTest::addRow("$onpoly") << QByteArray("$onpoly") << 6u << open << false << false;
    // With the odd flag and a minimum of 3, the counts 3, 5, 7 and so on are accepted, as
    // syntaxRowsFollowTheirRules applies the flags.
    QTest::addRow("$replace") << QByteArray("$replace") << 3u << open << false << true;
    QTest::addRow("$replacecs") << QByteArray("$replacecs") << 3u << open << false << true;
    QTest::addRow("$replacex") << QByteArray("$replacex") << 3u << open << false << true;
    QTest::addRow("$replacexcs") << QByteArray("$replacexcs") << 3u << open << false << true;
    QTest::addRow("$read") << QByteArray("$read") << 1u << 4u << false << false;
    QTest::addRow("$regsub") << QByteArray("$regsub") << 4u << 5u << false << false;
    QTest::addRow("$tip") << QByteArray("$tip") << 1u << 8u << false << false;
    QTest::addRow("$wrap") << QByteArray("$wrap") << 5u << 6u << false << false;
    QTest::addRow("$xor") << QByteArray("$xor") << 2u << 2u << false << false;
}

void TestIdentTables::builtinRows()
{
    QFETCH(QByteArray, name);
    QFETCH(uint, minParams);
    QFETCH(uint, maxParams);
    QFETCH(bool, even);
    QFETCH(bool, odd);

    const IdentEntry *row = builtinRow(name);
    QVERIFY(row);
    QCOMPARE(row->minParams, minParams);
    QCOMPARE(row->maxParams, maxParams);
    // The flags are tested only for being non-zero, so any non-zero value counts as set.
    QCOMPARE(row->evenCount != 0, even);
    QCOMPARE(row->oddCount != 0, odd);
}

// Each expected list is one space-separated string, split in propertyRows with SkipEmptyParts, so
// an empty string stands for a row without properties, as with $abs and $xor.
void TestIdentTables::propertyRows_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("props");

    // Five names plus note0 to note28 make 34 properties.
    QTest::addRow("$abook") << QByteArray("$abook")
                            << "nick info email website picture note0 note1 note2 note3 note4 note5 note6 note7 "
                               "note8 note9 note10 note11 note12 note13 note14 note15 note16 note17 note18 note19 "
                               "note20 note21 note22 note23 note24 note25 note26 note27 note28";
    QTest::addRow("$bytes") << QByteArray("$bytes") << "suf";
    QTest::addRow("$chan") << QByteArray("$chan")
                           << "topic mode key limit ial logfile stamp status inwho wid cid hwnd ibl iel iil idle";
    QTest::addRow("$file") << QByteArray("$file")
                           << "size ctime mtime atime shortfn longfn attr sig version path name ext";
    QTest::addRow("$hget") << QByteArray("$hget") << "size unset item data";
    QTest::addRow("$ialchan") << QByteArray("$ialchan") << "pnick nick host addr user mark";
    QTest::addRow("$lock") << QByteArray("$lock") << "send get chat query fserve channels com decode dll run";
    QTest::addRow("$query") << QByteArray("$query") << "addr logfile stamp wid cid hwnd idle address";
    QTest::addRow("$sock") << QByteArray("$sock")
                           << "name ip addr port status sent rcvd sq rq ls lr mark type saddr sport to wserr wsmsg "
                              "bindip bindport ssl pause";
    QTest::addRow("$sound") << QByteArray("$sound")
                            << "album title artist year comment genre track length version bitrate vbr sample mode "
                               "copyright private crc id3 tag tags";
    QTest::addRow("$vol") << QByteArray("$vol") << "mute";
    QTest::addRow("$window") << QByteArray("$window")
                             << "x y w h dx dy dw dh bw bh mdi title state font fontsize fontbold fontitalic fontcs "
                                "logfile stamp icon ontop type anysc wid cid hwnd sbtext sbcolor sbstate tbtext "
                                "tbstate";
    QTest::addRow("$abs none") << QByteArray("$abs") << "";
    QTest::addRow("$xor none") << QByteArray("$xor") << "";
}

void TestIdentTables::propertyRows()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, props);

    const IdentEntry *row = builtinRow(name);
    QVERIFY(row);
    // Compares whole lists, so an extra, missing or reordered property fails the row.
    QCOMPARE(properties(*row), props.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// The table key "idents2" selects builtinIdents2, "commands" selects builtinCommands, and anything
// else selects the names of builtinIdents; indexes count from 0.
void TestIdentTables::nameListSamples_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");

    QTest::addRow("idents2 1") << QByteArray("idents2") << 1 << QByteArray("$activecid");
    QTest::addRow("idents2 75") << QByteArray("idents2") << 75 << QByteArray("$inmidi.fname");
    QTest::addRow("idents2 120") << QByteArray("idents2") << 120 << QByteArray("$mouse.dx");
    QTest::addRow("idents2 156") << QByteArray("idents2") << 156 << QByteArray("$snicks");
    QTest::addRow("idents2 190") << QByteArray("idents2") << 190 << QByteArray("$wildsite");
    QTest::addRow("idents2 191") << QByteArray("idents2") << 191 << QByteArray("$window");
    QTest::addRow("idents2 193") << QByteArray("idents2") << 193 << QByteArray("$knick");
    QTest::addRow("commands 1") << QByteArray("commands") << 1 << QByteArray("action");
    QTest::addRow("commands 45") << QByteArray("commands") << 45 << QByteArray("ddeserver");
    QTest::addRow("commands 100") << QByteArray("commands") << 100 << QByteArray("gplay");
    QTest::addRow("commands 150") << QByteArray("commands") << 150 << QByteArray("partall");
    QTest::addRow("commands 200") << QByteArray("commands") << 200 << QByteArray("splay");
    QTest::addRow("commands 227") << QByteArray("commands") << 227 << QByteArray("writeini");
    QTest::addRow("commands 228") << QByteArray("commands") << 228 << QByteArray("xyzzy");
    // kick at index 231 follows xyzzy at 228, so these plain lists are not in alphabetical order
    // and nothing here checks their order.
    QTest::addRow("commands 231") << QByteArray("commands") << 231 << QByteArray("kick");
    QTest::addRow("idents 100") << QByteArray("idents") << 100 << QByteArray("$isalias");
    QTest::addRow("idents 150") << QByteArray("idents") << 150 << QByteArray("$r");
}

void TestIdentTables::nameListSamples()
{
    QFETCH(QByteArray, table);
    QFETCH(int, index);
    QFETCH(QByteArray, name);

    // The count comes from the same key as the name, and index < count stops a bad index from
    // reading at or beyond the null end entry.
    const int count = table == "idents2"    ? nameCount(builtinIdents2)
                      : table == "commands" ? nameCount(builtinCommands)
                                            : rowCount(builtinIdents);
    QVERIFY(index < count);
    const char *actual = table == "idents2"    ? builtinIdents2[index]
                         : table == "commands" ? builtinCommands[index]
                                               : builtinIdents[index].name;
    QCOMPARE(QByteArray(actual), name);
}

// Looks up each name of builtinIdents2 by exact name in builtinIdents; exactly 20 names appear in
// both, among them $chan and $window, while $me is not one of them.
void TestIdentTables::twentyParameterlessAlsoTakeParams()
{
    QStringList both;
    for (int i = 0; builtinIdents2[i]; ++i) {
        if (builtinRow(builtinIdents2[i]))
            both << QString::fromLatin1(builtinIdents2[i]);
    }
    QCOMPARE(both.size(), 20);
    QVERIFY(both.contains(QStringLiteral("$chan")));
    QVERIFY(both.contains(QStringLiteral("$window")));
    QVERIFY(!both.contains(QStringLiteral("$me")));
}

// Every signature must be a call that the identifier's rule accepts, and no
// literal argument of it may be one of the identifier's properties: those go
// after the call ($hget(t,1).item), never among its arguments.
void TestIdentTables::syntaxRowsFollowTheirRules()
{
    // Each syntax row must have a parameter rule with the same exact name, except the one case
    // handled below.
    for (const IdentSyntax *row = identSyntaxes; row->name; ++row) {
        const IdentEntry *rule = builtinRow(row->name);
        if (!rule) {
            // Only $cb has signatures without a parameter rule.
            QCOMPARE(QByteArray(row->name), QByteArray("$cb"));
            continue;
        }
        for (int s = 0; s < signatureCount(*row); ++s) {
            const IdentSignature &signature = row->signatures[s];
            // Cast to uint so the count compares with the unsigned minParams and maxParams.
            const uint n = uint(parameterCount(signature));
            const QByteArray where = QByteArray(row->name) + " signature " + QByteArray::number(s);
            // $gettok, for example, has minimum and maximum 3, and its one signature
            // String|N[-[N2]]|Delimiter has three parameters.
            QVERIFY2(n >= rule->minParams && n <= rule->maxParams, where.constData());
            // Under the even flag, each signature of $inpoly must have an even parameter count.
            QVERIFY2(!rule->evenCount || n % 2 == 0, where.constData());
            QVERIFY2(!rule->oddCount || n % 2 == 1, where.constData());
            for (uint p = 0; p < n; ++p) {
                const QByteArray param(signature.params[p]);
                // Only parameters starting with "~~" are literals; others, such as N or Text, are
                // placeholders and are skipped.
                if (!param.startsWith("~~"))
                    continue;
                // Compares the literal without its two tildes against each property, ignoring
                // case, so a literal ~~Item would fail for $hget, whose properties include item.
                for (int i = 0; i < propertyCount(*rule); ++i)
                    QVERIFY2(qstricmp(param.constData() + 2, rule->props[i]) != 0, (where + " " + param).constData());
            }
        }
    }
}

// One pass over identSyntaxes checks that names are unique, that each row has at least one
// signature with nothing in the slots after them, and that each signature has a non-empty
// description and at most 10 parameters; it also tracks the row with the most signatures and the
// longest parameter list.
void TestIdentTables::syntaxLimits()
{
    int mostSignatures = 0;
    int longest = 0;
    QByteArray mostName;
    QSet<QByteArray> names;
    for (const IdentSyntax *row = identSyntaxes; row->name; ++row) {
        QVERIFY2(!names.contains(row->name), row->name);
        names.insert(row->name);
        const int signatures = signatureCount(*row);
        QVERIFY2(signatures >= 1, row->name);
        // Strict > keeps the earliest row among any with the same highest count, so mostName is
        // the first row to reach 16.
        if (signatures > mostSignatures) {
            mostSignatures = signatures;
            mostName = row->name;
        }
        // Nothing after the first empty signature.
        for (int s = signatures; s < IDENT_SIGNATURE_SLOTS; ++s)
            QVERIFY2(!row->signatures[s].params[0] && !row->signatures[s].description, row->name);
        for (int s = 0; s < signatures; ++s) {
            const IdentSignature &signature = row->signatures[s];
            // The description must be non-null and have at least one character.
            QVERIFY2(signature.description && *signature.description, row->name);
            QVERIFY2(parameterCount(signature) <= 10, row->name);
            longest = qMax(longest, parameterCount(signature));
        }
    }
    // $hfind has 16 signatures and no row has more; the longest list reaches the limit of 10 in at
    // least one row.
    QCOMPARE(mostName, QByteArray("$hfind"));
    QCOMPARE(mostSignatures, 16);
    QCOMPARE(longest, 10);
}

// Each row lists every signature of an identifier as signatureText renders it, in table order.
void TestIdentTables::givenSyntaxRows_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("signatures");

    // $ takes the statement alone or the statement and a repeat count N.
    QTest::addRow("$") << QByteArray("$")
                       << QStringList{"Statement => Evaluates the statement once.",
                                      "Statement|N => Evaluates the statement N times."};
    QTest::addRow("$gettok")
        << QByteArray("$gettok")
        << QStringList{"String|N[-[N2]]|Delimiter => Returns the Nth token from string separated by the specified "
                       "delimited."};
    // ~~1 is a literal argument; the other two signatures take a placeholder.
    QTest::addRow("$cnick") << QByteArray("$cnick")
                            << QStringList{"Nth => Returns the Nth nick in nick color list",
                                           "Nick => Returns info about the nick from the color list.",
                                           "Nick|~~1 => Returns info about the nick from the color list. Returns "
                                           "'Listbox text' color if not found"};
    // 2 leaves the seconds out (3661: "1hr 1min"); 3 gives "01:01:01".
    QTest::addRow("$duration") << QByteArray("$duration")
                               << QStringList{"Seconds => Seconds as weeks, days, hours, minutes and seconds text",
                                              "Seconds|~~2 => Same, without the seconds",
                                              "Seconds|~~3 => Seconds as hh:nn:ss"};
}

// Comparing whole lists checks the number and the order of the signatures as well as their text.
void TestIdentTables::givenSyntaxRows()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, signatures);

    const IdentSyntax *row = syntaxRow(name);
    QVERIFY(row);
    QStringList actual;
    for (int s = 0; s < signatureCount(*row); ++s)
        actual << signatureText(row->signatures[s]);
    QCOMPARE(actual, signatures);
}

// Indexes pick single $hfind signatures, counting from 0, without listing all 16.
void TestIdentTables::signatureSamples_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("signature");

    // Without a mode $hfind compares the whole name ("n"); only "w" reads the
    // text as a wildcard, and with "W" the items are the wildcards.
    QTest::addRow("$hfind no mode") << QByteArray("$hfind") << 0 << "Name|Text|N => Nth item whose name equals the text";
    // The literal ~~0 in place of N asks for a count rather than an item.
    QTest::addRow("$hfind no mode, count")
        << QByteArray("$hfind") << 1 << "Name|Text|~~0 => Number of items whose names equal the text";
    QTest::addRow("$hfind w") << QByteArray("$hfind") << 4
                              << "Name|Wildtext|N|~~w => Nth item whose name matches the wildcard text";
    QTest::addRow("$hfind W") << QByteArray("$hfind") << 6
                              << "Name|Text|N|~~W => Nth item whose name, used as a wildcard, matches the text";
    // Index 14 starts with a table number N in place of a table name.
    QTest::addRow("$hfind table number")
        << QByteArray("$hfind") << 14 << "N|Text|N2 => N2th item of the Nth table whose name equals the text";
}

// index < signatureCount keeps the look-up within the used signatures, never an empty slot after
// them.
void TestIdentTables::signatureSamples()
{
    QFETCH(QByteArray, name);
    QFETCH(int, index);
    QFETCH(QString, signature);

    const IdentSyntax *row = syntaxRow(name);
    QVERIFY(row);
    QVERIFY(index < signatureCount(*row));
    QCOMPARE(signatureText(row->signatures[index]), signature);
}

PENDRA_TEST_MAIN(TestIdentTables)
#include "tst_identtables.moc"
