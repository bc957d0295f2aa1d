/*
 * Qt Test cases for the identifier vocabulary and the case-insensitive name matching behind it.
 * Table-driven slots feed a name, a parameter count and an optional property to checkIdentifier
 * and compare the IdentCheck verdict; the exact-count rows also check how the name is rewritten in
 * place. Further slots cover equalsNoCase byte by byte, the command and identifier lookup tables,
 * and a whole-editor pass in which lines of real calls are loaded into an MslTextEditor under both
 * syntaxers, and a CheckerRecorder attached to that syntaxer must end up with no rows.
 */
#include "asyntaxer.h"
#include "checkerrecorder.h"
#include "identcheck.h"
#include "identtables.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "testsupport.h"

// Registers IdentCheck with the meta-type system, which addColumn<IdentCheck> and
// QFETCH(IdentCheck, ...) need for the expected column.
Q_DECLARE_METATYPE(IdentCheck)

class TestIdentCheck : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each _data slot with the slot of the same name without the suffix, and runs
    // that slot once for each row the data slot adds.
    void checkIdentifier_data();
    void checkIdentifier();
    void countAtLeast_data();
    void countAtLeast();
    void equalsNoCase_data();
    void equalsNoCase();
    void commandListIsTheBuiltinTable();
    void findIdentEntryIgnoresCase();
    void workingCallsGetNoFinding_data();
    void workingCallsGetNoFinding();
};

