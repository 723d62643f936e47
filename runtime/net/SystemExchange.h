#pragma once

#include "runtime/net/AnswerParser.h"
#include "runtime/net/Courier.h"
#include "runtime/net/Transport.h"

#include <QAbstractSocket>

class QSslSocket;

namespace rt {

class SocketPool;

/// One HTTP/1.1 request on the real network.
///
/// It speaks over a plain socket because Qt's own HTTP client now and then reports an answer as complete when
/// the connection broke in the middle of its body, and for a chunked body its caller cannot tell.
class SystemExchange final : public Transport::Exchange {
public:
    SystemExchange(Object& owner, SocketPool& pool, WireRequest request,
                   Transport::ExchangeHandlers handlers);
    ~SystemExchange() override;

private:
    void sendOn(QSslSocket* idleSocket);
    void receive();
    void onError(QAbstractSocket::SocketError error);
    void fail(const QString& reason, NetworkFailure::Kind kind = NetworkFailure::Kind::InputOutput);
    void letGoOfSocket();

    const Object& owner_;
    SocketPool& pool_;
    WireRequest request_;
    Transport::ExchangeHandlers handlers_;
    Courier courier_;
    AnswerParser parser_;
    qint64 bodySize_ = 0;
    /// Null once the exchange has ended.
    QSslSocket* socket_ = nullptr;
    /// The server may have closed a connection that lay idle, just as the request set out on it.
    bool mayBeStale_ = false;
    /// Ends the connections to the socket's signals.
    QObject context_;
};

} // namespace rt
