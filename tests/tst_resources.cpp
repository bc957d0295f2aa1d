// Guards the embedded resource collection: every resource path the program's
// sources name must open, every image the collection lists must load, and
// every image file in resources/img_assets must be listed.

#include "testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// One resource path found in a scanned file, with the 1-based line it was found on.
struct ResourceRef
{
    QString path;
    // For C++ it is the line of the literal's closing quote, which is the literal's own line since
    // no literal runs past a line break; for a form, the line where the match begins.
    int line;
};

// Compared with the lower-cased suffix, so ICON.PNG counts as an image too.
const QStringList imageSuffixes{"png", "bmp", "ico", "jpg", "jpeg", "gif", "xpm", "svg"};

bool isImageFile(const QString &fileName)
{
    return imageSuffixes.contains(QFileInfo(fileName).suffix().toLower());
}

// Resource paths that the code names on purpose although nothing is embedded
// under them: the Russian entry of the language list points at a catalogue
// that is not shipped, so loading it fails and the interface stays English.
const QStringList deliberatelyAbsent{":/translation/pendra_ru.qm"};

// C++ text with its comments blanked out (line breaks kept, so offsets still
// give line numbers) and its string literals, found by the same walk so that
// quotes in comments and character literals are not taken for strings.
struct Literal
{
    QString value; // as written, escapes included
    // In f(":/a") the value is :/a and end is 7, the index after the closing quote, where the
    // joined-name search starts.
    int end;       // offset just past the closing quote
};

// code keeps the input's exact length and its literal text, so offsets taken from literals index
// it directly; literals are in source order.
struct ScannedCpp
{
    QString code;
    QList<Literal> literals;
};

// A one-pass state machine: inside a string or character literal a backslash skips the next
// character, so an escaped quote does not end it, and a line break ends an unterminated literal
// without recording it. A double quote inside a character literal opens no string.
ScannedCpp scanCpp(const QString &text)
{
    enum State { Code, String, Char, LineComment, BlockComment } state = Code;
    ScannedCpp scanned{text, {}};
    QString &out = scanned.code;
    int literalStart = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == '"') {
                state = String;
                literalStart = i + 1;
            } else if (c == '\'') {
                state = Char;
            } else if (c == '/' && next == '/') {
                state = LineComment;
            } else if (c == '/' && next == '*') {
                state = BlockComment;
            }
            break;
        case String:
        case Char:
            if (c == '\\') {
                ++i;
            } else if (c == '\n') {
                state = Code;
            } else if (state == String && c == '"') {
                scanned.literals.append({text.mid(literalStart, i - literalStart), i + 1});
                state = Code;
            } else if (state == Char && c == '\'') {
                state = Code;
            }
            break;
        case LineComment:
            if (c == '\n')
                state = Code;
            break;
        case BlockComment:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = Code;
            }
            break;
        }
        // Runs after the switch, so the "/" that opened a comment is blanked in the same pass;
        // line breaks are kept so lineAt counts the same lines.
        if ((state == LineComment || state == BlockComment) && out.at(i) != '\n')
            out[i] = ' ';
    }
    return scanned;
}

int lineAt(const QString &text, int offset)
{
    // Counts the line breaks before the offset: an offset on the first line gives 1, one just past
    // "x;\n" gives 2.
    return int(text.left(offset).count('\n')) + 1;
}

// Every resource path named in C++ text: each string literal that starts with
// ":/", each url(:/...) inside a literal (style sheets), and for a literal
// ending in "/" that is joined with a file name literal (":/dir/" + "x.png",
// also through QStringLiteral and the like) the joined path as well.
QList<ResourceRef> cppResourceRefs(const QString &source)
{
    // Anchored by \G at a literal's end, it allows an optional ")" closing a wrapper, "+", an
    // optional call opening such as QLatin1String( and a quoted name. The lookahead rejects a name
    // followed by another "+", so ":/box/" + "menu" + suffix is not joined.
    static const QRegularExpression joined(
        QStringLiteral("\\G\\s*\\)?\\s*\\+\\s*(?:\\w+\\s*\\(\\s*)?\"([^\"\\\\\n]+)\"(?!\\s*\\)?\\s*\\+)"));
    static const QRegularExpression url(QStringLiteral("url\\(\\s*(:/[^)\\s]*)\\s*\\)"));

    const ScannedCpp scanned = scanCpp(source);
    QList<ResourceRef> refs;
    for (const Literal &literal : scanned.literals) {
        const QString &value = literal.value;
        const int line = lineAt(scanned.code, literal.end);
        if (value.startsWith(QLatin1String(":/"))) {
            refs.append({value, line});
            // A prefix ending in "/" is kept itself, later checked as a directory, and also joined
            // with a following name literal when one matches.
            if (value.endsWith('/')) {
                // Matched on the blanked code, since the "+" and wrapper calls between two
                // literals lie outside the literal list.
                const QRegularExpressionMatch name = joined.match(scanned.code, literal.end);
                if (name.hasMatch())
                    refs.append({value + name.captured(1), line});
            }
        }
        // Every literal is searched for url(...), including those that do not start with ":/", as
        // a style sheet literal begins with its selector.
        auto urls = url.globalMatch(value);
        while (urls.hasNext())
            refs.append({urls.next().captured(1), line});
    }
    return refs;
}

