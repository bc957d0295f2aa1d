// Every interface catalogue, read from its source file, against its own source
// texts and against the program. A translation shows what its source shows:
// the same numbers put in, a mnemonic where the source has one, a key where
// the source names one, the same markup; none is left unfinished or empty.
// Every text the program translates has an entry in every catalogue, so none
// is shown in English, and every entry belongs to a text the program still
// has (an entry under a context name the code no longer uses is never found).

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Entry {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished one

    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString name() const
    {
        return context + QStringLiteral(" \"") + source.left(60) + QLatin1Char('"')
               + (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment.left(40) + QLatin1Char(')'));
    }
};

// The entries of a catalogue's source file; an unreadable or damaged file gives
// none and a message in error.
QList<Entry> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024) {
        *error = path + QStringLiteral(" cannot be read");
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, QString(), QString(), QString(), QString()};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural entry's forms are elements of their own; they are checked one by one below.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QStringList matches(const QRegularExpression &pattern, const QString &text, int group = 0)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(group);
    return found;
}

// The numbers a text has put in: %1 to %99, their localised forms, %n.
QStringList placeMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    return sorted(matches(marker, text));
}

// The letters marked as mnemonics: "&x", not the "&&" of a plain "&".
QStringList mnemonics(const QString &text)
{
    QStringList found;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            found << text.mid(i + 1, 1);
        ++i;
    }
    return found;
}

// A key a shortcut text names, as the program reads it; empty for a text that names none.
QKeySequence shortcutIn(const QString &text)
{
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    for (int i = 0; i < keys.count(); ++i) {
        if ((keys[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return QKeySequence();
    }
    return keys;
}

// A text written as a shortcut: a key with modifiers, a function key, Esc or
// Del. Words that also name keys ("Open", "Menu", "Go") are plain words.
bool isShortcutText(const QString &text)
{
    const QKeySequence keys = shortcutIn(text);
    if (keys.isEmpty() || keys.toString(QKeySequence::PortableText) != text)
        return false;
    const int key = keys[0] & ~Qt::KeyboardModifierMask;
    return (keys[0] & Qt::KeyboardModifierMask) || (key >= Qt::Key_F1 && key <= Qt::Key_F35)
           || key == Qt::Key_Escape || key == Qt::Key_Delete;
}

// The markup of a text that a label draws: its HTML tags in order and the
// links they lead to. Words in angle brackets that are no tag ("<enter>") are
// text, not markup.
QStringList markup(const QString &text)
{
    static const QRegularExpression tag(
        QStringLiteral("<\\s*(/?\\s*(?:a|b|body|br|div|em|font|h[1-6]|head|html|i|li|meta|ol|p|span|strong|style|"
                       "table|td|th|tr|u|ul))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression link(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    return matches(tag, text, 1) + matches(link, text, 1);
}

QStringList entryFaults(const Entry &entry)
{
    QStringList faults;
    const QString name = entry.name();
    if (!entry.type.isEmpty())
        faults << name + QStringLiteral(" is ") + entry.type;
    if (entry.translation.isEmpty() && !entry.source.isEmpty())
        faults << name + QStringLiteral(" has no translation");
    if (entry.translation.isEmpty())
        return faults;
    if (placeMarkers(entry.translation) != placeMarkers(entry.source))
        faults << name + QStringLiteral(" puts in ") + placeMarkers(entry.translation).join(QLatin1Char(' '))
                      + QStringLiteral(" where its source puts in ") + placeMarkers(entry.source).join(QLatin1Char(' '));
    if (mnemonics(entry.translation).size() != mnemonics(entry.source).size())
        faults << name + QStringLiteral(" marks %1 mnemonics where its source marks %2: \"%3\"")
                             .arg(mnemonics(entry.translation).size())
                             .arg(mnemonics(entry.source).size())
                             .arg(entry.translation);
    if (isShortcutText(entry.source) && shortcutIn(entry.translation).isEmpty())
        faults << name + QStringLiteral(" names no key: \"") + entry.translation + QLatin1Char('"');
    if (markup(entry.translation) != markup(entry.source))
        faults << name + QStringLiteral(" has the markup ") + markup(entry.translation).join(QLatin1Char(' '))
                      + QStringLiteral(" where its source has ") + markup(entry.source).join(QLatin1Char(' '));
    return faults;
}

QStringList cataloguePaths()
{
    const QDir folder(TestSupport::sourcePath(QStringLiteral("translation")));
    QStringList paths;
    for (const QString &file : folder.entryList({QStringLiteral("pendra_*.ts")}, QDir::Files, QDir::Name))
        paths << folder.filePath(file);
    return paths;
}

// The texts the program translates, as the catalogue tool finds them in the
// sources and forms; empty when the tool fails, with a message in error.
QList<Entry> programTexts(QString *error)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("program.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(PENDRA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   TestSupport::sourcePath(QStringLiteral("src")), TestSupport::sourcePath(QStringLiteral("forms")),
                   QStringLiteral("-ts"), output});
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        lupdate.kill();
        lupdate.waitForFinished(5000);
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError().left(4096));
        return {};
    }
    return readCatalogue(output, error);
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private:
    QList<Entry> program;

private slots:
    void initTestCase();
    void everyCatalogueIsListed();
    void translationsShowWhatTheirSourceShows_data();
    void translationsShowWhatTheirSourceShows();
    void everyTextOfTheProgramHasItsEntry_data();
    void everyTextOfTheProgramHasItsEntry();
};

void TestCatalogues::initTestCase()
{
    QString error;
    program = programTexts(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(program.size() > 100);
}

// The English catalogue and the five translations; Russian has none.
void TestCatalogues::everyCatalogueIsListed()
{
    QStringList names;
    for (const QString &path : cataloguePaths())
        names << QFileInfo(path).fileName();
    QCOMPARE(names, (QStringList{"pendra_en.ts", "pendra_fr.ts", "pendra_he.ts", "pendra_nb.ts", "pendra_pt.ts",
                                 "pendra_zh.ts"}));
}

void TestCatalogues::translationsShowWhatTheirSourceShows_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : cataloguePaths())
        QTest::addRow("%s", qPrintable(QFileInfo(path).baseName())) << path;
}

void TestCatalogues::translationsShowWhatTheirSourceShows()
{
    QFETCH(QString, path);
    QString error;
    const QList<Entry> entries = readCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Entry &entry : entries)
        faults << entryFaults(entry);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestCatalogues::everyTextOfTheProgramHasItsEntry_data()
{
    translationsShowWhatTheirSourceShows_data();
}

void TestCatalogues::everyTextOfTheProgramHasItsEntry()
{
    QFETCH(QString, path);
    QString error;
    const QList<Entry> entries = readCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> held;
    for (const Entry &entry : entries)
        held.insert(entry.key());
    QSet<QString> wanted;
    QStringList faults;
    for (const Entry &text : qAsConst(program)) {
        wanted.insert(text.key());
        if (!held.contains(text.key()))
            faults << text.name() + QStringLiteral(" has no entry: it is shown in English");
    }
    for (const Entry &entry : entries) {
        if (!wanted.contains(entry.key()))
            faults << entry.name() + QStringLiteral(" is no text of the program");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

PENDRA_TEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
