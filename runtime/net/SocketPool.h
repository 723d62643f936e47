#pragma once

#include "runtime/core/Clock.h"

#include <QSslConfiguration>
#include <QUrl>

#include <optional>
#include <vector>

class QSslSocket;

namespace rt {

/// Opens the connections of HTTP requests, and keeps idle ones for the next request to the same server.
/// It is the parent of every socket that it hands out.
class SocketPool final : public QObject {
public:
    ~SocketPool() override;

    /// An open connection to the address's server; null when none is idle.
    QSslSocket* takeIdle(const QUrl& url, Millis now);
    QSslSocket* create();
    /// An "https" server's certificate and name are verified before anything is sent.
    void open(QSslSocket& socket, const QUrl& url);

    void keep(QSslSocket& socket, const QUrl& url, Millis now);
    static void discard(QSslSocket& socket);

private:
    struct Idle {
        QSslSocket* socket;
        QString server;
        Millis since;
    };

    void release(QSslSocket& socket);
    void drop(QSslSocket& socket);
    const QSslConfiguration& tls();

    /// Oldest first.
    std::vector<Idle> idle_;
    QString extraRootsFile_ = qEnvironmentVariable("SSL_CERT_FILE");
    std::optional<QSslConfiguration> tls_;
};

} // namespace rt
