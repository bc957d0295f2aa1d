/*
 * Checks that saving a remote script or an alias file with the SyncOnSave option set unloads the
 * file from each running instance that lists it and loads it back at the same place. The instances
 * are StandinProcess objects registered in a per-row registry directory, and the editor windows
 * reach them through a MircLink installed by LinkInUse. Each test follows the same order: write
 * the old file, start the instances with their lists, build LinkInUse (its constructor rescans, so
 * it must come after every start), then open, edit and save the file. Afterwards it compares the
 * commands each instance received and the lists it reports. init and cleanup keep the registry,
 * the option bits and the installed link from carrying over between rows.
 */
#include "configstore.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "standinlink.h"
#include "standinprocess.h"
#include "standinregistry.h"
#include "testsupport.h"
#include "writefailures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

#include <functional>
#include <memory>

namespace {

using Standin = StandinProcess;

// Turns a JSON array, such as a list an instance reports, into strings. A value that is not an
// array gives an empty list.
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

// A script window of the file's kind with the file loaded, its main view and its save.
struct OpenScript
{
    // The window owns the editor, and view and save both point into it, so they are usable only
    // while window is held.
    std::unique_ptr<QMainWindow> window;
    MslTextEditor *view = nullptr;
    std::function<bool()> save;
};

// Builds either editor window kind on the file and hands out its main view and a call to its save
// button handler.
template<class W>
OpenScript openIn(const QString &file)
{
    OpenScript open;
    auto *w = new W(nullptr);
    open.window.reset(w);
    w->loadFile(QFileInfo(file), false, false);
    open.view = w->mainView;
    open.save = [w] { return w->saveFileClicked(); };
    return open;
}

OpenScript openScript(bool alias, const QString &file)
{
    return alias ? openIn<MdiChildAliasEditor>(file) : openIn<MdiChildEditor>(file);
}

// The old text of a script of the kind, as a save finds it.
bool writeOldScript(const QString &file, bool alias)
{
    QFile old(file);
    // The alias form is an ini file with an [aliases] section and one n0 entry. These are the same
    // bytes saveReloadsInEveryInstance writes as oldBytes.
    const QByteArray bytes = alias ? "[aliases]\r\nn0=old\r\n" : ";old\r\n";
    // True only when the file opened and every byte was written.
    return old.open(QIODevice::WriteOnly) && old.write(bytes) == bytes.size();
}

// A link to the stand-ins of the registry, rescanned, that the windows use.
struct LinkInUse
{
    // platform is declared before link because link is built with its address, and members are
    // constructed in declaration order.
    StandinLink platform;
    MircLink link{&platform};
    LinkInUse()
    {
        // The rescan sees only the instances registered at this moment, so LinkInUse must be built
        // after every StandinProcess has started. cleanup clears the installed pointer again.
        link.rescan();
        MircLink::setInstanceForTesting(&link);
    }
};

} // namespace

class TestSaveSync : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole test object; each row gets its own registry
    // directory inside it.
    QTemporaryDir dir;
    QString registry;

private slots:
    void init();
    void cleanup();
    void saveReloadsInEveryInstance_data();
    void saveReloadsInEveryInstance();
    void placeIsAskedAfreshBeforeUnloading_data();
    void placeIsAskedAfreshBeforeUnloading();
    void pathIsOneCommandAsWritten_data();
    void pathIsOneCommandAsWritten();
};

void TestSaveSync::init()
{
    // The counter runs across all rows, giving registry1, registry2 and so on. No row can
    // therefore see instances registered by an earlier one.
    static int run = 0;
    registry = dir.path() + QStringLiteral("/registry%1").arg(++run);
    StandinRegistry::setDirectoryForTesting(registry);
    evalLine = QStringLiteral("$ddename");
}

void TestSaveSync::cleanup()
{
    // Each LinkInUse is a local of its test, so the installed pointer would refer to a destroyed
    // link in the next row. Resetting the option bits keeps SyncOnSave from carrying over as well.
    MircLink::setInstanceForTesting(nullptr);
    editorOptions = 0;
}

// How the write of a save goes.
enum class Failure { None, ReadOnlyAnsweredNo, WriteFails };

