#include "calltip.h"
#include "msltexteditor.h"
#include "testsupport.h"

#include <QApplication>

namespace {

QVector<QPair<QString, QString>> tipList(int n)
{
    QVector<QPair<QString, QString>> list;
    for (int i = 0; i < n; ++i)
        list.append({QStringLiteral("$mid(text, <b>start</b>, %1)").arg(i), QStringLiteral("Description %1").arg(i)});
    return list;
}

} // namespace

class TestCallTip : public QObject
{
    Q_OBJECT

private slots:
    void createdHiddenByTheCodeView();
    void stepping_data();
    void stepping();
    void emptyListStepsNothing();
    void keys_data();
    void keys();
    void arrowAreas();
};

void TestCallTip::createdHiddenByTheCodeView()
{
    MslTextEditor view(nullptr);
    QVERIFY(view.callTip);
    QCOMPARE(view.callTip->parentWidget(), &view);
    QVERIFY(view.callTip->isHidden());
    QCOMPARE(view.callTip->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!view.syntaxer && !view.partner);
    QCOMPARE(view.lastScrollValue, 0);
}

void TestCallTip::stepping_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("current");

    // clang-format off
    QTest::addRow("next wraps") << 3 << 2 << "next" << 0;
    QTest::addRow("previous wraps") << 3 << 0 << "previous" << 2;
    QTest::addRow("down wraps") << 3 << 2 << "down" << 0;
    QTest::addRow("up wraps") << 3 << 0 << "up" << 2;
    QTest::addRow("next steps") << 3 << 0 << "next" << 1;
    QTest::addRow("single entry") << 1 << 0 << "next" << 0;
    QTest::addRow("setCurrent beyond") << 3 << 0 << "set5" << 2;
    QTest::addRow("setCurrent inside") << 3 << 0 << "set1" << 1;
    QTest::addRow("fewer tips clamp") << 3 << 2 << "two" << 1;
    QTest::addRow("fewer tips keep") << 3 << 1 << "two" << 1;
    // clang-format on
}

void TestCallTip::stepping()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, current);

    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(count));
    tip.setCurrent(start);
    QCOMPARE(tip.current, start);
    if (action == QLatin1String("next"))
        tip.showNext();
    else if (action == QLatin1String("previous"))
        tip.showPrevious();
    else if (action == QLatin1String("down"))
        QTest::keyClick(&tip, Qt::Key_Down);
    else if (action == QLatin1String("up"))
        QTest::keyClick(&tip, Qt::Key_Up);
    else if (action == QLatin1String("set5"))
        tip.setCurrent(5);
    else if (action == QLatin1String("set1"))
        tip.setCurrent(1);
    else if (action == QLatin1String("two"))
        tip.setTips(tipList(2));
    QCOMPARE(tip.current, current);
}

void TestCallTip::emptyListStepsNothing()
{
    QWidget parent;
    CallTip tip(&parent);
    tip.showNext();
    tip.showPrevious();
    QTest::keyClick(&tip, Qt::Key_Down);
    QTest::keyClick(&tip, Qt::Key_Up);
    tip.setCurrent(3);
    QCOMPARE(tip.current, 0);
    tip.setTips(tipList(2));
    tip.setCurrent(1);
    tip.setTips({});
    QCOMPARE(tip.current, 0);
    tip.show();
    tip.grab(); // paints nothing, reads no entry
    QVERIFY(!tip.prevArrow.isValid());
}

void TestCallTip::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("accepted");

    // clang-format off
    QTest::addRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << true << false;
    QTest::addRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << false << false;
    QTest::addRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << false << false;
    QTest::addRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "" << false << true;
    QTest::addRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier) << "c" << false << false;
    QTest::addRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << true << false;
    QTest::addRow("f5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "" << false << false;
    // clang-format on
}

void TestCallTip::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, accepted);

    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(2));
    parent.show();
    tip.show();
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(&tip, &event);
    QCOMPARE(tip.isVisible(), visible);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestCallTip::arrowAreas()
{
    QWidget parent;
    CallTip tip(&parent);
    tip.setTips(tipList(3));
    parent.show();
    tip.show();
    tip.grab();
    tip.grab(); // the second paint has the final height
    const int h = tip.height();
    QCOMPARE(tip.prevArrow, QRect(QPoint(3, 0), QPoint(19, h - 1)));
    const int counterWidth = tip.fontMetrics().horizontalAdvance(QStringLiteral("1 of 3"));
    const int x = 14 + 3 + counterWidth;
    QCOMPARE(tip.nextArrow, QRect(QPoint(x, 0), QPoint(x + 16, h - 1)));

    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(x + 5, 3));
    QCOMPARE(tip.current, 1);
    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
    QCOMPARE(tip.current, 0);
    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(x + 30, 3)); // on the signature text
    QCOMPARE(tip.current, 0);
}

PENDRA_TEST_MAIN(TestCallTip)
#include "tst_calltip.moc"
