#include "asyntaxer.h"
#include "checkerrecorder.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "testsupport.h"

#include <QApplication>
#include <memory>

namespace {

const QString invalidRoot = QStringLiteral("Invalid code at root level. If comment, consider prefixing with ';' or '/*'.");
const QString remNote = QStringLiteral("Old-style rem comments are deprecated; consider using `;' comments.");

// A code view with a checker of the given kind, recording the checker's signals.
struct Checked {
    explicit Checked(bool aliasFile)
    {
        if (aliasFile)
            view.syntaxer = new ASyntaxer(&view);
        else
            view.syntaxer = new MSyntaxer(&view);
        recorder = std::make_unique<CheckerRecorder>(view.syntaxer);
    }
    MBlockData *line(int n) const { return blockData(view.document()->findBlockByNumber(n)); }
    QTextBlock block(int n) const { return view.document()->findBlockByNumber(n); }
    // "type:col:text" for each finding of a 1-based line, joined with "|".
    QString findings(int lineNumber) const
    {
        QStringList out;
        for (const ErrorRow &r : recorder->rowsOnLine(lineNumber))
            out << QStringLiteral("%1:%2:%3").arg(r.type).arg(r.col).arg(r.text);
        return out.join(QLatin1Char('|'));
    }

    DistinctTheme theme;
    MslTextEditor view{nullptr};
    std::unique_ptr<CheckerRecorder> recorder;
};

QString finding(int type, int col, const QString &text)
{
    return QStringLiteral("%1:%2:%3").arg(type).arg(col).arg(text);
}

} // namespace

class TestRootDispatch : public QObject
{
    Q_OBJECT

private slots:
    void remoteRootLine_data();
    void remoteRootLine();
    void aliasFileLine_data();
    void aliasFileLine();
    void groupRegions_data();
    void groupRegions();
    void continuationClosesBlock_data();
    void continuationClosesBlock();
};

void TestRootDispatch::remoteRootLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("oneLiner");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<int>("column");   // where the colour is read
    QTest::addColumn<int>("category"); // -1: default look

    // clang-format off
    QTest::addRow("empty") << "" << int(Root) << false << false << false << "" << 0 << -1;
    QTest::addRow("spaces") << "   " << int(Root) << false << false << false << "" << 1 << -1;
    QTest::addRow("semicolon comment") << "  ; note" << int(Root) << false << false << false << "" << 2 << int(Comment_SingleLine);
    QTest::addRow("comment start") << "/* a */" << int(MultiLineComment) << true << false << false << "" << 6 << int(Comment_MultiLine);
    QTest::addRow("comment end alone") << "*/" << int(Root) << false << true << false << "" << 0 << int(Comment_MultiLine);
    QTest::addRow("REM note") << "REM note" << int(Root) << false << false << false << finding(1, 0, remNote) << 4 << int(Comment_RemLine);
    QTest::addRow("rem alone") << " rem" << int(Root) << false << false << false << finding(1, 1, remNote) << 1 << int(Comment_RemLine);
    QTest::addRow("remark") << "remark" << int(Root) << false << false << false << finding(3, 0, invalidRoot) << 0 << int(Debug_Err);
    QTest::addRow("alias without space") << "alias" << int(Root) << false << false << false << finding(3, 0, invalidRoot) << 4 << int(Debug_Err);
    QTest::addRow("on alone") << "  on" << int(Root) << false << false << false << finding(3, 2, invalidRoot) << 2 << int(Debug_Err);
    QTest::addRow("tab before alias") << "\talias x {" << int(Root) << false << false << false << finding(3, 0, invalidRoot) << 0 << int(Debug_Err);
    QTest::addRow("alias block") << "ALIAS x {" << int(Alias) << true << false << false << "" << 8 << int(Bracket_Open);
    QTest::addRow("alias header only") << "alias " << int(Alias) << true << false << true << finding(3, 6, QStringLiteral("Alias missing name and commands.")) << 0 << int(Alias_Keyword);
    QTest::addRow("alias one-liner braces") << "alias x { echo }" << int(Alias) << true << false << true << "" << 15 << int(Bracket_Close);
    QTest::addRow("event block") << "On *:TEXT:*:#: {" << int(Event) << true << false << false << "" << 15 << int(Bracket_Open);
    QTest::addRow("dialog") << "dialog d {" << int(Dialog) << true << false << false << "" << 9 << int(Constructs_Cntrl);
    QTest::addRow("menu") << "menu channel {" << int(Menu) << true << false << false << "" << 13 << int(Constructs_Cntrl);
    QTest::addRow("raw") << "raw 001:*: {" << int(Raw) << true << false << false << "" << 11 << int(Bracket_Open);
    QTest::addRow("ctcp") << "ctcp *:PING:*: {" << int(Ctcp) << true << false << false << "" << 15 << int(Bracket_Open);
    QTest::addRow("group start") << "#g on" << int(GroupStart) << false << false << false << "" << 0 << int(Group_Name);
    // clang-format on
}

