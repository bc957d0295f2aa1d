#include "mainwindow.h"

#include "settingsfile.h"
#include "windowstatecheck.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

// ---- View settings, window state and the previous run's documents ----
//
// The options file ("settings") holds the view flags beside the options; the
// window state file ("general") holds the geometry, the dock and toolbar
// arrangement, the recent files and the documents open at the last exit.

namespace {

const QString windowStateFile = QStringLiteral("general");
const QString optionsFile = QStringLiteral("settings");
const QString remoteGroup = QStringLiteral("rmt_saved");
const QString aliasGroup = QStringLiteral("als_saved");
constexpr int stateVersion = 0;

QString indexedKey(const QString &group, const char *name, int index)
{
    return QStringLiteral("%1/%2%3").arg(group, QLatin1String(name), QString::number(index));
}

} // namespace

std::unique_ptr<QSettings> MainWindow::openSettings(const QString &application)
{
    return SettingsFile::open(QStringLiteral("Pendra"), application);
}

void MainWindow::loadSettings()
{
    {
        std::unique_ptr<QSettings> settings = openSettings(optionsFile);
        const QVariant wrap = settings->value(QStringLiteral("wordWrap"));
        if (wrap.isValid())
            wordWrapAction->setChecked(wrap.toBool());
        const bool syncBar = settings->value(QStringLiteral("syncBar"), true).toBool();
        syncBarAction->setChecked(syncBar);
        syncDock->setVisible(syncBar);
        const bool msgBar = settings->value(QStringLiteral("msgBar"), true).toBool();
        debugPaneAction->setChecked(msgBar);
        reportDock->setVisible(msgBar);
        checkUpdatesAtStart = settings->value(QStringLiteral("chkup"), true).toBool();
        const bool mainBar = settings->value(QStringLiteral("mainToolBar"), true).toBool();
        mainToolbar->setVisible(mainBar);
        mainToolbarAction->setChecked(mainBar);
        const bool formatBar = settings->value(QStringLiteral("formatToolBar"), false).toBool();
        formatToolbar->setVisible(formatBar);
        formatToolbarAction->setChecked(formatBar);
    }

    std::unique_ptr<QSettings> general = openSettings(windowStateFile);
    const auto recorded = [&general](const QString &group) {
        ReopenList documents;
        for (int i = 0; general->contains(indexedKey(group, "file_", i)); ++i)
            documents.append({general->value(indexedKey(group, "file_", i)).toString(),
                              general->value(indexedKey(group, "file_pos_", i), 0).toInt()});
        return documents;
    };
    const ReopenList remote = recorded(remoteGroup);
    const ReopenList alias = recorded(aliasGroup);
    // The lists leave the file before the first document opens: a document
    // that brings the program down as it opens is not opened again at the
    // next start, and at every start after it.
    general->remove(remoteGroup);
    general->remove(aliasGroup);
    general->sync();
    const auto reopen = [this](const ReopenList &documents, auto open) {
        for (const auto &document : documents) {
            const QFileInfo file(document.first);
            // A file gone since the last exit is skipped without a word.
            if (file.exists() && file.isFile() && file.isReadable())
                (this->*open)(file, false, document.second);
        }
    };
    // Entries of scripts in either form: an alias file opened as a script by an
    // earlier run comes back in an alias-file window.
    reopen(remote, &MainWindow::openFile);
    reopen(alias, &MainWindow::openAliasFile);
}

void MainWindow::forgetReopenLists()
{
    std::unique_ptr<QSettings> general = openSettings(windowStateFile);
    general->remove(remoteGroup);
    general->remove(aliasGroup);
}

void MainWindow::recordReopenLists(const ReopenList &remote, const ReopenList &alias)
{
    std::unique_ptr<QSettings> general = openSettings(windowStateFile);
    const auto record = [&general](const QString &group, const ReopenList &documents) {
        for (int i = 0; i < documents.size(); ++i) {
            general->setValue(indexedKey(group, "file_", i), documents.at(i).first);
            general->setValue(indexedKey(group, "file_pos_", i), documents.at(i).second);
        }
    };
    record(remoteGroup, remote);
    record(aliasGroup, alias);
}

