// The application's style makes each standard icon once per process and reads
// its images only when it is first drawn, and otherwise is the style it wraps:
// the same icons, in both layout directions.
#include "testsupport.h"
#include "workbenchstyle.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QLayout>
#include <QMap>
#include <QPropertyAnimation>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A base style that counts the icons it is asked to make.
class CountingStyle : public QProxyStyle
{
public:
    explicit CountingStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        ++made[icon];
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    mutable QMap<int, int> made;
};

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

Q_DECLARE_METATYPE(QStyle::StandardPixmap)

class TestWorkbenchStyle : public QObject
{
    Q_OBJECT

private slots:
    void installKeepsTheChosenStyle();
    void sameIconsAsTheBase_data();
    void sameIconsAsTheBase();
    void windowsReadEachIconOnce();
    void pagesPlaceTheirBarsAtOnce_data();
    void pagesPlaceTheirBarsAtOnce();
};

void TestWorkbenchStyle::installKeepsTheChosenStyle()
{
    const QString chosen = QApplication::style()->objectName();
    WorkbenchStyle::install();
    auto *style = qobject_cast<WorkbenchStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->objectName(), chosen);
}

void TestWorkbenchStyle::sameIconsAsTheBase_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("pixmap");
    QTest::addColumn<bool>("rightToLeft");
    const struct {
        const char *name;
        QStyle::StandardPixmap pixmap;
    } icons[] = {
        {"toolbar extension", QStyle::SP_ToolBarHorizontalExtensionButton},
        {"vertical toolbar extension", QStyle::SP_ToolBarVerticalExtensionButton},
        {"dock close", QStyle::SP_DockWidgetCloseButton},
        {"dock float", QStyle::SP_TitleBarNormalButton},
        {"warning", QStyle::SP_MessageBoxWarning},
        {"arrow back", QStyle::SP_ArrowBack},
    };
    for (const auto &icon : icons) {
        QTest::addRow("%s", icon.name) << icon.pixmap << false;
        QTest::addRow("%s, right to left", icon.name) << icon.pixmap << true;
    }
}

void TestWorkbenchStyle::sameIconsAsTheBase()
{
    QFETCH(QStyle::StandardPixmap, pixmap);
    QFETCH(bool, rightToLeft);
    QStyle *plain = QStyleFactory::create(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> owner(plain);
    auto *counting = new CountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    WorkbenchStyle style(counting);
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;

    const QIcon first = style.standardIcon(pixmap, &option, nullptr);
    const QIcon again = style.standardIcon(pixmap, &option, nullptr);
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QCOMPARE(counting->made.value(pixmap), 0); // nothing read before it is drawn
    const QImage shown = imageOf(first);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, imageOf(plain->standardIcon(pixmap, &option, nullptr)));
    QCOMPARE(imageOf(again), shown);
    QCOMPARE(counting->made.value(pixmap), 1);

    // The other direction is an icon of its own, as the base makes it.
    QStyleOption other;
    other.direction = rightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    const QIcon mirrored = style.standardIcon(pixmap, &other, nullptr);
    QVERIFY(mirrored.cacheKey() != first.cacheKey());
    QCOMPARE(imageOf(mirrored), imageOf(plain->standardIcon(pixmap, &other, nullptr)));
}

// Two windows, each with two toolbars and a dock, shown and painted: every
// standard icon they use is made once for all of them.
void TestWorkbenchStyle::windowsReadEachIconOnce()
{
    auto *counting = new CountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(new WorkbenchStyle(counting));
    for (int i = 0; i < 2; ++i) {
        QMainWindow window;
        for (const char *title : {"one", "two"})
            window.addToolBar(QString::fromLatin1(title))->addAction(QStringLiteral("x"));
        auto *dock = new QDockWidget(QStringLiteral("dock"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
    }
    QVERIFY(!counting->made.isEmpty());
    for (auto it = counting->made.cbegin(); it != counting->made.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("icon %1 made %2 times").arg(it.key()).arg(it.value())));
}

void TestWorkbenchStyle::pagesPlaceTheirBarsAtOnce_data()
{
    QTest::addColumn<bool>("page");
    QTest::addRow("main window shown as a page") << true;
    QTest::addRow("main window of its own") << false;
}

// A main window shown inside another window, as a document window is on its
// tab, places its toolbar, central widget and status bar without an animation
// for each; one that is a window of its own keeps the style's animations, so
// its docks still slide into place when dropped.
void TestWorkbenchStyle::pagesPlaceTheirBarsAtOnce()
{
    QFETCH(bool, page);
    QApplication::setStyle(new WorkbenchStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QWidget holder;
    auto *window = new QMainWindow;
    const std::unique_ptr<QMainWindow> owner(window);
    if (page) {
        // As a tab page: a layout's widget, no longer a window.
        (new QVBoxLayout(&holder))->addWidget(window);
        QVERIFY(!window->isWindow());
    }
    QToolBar *bar = window->addToolBar(QStringLiteral("bar"));
    bar->addAction(QStringLiteral("x"));
    auto *central = new QWidget(window);
    window->setCentralWidget(central);
    window->statusBar()->showMessage(QStringLiteral("ready"));
    QWidget *shown = page ? &holder : window;
    shown->resize(400, 300);
    window->resize(400, 300);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    window->resize(420, 320);
    window->layout()->activate();

    // Placing by animation leaves one, stopped and waiting for its deletion, on each widget placed.
    const int animations = window->findChildren<QPropertyAnimation *>().size();
    if (page)
        QCOMPARE(animations, 0);
    else
        QVERIFY(animations > 0);
    // Either way every part is where the layout puts it.
    QCOMPARE(bar->geometry().top(), 0);
    QCOMPARE(central->geometry().top(), bar->geometry().bottom() + 1);
    QCOMPARE(window->statusBar()->geometry().bottom(), window->height() - 1);
    QCOMPARE(central->width(), 420);
}

PENDRA_TEST_MAIN(TestWorkbenchStyle)
#include "tst_workbenchstyle.moc"
