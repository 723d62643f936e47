/*
 * Turns a login result code into the English text for the player, by a table that is built at the
 * first call and kept from then on.
 */
#include "gameloader/LoginResultValue.h"

#include <QHash>

namespace gameloader {

QString LoginResultValue::getTipMessageByType(const QString& type) {
    // The keys are compared by their characters, so case and spaces count. Several codes share
    // "Server Busy", which means that the shown text does not tell which code came in.
    static const QHash<QString, QString> texts{
        {LOGIN_FAILED, "Server Busy"},
        {USER_IS_FORBID, "This account is banned."},
        {LOGIN_SUCCEED, "Login Successful"},
        {DATA_UPDATE_ERROR, "Server Busy"},
        {LOGIN_INVALIDATION, "Login Failed"},
        {PARAMETER_P_DATA_ERROR, "Server Busy"},
        {PARAMETER_SITE_DATA_ERROR, "Site Parameter Error"},
        {LOGIN_SUCCEED_NO_VISUALIZE, "Server Busy"},
        {LOGIN_CLOSE, "Login Port Closed"},
        {LOGINWAITE_MAX, "Server Full"},
        {CLIENT_EXCEPTION, "A client error has occurred. Please wait 2 minutes and log in again."},
        {CLIENT_EXCEPTION2,
         "Your account is under anti-plugin suspension, please wait 30 minutes and log in again."},
        {P_FILTER, "This IP address is banned."},
        {CHECK_CODE_FAIL_2, "Your account is under anti-bot suspension, please login again in 5 minutes. If "
                            "you are caught using a bot again, you will be banned for 15 minutes."},
        {CHECK_CODE_FAIL_3, "Your account is under anti-bot suspension, please login again in 15 minutes. If "
                            "you are caught using a bot again, you will be banned for 30 minutes."},
        {CHECK_CODE_FAIL_4, "Your account is under anti-bot suspension, please login again in 30 minutes."},
    };
    // The second argument is the fallback: "Check Code Failed 1" has no entry and comes back
    // unchanged, as does a message the server words itself.
    return texts.value(type, type);
}

} // namespace gameloader
