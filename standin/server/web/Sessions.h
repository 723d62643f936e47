#pragma once

#include "standin/server/core/Accounts.h"

#include <QSet>
#include <QString>

namespace standin {

/// The web service's session tokens. They are signed rather than remembered, so that a sign-in which the app
/// has stored is still good when the server is started again.
class Sessions {
public:
    explicit Sessions(const Accounts& accounts) : accounts_(accounts) {}

    QString open(const Account& account) const;
    void close(const QString& token) { closed_.insert(token); }
    /// Ends every session that has been opened so far.
    void expireAll() { ++generation_; }

    /// Null unless the token is that of an open session.
    const Account* owner(const QString& token) const;

private:
    QString signedToken(const Account& account, const QString& nonce) const;

    const Accounts& accounts_;
    QSet<QString> closed_;
    int generation_ = 0;
};

} // namespace standin
