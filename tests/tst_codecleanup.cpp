#include "cleanupscope.h"
#include "codecleaner.h"
#include "documenttext.h"
#include "livecheck.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "scriptgenerator.h"
#include "syntaxer.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "wizard_codecleanup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLayout>
#include <QScopeGuard>
#include <QTextBlock>

namespace {

int messagesSeen = 0;
void countMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++messagesSeen;
}

} // namespace

class TestCodeCleanup : public QObject
{
    Q_OBJECT

private slots:
    void cleaner_data();
    void cleaner();
    void wizardForm();
    void wizardTabFollowsTheGrid();
    void cleanupIsOneUndoableEdit_data();
    void cleanupIsOneUndoableEdit();
    void cleanupLeavesDocumentAlone_data();
    void cleanupLeavesDocumentAlone();
    void scriptKeepsWhatItDoes_data();
    void scriptKeepsWhatItDoes();
    void liveCheckAfterCleanup_data();
    void liveCheckAfterCleanup();
    void savedInIniForm();
    void caretsStayOnTheirCharacters();
    void linesChangedSinceTheirCheckStay();
    void foldsOfLinesLeftStay();

private:
    WindowFixture fixture;
};

void TestCodeCleanup::cleaner_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // clang-format off
    QTest::addRow("pipe between spaces")     << "echo a | echo b"            << "echo a \n echo b";
    QTest::addRow("pipes without spaces")    << "a|b\necho a |\n| x"         << "a|b\necho a |\n| x";
    QTest::addRow("pipe at text start")      << "| echo b"                   << "\n echo b";
    QTest::addRow("two pipes")               << "a | b | c"                  << "a \n b \n c";
    QTest::addRow("block on one line")       << "if (x) { echo a }"          << "if (x) {\necho a\n}";
    QTest::addRow("after a colon")           << "on 1:TEXT:*:#:{ echo a }"   << "on 1:TEXT:*:#:{\necho a\n}";
    QTest::addRow("brace glued to code")     << "x{ echo a }"                << "x{ echo a\n}";
    QTest::addRow("lone closing brace")      << "  }\n}"                     << "  }\n}";
    QTest::addRow("else line")               << "} else { echo b }"          << "} else {\necho b\n}";
    QTest::addRow("brace before line end")   << "echo a }\nx"                << "echo a\n}\nx";
    QTest::addRow("closing brace in word")   << "echo a }b"                  << "echo a }b";
    QTest::addRow("comment line")            << "  ; a | b { c }"            << "  ; a | b { c }";
    QTest::addRow("rem line")                << "rem a | b\nremove | x"      << "rem a | b\nremove | x";
    QTest::addRow("comment block")           << "/* a | b\nc | d\n*/ e | f\ng | h" << "/* a | b\nc | d\n*/ e \n f\ng \n h";
    QTest::addRow("end mark not at start")   << "/* a\nx */ b | c\nd | e"    << "/* a\nx */ b | c\nd | e";
    QTest::addRow("indented end mark")       << "  /* a | b\n  */\nc | d"    << "  /* a | b\n  */\nc \n d";
    QTest::addRow("tab-indented comments")   << "\t; a | b\n\t/* c | d\n*/" << "\t; a | b\n\t/* c | d\n*/";
    // A line break before a comment would make the rest of the line a comment.
    QTest::addRow("comment after a brace")   << "x { ; a }\ny { rem b }\nz {  /* c */ }" << "x { ; a }\ny { rem b }\nz {  /* c */ }";
    QTest::addRow("comment after a pipe")    << "a | ; b | c\nd | \trem e | f" << "a | ; b | c\nd | \trem e | f";
    QTest::addRow("empty")                   << ""                           << "";
    QTest::addRow("spaces only")             << "   \n  "                    << "   \n  ";
    QTest::addRow("no-break space kept")     << QString::fromUtf8("a\u00a0| b") << QString::fromUtf8("a\u00a0| b");
    // clang-format on
}

void TestCodeCleanup::cleaner()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    CodeCleaner cleaner(input);
    cleaner.clean();
    QCOMPARE(cleaner.text(), output);
    QCOMPARE(cleaner.text().size(), input.size());
}

