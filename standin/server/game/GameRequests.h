#pragma once

#include "standin/server/core/Accounts.h"
#include "standin/server/core/Addresses.h"
#include "standin/server/core/Http.h"
#include "standin/server/game/GameLogin.h"

#include <QString>

#include <optional>

namespace standin {

/// What the game loader asks of the game server over HTTP: the configuration, the login and a new character.
class GameRequests {
public:
    GameRequests(const Addresses& addresses, Accounts& accounts)
        : addresses_(addresses), accounts_(accounts), login_(addresses, accounts) {}

    /// Nothing when the request is not for the game server.
    std::optional<Response> answer(const Request& request);

    /// The text of config.xml.
    QString config() const;

private:
    Response selectList(const Request& request);
    Response createCharacter(const Request& request);
    Response saveNoviceStep(const Request& request);
    Account* sender(const Request& request);

    const Addresses& addresses_;
    Accounts& accounts_;
    GameLogin login_;
};

} // namespace standin
