/*
 * Turns requests of the game into script calls on the hosting page, and the page's callbacks into
 * events or the settings panel. Calls go through callPage, with either a function's name or the
 * text of a small function. The methods that leave the game choose their route by hasPage and
 * isDesktop. The latter relies on DesktopManager, so its checkIsDesktop has to be answered before
 * the desktop routes are taken.
 */
#include "gameloader/manager/ExternalInterfaceManager.h"

#include "framework/utils/StringUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/manager/DesktopManager.h"
#include "gameloader/manager/LanguageMgr.h"
#include "runtime/core/DefineClass.h"
#include "runtime/device/Device.h"
#include "runtime/device/Navigation.h"
#include "runtime/device/PageBridge.h"

namespace gameloader {

namespace {

using Bridge = ExternalInterfaceManager;

const auto registration =
    rt::defineClass<Bridge, rt::EventDispatcher>(codeUnit, "manager.ExternalInterfaceManager")
        .singleton("instance")
        .constant("SOUND_ON", Bridge::SOUND_ON)
        .constant("SOUND_OFF", Bridge::SOUND_OFF)
        .constant("WD_CALL_EVENT", Bridge::WD_CALL_EVENT)
        .field("obj", &Bridge::obj)
        .method("setup", &Bridge::setup)
        .method("isSafeRuntime", &Bridge::isSafeRuntime)
        .method("setSelfAdapting", &Bridge::setSelfAdapting)
        .method("setExternalInfo", &Bridge::setExternalInfo)
        .method("returnHome", &Bridge::returnHome)
        .method("refreshWebSite", &Bridge::refreshWebSite)
        .method("setFirstLeave", &Bridge::setFirstLeave)
        .method("setKesvoraEvent", &Bridge::setKesvoraEvent)
        .method("syncDesktopTime", &Bridge::syncDesktopTime)
        .method("getBrowerType", &Bridge::getBrowerType)
        .method("initNews", &Bridge::initNews)
        .method("AASRegisterPath", &Bridge::AASRegisterPath)
        .method("existGame", &Bridge::existGame)
        .method("navigateToStore", &Bridge::navigateToStore)
        .method("setFavorite", &Bridge::setFavorite)
        .method("leaveToLoginPath", &Bridge::leaveToLoginPath);

/// A string literal of the page's scripts, which the text cannot break out of.
QString scriptLiteral(QString text) {
    // Backslashes go first, or those added for quotes and line breaks would be doubled in turn:
    // a"b becomes "a\"b", outer quotes included. The two Unicode separators count as line ends in
    // older JavaScript and would end the literal too early.
    text.replace('\\', R"(\\)").replace('"', R"(\")");
    text.replace('\n', R"(\n)").replace('\r', R"(\r)");
    text.replace(QChar::LineSeparator, "\\u2028").replace(QChar::ParagraphSeparator, "\\u2029");
    return '"' + text + '"';
}

} // namespace

void ExternalInterfaceManager::setup() {
    auto& page = service<rt::PageBridge>();
    // The sound callbacks change nothing here; listeners to this dispatcher have to act on the
    // events.
    page.addCallback("SetSoundOff", {this, [this] { dispatch(SOUND_OFF); }});
    page.addCallback("SetSoundOn", {this, [this] { dispatch(SOUND_ON); }});
    page.addCallback("PopSetPanel", {this, [this] { rt::deviceOf(*this).shell().showSettingsPanel(); }});
}

void ExternalInterfaceManager::isSafeRuntime() {
    // Takes the second part between spaces: "WIN 11,2" gives "11,2", and a text without a space
    // gives an empty string.
    if (hasPage())
        callPage("isSafeRuntime", {rt::deviceOf(*this).system().facts().versionText.section(' ', 1, 1)});
}

void ExternalInterfaceManager::setSelfAdapting() {
    callPage("setSelfAdapting");
}

void ExternalInterfaceManager::setExternalInfo(const QString& title, const QString& ver) {
    callPage("SetTitleText", {title});
    callPage("SetVerText", {ver});
}

void ExternalInterfaceManager::returnHome() {
    callPage("setAllowLeave");
}

void ExternalInterfaceManager::refreshWebSite() {
    // The function's source is passed in place of a name, so the page need not define it.
    callPage("function refresh(){window.location.reload();}");
}

void ExternalInterfaceManager::setFirstLeave(const QString& site, const QString& user) {
    callPage("kesvora.sendevent", {"playercreated", site, user});
    callPage("setFirstLeave");
}

void ExternalInterfaceManager::setKesvoraEvent(const QString& site, const QString& user) {
    callPage("kesvora.sendevent", {"entergame", site, user});
}

void ExternalInterfaceManager::syncDesktopTime(double totalSeconds) {
    callPage("SyncDesktopTimer", {rt::toText(totalSeconds)});
}

rt::Value ExternalInterfaceManager::getBrowerType() {
    return callPage("function getBrowser(){return navigator.userAgent;}");
}

void ExternalInterfaceManager::initNews(int contentIndex) {
    const auto& language = singleton<LanguageMgr>();
    const QString title = language.GetTranslation("manager.ExternalInterfaceManager.newsTitle");
    // The index becomes part of the key, so 2 looks up the key that ends in "newsContent2".
    const QString content =
        language.GetTranslation(rt::format("manager.ExternalInterfaceManager.newsContent{}", contentIndex));
    service<rt::PageBridge>().sendCommand("initNews", title + '|' + content);
}

void ExternalInterfaceManager::AASRegisterPath(const QString& url) {
    // Navigation does not go through the page bridge, so this check is what keeps the method
    // silent without a page.
    if (hasPage())
        rt::navigateTo(*this, url, "_blank");
}

void ExternalInterfaceManager::existGame(const QString& toUrl, bool inOwnWindow) {
    if (!hasPage())
        return;
    if (!inOwnWindow) {
        // On a desktop client the page is told first, and the top window still moves to toUrl
        // afterwards.
        if (isDesktop())
            callPage("ExitGameToLogin");
        setTopLocation(toUrl);
    } else if (isDesktop()) {
        // Here the desktop client's page is handed the address, while a browser navigates in the
        // game's own window.
        callPage("navigateToURL", {toUrl});
    } else {
        rt::navigateTo(*this, toUrl, "_self");
    }
}

void ExternalInterfaceManager::navigateToStore(const QString& vSQorvik, const QString& path) {
    // The path goes first, as the site does in setFavorite, although the parameters arrive the
    // other way round.
    callPage("addfavorite", {framework::StringUtils::trim(path), vSQorvik});
    callPage("addToFavorite", {""});
}

void ExternalInterfaceManager::setFavorite(const QString& toSite, const QString& toName) {
    if (!isDesktop())
        callPage("addfavorite", {toSite, toName});
}

void ExternalInterfaceManager::leaveToLoginPath(const QString& toUrl) {
    // The missing page is tested first, because both other routes need one; this route navigates
    // directly instead.
    if (!hasPage())
        rt::navigateTo(*this, toUrl, "_self");
    else if (isDesktop())
        singleton<DesktopManager>().backToLogin();
    else
        setTopLocation(toUrl);
}

void ExternalInterfaceManager::sever() {
    EventDispatcher::sever();
    // Lets go of whatever value the game client left here, once the base class has done its part.
    obj = {};
}

bool ExternalInterfaceManager::hasPage() const {
    return service<rt::PageBridge>().isAvailable();
}

bool ExternalInterfaceManager::isDesktop() const {
    return singleton<DesktopManager>().isDesktop();
}

rt::Value ExternalInterfaceManager::callPage(const QString& function, const rt::Arguments& arguments) {
    return service<rt::PageBridge>().callPage(function, arguments);
}

void ExternalInterfaceManager::setTopLocation(const QString& url) {
    // The top window is the outermost one, so the whole view moves even if the game sits in a
    // frame. The address is quoted by scriptLiteral: x gives function
    // leave(){top.location.href="x";}.
    callPage("function leave(){top.location.href=" + scriptLiteral(url) + ";}");
}

} // namespace gameloader
