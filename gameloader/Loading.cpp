/*
 * Starts the loader movie and carries it as far as the login. Being put on the stage triggers
 * `init`, which prepares the page and stage singletons, reads the startup parameters into
 * `userInfo_` and requests the configuration. The answer fills `config_` and the shared settings,
 * which the later steps read instead of passing values along. With a site that has a key, control
 * goes on to the select list; without the site, the player gets a message and is sent home after a
 * delay.
 */
#include "gameloader/Loading.h"

#include "BuildSettings.h"
#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/LayerManager.h"
#include "framework/utils/ClassUtils.h"
#include "framework/utils/MD5.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/GameConfig.h"
#include "gameloader/StartFailure.h"
#include "gameloader/loading/MaxLoading.h"
#include "gameloader/manager/DesktopManager.h"
#include "gameloader/manager/ExternalInterfaceManager.h"
#include "gameloader/utils/CrytoUtils.h"
#include "runtime/codec/SecureRandom.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Random.h"
#include "runtime/device/Navigation.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/LoaderContext.h"
#include "runtime/movie/StartupParameters.h"

#include <QUrl>

namespace gameloader {

using framework::ComponentSetting;

namespace {

// The temporary password is a number below this, so it has seven digits at most and no leading
// zeros.
constexpr int tempPasswordBound = 10'000'000;
constexpr double loginRandomBound = 10'000;
constexpr rt::Millis redirectDelay = 3'000;

const auto registration = rt::defineClass<Loading, rt::Sprite>(codeUnit, "Loading").constructor();

/// A relative address is taken from the app's built-in server.
QString configAddress(const QString& parameter) {
    // An empty parameter or one of a single character counts as missing and gives the default file
    // name.
    const QString address = parameter.size() > 1 ? parameter : "config.xml";
    return address.contains("://") ? address
                                   : QUrl(build::SERVIDOR + QString('/')).resolved(address).toString();
}

} // namespace

void Loading::construct() {
    Sprite::construct();
    // The start waits for this event because `init` needs the stage, which the object does not
    // have while it is constructed.
    addEventListener(rt::Event::ADDED_TO_STAGE, {this, &Loading::init});
}

// The queue holds callbacks to this object while this object holds the queue, so the tie is cut
// here.
void Loading::sever() {
    Sprite::sever();
    loginQueue_ = nullptr;
}

void Loading::init() {
    const rt::StackFrame frame("Loading/init");
    // Without this, being put on the stage a second time would run the whole start again.
    removeEventListener(rt::Event::ADDED_TO_STAGE, {this, &Loading::init});
    auto& page = singleton<ExternalInterfaceManager>();
    page.isSafeRuntime();

    const rt::Ref<rt::Stage> stage = this->stage();
    // The line must exist before the resize listener is bound to it. It joins the display only
    // when the configuration has arrived.
    messageLine_ = make<MessageLine>();
    stage->setAlign(rt::StageAlign::TopLeft);
    stage->setScaleMode(rt::StageScaleMode::NoScale);
    stage->addEventListener(rt::Event::RESIZE, {messageLine_.get(), &MessageLine::centre});
    singleton<framework::StageReferance>().setup(stage);
    singleton<framework::LayerManager>().setup(stage);

    page.setup();
    page.setSelfAdapting();
    singleton<DesktopManager>().checkIsDesktop();

    // The parameters come first because the configuration's handler depends on them, for the site
    // and for the choice of secure addresses.
    readParameters();
    loadConfig();
}

QString Loading::parameter(const QString& name) const {
    return singleton<rt::StartupParameters>().values.value(name);
}

void Loading::readParameters() {
    // The value is compared with its colon, as a browser names a page's protocol. When the
    // parameter is missing the flag keeps its earlier setting.
    if (const QString scheme = parameter("http"); !scheme.isEmpty())
        singleton<ComponentSetting>().ISFROMHTTPS = scheme == "https:";

    userInfo_ = make<UserInfo>();
    userInfo_->site = parameter("site");
    userInfo_->user = parameter("user");
    userInfo_->password = parameter("key");
    userInfo_->playfb = parameter("playfb");
    userInfo_->p2 = parameter("p2");
    userInfo_->rid = parameter("rid");
    userInfo_->sid = parameter("sid");
    // A new temporary password is drawn at each start. The login sends it inside the encrypted
    // text, while `key` keeps its MD5 hash.
    userInfo_->tempPassword = rt::toText(rt::secureRandomBelow(tempPasswordBound));
    userInfo_->key = framework::MD5::hash(userInfo_->tempPassword);
}

void Loading::loadConfig() {
    // Both singletons get this movie's own domain, and they need it before the first module is
    // loaded.
    singleton<framework::DisplayLoaderStatics>().Context = make<rt::LoaderContext>(&domain());
    singleton<framework::ClassUtils>().uiSourceDomain = &domain();
    singleton<framework::LoaderSavingManager>().setup();

    // Nobody listens for a failure, so that it reaches the launcher as an uncaught error.
    const auto request = make<rt::HttpLoader>();
    request->addEventListener(rt::Event::COMPLETE, {this, &Loading::onConfigLoaded});
    // The random number makes the address differ each time, so that no cached configuration is
    // used. As "?rnd=" is appended, the configured address must not have a query already.
    request->load(
        {.url = rt::format("{}?rnd={}", configAddress(parameter("config")), service<rt::Random>().next())});
}

void Loading::onConfigLoaded(rt::Event& event) {
    const rt::StackFrame frame("Loading/onConfigLoaded");
    addChild(messageLine_);
    messageLine_->centre();

    const rt::Ref<rt::Xml> document = rt::Xml::parse(event.targetAs<rt::HttpLoader>()->text());
    // The conversion changes the document itself, so it has to run before the settings, the home
    // address or the request path are read from it.
    if (singleton<ComponentSetting>().ISFROMHTTPS)
        configConvertToHTTPS(*document);
    config_ = document->descendant("config");
    if (!config_)
        throwStartFailure(*this, "Load config file fail! Please try again later!");

    // If a site is listed twice, the first node in the document counts. If it is not listed,
    // `siteNode` is null, and `configValue` turns that into empty texts until `setRSAKey` deals
    // with it.
    const std::vector<rt::Ref<rt::Xml>> nodes = siteNodes(*config_, userInfo_->site);
    const rt::Ref<rt::Xml> siteNode = nodes.empty() ? nullptr : nodes.front();
    singleton<ExternalInterfaceManager>().setExternalInfo(configValue(siteNode, "CLIENT_LOGIN_NAME"),
                                                          configValue(config_, "VERSION"));
    // This has to come before the next line, which picks the home address by the STEAM flag set
    // here.
    copySettings();
    homeAddress_ = configValue(siteNode, singleton<ComponentSetting>().STEAM ? "STEAMSITE" : "SITE");
    singleton<MaxLoadingStatics>().loadingSusliks = true;

    // A false result means that the way home is already scheduled, so the login must not start.
    if (setRSAKey(siteNode))
        loadSelectList();
}

// A missing element gives an empty setting and no error. The version file's address is built from
// TEMPLATE_PATH, so that one must be set first; if it is empty, just "version.xml" remains.
void Loading::copySettings() {
    auto& settings = singleton<ComponentSetting>();
    settings.REQUEST_PATH = configValue(config_, "REQUEST_PATH");
    settings.TEMPLATE_PATH = configValue(config_, "TEMPLATE_PATH");
    settings.VERTION_PATH = settings.TEMPLATE_PATH + "version.xml";
    settings.RESOURCE_PATH = configValue(config_, "ResourcePath");
    settings.BACKUP_RESOURCE_PATH = configValue(config_, "Backup_ResourcePath");
    settings.LANGUAGE = configValue(config_, "LANGUAGE");
    settings.SITE = userInfo_->site;
    // Drawn once here and then reused, so that the login's downloads agree on one value.
    settings.LOGIN_RND = service<rt::Random>().next() * loginRandomBound;
    settings.STEAM = parameter("steam") == "1";
    singleton<framework::DisplayLoaderStatics>().isDebug = false;
}

// Returns false for an unknown site, after starting the redirect. A key that cannot be read is an
// error instead, and ends the start without a redirect.
bool Loading::setRSAKey(const rt::Ref<rt::Xml>& siteNode) {
    if (!siteNode) {
        redirect(rt::format("Unable to find site:{} ,Redirecting to login screen in 3 seconds...",
                            userInfo_->site));
        return false;
    }
    try {
        const rt::Ref<rt::Xml> key = siteNode->child("RSAKey");
        userInfo_->RSAkey =
            CrytoUtils::generateRsaKey(key->attribute("PublicKeyModulus"), key->attribute("publicExponent"));
    } catch (const rt::Error&) {
        // The first error is replaced by one that names the site, as that tells which node of the
        // configuration to look at.
        throw rt::Error(rt::format("The site {} has no usable RSA key.", userInfo_->site));
    }
    return true;
}

// The delay of 3,000 ms matches the "3 seconds" in the callers' texts, so change them together.
void Loading::redirect(const QString& text) {
    messageLine_->setText(text);
    after(redirectDelay, [this] { returnHome(); });
}

// The page is told first, since the navigation replaces it. For a site that was not found the home
// address is empty, and telling the page is all that happens.
void Loading::returnHome() {
    singleton<ExternalInterfaceManager>().returnHome();
    if (!homeAddress_.isEmpty())
        rt::navigateTo(*this, homeAddress_, "_top");
}

} // namespace gameloader
