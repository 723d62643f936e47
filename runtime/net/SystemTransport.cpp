#include "runtime/net/SystemTransport.h"

#include "runtime/net/SystemConnection.h"
#include "runtime/net/SystemExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QTcpSocket>

namespace rt {

namespace {

class SystemTransport final : public Transport {
public:
    SystemTransport() { manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy); }

    std::unique_ptr<Exchange> send(Object& owner, const WireRequest& wire,
                                   ExchangeHandlers handlers) override {
        const QNetworkRequest request = requestFor(wire);
        QNetworkReply* reply =
            wire.method == u"POST" ? manager_.post(request, wire.body) : manager_.get(request);
        return std::make_unique<SystemExchange>(owner, *reply, std::move(handlers));
    }

    std::unique_ptr<Connection> connect(Object& owner, const QString& host, int port,
                                        ConnectionHandlers handlers) override {
        auto* socket = new QTcpSocket(&manager_);
        auto connection = std::make_unique<SystemConnection>(owner, *socket, std::move(handlers));
        // The system's proxy is for the web.
        socket->setProxy(QNetworkProxy::NoProxy);
        socket->connectToHost(host, static_cast<quint16>(port));
        return connection;
    }

private:
    QNetworkRequest requestFor(const WireRequest& wire) {
        QNetworkRequest request(wire.url);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        for (const auto& [name, value] : wire.headers)
            request.setRawHeader(name.toLatin1(), value.toUtf8());
        if (wire.url.scheme() == u"https")
            request.setSslConfiguration(tls());
        return request;
    }

    /// Made at first use, because reading the roots takes a while.
    const QSslConfiguration& tls() {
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

    QString extraRootsFile_ = qEnvironmentVariable("SSL_CERT_FILE");
    std::optional<QSslConfiguration> tls_;
    QNetworkAccessManager manager_;
};

} // namespace

std::unique_ptr<Transport> makeSystemTransport() {
    return std::make_unique<SystemTransport>();
}

} // namespace rt
