#pragma once

#include "runtime/net/Courier.h"
#include "runtime/net/Transport.h"

#include <QObject>

class QTcpSocket;

namespace rt {

/// A TCP connection on the host's network.
class SystemConnection final : public Transport::Connection {
public:
    /// Takes over the socket, which has yet to connect.
    SystemConnection(Object& owner, QTcpSocket& socket, Transport::ConnectionHandlers handlers);
    ~SystemConnection() override;

    void write(const QByteArray& bytes) override;

private:
    void passBytes();
    void passEnd();

    QTcpSocket& socket_;
    Transport::ConnectionHandlers handlers_;
    Courier courier_;
    /// The socket's signals reach this connection for as long as this object lives.
    QObject context_;
};

} // namespace rt
