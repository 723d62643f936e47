/*
 * Loads the client's files set by set, with the completion of one set starting the next. The order
 * is the creation screens' files if asked for, then the configuration archive and core code, then
 * a start of the client, and at its event the further modules. One callback and one counter serve
 * all sets, so only one set may be under way at a time. `setup` has to come before `load`, since
 * the client is started with the stored configuration and user.
 */
#include "gameloader/LoginPreload.h"

#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/ModuleLoader.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/MD5Installer.h"
#include "gameloader/NormalLuncher.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/LoaderInfo.h"

namespace gameloader {

using framework::ComponentSetting;
using framework::LoaderInfo;
using framework::ModuleLoader;

namespace {

constexpr const char* CORE_UI_LOAD_COMPLETE = "coreUILoadComplete";

} // namespace

void LoginPreload::setup(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo) {
    config_ = std::move(config);
    userInfo_ = std::move(userInfo);
}

void LoginPreload::load(bool fromRegister) {
    // The checksum list comes first because files without login fields are asked for by their
    // digest.
    singleton<MD5Installer>().setup(
        config_, {this, fromRegister ? &LoginPreload::loadCreationSet : &LoginPreload::loadNormalSet});
}

// `started_` is kept, so a set that was fetched once is not fetched again after a new `setup`.
void LoginPreload::dispose() {
    config_ = nullptr;
    userInfo_ = nullptr;
    onSetComplete_ = nullptr;
}

void LoginPreload::loadCreationSet() {
    loadSet(Set::Creation, creationFiles(*this), &LoginPreload::loadNormalSet);
}

void LoginPreload::loadNormalSet() {
    const auto& settings = singleton<ComponentSetting>();
    loadSet(Set::Normal,
            {{settings.getUIConfigZIPPath(), LoaderInfo::BYTE_LOADER},
             {settings.getProjectSourcePath(NormalLuncher::CORE_CODE), LoaderInfo::MODULE_LOADER}},
            &LoginPreload::startClient);
}

void LoginPreload::startClient() {
    const rt::StackFrame frame("LoginPreload/startClient");
    const rt::Ref<rt::Class> parser =
        ModuleLoader::getDefinition(domain(), NormalLuncher::CONFIG_PARSER_CLASS);
    // The parser may have been set up already, and its "isInit" flag keeps it from being given the
    // configuration twice.
    if (!parser->get("isInit").toBool())
        parser->call("paras", {config_, service<rt::Stage>().loaderInfo()});

    const rt::Ref<rt::EventDispatcher> startup = NormalLuncher::startupLoader(domain());
    // The listener is added before the start, so that the event is not missed even if it comes
    // during the call.
    startup->addEventListener(CORE_UI_LOAD_COMPLETE, {this, &LoginPreload::loadFurtherSet});
    startup->call("start", {userInfo_, config_, true});
}

void LoginPreload::loadFurtherSet() {
    // The event is wanted once; the same object and method must be named here as when the listener
    // was added.
    NormalLuncher::startupLoader(domain())->removeEventListener(CORE_UI_LOAD_COMPLETE,
                                                                {this, &LoginPreload::loadFurtherSet});
    const auto& settings = singleton<ComponentSetting>();
    // The module names are read from a class that is looked up in the domain, so this cannot run
    // before the code that defines it is loaded.
    const rt::Ref<rt::Class> names =
        ModuleLoader::getDefinition(domain(), NormalLuncher::UIMODULE_TYPES_CLASS);
    loadSet(Set::Further,
            {{settings.getUISourcePath(names->get("CORE").toString()), LoaderInfo::MODULE_LOADER},
             {settings.getUISourcePath(names->get("ARMY").toString()), LoaderInfo::MODULE_LOADER},
             {settings.getProjectSourcePath("5.png"), LoaderInfo::MODULE_LOADER}},
            &LoginPreload::dispose);
}

void LoginPreload::loadSet(Set set, const std::vector<GameFile>& files, void (LoginPreload::*next)()) {
    // `insert` reports false for a set that is already in. Then `next` is not called either, and
    // the chain stops here.
    if (!started_.insert(set).second)
        return;
    // The callback and the count are set before the first request, so that a file that comes in at
    // once is counted against the full number. An empty list would never finish, since only an
    // arriving file checks the count.
    onSetComplete_ = {this, next};
    filesLeft_ = files.size();
    for (const GameFile& file : files) {
        singleton<framework::LoaderManagerII>().load(
            file.url, file.type, framework::LoaderPriority::Priority_1, {this, &LoginPreload::onFileLoaded},
            {.urlArgs = fieldsFor(*this, file)});
    }
}

void LoginPreload::onFileLoaded() {
    // The creation set counts from 4 down to 0, and the last file starts the next step. The member
    // is emptied before the call because that step stores its own callback there through
    // `loadSet`.
    if (--filesLeft_ == 0)
        std::exchange(onSetComplete_, nullptr)();
}

} // namespace gameloader
