#include "mirclink.h"

#include "configstore.h"
#include "platformlink.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

MircLink *testLink = nullptr;

bool instanceLessThan(const MircInstance *a, const MircInstance *b)
{
    return a->hwnd < b->hwnd; // HWND is unsigned
}

} // namespace

MircLink *MircLink::instance()
{
    if (testLink)
        return testLink;
    static std::unique_ptr<PlatformLink> platform = PlatformLink::create();
    static MircLink link(platform.get());
    return &link;
}

void MircLink::setInstanceForTesting(MircLink *link)
{
    testLink = link;
}

MircLink::MircLink(PlatformLink *platform)
    : platform(platform), view(platform->sharedBlock(QStringLiteral("mIRC"), BlockSize))
{
}

MircLink::~MircLink()
{
    qDeleteAll(usable);
    qDeleteAll(locked);
}

void MircLink::rescan()
{
    qDeleteAll(usable);
    usable.clear();
    qDeleteAll(locked);
    locked.clear();
    for (HWND window : platform->topLevelWindows())
        probeWindow(window);
    std::stable_sort(usable.begin(), usable.end(), instanceLessThan);
    std::stable_sort(locked.begin(), locked.end(), instanceLessThan);
}

QString MircLink::evaluate(HWND window, const QString &expression)
{
    QString answer;
    ask(window, expression, &answer);
    return answer;
}

QString MircLink::evaluate(MircInstance *instance, const QString &expression)
{
    return evaluate(instance->hwnd, expression);
}

void MircLink::command(HWND window, const QString &line)
{
    if (writeRequest(line))
        platform->sendMessage(window, CommandMessage, 1, 0);
}

void MircLink::flash(HWND window)
{
    platform->flashWindow(window, true);
}

bool MircLink::writeRequest(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (!view || bytes.size() + 1 > BlockSize)
        return false;
    std::memcpy(view, bytes.constData(), size_t(bytes.size()));
    view[bytes.size()] = '\0';
    return true;
}

QString MircLink::readAnswer() const
{
    const char *end = static_cast<const char *>(std::memchr(view, '\0', BlockSize));
    return QString::fromUtf8(view, end ? int(end - view) : BlockSize);
}

bool MircLink::ask(HWND window, const QString &expression, QString *answer)
{
    answer->clear();
    if (!writeRequest(expression) || platform->sendMessage(window, EvaluateMessage, 0, 0) == 0)
        return false;
    *answer = readAnswer();
    return true;
}

void MircLink::probeWindow(HWND window)
{
    if (!platform->windowTitle(window).startsWith(QLatin1String("mIRC")))
        return;

    QString version;
    if (!ask(window, QStringLiteral("$version"), &version))
        return;
    bool isNumber = false;
    version.toDouble(&isNumber);
    if (!isNumber)
        return;

    QString options;
    if (!ask(window, QStringLiteral("$iif($isalias(pendra_get_options), $pendra_get_options, $null)"), &options))
        return;
    const uint optionBits = options.toUInt(&isNumber, 10);
    if (isNumber && (optionBits & 1))
        return; // the user's script hides this instance
    const bool lockHonoured = !isNumber;

    QString name;
    if (!ask(window, QStringLiteral("$iif($isalias(pendra_get_name), $pendra_get_name)"), &name))
        return;
    if (name.isEmpty() && !ask(window, evalLine, &name))
        return;

    auto record = std::make_unique<MircInstance>();
    record->name = name;
    record->version = version;
    record->hwnd = window;

    QString lockAnswer;
    if (!ask(window, QStringLiteral("$locked"), &lockAnswer))
        return;
    MircInstance *filed = record.release();
    if (lockHonoured && lockAnswer == QLatin1String("$true"))
        locked << filed;
    else
        usable << filed;

    if (!readFileList(window, QStringLiteral("$script"), &filed->remoteFiles))
        return;
    ask(window, QStringLiteral("$longfn($readini($mircini, n, rfiles, n1))"), &filed->variablesFile);
    readFileList(window, QStringLiteral("$alias"), &filed->aliasFiles);
}

bool MircLink::readFileList(HWND window, const QString &list, QStringList *files)
{
    QString answer;
    if (!ask(window, list + QStringLiteral("(0)"), &answer))
        return false;
    // The count comes from the other program: never let it keep us here for long.
    const int count = std::min(answer.toInt(), MaxListedFiles);
    for (int n = 1; n <= count; ++n) {
        if (!ask(window, list + QStringLiteral("(%1)").arg(n), &answer))
            break;
        if (!answer.isEmpty())
            *files << answer;
    }
    return true;
}

void MircLink::pollDebugWindows()
{
    const QList<MircInstance *> drained = usable;
    for (const MircInstance *instance : drained) {
        for (HWND window : platform->descendants(instance->hwnd))
            checkDebugWindow(window);
    }
}

void MircLink::checkDebugWindow(HWND window)
{
    if (platform->windowTitle(window) != QLatin1String("@_Pendra_"))
        return;
    for (HWND child : platform->descendants(window))
        drainListBox(child);
}

void MircLink::drainListBox(HWND listBox)
{
    if (platform->className(listBox) != QLatin1String("ListBox"))
        return;
    qint64 count = platform->sendMessage(listBox, PlatformLink::ListBoxGetCount, 0, 0);
    if (count == PlatformLink::ListBoxError || count <= 0)
        return;
    // The count comes from the other program as well: one drain reads a bounded number of lines.
    count = std::min<qint64>(count, MaxListedFiles);
    // Always the top line: each read line is deleted, so later lines move up.
    for (qint64 i = 0; i < count; ++i) {
        const qint64 length = platform->sendMessage(listBox, PlatformLink::ListBoxGetTextLength, 0, 0);
        if (length > 0) {
            QString text;
            if (platform->listBoxText(listBox, 0, &text) != PlatformLink::ListBoxError) {
                // The line as a buffer of length + 1 characters holds it, up to its NUL.
                text.truncate(int(std::min<qint64>(length, text.size())));
                const int nul = text.indexOf(QChar(0));
                if (nul >= 0)
                    text.truncate(nul);
                pendingDebugLines << text;
            }
        }
        platform->sendMessage(listBox, PlatformLink::ListBoxDeleteString, 0, 0);
    }
}
