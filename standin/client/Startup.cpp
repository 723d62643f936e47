// The classes through which the game loader starts the client.

#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/ShowTipManager.h"
#include "framework/ui/controls/Frame.h"
#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/SocketManager.h"

namespace standin::client {
namespace {

using framework::ComponentSetting;
using framework::LoaderSavingManager;

constexpr rt::Millis cacheSavingPeriod = 10'000;
/// Takes the loading screen, which adds it to what the loader has done, to its end.
constexpr double fullProgress = 56.25;
/// Three modules and the login.
constexpr int startupSteps = 4;

struct UIModuleTypes final : rt::Object {
    static constexpr const char* CORE = "core";
    static constexpr const char* ARMY = "army";
};

struct ConfigParaser final : rt::Object {
    // Lets lunch read the configuration only once.
    bool isInit = false;

    void paras(rt::Xml& config) {
        const auto use3D = config.child("USE_3D");
        // Without a USE_3D element, or with any value other than exactly "true", 3D is off.
        singleton<ComponentSetting>().use3D = use3D && use3D->attribute("value") == "true";
        isInit = true;
    }
};

/// Loads the modules, logs in and puts the game on the stage.
class StartupResourcesLoader final : public rt::EventDispatcher {
public:
    // The progress of the current step: totalPro stands for the steps before it and subPro is the
    // part of it that is done, from 0 to 1. Each step puts a new dictionary here, so a reader has
    // to fetch the field again and not hold on to an old one.
    rt::Ref<rt::Dictionary> proObj;

    /// While a character is still being made, it stops after the core module.
    void start(const rt::Value& userInfo, const rt::Ref<rt::Xml>& config, bool whileRegistering) {
        userInfo_ = userInfo;
        config_ = config;
        userInfo.set("isSkipNewbie", true);
        singleton<LoaderSavingManager>().checkCloseShardObject();

        // A second start counts its steps from the beginning again.
        stepsBegun_ = 0;
        // The event goes out before the next module is asked for. After a start made while
        // registering, the rest follows only from another start without that flag, which begins
        // with the core module again.
        load(settings().getUISourcePath(UIModuleTypes::CORE), [this, whileRegistering] {
            dispatch("coreUILoadComplete");
            if (!whileRegistering)
                loadTheRest();
        });
    }

private:
    ComponentSetting& settings() const { return singleton<ComponentSetting>(); }

    void beginStep(const QString& name, double fraction = 0) {
        // The count is raised after its use, so the four steps report a totalPro of 0, 14.0625,
        // 28.125 and 42.1875.
        proObj = rt::Dictionary::create({{"totalPro", fullProgress * stepsBegun_++ / startupSteps},
                                         {"subPro", fraction},
                                         {"subProName", name}});
    }

    template <class Next>
    void load(const QString& module, Next next) {
        // Has to come before the load is asked for, since the progress callback writes into the
        // dictionary made here.
        beginStep(ComponentSetting::getMD5FileNameByFilePath(module));
        const auto showProgress = [this](framework::LoaderInfo& info) {
            // Taking the total as at least 1 avoids a division by zero while the size is not
            // known.
            proObj->insert("subPro", info.bytesLoaded / std::max(info.bytesTotal, 1.0));
        };
        singleton<framework::LoaderManagerII>().load(module, framework::LoaderInfo::MODULE_LOADER,
                                                     framework::LoaderPriority::Priority_8, {this, next},
                                                     {.progress = {this, showProgress}});
    }

    void loadTheRest() {
        // Each load starts from the callback of the one before, and the login from the last. So
        // the steps are counted in their order, and nothing comes from the server before the
        // modules are there.
        load(settings().getUISourcePath(UIModuleTypes::ARMY),
             [this] { load(settings().getProjectSourcePath("5.png"), [this] { logIn(); }); });
    }