void TestCodeCleanup::wizardForm()
{
    wizard_codecleanup wizard(nullptr);
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Code Cleanup Wizard"));
    QVERIFY(wizard.isModal());
    QCOMPARE(wizard.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QStringList boxes;
    for (const char *name : {"checkBox", "checkBox_2", "checkBox_9", "checkBox_3", "checkBox_4", "checkBox_5",
                             "checkBox_6", "checkBox_7", "checkBox_8"}) {
        const QCheckBox *box = wizard.findChild<QCheckBox *>(QLatin1String(name));
        QVERIFY2(box, name);
        QVERIFY(!box->isChecked());
        boxes << box->text();
    }
    QCOMPARE(boxes, QStringList({"Break down all pipes", "Remove Eval Brackets from /set, /var, and /unset commands",
                                 "Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)", "Aliases",
                                 "On Events", "Raw Events", "CTCPs", "While Loops", "If statements"}));
    QGroupBox *blocks = wizard.findChild<QGroupBox *>(QStringLiteral("groupBox_3"));
    QVERIFY(blocks->isCheckable() && !blocks->isChecked());
    QVERIFY(!wizard.findChild<QCheckBox *>(QStringLiteral("checkBox_3"))->isEnabled());
    blocks->setChecked(true);
    QVERIFY(wizard.findChild<QCheckBox *>(QStringLiteral("checkBox_3"))->isEnabled());
    auto *buttons = wizard.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// Tab goes through the style boxes as their grid reads, row by row from the
// left, and on to OK.
void TestCodeCleanup::wizardTabFollowsTheGrid()
{
    wizard_codecleanup wizard(nullptr);
    wizard.findChild<QGroupBox *>(QStringLiteral("groupBox_3"))->setChecked(true);
    wizard.show();
    QApplication::setActiveWindow(&wizard);
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    const QPushButton *ok = wizard.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    wizard.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setFocus(Qt::TabFocusReason);
    QStringList stops;
    for (int i = 0; i < 11; ++i) {
        QWidget *focus = QApplication::focusWidget();
        stops << (focus == ok ? QStringLiteral("OK") : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(stops, (QStringList{"checkBox", "checkBox_2", "checkBox_9", "groupBox_3", "checkBox_3", "checkBox_4",
                                 "checkBox_5", "checkBox_6", "checkBox_7", "checkBox_8", "OK"}));
}

void TestCodeCleanup::cleanupIsOneUndoableEdit_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addRow("pipes") << ";top\nalias x {\n  echo a | echo b\n}\n;end"
                           << ";top\nalias x {\n  echo a \n echo b\n}\n;end";
    QTest::addRow("block") << "alias x { echo a }" << "alias x {\necho a\n}";
}

// Unsaved work stays: the earlier edit can still be undone after the clean-up's
// own step, and the document is marked modified. Nothing goes to the debug output.
void TestCodeCleanup::cleanupIsOneUndoableEdit()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    MdiChildEditor w(nullptr);
    QTextDocument *doc = w.mainView->document();
    w.mainView->setPlainText(input);
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("\n;typed"));
    doc->setModified(false);

    DialogScript script;
    script.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    messagesSeen = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countMessages);
    QVERIFY(QMetaObject::invokeMethod(&w, "codeCleanup"));
    qInstallMessageHandler(previous);
    QCOMPARE(messagesSeen, 0);
    QCOMPARE(script.dialogs, QStringList{"wizard_codecleanup"});
    QCOMPARE(doc->toPlainText(), output + QStringLiteral("\n;typed"));
    QVERIFY(doc->isModified());
    QVERIFY(w.modified);
    doc->undo();
    QCOMPARE(doc->toPlainText(), input + QStringLiteral("\n;typed"));
    doc->undo();
    QCOMPARE(doc->toPlainText(), input);
}

void TestCodeCleanup::cleanupLeavesDocumentAlone_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("input");
    QTest::addRow("wizard cancelled") << false << false << "echo a | echo b";
    QTest::addRow("read-only view") << true << true << "echo a | echo b";
    QTest::addRow("nothing to clean") << true << false << "echo a\necho b";
}

