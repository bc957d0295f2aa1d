#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"
#include "tabwidget.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Files opened, edited and saved the way a user does it: through the main
// window's Open and Save, with the bytes on disk compared afterwards.
namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

// The current page's document and the encoding its status bar shows.
struct OpenDocument {
    QTextDocument *doc = nullptr;
    QString encoding;
};

OpenDocument currentDocument(const MainWindow &window)
{
    QWidget *page = window.tabWidget->currentWidget();
    if (auto *remote = qobject_cast<MdiChildEditor *>(page))
        return {remote->mainView->document(), remote->encodingLabel->text()};
    if (auto *alias = qobject_cast<MdiChildAliasEditor *>(page))
        return {alias->mainView->document(), alias->encodingLabel->text()};
    return {};
}

} // namespace

class TestFileSaving : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void byteOrderMarkKeptApart_data();
    void byteOrderMarkKeptApart();
    void lineEndsKept_data();
    void lineEndsKept();

private:
    WindowFixture fixture;
};

void TestFileSaving::byteOrderMarkKeptApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstLine"); // of the document as opened
    QTest::addColumn<QString>("encoding");  // as the status bar shows it
    QTest::addColumn<QString>("typed");     // at the start of the document's second line
    QTest::addColumn<int>("answer");        // to the UTF-8 question; NoButton: none is asked
    QTest::addColumn<QByteArray>("saved");
    const int none = QMessageBox::NoButton;
    const QByteArray bom("\xEF\xBB\xBF");
    // clang-format off
    // A second mark is text: a zero-width no-break space.
    QTest::addRow("two marks") << "a.mrc" << bom + bom + "x\r\ny\r\n" << QChar(0xFEFF) + QStringLiteral("x") << "UTF-8 with BOM"
                               << ";" << none << bom + bom + "x\r\n;y\r\n";
    // ANSI text added to a UTF-8 file: the mark stays apart from the text.
    QTest::addRow("mark, then ANSI") << "a.mrc" << bom + "x\xE9\r\ny\r\n" << QString::fromUtf8("x\xC3\xA9") << "Windows-1252"
                                     << ";" << none << bom + "x\xE9\r\n;y\r\n";
    QTest::addRow("mark, then ANSI, saved as UTF-8") << "a.mrc" << bom + "x\xE9\r\ny\r\n" << QString::fromUtf8("x\xC3\xA9") << "Windows-1252"
                                     << QString::fromUtf8("\xE4\xBD\xA0") << int(QMessageBox::Yes) << bom + "x\xC3\xA9\r\n\xE4\xBD\xA0y\r\n";
    QTest::addRow("INI, mark, then ANSI") << "a.ini" << bom + "[script]\r\nn0=x\r\nn1=y\xE9\r\n" << "x" << "Windows-1252"
                                          << ";" << none << bom + "[script]\r\nn0=x\r\nn1=;y\xE9\r\n";
    QTest::addRow("aliases INI, mark, then ANSI") << "aliases.ini" << bom + "[aliases]\r\nn0=x\r\nn1=y\xE9\r\n" << "x" << "Windows-1252"
                                                  << ";" << none << bom + "[aliases]\r\nn0=x\r\nn1=;y\xE9\r\n";
    // clang-format on
}

void TestFileSaving::byteOrderMarkKeptApart()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstLine);
    QFETCH(QString, encoding);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QByteArray, saved);
    const QString path = fixture.filePath(name);
    QVERIFY(writeFile(path, bytes));
    DialogScript script;
    if (answer != QMessageBox::NoButton)
        script.answerMessage(QMessageBox::StandardButton(answer));
    MainWindow window;
    window.openFile(QFileInfo(path), false, 0);
    const OpenDocument opened = currentDocument(window);
    QVERIFY(opened.doc);
    QCOMPARE(opened.doc->firstBlock().text(), firstLine);
    QCOMPARE(opened.encoding, encoding);
    QTextCursor(opened.doc->findBlockByNumber(1)).insertText(typed);
    window.save();
    QCOMPARE(script.messages.size(), answer == QMessageBox::NoButton ? 0 : 1);
    QCOMPARE(readFile(path).toHex(' '), saved.toHex(' '));
}

