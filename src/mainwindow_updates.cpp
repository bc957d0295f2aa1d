// The update check: the start-up and manual requests for the update server's
// version file, and the handling of its reply.

#include "mainwindow.h"

#include "dialogseam.h"
#include "updatedialog.h"
#include "updateserver.h"
#include "versionfile.h"

#include <QAction>
#include <QCheckBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Whether the reply's body came as the server sent it: the connection did not
// fail or end early, and the reply was HTTP. An HTTP status that is an error
// (a missing file, a server fault) leaves the body whole. Qt may take a
// connection that ended before the length the server gave for the end of the
// body, when it sees the end before it reads the last bytes; so the length is
// counted here too.
bool cameWhole(const QNetworkReply *reply)
{
    const int error = reply->error();
    const bool transport = error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    const bool protocol = error >= QNetworkReply::ProtocolUnknownError && error < QNetworkReply::InternalServerError;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool cutShort = length.isValid() && reply->bytesAvailable() != length.toLongLong();
    return !transport && !protocol && !cutShort;
}

} // namespace

QNetworkAccessManager *MainWindow::network()
{
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    return networkManager;
}

void MainWindow::checkForUpdatesAtStartup()
{
    if (checkUpdatesAtStart)
        requestVersionFile();
}

void MainWindow::checkForUpdatesClick()
{
    if (updateVersionFileUrl().isEmpty()) {
        // No server set: nothing leaves the machine, and the check fails at once.
        DialogSeam::information(this, tr("Updates"), tr("Error checking for updates."));
        return;
    }
    checkForUpdatesAction->setEnabled(false);
    requestVersionFile();
}

void MainWindow::requestVersionFile()
{
    const QUrl file = updateVersionFileUrl();
    if (file.isEmpty())
        return;
    // One connection however many requests are pending: the first reply is
    // handled, the ones after it are not.
    connect(network(), &QNetworkAccessManager::finished, this, &MainWindow::checkForUpdatesReply,
            Qt::UniqueConnection);
    QNetworkRequest request(file);
    // Asked for as it is: Qt unpacks a compressed reply only when it asks for
    // one itself, and an unpacked reply could be far larger than what came.
    request.setRawHeader("Accept-Encoding", "identity");
    // Every reply goes once the manager has announced it, handled or not.
    request.setAttribute(QNetworkRequest::AutoDeleteReplyOnFinishAttribute, true);
    QNetworkReply *reply = network()->get(request);
    // Neither a server that never answers nor one that never stops keeps the
    // check going: the reply is ended, and handled as a failed one.
    QTimer::singleShot(updateRequestTimeoutMs(), reply, &QNetworkReply::abort);
    reply->setReadBufferSize(UpdateReplyLimit + 1);
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > UpdateReplyLimit)
            reply->abort();
    });
}

void MainWindow::checkForUpdatesReply(QNetworkReply *reply)
{
    // Gone before any dialog runs, so a reply that arrives while one is open is not handled.
    disconnect(network(), &QNetworkAccessManager::finished, this, &MainWindow::checkForUpdatesReply);
    const bool manual = !checkForUpdatesAction->isEnabled();
    // Whatever arrived whole is read, whatever its status; a failed request has
    // an empty body, which is not readable, and so does one that was ended for
    // its time or its size, or that did not come whole.
    const VersionFile published = VersionFile::read(cameWhole(reply) ? reply->readAll() : QByteArray());

    if (published.newer) {
        UpdateDialog dialog(this);
        // Set before the dialog reaches the window, so opening it changes nothing.
        dialog.autoCheckBox->setChecked(checkUpdatesAtStart);
        connect(&dialog, &UpdateDialog::checkForUpdate, this, &MainWindow::setCheckForUpdate);
        dialog.setVersion(published.version);
        for (const QString &change : published.changes)
            dialog.addChange(change);
        DialogSeam::exec(&dialog);
    } else if (manual) {
        DialogSeam::information(this, tr("Updates"),
                                published.readable ? tr("No new updates were found.")
                                                   : tr("Error checking for updates."));
    }

    if (manual)
        checkForUpdatesAction->setEnabled(true);
}

void MainWindow::setCheckForUpdate(bool b)
{
    checkUpdatesAtStart = b;
}
