// The checker fed with the fuzzer's bytes: a text (the input's first part, or
// a script generated from a seed the input gives) is loaded as a remote script
// and as an alias file, and the rest of the input chooses edits of every
// shape, some of them inserting more of the input's text. After every edit the live
// check must equal a fresh check of the same text; a difference aborts the run
// with the edits that led to it.
#include "livecheck.h"
#include "scriptgenerator.h"
#include "testsupport.h"

#include <QApplication>
#include <QTextDocument>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t maxTextBytes = 2048;
constexpr size_t maxInsertedBytes = 64;
constexpr int maxEdits = 24;

class FuzzedChoices : public Choices
{
public:
    explicit FuzzedChoices(FuzzedDataProvider &data) : data(data) {}
    int below(int n) override { return n <= 1 ? 0 : data.ConsumeIntegralInRange<int>(0, n - 1); }

private:
    FuzzedDataProvider &data;
};

void prepare()
{
    static int argc = 1;
    static char name[] = "fuzz_checker";
    static char *argv[] = {name, nullptr};
    TestSupport::prepareProcess();
    static QApplication app(argc, argv);
}

void exercise(LiveCheck &check, const QString &text, const std::vector<uint8_t> &editBytes)
{
    check.load(text);
    FuzzedDataProvider data(editBytes.data(), editBytes.size());
    FuzzedChoices choices(data);
    const bool ticks = data.ConsumeBool();
    for (int i = 0; i < maxEdits && data.remaining_bytes() > 0; ++i) {
        if (data.ConsumeBool()) {
            check.randomEdit(choices);
        } else {
            const int end = check.document()->characterCount() - 1;
            const int from = choices.below(end + 1);
            const int length = choices.below(qMin(end - from, 80) + 1);
            const std::string inserted = data.ConsumeRandomLengthString(maxInsertedBytes);
            check.replace(from, length, QString::fromUtf8(inserted.data(), int(inserted.size())));
        }
        if (ticks)
            check.tick();
        const QString difference = check.difference(ticks);
        if (!difference.isEmpty()) {
            std::fprintf(stderr, "The live check differs from a fresh one.\ntext:\n%s\nedits:\n%s\n%s\n",
                         text.toUtf8().constData(), check.edits().join(QLatin1Char('\n')).toUtf8().constData(),
                         difference.toUtf8().constData());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    prepare();
    static LiveCheck remote(LiveCheck::RemoteScript);
    static LiveCheck aliases(LiveCheck::AliasFile);

    // Half the inputs start from a generated script, so that edits meet every
    // construct from the first run on; the others from the input's own text.
    FuzzedDataProvider data(bytes, size);
    QString remoteText;
    QString aliasText;
    if (data.ConsumeBool()) {
        const uint32_t seed = data.ConsumeIntegral<uint32_t>();
        SeededChoices remoteChoices(seed);
        SeededChoices aliasChoices(seed);
        remoteText = ScriptGenerator::remoteScript(remoteChoices);
        aliasText = ScriptGenerator::aliasFile(aliasChoices);
    } else {
        const std::string text = data.ConsumeRandomLengthString(maxTextBytes);
        remoteText = aliasText = QString::fromUtf8(text.data(), int(text.size()));
    }
    const std::vector<uint8_t> editBytes = data.ConsumeRemainingBytes<uint8_t>();
    exercise(remote, remoteText, editBytes);
    exercise(aliases, aliasText, editBytes);
    return 0;
}
