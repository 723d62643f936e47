#pragma once

#include "runtime/core/Object.h"
#include "runtime/net/HttpHeaders.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace rt {

/// One HTTP request as it goes over the wire.
struct WireRequest {
    QString method;
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    /// The most of the answer's body that is worth reading; past it the exchange may fail at once.
    qint64 maxBody = 0;
};

struct NetworkFailure {
    /// A refused certificate is told like any failure in the network, but a caller may want to know that
    /// someone could stand between it and the server.
    enum class Kind { InputOutput, Security, Untrusted };

    /// A few words of the runtime's own, which quote nothing of the request or the answer.
    QString reason;
    Kind kind = Kind::InputOutput;
};

/// What carries bytes to other machines: the host's network, or a test's.
///
/// It calls handlers only on later turns of the scheduler, on behalf of the `owner` that it is given, and
/// never after the exchange or connection has been destroyed, which a handler may do.
class Transport {
public:
    /// A request in flight. Destroying it aborts the request.
    class Exchange {
    public:
        virtual ~Exchange() = default;
    };

    /// Destroying it closes the connection, after what has been written has gone out.
    class Connection {
    public:
        virtual ~Connection() = default;
        virtual void write(const QByteArray& bytes) = 0;
    };

    /// `head` comes once, before any `body`; the last call is either `finished` or `failed`.
    struct ExchangeHandlers {
        /// More of the request's body has gone out.
        std::function<void()> sent;
        std::function<void(int status, const HttpHeaders&)> head;
        std::function<void(const QByteArray&)> body;
        /// The whole answer has arrived, whatever its status. Redirects are not followed.
        std::function<void()> finished;
        std::function<void(const NetworkFailure&)> failed;
    };

    /// The last call is either `closed` or `failed`.
    struct ConnectionHandlers {
        std::function<void()> connected;
        std::function<void(const QByteArray&)> received;
        std::function<void()> closed;
        std::function<void(const NetworkFailure&)> failed;
    };

    virtual ~Transport() = default;

    virtual std::unique_ptr<Exchange> send(Object& owner, const WireRequest& request,
                                           ExchangeHandlers handlers) = 0;
    virtual std::unique_ptr<Connection> connect(Object& owner, const QString& host, int port,
                                                ConnectionHandlers handlers) = 0;
};

} // namespace rt
