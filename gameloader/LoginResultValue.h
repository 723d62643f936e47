/*
 * Names the codes as texts and declares the lookup that puts them into words for the player; the
 * codes serve as the keys of its table.
 */
#pragma once

#include "runtime/core/Object.h"

namespace gameloader {

/// The result codes of the game server's login.
class LoginResultValue final : public rt::Object {
public:
    // The texts are matched exactly, so they must stay as the server sends them, capitals
    // included. A changed letter would not fail: the lookup would miss, and the player would see
    // the raw code.
    static constexpr const char* LOGIN_FAILED = "Login Failed";
    static constexpr const char* USER_IS_FORBID = "User IS Forbid";
    static constexpr const char* LOGIN_SUCCEED = "Login Succeed";
    static constexpr const char* DATA_UPDATE_ERROR = "Data Update Error";
    static constexpr const char* LOGIN_INVALIDATION = "Login Invalidation";
    static constexpr const char* PARAMETER_P_DATA_ERROR = "Parameter P Data Error";
    static constexpr const char* PARAMETER_SITE_DATA_ERROR = "Parameter Site Data Error";
    static constexpr const char* LOGIN_SUCCEED_NO_VISUALIZE = "Login Succeed No Visualize";
    static constexpr const char* LOGIN_CLOSE = "Login Enter Is Close";
    static constexpr const char* LOGINWAITE_MAX = "Login Max";
    static constexpr const char* CLIENT_EXCEPTION = "Client Exception";
    static constexpr const char* CLIENT_EXCEPTION2 = "Client Plug Exception";
    // The space at the end belongs to the code; without it the lookup would not match.
    static constexpr const char* P_FILTER = "Ip Is Forbid ";
    // The one code here without an entry in the table, so the player sees this very text.
    static constexpr const char* CHECK_CODE_FAIL_1 = "Check Code Failed 1";
    static constexpr const char* CHECK_CODE_FAIL_2 = "Check Code Failed 2";
    static constexpr const char* CHECK_CODE_FAIL_3 = "Check Code Failed 3";
    static constexpr const char* CHECK_CODE_FAIL_4 = "Check Code Failed 4";

    /// What to tell the player. A code without a text of its own is shown as it is.
    static QString getTipMessageByType(const QString& type);
};

} // namespace gameloader
