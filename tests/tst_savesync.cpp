#include "configstore.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

#include <memory>

namespace {

using Standin = StandinProcess;

QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list << v.toString();
    return list;
}

QJsonArray array(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

} // namespace

class TestSaveSync : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString registry;

private slots:
    void init();
    void cleanup();
    void saveReloadsInEveryInstance_data();
    void saveReloadsInEveryInstance();
};

void TestSaveSync::init()
{
    static int run = 0;
    registry = dir.path() + QStringLiteral("/registry%1").arg(++run);
    StandinRegistry::setDirectoryForTesting(registry);
    evalLine = QStringLiteral("$ddename");
}

void TestSaveSync::cleanup()
{
    MircLink::setInstanceForTesting(nullptr);
    editorOptions = 0;
}

void TestSaveSync::saveReloadsInEveryInstance_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<bool>("syncOn");
    QTest::addColumn<bool>("writeFails");
    QTest::addRow("remote script") << false << true << false;
    QTest::addRow("alias file") << true << true << false;
    QTest::addRow("remote script, option off") << false << false << false;
    QTest::addRow("alias file, option off") << true << false << false;
    QTest::addRow("remote script, write fails") << false << true << true;
}

void TestSaveSync::saveReloadsInEveryInstance()
{
    QFETCH(bool, alias);
    QFETCH(bool, syncOn);
    QFETCH(bool, writeFails);
    QTemporaryDir files;
    // The folder name would be evaluated by a "//" command.
    QVERIFY(QDir(files.path()).mkpath(QStringLiteral("$me %x")));
    const QString folder = files.filePath(QStringLiteral("$me %x"));
    const QString file = folder + (alias ? QStringLiteral("/a.ini") : QStringLiteral("/s.mrc"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(alias ? "[aliases]\r\nn0=old\r\n" : ";old\r\n");
    old.close();
    // The same file through a linked folder, and a name that differs only in case.
    const QString linked = files.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(folder, linked));
    const QString viaLink = linked + QLatin1Char('/') + QFileInfo(file).fileName();
    const QString otherCase = folder + (alias ? QStringLiteral("/A.ini") : QStringLiteral("/S.mrc"));
    const QString key = alias ? QStringLiteral("aliasFiles") : QStringLiteral("scripts");

    const QStringList thirdList{"/x/one", "/x/two", file, "/x/four"};
    const QStringList firstList{viaLink, "/x/one"};
    const QStringList twiceList{file, "/x/one", file};
    const QStringList caseList{otherCase, "/x/one"};
    Standin third(files.path(), QStringLiteral("third"), {{key, array(thirdList)}});
    Standin first(files.path(), QStringLiteral("first"), {{key, array(firstList)}});
    Standin twice(files.path(), QStringLiteral("twice"), {{key, array(twiceList)}});
    Standin locked(files.path(), QStringLiteral("locked"), {{key, array(thirdList)}, {"locked", true}});
    Standin otherName(files.path(), QStringLiteral("case"), {{key, array(caseList)}});
    for (Standin *s : {&third, &first, &twice, &locked, &otherName})
        QVERIFY(s->start(registry));
    StandinLink platform;
    MircLink link(&platform);
    link.rescan();
    QCOMPARE(link.instances().size(), 4);
    MircLink::setInstanceForTesting(&link);
    editorOptions = syncOn ? quint32(SyncOnSave) : 0u;

    DialogScript script;
    std::unique_ptr<QMainWindow> window;
    bool saved = false;
    if (alias) {
        auto *w = new MdiChildAliasEditor(nullptr);
        window.reset(w);
        w->loadFile(QFileInfo(file), false, false);
        QTextCursor(w->mainView->document()).insertText(QStringLiteral("new "));
        saved = w->saveFileClicked();
    } else {
        auto *w = new MdiChildEditor(nullptr);
        window.reset(w);
        w->loadFile(QFileInfo(file), false, false);
        QTextCursor(w->mainView->document()).insertText(QStringLiteral("new "));
        if (writeFails) // a file in the way of the folder the file is written into
            QVERIFY(QDir(folder).removeRecursively() && QFile(folder).open(QIODevice::WriteOnly));
        saved = w->saveFileClicked();
    }
    QCOMPARE(saved, !writeFails);

    const auto pair = [&](int place, const QString &path) {
        if (!syncOn)
            return QStringList();
        const QString unload = alias ? QStringLiteral("/!.unload -a \"%1\"") : QStringLiteral("/!.unload -nrs \"%1\"");
        const QString load = alias ? QStringLiteral("/!.load -a%1 \"%2\"") : QStringLiteral("/!.reload -rs%1 \"%2\"");
        QStringList lines{unload.arg(path)};
        if (!writeFails)
            lines << load.arg(place).arg(path);
        return lines;
    };
    QCOMPARE(third.commands(), pair(3, file));
    // Once the folder is gone the linked name no longer leads to the file.
    QCOMPARE(first.commands(), writeFails ? QStringList() : pair(1, viaLink));
    QCOMPARE(twice.commands(), pair(1, file));
    QCOMPARE(locked.commands(), QStringList());
    QCOMPARE(otherName.commands(), QStringList());

    if (syncOn && !writeFails) {
        // Each stand-in has the file back at its place.
        QCOMPARE(strings(third.reported().value(key)), thirdList);
        QCOMPARE(strings(first.reported().value(key)), firstList);
        QCOMPARE(strings(twice.reported().value(key)), (QStringList{file, "/x/one"}));
        QCOMPARE(third.reported().value(QStringLiteral("loadEvents")).toArray().size(), 0);
        QCOMPARE(third.reported().value(QStringLiteral("unloadEvents")).toArray().size(), 0);
    }
    if (writeFails) {
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(script.messages[0].title, QStringLiteral("Error saving file"));
        QVERIFY(!strings(third.reported().value(key)).contains(file));
    } else {
        QVERIFY(script.messages.isEmpty());
        QFile back(file);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), alias ? QByteArray("[aliases]\r\nn0=new old\r\n") : QByteArray("new ;old\r\n"));
    }
}

PENDRA_TEST_MAIN(TestSaveSync)
#include "tst_savesync.moc"