void TestRootDispatch::remoteRootLine()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, opened);
    QFETCH(bool, closed);
    QFETCH(bool, oneLiner);
    QFETCH(QString, findings);
    QFETCH(int, column);
    QFETCH(int, category);

    Checked c(false);
    c.view.setPlainText(text);
    const MBlockData *d = c.line(0);
    QVERIFY(d);
    QCOMPARE(d->kind, kind);
    QCOMPARE(d->blockOpened, opened);
    QCOMPARE(d->blockClosed, closed);
    QCOMPARE(d->oneLiner, oneLiner);
    QCOMPARE(c.findings(1), findings);
    QCOMPARE(d->severity, findings.isEmpty() ? 0 : findings.left(1).toInt());
    // A header's findings carry its block's name, every other root line's "Root".
    for (const ErrorRow &r : c.recorder->rows)
        QCOMPARE(r.block, MSyntaxer::blockName(d));
    QCOMPARE(categoryAt(c.block(0), column), category);
}

void TestRootDispatch::aliasFileLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("oneLiner");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("category");

    // clang-format off
    QTest::addRow("empty") << "" << int(Root) << false << false << 0 << "" << "" << 0 << -1;
    QTest::addRow("spaces") << "   " << int(Alias) << true << true << 0 << "" << "" << 0 << -1;
    QTest::addRow("comment") << "; x" << int(Root) << false << false << 0 << "" << "" << 0 << int(Comment_SingleLine);
    QTest::addRow("comment start") << "/*" << int(MultiLineComment) << true << false << 0 << "" << "" << 0 << int(Comment_MultiLine);
    QTest::addRow("rem") << "rem old" << int(Root) << false << false << 0 << "" << finding(1, 0, remNote) << 0 << int(Comment_RemLine);
    QTest::addRow("double slash one-liner") << "//greet echo hi" << int(Alias) << true << true << 0 << "greet" << "" << 2 << int(Alias_Name);
    QTest::addRow("triple slash") << "///greet echo hi" << int(Alias) << true << true << 0 << "/greet" << "" << 2 << int(Alias_Name);
    QTest::addRow("block opens") << "greet {" << int(Alias) << true << false << 1 << "greet" << "" << 6 << int(Bracket_Open);
    QTest::addRow("braced one-liner") << "greet { echo hi }" << int(Alias) << true << true << 0 << "greet" << "" << 0 << int(Alias_Name);
    QTest::addRow("slash alone") << "/" << int(Alias) << true << true << 0 << "" << finding(1, 1, QStringLiteral("Alias missing actual name.")) << 0 << -1;
    QTest::addRow("name alone") << "greet  " << int(Alias) << true << true << 0 << "greet" << finding(1, 7, QStringLiteral("Alias missing actual commands.")) << 4 << int(Alias_Name);
    QTest::addRow("brace glued to command") << "greet {echo" << int(Alias) << true << true << 0 << "greet" << "" << 6 << int(Command_Custom);
    QTest::addRow("text after block") << "greet { echo } | junk" << int(Alias) << true << true << 0 << "greet"
                                      << finding(3, 16, QStringLiteral("Unexpected characters after end of alias.")) << 17 << int(Debug_Err);
    // clang-format on
}

