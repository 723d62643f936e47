#pragma once

#include "gameloader/Downloads.h"
#include "gameloader/UserInfo.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"

#include <set>

namespace gameloader {

/// Fetches the game client in the background while a new player creates a character. A singleton.
class LoginPreload final : public rt::Object {
public:
    void setup(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo);
    /// Starts once the checksum list is in; with `fromRegister`, the creation screen's own files go first.
    void load(bool fromRegister = true);
    void dispose();

private:
    enum class Set { Creation, Normal, Further };

    void sever() override { dispose(); }

    void loadCreationSet();
    void loadNormalSet();
    void startClient();
    void loadFurtherSet();
    /// Calls `next` when every file has come in or failed. Does nothing for a set that was started before.
    void loadSet(Set set, const std::vector<GameFile>& files, void (LoginPreload::*next)());
    void onFileLoaded();

    rt::Ref<rt::Xml> config_;
    rt::Ref<UserInfo> userInfo_;
    std::set<Set> started_;
    rt::Callback<void()> onSetComplete_;
    std::size_t filesLeft_ = 0;
};

} // namespace gameloader
