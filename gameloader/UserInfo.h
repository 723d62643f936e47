#pragma once

#include "runtime/codec/RsaKey.h"
#include "runtime/core/Dictionary.h"

namespace gameloader {

/// Who is playing. One record is shared by the loader and the game client, which reaches its fields by name
/// and may add others.
class UserInfo final : public rt::Object {
public:
    QString site;
    QString user;
    /// The account's login key, as the launcher handed it over.
    QString password;
    int userId = 0;
    QString playfb;
    QString p2;
    QString rid;
    QString sid;
    /// Drawn at each start; it travels only inside the encrypted login.
    QString tempPassword;
    /// The digest of `tempPassword`, which later requests send with the user id.
    QString key;
    rt::Ref<rt::RsaKey> RSAkey;
    /// False while the account has no character.
    bool isActive = false;
    int noviceProcess = 0;
    /// Set by the game client.
    bool isSkipNewbie = false;

private:
    std::optional<rt::Value> dynamicMember(const QString& name) override;
    bool setDynamicMember(const QString& name, const rt::Value& value) override;
    void sever() override { others_.clear(); }

    rt::Dictionary::Entries others_;
};

} // namespace gameloader
