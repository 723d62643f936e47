#pragma once

#include "gameloader/UserInfo.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

namespace gameloader {

/// The milestones of a new player's progress, and its saving on the game server.
class NewbieSPHelper final : public rt::Object {
public:
    static constexpr int NEWBIE_SELECT_ROLE = 15000;
    static constexpr int NEWBIE_START_CAMPAIGN = 16000;
    static constexpr int NEWBIE_GOTOCASTLE = 19000;

    NewbieSPHelper() = delete;

    /// Writes the value into the record and posts it. `callback` gets the event that ended the request: its
    /// completion, or its error.
    static void saveNoviceProcess(UserInfo& userInfo, int noviceProcess,
                                  const rt::Callback<void(rt::Event&)>& callback = {});

    static bool checkIsEnterSP(int noviceProcess) { return noviceProcess < NEWBIE_SELECT_ROLE; }
    static bool checkIsEnterSelectRole(int noviceProcess) { return noviceProcess == NEWBIE_SELECT_ROLE; }
};

} // namespace gameloader
