#include "mainwindow.h"
#include "nomirclink.h"
#include "pathitemdelegate.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>

#include <memory>

// The File column of the report lists: files of one name in two folders
// stay apart, however narrow the column.
class TestReportPaths : public QObject
{
    Q_OBJECT

private slots:
    void fileColumnShowsTheNameEnd();
};

void TestReportPaths::fileColumnShowsTheNameEnd()
{
    NoMircLink noMirc;
    QTemporaryDir dir;
    const QStringList files{dir.filePath(QStringLiteral("a/some/long/folder/name/script.mrc")),
                            dir.filePath(QStringLiteral("b/some/long/folder/name/script.mrc"))};
    MainWindow window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &file : files) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("bogus\r\n");
        out.close();
        window.openScriptFile(QFileInfo(file), false, 0);
    }
    QTreeView *view = window.errorView;
    QCOMPARE(window.errorModel->rowCount(), 2);
    view->header()->resizeSection(0, 120);

    auto *delegate = qobject_cast<PathItemDelegate *>(view->itemDelegateForColumn(0));
    QVERIFY(delegate);
    QStringList shown;
    for (int row = 0; row < 2; ++row) {
        const QModelIndex cell = window.errorModel->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.rect = view->visualRect(cell);
        // As the Error List asks for it: its other columns wrap their words.
        QVERIFY(view->wordWrap());
        option.features |= QStyleOptionViewItem::WrapText;
        delegate->initStyleOption(&option, cell);
        QCOMPARE(option.textElideMode, Qt::ElideLeft);
        QVERIFY(!(option.features & QStyleOptionViewItem::WrapText));
        shown << option.text;
        // The whole path is the tooltip.
        QHelpEvent help(QEvent::ToolTip, option.rect.center(), view->viewport()->mapToGlobal(option.rect.center()));
        QCoreApplication::sendEvent(view->viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), cell.data().toString());
        QToolTip::hideText();
    }
    // The text stays the absolute path; only its drawing is cut at the start.
    shown.sort();
    QCOMPARE(shown, files);
    // The other columns keep the list's own elision.
    QVERIFY(!qobject_cast<PathItemDelegate *>(view->itemDelegateForColumn(5)));
    QVERIFY(qobject_cast<PathItemDelegate *>(window.messageView->itemDelegateForColumn(0)));
}

PENDRA_TEST_MAIN(TestReportPaths)
#include "tst_reportpaths.moc"
