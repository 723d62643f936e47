#pragma once

#include "BuildSettings.h"
#include "gameloader/UserInfo.h"

namespace gameloader {

/// Tells the hosting page and the player's portal of a new character. A singleton. Neither is waited for, and
/// their failures change nothing.
class CreationNotices final : public rt::Object {
public:
    /// The portal's assist host, with "{}" in place of its number. While it is empty the portal is not told.
    QString assistHost = build::ASSIST_HOST;

    void announce(const UserInfo& userInfo);

private:
    void tellPage(const UserInfo& userInfo) const;
    void tellPortal(const UserInfo& userInfo);
};

} // namespace gameloader