// Every resource path in a form description: element text such as
// <normaloff>:/...</normaloff>, and url(:/...) in style sheets.
QList<ResourceRef> uiResourceRefs(const QString &text)
{
    // A path counts only right after ">" or url(, and ends at "<", ")" or whitespace; in "Ratio
    // 1:/2" text precedes the path, so nothing matches.
    static const QRegularExpression path(QStringLiteral("(?:>|url\\(\\s*)(:/[^<)\\s]*)"));
    QList<ResourceRef> refs;
    auto it = path.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        refs.append({m.captured(1), lineAt(text, m.capturedStart())});
    }
    return refs;
}

QList<ResourceRef> resourceRefs(const QString &fileName, const QString &text)
{
    return fileName.endsWith(QLatin1String(".ui")) ? uiResourceRefs(text) : cppResourceRefs(text);
}

struct QrcEntry
{
    QString resourcePath; // ":/prefix/alias-or-file"
    QString sourceFile;   // relative to the collection file
};

// Each qresource element sets the prefix, with "/" appended if missing, for the file elements
// after it; a file's resource path is ":" + prefix + alias, or its file name without one. Prefix
// "/img", file "icons/a.png" gives :/img/icons/a.png. error must not be null; it is set on an open
// failure (empty list) or a parse error (entries read so far).
QList<QrcEntry> qrcEntries(const QString &qrcFile, QString *error)
{
    QFile file(qrcFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<QrcEntry> entries;
    QXmlStreamReader xml(&file);
    QString prefix;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            if (!prefix.endsWith('/'))
                prefix += '/';
        } else if (xml.name() == QLatin1String("file")) {
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString source = xml.readElementText();
            entries.append({QLatin1Char(':') + prefix + (alias.isEmpty() ? source : alias), source});
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// A read error is only warned about; the tests using this list fail on their own when it comes
// back empty.
QList<QrcEntry> collection()
{
    QString error;
    const QList<QrcEntry> entries = qrcEntries(TestSupport::sourcePath(QStringLiteral("pendra.qrc")), &error);
    if (!error.isEmpty())
        qWarning("pendra.qrc: %s", qPrintable(error));
    return entries;
}

// Formats refs as "line path" joined by " | "; no refs give an empty string, which the rows
// expecting nothing compare against.
QString joinPaths(const QList<ResourceRef> &refs)
{
    QStringList paths;
    for (const ResourceRef &ref : refs)
        paths << QString::number(ref.line) + QLatin1Char(' ') + ref.path;
    return paths.join(QLatin1String(" | "));
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void findsReferences_data();
    void findsReferences();
    void sourcePathsExist();
    void listedImagesLoad_data();
    void listedImagesLoad();
    void everyImageIsListed();
};

void TestResources::findsReferences_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("plain literal") << "a.cpp" << "QIcon(\":/a/b.png\");" << "1 :/a/b.png";
    QTest::addRow("wrapped literal, later line") << "a.cpp" << "x;\nQIcon(QStringLiteral(\":/a/b.png\"));"
                                                 << "2 :/a/b.png";
    QTest::addRow("not a resource") << "a.cpp" << "f(\"http://x/y.png\", \"b.png\", \"a:/b\");" << "";
    QTest::addRow("line comment") << "a.cpp" << "// QIcon(\":/gone.png\")\nQIcon(\":/kept.png\");" << "2 :/kept.png";
    QTest::addRow("block comment") << "a.cpp" << "/* \":/gone.png\"\n*/ f(\":/kept.png\");" << "2 :/kept.png";
    QTest::addRow("comment marks inside a literal") << "a.cpp" << "f(\":/a//b.png\"); g(\"/*\"); h(\":/c.png\");"
                                                    << "1 :/a//b.png | 1 :/c.png";
    // The escaped quote keeps \":/no inside one literal that does not start with ":/", and the
    // quote in the character literal opens no string.
    QTest::addRow("escaped quote and char literal") << "a.cpp" << "f(\"\\\":/no\", '\"'); g(\":/yes.png\");"
                                                    << "1 :/yes.png";
    QTest::addRow("prefix joined with a name") << "a.cpp" << "QIcon(\":/find/dir/\" + \"close.png\");"
                                               << "1 :/find/dir/ | 1 :/find/dir/close.png";
    QTest::addRow("wrapped prefix joined with a wrapped name")
        << "a.cpp" << "QIcon(QStringLiteral(\":/find/dir/\") + QLatin1String(\"next.png\"));"
        << "1 :/find/dir/ | 1 :/find/dir/next.png";
    QTest::addRow("prefix joined with a variable") << "a.cpp" << "QIcon(\":/box/\" + kind + \".bmp\");"
                                                   << "1 :/box/";
    QTest::addRow("name followed by more parts is not joined")
        << "a.cpp" << "QIcon(\":/box/\" + \"menu\" + suffix);" << "1 :/box/";
    QTest::addRow("style sheet in a literal") << "a.cpp" << "s(\"QLabel { image: url(:/a/b.png); }\");"
                                              << "1 :/a/b.png";
    QTest::addRow("form icon") << "f.ui"
                               << "<iconset resource=\"../pendra.qrc\">\n<normaloff>:/a/b.png</normaloff></iconset>"
                               << "2 :/a/b.png";
    QTest::addRow("form style sheet") << "f.ui" << "<string>QWidget { background: url(:/bg.png); }</string>"
                                      << "1 :/bg.png";
    QTest::addRow("form text is not a path") << "f.ui" << "<string>Ratio 1:/2</string>" << "";
}

void TestResources::findsReferences()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(joinPaths(resourceRefs(fileName, text)), expected);
}