void TestCodeCleanup::cleanupLeavesDocumentAlone()
{
    QFETCH(bool, accepted);
    QFETCH(bool, readOnly);
    QFETCH(QString, input);
    MdiChildEditor w(nullptr);
    QTextDocument *doc = w.mainView->document();
    w.mainView->setPlainText(input);
    doc->setModified(false);
    w.mainView->setReadOnly(readOnly);
    DialogScript script;
    script.answerDialog([accepted](QDialog *) { return int(accepted ? QDialog::Accepted : QDialog::Rejected); });
    QVERIFY(QMetaObject::invokeMethod(&w, "codeCleanup"));
    QCOMPARE(doc->toPlainText(), input);
    QVERIFY(!doc->isModified());
    QVERIFY(!doc->isUndoAvailable());
}

namespace {

// Runs the clean-up of the window as its slot does, the wizard answered with OK.
void cleanUp(MdiChildEditor *window)
{
    DialogScript script;
    script.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    QVERIFY(QMetaObject::invokeMethod(window, "codeCleanup"));
}

} // namespace

void TestCodeCleanup::scriptKeepsWhatItDoes_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // clang-format off
    // A "|" of a one-line definition, a header's field, a dialog's or a menu's
    // item is no separator a line break can stand for.
    QTest::addRow("one-line alias")          << "alias greet echo -a hi | echo -a there"       << "";
    QTest::addRow("one-line event")          << "on *:JOIN:#:echo -a joined | halt"            << "";
    QTest::addRow("one-line raw and ctcp")   << "raw 001:*:echo -a on | halt\nctcp *:PING:*:echo -a ping | halt" << "";
    QTest::addRow("one-line alias, if block") << "alias x if (%a) { echo -a b } | echo -a c"   << "";
    QTest::addRow("event header field")      << "on *:TEXT:a | b:#:{ msg # x | msg # y }"
                                             << "on *:TEXT:a | b:#:{\nmsg # x \n msg # y\n}";
    QTest::addRow("one-line blocks")         << "alias -l two { echo -a 1 | echo -a 2 }\nraw 001:*: { halt }"
                                             << "alias -l two {\necho -a 1 \n echo -a 2\n}\nraw 001:*: {\nhalt\n}";
    QTest::addRow("dialog table")            << "dialog d {\n  title \"A | B\"\n  button \" { OK } \", 1, 10 10 30 12, ok\n}" << "";
    QTest::addRow("menu items")              << "menu channel {\n  Say:msg # a | msg # b\n  Sub\n  .Item:echo x | echo y\n  Block:{ echo a | echo b }\n}"
                                             << "menu channel {\n  Say:msg # a | msg # b\n  Sub\n  .Item:echo x | echo y\n  Block:{\necho a \n echo b\n}\n}";
    // A "{" glued to a word is text: after a ":" too.
    QTest::addRow("brace glued to a word")   << "alias u {\n  echo -a http:{ a\n  echo -a x }\n}" << "alias u {\n  echo -a http:{ a\n  echo -a x\n}\n}";
    QTest::addRow("tab-indented comment")    << "alias c {\n\t; echo -a a | echo -a b\n}" << "";
    QTest::addRow("comment in a one-line block") << "alias seen { ; not yet }\non !*:PART:*:{ rem gone }" << "";
    QTest::addRow("joined lines")            << "alias j {\n  echo -a one $&\n    two | echo -a three\n}" << "";
    QTest::addRow("after an indented comment end") << "alias k {\n  /* a | b\n  */\n  echo a | echo b\n}"
                                             << "alias k {\n  /* a | b\n  */\n  echo a \n echo b\n}";
    // Read as a new definition below a block left open: not cleaned.
    QTest::addRow("definition in an open block") << "alias y {\n  echo a\nalias z { echo q | echo r }" << "";
    QTest::addRow("body statements")         << "alias b {\n  var %x = 1 | inc %x\n  if (%x) { echo -a y } | else { echo -a n }\n}"
                                             << "alias b {\n  var %x = 1 \n inc %x\n  if (%x) {\necho -a y\n} \n else {\necho -a n\n}\n}";
    // clang-format on
}