// nameAfter is the value name must hold once the call returns, because checkIdentifier can rewrite
// the QString it is given.
void TestIdentCheck::checkIdentifier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("paramCount");
    QTest::addColumn<QString>("property");
    QTest::addColumn<IdentCheck>("expected");
    QTest::addColumn<QString>("nameAfter");

    // A default-constructed QString, passed in rows whose call has no property.
    const QString none;
    // Counts against a fixed rule ($gettok takes exactly 3), name in any case.
    QTest::addRow("gettok exact") << "$gettok" << 3u << none << IdentOk << "$gettok";
    QTest::addRow("GETTOK 3") << "$GETTOK" << 3u << none << IdentOk << "$GETTOK";
    QTest::addRow("GETTOK 2") << "$GETTOK" << 2u << none << IdentTooFewParams << "$GETTOK";
    QTest::addRow("GETTOK 4") << "$GETTOK" << 4u << none << IdentTooManyParams << "$GETTOK";
    QTest::addRow("GetTok 0") << "$GetTok" << 0u << none << IdentTooFewParams << "$GetTok";
    // A doubled dollar is checked, and left, with a single one.
    QTest::addRow("$$gettok 3") << "$$gettok" << 3u << none << IdentOk << "$gettok";
    QTest::addRow("$$gettok 2") << "$$gettok" << 2u << none << IdentTooFewParams << "$gettok";
    QTest::addRow("$$GETTOK 4") << "$$GETTOK" << 4u << none << IdentTooManyParams << "$GETTOK";
    // "$$" collapses to "$", and a single count passes the rule for "$". The "lone $" row then
    // shows that the same rule rejects 3 as too many.
    QTest::addRow("$$ is $") << "$$" << 1u << none << IdentOk << "$";
    // Only one leading dollar is dropped. "$$$" becomes "$$", and that name has no rule.
    QTest::addRow("$$$ loses one") << "$$$" << 1u << none << IdentUnknown << "$$";
    QTest::addRow("lone $") << "$" << 3u << none << IdentTooManyParams << "$";
    // The rewrite touches only a doubled dollar at the start, so a dollar later in the name is
    // kept.
    QTest::addRow("$x$ untouched") << "$x$" << 1u << none << IdentUnknown << "$x$";
    // Ranges and open-ended rows.
    QTest::addRow("mid 2 of 2-3") << "$mid" << 2u << none << IdentOk << "$mid";
    QTest::addRow("mid 1 of 2-3") << "$mid" << 1u << none << IdentTooFewParams << "$mid";
    QTest::addRow("count 2 of 2+") << "$count" << 2u << none << IdentOk << "$count";
    QTest::addRow("count 1 of 2+") << "$count" << 1u << none << IdentTooFewParams << "$count";
    QTest::addRow("count 1000 of 2+") << "$count" << 1000u << none << IdentOk << "$count";
    // With no upper bound, even the largest uint passes, so the count check does not overflow or
    // wrap at the top.
    QTest::addRow("eval max uint") << "$eval" << 0xFFFFFFFFu << none << IdentOk << "$eval";
    QTest::addRow("tip 8 of 1-8") << "$tip" << 8u << none << IdentOk << "$tip";
    QTest::addRow("tip 9 of 1-8") << "$tip" << 9u << none << IdentTooManyParams << "$tip";
    // Parity rows, after the count checks.
    QTest::addRow("replace 4 odd") << "$replace" << 4u << none << IdentBadParamParity << "$replace";
    QTest::addRow("replace 5 odd") << "$replace" << 5u << none << IdentOk << "$replace";
    // A count of 1 is both odd and below the minimum. It gives IdentTooFewParams, so the minimum
    // is checked before parity.
    QTest::addRow("replace 1 too few first") << "$replace" << 1u << none << IdentTooFewParams << "$replace";
    QTest::addRow("replacexcs 6") << "$replacexcs" << 6u << none << IdentBadParamParity << "$replacexcs";
    QTest::addRow("inpoly 3 even") << "$inpoly" << 3u << none << IdentBadParamParity << "$inpoly";
    QTest::addRow("inpoly 4 even") << "$inpoly" << 4u << none << IdentOk << "$inpoly";
    QTest::addRow("inpoly 2 even") << "$inpoly" << 2u << none << IdentOk << "$inpoly";
    // Properties, after the counts.
    QTest::addRow("chan TOPIC") << "$chan" << 1u << "TOPIC" << IdentOk << "$chan";
    QTest::addRow("chan idle last") << "$chan" << 1u << "idle" << IdentOk << "$chan";
    QTest::addRow("chan bogus") << "$chan" << 1u << "bogus" << IdentBadProperty << "$chan";
    QTest::addRow("chan prefix of prop") << "$chan" << 1u << "top" << IdentBadProperty << "$chan";
    // Two parameters for $chan with a bad property report IdentTooManyParams: the count verdict
    // wins over the property verdict.
    QTest::addRow("chan 2 with bad prop") << "$chan" << 2u << "bogus" << IdentTooManyParams << "$chan";
    // $abs has no property list, so any property, even "x", is rejected, while a call with none
    // passes.
    QTest::addRow("abs any prop") << "$abs" << 1u << "x" << IdentBadProperty << "$abs";
    QTest::addRow("abs no prop") << "$abs" << 1u << none << IdentOk << "$abs";
    QTest::addRow("abook note28") << "$ABOOK" << 1u << "Note28" << IdentOk << "$ABOOK";
    QTest::addRow("window tbstate") << "$window" << 2u << "tbstate" << IdentOk << "$window";
    // An even $replace count with a bad property reports parity, so parity is checked before
    // properties.
    QTest::addRow("replace 4 with bad prop") << "$replace" << 4u << "x" << IdentBadParamParity << "$replace";
    // Properties working scripts use beyond the first lists.
    QTest::addRow("file path") << "$file" << 1u << "path" << IdentOk << "$file";
    QTest::addRow("file name") << "$file" << 1u << "name" << IdentOk << "$file";
    QTest::addRow("file ext") << "$file" << 1u << "ext" << IdentOk << "$file";
    QTest::addRow("file version") << "$file" << 1u << "version" << IdentOk << "$file";
    QTest::addRow("file bogus") << "$file" << 1u << "dir" << IdentBadProperty << "$file";
    QTest::addRow("ialchan addr") << "$ialchan" << 3u << "addr" << IdentOk << "$ialchan";
    QTest::addRow("ialchan user") << "$ialchan" << 3u << "user" << IdentOk << "$ialchan";
    QTest::addRow("ialchan mark") << "$ialchan" << 3u << "mark" << IdentOk << "$ialchan";
    QTest::addRow("avoice network") << "$avoice" << 1u << "network" << IdentOk << "$avoice";
    // Names only in the parameterless table, or nowhere.
    QTest::addRow("me is parameterless") << "$me" << 0u << none << IdentUnknown << "$me";
    QTest::addRow("active is parameterless") << "$active" << 1u << none << IdentUnknown << "$active";
    QTest::addRow("cb has no rule") << "$cb" << 1u << none << IdentUnknown << "$cb";
    QTest::addRow("unknown") << "$nosuchident" << 1u << none << IdentUnknown << "$nosuchident";
    // Without a leading dollar the name matches nothing, and the empty string is also unknown and
    // stays empty.
    QTest::addRow("no dollar") << "gettok" << 3u << none << IdentUnknown << "gettok";
    QTest::addRow("empty") << "" << 0u << none << IdentUnknown << "";
    // The whole name must match.
    QTest::addRow("gettok trailing space") << "$gettok " << 3u << none << IdentUnknown << "$gettok ";
}

