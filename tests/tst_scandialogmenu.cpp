/*
 * Checks lines of dialog and menu bodies in the remote-script checker. Each table row puts a line
 * after a dialog or menu header, checks that line alone with checkDialogBodyLine or
 * checkMenuBodyLine, and compares the block kind, depth, open-comment state, open brace columns,
 * findings and colour runs. Further tests cover every dialog item keyword and the lines inside a
 * menu item's own block. They also check, in a full editor, a "$&" that ends a menu label, and the
 * endsInContinuation predicate of ScanDialogMenu.
 */
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scandialogmenu.h"
#include "scanexpect.h"
#include "testsupport.h"

// Lines of dialog and menu bodies, each checked alone after its block's header.
class TestScanDialogMenu : public QObject
{
    Q_OBJECT

private slots:
    void bodyLine_data();
    void bodyLine();
    void everyDialogItemKeyword();
    void menuItemBlockLinesAreStatements();
    void labelContinuationJoinsNoLine();
    void continuationAtTheEndOfAPiece_data();
    void continuationAtTheEndOfAPiece();
};

void TestScanDialogMenu::bodyLine_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("inComment");
    // Columns of the "{" characters left open by the line, e.g. 7 for "  Item:{".
    QTest::addColumn<QList<int>>("braces");
    QTest::addColumn<QString>("findings");
    // Each group of three numbers is one run: from, count and category.
    QTest::addColumn<QVector<int>>("runs"); // from, count, category; every other position default

    const QString remNote = QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments.");
    const QString invalid = QStringLiteral("Invalid dialog item");
    const QString noCode = QStringLiteral("The menu item specified will never be displayed without any code.");
    // clang-format off
    QTest::addRow("dialog item") << true << "  button \"OK\", 1, 5 5 40 12" << 1 << 0 << QList<int>{} << ""
        << QVector<int>{2, 6, Dialog_Command};
    QTest::addRow("dialog item capitals") << true << "  BUTTON x" << 1 << 0 << QList<int>{} << "" << QVector<int>{2, 6, Dialog_Command};
    QTest::addRow("dialog item alone") << true << "title" << 1 << 0 << QList<int>{} << "" << QVector<int>{0, 5, Dialog_Command};
    // An unknown item word is reported at its own column and coloured as an error over its length.
    QTest::addRow("dialog unknown item") << true << "  labl x" << 1 << 0 << QList<int>{}
        << finding(3, 2, "Dialog", invalid) << QVector<int>{2, 4, Debug_Err};
    // A leading tab makes even a listed item invalid: the report is at column 0, and the error run
    // covers the tab and the word.
    QTest::addRow("dialog tab before item") << true << "\ttext x" << 1 << 0 << QList<int>{}
        << finding(3, 0, "Dialog", invalid) << QVector<int>{0, 5, Debug_Err};
    // Lower-case "rem" gets a deprecation note and colours the rest of the line, but "REM" two
    // rows below is an invalid item and "remark" is not a rem.
    QTest::addRow("dialog rem") << true << "  rem note" << 1 << 0 << QList<int>{}
        << finding(1, 2, "Dialog", remNote) << QVector<int>{2, 8, Comment_RemLine};
    QTest::addRow("dialog rem alone") << true << "  rem" << 1 << 0 << QList<int>{}
        << finding(1, 2, "Dialog", remNote) << QVector<int>{2, 3, Comment_RemLine};
    QTest::addRow("dialog REM") << true << "  REM note" << 1 << 0 << QList<int>{}
        << finding(3, 2, "Dialog", invalid) << QVector<int>{2, 3, Debug_Err};
    QTest::addRow("dialog remark") << true << "  remark" << 1 << 0 << QList<int>{}
        << finding(3, 2, "Dialog", invalid) << QVector<int>{2, 6, Debug_Err};
    QTest::addRow("dialog comment") << true << "  ; c" << 1 << 0 << QList<int>{} << "" << QVector<int>{2, 3, Comment_SingleLine};
    // An opened block comment leaves inComment at 1 for the next line.
    QTest::addRow("dialog comment start") << true << "  /* c" << 1 << 1 << QList<int>{} << "" << QVector<int>{2, 4, Comment_MultiLine};
    QTest::addRow("dialog blank") << true << "   " << 1 << 0 << QList<int>{} << "" << QVector<int>{};
    QTest::addRow("dialog empty") << true << "" << 1 << 0 << QList<int>{} << "" << QVector<int>{};

    // The leading dot is coloured as a construct and the ":" as a warning, with the report at
    // column 12, the line's length.
    QTest::addRow("menu item without code") << false << "  .Sub item:" << 1 << 0 << QList<int>{}
        << finding(2, 12, "Menu", noCode) << QVector<int>{2, 1, Constructs_Cntrl, 11, 1, Debug_Warn};
    QTest::addRow("menu submenu dots") << false << "  ..Sub:" << 1 << 0 << QList<int>{}
        << finding(2, 8, "Menu", noCode) << QVector<int>{2, 2, Constructs_Cntrl, 7, 1, Debug_Warn};
    QTest::addRow("menu separator") << false << "  -" << 1 << 0 << QList<int>{} << "" << QVector<int>{2, 1, Constructs_Cntrl};
    // A bare label followed only by spaces after the colon draws no report and no colour.
    QTest::addRow("menu spaces after colon") << false << "  Item:   " << 1 << 0 << QList<int>{} << "" << QVector<int>{};
    // A "{" after the colon opens the item's own block: depth rises to 2, and the brace column is
    // kept.
    QTest::addRow("menu item block") << false << "  Item:{" << 2 << 0 << QList<int>{7} << "" << QVector<int>{7, 1, Constructs_Cntrl};
    QTest::addRow("menu item block after space") << false << "  Item: {" << 2 << 0 << QList<int>{8} << "" << QVector<int>{8, 1, Constructs_Cntrl};
    QTest::addRow("menu blank") << false << "   " << 1 << 0 << QList<int>{} << "" << QVector<int>{};
    QTest::addRow("menu tabs and spaces") << false << "\t \t" << 1 << 0 << QList<int>{} << "" << QVector<int>{};
    QTest::addRow("menu comment") << false << "  ; c:x" << 1 << 0 << QList<int>{} << "" << QVector<int>{2, 5, Comment_SingleLine};
    QTest::addRow("menu comment start") << false << "/* c" << 1 << 1 << QList<int>{} << "" << QVector<int>{0, 4, Comment_MultiLine};
    QTest::addRow("menu rem") << false << "  rem a:b" << 1 << 0 << QList<int>{}
        << finding(1, 2, "Menu", remNote) << QVector<int>{2, 7, Comment_RemLine};
    // In a menu, "REM" is read as a label, so only the missing-code warning at its ":" remains.
    QTest::addRow("menu REM is a label") << false << "  REM x:" << 1 << 0 << QList<int>{}
        << finding(2, 8, "Menu", noCode) << QVector<int>{7, 1, Debug_Warn};
    // clang-format on
}

