#include "mirclink.h"

#include "configstore.h"
#include "platformlink.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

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

MircLink::Batch::Batch(MircLink *link, const QDeadlineTimer &deadline) : link(link)
{
    link->beginBatch(deadline);
}

MircLink::Batch::~Batch()
{
    link->endBatch();
}

MircLink::Round::Round(MircLink *link) : link(link)
{
    ++link->roundDepth;
}

MircLink::Round::~Round()
{
    if (--link->roundDepth == 0)
        link->silentInRound.clear();
}

bool MircLink::silentThisRound(HWND window) const
{
    return roundDepth > 0 && silentInRound.contains(window);
}

void MircLink::beginBatch(const QDeadlineTimer &deadline)
{
    if (batchDepth++ == 0)
        platform->beginBatch(int(peerTimeoutMs), deadline);
}

void MircLink::endBatch()
{
    if (--batchDepth > 0)
        return;
    platform->endBatch();
    const QList<PlatformLink::Silence> silences = platform->takeSilences();
    // A rescan, every 15 seconds, says only what is news; an action of the
    // user says every mIRC that it had to leave out.
    const bool rescanned = std::exchange(rescanning, false);
    if (rescanned) {
        // Every owner was asked: those not silent now answer again, or are gone.
        reportedSilences.erase(std::remove_if(reportedSilences.begin(), reportedSilences.end(),
                                              [&](const PlatformLink::Silence &said) { return !silences.contains(said); }),
                               reportedSilences.end());
    }
    for (const PlatformLink::Silence &silence : silences) {
        if (roundDepth > 0)
            silentInRound.unite(QSet<HWND>(silence.windows.begin(), silence.windows.end()));
        const bool said = reportedSilences.contains(silence);
        if (said && rescanned)
            continue;
        if (!said)
            reportedSilences << silence;
        QString name;
        for (HWND window : silence.windows) {
            name = knownNames.value(window);
            if (!name.isEmpty())
                break;
        }
        emit instanceNotAnswering(name, silence.processId);
    }
}

