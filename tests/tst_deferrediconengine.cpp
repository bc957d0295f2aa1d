// Icons read when first used, and image files read without image plugins:
// the first windows draw the program's own images, and asking every installed
// plugin about an image costs more than reading it.
#include "deferrediconengine.h"
#include "testsupport.h"

#include <QFile>

namespace {

// Whether the process has mapped any image plugin library.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    return maps.readAll().contains("/imageformats/");
}

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

const char *const pngFile = ":/general/toolbar/resources/img_assets/options/main/save.png";
const char *const bmpFile = ":/guiToolbar/resources/img_assets/controls/alignToGrid.bmp";

} // namespace

class TestDeferredIconEngine : public QObject
{
    Q_OBJECT

private slots:
    // First: nothing else in the process may have read an image yet.
    void readingLoadsNoImagePlugin();
    void readGivesTheFileImages_data();
    void readGivesTheFileImages();
    void madeOnFirstUse();
    void sharedIsOnePerFile();
};

void TestDeferredIconEngine::readingLoadsNoImagePlugin()
{
    QVERIFY(!imagePluginLoaded());
    for (const char *file : {pngFile, bmpFile})
        QVERIFY(!imageOf(DeferredIconEngine::read(QLatin1String(file))).isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestDeferredIconEngine::readGivesTheFileImages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("null");
    QTest::addRow("png") << pngFile << false;
    QTest::addRow("bmp") << bmpFile << false;
    QTest::addRow("upper-case suffix, missing") << ":/general/toolbar/resources/img_assets/options/main/save.PNG"
                                                 << true;
    QTest::addRow("missing png") << ":/general/nothing.png" << true;
    QTest::addRow("name without a suffix") << ":/editor/blockselect/alias" << false;
}

// The same images and sizes as QIcon gives the file; a file that cannot be
// read gives a null icon.
void TestDeferredIconEngine::readGivesTheFileImages()
{
    QFETCH(QString, file);
    QFETCH(bool, null);
    const QIcon read = DeferredIconEngine::read(file);
    const QIcon plain(file);
    QCOMPARE(read.isNull(), null);
    QCOMPARE(read.availableSizes(), plain.availableSizes());
    QCOMPARE(imageOf(read), imageOf(plain));
    QCOMPARE(read.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
             plain.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
}

void TestDeferredIconEngine::madeOnFirstUse()
{
    int made = 0;
    const QIcon icon(new DeferredIconEngine([&made] {
        ++made;
        return DeferredIconEngine::read(QLatin1String(pngFile));
    }));
    const QIcon copy = icon;
    QCOMPARE(made, 0);
    QVERIFY(!copy.isNull());
    QCOMPARE(made, 1);
    QCOMPARE(imageOf(copy), imageOf(QIcon(QLatin1String(pngFile))));
    QCOMPARE(made, 1);
}

void TestDeferredIconEngine::sharedIsOnePerFile()
{
    const QIcon first = DeferredIconEngine::shared(QLatin1String(pngFile));
    QCOMPARE(DeferredIconEngine::shared(QLatin1String(pngFile)).cacheKey(), first.cacheKey());
    QVERIFY(DeferredIconEngine::shared(QLatin1String(bmpFile)).cacheKey() != first.cacheKey());
    QCOMPARE(imageOf(first), imageOf(QIcon(QLatin1String(pngFile))));
}

PENDRA_TEST_MAIN(TestDeferredIconEngine)
#include "tst_deferrediconengine.moc"
