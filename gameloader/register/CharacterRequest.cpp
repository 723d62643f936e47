/*
 * Sends a new character's name and looks to the game server through the shared load queue, and
 * turns whatever comes back into a `CreationAnswer`. Sex and icon are both derived from the role
 * index. A refusal and an unreadable answer reach the same callback, each with `created` false.
 */
#include "gameloader/register/CharacterRequest.h"

#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/data/LoaderPriority.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/manager/DesktopManager.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Random.h"

namespace gameloader {

using framework::LoaderInfo;

namespace {

constexpr int camp = 1;
/// The values of `type` with which the server reports a character as created.
constexpr std::array createdTypes{0, 3};

// Roles count from 1 and the array from 0, so role 4 gets icon 6. An index outside 1 to 6 gives 0
// instead of an exception.
int iconOf(int roleIndex) {
    constexpr std::array icons{1, 4, 3, 6, 2, 5};
    return roleIndex >= 1 && roleIndex <= std::ssize(icons) ? icons.at(roleIndex - 1) : 0;
}

// Odd roles give 1 and even ones 0.
int sexOf(int roleIndex) {
    return roleIndex % 2 == 0 ? 0 : 1;
}

CreationAnswer readAnswer(const QByteArray& content) {
    try {
        const auto root = rt::Xml::parseUtf8(content);
        const int type = rt::Value(root->attribute("type")).toInt();
        // Both conditions must hold: a value of "true" with type 1 is still a refusal, and its
        // message is passed on.
        return {.created = root->attribute("value") == u"true" && std::ranges::count(createdTypes, type) > 0,
                .message = root->attribute("message")};
    } catch (const rt::Error&) {
        // Content that cannot be parsed gives the default answer, which is not created and has no
        // message.
        return {};
    }
}

} // namespace

void loadRegister(const UserInfo& userInfo, const QString& nickName, int roleIndex,
                  const rt::Callback<void(const CreationAnswer&)>& onAnswer) {
    const QString url = userInfo.singleton<framework::ComponentSetting>().REQUEST_PATH + "visualizeregister";
    // The random number travels as a field and not as part of `url`, so the address stays the same
    // from one attempt to the next and `forget` finds it.
    const rt::FormFields fields{{"client", userInfo.singleton<DesktopManager>().isDesktop()},
                                {"userid", userInfo.userId},
                                {"username", userInfo.user},
                                {"playfb", userInfo.playfb},
                                {"nickname", nickName},
                                {"sex", sexOf(roleIndex)},
                                {"camp", camp},
                                {"icon", iconOf(roleIndex)},
                                {"site", userInfo.site},
                                {"key", userInfo.key},
                                {"ran", userInfo.service<rt::Random>().next()}};
    const auto onComplete = [onAnswer](LoaderInfo&, const rt::Value& content) {
        onAnswer(readAnswer(content.toBytes()));
    };

    auto& queue = userInfo.singleton<framework::LoaderManagerII>();
    // After one outage the queue would take the address for missing, and never ask again.
    queue.forget(url);
    // The lambda belongs to no object, so the receiver of `onAnswer` stands in as the listener's
    // receiver.
    queue.load(url, LoaderInfo::TEXT_LOADER, framework::LoaderPriority::Priority_8,
               {onAnswer.receiver().get(), onComplete}, {.urlArgs = fields});
}

} // namespace gameloader
