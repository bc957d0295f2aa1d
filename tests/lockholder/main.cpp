// Takes the single-instance guard in a lock folder and holds it until its
// standard input closes. Prints "locked" when it holds the guard, "busy" when
// another process does. Arguments: the lock folder, the guard's name.
#include "singleinstance.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 3)
        return 2;
    SingleInstance::setLockFolderForTesting(app.arguments().at(1));
    const bool locked = SingleInstance::acquire(app.arguments().at(2));
    std::printf("%s\n", locked ? "locked" : "busy");
    std::fflush(stdout);
    if (!locked)
        return 1;
    while (std::getchar() != EOF) {
    }
    return 0;
}
