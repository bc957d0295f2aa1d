/*
 * Checks the emergency recovery file. recoveryFileBytes turns a list of documents, each an
 * absolute path and its text, into a fixed banner followed by one section per document.
 * recoveryDocuments gathers that list from a MainWindow's editors. The layout rows pin the exact
 * bytes, line endings and UTF-8 encoding. The other tests load editors or open files through the
 * window, then compare the gathered paths and texts in the window's editor order, including
 * characters a plain-text export would change.
 */
#include "crashhandler.h"
#include "mainwindow.h"
#include "mdichild_editor.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "platformlink.h"
#include "recoveryfile.h"
#include "nomirclink.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>

#include <memory>

// Lets a vector of recovery documents be a QTest data column and travel through QFETCH in layout.
Q_DECLARE_METATYPE(QVector<RecoveryDocument>)

namespace {

// The bytes every recovery file begins with, each line ended by CRLF; an empty document list
// produces exactly these and nothing more.
QByteArray banner()
{
    return ";\r\n;\r\n;\r\n"
           "; ===============================================================\r\n"
           "; =                                                             =\r\n"
           "; =         This is an automated emergency recovery file        =\r\n"
           "; =                                                             =\r\n"
           "; ===============================================================\r\n"
           ";\r\n;\r\n;\r\n\r\n";
}

} // namespace

class TestRecoveryFile : public QObject
{
    Q_OBJECT

private slots:
    void bannerIs355Bytes();
    void layout_data();
    void layout();
    void gathersOpenRemoteScripts();
    void documentCharactersKept_data();
    void documentCharactersKept();
};

void TestRecoveryFile::bannerIs355Bytes()
{
    // 355 = three 3-byte ";" lines (9), five ruled lines of 67 bytes (335), three more ";" lines
    // (9) and one empty CRLF line (2).
    QCOMPARE(recoveryFileBytes({}).size(), 355);
    QCOMPARE(recoveryFileBytes({}), banner());
}

void TestRecoveryFile::layout_data()
{
    QTest::addColumn<QVector<RecoveryDocument>>("documents");
    QTest::addColumn<QByteArray>("afterBanner");

    QTest::addRow("no window") << QVector<RecoveryDocument>{} << QByteArray();
    // Each section is two empty CRLF lines, "; File: " with the path, one more empty line, then
    // the text with every \n written as CRLF; an empty text leaves only the header, and nothing
    // follows the last text.
    QTest::addRow("untitled empty, then two lines")
        << QVector<RecoveryDocument>{{"/home/u/Untitled1", ""}, {"/s/b.mrc", "a\nb"}}
        << QByteArray("\r\n\r\n; File: /home/u/Untitled1\r\n\r\n"
                      "\r\n\r\n; File: /s/b.mrc\r\n\r\na\r\nb");
    // A trailing \n is kept as a trailing CRLF and an inner empty line stays, so x\n\ny\n becomes
    // x, CRLF, CRLF, y, CRLF.
    QTest::addRow("text ending in a line break")
        << QVector<RecoveryDocument>{{"/s/c.mrc", "x\n\ny\n"}}
        << QByteArray("\r\n\r\n; File: /s/c.mrc\r\n\r\nx\r\n\r\ny\r\n");
    QTest::addRow("non-ASCII kept in UTF-8")
        << QVector<RecoveryDocument>{{QString::fromUtf8("/s/caf\xc3\xa9.mrc"), QString::fromUtf8("echo \xe2\x82\xac \xe4\xbd\xa0")}}
        << QByteArray("\r\n\r\n; File: /s/caf\xc3\xa9.mrc\r\n\r\necho \xe2\x82\xac \xe4\xbd\xa0");
}

void TestRecoveryFile::layout()
{
    QFETCH(QVector<RecoveryDocument>, documents);
    QFETCH(QByteArray, afterBanner);
    // The banner always comes first, so each row lists only the bytes after it.
    QCOMPARE(recoveryFileBytes(documents), banner() + afterBanner);
}

