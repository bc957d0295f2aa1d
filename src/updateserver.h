#ifndef UPDATESERVER_H
#define UPDATESERVER_H

#include <QUrl>

// The update server that the option updateServer names. Only an http or https
// address with a host counts; anything else counts as no server, so no request
// leaves the machine and no page is opened.

// The server's base page, which "Download Page" opens; empty when there is no server.
QUrl updateServerPage();
// "version.txt" below the base page; empty when there is no server.
QUrl updateVersionFileUrl();

// A request for the version file ends as a failed one when it has not finished
// within this time, or as soon as its reply holds more than UpdateReplyLimit
// bytes (a version file is a few lines).
int updateRequestTimeoutMs();
constexpr int UpdateRequestTimeoutMs = 15000;
constexpr qint64 UpdateReplyLimit = 64 * 1024;
// Tests: a shorter time limit; 0 gives back the usual one.
void setUpdateRequestTimeoutForTesting(int ms);

#endif // UPDATESERVER_H