void MainWindow::restoreWindowState()
{
    std::unique_ptr<QSettings> general = openSettings(windowStateFile);
    // A damaged geometry can ask for a window larger than any screen, whose
    // drawing buffer would not fit in memory: 32767 pixels a side is the most
    // a window system gives a window. One cut short or without a size would
    // come back as a window of its least size in the screen's corner.
    const int largestSide = 32767;
    const QByteArray geometry = general->value(QStringLiteral("initGeo")).toByteArray();
    if (!WindowStateCheck::geometryIntact(geometry) || !restoreGeometry(geometry) || width() > largestSide
        || height() > largestSide)
        applyFirstStartGeometry();
    // A stored arrangement brings the docks' sizes: the Debug Pane's start-up
    // limit would cut its height back, so it goes at once. A damaged one is
    // not given to the toolkit, which would crash or hang on it.
    const QByteArray state = general->value(QStringLiteral("initState")).toByteArray();
    if (WindowStateCheck::intact(state) && restoreState(state, stateVersion)) {
        resizeBar();
        bringTornOffBarsInSight();
    }
    // The restored arrangement decides what is hidden; the entries follow it.
    syncBarAction->setChecked(!syncDock->isHidden());
    debugPaneAction->setChecked(!reportDock->isHidden());
    mainToolbarAction->setChecked(!mainToolbar->isHidden());
    formatToolbarAction->setChecked(!formatToolbar->isHidden());

    // The stored list keeps its order; the documents reopened before it
    // (already in the list) follow when they are not among its entries.
    QStringList stored;
    for (int i = 0; general->contains(indexedKey(QStringLiteral("recent_file"), "file_", i)); ++i) {
        const QString path = general->value(indexedKey(QStringLiteral("recent_file"), "file_", i)).toString();
        if (!path.isEmpty() && !stored.contains(path))
            stored << path;
    }
    for (const QString &path : qAsConst(recentFiles)) {
        if (!stored.contains(path))
            stored << path;
    }
    recentFiles = stored;
}

// The toolkit brings a floating dock back onto a screen, but not a toolbar:
// one left on a screen that is gone (a second monitor unplugged) would come
// back where no screen shows it, out of the user's reach for good.
void MainWindow::bringTornOffBarsInSight()
{
    const QRect available = screen()->availableGeometry();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QToolBar *bar : {mainToolbar, formatToolbar}) {
        const QRect place = bar->frameGeometry();
        const auto shows = [&place](const QScreen *shown) { return shown->availableGeometry().intersects(place); };
        if (!bar->isFloating() || std::any_of(screens.cbegin(), screens.cend(), shows))
            continue;
        bar->move(qBound(available.left(), place.left(), available.right() - place.width()),
                  qBound(available.top(), place.top(), available.bottom() - place.height()));
    }
}

void MainWindow::applyFirstStartGeometry()
{
    const QRect available = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 2 / 3, available));
}

void MainWindow::saveSettings()
{
    std::unique_ptr<QSettings> general = openSettings(windowStateFile);
    general->setValue(QStringLiteral("initGeo"), saveGeometry());
    general->setValue(QStringLiteral("initState"), saveState(stateVersion));
    {
        std::unique_ptr<QSettings> settings = openSettings(optionsFile);
        settings->setValue(QStringLiteral("wordWrap"), wordWrapAction->isChecked());
        settings->setValue(QStringLiteral("syncBar"), syncBarAction->isChecked());
        settings->setValue(QStringLiteral("msgBar"), debugPaneAction->isChecked());
        settings->setValue(QStringLiteral("chkup"), checkUpdatesAtStart);
        settings->setValue(QStringLiteral("mainToolBar"), !mainToolbar->isHidden());
        settings->setValue(QStringLiteral("formatToolBar"), !formatToolbar->isHidden());
    }
    // Entries past the end of the list stay as they are in the file.
    for (int i = 0; i < recentFiles.size(); ++i)
        general->setValue(indexedKey(QStringLiteral("recent_file"), "file_", i), recentFiles.at(i));
}

// ---- end of the view settings ----