void TestRootDispatch::aliasFileLine()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, opened);
    QFETCH(bool, oneLiner);
    QFETCH(int, depth);
    QFETCH(QString, name);
    QFETCH(QString, findings);
    QFETCH(int, column);
    QFETCH(int, category);

    Checked c(true);
    c.view.setPlainText(text);
    const MBlockData *d = c.line(0);
    QVERIFY(d);
    QCOMPARE(d->kind, kind);
    QCOMPARE(d->blockOpened, opened);
    QCOMPARE(d->oneLiner, oneLiner);
    QCOMPARE(d->depth, depth);
    QCOMPARE(d->name, name);
    QCOMPARE(c.findings(1), findings);
    for (const ErrorRow &r : c.recorder->rows)
        QCOMPARE(r.block, QStringLiteral("Alias"));
    QCOMPARE(categoryAt(c.block(0), column), category);
}

void TestRootDispatch::groupRegions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<bool>>("inGroup");

    // clang-format off
    QTest::addRow("group with alias") << "#g on\nalias x {\n echo\n}\n#g end\n; after"
        << QList<int>{GroupStart, Alias, Alias, Root, GroupEnd, Root}
        << QList<bool>{true, true, true, true, false, false};
    QTest::addRow("second start ends the group") << "#g on\n; x\n#h on\n#i on"
        << QList<int>{GroupStart, Root, GroupEnd, GroupStart}
        << QList<bool>{true, true, false, true};
    QTest::addRow("comment region") << "/* a */\nalias x\n*/ \nalias y"
        << QList<int>{MultiLineComment, MultiLineComment, Root, Alias}
        << QList<bool>{false, false, false, false};
    // clang-format on
}

void TestRootDispatch::groupRegions()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<bool>, inGroup);

    Checked c(false);
    c.view.setPlainText(text);
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(c.line(i)->kind, kinds.at(i));
        QCOMPARE(c.line(i)->inGroup, inGroup.at(i));
    }
}

void TestRootDispatch::continuationClosesBlock_data()
{
    QTest::addColumn<bool>("aliasFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<bool>>("closed");

    // clang-format off
    QTest::addRow("alias file block") << true << "greet {\n  echo hi\n}\nnext echo"
        << QList<int>{Alias, Alias, Root, Alias} << QList<bool>{false, false, true, false};
    QTest::addRow("remote event") << false << "on *:TEXT:*:#: {\n  echo\n}"
        << QList<int>{Event, Event, Root} << QList<bool>{false, false, true};
    QTest::addRow("remote menu") << false << "menu nicklist {\n  Item: echo\n}"
        << QList<int>{Menu, Menu, Root} << QList<bool>{false, false, true};
    QTest::addRow("root comment") << false << "/*\n text\n */\n; c"
        << QList<int>{MultiLineComment, MultiLineComment, Root, Root} << QList<bool>{false, false, true, false};
    QTest::addRow("block comment") << true << "greet {\n  /* c\n  still\n  */\n}"
        << QList<int>{Alias, Alias, Alias, Alias, Root} << QList<bool>{false, false, false, false, true};
    // clang-format on
}

void TestRootDispatch::continuationClosesBlock()
{
    QFETCH(bool, aliasFile);
    QFETCH(QString, text);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<bool>, closed);

    Checked c(aliasFile);
    c.view.setPlainText(text);
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(c.line(i)->kind, kinds.at(i));
        QCOMPARE(c.line(i)->blockClosed, closed.at(i));
    }
    QVERIFY(c.recorder->rows.isEmpty());
}

PENDRA_TEST_MAIN(TestRootDispatch)
#include "tst_rootdispatch.moc"
