#include "runtime/net/SocketPool.h"

#include <QSslSocket>

namespace rt {

namespace {

constexpr int MAX_IDLE_PER_SERVER = 6;

QString serverOf(const QUrl& url) {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

SocketPool::~SocketPool() {
    // The sockets disconnect as they are deleted, by when there is no list left to take them from.
    for (QSslSocket* socket : idle_)
        socket->disconnect(this);
}

QSslSocket* SocketPool::takeIdle(const QUrl& url) {
    QSslSocket* socket = idle_.take(serverOf(url));
    if (socket)
        socket->disconnect(this);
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

void SocketPool::keep(QSslSocket& socket, const QUrl& url) {
    const QString server = serverOf(url);
    if (socket.state() != QSslSocket::ConnectedState || idle_.count(server) >= MAX_IDLE_PER_SERVER)
        return discard(socket);
    idle_.insert(server, &socket);

    // A server has nothing to say on an idle connection but goodbye.
    const auto drop = [this, server, &socket] {
        idle_.remove(server, &socket);
        socket.disconnect(this);
        discard(socket);
    };
    connect(&socket, &QSslSocket::readyRead, this, drop);
    connect(&socket, &QSslSocket::disconnected, this, drop);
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
