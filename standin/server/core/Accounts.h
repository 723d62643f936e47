#pragma once

#include <QString>

#include <vector>

namespace standin {

/// The user names of the demo accounts, and the password that they share.
namespace demo {
inline constexpr char ACTIVE[] = "ana";
inline constexpr char QUEUED[] = "bruno";
inline constexpr char WITHOUT_CHARACTER[] = "clara";
inline constexpr char PASSWORD[] = "demo1234";
} // namespace demo

struct Account {
    int id = 0;
    QString user;
    QString password;
    QString displayName;
    QString description;
    /// The character's name. An account without one is not active.
    QString character;
    /// Where in the login queue the account starts. Each post of the login moves it up by one.
    int queuePosition = 0;
    /// When set, the result code with which the game login is refused.
    QString refusal;

    /// The ticket's `key`, which the game login must bring.
    QString loginKey;
    /// The digest of the last login's temporary password, which the game's later requests must bring.
    QString gameKey;
    /// The last novice step that was saved, or -1.
    int noviceProcess = -1;
};

/// The players that the server knows.
class Accounts {
public:
    Accounts();

    const std::vector<Account>& all() const { return accounts_; }

    /// User names match in any letter case.
    Account* named(const QString& user);
    /// The account with that id, provided that `gameKey` is that of its last game login.
    Account* loggedIn(int id, const QString& gameKey);
    Account* withCharacter(const QString& character);

private:
    template <class Predicate>
    Account* find(Predicate matches);

    std::vector<Account> accounts_;
};

} // namespace standin