void TestIdentCheck::checkIdentifier()
{
    QFETCH(QString, name);
    QFETCH(uint, paramCount);
    QFETCH(QString, property);
    QFETCH(IdentCheck, expected);
    QFETCH(QString, nameAfter);

    // The leading :: reaches the free function, because the slot checkIdentifier hides it inside
    // the class.
    QCOMPARE(::checkIdentifier(name, paramCount, property), expected);
    // Checks the in-place rewrite. Rows without a doubled dollar expect the name unchanged.
    QCOMPARE(name, nameAfter);
}

// A count that evaluation brackets may raise: only the most is a limit, and the
// property is still checked.
void TestIdentCheck::countAtLeast_data()
{
    // There is no nameAfter column here; only the verdict under CountKnown::AtLeast is compared.
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("paramCount");
    QTest::addColumn<QString>("property");
    QTest::addColumn<IdentCheck>("expected");

    const QString none;
    // For $gettok, which takes exactly 3, a known 2 might become 3, so it passes. A known 4
    // already exceeds the maximum.
    QTest::addRow("gettok 2 may be 3") << "$gettok" << 2u << none << IdentOk;
    QTest::addRow("gettok 4 is too many") << "$gettok" << 4u << none << IdentTooManyParams;
    // The $inrect rows expect a maximum of 6: 3 may still reach it, while 7 is over.
    QTest::addRow("inrect 3 may be 6") << "$inrect" << 3u << none << IdentOk;
    QTest::addRow("inrect 7 is too many") << "$inrect" << 7u << none << IdentTooManyParams;
    // Parity is not enforced while the count may still grow, so an even $replace and an odd
    // $inpoly pass.
    QTest::addRow("replace 4 may be odd") << "$replace" << 4u << none << IdentOk;
    QTest::addRow("inpoly 3 may be even") << "$inpoly" << 3u << none << IdentOk;
    // The minimum is also waived: one known parameter for $count, which needs 2, is accepted.
    QTest::addRow("count 1 may be 2") << "$count" << 1u << none << IdentOk;
    QTest::addRow("chan bogus property") << "$chan" << 1u << "bogus" << IdentBadProperty;
    // Two known parameters already exceed the maximum for $len, so the count verdict comes before
    // the property here as well.
    QTest::addRow("len 2 with a property") << "$len" << 2u << "x" << IdentTooManyParams;
    QTest::addRow("unknown") << "$nosuchident" << 1u << none << IdentUnknown;
}

