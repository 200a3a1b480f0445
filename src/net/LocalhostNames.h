#pragma once

#include <QNetworkRequest>
#include <QUrl>

namespace LocalhostNames {
// Names under "localhost" are loopback names: "demo.localhost" is reached on 127.0.0.1.
[[nodiscard]] bool isLoopbackName(const QString& host);
// A request for url that connects to the loopback address for such names and sends the
// original host in the Host header, so a server can tell the companies apart.
[[nodiscard]] QNetworkRequest requestFor(const QUrl& url);
}