// Each .cpp, .h and .ui file under src and forms is scanned, and every reference is looked up in
// the compiled-in resources through QFileInfo: a path ending in "/" must be a directory, any other
// a file. All misses are reported together with file and line.
void TestResources::sourcePathsExist()
{
    QStringList failures;
    QSet<QString> named;
    int files = 0;
    for (const QString &folder : {QStringLiteral("src"), QStringLiteral("forms")}) {
        QDirIterator it(TestSupport::sourcePath(folder), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString fileName = it.next();
            QFile file(fileName);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fileName));
            ++files;
            for (const ResourceRef &ref : resourceRefs(fileName, QString::fromUtf8(file.readAll()))) {
                // Recorded before the skip so the closing loop can tell each deliberately absent
                // path is still named.
                named.insert(ref.path);
                if (deliberatelyAbsent.contains(ref.path))
                    continue;
                const QFileInfo info(ref.path);
                const bool found = ref.path.endsWith('/') ? info.isDir() : info.isFile();
                if (!found)
                    failures << QStringLiteral("%1:%2: %3").arg(fileName).arg(ref.line).arg(ref.path);
            }
        }
    }
    // Fails a wrong source path that would find no files and pass without checking anything.
    QVERIFY(files > 0);
    QVERIFY2(failures.isEmpty(), qPrintable("missing resources:\n" + failures.join('\n')));
    // Fails once an excepted path is no longer named or has become embedded, so the exception list
    // cannot go stale.
    for (const QString &path : deliberatelyAbsent) {
        QVERIFY2(named.contains(path), qPrintable(path + " is no longer named by the sources"));
        QVERIFY2(!QFile::exists(path), qPrintable(path + " is embedded after all"));
    }
}

void TestResources::listedImagesLoad_data()
{
    QTest::addColumn<QString>("resourcePath");
    QTest::addColumn<QString>("sourceFile");
    int images = 0;
    for (const QrcEntry &entry : collection()) {
        if (!isImageFile(entry.sourceFile))
            continue;
        QTest::addRow("%s", qPrintable(entry.resourcePath)) << entry.resourcePath << entry.sourceFile;
        ++images;
    }
    // An empty or unreadable collection still yields one row, which listedImagesLoad fails with a
    // message, rather than an empty table.
    if (images == 0)
        QTest::addRow("no images listed") << QString() << QString();
}

void TestResources::listedImagesLoad()
{
    QFETCH(QString, resourcePath);
    QFETCH(QString, sourceFile);
    QVERIFY2(!resourcePath.isEmpty(), "pendra.qrc lists no images");
    // Entries are relative to the collection file, which sits at the top of the source tree.
    QVERIFY2(QFile::exists(TestSupport::sourcePath(sourceFile)), qPrintable(sourceFile));
    const QImage image(resourcePath);
    QVERIFY2(!image.isNull(), qPrintable(resourcePath + " does not load as an image"));
    QVERIFY(image.width() >= 16 && image.height() >= 16);
}

void TestResources::everyImageIsListed()
{
    QSet<QString> listed;
    // cleanPath removes "./" and ".." parts so entries compare equal to the relative paths
    // computed below.
    for (const QrcEntry &entry : collection())
        listed.insert(QDir::cleanPath(entry.sourceFile));
    QVERIFY(!listed.isEmpty());

    const QDir top(TestSupport::sourcePath(QString()));
    QStringList orphans;
    int images = 0;
    QDirIterator it(TestSupport::sourcePath(QStringLiteral("resources/img_assets")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fileName = it.next();
        if (!isImageFile(fileName))
            continue;
        ++images;
        const QString relative = top.relativeFilePath(fileName);
        if (!listed.contains(relative))
            orphans << relative;
    }
    // Fails when the folder is missing or holds no images, rather than passing on nothing.
    QVERIFY(images > 0);
    QVERIFY2(orphans.isEmpty(), qPrintable("images not in pendra.qrc:\n" + orphans.join('\n')));
}

PENDRA_TEST_MAIN(TestResources)
#include "tst_resources.moc"
