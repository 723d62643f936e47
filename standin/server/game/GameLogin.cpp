/*
 * Checks an encrypted login in stages: site, ciphertext, account and key, refusal, and last the
 * queue. A failed stage answers at once with its message, and only a login that passes them all
 * learns the game socket's host and port. The counts in posts_ carry a waiting login from one post
 * to the next.
 */
#include "standin/server/game/GameLogin.h"

#include "standin/server/core/Bytes.h"
#include "standin/server/game/GameConfig.h"

#include <QList>
#include <QUrl>

#include <algorithm>

namespace standin {
namespace {

constexpr int WAIT_NOT_KNOWN_YET = -2;
constexpr int WAIT_PER_PLACE_MS = 5000;

/// The pieces of the login's plaintext, which "|" separates.
enum Piece { User, LoginKey, TemporaryPassword, UserId, PieceCount };

Response notAdmitted(const QString& message) {
    return Response::xml(xmlElement("Result", {{"value", "false"}, {"message", message}, {"userId", "0"}}));
}

} // namespace

Response GameLogin::answer(const Request& request) {
    if (std::ranges::count(SITES, request.field("site")) == 0)
        return notAdmitted("Parameter Site Data Error");

    const auto plaintext = cipher_.decrypt(QByteArray::fromBase64(request.field("p").toLatin1()));
    // A failed decryption becomes an empty array, which cannot yield four pieces, so it gets the
    // same answer as malformed plaintext.
    const QList<QByteArray> pieces = plaintext.value_or(QByteArray()).split('|');
    if (pieces.size() != PieceCount)
        return notAdmitted("Parameter P Data Error");

    Account* account = accounts_.named(QUrl::fromPercentEncoding(pieces[User]));
    // An id of 0, which toInt also gives for text that is no number, skips the comparison with the
    // account's id.
    const int userId = pieces[UserId].toInt();
    if (!account || account->loginKey != pieces[LoginKey] || (userId != 0 && userId != account->id))
        return notAdmitted("Login Invalidation");
    if (!account->refusal.isEmpty())
        return notAdmitted(account->refusal);
    return queueOrAdmit(*account, md5(pieces[TemporaryPassword]));
}

Response GameLogin::queueOrAdmit(Account& account, const QString& gameKey) {
    // A new key starts at 0. With queuePosition 2 the first post gets "2|-2|2", the second
    // "1|5000|2", and the third is admitted.
    const int earlierPosts = posts_[gameKey]++;
    if (const int position = account.queuePosition - earlierPosts; position > 0) {
        const int wait = earlierPosts == 0 ? WAIT_NOT_KNOWN_YET : position * WAIT_PER_PLACE_MS;
        return notAdmitted(QString("%1|%2|%3").arg(position).arg(wait).arg(account.queuePosition));
    }
    // With its count gone, a later login under the same key queues from the start.
    posts_.remove(gameKey);
    account.gameKey = gameKey;
    return Response::xml(xmlElement("Result", {{"value", "true"},
                                               {"message", "Login Succeed"},
                                               {"userId", QString::number(account.id)},
                                               {"Address", addresses_.host()},
                                               {"Port", QString::number(addresses_.gamePort)}}));
}

} // namespace standin
