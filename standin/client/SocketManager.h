#pragma once

#include "runtime/net/Socket.h"
#include "standin/protocol/GameMessage.h"

#include <QMultiHash>

namespace standin::client {

/// The connection to the game server, in whole messages.
class GameSocket final : public rt::Object {
public:
    void connect(const QString& host, int port, const GameMessage& login);
    bool connected() const { return socket_->connected(); }
    void send(const GameMessage& message) { socket_->write(message.encode()); }
    /// With `announce` the manager dispatches "close", as if the server had hung up.
    void close(bool announce);

private:
    void construct() override;
    void onData();
    void onError(rt::ErrorEvent& event);

    rt::Ref<rt::Socket> socket_ = make<rt::Socket>();
    GameMessage login_;
    QByteArray received_;
};

/// Logs in to the game server. It dispatches "close", "error" and an event of its own type for each message.
class SocketManager final : public rt::EventDispatcher {
public:
    using Handler = rt::Callback<void(const rt::Value& event)>;

    static QString eventTypeOf(int code) { return rt::format("SLGSocketEvent{}", code); }

    const rt::Ref<GameSocket>& socket() const { return socket_; }
    /// True from the accepted login on.
    bool acceptData = false;

    void logIn(const QString& host, int port, int userId, const QString& key);
    /// The handler gets the event of each message with that code.
    void listener(int code, const Handler& handler) { handlers_.insert(code, handler); }
    void receive(const GameMessage& message);

private:
    void sever() override;

    rt::Ref<GameSocket> socket_ = make<GameSocket>();
    QMultiHash<int, Handler> handlers_;
};

} // namespace standin::client