// Each file kind is paired with sync on or off and with a failure kind; write failure with the
// option off is covered only for a remote script.
void TestSaveSync::saveReloadsInEveryInstance_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<bool>("syncOn");
    QTest::addColumn<int>("failure");
    QTest::addRow("remote script") << false << true << int(Failure::None);
    QTest::addRow("alias file") << true << true << int(Failure::None);
    QTest::addRow("remote script, option off") << false << false << int(Failure::None);
    QTest::addRow("alias file, option off") << true << false << int(Failure::None);
    QTest::addRow("remote script, write fails") << false << true << int(Failure::WriteFails);
    QTest::addRow("alias file, write fails") << true << true << int(Failure::WriteFails);
    QTest::addRow("remote script, read-only answered No") << false << true << int(Failure::ReadOnlyAnsweredNo);
    QTest::addRow("alias file, read-only answered No") << true << true << int(Failure::ReadOnlyAnsweredNo);
    QTest::addRow("remote script, write fails, option off") << false << false << int(Failure::WriteFails);
}

void TestSaveSync::saveReloadsInEveryInstance()
{
    QFETCH(bool, alias);
    QFETCH(bool, syncOn);
    QFETCH(int, failure);
    // Both failure kinds count as an unsaved file: save returns false and the old bytes stay on
    // disk.
    const bool fails = Failure(failure) != Failure::None;
    QTemporaryDir files;
    // The folder name would be evaluated by a "//" command.
    QVERIFY(QDir(files.path()).mkpath(QStringLiteral("$me %x")));
    const QString folder = files.filePath(QStringLiteral("$me %x"));
    const QString file = folder + (alias ? QStringLiteral("/a.ini") : QStringLiteral("/s.mrc"));
    const QByteArray oldBytes = alias ? "[aliases]\r\nn0=old\r\n" : ";old\r\n";
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(oldBytes);
    old.close();
    // The same file through a linked folder, and a name that differs only in case.
    const QString linked = files.filePath(QStringLiteral("link"));
    // The folder is reached a second time through this link, so an instance listing viaLink holds
    // the same file under another path.
    QVERIFY(QFile::link(folder, linked));
    const QString viaLink = linked + QLatin1Char('/') + QFileInfo(file).fileName();
    const QString otherCase = folder + (alias ? QStringLiteral("/A.ini") : QStringLiteral("/S.mrc"));
    // The start lists are given under this key, and the instances report their lists under the
    // same key.
    const QString key = alias ? QStringLiteral("aliasFiles") : QStringLiteral("scripts");

    // Expected places traced: third lists file at index 2, so it gets place 3. first lists it
    // through the link at index 0, so it gets place 1 with viaLink as the path. twice lists it at
    // 0 and 2, gets place 1 and afterwards reports it only once. otherName lists a name differing
    // only in case and gets no commands.
    const QStringList thirdList{"/x/one", "/x/two", file, "/x/four"};
    const QStringList firstList{viaLink, "/x/one"};
    const QStringList twiceList{file, "/x/one", file};
    const QStringList caseList{otherCase, "/x/one"};
    Standin third(files.path(), QStringLiteral("third"), {{key, array(thirdList)}});
    Standin first(files.path(), QStringLiteral("first"), {{key, array(firstList)}});
    Standin twice(files.path(), QStringLiteral("twice"), {{key, array(twiceList)}});
    // Same list as third, but started with "locked" set; the row expects it to receive no
    // commands.
    Standin locked(files.path(), QStringLiteral("locked"), {{key, array(thirdList)}, {"locked", true}});
    Standin otherName(files.path(), QStringLiteral("case"), {{key, array(caseList)}});
    for (Standin *s : {&third, &first, &twice, &locked, &otherName})
        QVERIFY(s->start(registry));
    LinkInUse inUse;
    // Five instances are started, but the link is expected to list only four.
    QCOMPARE(inUse.link.instances().size(), 4);
    // Whether a save sends any commands at all depends on this bit.
    editorOptions = syncOn ? quint32(SyncOnSave) : 0u;

    DialogScript script;
    std::unique_ptr<WriteLock> lock;
    // The lock makes the file unwritable, and the scripted dialog answers No to the question the
    // save raises. Where no lock can be made, the row is skipped rather than failed.
    if (Failure(failure) == Failure::ReadOnlyAnsweredNo) {
        lock.reset(new WriteLock(file));
        if (!lock->locked())
            QSKIP(qPrintable(QStringLiteral("no way to make a file read-only here: ") + lock->failure()));
        script.answerMessage(QMessageBox::No);
    }
    const OpenScript open = openScript(alias, file);
    // Inserting at the document start yields "new ;old" for a remote script and "n0=new old" for
    // an alias file, as checked at the end.
    QTextCursor(open.view->document()).insertText(QStringLiteral("new "));
    const std::function<bool()> save = open.save;
    bool saved;
    // FileSizeLimit applies only inside this branch. The edit adds four bytes to oldBytes, so the
    // write cannot complete.
    if (Failure(failure) == Failure::WriteFails) {
        const FileSizeLimit limit(oldBytes.size()); // no file may grow beyond the old one's size
        saved = save();
    } else {
        saved = save();
    }
    QCOMPARE(saved, !fails);

    // Every instance that had the file gets it back at its place, saved or not.
    const auto pair = [&](int place, const QString &path) {
        if (!syncOn)
            return QStringList();
        const QString unload = alias ? QStringLiteral("/!.unload -a \"%1\"") : QStringLiteral("/!.unload -nrs \"%1\"");
        const QString load = alias ? QStringLiteral("/!.load -a%1 \"%2\"") : QStringLiteral("/!.reload -rs%1 \"%2\"");
        return QStringList{unload.arg(path), load.arg(place).arg(path)};
    };
    QCOMPARE(third.commands(), pair(3, file));
    QCOMPARE(first.commands(), pair(1, viaLink));
    QCOMPARE(twice.commands(), pair(1, file));
    QCOMPARE(locked.commands(), QStringList());
    QCOMPARE(otherName.commands(), QStringList());

    // The reported lists must match the start lists even after a failed write, meaning the file is
    // back at its place. twice's duplicate collapses to a single entry, and third reports no load
    // or unload events.
    if (syncOn) {
        QCOMPARE(strings(third.reported().value(key)), thirdList);
        QCOMPARE(strings(first.reported().value(key)), firstList);
        QCOMPARE(strings(twice.reported().value(key)), (QStringList{file, "/x/one"}));
        QCOMPARE(third.reported().value(QStringLiteral("loadEvents")).toArray().size(), 0);
        QCOMPARE(third.reported().value(QStringLiteral("unloadEvents")).toArray().size(), 0);
    }
    QFile back(file);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // On failure the file keeps its old bytes and the last dialog is the warning. With sync on,
    // the warning adds a sentence that the file was loaded again. The read-only case records the
    // question answered No before the warning.
    if (fails) {
        const QString error = QStringLiteral("Error accessing file `%1'").arg(file);
        const DialogSeam::Message warning = script.messages.last();
        QCOMPARE(script.messages.size(), Failure(failure) == Failure::ReadOnlyAnsweredNo ? 2 : 1);
        QCOMPARE(warning.kind, DialogSeam::MessageKind::Warning);
        QCOMPARE(warning.title, QStringLiteral("Error saving file"));
        QCOMPARE(warning.text, syncOn ? error + QStringLiteral("\nThe file on disk was left unchanged and has been loaded "
                                                               "again in every mIRC it was unloaded from.")
                                      : error);
        QCOMPARE(back.readAll(), oldBytes);
    } else {
        QVERIFY(script.messages.isEmpty());
        QCOMPARE(back.readAll(), alias ? QByteArray("[aliases]\r\nn0=new old\r\n") : QByteArray("new ;old\r\n"));
    }
}