// A script opened in its window and cleaned: the text is cleaned where a line
// break means what the "|" or the space did, and nowhere else (an empty
// output: the script stays as it is).
void TestCodeCleanup::scriptKeepsWhatItDoes()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    MdiChildEditor w(nullptr);
    w.mainView->setPlainText(input);
    cleanUp(&w);
    QCOMPARE(documentText(w.mainView->document()), output.isEmpty() ? input : output);
}

namespace {

// Cleans the live text of check as the window does: each character changed
// in its place, in one edit block.
void cleanLive(LiveCheck &check)
{
    CodeCleaner cleaner(check.text(), CleanupScope::of(check.document()));
    cleaner.clean();
    check.replaceChanged(cleaner.text());
}

int errorRows(const LiveCheck &check)
{
    int errors = 0;
    for (const ErrorRow &row : check.findings().rows)
        errors += row.type == 3;
    return errors;
}

} // namespace

void TestCodeCleanup::liveCheckAfterCleanup_data()
{
    QTest::addColumn<QString>("script");
    QTest::addRow("handwritten") << QStringLiteral(
        "; greeting script\n"
        "alias greet echo -a hi | echo -a there\n"
        "alias -l block {\n  var %x = 1 | inc %x\n  if (%x > 1) { echo -a big } | else { echo -a small }\n"
        "  while (%x < 5) { inc %x | echo -a %x }\n}\n"
        "on *:TEXT:hi:#:{ msg # hi | msg # there }\n"
        "menu channel {\n  Say:msg # a | msg # b\n  Block:{ echo a | echo b }\n}\n"
        "dialog d {\n  title \"A | B\"\n}\n"
        "#grp on\nraw 001:*:{ echo -a connected | halt }\n#grp end\n");
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeededChoices choices(seed);
        QTest::addRow("working script %u", seed) << ScriptGenerator::workingScript(choices, 60).text;
        QTest::addRow("remote script %u", seed) << ScriptGenerator::remoteScript(choices);
    }
}

// The check of the cleaned text as it went on live equals a fresh check of
// it, and so does the check after the one undo that brings the script back.
// What the checker took for working code is no fault after the clean-up.
void TestCodeCleanup::liveCheckAfterCleanup()
{
    QFETCH(QString, script);
    LiveCheck check(LiveCheck::RemoteScript);
    check.load(script);
    check.tick();
    const QString before = check.text();
    const int errorsBefore = errorRows(check);
    cleanLive(check);
    if (QTest::currentDataTag() == QLatin1String("handwritten"))
        QVERIFY(check.text() != before);
    // The window's end-of-document check runs after the edit, as its timer runs it.
    check.tick();
    QCOMPARE(check.difference(true), QString());
    QVERIFY2(errorRows(check) <= errorsBefore, qPrintable(check.text()));
    check.undo();
    QCOMPARE(check.text(), before);
    check.tick();
    QCOMPARE(check.difference(true), QString());
}

// An INI script opened, cleaned and saved: the file holds the cleaned lines,
// numbered anew, and nothing else changed.
void TestCodeCleanup::savedInIniForm()
{
    fixture.start();
    const auto finish = qScopeGuard([this] { fixture.finish(); });
    const QString path = fixture.writeFile(
        QStringLiteral("a.ini"),
        QStringLiteral("[script]\r\nn0=; top | kept\r\nn1=alias x { echo a | echo b }\r\nn2=alias y echo c | echo d\r\n"));
    QVERIFY(!path.isEmpty());
    MainWindow window;
    window.openFile(QFileInfo(path), false, 0);
    QCOMPARE(window.editors.size(), 1);
    cleanUp(window.editors.first());
    window.save();
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(path)),
             QStringLiteral("[script]\r\nn0=; top | kept\r\nn1=alias x {\r\nn2=echo a \r\nn3= echo b\r\nn4=}\r\n"
                            "n5=alias y echo c | echo d\r\n"));
}

