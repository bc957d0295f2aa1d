#include "appresources.h"
#include "configstore.h"
#include "contextmenukey.h"
#include "crashhandler.h"
#include "mainwindow.h"
#include "plugindll.h"
#include "singleinstance.h"
#include "terminationrequests.h"
#include "workbenchstyle.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    registerResources();
    QApplication app(argc, argv);
    // Only one workbench runs at a time on the desktop; a second start leaves
    // at once, shows nothing and does not tell the first. A start that cannot
    // make the guard's lock file says why.
    if (!SingleInstance::acquire(QStringLiteral("{Pendra-01DX-4359-92FA-92B2EAA02FB-Pendra}"))) {
        const QString failure = SingleInstance::failure();
        if (failure.isEmpty())
            return 0;
        QTextStream(stderr) << "pendra: cannot start: the lock that keeps a second copy from running cannot be made ("
                            << failure << ")\n";
        return 1;
    }
    // From here a shutdown, a closed terminal or Ctrl+C closes the window
    // once it is there, asking about unsaved documents, instead of ending the
    // process with them.
    TerminationRequests::install();
    loadPlugins(QCoreApplication::applicationDirPath());
    loadAllSettings();
    WorkbenchStyle::install();
    ContextMenuKey::install();
    MainWindow window(nullptr);
    crashWindow = &window;
    window.show();
    installCrashHandler();
    TerminationRequests::setHandler([&window] {
        // While a dialog is up the user is being asked already (a close
        // prompt among them): a request then does not ask again.
        if (!QApplication::activeModalWidget())
            window.close();
    });
    const int result = app.exec();
    TerminationRequests::setHandler({});
    crashWindow = nullptr;
    return result;
}
