#include "codecleaner.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "testsupport.h"
#include "wizard_codecleanup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLayout>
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
    void cleanupIsOneUndoableEdit_data();
    void cleanupIsOneUndoableEdit();
    void cleanupLeavesDocumentAlone_data();
    void cleanupLeavesDocumentAlone();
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

void TestCodeCleanup::cleanupIsOneUndoableEdit_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addRow("pipes") << ";top\necho a | echo b\n;end" << ";top\necho a \n echo b\n;end";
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

PENDRA_TEST_MAIN(TestCodeCleanup)
#include "tst_codecleanup.moc"
