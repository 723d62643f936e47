#include "runtime/net/SocketPool.h"

#include <QSslSocket>

#include <algorithm>

namespace rt {

namespace {

constexpr int MAX_IDLE_PER_SERVER = 6;
/// Routers forget a quiet connection without telling either end, and a request on it could only time out.
constexpr Millis MAX_IDLE_TIME = 30'000;

QString serverOf(const QUrl& url) {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

SocketPool::~SocketPool() {
    // The sockets disconnect as they are deleted, by when there is no list left to take them from.
    for (const Idle& idle : idle_)
        idle.socket->disconnect(this);
}

QSslSocket* SocketPool::takeIdle(const QUrl& url, Millis now) {
    while (!idle_.empty() && now - idle_.front().since > MAX_IDLE_TIME)
        drop(*idle_.front().socket);

    const auto newest = std::ranges::find(idle_.rbegin(), idle_.rend(), serverOf(url), &Idle::server);
    if (newest == idle_.rend())
        return nullptr;
    QSslSocket* socket = newest->socket;
    release(*socket);
    return socket;
}

QSslSocket* SocketPool::create() {
    auto* socket = new QSslSocket(this);
    connect(socket, &QSslSocket::connected,
            [socket] { socket->setSocketOption(QSslSocket::LowDelayOption, 1); });
    return socket;
}

void SocketPool::open(QSslSocket& socket, const QUrl& url) {
    if (url.scheme() == u"https") {
        socket.setSslConfiguration(tls());
        socket.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    } else {
        socket.connectToHost(url.host(), static_cast<quint16>(url.port(80)));
    }
}

void SocketPool::keep(QSslSocket& socket, const QUrl& url, Millis now) {
    const QString server = serverOf(url);
    if (socket.state() != QSslSocket::ConnectedState ||
        std::ranges::count(idle_, server, &Idle::server) >= MAX_IDLE_PER_SERVER)
        return discard(socket);
    idle_.push_back({&socket, server, now});

    // A server has nothing to say on an idle connection but goodbye. That of TLS comes as an error.
    const auto onNews = [this, &socket] { drop(socket); };
    connect(&socket, &QSslSocket::readyRead, this, onNews);
    connect(&socket, &QSslSocket::errorOccurred, this, onNews);
    connect(&socket, &QSslSocket::disconnected, this, onNews);
}

void SocketPool::release(QSslSocket& socket) {
    std::erase_if(idle_, [&](const Idle& idle) { return idle.socket == &socket; });
    socket.disconnect(this);
}

void SocketPool::drop(QSslSocket& socket) {
    release(socket);
    discard(socket);
}

void SocketPool::discard(QSslSocket& socket) {
    // Later, because this may well run inside one of the socket's own signals.
    socket.deleteLater();
}

// Made at first use, because reading the roots takes a while.
const QSslConfiguration& SocketPool::tls() {
    if (!tls_) {
        tls_ = QSslConfiguration::defaultConfiguration();
        tls_->setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!extraRootsFile_.isEmpty()) {
            tls_->setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                    QSslCertificate::fromPath(extraRootsFile_));
        }
    }
    return *tls_;
}

} // namespace rt
