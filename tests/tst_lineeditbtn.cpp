/*
 * Qt Test cases for LineEditBtn, a line edit with a side tool button. They check when the button
 * shows, where it lands after a resize, and how the style sheet padding and minimum size keep
 * typed text clear of it in both layout directions. They also check which signals its click and
 * context menu raise. Each layout test shows the field and sends a resize event by hand before
 * reading geometry. CaretField exposes the contents rectangle so it can be compared with the
 * button's geometry.
 */
#include "lineeditbtn.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

// Shows the text cursor's rectangle, which QLineEdit keeps to itself.
class CaretField : public LineEditBtn
{
public:
    CaretField() : LineEditBtn(nullptr) {}
    // Where the field draws its text.
    QRect textArea() const
    {
        // Filled from this field's own state, so the rectangle follows its current style sheet,
        // size and layout direction.
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    }
};

class TestLineEditBtn : public QObject
{
    Q_OBJECT

private slots:
    void visibility_data();
    void visibility();
    void buttonPlace_data();
    void buttonPlace();
    void paddingAndMinimumSize();
    void textClearOfTheButton_data();
    void textClearOfTheButton();
    void signalsLeaveFocus();
};

void TestLineEditBtn::visibility_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hideWhenEmpty");
    QTest::addColumn<bool>("shown");
    // Only the empty text with hiding on leaves the button hidden.
    QTest::addRow("empty, hiding") << QString() << true << false;
    QTest::addRow("empty, not hiding") << QString() << false << true;
    QTest::addRow("text, hiding") << "a" << true << true;
    QTest::addRow("text, not hiding") << "a" << false << true;
}

// The rule holds after a text change and after a change of the flag, in either order.
void TestLineEditBtn::visibility()
{
    QFETCH(QString, text);
    QFETCH(bool, hideWhenEmpty);
    QFETCH(bool, shown);
    LineEditBtn field(nullptr);
    // Defaults: hiding starts on, so an empty new field has its button hidden.
    QVERIFY(field.hideWhenEmpty);
    QVERIFY(field.sideBtn->isHidden());
    field.setText(text);
    field.setHideWhenEmpty(hideWhenEmpty);
    QCOMPARE(!field.sideBtn->isHidden(), shown);

    // The flag comes first here, and a non-empty text sits between, so the button must be
    // re-evaluated on each text change and not only when the flag is set.
    LineEditBtn other(nullptr);
    other.setHideWhenEmpty(hideWhenEmpty);
    other.setText(QStringLiteral("x"));
    other.setText(text);
    QCOMPARE(!other.sideBtn->isHidden(), shown);
}

void TestLineEditBtn::buttonPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("even difference") << QSize(200, 40);
    // A height of 41 leaves an odd spare height for an even hint. y is spare / 2 rounded down, so
    // a spare of 5 gives y 2 with 3 pixels below.
    QTest::addRow("odd difference") << QSize(151, 41);
    QTest::addRow("narrow") << QSize(60, 30);
}

void TestLineEditBtn::buttonPlace()
{
    QFETCH(QSize, size);
    LineEditBtn field(nullptr);
    field.setButtonIcon(QIcon(QStringLiteral(":/find/resources/img_assets/editor/find/magnify.png")), QSize(16, 16));
    field.setHideWhenEmpty(false);
    field.resize(size);
    field.show();
    // Sent directly, so the field's resize handling has run before the button's coordinates are
    // read.
    QResizeEvent event(size, QSize());
    QCoreApplication::sendEvent(&field, &event);
    const QSize hint = field.sideBtn->sizeHint();
    const int fw = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The button's right edge stays one pixel plus the frame width inside the field's right edge.
    QCOMPARE(field.sideBtn->x(), size.width() - 1 - hint.width() - fw);
    const int spare = size.height() - hint.height();
    QCOMPARE(field.sideBtn->y(), spare / 2);
    // An odd difference leaves its extra pixel below the button.
    QCOMPARE(size.height() - field.sideBtn->y() - hint.height() - field.sideBtn->y(), spare % 2);
    QCOMPARE(field.sideBtn->size(), field.sideBtn->sizeHint());
}

