/*
 * Checks that a prepared ScannerHarness leaves the checker on the chosen line with its text,
 * length, start position, one format slot per character and separate previous and current block
 * data, and that its category lookups read back formats set on that line.
 */
#include "asyntaxer.h"
#include "msyntaxer.h"
#include "scannerharness.h"
#include "testsupport.h"

// The harness must give a scanner the working state of the run loop.
class TestScannerHarness : public QObject
{
    Q_OBJECT

private slots:
    void preparesTheLineAsTheRunLoopDoes();
};

void TestScannerHarness::preparesTheLineAsTheRunLoopDoes()
{
    ScannerHarness h(ScannerHarness::RemoteScript);
    h.prepare(QStringLiteral("alias x {\n  echo hi\n}"), 1, 2);
    Syntaxer &s = h.checker();
    QCOMPARE(s.text, QStringLiteral("  echo hi"));
    QCOMPARE(s.len, 9);
    QCOMPARE(s.pos, 2);
    QCOMPARE(s.formats.size(), 9);
    QVERIFY(s.prevData);
    QVERIFY(s.curData);
    QVERIFY(s.curData != s.prevData);
    QCOMPARE(s.curData->kind, int(Root));
    QVERIFY(h.remote());
    QVERIFY(!h.alias());
    QCOMPARE(h.categoryOf(0), -1);
    s.setFormat(2, 4, Command_BuiltIn);
    QCOMPARE(h.categoryOver(2, 4), int(Command_BuiltIn));
    // Column 1 has no format, so a span mixing it with formatted columns gives -2 instead of a
    // category.
    QCOMPARE(h.categoryOver(1, 4), -2);
}

PENDRA_TEST_MAIN(TestScannerHarness)
#include "tst_scannerharness.moc"
