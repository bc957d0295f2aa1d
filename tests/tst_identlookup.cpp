/*
 * Checks findIdentEntry against a plain scan. firstMatch walks builtinIdents from its first row
 * with a case-insensitive QString compare, and for each data row's name the look-up must return
 * the same pointer as that scan, while the found column states whether any row matches. A second
 * test feeds every table row's own name, both as stored and upper-cased, and expects that very row
 * back.
 */
#include "identcheck.h"
#include "identtables.h"
#include "testsupport.h"

// The look-up of an identifier's rule must find exactly the row that a search
// of builtinIdents from its first row, comparing with
// QString::compare(Qt::CaseInsensitive), finds.
class TestIdentLookup : public QObject
{
    Q_OBJECT

private slots:
    void sameRowAsFirstMatch_data();
    void sameRowAsFirstMatch();
    void everyRowIsFound();
};

namespace {

const IdentEntry *firstMatch(const QString &name)
{
    // Stops at the row whose name is null, which ends the table; nullptr comes back when no row
    // matches.
    for (const IdentEntry *e = builtinIdents; e->name; ++e) {
        if (name.compare(QLatin1String(e->name), Qt::CaseInsensitive) == 0)
            return e;
    }
    return nullptr;
}

} // namespace

void TestIdentLookup::sameRowAsFirstMatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addRow("lower") << QStringLiteral("$gettok") << true;
    QTest::addRow("upper") << QStringLiteral("$GETTOK") << true;
    QTest::addRow("mixed") << QStringLiteral("$RegSubEx") << true;
    QTest::addRow("bare dollar") << QStringLiteral("$") << true;
    // These two rows expect a match, so the case-insensitive compare used by both the scan and the
    // look-up must fold U+017F and U+212A to plain letters.
    QTest::addRow("long s folds to s") << QString::fromUtf8("$\u017Fin") << true;
    QTest::addRow("kelvin sign folds to k") << QString::fromUtf8("$loc\u212A") << true;
    QTest::addRow("dotted capital I") << QString::fromUtf8("$\u0130if") << false;
    QTest::addRow("doubled dollar") << QStringLiteral("$$len") << false;
    QTest::addRow("prefix only") << QStringLiteral("$get") << true;
    QTest::addRow("longer") << QStringLiteral("$gettokx") << false;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("no dollar") << QStringLiteral("len") << false;
    QTest::addRow("unknown") << QStringLiteral("$foo") << false;
}

void TestIdentLookup::sameRowAsFirstMatch()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QCOMPARE(findIdentEntry(name), firstMatch(name));
    QCOMPARE(findIdentEntry(name) != nullptr, found);
}

void TestIdentLookup::everyRowIsFound()
{
    for (const IdentEntry *e = builtinIdents; e->name; ++e) {
        const QString name = QLatin1String(e->name);
        QCOMPARE(findIdentEntry(name), e);
        // Expecting e itself, and not merely some row, means no two rows may differ only by letter
        // case, since the upper-cased name would then reach the earlier one.
        QCOMPARE(findIdentEntry(name.toUpper()), e);
    }
}

PENDRA_TEST_MAIN(TestIdentLookup)
#include "tst_identlookup.moc"