// Each view's caret and selection stay on the characters they were on, so the
// clean-up does not send the user to its last change.
void TestCodeCleanup::caretsStayOnTheirCharacters()
{
    const QString script = QStringLiteral("alias a { echo a | echo b }\nalias b {\n  echo selected\n}\nalias c { echo c }\n");
    MdiChildEditor w(nullptr);
    w.mainView->setPlainText(script);
    MslTextEditor *split = w.splitEditor();
    const int word = script.indexOf(QStringLiteral("selected"));
    QTextCursor selection(w.mainView->document());
    selection.setPosition(word + 8);
    selection.setPosition(word, QTextCursor::KeepAnchor);
    w.mainView->setTextCursor(selection);
    QTextCursor caret(w.mainView->document());
    caret.setPosition(script.indexOf(QStringLiteral("alias b")));
    split->setTextCursor(caret);
    cleanUp(&w);
    QVERIFY(documentText(w.mainView->document()) != script);
    QCOMPARE(w.mainView->textCursor().selectedText(), QStringLiteral("selected"));
    QCOMPARE(w.mainView->textCursor().position(), word);
    QCOMPARE(split->textCursor().position(), script.indexOf(QStringLiteral("alias b")));
    QVERIFY(!split->textCursor().hasSelection());
}

// A line whose recorded braces no longer stand where the checker saw them
// (changed while the checker was paused) is left as it is.
void TestCodeCleanup::linesChangedSinceTheirCheckStay()
{
    MdiChildEditor w(nullptr);
    w.mainView->setPlainText(QStringLiteral("alias x { a | b }\nalias y { c | d }"));
    w.mainView->syntaxer->pause();
    QTextCursor typed(w.mainView->document());
    typed.setPosition(12);
    typed.insertText(QStringLiteral("zz")); // the "}" recorded at 16 is a "b" now
    const QTextDocument *doc = w.mainView->document();
    CodeCleaner cleaner(documentText(doc), CleanupScope::of(doc));
    cleaner.clean();
    QCOMPARE(cleaner.text(), QStringLiteral("alias x { a zz| b }\nalias y {\nc \n d\n}"));
}

// A script folded whole and cleaned in its window: the aliases the clean-up
// did not touch stay folded, the one it split opens, and one undo brings the
// script back.
void TestCodeCleanup::foldsOfLinesLeftStay()
{
    fixture.start();
    const auto finish = qScopeGuard([this] { fixture.finish(); });
    const QString script = QStringLiteral("alias first { echo a | echo b }\n"
                                          "alias kept {\n  echo kept\n  echo too\n}\n"
                                          "alias split {\n  echo c | echo d\n}\n"
                                          "alias also {\n  echo also\n  echo too\n}\n"
                                          "alias last { echo e | echo f }\n");
    MainWindow window;
    window.openScriptFile(QFileInfo(fixture.writeFile(QStringLiteral("folded.mrc"), script)), false, 0);
    MdiChildEditor *w = window.editors.last();
    QTextDocument *doc = w->mainView->document();
    w->mainView->foldAll();
    const auto hidden = [doc](int line) { return !doc->findBlockByNumber(line).isVisible(); };
    QVERIFY(hidden(2) && hidden(6) && hidden(9));
    cleanUp(w);
    QCOMPARE(documentText(doc), QStringLiteral("alias first {\necho a \n echo b\n}\n"
                                               "alias kept {\n  echo kept\n  echo too\n}\n"
                                               "alias split {\n  echo c \n echo d\n}\n"
                                               "alias also {\n  echo also\n  echo too\n}\n"
                                               "alias last {\necho e \n echo f\n}\n"));
    QVERIFY(hidden(5) && hidden(6));
    QVERIFY(!hidden(9) && !hidden(10));
    QVERIFY(hidden(13) && hidden(14));
    doc->undo();
    QCOMPARE(documentText(doc), script);
    QVERIFY(!doc->isUndoAvailable());
}

PENDRA_TEST_MAIN(TestCodeCleanup)
#include "tst_codecleanup.moc"
