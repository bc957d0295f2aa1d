#ifndef SCRIPTGENERATOR_H
#define SCRIPTGENERATOR_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <random>

// Where random choices come from: a seeded generator in the tests, the fuzzer's
// bytes in the fuzz target. The same source gives the same choices.
class Choices
{
public:
    virtual ~Choices() = default;
    // A number from 0 to n - 1 (0 when n is 1 or less).
    virtual int below(int n) = 0;

    bool oneIn(int n) { return below(n) == 0; }
};

class SeededChoices : public Choices
{
public:
    explicit SeededChoices(uint32_t seed) : engine(seed) {}
    int below(int n) override
    {
        return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(engine));
    }

private:
    std::mt19937 engine;
};

// Writes scripts as people write them: a remote script of aliases, events
// with their fields, raw and ctcp handlers, menus, dialogs, groups, "$&"
// continuations, if/else chains ("} else {" and one-line forms), evaluation
// brackets and comments, or an alias file; now and then with braces that do
// not balance or headers that are not accepted. The same choices give the same
// script.
namespace ScriptGenerator {

QString remoteScript(Choices &c);
QString aliasFile(Choices &c);

// A remote script such as working scripts shared in the wild, at least `lines`
// lines long: the forms mIRC runs that a checker can trip over (headers ending
// in "{" without the fields they should have, "} else {" and one-line if/else,
// also as the whole commands of one-line aliases and handlers, "[ ]"
// evaluation brackets, PARSELINE events) among plain aliases, events,
// menus, dialogs and groups, and now and then one real fault.
struct WorkingScript {
    QString text;
    // The 1-based numbers of the lines that hold a real fault, one per line
    // (for a "}" too many, the line below it, where the fault is reported).
    QVector<int> faultLines;
    // Those of the headers short of a field, which keep the header's findings.
    QVector<int> headerLines;
};
WorkingScript workingScript(Choices &c, int lines);

// A line such as a user might type or paste into either kind of script.
QString line(Choices &c, bool aliasFile);

} // namespace ScriptGenerator

#endif // SCRIPTGENERATOR_H
