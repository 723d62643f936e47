#pragma once

#include "gameloader/UserInfo.h"
#include "runtime/core/Callback.h"

/// Asking the game server for a new character.
namespace gameloader {

struct CreationAnswer {
    bool created = false;
    /// Why not. Empty when no answer came, or none that could be read.
    QString message;
};

/// `roleIndex` is that of a RoleItem.
void loadRegister(const UserInfo& userInfo, const QString& nickName, int roleIndex,
                  const rt::Callback<void(const CreationAnswer&)>& onAnswer);

} // namespace gameloader
