/*
 * Reports a new character in two places: to the page around the game, and, for the players of one
 * portal, to an assist host whose number is read from the site id. The page is told first, so
 * trouble with the portal cannot hold that back.
 */
#include "gameloader/register/CreationNotices.h"

#include "gameloader/StartFailure.h"
#include "gameloader/manager/ExternalInterfaceManager.h"
#include "runtime/core/Random.h"
#include "runtime/device/PageBridge.h"
#include "runtime/net/HttpLoader.h"

namespace gameloader {

namespace {

/// Its site ids are this word, "_" and the number of an assist host.
constexpr char notifiedPortal[] = "lurden";
constexpr int characterCreated = 4;

} // namespace

void CreationNotices::announce(const UserInfo& userInfo) {
    tellPage(userInfo);
    try {
        tellPortal(userInfo);
    } catch (const rt::Error&) {
        // The player enters the game whether or not the portal hears of it.
    }
}

void CreationNotices::tellPage(const UserInfo& userInfo) const {
    singleton<ExternalInterfaceManager>().setFirstLeave(userInfo.site, userInfo.user);
    service<rt::PageBridge>().callPage("CompleteRegistration", {userInfo.site});
}

void CreationNotices::tellPortal(const UserInfo& userInfo) {
    // `split` gives at least one piece even for an empty id. With "lurden_7" the "{}" in
    // `assistHost` becomes 7.
    const QStringList pieces = userInfo.site.split(u'_');
    if (pieces.first() != notifiedPortal || assistHost.isEmpty())
        return;
    const QString host = rt::format(assistHost, rt::Value(pieces.value(1)).toInt());

    const auto loader = make<rt::HttpLoader>();
    // The empty listener absorbs a failure that arrives later, when the `try` in `announce` has
    // long been left.
    onRequestFailure(*loader, {this, [] {}});
    loader->load({.url = rt::format("http://{}/playerNotify", host),
                  .fields = {{"username", userInfo.user},
                             {"site", userInfo.site},
                             {"type", characterCreated},
                             {"rnd", service<rt::Random>().next()}}});
}

} // namespace gameloader
