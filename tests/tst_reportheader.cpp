// A report list's header must be as tall as a plain tree view's header over
// the same titles, in every font, with or without a sort indicator, and follow
// a new font or a new title after it was first measured.
#include "reportheader.h"
#include "testsupport.h"

#include <QStandardItemModel>
#include <QTreeView>

namespace {

// A shown list of the titles, with a report header or the tree view's own.
struct TitledList {
    TitledList(const QStringList &titles, bool reportHeader)
    {
        if (reportHeader)
            view.setHeader(new ReportHeader(&view));
        model.setHorizontalHeaderLabels(titles);
        view.setModel(&model);
    }

    void show()
    {
        view.resize(500, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    int height() const { return view.header()->sizeHint().height(); }

    QStandardItemModel model;
    QTreeView view;
};

} // namespace

class TestReportHeader : public QObject
{
    Q_OBJECT

private slots:
    void heightAsPlainHeader_data();
    void heightAsPlainHeader();
    void setUpAsTreeViewHeader();
};

void TestReportHeader::heightAsPlainHeader_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("pointSize"); // 0: the application's font
    QTest::addColumn<bool>("sorting");
    QTest::addColumn<int>("hiddenColumn"); // -1: none
    QTest::addColumn<bool>("sizedFirst"); // the first title gives its own size
    QTest::addColumn<QString>("laterTitle"); // replaces the first title once shown; empty: none
    QTest::addColumn<int>("laterPointSize"); // a font set once shown; 0: none

    const QStringList errors{"File", "Line", "Col", "Block", "ID", "Error"};
    QTest::newRow("error list") << errors << 0 << true << 4 << false << QString() << 0;
    QTest::newRow("small font") << errors << 7 << true << 4 << false << QString() << 0;
    QTest::newRow("large font") << errors << 22 << true << -1 << false << QString() << 0;
    QTest::newRow("no sorting") << errors << 0 << false << -1 << false << QString() << 0;
    QTest::newRow("two-line title hidden") << QStringList{"File", "Two\nlines"} << 0 << true << 1 << false << QString() << 0;
    QTest::newRow("two-line title shown") << QStringList{"File", "Two\nlines"} << 0 << true << -1 << false << QString() << 0;
    QTest::newRow("title with its own size") << errors << 9 << true << -1 << true << QString() << 0;
    QTest::newRow("new title") << errors << 0 << true << -1 << false << QStringLiteral("Three\nlines\nnow") << 0;
    QTest::newRow("new font") << errors << 0 << true << -1 << false << QString() << 20;
}

void TestReportHeader::heightAsPlainHeader()
{
    QFETCH(QStringList, titles);
    QFETCH(int, pointSize);
    QFETCH(bool, sorting);
    QFETCH(int, hiddenColumn);
    QFETCH(bool, sizedFirst);
    QFETCH(QString, laterTitle);
    QFETCH(int, laterPointSize);

    TitledList report(titles, true);
    TitledList plain(titles, false);
    for (TitledList *list : {&report, &plain}) {
        if (pointSize > 0) {
            QFont font = list->view.font();
            font.setPointSize(pointSize);
            list->view.setFont(font);
        }
        list->view.setSortingEnabled(sorting);
        if (hiddenColumn >= 0)
            list->view.setColumnHidden(hiddenColumn, true);
        if (sizedFirst)
            list->model.setHeaderData(0, Qt::Horizontal, QSize(50, 60), Qt::SizeHintRole);
        list->show();
    }
    QCOMPARE(report.height(), plain.height());

    if (laterTitle.isEmpty() && laterPointSize == 0)
        return;
    const int before = report.height();
    for (TitledList *list : {&report, &plain}) {
        if (!laterTitle.isEmpty())
            list->model.setHeaderData(0, Qt::Horizontal, laterTitle);
        if (laterPointSize > 0) {
            QFont font = list->view.font();
            font.setPointSize(laterPointSize);
            list->view.setFont(font);
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(report.height(), plain.height());
    QVERIFY(report.height() > before);
}

// Dragging, the stretched last column and the titles' alignment stay those of a tree view.
void TestReportHeader::setUpAsTreeViewHeader()
{
    QTreeView view;
    const QHeaderView *plain = view.header();
    const ReportHeader report(&view);
    QCOMPARE(report.sectionsMovable(), plain->sectionsMovable());
    QCOMPARE(report.stretchLastSection(), plain->stretchLastSection());
    QCOMPARE(report.defaultAlignment(), plain->defaultAlignment());
    QCOMPARE(report.orientation(), plain->orientation());
}

PENDRA_TEST_MAIN(TestReportHeader)
#include "tst_reportheader.moc"
