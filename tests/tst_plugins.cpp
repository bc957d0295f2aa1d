#include "identcheck.h"
#include "identtables.h"
#include "pluginanswers.h"
#include "plugindll.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(IdentCheck)

namespace {

// The folder whose "plugins" subfolder the test plugins are built into.
QString layoutDir()
{
    return QStringLiteral(PENDRA_BINARY_DIR "/tests/plugins/layout");
}

// The calls a test library has seen, as it recorded them.
QByteArray callLogOf(const QString &relativePath)
{
    QLibrary library(layoutDir() + QLatin1Char('/') + relativePath);
    auto log = reinterpret_cast<const char *(*)()>(library.resolve("pluginCallLog"));
    return log ? QByteArray(log()) : QByteArray("<no library>");
}

int pluginIndex(const QString &path)
{
    for (int i = 0; i < loadedPlugins.size(); ++i) {
        if (loadedPlugins.at(i).path == path)
            return i;
    }
    return -1;
}

} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsOnlyLibrariesWithPluginNames();
    void callOrder_data();
    void callOrder();
    void pluginIdentifiers_data();
    void pluginIdentifiers();
    void firstLoadedPluginDecides();
    void infoDecoding();
    void nullListsReadAsEmpty();
    void recordsReadWithinTheirSlots();
    void thrownAnswersAreNotUsed();
    void answersReadWithinLimits();
    void textsReadWithinOneBudget();
    void hangingPluginIsLeftBehind();
    void processEndsBesideAHangingPlugin_data();
    void processEndsBesideAHangingPlugin();
    void noPluginsFolder();
};

void TestPlugins::initTestCase()
{
    // Paths are taken below the folder given, whatever the working folder is.
    QVERIFY(QDir::currentPath() != layoutDir());
    loadPlugins(layoutDir());
}

void TestPlugins::loadsOnlyLibrariesWithPluginNames()
{
    QStringList paths;
    for (const PluginDll &plugin : qAsConst(loadedPlugins)) {
        paths << plugin.path;
        QVERIFY(plugin.module && plugin.module->isLoaded());
    }
    paths.sort();
    // throws.so throws from one of its functions.
    QCOMPARE(paths, QStringList({"plugins/dupa.dll", "plugins/dupb.so", "plugins/heavy.so", "plugins/huge.so",
                                 "plugins/nulls/nulllists.so", "plugins/sub/good.so"}));
}

void TestPlugins::callOrder_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QByteArray>("calls");

    const QByteArray all("getIdentsSyntaxList getIdentsList getIdents2List getPluginInfo");
    QTest::addRow("good in subfolder") << "plugins/sub/good.so" << all;
    QTest::addRow(".dll name") << "plugins/dupa.dll" << all;
    QTest::addRow(".so name") << "plugins/dupb.so" << all;
    QTest::addRow("NULL lists") << "plugins/nulls/nulllists.so" << all;
    QTest::addRow("throws: no call after the throw")
        << "plugins/throws.so" << QByteArray("getIdentsSyntaxList getIdentsList");
    QTest::addRow("missing export: never called") << "plugins/missing.so" << QByteArray();
    QTest::addRow(".DLL capitals: not loaded") << "plugins/UPPER.DLL" << QByteArray();
    QTest::addRow(".SO capitals: not loaded") << "plugins/upper.SO" << QByteArray();
}

void TestPlugins::callOrder()
{
    QFETCH(QString, library);
    QFETCH(QByteArray, calls);

    QCOMPARE(callLogOf(library), calls);
}

void TestPlugins::pluginIdentifiers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("paramCount");
    QTest::addColumn<QString>("property");
    QTest::addColumn<IdentCheck>("expected");

    const QString none;
    QTest::addRow("plugtest 2") << "$plugtest" << 2u << none << IdentOk;
    QTest::addRow("PLUGTEST 0") << "$PLUGTEST" << 0u << none << IdentTooFewParams;
    QTest::addRow("plugtest 4") << "$plugtest" << 4u << none << IdentTooManyParams;
    QTest::addRow("$$plugtest 3") << "$$plugtest" << 3u << none << IdentOk;
    QTest::addRow("plugtest alpha") << "$plugtest" << 1u << "ALPHA" << IdentOk;
    QTest::addRow("plugtest beta") << "$plugtest" << 1u << "beta" << IdentOk;
    QTest::addRow("plugtest gamma") << "$plugtest" << 1u << "gamma" << IdentBadProperty;
    QTest::addRow("plugeven 3") << "$plugeven" << 3u << none << IdentBadParamParity;
    QTest::addRow("plugeven 100") << "$plugeven" << 100u << none << IdentOk;
    // The built-in $abs (exactly 1, no properties) hides the plugin's $abs (0 to 9, plugprop).
    QTest::addRow("abs 5: built-in rule") << "$abs" << 5u << none << IdentTooManyParams;
    QTest::addRow("abs plugprop: built-in rule") << "$abs" << 1u << "plugprop" << IdentBadProperty;
    QTest::addRow("not listed plugin") << "$plugmissing" << 0u << none << IdentUnknown;
    QTest::addRow("parameterless plugin name") << "$plugvalue" << 0u << none << IdentUnknown;
    QTest::addRow("unknown") << "$plugnothing" << 1u << none << IdentUnknown;
}

