#include "scannerharness.h"

#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"

ScannerHarness::ScannerHarness(Kind kind) : editor(new MslTextEditor(nullptr))
{
    if (kind == AliasFile)
        syntaxer = new ASyntaxer(editor.get());
    else
        syntaxer = new MSyntaxer(editor.get());
    recorder.reset(new CheckerRecorder(syntaxer));
}

ScannerHarness::~ScannerHarness()
{
    recorder.reset();
    editor.reset(); // deletes the checker, its child
}

ASyntaxer *ScannerHarness::alias()
{
    return qobject_cast<ASyntaxer *>(syntaxer);
}

MSyntaxer *ScannerHarness::remote()
{
    return qobject_cast<MSyntaxer *>(syntaxer);
}

void ScannerHarness::prepare(const QString &document, int line, int startPos)
{
    editor->setPlainText(document);
    Syntaxer &s = *syntaxer;
    s.curBlock = editor->document()->findBlockByNumber(line);
    s.prevData = blockData(s.curBlock.previous());
    s.curData = blockData(s.curBlock);
    s.lineStart = s.joinedBlocks = s.firstStatement = 0;
    s.pos = startPos;
    s.text = s.curBlock.text();
    s.len = s.text.length();
    s.formats.clear(s.len);
    s.ensureBlockData();
    s.resetBlockData();
    recorder->rows.clear();
    recorder->clearEvents();
}

int ScannerHarness::categoryOf(int i) const
{
    if (i < 0 || i >= syntaxer->formats.size())
        return -1;
    const int category = syntaxer->formats.category(i);
    if (category < 0)
        return -1;
    const QTextCharFormat &f = themeFormats[category];
    if (!f.hasProperty(QTextFormat::ForegroundBrush))
        return -1;
    const QColor c = f.foreground().color();
    return c.green() == 20 && c.blue() == 30 ? c.red() - 10 : -2;
}

int ScannerHarness::categoryOver(int from, int count) const
{
    const int first = categoryOf(from);
    for (int i = from + 1; i < from + count; ++i) {
        if (categoryOf(i) != first)
            return -2;
    }
    return first;
}