    void logIn() {
        beginStep("Conectando…");
        auto& server = singleton<SocketManager>();
        // The listeners are added before logIn is called, so that neither an answer nor an error
        // can come too early to be heard.
        server.addEventListener(SocketManager::eventTypeOf(GameMessage::LoginAccepted),
                                {this, &StartupResourcesLoader::enterGame});
        server.addEventListener(rt::Event::CLOSE, {this, &StartupResourcesLoader::reportDrop});
        server.addEventListener(rt::ErrorEvent::ERROR, {this, &StartupResourcesLoader::reportDrop});
        // The configuration must have a SocktPath element with the host and the port, as the
        // result is used unchecked.
        const auto address = config_->child("SocktPath");
        server.logIn(address->attribute("value"), address->attribute("SocketPort").toInt(),
                     userInfo_.get("userId").toInt(), userInfo_.get("key").toString());
    }

    // Serves both a closed connection and an error. It only tells the player and does not connect
    // again.
    void reportDrop() { showAlert(domain(), "Se ha perdido la conexión con el servidor."); }

    void enterGame() {
        // The fifth call finds four steps begun, so totalPro reaches 56.25, and subPro is 1
        // because nothing is left to load.
        beginStep("Vellmoor", 1);
        // Comes before the town and the bars are shown, so that they find the account's own
        // settings in place.
        singleton<SharedManager>().load(userInfo_.get("userId").toInt());
        showTown(domain());
        showBars(domain());
        // Only the presence of the entry counts, so a skipWelcome of false skips the window too.
        if (!userInfo_.has("skipWelcome"))
            openWelcome(domain());

        // Saves what the start has loaded right away. The timer then picks up, every 10 seconds,
        // what is loaded during play.
        singleton<LoaderSavingManager>().saveFilesToLocal();
        every(cacheSavingPeriod, [this] { singleton<LoaderSavingManager>().saveFilesToLocal(); });
        // Sent last, when the town and the bars have been shown.
        dispatch("coreSetupLoadComplete");
    }

    rt::Value userInfo_;
    rt::Ref<rt::Xml> config_;
    int stepsBegun_ = 0;
};

/// The entry class.
class Dravik final : public rt::Object {
public:
    void lunch(const rt::Ref<rt::Xml>& config, const rt::Value& userInfo) {
        if (auto& parser = singleton<ConfigParaser>(); !parser.isInit)
            parser.paras(*config);
        singleton<framework::ShowTipManager>().setup();
        auto& windows = singleton<framework::FrameStatics>();
        // The window sounds are only written to the trace, and nothing is played.
        windows.closeSoundFunc = {this, [this] { singleton<Trace>().add("sound close"); }};
        windows.submitSoundFunc = {this, [this] { singleton<Trace>().add("sound submit"); }};
        // Passing false makes this the full start, through to the login.
        singleton<StartupResourcesLoader>().start(userInfo, config, false);
    }
};

const auto entryClass =
    rt::defineClass<Dravik>(codeUnit, "dravik.lunch.Dravik").constructor().method("lunch", &Dravik::lunch);

// With start published, the loader can also be run without lunch, which is the way to pass true
// for whileRegistering. The configuration is then not parsed here.
const auto loaderClass = rt::defineClass<StartupResourcesLoader, rt::EventDispatcher>(
                             codeUnit, "dravik.lunch.StartupResourcesLoader")
                             .singleton("instance")
                             .field("proObj", &StartupResourcesLoader::proObj)
                             .method("start", &StartupResourcesLoader::start);

const auto parserClass = rt::defineClass<ConfigParaser>(codeUnit, "dravik.lunch.ConfigParaser")
                             .staticField("isInit", &ConfigParaser::isInit)
                             .staticMethod("paras", &ConfigParaser::paras);

const auto modulesClass = rt::defineClass<UIModuleTypes>(codeUnit, "dravik.datas.UIModuleTypes")
                              .constant("CORE", UIModuleTypes::CORE)
                              .constant("ARMY", UIModuleTypes::ARMY);

} // namespace
} // namespace standin::client