void TestPlugins::pluginIdentifiers()
{
    QFETCH(QString, name);
    QFETCH(uint, paramCount);
    QFETCH(QString, property);
    QFETCH(IdentCheck, expected);

    QCOMPARE(checkIdentifier(name, paramCount, property), expected);
}

// dupa allows $plugdup 1 to 2 parameters, dupb 1 to 5; three tell them apart.
void TestPlugins::firstLoadedPluginDecides()
{
    const int a = pluginIndex(QStringLiteral("plugins/dupa.dll"));
    const int b = pluginIndex(QStringLiteral("plugins/dupb.so"));
    QVERIFY(a >= 0 && b >= 0);
    const QList<PluginDll> saved = loadedPlugins;
    for (int round = 0; round < 2; ++round) {
        const bool aFirst = pluginIndex(QStringLiteral("plugins/dupa.dll")) <
                            pluginIndex(QStringLiteral("plugins/dupb.so"));
        QString name = QStringLiteral("$plugdup");
        QCOMPARE(checkIdentifier(name, 3, QString()), aFirst ? IdentTooManyParams : IdentOk);
        loadedPlugins.swapItemsAt(a, b);
    }
    loadedPlugins = saved;
}

void TestPlugins::infoDecoding()
{
    const int good = pluginIndex(QStringLiteral("plugins/sub/good.so"));
    QVERIFY(good >= 0);
    const PluginDll &plugin = loadedPlugins.at(good);
    QCOMPARE(plugin.version(), QStringLiteral("1.0 \u00e9"));
    QCOMPARE(plugin.author(), QStringLiteral("Ren\u00e9 Author"));
    QCOMPARE(plugin.webAddress(), QStringLiteral("https://example.org/plug"));
    QCOMPARE(plugin.emailAddress(), QString());
    QCOMPARE(plugin.noteLines(), QStringList({QStringLiteral("Caf\u00e9 notes"), QStringLiteral("second line")}));
    QCOMPARE(QByteArray(plugin.idents2List[0]), QByteArray("$plugvalue"));
    QVERIFY(!plugin.idents2List[1]);
}

void TestPlugins::nullListsReadAsEmpty()
{
    const int nulls = pluginIndex(QStringLiteral("plugins/nulls/nulllists.so"));
    QVERIFY(nulls >= 0);
    const PluginDll &plugin = loadedPlugins.at(nulls);
    QVERIFY(plugin.syntaxList && !plugin.syntaxList->name);
    QVERIFY(plugin.identsList && !plugin.identsList->name);
    QVERIFY(plugin.idents2List && !plugin.idents2List[0]);
    QVERIFY(plugin.info);
    QCOMPARE(plugin.version(), QString());
    QCOMPARE(plugin.author(), QString());
    QCOMPARE(plugin.webAddress(), QString());
    QCOMPARE(plugin.emailAddress(), QString());
    QCOMPARE(plugin.noteLines(), QStringList());
    // Look-ups that miss walk every plugin's lists, the empty ones included.
    QString name = QStringLiteral("$plugnothing");
    QCOMPARE(checkIdentifier(name, 1, QString()), IdentUnknown);
    QVERIFY(!findIdentSyntax(name));
}

// The good plugin fills every property slot of $plugfull and every signature
// and parameter slot of $plugwide, with no NULL at the end of the slots.
void TestPlugins::recordsReadWithinTheirSlots()
{
    QString full = QStringLiteral("$plugfull");
    QCOMPARE(checkIdentifier(full, 1, QStringLiteral("p34")), IdentOk);
    // The name of the next record lies right after the last slot.
    QCOMPARE(checkIdentifier(full, 1, QStringLiteral("$plugnext")), IdentBadProperty);
    QCOMPARE(propertyCount(*findIdentEntry(full)), IDENT_PROP_SLOTS);

    const IdentSyntax *wide = findIdentSyntax(QStringLiteral("$plugwide"));
    QVERIFY(wide);
    QCOMPARE(signatureCount(*wide), IDENT_SIGNATURE_SLOTS);
    for (const IdentSignature &signature : wide->signatures)
        QCOMPARE(parameterCount(signature), IDENT_PARAM_SLOTS);
    QVERIFY(findIdentSyntax(QStringLiteral("$plugafter")));
    const IdentSyntax *tip = findIdentSyntax(QStringLiteral("$PlugTest"));
    QVERIFY(tip);
    QCOMPARE(signatureCount(*tip), 2);
    QCOMPARE(parameterCount(tip->signatures[1]), 3);
}

void TestPlugins::thrownAnswersAreNotUsed()
{
    // The signature list was answered before getIdentsList threw.
    QVERIFY(!findIdentSyntax(QStringLiteral("$plugthrown")));
}