void TestFileSaving::lineEndsKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("aliasWindow");
    QTest::addColumn<QByteArray>("bytes");
    // "line:text", each typed at the start of that line of the file as opened;
    // "line:<join>" is a backspace there, "line:<delete>" deletes the line with its end
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray twoAliases("alias a {\r\n  echo a\n}\ralias b {\r\n  echo b\n}\r\n");
    // clang-format off
    QTest::addRow("mixed, unedited") << "a.mrc" << false << QByteArray("a\r\nb\nc\rd\r\n") << QStringList() << QByteArray("a\r\nb\nc\rd\r\n");
    QTest::addRow("mixed, one line edited") << "a.mrc" << false << QByteArray("a\r\nb\nc\rd\r\n") << QStringList{"2:;"} << QByteArray("a\r\nb\n;c\rd\r\n");
    QTest::addRow("mixed, no end at the end") << "a.mrc" << false << QByteArray("a\nb\r\nc") << QStringList{"2:;"} << QByteArray("a\nb\r\n;c");
    // New lines end as most of the file's lines do; the lines between two edits keep their ends.
    QTest::addRow("mixed, lines added in two places") << "a.mrc" << false << twoAliases << QStringList{"0:;top\n", "5:;x\n"}
                                        << QByteArray(";top\r\nalias a {\r\n  echo a\n}\ralias b {\r\n  echo b\n;x\r\n}\r\n");
    QTest::addRow("mixed, lines joined") << "a.mrc" << false << twoAliases << QStringList{"3:<join>"}
                                        << QByteArray("alias a {\r\n  echo a\n}alias b {\r\n  echo b\n}\r\n");
    // Written as it was, the lone CR and the empty line's LF would read as one CR LF.
    QTest::addRow("lone CR, then an empty line, the line between deleted") << "a.mrc" << false << QByteArray("x\rdel\r\n\ny\r\n")
                                        << QStringList{"1:<delete>"} << QByteArray("x\r\n\ny\r\n");
    QTest::addRow("lone CRs, a line added") << "a.mrc" << false << QByteArray("a\rb\r") << QStringList{"1:c\n"} << QByteArray("a\rc\rb\r");
    QTest::addRow("LF and one CR LF, a line added") << "a.mrc" << false << QByteArray("a\nb\r\nc\n") << QStringList{"0:x\n"} << QByteArray("x\na\nb\r\nc\n");
    QTest::addRow("INI, mixed, unedited") << "a.ini" << false << QByteArray("[script]\r\nn0=a\nn1=b\r\n") << QStringList() << QByteArray("[script]\r\nn0=a\nn1=b\r\n");
    QTest::addRow("INI, mixed, edited") << "a.ini" << false << QByteArray("[script]\r\nn0=a\nn1=b\r\n") << QStringList{"1:;"} << QByteArray("[script]\r\nn0=a\nn1=;b\r\n");
    // The entries below a line added or deleted are numbered anew, and keep their ends.
    QTest::addRow("INI, mixed, a line added") << "a.ini" << false << QByteArray("[script]\r\nn0=a\nn1=b\r\nn2=c\n") << QStringList{"0:;\n"}
                                        << QByteArray("[script]\r\nn0=;\r\nn1=a\nn2=b\r\nn3=c\n");
    QTest::addRow("INI, mixed, a line deleted") << "a.ini" << false << QByteArray("[script]\r\nn0=a\nn1=b\r\nn2=c\n") << QStringList{"0:<delete>"}
                                        << QByteArray("[script]\r\nn0=b\r\nn1=c\n");
    QTest::addRow("INI, mixed, a line without a key moved down") << "a.ini" << true << QByteArray("[aliases]\necho a\r\nn1=b\n") << QStringList{"0:;\n"}
                                        << QByteArray("[aliases]\nn0=;\nn1=echo a\r\nn2=b\n");
    QTest::addRow("INI amid other sections, mixed, edited") << "a.ini" << false << QByteArray("[x]\nk=v\r[script]\r\nn0=a\r\n[y]\nk=w\n")
                                        << QStringList{"0:;"} << QByteArray("[x]\nk=v\r[script]\r\nn0=;a\r\n[y]\nk=w\n");
    // The document of an INI file always ends in an empty line; the file keeps its own last line without an end.
    QTest::addRow("INI, no end at the end, edited") << "a.ini" << false << QByteArray("[script]\r\nn0=x\r\nn1=y") << QStringList{"0:;"} << QByteArray("[script]\r\nn0=;x\r\nn1=y");
    QTest::addRow("INI, no end at the end, a line added") << "a.ini" << false << QByteArray("[script]\r\nn0=x\r\nn1=y") << QStringList{"2:z"} << QByteArray("[script]\r\nn0=x\r\nn1=y\r\nn2=z");
    // Read as Windows-1252, every 0D 00 0A 00 holds a lone CR and a LF.
    QTest::addRow("UTF-16 in an alias window, unedited") << "a.mrc" << true << QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0", 14)
                                        << QStringList() << QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0", 14);
    // clang-format on
}

void TestFileSaving::lineEndsKept()
{
    QFETCH(QString, name);
    QFETCH(bool, aliasWindow);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, saved);
    const QString path = fixture.filePath(name);
    QVERIFY(writeFile(path, bytes));
    DialogScript script;
    MainWindow window;
    if (aliasWindow)
        window.openAliasFile(QFileInfo(path), false, 0);
    else
        window.openFile(QFileInfo(path), false, 0);
    const OpenDocument opened = currentDocument(window);
    QVERIFY(opened.doc);
    // The list runs down the file: typed from its end, each line number is the line's as opened.
    for (int i = typed.size() - 1; i >= 0; --i) {
        const int colon = typed.at(i).indexOf(QLatin1Char(':'));
        const QTextBlock line = opened.doc->findBlockByNumber(typed.at(i).left(colon).toInt());
        QVERIFY(line.isValid());
        QTextCursor cursor(line);
        const QString text = typed.at(i).mid(colon + 1);
        if (text == QLatin1String("<join>")) {
            cursor.deletePreviousChar();
        } else if (text == QLatin1String("<delete>")) {
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.insertText(text);
        }
    }
    // Save All writes documents without changes too.
    window.saveAll();
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(readFile(path).toHex(' '), saved.toHex(' '));
}

PENDRA_TEST_MAIN(TestFileSaving)
#include "tst_filesaving.moc"
