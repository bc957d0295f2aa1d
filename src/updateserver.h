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

#endif // UPDATESERVER_H