// huge.so answers far more than is read of it, and entries 0 and 5 of its
// description are no strings: reading them would crash.
void TestPlugins::answersReadWithinLimits()
{
    const int huge = pluginIndex(QStringLiteral("plugins/huge.so"));
    QVERIFY(huge >= 0);
    const PluginDll &plugin = loadedPlugins.at(huge);
    QVERIFY(plugin.identsList[0].name);
    QCOMPARE(int(strlen(plugin.identsList[0].name)), PluginAnswers::TextLimit);
    QVERIFY(!plugin.identsList[1].name);
    int names = 0;
    while (plugin.idents2List[names])
        ++names;
    QCOMPARE(names, PluginAnswers::ListLimit);
    QCOMPARE(QByteArray(plugin.idents2List[0]), QByteArray("$plughugevalue"));
    QCOMPARE(plugin.version(), QStringLiteral("2.0"));
    QVERIFY(!plugin.info[0] && !plugin.info[5]);
    const QStringList notes = plugin.noteLines();
    QCOMPARE(notes.size(), PluginAnswers::NoteLineLimit);
    QCOMPARE(notes.first().size(), PluginAnswers::TextLimit);
}

// heavy.so's 100 signature rows hold 240 texts of a mebibyte each.
void TestPlugins::textsReadWithinOneBudget()
{
    const int heavy = pluginIndex(QStringLiteral("plugins/heavy.so"));
    QVERIFY(heavy >= 0);
    qint64 bytes = 0;
    int rows = 0;
    for (const IdentSyntax *row = loadedPlugins.at(heavy).syntaxList; row->name; ++row, ++rows) {
        for (int s = 0; s < signatureCount(*row); ++s) {
            const IdentSignature &signature = row->signatures[s];
            for (int p = 0; p < parameterCount(signature); ++p)
                bytes += qint64(strlen(signature.params[p]));
            bytes += qint64(strlen(signature.description));
        }
    }
    QVERIFY(rows > 0 && rows < 100);
    const qint64 oneRow = IDENT_SIGNATURE_SLOTS * (IDENT_PARAM_SLOTS + 1) * PluginAnswers::TextLimit;
    QVERIFY2(bytes <= PluginAnswers::TotalTextLimit + oneRow, qPrintable(QString::number(bytes)));
}

// hang.so and hang2.so never return from getIdentsList; dupa.dll beside them
// still loads, and the load returns after one time limit, not one for each.
void TestPlugins::hangingPluginIsLeftBehind()
{
    const QList<PluginDll> saved = loadedPlugins;
    loadedPlugins.clear();
    const int limitMs = 1000;
    QElapsedTimer waited;
    waited.start();
    loadPlugins(QStringLiteral(PENDRA_BINARY_DIR "/tests/plugins/hanglayout"), limitMs);
    QVERIFY2(waited.elapsed() < 2 * limitMs, qPrintable(QString::number(waited.elapsed())));
    QStringList paths;
    for (const PluginDll &plugin : qAsConst(loadedPlugins))
        paths << plugin.path;
    loadedPlugins = saved;
    QCOMPARE(paths, QStringList({"plugins/dupa.dll"}));
}

// A library whose start-up never returns holds the dynamic loader's lock,
// which the end of the process took to run the libraries' finalisers: the
// workbench's window closed and its process stayed for ever, holding the
// guard that makes every later start leave at once. The process ends with its
// status beside it, as it does beside one whose function never returns.
void TestPlugins::processEndsBesideAHangingPlugin_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("loaded");
    QTest::addRow("start-up never returns") << "startuphanglayout" << "";
    QTest::addRow("function never returns") << "hanglayout" << "plugins/dupa.dll\n";
}

void TestPlugins::processEndsBesideAHangingPlugin()
{
    QFETCH(QString, layout);
    QFETCH(QString, loaded);
    QProcess loader;
    loader.start(QStringLiteral(PENDRA_BINARY_DIR "/tests/pluginloader/pluginloader"),
                 {QStringLiteral(PENDRA_BINARY_DIR "/tests/plugins/") + layout, QStringLiteral("500"),
                  QStringLiteral("3")});
    QVERIFY(loader.waitForStarted());
    const bool ended = loader.waitForFinished(30000);
    if (!ended) {
        loader.kill();
        loader.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(loader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(loader.exitCode(), 3);
    QCOMPARE(QString::fromUtf8(loader.readAllStandardOutput()), loaded);
}

// The working folder holds a "plugins" folder full of libraries, the program's
// folder none: nothing is loaded, as a start from a folder of downloads must not.
void TestPlugins::noPluginsFolder()
{
    const QList<PluginDll> saved = loadedPlugins;
    loadedPlugins.clear();
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString savedCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(layoutDir()));
    loadPlugins(empty.path());
    QVERIFY(QDir::setCurrent(savedCwd));
    const bool wasEmpty = loadedPlugins.isEmpty();
    QString plugin = QStringLiteral("$plugtest");
    const IdentCheck pluginCheck = checkIdentifier(plugin, 1, QString());
    QString builtin = QStringLiteral("$gettok");
    const IdentCheck builtinCheck = checkIdentifier(builtin, 3, QString());
    loadedPlugins = saved;
    QVERIFY(wasEmpty);
    QCOMPARE(pluginCheck, IdentUnknown);
    QCOMPARE(builtinCheck, IdentOk);
}

PENDRA_TEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
