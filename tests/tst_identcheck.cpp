#include "identcheck.h"
#include "identtables.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(IdentCheck)

class TestIdentCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkIdentifier_data();
    void checkIdentifier();
    void countAtLeast_data();
    void countAtLeast();
    void equalsNoCase_data();
    void equalsNoCase();
    void commandListIsTheBuiltinTable();
    void findIdentEntryIgnoresCase();
};

void TestIdentCheck::checkIdentifier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("paramCount");
    QTest::addColumn<QString>("property");
    QTest::addColumn<IdentCheck>("expected");
    QTest::addColumn<QString>("nameAfter");

    const QString none;
    // Counts against a fixed rule ($gettok takes exactly 3), name in any case.
    QTest::addRow("gettok exact") << "$gettok" << 3u << none << IdentOk << "$gettok";
    QTest::addRow("GETTOK 3") << "$GETTOK" << 3u << none << IdentOk << "$GETTOK";
    QTest::addRow("GETTOK 2") << "$GETTOK" << 2u << none << IdentTooFewParams << "$GETTOK";
    QTest::addRow("GETTOK 4") << "$GETTOK" << 4u << none << IdentTooManyParams << "$GETTOK";
    QTest::addRow("GetTok 0") << "$GetTok" << 0u << none << IdentTooFewParams << "$GetTok";
    // A doubled dollar is checked, and left, with a single one.
    QTest::addRow("$$gettok 3") << "$$gettok" << 3u << none << IdentOk << "$gettok";
    QTest::addRow("$$gettok 2") << "$$gettok" << 2u << none << IdentTooFewParams << "$gettok";
    QTest::addRow("$$GETTOK 4") << "$$GETTOK" << 4u << none << IdentTooManyParams << "$GETTOK";
    QTest::addRow("$$ is $") << "$$" << 1u << none << IdentOk << "$";
    QTest::addRow("$$$ loses one") << "$$$" << 1u << none << IdentUnknown << "$$";
    QTest::addRow("lone $") << "$" << 3u << none << IdentTooManyParams << "$";
    QTest::addRow("$x$ untouched") << "$x$" << 1u << none << IdentUnknown << "$x$";
    // Ranges and open-ended rows.
    QTest::addRow("mid 2 of 2-3") << "$mid" << 2u << none << IdentOk << "$mid";
    QTest::addRow("mid 1 of 2-3") << "$mid" << 1u << none << IdentTooFewParams << "$mid";
    QTest::addRow("count 2 of 2+") << "$count" << 2u << none << IdentOk << "$count";
    QTest::addRow("count 1 of 2+") << "$count" << 1u << none << IdentTooFewParams << "$count";
    QTest::addRow("count 1000 of 2+") << "$count" << 1000u << none << IdentOk << "$count";
    QTest::addRow("eval max uint") << "$eval" << 0xFFFFFFFFu << none << IdentOk << "$eval";
    QTest::addRow("tip 8 of 1-8") << "$tip" << 8u << none << IdentOk << "$tip";
    QTest::addRow("tip 9 of 1-8") << "$tip" << 9u << none << IdentTooManyParams << "$tip";
    // Parity rows, after the count checks.
    QTest::addRow("replace 4 odd") << "$replace" << 4u << none << IdentBadParamParity << "$replace";
    QTest::addRow("replace 5 odd") << "$replace" << 5u << none << IdentOk << "$replace";
    QTest::addRow("replace 1 too few first") << "$replace" << 1u << none << IdentTooFewParams << "$replace";
    QTest::addRow("replacexcs 6") << "$replacexcs" << 6u << none << IdentBadParamParity << "$replacexcs";
    QTest::addRow("inpoly 3 even") << "$inpoly" << 3u << none << IdentBadParamParity << "$inpoly";
    QTest::addRow("inpoly 4 even") << "$inpoly" << 4u << none << IdentOk << "$inpoly";
    QTest::addRow("inpoly 2 even") << "$inpoly" << 2u << none << IdentOk << "$inpoly";
    // Properties, after the counts.
    QTest::addRow("chan TOPIC") << "$chan" << 1u << "TOPIC" << IdentOk << "$chan";
    QTest::addRow("chan idle last") << "$chan" << 1u << "idle" << IdentOk << "$chan";
    QTest::addRow("chan bogus") << "$chan" << 1u << "bogus" << IdentBadProperty << "$chan";
    QTest::addRow("chan prefix of prop") << "$chan" << 1u << "top" << IdentBadProperty << "$chan";
    QTest::addRow("chan 2 with bad prop") << "$chan" << 2u << "bogus" << IdentTooManyParams << "$chan";
    QTest::addRow("abs any prop") << "$abs" << 1u << "x" << IdentBadProperty << "$abs";
    QTest::addRow("abs no prop") << "$abs" << 1u << none << IdentOk << "$abs";
    QTest::addRow("abook note28") << "$ABOOK" << 1u << "Note28" << IdentOk << "$ABOOK";
    QTest::addRow("window tbstate") << "$window" << 2u << "tbstate" << IdentOk << "$window";
    QTest::addRow("replace 4 with bad prop") << "$replace" << 4u << "x" << IdentBadParamParity << "$replace";
    // Names only in the parameterless table, or nowhere.
    QTest::addRow("me is parameterless") << "$me" << 0u << none << IdentUnknown << "$me";
    QTest::addRow("active is parameterless") << "$active" << 1u << none << IdentUnknown << "$active";
    QTest::addRow("cb has no rule") << "$cb" << 1u << none << IdentUnknown << "$cb";
    QTest::addRow("unknown") << "$nosuchident" << 1u << none << IdentUnknown << "$nosuchident";
    QTest::addRow("no dollar") << "gettok" << 3u << none << IdentUnknown << "gettok";
    QTest::addRow("empty") << "" << 0u << none << IdentUnknown << "";
    // The whole name must match.
    QTest::addRow("gettok trailing space") << "$gettok " << 3u << none << IdentUnknown << "$gettok ";
}

