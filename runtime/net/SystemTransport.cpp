/*
 * Joins the real network's parts into one Transport: HTTP exchanges share a pool of sockets, while
 * each raw connection gets a new socket of its own.
 */
#include "runtime/net/SystemTransport.h"

#include "runtime/net/SocketPool.h"
#include "runtime/net/SystemConnection.h"
#include "runtime/net/SystemExchange.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace rt {

namespace {

class SystemTransport final : public Transport {
public:
    std::unique_ptr<Exchange> send(Object& owner, const WireRequest& request,
                                   ExchangeHandlers handlers) override {
        return std::make_unique<SystemExchange>(owner, pool_, request, std::move(handlers));
    }

    std::unique_ptr<Connection> connect(Object& owner, const QString& host, int port,
                                        ConnectionHandlers handlers) override {
        auto* socket = new QTcpSocket(&pool_);
        // Made before connecting starts, so that its handlers hear of a failure that comes at
        // once.
        auto connection = std::make_unique<SystemConnection>(owner, *socket, std::move(handlers));
        // The system's proxy is for the web.
        socket->setProxy(QNetworkProxy::NoProxy);
        socket->connectToHost(host, static_cast<quint16>(port));
        return connection;
    }

private:
    // Parent of the raw sockets too, so exchanges and connections must be destroyed before the
    // transport.
    SocketPool pool_;
};

} // namespace

std::unique_ptr<Transport> makeSystemTransport() {
    return std::make_unique<SystemTransport>();
}

} // namespace rt
