#ifndef STANDINDESKTOP_H
#define STANDINDESKTOP_H

#include "standinprocess.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class MircLink;
class StandinLink;

// Stand-in mIRC processes in a window registry of their own, and the
// process's mIRC link talking to them, for as long as it lives.
class StandinDesktop
{
public:
    StandinDesktop();
    ~StandinDesktop();
    StandinDesktop(const StandinDesktop &) = delete;
    StandinDesktop &operator=(const StandinDesktop &) = delete;

    // A stand-in with this state, started by start().
    StandinProcess *add(const QString &id, const QJsonObject &state);
    // Starts every stand-in added so far, installs the link and rescans;
    // false when a stand-in did not start.
    bool start();
    MircLink *link() const { return mircLink.get(); }
    QString folder() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QString registry;
    std::vector<std::unique_ptr<StandinProcess>> processes;
    std::unique_ptr<StandinLink> platform;
    std::unique_ptr<MircLink> mircLink;
};

#endif // STANDINDESKTOP_H