void MircLink::rescan()
{
    qDeleteAll(usable);
    usable.clear();
    qDeleteAll(locked);
    locked.clear();
    rescanning = true;
    Batch batch(this);
    // Every owner is asked for its windows at once, so silent ones cost one
    // wait together; the budget is for the probes of those that answered.
    const QList<HWND> windows = platform->topLevelWindows();
    // Their owners answered: those that stopped earlier in a round have gone on.
    for (HWND window : windows) {
        silentInRound.remove(window);
        quitWindows.remove(window);
    }
    const QDeadlineTimer budget(RescanBudgetMs, Qt::PreciseTimer);
    platform->setBatchDeadline(budget);
    QList<HWND> candidates;
    for (HWND window : windows) {
        if (budget.hasExpired())
            break;
        if (platform->windowTitle(window).startsWith(QLatin1String("mIRC")))
            candidates << window;
    }
    // Each probe may use the time left but for a share kept for every
    // instance still to be probed after it, so that one which answers slowly
    // is cut off alone rather than using up the time of the others.
    for (int i = 0; i < candidates.size(); ++i) {
        const int filed = usable.size() + locked.size();
        if (filed >= MaxInstances || budget.hasExpired())
            break;
        const int after = std::min(int(candidates.size()) - i, MaxInstances - filed) - 1;
        const qint64 left = budget.remainingTime();
        const qint64 kept = std::min<qint64>(ProbeShareMs, left / (after + 1)) * after;
        platform->setBatchDeadline(QDeadlineTimer(left - kept, Qt::PreciseTimer));
        probeWindow(candidates.at(i));
    }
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

QString MircLink::evaluate(HWND window, const QString &expression, bool *cutOff)
{
    QString answer;
    *cutOff = ask(window, expression, &answer) == Answer::CutOff;
    return answer;
}

bool MircLink::fitsBlock(const QString &text)
{
    return text.toUtf8().size() + 1 <= BlockSize;
}

bool MircLink::mayBeCut(const QString &answer)
{
    return answer.toUtf8().size() >= BlockSize - 4; // a character takes 4 bytes at most
}

QList<HWND> MircLink::stillAnswering(const QList<HWND> &windows)
{
    QList<HWND> asked;
    for (HWND window : windows) {
        if (!silentThisRound(window))
            asked << window;
    }
    Batch batch(this);
    return platform->answering(asked);
}

bool MircLink::command(HWND window, const QString &line)
{
    Batch batch(this);
    if (silentThisRound(window) || !writeRequest(line))
        return false;
    platform->sendMessage(window, CommandMessage, 1, blockNumber);
    const bool taken = platform->lastDelivery() == PlatformLink::Delivery::Delivered;
    leaveBlockIfPending();
    return taken;
}

void MircLink::flash(HWND window)
{
    Batch batch(this);
    if (!silentThisRound(window))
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

void MircLink::leaveBlockIfPending()
{
    if (!view || !platform->lastMayBeHandledLate())
        return;
    platform->releaseBlock(view);
    view = platform->sharedBlock(QStringLiteral("mIRC%1").arg(++blockNumber), BlockSize);
}

QString MircLink::readAnswer() const
{
    const char *end = static_cast<const char *>(std::memchr(view, '\0', BlockSize));
    return QString::fromUtf8(view, end ? int(end - view) : BlockSize);
}

MircLink::Answer MircLink::ask(HWND window, const QString &expression, QString *answer)
{
    answer->clear();
    if (silentThisRound(window))
        return Answer::CutOff;
    if (!writeRequest(expression))
        return Answer::Refused;
    Batch batch(this);
    if (platform->sendMessage(window, EvaluateMessage, 0, blockNumber) != 0) {
        *answer = readAnswer();
        return Answer::Given;
    }
    leaveBlockIfPending();
    switch (platform->lastDelivery()) {
    case PlatformLink::Delivery::NotAnswered:
    case PlatformLink::Delivery::OutOfTime:
        return Answer::CutOff;
    case PlatformLink::Delivery::Gone:
        quitWindows.insert(window);
        return Answer::Refused; // a window that is gone counts as one that does not answer
    default:
        return Answer::Refused;
    }
}

void MircLink::probeWindow(HWND window)
{
    QString version;
    if (ask(window, QStringLiteral("$version"), &version) != Answer::Given)
        return;
    bool isNumber = false;
    version.toDouble(&isNumber);
    if (!isNumber)
        return;

    QString options;
    if (ask(window, QStringLiteral("$iif($isalias(pendra_get_options), $pendra_get_options, $null)"), &options)
        != Answer::Given)
        return;
    const uint optionBits = options.toUInt(&isNumber, 10);
    if (isNumber && (optionBits & 1))
        return; // the user's script hides this instance
    const bool lockHonoured = !isNumber;

    QString name;
    if (ask(window, QStringLiteral("$iif($isalias(pendra_get_name), $pendra_get_name)"), &name) != Answer::Given)
        return;
    if (name.isEmpty() && ask(window, evalLine, &name) != Answer::Given)
        return;
    knownNames.insert(window, name);

    auto record = std::make_unique<MircInstance>();
    record->name = name;
    record->version = version;
    record->hwnd = window;

    QString lockAnswer;
    if (ask(window, QStringLiteral("$locked"), &lockAnswer) != Answer::Given)
        return;
    QList<MircInstance *> &list = lockHonoured && lockAnswer == QLatin1String("$true") ? locked : usable;

    // An instance that mIRC leaves a query of unanswered is listed with what it
    // said; one that stops answering part-way is left out of this rescan, so
    // that nothing acts on half its file lists.
    const Answer scripts = readFileList(window, QStringLiteral("$script"), &record->remoteFiles);
    if (scripts == Answer::CutOff)
        return;
    if (scripts == Answer::Given) {
        if (ask(window, QStringLiteral("$longfn($readini($mircini, n, rfiles, n1))"), &record->variablesFile)
                == Answer::CutOff
            || readFileList(window, QStringLiteral("$alias"), &record->aliasFiles) == Answer::CutOff)
            return;
    }
    list << record.release();
}

MircLink::Answer MircLink::readFileList(HWND window, const QString &list, QStringList *files)
{
    return walkFileList(window, list, QDeadlineTimer(QDeadlineTimer::Forever), [files](int, const QString &file) {
        if (!file.isEmpty())
            *files << file;
        return true;
    });
}

MircLink::Answer MircLink::walkFileList(HWND window, const QString &list, const QDeadlineTimer &until,
                                        const std::function<bool(int, const QString &)> &entry)
{
    QString answer;
    const Answer count = ask(window, list + QStringLiteral("(0)"), &answer);
    if (count != Answer::Given)
        return count;
    // The count comes from the other program: never let it keep us here for long.
    const int total = std::min(answer.toInt(), MaxListedFiles);
    for (int n = 1; n <= total && !until.hasExpired(); ++n) {
        const Answer item = ask(window, list + QStringLiteral("(%1)").arg(n), &answer);
        if (item == Answer::CutOff)
            return item;
        if (item == Answer::Refused || !entry(n, answer))
            break;
    }
    return Answer::Given;
}

int MircLink::placeOf(HWND window, const QString &list, const QString &path, int lastSeen)
{
    Batch batch(this);
    QString answer;
    const Answer seen = ask(window, list + QStringLiteral("(%1)").arg(lastSeen), &answer);
    if (seen == Answer::CutOff)
        return 0;
    if (seen == Answer::Given && answer == path)
        return lastSeen;
    // Moved or gone since the rescan.
    int place = 0;
    walkFileList(window, list, QDeadlineTimer(RescanBudgetMs), [&](int n, const QString &file) {
        if (file != path)
            return true;
        place = n;
        return false;
    });
    return place;
}

void MircLink::pollDebugWindows()
{
    Batch batch(this);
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
