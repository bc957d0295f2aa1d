// The dialog designer's property panel and its placeholder model.

#include "desktoplook.h"
#include "propertyeditor.h"
#include "propertyeditormodel.h"
#include "testsupport.h"

#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// A shown panel writes the model's debug line by the thousand; kept out of the
// log until the test ends, however it ends.
struct QuietDebug {
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    ~QuietDebug() { qInstallMessageHandler(previous); }
};

} // namespace

class TestPropertyEditor : public QObject
{
    Q_OBJECT

private slots:
    void placeholderRows();
    void headers_data();
    void headers();
    void indexes_data();
    void indexes();
    void panel();
    void rowsHaveNoChildren();
    void rowsReadOnEveryDesktop_data();
    void rowsReadOnEveryDesktop();
};

// Ten rows of "XX" in two columns, odd rows tinted; nothing to edit.
void TestPropertyEditor::placeholderRows()
{
    PropertyEditorListModel model(nullptr);
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.columnCount(), 2);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 2; ++column) {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^%1 %2 ").arg(row).arg(column)));
            const QModelIndex index = model.index(row, column);
            QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("XX"));
            const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
            QCOMPARE(background, row % 2 ? QColor(226, 237, 253) : QColor(Qt::white));
            QVERIFY(!index.data(Qt::EditRole).isValid());
            QVERIFY(!index.data(Qt::ToolTipRole).isValid());
            QVERIFY(!(model.flags(index) & Qt::ItemIsEditable));
        }
    }
}

void TestPropertyEditor::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("text");
    QTest::addRow("first column") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant("Property");
    QTest::addRow("second column") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant("Value");
    QTest::addRow("any later section") << 4 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant("Value");
    QTest::addRow("rows have none") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::addRow("other roles have none") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
}

void TestPropertyEditor::headers()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, text);
    PropertyEditorListModel model(nullptr);
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), text);
}

void TestPropertyEditor::indexes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");
    QTest::addRow("in the model") << 3 << 1 << true;
    QTest::addRow("rows are not checked") << 42 << 0 << true;
    QTest::addRow("column 5 still answers") << 0 << 5 << true;
    QTest::addRow("column 6 does not") << 0 << 6 << false;
}

// Every call writes its arguments to the debug output.
void TestPropertyEditor::indexes()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, valid);
    PropertyEditorListModel model(nullptr);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("%1 %2 QModelIndex(-1,-1,0x0,QObject(0x0))")
                                                    .arg(row)
                                                    .arg(column)));
    const QModelIndex index = model.index(row, column);
    QCOMPARE(index.isValid(), valid);
    if (valid) {
        QCOMPARE(index.row(), row);
        QCOMPARE(index.column(), column);
        QCOMPARE(index.model(), &model);
    }
}

void TestPropertyEditor::panel()
{
    QuietDebug quiet;
    PropertyEditor editor(nullptr);
    editor.resize(300, 400);
    editor.show();
    QVERIFY(qobject_cast<PropertyEditorListModel *>(editor.model()));
    QCOMPARE(editor.model()->parent(), &editor);
    QVERIFY(editor.alternatingRowColors());
    QCOMPARE(editor.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(editor.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(editor.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!editor.rootIsDecorated());
    QCOMPARE(editor.editTriggers(), QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked);
    QCOMPARE(editor.header()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Property"));

    // What the panel shows: ten rows, none with children, none opening an editor.
    QModelIndex last;
    int rows = 0;
    for (QModelIndex row = editor.model()->index(0, 0); row.isValid(); row = editor.indexBelow(row)) {
        ++rows;
        last = row;
        QVERIFY(!editor.model()->hasChildren(row));
    }
    QCOMPARE(rows, 10);
    editor.setCurrentIndex(last);
    QVERIFY(!editor.viewport()->findChild<QLineEdit *>());
    QVERIFY(editor.selectionModel()->isRowSelected(9, QModelIndex()));
}

// A list has no rows below its rows. When each row counted ten below it, the
// tree view's "*" (expand all below the current row) went round the same rows
// for ever, and the whole program hung, taking more memory as it went.
void TestPropertyEditor::rowsHaveNoChildren()
{
    QuietDebug quiet;
    PropertyEditor editor(nullptr);
    editor.resize(300, 400);
    editor.show();
    QAbstractItemModel *model = editor.model();
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 2; ++column)
            QCOMPARE(model->rowCount(model->index(row, column)), 0);
    }
    QCOMPARE(model->rowCount(), 10);

    editor.setCurrentIndex(model->index(2, 0));
    QTest::keyClick(&editor, Qt::Key_Asterisk);
    editor.expandAll();
    QCOMPARE(editor.currentIndex().row(), 2);
    int rows = 0;
    for (QModelIndex row = model->index(0, 0); row.isValid(); row = editor.indexBelow(row))
        ++rows;
    QCOMPARE(rows, 10);
}

void TestPropertyEditor::rowsReadOnEveryDesktop_data()
{
    DesktopLook::addSchemeRows();
}

// The rows keep their own light colours on any desktop, so their text stands
// out from them on a dark one too (the desktop's light text did not).
void TestPropertyEditor::rowsReadOnEveryDesktop()
{
    QFETCH(int, scheme);
    QuietDebug quiet;
    DesktopLook look{DesktopLook::Scheme(scheme)};
    PropertyEditor editor(nullptr);
    editor.resize(300, 400);
    editor.show();
    editor.setCurrentIndex(QModelIndex());
    const QImage image = editor.viewport()->grab().toImage();
    for (int row = 1; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QModelIndex index = editor.model()->index(row, column);
            const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
            QVERIFY2(inkPixels(image, editor.visualRect(index), background) >= 10,
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }
}

PENDRA_TEST_MAIN(TestPropertyEditor)
#include "tst_propertyeditor.moc"
