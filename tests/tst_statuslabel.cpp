// A status label that changes with every keystroke must not make the window
// lay itself out again: its size stays fixed while its texts fit, and grows
// (once) when a text needs more room.
#include "sharedsizelabel.h"
#include "statuslabel.h"
#include "testsupport.h"

#include <QHBoxLayout>

namespace {

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject
{
public:
    explicit LayoutRequests(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

// A label at the left of a shown bar, as in a status bar.
struct ShownLabel {
    explicit ShownLabel(const QString &widest)
    {
        auto *layout = new QHBoxLayout(&bar);
        label = new StatusLabel(widest, &bar);
        layout->addWidget(label);
        layout->addStretch();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCoreApplication::processEvents();
    }

    QWidget bar;
    StatusLabel *label = nullptr;
};

} // namespace

class TestStatusLabel : public QObject
{
    Q_OBJECT

private slots:
    void textsWithinTheWidest_data();
    void textsWithinTheWidest();
    void widerTextGrowsTheLabel();
    void sizeFollowsTheFont_data();
    void sizeFollowsTheFont();
    void sharedSizesAreAPlainLabels_data();
    void sharedSizesAreAPlainLabels();
};

void TestStatusLabel::textsWithinTheWidest_data()
{
    QTest::addColumn<QString>("widest");
    QTest::addColumn<QStringList>("texts");

    QTest::addRow("caret places") << "Ln 99999, Col 999 "
                                  << QStringList{"Ln 1, Col 1 ", "Ln 1, Col 2 ", "Ln 12, Col 40 ", "Ln 12345, Col 1 "};
    QTest::addRow("sizes") << "  Size: 1024.00 KB " << QStringList{"  Size: 0 B ", "  Size: 1.50 KB ", "  Size: 1.00 MB "};
    QTest::addRow("counts of one digit") << "0" << QStringList{"1", "2", "0", "9"};
    QTest::addRow("empty and back") << "Total Matches: 9999"
                                    << QStringList{"Total Matches: 3", "", "Total Matches: 120"};
}

void TestStatusLabel::textsWithinTheWidest()
{
    QFETCH(QString, widest);
    QFETCH(QStringList, texts);

    ShownLabel shown(widest);
    StatusLabel *label = shown.label;
    const QSize size = label->size();
    QVERIFY(size.width() >= label->fontMetrics().horizontalAdvance(widest));

    LayoutRequests requests(&shown.bar);
    for (const QString &text : texts) {
        label->setStatusText(text);
        QCOMPARE(label->text(), text);
        QCoreApplication::processEvents();
        QCOMPARE(label->size(), size);
    }
    QCOMPARE(requests.count, 0);
}

void TestStatusLabel::widerTextGrowsTheLabel()
{
    ShownLabel shown(QStringLiteral("0"));
    StatusLabel *label = shown.label;
    const int narrow = label->width();

    LayoutRequests requests(&shown.bar);
    const QString wide = QStringLiteral("1024 findings in this file");
    label->setStatusText(wide);
    QCoreApplication::processEvents();
    QVERIFY(label->width() > narrow);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(wide));
    QCOMPARE(requests.count, 1);

    // Shorter texts keep the room: the label does not shrink, nor ask again.
    const int wider = label->width();
    label->setStatusText(QStringLiteral("7"));
    QCoreApplication::processEvents();
    QCOMPARE(label->width(), wider);
    QCOMPARE(requests.count, 1);
}

void TestStatusLabel::sizeFollowsTheFont_data()
{
    QTest::addColumn<int>("pointSize"); // 0: the application's font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("fontSetAfter"); // on the label once made, else on its parent before
    QTest::addRow("application font") << 0 << false << false;
    QTest::addRow("larger") << 24 << false << false;
    QTest::addRow("larger, bold") << 24 << true << false;
    QTest::addRow("larger, set on the label") << 24 << false << true;
}

// Labels of one widest text share its measure only while they share the font:
// each is as large as a plain label showing that text in its own font.
void TestStatusLabel::sizeFollowsTheFont()
{
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, fontSetAfter);
    const QString widest = QStringLiteral("Ln 99999, Col 999 ");
    const StatusLabel first(widest, nullptr); // measured in the application's font

    QFont font;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    QWidget parent;
    if (!fontSetAfter)
        parent.setFont(font);
    auto *label = new StatusLabel(widest, &parent);
    if (fontSetAfter)
        label->setFont(font);
    QLabel plain(widest, &parent);
    plain.setFont(label->font());
    QCOMPARE(label->size(), plain.sizeHint());
    QCOMPARE(label->size() == first.size(), pointSize == 0 && !bold);
}

void TestStatusLabel::sharedSizesAreAPlainLabels_data()
{
    QTest::addColumn<QString>("before"); // what the label showed first
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize"); // 0: the default font
    // The rows run in one process: later ones find the sizes measured before.
    QTest::addRow("first shown") << "" << "UTF-8" << 0;
    QTest::addRow("shown before") << "" << "UTF-8" << 0;
    QTest::addRow("after a longer text") << "UTF-8 with BOM" << "UTF-8" << 0;
    QTest::addRow("after a shorter text") << "UTF-8" << "Windows-1252" << 0;
    QTest::addRow("in a larger font") << "" << "UTF-8" << 20;
    QTest::addRow("empty") << "UTF-8" << "" << 0;
}

// A label whose sizes every window shares gives each text and font the
// sizes a plain label measures for them.
void TestStatusLabel::sharedSizesAreAPlainLabels()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QWidget bar;
    if (pointSize) {
        QFont font = bar.font();
        font.setPointSize(pointSize);
        bar.setFont(font);
    }
    auto *shared = new SharedSizeLabel(&bar);
    shared->setText(before);
    QVERIFY(shared->sizeHint().isValid());
    shared->setText(text);
    QLabel plain(text, &bar);
    QCOMPARE(shared->sizeHint(), plain.sizeHint());
    QCOMPARE(shared->minimumSizeHint(), plain.minimumSizeHint());
}

PENDRA_TEST_MAIN(TestStatusLabel)
#include "tst_statuslabel.moc"