void TestScanDialogMenu::bodyLine()
{
    QFETCH(bool, dialog);
    QFETCH(QString, text);
    QFETCH(int, depth);
    QFETCH(int, inComment);
    QFETCH(QList<int>, braces);
    QFETCH(QString, findings);
    QFETCH(QVector<int>, runs);

    ScannerHarness h(ScannerHarness::RemoteScript);
    h.prepare((dialog ? QStringLiteral("dialog d {\n") : QStringLiteral("menu channel {\n")) + text, 1);
    MSyntaxer &s = *h.remote();
    // The header must have left depth 1 for the body line to start from.
    QCOMPARE(s.prevData->depth, 1);
    if (dialog)
        s.checkDialogBodyLine();
    else
        s.checkMenuBodyLine();
    QCOMPARE(s.curData->kind, int(dialog ? Dialog : Menu));
    QCOMPARE(s.curData->depth, depth);
    QCOMPARE(s.curData->inComment, inComment);
    QCOMPARE(s.curData->openBraces, braces);
    QCOMPARE(findingsText(h.findings()), findings);
    const QString colours = coloursDiffer(h, runs, text.length(), true);
    QVERIFY2(colours.isEmpty(), qPrintable(colours));
    // After the check, text and len hold the body line alone, not the two-line input.
    QCOMPARE(s.text, text);
    QCOMPARE(s.len, text.length());
}