// The lists of a rescan are up to 15 seconds old: what the user did in mIRC
// since (through the mIRC Sync menu or mIRC itself) counts at the save.
void TestSaveSync::placeIsAskedAfreshBeforeUnloading_data()
{
    QTest::addColumn<bool>("alias");
    QTest::addColumn<QString>("sinceRescan"); // %F: the saved file
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("listAfter");
    QTest::addRow("unloaded since: stays unloaded") << false << "/!.unload -rs \"%F\"" << QStringList()
                                                    << QStringList{"/x/one", "/x/two"};
    QTest::addRow("another loaded before it: back at its own place")
        << false << "/!.load -rs1 \"/x/new\"" << QStringList{"/!.unload -nrs \"%F\"", "/!.reload -rs4 \"%F\""}
        << QStringList{"/x/new", "/x/one", "/x/two", "%F"};
    QTest::addRow("one before it unloaded: back at its own place")
        << false << "/!.unload -rs \"/x/one\"" << QStringList{"/!.unload -nrs \"%F\"", "/!.reload -rs2 \"%F\""}
        << QStringList{"/x/two", "%F"};
    QTest::addRow("alias file unloaded since: stays unloaded") << true << "/!.unload -a \"%F\"" << QStringList()
                                                               << QStringList{"/x/one", "/x/two"};
    QTest::addRow("alias file, another loaded before it")
        << true << "/!.load -a1 \"/x/new\"" << QStringList{"/!.unload -a \"%F\"", "/!.load -a4 \"%F\""}
        << QStringList{"/x/new", "/x/one", "/x/two", "%F"};
}