void TestIdentCheck::checkIdentifier()
{
    QFETCH(QString, name);
    QFETCH(uint, paramCount);
    QFETCH(QString, property);
    QFETCH(IdentCheck, expected);
    QFETCH(QString, nameAfter);

    QCOMPARE(::checkIdentifier(name, paramCount, property), expected);
    QCOMPARE(name, nameAfter);
}

// A count that evaluation brackets may raise: only the most is a limit, and the
// property is still checked.
void TestIdentCheck::countAtLeast_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("paramCount");
    QTest::addColumn<QString>("property");
    QTest::addColumn<IdentCheck>("expected");

    const QString none;
    QTest::addRow("gettok 2 may be 3") << "$gettok" << 2u << none << IdentOk;
    QTest::addRow("gettok 4 is too many") << "$gettok" << 4u << none << IdentTooManyParams;
    QTest::addRow("inrect 3 may be 6") << "$inrect" << 3u << none << IdentOk;
    QTest::addRow("inrect 7 is too many") << "$inrect" << 7u << none << IdentTooManyParams;
    QTest::addRow("replace 4 may be odd") << "$replace" << 4u << none << IdentOk;
    QTest::addRow("inpoly 3 may be even") << "$inpoly" << 3u << none << IdentOk;
    QTest::addRow("count 1 may be 2") << "$count" << 1u << none << IdentOk;
    QTest::addRow("chan bogus property") << "$chan" << 1u << "bogus" << IdentBadProperty;
    QTest::addRow("len 2 with a property") << "$len" << 2u << "x" << IdentTooManyParams;
    QTest::addRow("unknown") << "$nosuchident" << 1u << none << IdentUnknown;
}

void TestIdentCheck::countAtLeast()
{
    QFETCH(QString, name);
    QFETCH(uint, paramCount);
    QFETCH(QString, property);
    QFETCH(IdentCheck, expected);

    QCOMPARE(::checkIdentifier(name, paramCount, property, CountKnown::AtLeast), expected);
}

void TestIdentCheck::equalsNoCase_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("expected");

    QTest::addRow("Echo ECHO") << QByteArray("Echo") << QByteArray("ECHO") << true;
    QTest::addRow("same") << QByteArray("echo") << QByteArray("echo") << true;
    QTest::addRow("empty") << QByteArray("") << QByteArray("") << true;
    QTest::addRow("trailing space") << QByteArray("echo") << QByteArray("echo ") << false;
    QTest::addRow("prefix") << QByteArray("ech") << QByteArray("echo") << false;
    QTest::addRow("empty vs a") << QByteArray("") << QByteArray("a") << false;
    // Bytes that differ by 0x20 but are not A-Z must not fold.
    QTest::addRow("[ {") << QByteArray("[") << QByteArray("{") << false;
    QTest::addRow("] }") << QByteArray("]") << QByteArray("}") << false;
    QTest::addRow("\\ |") << QByteArray("\\") << QByteArray("|") << false;
    QTest::addRow("^ ~") << QByteArray("^") << QByteArray("~") << false;
    QTest::addRow("@ `") << QByteArray("@") << QByteArray("`") << false;
    QTest::addRow("_ DEL") << QByteArray("_") << QByteArray("\x7f") << false;
    QTest::addRow("0x10 0x30") << QByteArray("\x10") << QByteArray("0") << false;
    // Latin-1 letters keep their case.
    QTest::addRow("E-acute cases") << QByteArray("\xc9") << QByteArray("\xe9") << false;
    QTest::addRow("high bytes equal") << QByteArray("\xc9x") << QByteArray("\xc9X") << true;
    QTest::addRow("0xC1 vs 0xE1 after A") << QByteArray("A\xc1") << QByteArray("a\xe1") << false;
    QTest::addRow("Z z") << QByteArray("Z") << QByteArray("z") << true;
    QTest::addRow("A a") << QByteArray("A") << QByteArray("a") << true;
}

void TestIdentCheck::equalsNoCase()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, expected);

    QCOMPARE(::equalsNoCase(a.constData(), b.constData()), expected);
    QCOMPARE(::equalsNoCase(b.constData(), a.constData()), expected);
}

void TestIdentCheck::commandListIsTheBuiltinTable()
{
    const char *const *list = commandList();
    QCOMPARE(list, builtinCommands);
    QCOMPARE(QByteArray(list[0]), QByteArray("abook"));
}

void TestIdentCheck::findIdentEntryIgnoresCase()
{
    const IdentEntry *entry = findIdentEntry(QStringLiteral("$ReadIni"));
    QVERIFY(entry);
    QCOMPARE(QByteArray(entry->name), QByteArray("$readini"));
    QVERIFY(!findIdentEntry(QStringLiteral("$readin")));

    const IdentSyntax *syntax = findIdentSyntax(QStringLiteral("$GETTOK"));
    QVERIFY(syntax);
    QCOMPARE(QByteArray(syntax->name), QByteArray("$gettok"));
    QVERIFY(!findIdentSyntax(QStringLiteral("$xor"))); // has a rule but no signature row
}

PENDRA_TEST_MAIN(TestIdentCheck)
#include "tst_identcheck.moc"