void TestScanDialogMenu::everyDialogItemKeyword()
{
    const char *const words[] = {"title", "icon", "size", "option", "text", "edit", "button", "check", "radio",
                                 "box", "scroll", "list", "combo", "link", "tab", "menu", "item"};
    ScannerHarness h(ScannerHarness::RemoteScript);
    for (const char *w : words) {
        const QString word = QString::fromLatin1(w);
        // Each keyword is tried in upper case after a one-space indent.
        h.prepare(QStringLiteral("dialog d {\n ") + word.toUpper() + QStringLiteral(" 1"), 1);
        h.remote()->checkDialogBodyLine();
        QVERIFY2(h.findings().rows.isEmpty(), w);
        QCOMPARE(h.categoryOver(1, word.length()), int(Dialog_Command));
        // The argument at word.length() + 2 keeps no category.
        QCOMPARE(h.categoryOf(word.length() + 2), -1); // the arguments are left alone
    }
    // "items" is not an item word, although it starts with "item".
    h.prepare(QStringLiteral("dialog d {\n  items 1"), 1);
    h.remote()->checkDialogBodyLine();
    QCOMPARE(findingsText(h.findings()), finding(3, 2, "Dialog", QStringLiteral("Invalid dialog item")));
}

void TestScanDialogMenu::menuItemBlockLinesAreStatements()
{
    // Inside an item's own block the lines are statements, not items.
    ScannerHarness h(ScannerHarness::RemoteScript);
    h.prepare(QStringLiteral("menu channel {\n  Item:{\n  .x:"), 2);
    MSyntaxer &s = *h.remote();
    QCOMPARE(s.prevData->depth, 2);
    s.checkMenuBodyLine();
    QCOMPARE(s.curData->kind, int(Menu));
    // ".x:" here is not given the menu-dot colour, and no missing-code warning may appear.
    QVERIFY(h.categoryOf(2) != Constructs_Cntrl);
    for (const ErrorRow &row : h.findings().rows)
        QVERIFY(!row.text.startsWith(QLatin1String("The menu item specified")));
}

void TestScanDialogMenu::labelContinuationJoinsNoLine()
{
    // A "$&" that ends a label stands before the item's ":", so it continues
    // nothing: the next item is checked as a line of its own.
    DistinctTheme theme;
    MslTextEditor view(nullptr);
    // A real editor with a remote-script syntaxer runs the whole document, and the recorder
    // collects its findings per line.
    view.syntaxer = new MSyntaxer(&view);
    CheckerRecorder recorder(view.syntaxer);
    view.setPlainText(QStringLiteral("menu channel {\n  Lbl $&:echo\n  Next:\n}"));
    QTextDocument *doc = view.document();
    QCOMPARE(blockData(doc->findBlockByNumber(1))->continues, 0);
    QCOMPARE(blockData(doc->findBlockByNumber(1))->kind, int(Menu));
    // The third line, "  Next:", is checked alone and draws only the missing-code warning at
    // column 7, its length.
    const QList<ErrorRow> third = recorder.rowsOnLine(3);
    QCOMPARE(third.size(), 1);
    QCOMPARE(third.first().col, 7);
    QCOMPARE(third.first().text, QStringLiteral("The menu item specified will never be displayed without any code."));
}

void TestScanDialogMenu::continuationAtTheEndOfAPiece_data()
{
    QTest::addColumn<QString>("text");
    // The piece checked is text from "from" up to "to", end exclusive.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("continues");

    QTest::addRow("at the end") << "$(a $&" << 0 << 6 << true;
    // Spaces may follow the "$&" in the piece, but a tab may not, as the last row shows.
    QTest::addRow("before spaces") << "$(a $&   " << 0 << 9 << true;
    QTest::addRow("text after") << "$(a $& b" << 0 << 8 << false;
    // The piece ends before "&", so the "$&" is not whole inside it.
    QTest::addRow("piece ends before it") << "$(a $&" << 0 << 5 << false;
    QTest::addRow("a lone dollar") << "x $" << 0 << 3 << false;
    // Starting at 1 leaves only "&" in the piece, which is no continuation.
    QTest::addRow("only the ampersand in the piece") << "$&" << 1 << 2 << false;
    QTest::addRow("whole piece") << "  $&" << 2 << 4 << true;
    QTest::addRow("tab after") << "$&\t" << 0 << 3 << false;
}

void TestScanDialogMenu::continuationAtTheEndOfAPiece()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, continues);
    QCOMPARE(ScanDialogMenu::endsInContinuation(text, from, to), continues);
}

PENDRA_TEST_MAIN(TestScanDialogMenu)
#include "tst_scandialogmenu.moc"
