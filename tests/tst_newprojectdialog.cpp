/*
 * Tests NewProjectDialog: its three list entries, its fixed layout, and the result it ends with
 * for each way of closing it. The result is the chosen entry's UserRole kind, 0 to 2, or -1 when
 * cancelled, escaped or closed, both through result() and as exec's return value. A last test
 * grabs the list under each DesktopLook scheme to check that entry names stay legible.
 */
#include "desktoplook.h"
#include "newprojectdialog.h"
#include "testsupport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The aliases entry shares the script icon, as the data rows show.
const QString scriptIcon = QStringLiteral(":/newFile/resources/img_assets/new_type/scriptFile.png");
const QString hashIcon = QStringLiteral(":/newFile/resources/img_assets/new_type/hash_table.png");

// QIcon has no comparison by content, so both icons are drawn at the list's 28x25 icon size and
// the images compared.
bool sameIcon(const QIcon &icon, const QString &path)
{
    return icon.pixmap(28, 25).toImage() == QIcon(path).pixmap(28, 25).toImage();
}

} // namespace

class TestNewProjectDialog : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void layout();
    void result_data();
    void result();
    void execReturnsTheChoice();
    void namesReadOnEveryDesktop_data();
    void namesReadOnEveryDesktop();
};

void TestNewProjectDialog::entries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("sizeHint");

    // Only the script entry carries a 200x200 size hint; the other two have the default (-1, -1).
    QTest::addRow("script") << 0 << "Script File" << scriptIcon << "Opens an mSL script editor" << 0 << QSize(200, 200);
    QTest::addRow("aliases") << 1 << "Aliases File" << scriptIcon << "Opens an mSL alias script editor" << 1
                             << QSize(-1, -1);
    QTest::addRow("hash table") << 2 << "Hash Table" << hashIcon << "Opens a hash table inspector" << 2
                                << QSize(-1, -1);
}

void TestNewProjectDialog::entries()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, description);
    QFETCH(int, kind);
    QFETCH(QSize, sizeHint);

    NewProjectDialog dialog(nullptr);
    QCOMPARE(dialog.listWidget->count(), 3);
    QListWidgetItem *item = dialog.listWidget->item(row);
    QCOMPARE(item->text(), text);
    QVERIFY(sameIcon(item->icon(), icon));
    QCOMPARE(item->data(Qt::WhatsThisRole).toString(), description);
    // The description lives in WhatsThisRole only; no tooltip is set.
    QVERIFY(item->toolTip().isEmpty());
    QCOMPARE(item->data(Qt::UserRole).toInt(), kind);
    QCOMPARE(item->sizeHint(), sizeHint);
}

void TestNewProjectDialog::layout()
{
    NewProjectDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose A Tool"));
    // Equal minimum and maximum sizes make the dialog a fixed 340x280.
    QCOMPARE(dialog.minimumSize(), QSize(340, 280));
    QCOMPARE(dialog.maximumSize(), QSize(340, 280));
    QCOMPARE(dialog.buttonBox->objectName(), QStringLiteral("buttonBox"));
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(dialog.buttonBox->geometry(), QRect(30, 240, 280, 32));
    QListWidget *list = dialog.listWidget;
    QCOMPARE(list->objectName(), QStringLiteral("listWidget"));
    QCOMPARE(list->geometry(), QRect(20, 30, 300, 200));
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(list->iconSize(), QSize(28, 25));
    QCOMPARE(list->gridSize(), QSize(130, 50));
    QCOMPARE(list->spacing(), 0);
    QCOMPARE(list->resizeMode(), QListView::Adjust);
    QCOMPARE(list->textElideMode(), Qt::ElideRight);
    QCOMPARE(list->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
    QVERIFY(!list->wordWrap());
    QVERIFY(!list->autoFillBackground());
    QCOMPARE(list->styleSheet(), QStringLiteral("background-color: rgb(207, 207, 207);"));
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0]->text(), QStringLiteral("Choose A Tool:"));
    // At the drawn place, at least the drawn size and as large as its text needs.
    const QRect heading = labels[0]->geometry();
    QCOMPARE(heading.topLeft(), QPoint(20, 10));
    // The heading keeps its drawn 100x20 but grows to its sizeHint where the text needs more.
    QCOMPARE(heading.size(), QSize(100, 20).expandedTo(labels[0]->sizeHint()));
}

