#pragma once

#include "gameloader/UserInfo.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Stage.h"

namespace gameloader {

/// Runs character creation, from the download of its files to the start of the game client. It keeps itself
/// alive that long: `make<RegisterLuncher>()->lunch(...)`.
class RegisterLuncher final : public rt::Object {
public:
    void lunch(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo, rt::Stage& stage,
               bool showRegisterLoading = false, rt::Callback<void()> callback = {});
};

} // namespace gameloader
