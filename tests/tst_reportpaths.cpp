#include "mainwindow.h"
#include "nomirclink.h"
#include "pathlabel.h"
#include "pathitemdelegate.h"
#include "testsupport.h"
#include "textdirectiondelegate.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeView>

#include <memory>

// The File column of the report lists: files of one name in two folders
// stay apart, however narrow the column. Paths there and in a document
// window's path label read left to right in every interface language, and
// their tooltips, like those of cut findings and messages, show them as written.
class TestReportPaths : public QObject
{
    Q_OBJECT

private slots:
    void fileColumnShowsTheNameEnd();
    void pathsReadLeftToRight_data();
    void pathsReadLeftToRight();
    void tipsShowTextAsWritten_data();
    void tipsShowTextAsWritten();
};

namespace {

const QString cutPath = QStringLiteral("/home/user/mirc/scripts/some/long/folder/x/script.mrc");

// The path as a narrow File column draws it in a list laid out in the direction.
QImage columnShot(Qt::LayoutDirection direction)
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(cutPath));
    QTreeView view;
    view.setLayoutDirection(direction);
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new PathItemDelegate(&view));
    view.header()->setStretchLastSection(false);
    view.header()->resizeSection(0, 160);
    view.setFocusPolicy(Qt::NoFocus);
    view.resize(400, 100);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return QImage();
    // Neither current nor selected: the cell's text alone on the list's base.
    view.selectionModel()->clear();
    const QRect cell = view.visualRect(model.index(0, 0));
    return view.viewport()->grab(cell).toImage();
}

enum class TipPlace { PathLabel, FileColumn, TextColumn };

// The tooltip of a text cut short in its place, as its label would draw it.
QString tipShown(TipPlace place, const QString &text)
{
    QWidget window;
    window.resize(400, 100);
    QWidget *target = nullptr;
    QPoint at;
    QStandardItemModel model(1, 1);
    QTreeView view(&window);
    if (place == TipPlace::PathLabel) {
        auto *label = new PathLabel(text, &window);
        label->setGeometry(10, 10, 80, 20);
        target = label;
        at = label->rect().center();
    } else {
        model.setItem(0, 0, new QStandardItem(text));
        view.setModel(&model);
        if (place == TipPlace::FileColumn)
            view.setItemDelegateForColumn(0, new PathItemDelegate(&view));
        else
            view.setItemDelegateForColumn(0, new TextDirectionDelegate(&view));
        view.header()->setStretchLastSection(false);
        view.header()->resizeSection(0, 80);
        view.resize(400, 100);
        target = view.viewport();
        at = view.visualRect(model.index(0, 0)).center();
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QString();
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument drawn;
    drawn.setHtml(tip);
    return drawn.toPlainText();
}

// The path as the status bar's narrow path label draws it, in a window laid
// out in the direction.
QImage labelShot(Qt::LayoutDirection direction)
{
    QWidget window;
    window.setLayoutDirection(direction);
    auto *label = new PathLabel(cutPath, &window);
    label->setGeometry(10, 10, 160, 20);
    window.resize(200, 40);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QImage();
    return label->grab().toImage();
}

} // namespace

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

void TestReportPaths::pathsReadLeftToRight_data()
{
    QTest::addColumn<bool>("label");
    QTest::addRow("File column of the report lists") << false;
    QTest::addRow("path label of a document window") << true;
}

// A path cut at its start reads as under a left-to-right interface in a
// right-to-left one (Hebrew): "...folder/script.mrc", not its parts turned
// about ("folder/script.mrc/..." with the ellipsis at the end).
void TestReportPaths::pathsReadLeftToRight()
{
    QFETCH(bool, label);
    const QImage leftToRight = label ? labelShot(Qt::LeftToRight) : columnShot(Qt::LeftToRight);
    // As the Hebrew catalogue lays the whole interface out.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = label ? labelShot(Qt::RightToLeft) : columnShot(Qt::RightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!leftToRight.isNull());
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    QVERIFY(rightToLeft == leftToRight);
}

PENDRA_TEST_MAIN(TestReportPaths)
void TestReportPaths::tipsShowTextAsWritten_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("text");
    const QString tagged = QStringLiteral("/home/user/<b>old</b>/scripts/away.mrc");
    const QString escaped = QStringLiteral("/home/user/a &lt; b/scripts/away.mrc");
    const QString spaced = QStringLiteral("<i>quoted</i> from mIRC:   three spaces, then more words to be cut");
    const QString plain = QStringLiteral("/home/user/mirc/scripts/some/long/folder/away.mrc");
    // clang-format off
    QTest::addRow("tag in a path label") << int(TipPlace::PathLabel) << tagged;
    QTest::addRow("entity in a path label") << int(TipPlace::PathLabel) << escaped;
    QTest::addRow("tag in the File column") << int(TipPlace::FileColumn) << tagged;
    QTest::addRow("entity in the File column") << int(TipPlace::FileColumn) << escaped;
    QTest::addRow("tag in a cut message") << int(TipPlace::TextColumn) << spaced;
    QTest::addRow("plain path") << int(TipPlace::FileColumn) << plain;
    // clang-format on
}

// A tooltip takes a text that looks like markup for markup; a path or a line
// from mIRC shows there as it is written, every character and space in place.
void TestReportPaths::tipsShowTextAsWritten()
{
    QFETCH(int, place);
    QFETCH(QString, text);
    QCOMPARE(tipShown(TipPlace(place), text), text);
}

#include "tst_reportpaths.moc"
