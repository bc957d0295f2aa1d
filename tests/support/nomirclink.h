#ifndef NOMIRCLINK_H
#define NOMIRCLINK_H

#include <memory>

class MircLink;
class PlatformLink;

// A desktop without any running mIRC, installed as the process's mIRC link for
// as long as it lives: the main window's rescans find nothing and nothing is
// sent anywhere.
class NoMircLink
{
public:
    NoMircLink();
    ~NoMircLink();
    NoMircLink(const NoMircLink &) = delete;
    NoMircLink &operator=(const NoMircLink &) = delete;

private:
    std::unique_ptr<PlatformLink> desktop;
    std::unique_ptr<MircLink> link;
};

#endif // NOMIRCLINK_H
