// Loads arbitrary bytes as a remote script and as an alias file, re-checks
// after edits chosen by the input, and runs the end-of-document check.
#include "asyntaxer.h"
#include "msltexteditor.h"
#include "msyntaxer.h"

#include <QApplication>
#include <QTextCursor>
#include <cstdint>

namespace {

QApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz_checker";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return &app;
}

template<class Twin>
void exercise(const QString &text, const uint8_t *data, size_t size)
{
    MslTextEditor view(nullptr);
    auto *checker = new Twin(&view);
    view.syntaxer = checker;
    view.setPlainText(text);
    static const char *pieces[] = {"{", "}", "$&", "\n", " ", "$", "%", "|", "/*", "*/", "#g on", "alias x {"};
    QTextCursor cursor(view.document());
    // The input's first bytes choose the edits: position, kind and piece.
    for (size_t i = 0; i + 2 < size && i < 48; i += 3) {
        const int end = view.document()->characterCount() - 1;
        cursor.setPosition(end > 0 ? data[i] * 257 % (end + 1) : 0);
        if (data[i + 1] & 1)
            cursor.insertText(QString::fromLatin1(pieces[data[i + 2] % (sizeof pieces / sizeof *pieces)]));
        else if (!cursor.atEnd())
            cursor.deleteChar();
    }
    checker->checkDocumentEnd();
    checker->rehighlight();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    exercise<MSyntaxer>(text, data, size);
    exercise<ASyntaxer>(text, data, size);
    return 0;
}