void TestIdentCheck::countAtLeast()
{
    QFETCH(QString, name);
    QFETCH(uint, paramCount);
    QFETCH(QString, property);
    QFETCH(IdentCheck, expected);

    // The fourth argument marks paramCount as a lower bound rather than the exact number.
    QCOMPARE(::checkIdentifier(name, paramCount, property, CountKnown::AtLeast), expected);
}

void TestIdentCheck::equalsNoCase_data()
{
    // The columns are QByteArray because equalsNoCase compares NUL-terminated char strings, not
    // QStrings.
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("expected");

    QTest::addRow("Echo ECHO") << QByteArray("Echo") << QByteArray("ECHO") << true;
    QTest::addRow("same") << QByteArray("echo") << QByteArray("echo") << true;
    // Two empty strings are equal, while empty against "a" must fail, so a length mismatch shows
    // even at the first byte.
    QTest::addRow("empty") << QByteArray("") << QByteArray("") << true;
    QTest::addRow("trailing space") << QByteArray("echo") << QByteArray("echo ") << false;
    QTest::addRow("prefix") << QByteArray("ech") << QByteArray("echo") << false;
    QTest::addRow("empty vs a") << QByteArray("") << QByteArray("a") << false;
    // Bytes that differ by 0x20 but are not A-Z must not fold.
    QTest::addRow("[ {") << QByteArray("[") << QByteArray("{") << false;
    QTest::addRow("] }") << QByteArray("]") << QByteArray("}") << false;
    QTest::addRow("\\ |") << QByteArray("\\") << QByteArray("|") << false;
    QTest::addRow("^ ~") << QByteArray("^") << QByteArray("~") << false;
    QTest::addRow("@ `") << QByteArray("@") << QByteArray("`") << false;
    QTest::addRow("_ DEL") << QByteArray("_") << QByteArray("\x7f") << false;
    // 0x10 and '0' (0x30) differ by that same bit, but neither is a letter.
    QTest::addRow("0x10 0x30") << QByteArray("\x10") << QByteArray("0") << false;
    // Latin-1 letters keep their case.
    QTest::addRow("E-acute cases") << QByteArray("\xc9") << QByteArray("\xe9") << false;
    // Equal high bytes pass, and the 'x'/'X' after them still folds.
    QTest::addRow("high bytes equal") << QByteArray("\xc9x") << QByteArray("\xc9X") << true;
    // The leading 'A'/'a' folds, but the 0xC1/0xE1 pair after it keeps the result false.
    QTest::addRow("0xC1 vs 0xE1 after A") << QByteArray("A\xc1") << QByteArray("a\xe1") << false;
    QTest::addRow("Z z") << QByteArray("Z") << QByteArray("z") << true;
    QTest::addRow("A a") << QByteArray("A") << QByteArray("a") << true;
}

void TestIdentCheck::equalsNoCase()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, expected);

    // constData supplies the NUL terminator that equalsNoCase relies on.
    QCOMPARE(::equalsNoCase(a.constData(), b.constData()), expected);
    // Calling again with the arguments swapped checks that the comparison is symmetric.
    QCOMPARE(::equalsNoCase(b.constData(), a.constData()), expected);
}

void TestIdentCheck::commandListIsTheBuiltinTable()
{
    // Pointer equality shows commandList returns the builtinCommands array itself, and its first
    // entry is "abook".
    const char *const *list = commandList();
    QCOMPARE(list, builtinCommands);
    QCOMPARE(QByteArray(list[0]), QByteArray("abook"));
}

void TestIdentCheck::findIdentEntryIgnoresCase()
{
    // The lookup ignores case and returns the entry with its stored lower-case name. The "$readin"
    // check below shows that a prefix finds nothing.
    const IdentEntry *entry = findIdentEntry(QStringLiteral("$ReadIni"));
    QVERIFY(entry);
    QCOMPARE(QByteArray(entry->name), QByteArray("$readini"));
    QVERIFY(!findIdentEntry(QStringLiteral("$readin")));

    // findIdentSyntax searches a separate table of signature rows.
    const IdentSyntax *syntax = findIdentSyntax(QStringLiteral("$GETTOK"));
    QVERIFY(syntax);
    QCOMPARE(QByteArray(syntax->name), QByteArray("$gettok"));
    QVERIFY(!findIdentSyntax(QStringLiteral("$xor"))); // has a rule but no signature row
}

