#include "updateserver.h"

#include "configstore.h"

namespace {
int requestTimeoutForTesting = 0;
}

QUrl updateServerPage()
{
    // Surrounding spaces are removed first. Strict mode makes a malformed address invalid instead
    // of being tolerated.
    const QUrl page(updateServer.trimmed(), QUrl::StrictMode);
    const bool web = page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https");
    // Anything but an http or https address with a host yields an empty QUrl; callers check for
    // this with isEmpty.
    if (!page.isValid() || !web || page.host().isEmpty())
        return QUrl();
    return page;
}

QUrl updateVersionFileUrl()
{
    QUrl base = updateServerPage();
    if (base.isEmpty())
        return QUrl();
    // The file lies inside the base folder, also when the address does not end in "/".
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    // For example, a path of /app resolves to /app/version.txt, not to /version.txt.
    return base.resolved(QUrl(QStringLiteral("version.txt")));
}

int updateRequestTimeoutMs()
{
    // Zero or a negative value falls back to UpdateRequestTimeoutMs.
    return requestTimeoutForTesting > 0 ? requestTimeoutForTesting : UpdateRequestTimeoutMs;
}

void setUpdateRequestTimeoutForTesting(int ms)
{
    requestTimeoutForTesting = ms;
}
