#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/Transport.h"

namespace rt {

/// A TCP connection. It keeps itself alive while it is connecting or connected.
///
/// Events, never before `connect` has returned: CONNECT, SOCKET_DATA (a ProgressEvent), and at the end CLOSE
/// when the peer has closed, IO_ERROR #2031 (the time-out included) or SECURITY_ERROR. After `close` there
/// are none.
class Socket final : public EventDispatcher {
public:
    /// How long `connect` may take.
    void setTimeout(Millis timeout) { timeout_ = timeout; }

    /// Closes the connection before, if any. Throws an Error for an empty host or an impossible port.
    void connect(const QString& host, int port);
    bool connected() const { return connected_; }
    /// What has been written still goes out. Harmless when there is no connection.
    void close();

    /// Sends at once. Throws an Error when the socket is not connected.
    void write(const QByteArray& bytes);
    /// Takes what has arrived since the last call.
    QByteArray readAll() { return std::exchange(unread_, {}); }

private:
    void silence() override { close(); }

    void onConnected();
    void onReceived(const QByteArray& bytes);
    void onClosed();
    void fail(const NetworkFailure& failure);

    Millis timeout_ = 20'000;
    QString host_;
    bool connected_ = false;
    QByteArray unread_;
    std::unique_ptr<Transport::Connection> connection_;
    Task deadline_;
    Ref<Socket> keepAlive_;
};

} // namespace rt
