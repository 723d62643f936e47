#pragma once

#include "standin/protocol/GameMessage.h"
#include "standin/server/core/Accounts.h"
#include "standin/server/core/Conversation.h"

#include <memory>
#include <vector>

namespace standin {

/// The game's TCP port. It checks logins, answers echoes, and can lose its connections in every way that the
/// launcher has to cope with.
class GameSocket {
public:
    explicit GameSocket(Accounts& accounts) : accounts_(accounts) {}

    std::unique_ptr<Conversation> accept(Peer peer);

    int openConnections() const { return int(open_.size()); }
    int acceptedLogins() const { return acceptedLogins_; }

    /// Closes every connection without a word.
    void cut();
    /// Tells every client that its account was opened elsewhere, and closes its connection.
    void kick();
    /// Leaves the present connections open, but deaf from now on.
    void stall();

private:
    class Connection;

    void logIn(Connection& connection, const GameMessage& login);

    Accounts& accounts_;
    std::vector<Connection*> open_;
    int acceptedLogins_ = 0;
};

} // namespace standin
