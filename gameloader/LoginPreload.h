#pragma once

#include "gameloader/UserInfo.h"
#include "runtime/codec/Xml.h"

namespace gameloader {

/// Fetches the game client in the background while a new player creates a character. A singleton.
class LoginPreload final : public rt::Object {
public:
    void setup(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo);
    /// Starts once the checksum list is in; with `fromRegister`, the creation screen's own files go first.
    void load(bool fromRegister = true);
    void dispose();
};

} // namespace gameloader
