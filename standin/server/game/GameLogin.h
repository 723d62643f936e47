#pragma once

#include "standin/server/core/Accounts.h"
#include "standin/server/core/Addresses.h"
#include "standin/server/core/Http.h"
#include "standin/server/game/LoginCipher.h"

#include <QHash>
#include <QString>

namespace standin {

/// Decrypts and checks the game's login, and lets it wait in the queue.
class GameLogin {
public:
    GameLogin(const Addresses& addresses, Accounts& accounts) : addresses_(addresses), accounts_(accounts) {}

    Response answer(const Request& request);

    const LoginCipher& cipher() const { return cipher_; }

private:
    Response queueOrAdmit(Account& account, const QString& gameKey);

    const Addresses& addresses_;
    Accounts& accounts_;
    LoginCipher cipher_;
    /// How often each waiting login has been posted, by its game key.
    QHash<QString, int> posts_;
};

} // namespace standin
