/*
 * Records how far a new player has come, first in the user record and then by a POST to the game
 * server. The call returns without waiting for the request; a caller that has to act on its end
 * passes a callback, which is attached before loading starts.
 */
#include "gameloader/newbie/NewbieSPHelper.h"

#include "framework/ui/ComponentSetting.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/StartFailure.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Random.h"
#include "runtime/net/HttpLoader.h"

namespace gameloader {

namespace {

constexpr int saveOperation = 1;

const auto registration =
    rt::defineClass<NewbieSPHelper>(codeUnit, "newbie.NewbieSPHelper")
        .constant("NEWBIE_SELECT_ROLE", NewbieSPHelper::NEWBIE_SELECT_ROLE)
        .constant("NEWBIE_START_CAMPAIGN", NewbieSPHelper::NEWBIE_START_CAMPAIGN)
        .constant("NEWBIE_GOTOCASTLE", NewbieSPHelper::NEWBIE_GOTOCASTLE)
        .staticMethod("saveNoviceProcess", &NewbieSPHelper::saveNoviceProcess)
        .staticMethod("checkIsEnterSP", &NewbieSPHelper::checkIsEnterSP)
        .staticMethod("checkIsEnterSelectRole", &NewbieSPHelper::checkIsEnterSelectRole);

} // namespace

void NewbieSPHelper::saveNoviceProcess(UserInfo& userInfo, int noviceProcess,
                                       const rt::Callback<void(rt::Event&)>& callback) {
    // The record changes before the server has answered and keeps the value when the request
    // fails. The field posted below is read back from it.
    userInfo.noviceProcess = noviceProcess;

    const auto loader = userInfo.make<rt::HttpLoader>();
    if (callback) {
        // The loader is its own listener's receiver, so the callback lives just as long as the request.
        const rt::Listener onEnd{loader.get(), [callback](rt::Event& event) { callback(event); }};
        // One listener serves both ends of the request, so the callback runs after a failure as
        // well. A caller that must tell the two apart has to look at the event.
        loader->addEventListener(rt::Event::COMPLETE, onEnd);
        onRequestFailure(*loader, onEnd);
    }
    loader->load(
        {.url = userInfo.singleton<framework::ComponentSetting>().REQUEST_PATH + "updateplayernovice",
         .method = rt::HttpMethod::Post,
         .fields = {{"op", saveOperation},
                    {"userid", userInfo.userId},
                    {"noviceprocess", userInfo.noviceProcess},
                    {"key", userInfo.key},
                    {"rnd", userInfo.service<rt::Random>().next()}}});
}

} // namespace gameloader