void TestRecoveryFile::gathersOpenRemoteScripts()
{
    // Declared outside the block so it outlives the window and every editor created inside it.
    NoMircLink noMirc;
    {
        MainWindow window;
        // Editors are built here and put straight into window.editors rather than opened through
        // the window.
        auto *untitled = new MdiChildEditor(nullptr);
        untitled->loadFile(QFileInfo(QStringLiteral("Untitled1")), true, false);
        QTextCursor(untitled->mainView->document()).insertText(QStringLiteral("a\nb"));
        auto *named = new MdiChildEditor(nullptr);
        named->loadFile(QFileInfo(QStringLiteral("/s/missing.mrc")), true, false);
        QTextCursor(named->mainView->document()).insertText(QString::fromUtf8("echo \xe2\x82\xac"));
        // A file holding a paragraph separator, which the document holds as
        // another character: the recovery text has the file's own.
        QTemporaryDir dir;
        const QString breaks = dir.filePath(QStringLiteral("breaks.mrc"));
        const QString breaksText = QString::fromUtf8("echo a\xe2\x80\xa9" "b");
        QFile file(breaks);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(breaksText.toUtf8()) > 0);
        file.close();
        auto *withBreaks = new MdiChildEditor(nullptr);
        withBreaks->loadFile(QFileInfo(breaks), false, false);
        // The editor's own plain text lacks the separator the file holds, so the match on
        // documents[2] shows the recovery text is not that plain-text export.
        QVERIFY(!withBreaks->mainView->toPlainText().contains(QChar(0x2029)));
        window.editors << untitled << named << withBreaks;
        // One document per editor, in the order of window.editors, which the indexes below rely
        // on.
        const QVector<RecoveryDocument> documents = recoveryDocuments(&window);
        QCOMPARE(documents.size(), 3);
        QCOMPARE(documents[2].text, breaksText);
        // An untitled editor is reported under its name made absolute against the current
        // directory.
        QCOMPARE(documents[0].absolutePath, QFileInfo(QStringLiteral("Untitled1")).absoluteFilePath());
        QCOMPARE(documents[0].text, QStringLiteral("a\nb"));
        QCOMPARE(documents[1].absolutePath, QStringLiteral("/s/missing.mrc"));
        QCOMPARE(documents[1].text, QString::fromUtf8("echo \xe2\x82\xac"));
        // The list is emptied before the editors are deleted so the window holds no pointer to a
        // deleted editor when the block ends.
        window.editors.clear();
        delete untitled;
        delete named;
        delete withBreaks;
    }
}

// Characters that a plain-text export of a document turns into others (a
// no-break space into a space, a line separator into a line break) stay as
// the document holds them, whether read from the file or typed.
void TestRecoveryFile::documentCharactersKept_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const QString nbsp(QChar(0x00A0));
    const QString lineSeparator(QChar(0x2028));
    QTest::addRow("no-break space read") << "echo a" + nbsp + "b" << QString() << "echo a" + nbsp + "b";
    // fileText is written to disk and opened, then typed is inserted at the cursor, which sits at
    // the start, so typed text precedes the file text in expected.
    QTest::addRow("no-break space typed") << "echo b" << "a" + nbsp << "a" + nbsp + "echo b";
    QTest::addRow("line separator read") << "echo a" + lineSeparator + "b\nc" << QString()
                                         << "echo a" + lineSeparator + "b\nc";
    QTest::addRow("line separator typed") << "echo b" << lineSeparator << lineSeparator + "echo b";
}

void TestRecoveryFile::documentCharactersKept()
{
    QFETCH(QString, fileText);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    NoMircLink noMirc;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.mrc"));
    QVERIFY(TestSupport::writeFile(path, fileText.toUtf8()));
    MainWindow window;
    // Opened through the window, so the window creates and lists the single editor checked next.
    window.openScriptFile(QFileInfo(path), false, 0);
    QCOMPARE(window.editors.size(), 1);
    // An empty typed string inserts nothing, leaving the file's text alone to compare.
    window.editors[0]->mainView->insertPlainText(typed);
    const QVector<RecoveryDocument> documents = recoveryDocuments(&window);
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents[0].absolutePath, path);
    QCOMPARE(documents[0].text, expected);
}

PENDRA_TEST_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
