/*
 * Makes and checks tokens of the form nonce, dash, signature. To find a token's owner, the
 * signature is computed again for each account with the token's own nonce.
 */
#include "standin/server/web/Sessions.h"

#include "standin/server/core/Bytes.h"

#include <QMessageAuthenticationCode>

namespace standin {

QString Sessions::open(const Account& account) const {
    return signedToken(account, randomDigits());
}

const Account* Sessions::owner(const QString& token) const {
    // A closed token's signature still matches, so this check has to come first.
    if (closed_.contains(token))
        return nullptr;
    for (const Account& account : accounts_.all()) {
        if (token == signedToken(account, token.section('-', 0, 0)))
            return &account;
    }
    return nullptr;
}

// The password is the HMAC key and the generation is signed too, so a change to either invalidates
// earlier tokens.
QString Sessions::signedToken(const Account& account, const QString& nonce) const {
    const QString claim = QString("%1 %2 %3").arg(account.id).arg(generation_).arg(nonce);
    const QByteArray signature = QMessageAuthenticationCode::hash(claim.toUtf8(), account.password.toUtf8(),
                                                                  QCryptographicHash::Sha256);
    return nonce + '-' + signature.toHex();
}

} // namespace standin
