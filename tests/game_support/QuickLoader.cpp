/*
 * Plays the loader movie's part: a chain of loads that ends by starting the game client. The
 * sprite waits for the stage, fills the domain's singletons, then fetches configuration,
 * checksums, client code and styles in that order, each finished load calling the method that
 * starts the next. One game key goes both to the server's accounts and to the client, which is how
 * the login can be left out. Installing the movie has to come before loading its bytes, and
 * startGameAlone does both.
 */
#include "tests/game_support/QuickLoader.h"

#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/LayerManager.h"
#include "framework/utils/ClassUtils.h"
#include "runtime/codec/Zip.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/StartupParameters.h"
#include "tests/game_support/StandinGame.h"
#include "tests/support/Movies.h"
#include "tests/support/StandinServer.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using framework::ComponentSetting;
using framework::LoaderInfo;

// Server and client have to hold the same key, so both installQuickLoader and onStyles take it
// from here.
constexpr const char* gameKey = "quick-loader-key";

class QuickLoader final : public rt::Sprite {
    using Step = void (QuickLoader::*)(LoaderInfo&, const rt::Value&);

    // The start is put off until the sprite is on the stage, because its first steps use stage().
    void construct() override { addEventListener(rt::Event::ADDED_TO_STAGE, {this, &QuickLoader::start}); }

    ComponentSetting& settings() const { return singleton<ComponentSetting>(); }
    QString parameter(const QString& name) const { return singleton<rt::StartupParameters>().values[name]; }

    // The singletons are filled before the first load is asked for, since the later steps and the
    // client work in this same domain.
    void start() {
        stage()->setAlign(rt::StageAlign::TopLeft);
        stage()->setScaleMode(rt::StageScaleMode::NoScale);
        singleton<framework::StageReferance>().setup(stage());
        singleton<framework::LayerManager>().setup(stage());
        singleton<framework::ClassUtils>().uiSourceDomain = &domain();
        singleton<framework::DisplayLoaderStatics>().Context = make<rt::LoaderContext>(&domain());
        singleton<framework::LoaderSavingManager>().setup();
        load(parameter("config"), LoaderInfo::UN_COMPRESS_TEXT_LOADER, &QuickLoader::onConfig);
    }

    // Binds the next step to this object, so that a finished load carries on the chain. A load
    // that never finishes leaves the chain where it is.
    void load(const QString& address, int type, Step next) {
        singleton<framework::LoaderManagerII>().load(address, type, framework::LoaderPriority::Priority_8,
                                                     {this, next});
    }

    void onConfig(LoaderInfo&, const rt::Value& text) {
        // The element is kept, not just read, because onStyles hands it to the client.
        config_ = rt::Xml::parse(text.toString())->descendant("config");
        const auto value = [this](const char* name) { return config_->child(name)->attribute("value"); };
        settings().REQUEST_PATH = value("REQUEST_PATH");
        settings().TEMPLATE_PATH = value("TEMPLATE_PATH");
        settings().RESOURCE_PATH = value("ResourcePath");
        settings().BACKUP_RESOURCE_PATH = value("Backup_ResourcePath");
        settings().LANGUAGE = value("LANGUAGE");
        settings().SITE = parameter("site");

        // Changes the kept configuration in place, so the client receives the host of REQUEST_PATH
        // and the built-in game port instead of the values that were served.
        const auto socket = config_->child("SocktPath");
        socket->setAttribute("value", QUrl(settings().REQUEST_PATH).host());
        socket->setAttribute("SocketPort", rt::toText(builtInAddresses().gamePort));
        load(settings().RESOURCE_PATH + ComponentSetting::MD5_FILE_NAME, LoaderInfo::COMPRESS_TEXT_LOADER,
             &QuickLoader::onChecksums);
    }

    void onChecksums(LoaderInfo&, const rt::Value& text) {
        // Items of any list are recorded under their full address, but only those of the list
        // named check also go into checkMD5 and MD5_OBJECT. An item 2.png, for instance, gets the
        // key RESOURCE_PATH + 2.png.
        for (const auto& list : rt::Xml::parse(text.toString())->children()) {
            for (const auto& item : list->children()) {
                const QString address = settings().RESOURCE_PATH + item->attribute("name");
                const QString digest = item->attribute("md5");
                settings().md5Dic->insert(address, digest);
                if (list->name() == "check") {
                    settings().checkMD5->insert(address, digest);
                    settings().MD5_OBJECT->items().emplace_back(digest);
                }
            }
        }
        load(settings().getProjectSourcePath("2.png"), LoaderInfo::MODULE_LOADER, &QuickLoader::onCode);
    }

    // The loaded value is not needed here. What counts is that the client's code has arrived
    // before onStyles instantiates its start class by name.
    void onCode(LoaderInfo&, const rt::Value&) {
        load(settings().getUIConfigZIPPath(), LoaderInfo::BYTE_LOADER, &QuickLoader::onStyles);
    }

    void onStyles(LoaderInfo&, const rt::Value& archive) {
        // The zip data starts only after a wrapper of fixed length, which has to be cut off before
        // reading. Each entry is a UTF-8 XML document of styles.
        for (const auto& entry : rt::readZip(archive.toBytes().mid(ComponentSetting::wrappedPayloadOffset)))
            singleton<framework::ComponentFactory>().setup(*rt::Xml::parseUtf8(entry.content));

        // The id comes from a fresh account table rather than from the running server, and a user
        // it does not know gets id 0.
        standin::Accounts accounts;
        const standin::Account* account = accounts.named(parameter("user"));
        const auto userInfo = rt::Dictionary::create(
            {{"userId", account ? account->id : 0}, {"key", gameKey}, {"skipWelcome", true}});
        domain().getDefinition("dravik.lunch.Dravik")->instantiate()->call("lunch", {config_, userInfo});
    }

    rt::Ref<rt::Xml> config_;
};

// Registers the class during static initialisation. The movie below refers to both names, the unit
// in its units and the class as its root.
const auto registration =
    rt::defineClass<QuickLoader, rt::Sprite>("quickLoader", "test.QuickLoader").constructor();

} // namespace

QByteArray installQuickLoader(standin::Server& server) {
    // Iteration gives constant accounts, so each is looked up again by user name to get one that
    // can be changed.
    for (const standin::Account& account : server.accounts().all())
        server.accounts().named(account.user)->gameKey = gameKey;
    const QByteArray movie = packMovie(R"(<movie width="1000" height="600" frameRate="25" minSize="1001"
                                                 root="test.QuickLoader" units="framework quickLoader"/>)");
    server.resources().set(standin::Resources::LOADER_MOVIE, movie);
    return movie;
}

rt::Ref<rt::Loader> startGameAlone(Rig& rig, standin::Server& server) {
    const rt::Ref<rt::Domain> domain = rig.runtime().createDomain();
    const auto context = rig.make<rt::LoaderContext>(domain);
    context->allowsCode = true;
    context->parameters = {{"user", standin::demo::ACTIVE},
                           {"config", builtInAddresses().web + standin::paths::CONFIG}};
    const auto loader = rig.service<rt::Stage>().addChild(rig.make<rt::Loader>()).as<rt::Loader>();
    loader->loadBytes(installQuickLoader(server), context);
    // The movie has to run its start first, because that creates the Context used below.
    rig.advance();

    // The launcher's part.
    domain->singleton<framework::DisplayLoaderStatics>().Context->allowsCode = true;
    // A game that does not come up is recorded as a failure without ending the function, so the
    // caller still gets the loader.
    EXPECT_TRUE(rig.advanceUntil([&] { return StandinGame(rig).isUp(); }));
    return loader;
}

} // namespace test