void TestLineEditBtn::paddingAndMinimumSize()
{
    CaretField field;
    field.setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
    field.setButtonIcon(QIcon(QStringLiteral(":/find/resources/img_assets/editor/find/magnify.png")), QSize(16, 16));
    const QSize hint = field.sideBtn->sizeHint();
    const int fw = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The whole style sheet is replaced, dropping the red rule. The padding is the button's width
    // plus the frame width plus one.
    QCOMPARE(field.styleSheet(), QStringLiteral("LineEditBtn { padding-right: %1px; } ").arg(hint.width() + fw + 1));
    QCOMPARE(field.sideBtn->iconSize(), QSize(16, 16));
    // Both dimensions are held to at least the button's height plus both frames and two pixels.
    QVERIFY(field.minimumWidth() >= hint.height() + 2 * fw + 2);
    QVERIFY(field.minimumHeight() >= hint.height() + 2 * fw + 2);
    // CaretField has no Q_OBJECT, so it reports LineEditBtn and the style sheet's type selector
    // still matches it.
    QCOMPARE(QString::fromLatin1(field.metaObject()->className()), QStringLiteral("LineEditBtn"));

    // The padding keeps typed text clear of the button.
    field.resize(120, 30);
    field.show();
    QResizeEvent event(field.size(), QSize());
    QCoreApplication::sendEvent(&field, &event);
    QVERIFY(field.textArea().right() < field.sideBtn->x());
    // Without the padding the text would run under the button.
    CaretField unpadded;
    unpadded.resize(field.size());
    QVERIFY(unpadded.textArea().right() >= field.sideBtn->x());
}

void TestLineEditBtn::textClearOfTheButton_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addRow("left to right") << Qt::LeftToRight;
    QTest::addRow("right to left") << Qt::RightToLeft;
}

// The button stays clear of the text in either direction, as in the Hebrew
// interface, which mirrors the field's padding: the button goes with it.
void TestLineEditBtn::textClearOfTheButton()
{
    QFETCH(Qt::LayoutDirection, direction);
    CaretField field;
    field.setLayoutDirection(direction);
    field.setButtonIcon(QIcon(QStringLiteral(":/find/resources/img_assets/editor/find/magnify.png")), QSize(16, 16));
    field.setHideWhenEmpty(false);
    field.resize(120, 30);
    field.show();
    QResizeEvent event(field.size(), QSize());
    QCoreApplication::sendEvent(&field, &event);
    // In either direction, the button overlaps no text and lies wholly inside the field.
    QVERIFY(!field.textArea().intersects(field.sideBtn->geometry()));
    QVERIFY(field.rect().contains(field.sideBtn->geometry()));
}

void TestLineEditBtn::signalsLeaveFocus()
{
    LineEditBtn field(nullptr);
    field.setHideWhenEmpty(false);
    field.resize(150, 30);
    field.show();
    QSignalSpy clicked(&field, &LineEditBtn::sideBtnClicked);
    QSignalSpy context(&field, &LineEditBtn::sideBtnCustomContext);
    // With no focus the button never takes focus from the field when clicked.
    QCOMPARE(field.sideBtn->focusPolicy(), Qt::NoFocus);
    QCOMPARE(field.sideBtn->styleSheet(), QStringLiteral("QToolButton { border: none; padding: 0px; }"));

    QTest::mouseClick(field.sideBtn, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(context.count(), 0);

    const QPoint at(3, 4);
    // The signal carries the event's position in the button's own coordinates, here (3, 4), and a
    // context menu raises no click.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, field.sideBtn->mapToGlobal(at));
    QCoreApplication::sendEvent(field.sideBtn, &menu);
    QCOMPARE(context.count(), 1);
    QCOMPARE(context.at(0).at(0).toPoint(), at);
    QCOMPARE(clicked.count(), 1);
}

PENDRA_TEST_MAIN(TestLineEditBtn)
#include "tst_lineeditbtn.moc"
