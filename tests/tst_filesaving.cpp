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

PENDRA_TEST_MAIN(TestFileSaving)
#include "tst_filesaving.moc"
