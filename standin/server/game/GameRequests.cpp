/*
 * Routes the game's HTTP requests by method and path, and returns nullopt for the rest so that the
 * caller can try another handler. Logins go to GameLogin, whose cipher also supplies the key in
 * the configuration, so the two fit together. Creating a character and saving a novice step both
 * look up the logged-in sender first and then write into that Account.
 */
#include "standin/server/game/GameRequests.h"

#include "standin/server/game/GameConfig.h"
#include "standin/server/resources/Texts.h"

namespace standin {
namespace {

constexpr qsizetype MAX_NAME_LENGTH = 12;
constexpr int ROLES_PER_SEX = 3;
constexpr char NOT_LOGGED_IN[] = "Please log in again.";

// The configuration announces the same prefix to the game as REQUEST_PATH.
QString pathOf(const QString& name) {
    return paths::REQUESTS + name;
}

Response done() {
    return Response::xml(xmlElement("Result", {{"value", "true"}, {"type", "0"}}));
}

Response refused(const QString& message) {
    return Response::xml(xmlElement("Result", {{"value", "false"}, {"message", message}}));
}

/// The icons 1 to 3 are those of sex 1, and 4 to 6 those of sex 0.
bool namesRole(const Request& request) {
    // A missing or non-numeric icon becomes 0 and fails the range check. Icon 3 needs sex "1",
    // icon 4 needs sex "0", and 7 is out of range.
    const int icon = request.field("icon").toInt();
    return icon >= 1 && icon <= 2 * ROLES_PER_SEX && request.field("camp") == "1" &&
           request.field("sex") == (icon <= ROLES_PER_SEX ? "1" : "0");
}

} // namespace

std::optional<Response> GameRequests::answer(const Request& request) {
    if (request.is("GET", paths::CONFIG))
        return Response::xml(config());
    // The launcher's start-up probe also asks right under the base address.
    if (request.is("GET", pathOf("loginselectlist")) || request.is("GET", "/loginselectlist"))
        return selectList(request);
    if (request.is("POST", pathOf("login")) || request.is("POST", pathOf("login2")))
        return login_.answer(request);
    if (request.is("GET", pathOf("visualizeregister")))
        return createCharacter(request);
    if (request.is("POST", pathOf("updateplayernovice")))
        return saveNoviceStep(request);
    if (request.is("GET", pathOf("logReuest")) || request.is("GET", "/playerNotify"))
        return done();
    return std::nullopt;
}

QString GameRequests::config() const {
    return gameConfig(addresses_, login_.cipher());
}

Response GameRequests::selectList(const Request& request) {
    QString items;
    // An unknown user name still gets the value "true", but without an Item. For a known one,
    // Active tells whether the account has a character.
    if (const Account* account = accounts_.named(request.field("username"))) {
        items = xmlElement("Item", {{"ID", QString::number(account->id)},
                                    {"Active", account->character.isEmpty() ? "false" : "true"}});
    }
    return Response::xml(xmlElement("Result", {{"value", "true"}}, items));
}

Response GameRequests::createCharacter(const Request& request) {
    Account* account = sender(request);
    // The id with its key and the user name must lead to the same Account, so one account's key
    // cannot create a character for another.
    if (!account || account != accounts_.named(request.field("username")))
        return refused(NOT_LOGGED_IN);
    if (!namesRole(request))
        return refused("There is no such role.");

    const QString name = request.field("nickname");
    // The size counts UTF-16 units, so a character outside the basic plane uses up two of the
    // twelve.
    if (name.isEmpty() || name.size() > MAX_NAME_LENGTH || isForbiddenName(name))
        return refused("That name is not allowed.");
    // A request that is repeated because its answer was lost succeeds again.
    if (account->character == name)
        return done();
    if (!account->character.isEmpty())
        return refused("This account has a character already.");
    // This has to follow the check for a repeated request, because the account's own name would
    // count as taken here.
    if (accounts_.withCharacter(name))
        return refused("That name is taken.");
    account->character = name;
    return done();
}

Response GameRequests::saveNoviceStep(const Request& request) {
    Account* account = sender(request);
    if (!account)
        return refused(NOT_LOGGED_IN);
    if (request.field("op") != "1" || account->character.isEmpty())
        return refused("There is nothing to save.");
    // Text that is not a number is stored as 0.
    account->noviceProcess = request.field("noviceprocess").toInt();
    return done();
}

// The result is null when no login matches, and callers must test it before use. A missing user id
// is looked up as 0.
Account* GameRequests::sender(const Request& request) {
    return accounts_.loggedIn(request.field("userid").toInt(), request.field("key"));
}

} // namespace standin