void TestNewProjectDialog::result_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("result");

    QTest::addRow("OK on script") << 0 << "ok" << true << 0;
    QTest::addRow("OK on aliases") << 1 << "ok" << true << 1;
    QTest::addRow("OK on hash table") << 2 << "ok" << true << 2;
    // With no current entry, OK neither closes the dialog nor changes the result from the 0 set
    // before the action.
    QTest::addRow("OK without a current entry") << -1 << "ok" << false << 0;
    // A double click ends the dialog even when no entry was current beforehand.
    QTest::addRow("double click on hash table") << -1 << "double click 2" << true << 2;
    QTest::addRow("double click on aliases") << 0 << "double click 1" << true << 1;
    QTest::addRow("cancel") << 1 << "cancel" << true << -1;
    QTest::addRow("escape") << 2 << "escape" << true << -1;
    QTest::addRow("close button") << 0 << "close" << true << -1;
    // Return inside the list does not accept the dialog.
    QTest::addRow("return in the list") << 2 << "return" << false << 0;
    QTest::addRow("other key on the dialog") << 2 << "space" << false << 0;
}

void TestNewProjectDialog::result()
{
    QFETCH(int, current);
    QFETCH(QString, action);
    QFETCH(bool, ends);
    QFETCH(int, result);

    NewProjectDialog dialog(nullptr);
    dialog.show();
    QListWidget *list = dialog.listWidget;
    list->setFocus();
    // Row -1 clears the current entry, which the "no current entry" rows need.
    list->setCurrentRow(current);
    QCOMPARE(list->currentRow(), current);
    // Resets the result to 0, so rows that do not end the dialog can show it unchanged.
    dialog.setResult(0);

    if (action == QLatin1String("ok"))
        dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    else if (action == QLatin1String("cancel"))
        dialog.buttonBox->button(QDialogButtonBox::Cancel)->click();
    else if (action == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (action == QLatin1String("close"))
        dialog.close();
    else if (action == QLatin1String("return"))
        QTest::keyClick(list, Qt::Key_Return);
    else if (action == QLatin1String("space"))
        QTest::keyClick(&dialog, Qt::Key_Space);
    else {
        // The row comes from the last character of the action, such as 2 in "double click 2".
        QListWidgetItem *item = list->item(action.right(1).toInt());
        // The first click of a double click makes the entry current; the list then reports the double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        // Emitted directly, instead of a second mouse click, so the double click does not depend
        // on the platform's double-click timing.
        emit list->doubleClicked(list->model()->index(list->row(item), 0));
    }

    // A row that ends the dialog must also hide it.
    QCOMPARE(dialog.isVisible(), !ends);
    QCOMPARE(dialog.result(), result);
}

void TestNewProjectDialog::execReturnsTheChoice()
{
    NewProjectDialog dialog(nullptr);
    // exec blocks in its own event loop, so the choice is queued to run once that loop starts.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.listWidget->setCurrentRow(1);
        dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), 1);
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // The same dialog can be run again; Escape makes exec return -1.
    QCOMPARE(dialog.exec(), -1);
}

void TestNewProjectDialog::namesReadOnEveryDesktop_data()
{
    // Supplies the rows and the int column "scheme" fetched below.
    DesktopLook::addSchemeRows();
}

// The names under the pictures stand out from the list's own grey, also on
// a desktop whose text colour is light.
void TestNewProjectDialog::namesReadOnEveryDesktop()
{
    QFETCH(int, scheme);
    DesktopLook look{DesktopLook::Scheme(scheme)};
    NewProjectDialog dialog(nullptr);
    dialog.show();
    QListWidget *list = dialog.listWidget;
    // With no current or selected entry, every name is drawn in normal colours rather than
    // highlight colours.
    list->setCurrentItem(nullptr);
    list->clearSelection();
    const QImage image = list->viewport()->grab().toImage();
    for (int row = 0; row < list->count(); ++row) {
        // Below the picture.
        QRect name = list->visualItemRect(list->item(row));
        // Moves the top below the icon and a 2-pixel gap, so only the text area is measured.
        name.setTop(name.top() + list->iconSize().height() + 2);
        // Needs at least 20 ink pixels against the list's stylesheet grey (207, 207, 207); on
        // failure the message names the entry.
        QVERIFY2(inkPixels(image, name, QColor(207, 207, 207)) >= 20, qPrintable(list->item(row)->text()));
    }
}

PENDRA_TEST_MAIN(TestNewProjectDialog)
#include "tst_newprojectdialog.moc"