// Calls as working scripts write them, each checked as a line of an alias in a
// remote script and in an alias file: the vocabulary must accept every count
// and property mIRC accepts.
void TestIdentCheck::workingCallsGetNoFinding_data()
{
    // Each row is one line placed inside an alias body. A finding from either syntaxer fails the
    // row.
    QTest::addColumn<QString>("line");

    const QStringList lines{
        // text and tokens
        "echo -a $gettok(a.b.c,2-,46) $numtok(a b,32) $addtok(a,b,32) $deltok(a b,1,32) $istok(a b,a,32)",
        "echo -a $findtok(a b,b,1,32) $remtok(a b a,a,1,32) $reptok(a b,a,x,1,32) $wildtok(ab,a*,0,32)",
        "echo -a $matchtok(ab cd,a,1,32) $sorttok(3 1 2,32,nr) $instok(a c,b,2,32) $puttok(a b,x,1,32)",
        "echo -a $mid(abc,2) $mid(abc,2,1) $left(abc,2) $right(abc,-1) $str(-,10) $chr(32) $asc(a) $len(x)",
        "echo -a $replace(abc,a,b,c,d) $replacex(a,a,b) $remove(abc,a,b) $count(abc,a,b) $pos(abab,b,2)",
        "echo -a $strip(x,burc) $iif(1,a) $iif(1,a,b) $upper(a) $lower(A) $noqt(\"x\") $qt(x)",
        // numbers
        "echo -a $base(255,10,16) $base(5,10,2,8) $base(1.5,10,2,0,4) $rand(1,10) $r(a,z) $calc(1+2*3)",
        "echo -a $round(3.14159,2) $int(3.7) $abs(-1) $floor(1.5) $ceil(1.2) $sqrt(4) $and(5,1) $xor(5,1)",
        "echo -a $biton(1,2) $bitoff(3,1) $isbit(3,1) $bytes(1024) $bytes(1024,k).suf $longip(1.2.3.4)",
        // time and date
        "echo -a $asctime(HH:nn) $asctime($ctime,dd/mm/yyyy) $ctime(1 January 2020) $duration(3661,3)",
        "echo -a $date(mmm) $date($ctime,yyyy-mm-dd) $time(HH:nn) $gmt($ctime,HH:nn) $uptime(server,1)",
        // files
        "echo -a $read(f.txt) $read(f.txt,n,1) $read(f.txt,ws,x,2) $readini(f.ini,n,s,i) $ini(f.ini,s,0)",
        "echo -a $findfile($mircdir,*.mrc,0) $findfile(d,*.txt,0,1,echo -a $1-) $finddir(d,*,1).shortfn",
        "echo -a $file(f).size $file(f).mtime $file(f).path $file(f).name $file(f).ext $file(f).version",
        "echo -a $isfile(f) $isdir(d) $exists(f) $lines(f) $nopath(a\\b) $nofile(a\\b) $mkfn(a b)",
        "echo -a $fopen(f).eof $fopen(f).err $fread(f) $fread(f,10,&bv) $fgetc(f) $getdir(*.txt)",
        // hash tables
        "echo -a $hget(t) $hget(t,i) $hget(t,0).item $hget(t,1).data $hget(t).size $hget(t,i,&bv)",
        "echo -a $hfind(t,x) $hfind(t,*,0,w) $hfind(t,*,1,w).data $hfind(t,^a,0,r) $hfind(t,*,0,w,echo $1)",
        // sockets, COM, binary variables, regular expressions
        "echo -a $sock(s).ip $sock(s).port $sock(s).mark $sock(s).rq $sock(s*,0) $sock(s).wsmsg $sock(s).ssl",
        "echo -a $com(x,Run,3,bstr,a) $com(x).result $comval(x,0) $comval(x,1,Name) $com(0)",
        "echo -a $bvar(&b,0) $bvar(&b,1,10).text $bvar(&b,1).word $bfind(&b,1,13) $bfind(&b,1,ab).text",
        "echo -a $md5(x) $md5(f,2) $sha1(&b,1) $crc(x,0) $crc(f) $encode(x,m) $decode(&b,bm)",
        "echo -a $regex(n,abc,/(b)/g) $regml(1) $regml(n,1).pos $regsubex(n,abc,/b/g,x) $regsub(a,/b/,x,%o)",
        // IRC
        "echo -a $chan(#).topic $chan(0) $nick(#,0) $nick(#,$me).pnick $nick(#,1,a,o) $comchan($me,1).op",
        "echo -a $ial($me).host $ial(*!*@x,0) $ial($me,1).addr $address($me,2) $mask(a!b@c,3)",
        "echo -a $ialchan(*!*@x,#,0) $ialchan(*!*@x,#,1).nick $ialchan(*!*@x,#,1).addr $ialchan(*,#,1).user",
        "echo -a $aop(x).type $aop(x).network $avoice(x).type $avoice(x).network $protect(x).network",
        // windows, dialogs, scripts
        "echo -a $window(@x).w $window(*,0) $line(@x,0) $line(@x,1,1) $fline(@x,^a,1,2) $sline(#,1).ln",
        "echo -a $dialog(d).hwnd $dialog(d,d,-4) $did(d,1).text $did(d,1,1) $did(d,1).sel $did(1) $didwm(d,1,*a*,2)",
        "echo -a $timer(t).secs $timer(1).com $script(0) $script(x.mrc) $isalias(x).fname $var(%x*,1).value",
        "echo -a $input(Prompt,e,Title) $eval(%x,2) $($+(%,x),2) $color(normal) $rgb(255,0,0) $rgb(face)",
    };
    // The row name is characters 8 to 47 of the line, which skips the shared "echo -a " prefix.
    // qPrintable's buffer is only used during the addRow call.
    for (const QString &line : lines)
        QTest::addRow("%s", qPrintable(line.mid(8, 40))) << line;
}

