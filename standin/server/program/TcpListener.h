#pragma once

#include "standin/server/core/Conversation.h"

#include <QTcpServer>

#include <functional>
#include <memory>

namespace standin {

/// A free TCP port on the loopback interface, which holds one conversation for each connection.
class TcpListener {
public:
    using Accept = std::function<std::unique_ptr<Conversation>(Peer)>;

    TcpListener();

    int port() const { return listener_.serverPort(); }
    void serve(Accept accept);

private:
    QTcpServer listener_;
};

} // namespace standin
