#pragma once

#include <QByteArray>

#include <functional>

namespace standin {

/// The client's end of a TCP connection. Neither function calls back before it returns.
struct Peer {
    std::function<void(const QByteArray&)> send;
    std::function<void()> close;
};

/// The server's side of one TCP connection. Whatever carries the bytes destroys it when the connection ends.
class Conversation {
public:
    virtual ~Conversation() = default;

    virtual void receive(const QByteArray& bytes) = 0;
};

} // namespace standin
