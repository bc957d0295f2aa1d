// Starts like the workbench (main window shown, crash filter installed) and
// then crashes, either while the event loop runs or after it has returned.
// The crash notice and the text editor are replaced by recorders that append
// their arguments to an inherited file descriptor: fields end with 0x1F,
// records with 0x1E.
// Arguments: running|afterLoop, the crash (raise-<signal number> or null-write),
// the descriptor, the settings folder, then any of:
//   document  a remote-script window holding "a\nb" is open from the start
//   edited    just before the crash "c" is typed into it and the recovery text refreshed
//   second    a second remote-script window, /s/second.mrc holding "x", is open from the start
//   alias     an alias-file window, /s/aliases.ini holding "y", is open from the start
//   type=N:T  just before the crash (after "edited"), T is typed at the start of window N
//             (from 1), then the recovery text is refreshed; in the order given
//   close=N   in the same order, window N is closed, then the recovery text is refreshed
//   alias=T   in the same order, T is typed at the start of the alias-file window, then
//             the recovery text is refreshed
//   hang      the crash filter never returns once it has done its work
//   lock=DIR  the single-instance guard is taken first, in the lock folder DIR
//   linger=F  the notice stays up, once recorded, until a line is written to the pipe F
#include "appresources.h"
#include "crashguard.h"
#include "crashhandler.h"
#include "mainwindow.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "platformlink.h"
#include "singleinstance.h"

#include <QApplication>
#include <QSettings>
#include <QTextCursor>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

// A desktop without any mIRC.
class EmptyDesktop : public PlatformLink
{
public:
    QByteArray block = QByteArray(MircLink::BlockSize, '\0');
    QList<HWND> topLevelWindows() override { return {}; }
    QList<HWND> descendants(HWND) override { return {}; }
    QString windowTitle(HWND) override { return {}; }
    QString className(HWND) override { return {}; }
    qint64 sendMessage(HWND, quint32, quint64, qint64) override { return 0; }
    qint64 listBoxText(HWND, int, QString *) override { return ListBoxError; }
    char *sharedBlock(const QString &, int) override { return block.data(); }
};

// The value of the option "name=value", empty when it was not given.
QString optionValue(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(name + QLatin1Char('=')))
            return argument.mid(name.size() + 1);
    }
    return QString();
}

QStringList recorder(const QString &kind, int fields, const QString &sink, const QString &then = QString())
{
    QString format = kind + QStringLiteral("\\037");
    QString values;
    for (int i = 1; i <= fields; ++i) {
        format += QStringLiteral("%s\\037");
        values += QStringLiteral(" \"$%1\"").arg(i);
    }
    return {QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("printf '%1\\036'%2 >> %3%4").arg(format, values, sink, then), QStringLiteral("sh")};
}

void hangingFilter()
{
    crashHandler();
    for (;;)
        pause();
}

__attribute__((no_sanitize("undefined"))) void crash(const QString &how)
{
    if (how == QLatin1String("null-write")) {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
    raise(how.mid(6).toInt());
}

} // namespace

int main(int argc, char *argv[])
{
    registerResources();
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5)
        return 2;
    const bool duringLoop = arguments.at(1) == QLatin1String("running");
    const QString how = arguments.at(2);
    const QString sink = QStringLiteral("/dev/fd/") + arguments.at(3);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, arguments.at(4));

    const QString lockFolder = optionValue(arguments, QStringLiteral("lock"));
    if (!lockFolder.isEmpty()) {
        SingleInstance::setLockFolderForTesting(lockFolder);
        if (!SingleInstance::acquire(QStringLiteral("{Pendra-01DX-4359-92FA-92B2EAA02FB-Pendra}")))
            return 3;
    }
    const QString linger = optionValue(arguments, QStringLiteral("linger"));

    EmptyDesktop desktop;
    MircLink link(&desktop);
    MircLink::setInstanceForTesting(&link);
    CrashGuard::setNoticeCommandForTesting(recorder(QStringLiteral("notice"), 2, sink,
                                                    linger.isEmpty() ? QString() : "; read line < " + linger));
    CrashGuard::setOpenCommandForTesting(recorder(QStringLiteral("open"), 1, sink));

    MainWindow window(nullptr);
    MdiChildEditor *editor = nullptr;
    if (arguments.contains(QStringLiteral("document"))) {
        editor = new MdiChildEditor(nullptr);
        editor->loadFile(QFileInfo(QStringLiteral("/s/missing.mrc")), true, false);
        QTextCursor(editor->mainView->document()).insertText(QStringLiteral("a\nb"));
        window.editors << editor;
    }
    if (arguments.contains(QStringLiteral("second"))) {
        auto *second = new MdiChildEditor(nullptr);
        second->loadFile(QFileInfo(QStringLiteral("/s/second.mrc")), true, false);
        QTextCursor(second->mainView->document()).insertText(QStringLiteral("x"));
        window.editors << second;
    }
    MdiChildAliasEditor *aliasEditor = nullptr;
    if (arguments.contains(QStringLiteral("alias"))) {
        aliasEditor = new MdiChildAliasEditor(nullptr);
        aliasEditor->loadFile(QFileInfo(QStringLiteral("/s/aliases.ini")), true, false);
        QTextCursor(aliasEditor->mainView->document()).insertText(QStringLiteral("y"));
        window.aliasEditors << aliasEditor;
    }
    crashWindow = &window;
    window.show();
    installCrashHandler();
    if (arguments.contains(QStringLiteral("hang")))
        CrashGuard::install(hangingFilter);
    const bool edited = arguments.contains(QStringLiteral("edited"));
    if (duringLoop) {
        QTimer::singleShot(0, [how, editor, aliasEditor, edited, arguments, &window] {
            if (editor && edited) {
                QTextCursor(editor->mainView->document()).insertText(QStringLiteral("c"));
                refreshRecoveryText();
            }
            // The windows as numbered at the start.
            const QVector<MdiChildEditor *> windows = window.editors;
            for (const QString &argument : arguments) {
                const QString typed = optionValue({argument}, QStringLiteral("type"));
                const QString closed = optionValue({argument}, QStringLiteral("close"));
                const QString typedInAlias = optionValue({argument}, QStringLiteral("alias"));
                if (!typedInAlias.isEmpty()) {
                    QTextCursor(aliasEditor->mainView->document()).insertText(typedInAlias);
                } else if (!typed.isEmpty()) {
                    MdiChildEditor *target = windows.value(typed.section(QLatin1Char(':'), 0, 0).toInt() - 1);
                    QTextCursor(target->mainView->document()).insertText(typed.section(QLatin1Char(':'), 1));
                } else if (!closed.isEmpty()) {
                    MdiChildEditor *target = windows.value(closed.toInt() - 1);
                    window.editors.removeAll(target);
                    delete target;
                } else {
                    continue;
                }
                refreshRecoveryText();
            }
            crash(how);
        });
    } else {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    app.exec();
    crashWindow = nullptr;
    crash(how);
    return 0;
}
