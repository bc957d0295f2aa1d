/*
 * Wires a code view's checker to a document taken away from the view, then sets that checker's
 * per-line state by hand so a test can call one scanner directly. Colours are read back as
 * categories from each format's foreground colour.
 */
#include "scannerharness.h"

#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"

#include <QPlainTextDocumentLayout>
#include <QTextDocument>

std::unique_ptr<QTextDocument> releaseDocument(MslTextEditor &view)
{
    // The returned pointer owns the document; clearing its parent stops the view from deleting it
    // as well.
    std::unique_ptr<QTextDocument> doc(view.document());
    doc->setParent(nullptr);
    view.setDocument(nullptr);
    // The view's layout measures with the view's fonts, and lays out a line
    // that changes alone at once; a plain layout of no view's measures nothing.
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc.get()));
    return doc;
}

ScannerHarness::ScannerHarness(Kind kind) : editor(new MslTextEditor(nullptr))
{
    // The checker is the editor's child and is created while the editor still holds its document.
    if (kind == AliasFile)
        syntaxer = new ASyntaxer(editor.get());
    else
        syntaxer = new MSyntaxer(editor.get());
    recorder.reset(new CheckerRecorder(syntaxer));
    document = releaseDocument(*editor);
}

ScannerHarness::~ScannerHarness()
{
    // The recorder was built over the checker, so it is released first.
    recorder.reset();
    editor.reset(); // deletes the checker, its child, before its document
}

ASyntaxer *ScannerHarness::alias()
{
    return qobject_cast<ASyntaxer *>(syntaxer);
}

MSyntaxer *ScannerHarness::remote()
{
    return qobject_cast<MSyntaxer *>(syntaxer);
}

void ScannerHarness::prepare(const QString &text, int line, int startPos)
{
    document->setPlainText(text);
    Syntaxer &s = *syntaxer;
    // The fields are set as the run loop sets them before dispatching the chosen line; a line past
    // the end gives an invalid block.
    s.curBlock = document->findBlockByNumber(line);
    s.prevData = blockData(s.curBlock.previous());
    s.curData = blockData(s.curBlock);
    s.lineStart = s.joinedBlocks = s.firstStatement = 0;
    s.pos = startPos;
    s.text = s.curBlock.text();
    s.len = s.text.length();
    // The working formats are sized to this line only, and categoryOf returns -1 for any position
    // past it.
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
    // The category is read from the colour: with green 20 and blue 30, a red of 13 gives category
    // 3; any other colour gives -2.
    return c.green() == 20 && c.blue() == 30 ? c.red() - 10 : -2;
}

int ScannerHarness::categoryOver(int from, int count) const
{
    const int first = categoryOf(from);
    // A count of 1 or less skips the loop and returns categoryOf(from).
    for (int i = from + 1; i < from + count; ++i) {
        if (categoryOf(i) != first)
            return -2;
    }
    return first;
}
