/*
 * Keeps the demo players in memory and looks them up by user name, by id and game key, or by
 * character. The lookups share one search that gives null when nothing matches. They return
 * pointers into the list itself, so what a caller changes there is seen by later lookups.
 */
#include "standin/server/core/Accounts.h"

#include "standin/server/core/Bytes.h"

#include <algorithm>

namespace standin {

Accounts::Accounts()
    : accounts_{{.id = 1001,
                 .user = demo::ACTIVE,
                 .displayName = "Ana",
                 .description = "goes straight into the game",
                 .character = "Anariel"},
                {.id = 1002,
                 .user = demo::QUEUED,
                 .displayName = "Bruno",
                 .description = "waits in the login queue",
                 .character = "Brunhold",
                 .queuePosition = 2},
                {.id = 1003,
                 .user = demo::WITHOUT_CHARACTER,
                 .displayName = "Clara",
                 .description = "has no character yet"}} {
    for (Account& account : accounts_) {
        account.password = demo::PASSWORD;
        // Drawn anew for each account whenever an Accounts is made, so login keys differ from one
        // run to the next.
        account.loginKey = randomDigits();
    }
}

template <class Predicate>
Account* Accounts::find(Predicate matches) {
    const auto found = std::ranges::find_if(accounts_, matches);
    return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::named(const QString& user) {
    return find([&](const Account& account) { return account.user.compare(user, Qt::CaseInsensitive) == 0; });
}

Account* Accounts::loggedIn(int id, const QString& gameKey) {
    // An account's game key is empty at first, so without this check an empty key would match such
    // an account by its id alone.
    if (gameKey.isEmpty())
        return nullptr;
    return find([&](const Account& account) { return account.id == id && account.gameKey == gameKey; });
}

// An empty name equals that of an account without a character, so at the start it finds 1003 and
// not null.
Account* Accounts::withCharacter(const QString& character) {
    return find([&](const Account& account) {
        return account.character.compare(character, Qt::CaseInsensitive) == 0;
    });
}

} // namespace standin
