/*
 * Signs the player in by two requests. The select list tells whether the account is active and
 * which id it has, and both must be known before the login text is built and encrypted. A
 * `LoginQueue` then sends the login and reports either an answer or a refusal, a place in the
 * queue or another message. An answer is written into the shared configuration before the
 * hand-over starts, because the client gets its server from there.
 */
#include "framework/ui/ComponentSetting.h"
#include "gameloader/Loading.h"
#include "gameloader/LoginPreload.h"
#include "gameloader/LoginResultValue.h"
#include "gameloader/StartFailure.h"
#include "gameloader/loading/SmallLoading.h"
#include "gameloader/manager/DesktopManager.h"
#include "gameloader/utils/CrytoUtils.h"
#include "runtime/core/Random.h"
#include "runtime/net/SocketPolicy.h"

namespace gameloader {

using framework::ComponentSetting;

namespace {

/// The sites whose page wants to hear every answer of the login.
constexpr const char* portalPrefix = "tolvex";

/// The escaping that the game server undoes in the user name.
QString myUrlEncode(const QString& text) {
    // "a b~" becomes "a%20b%7E", while "@", "*", "+" and "/" stay as they are. A "|" in the name
    // becomes "%7C", so it cannot be mistaken for a separator of the login text.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("@*+/", "~"));
}

} // namespace

void Loading::loadSelectList() {
    const auto request = make<rt::HttpLoader>();
    request->addEventListener(rt::Event::COMPLETE, {this, &Loading::onSelectListLoaded});
    onRequestFailure(*request, {this, &Loading::onSelectListFailed});
    request->load({.url = singleton<ComponentSetting>().REQUEST_PATH + "loginselectlist",
                   .fields = {{"username", userInfo_->user},
                              {"site", userInfo_->site},
                              {"rnd", service<rt::Random>().next()}}});
}

void Loading::onSelectListLoaded(rt::Event& event) {
    const rt::StackFrame frame("Loading/onSelectListLoaded");
    const rt::Ref<rt::Xml> answer = rt::Xml::parse(event.targetAs<rt::HttpLoader>()->text());
    // An answer without an item leaves `isActive` and `userId` as they were, and the login goes on
    // all the same.
    if (const rt::Ref<rt::Xml> item = answer->descendant("Item")) {
        userInfo_->isActive = item->attribute("Active") == "true";
        userInfo_->userId = rt::toInt(rt::toNumber(item->attribute("ID")));
    }
    loadLogin();
}

void Loading::onSelectListFailed() {
    const rt::StackFrame frame("Loading/onSelectListFailed");
    throwStartFailure(*this, "Load selectList fail! Please try again later!");
}

void Loading::loadLogin() {
    const UserInfo& info = *userInfo_;
    // The order of the four parts is fixed by the format: name "ann", password "pw", temporary
    // password 42 and id 7 give "ann|pw|42|7". Only the name is escaped.
    const QString plaintext =
        rt::format("{}|{}|{}|{}", myUrlEncode(info.user), info.password, info.tempPassword, info.userId);
    // The key is there because `setRSAKey` must succeed before the select list is requested.
    const QString p = CrytoUtils::rsaEncry4(*info.RSAkey, plaintext.toUtf8());
    const rt::FormFields fields{{"p", p},
                                {"site", info.site},
                                {"playfb", info.playfb},
                                {"p2", info.p2},
                                {"client", singleton<DesktopManager>().isDesktop()}};
    // A page script turns a missing value into the text "undefined", so that counts as empty too.
    const bool hasP2 = !info.p2.isEmpty() && info.p2 != "undefined";
    const QString address = singleton<ComponentSetting>().REQUEST_PATH + (hasP2 ? "login2" : "login");

    // A portal's queue also gets the site and the encrypted text.
    loginQueue_ = info.site.startsWith(portalPrefix) ? make<LoginQueue>(address, fields, info.site, p)
                                                     : make<LoginQueue>(address, fields);
    // Both callbacks are set before the loading starts, so that no result can come without a
    // receiver.
    loginQueue_->backCall = {this, &Loading::onLoggedIn};
    loginQueue_->errorCall = {this, &Loading::showError};
    loginQueue_->load();
}

void Loading::showError(const QString& value, int type, int time, int count, int total) {
    const QString text = LoginResultValue::getTipMessageByType(value);
    // Only a refusal leads away from the screen. A queued player sees the place in the queue
    // updated, and any other type just changes the message line.
    if (type == LoginQueue::refused) {
        redirect(text + "，Redirecting to login screen in 3 seconds...");
    } else if (type == LoginQueue::queued) {
        // The view is made at the first queue report and reused for the later ones, until the
        // login succeeds.
        if (!queueView_)
            queueView_ = make<LoginQueueView>(service<rt::Stage>());
        queueView_->update(time, count, total);
    } else {
        messageLine_->setText(text);
    }
}

void Loading::onLoggedIn(const rt::Xml& answer) {
    // The member is emptied before the view is disposed of, so nothing can reach a disposed view
    // through it.
    if (queueView_)
        std::exchange(queueView_, nullptr)->dispose();
    // The login's id replaces the one from the select list.
    userInfo_->userId = rt::toInt(rt::toNumber(answer.attribute("userId")));
    // `config_` is shared by reference, so the preload and both launchers find the assigned server
    // in it. Without the element there is nothing to fill in, and the login still goes on.
    if (const rt::Ref<rt::Xml> gameServer = config_->child("SocktPath")) {
        gameServer->setAttribute("value", answer.attribute("Address"));
        gameServer->setAttribute("SocketPort", answer.attribute("Port"));
    }
    rt::loadSocketPolicy(*this, answer.attribute("Address"));
    singleton<SmallLoading>().show(true);
    // This only hands over the data; the files are not fetched before `load` is called.
    singleton<LoginPreload>().setup(config_, userInfo_);
    setupMD5();
}

} // namespace gameloader