void TestIdentCheck::workingCallsGetNoFinding()
{
    QFETCH(QString, line);

    // Each line is checked twice: false builds the remote-script form with MSyntaxer, true the
    // alias-file form with ASyntaxer.
    for (const bool aliasFile : {false, true}) {
        // The view has no parent and lives on the stack, so it goes away at the end of each pass.
        MslTextEditor view(nullptr);
        if (aliasFile)
            view.syntaxer = new ASyntaxer(&view);
        else
            view.syntaxer = new MSyntaxer(&view);
        // The recorder is attached before setPlainText, because its rows are read right after the
        // text is set.
        CheckerRecorder recorder(view.syntaxer);
        // In a remote script the block starts with the alias keyword, while an alias file starts
        // with the bare name. The line is indented as the body of probe.
        view.setPlainText((aliasFile ? QStringLiteral("probe {\n  ") : QStringLiteral("alias probe {\n  ")) + line +
                          QStringLiteral("\n}"));
        // Each finding becomes "line:col text", so a failure message shows where the checker
        // objected.
        QStringList findings;
        for (const ErrorRow &row : recorder.rows)
            findings << QStringLiteral("%1:%2 %3").arg(row.line).arg(row.col).arg(row.text);
        // The prefix tells which of the two forms produced the findings.
        QVERIFY2(findings.isEmpty(), qPrintable((aliasFile ? "alias file: " : "remote: ") + findings.join("; ")));
    }
}

PENDRA_TEST_MAIN(TestIdentCheck)
#include "tst_identcheck.moc"