void TestSaveSync::placeIsAskedAfreshBeforeUnloading()
{
    QFETCH(bool, alias);
    QFETCH(QString, sinceRescan);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, listAfter);
    QTemporaryDir files;
    const QString file = files.filePath(alias ? QStringLiteral("a.ini") : QStringLiteral("s.mrc"));
    QVERIFY(writeOldScript(file, alias));
    const auto fill = [&file](QStringList list) { return list.replaceInStrings(QLatin1String("%F"), file); };
    const QString key = alias ? QStringLiteral("aliasFiles") : QStringLiteral("scripts");
    // The instance starts with the file third in its list, at place 3.
    Standin mirc(files.path(), QStringLiteral("mirc"), {{key, array(fill({"/x/one", "/x/two", "%F"}))}});
    QVERIFY(mirc.start(registry));
    LinkInUse inUse;
    editorOptions = SyncOnSave;
    inUse.link.command(mirc.hwnd, fill({sinceRescan}).first());

    DialogScript script;
    // Traced: after /x/new is loaded at 1 the list is new, one, two, F, so F returns with -rs4.
    // After /x/one is unloaded the list is two, F, giving -rs2. If F itself was unloaded, nothing
    // is sent.
    QVERIFY(openScript(alias, file).save());
    QCOMPARE(mirc.commands().mid(1), fill(sent));
    QCOMPARE(strings(mirc.reported().value(key)), fill(listAfter));
    QVERIFY(script.messages.isEmpty());
}

// mIRC cuts a line into commands at " | ", quoted or not: a save in a folder
// named "d | run calc" had mIRC run "calc...", and the file it was to take out
// and put back stayed loaded beside a stray entry. It reads two spaces written
// in a row as one: in a folder named "two  spaces" the file stayed loaded with
// its old text, beside an entry for "two spaces".
void TestSaveSync::pathIsOneCommandAsWritten_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("alias");
    for (const char *name : {"d | run calc", "two  spaces"}) {
        QTest::addRow("%s: remote script", name) << QString(name) << false;
        QTest::addRow("%s: alias file", name) << QString(name) << true;
    }
}

// Each folder name holds " | " or two spaces in a row, and the path must still reach the instance
// as one command with the name unchanged.
void TestSaveSync::pathIsOneCommandAsWritten()
{
    QFETCH(QString, folderName);
    QFETCH(bool, alias);
    QTemporaryDir files;
    const QString folder = files.filePath(folderName);
    QVERIFY(QDir(files.path()).mkpath(folder));
    const QString file = folder + (alias ? QStringLiteral("/a.ini") : QStringLiteral("/s.mrc"));
    QVERIFY(writeOldScript(file, alias));
    const QString key = alias ? QStringLiteral("aliasFiles") : QStringLiteral("scripts");
    const QStringList listed{"/x/one", file};
    Standin mirc(files.path(), QStringLiteral("mirc"), {{key, array(listed)}});
    QVERIFY(mirc.start(registry));
    LinkInUse inUse;
    editorOptions = SyncOnSave;

    DialogScript script;
    QVERIFY(openScript(alias, file).save());
    // Exactly the unload and the load arrive; a path cut apart would show up as extra commands.
    QCOMPARE(mirc.commands().size(), 2);
    // The list is unchanged, so the file is back at place 2 with no stray entry beside it.
    QCOMPARE(strings(mirc.reported().value(key)), listed);
    // The instance reports nothing run and no load event, so nothing in the folder name was taken
    // as a command.
    QCOMPARE(strings(mirc.reported().value(QStringLiteral("runs"))), QStringList());
    QCOMPARE(strings(mirc.reported().value(QStringLiteral("loadEvents"))), QStringList());
    QVERIFY(script.messages.isEmpty());
}

PENDRA_TEST_MAIN(TestSaveSync)
#include "tst_savesync.moc"
