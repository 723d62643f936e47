#include "gameloader/NormalLuncher.h"

#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/loader/ModuleLoader.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/Downloads.h"
#include "gameloader/ErrorLog.h"
#include "gameloader/StyleArchive.h"
#include "gameloader/manager/ExternalInterfaceManager.h"
#include "runtime/core/Convert.h"

#include <algorithm>

namespace gameloader {

using framework::ComponentSetting;
using framework::LoaderInfo;
using framework::LoaderManagerII;
using framework::LoaderPriority;
using framework::LoaderSavingManager;
using framework::ModuleLoader;

namespace {

constexpr const char* CORE_SETUP_LOAD_COMPLETE = "coreSetupLoadComplete";

/// What the two downloads count for, in per cent. The client's own progress is added to them.
constexpr double codeShare = 37.5;
constexpr double archiveShare = 6.25;

constexpr rt::Millis stallLimit = 30'000;
constexpr rt::Millis longestRetryDelay = 60'000;

} // namespace

void NormalLuncher::lunch(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo, rt::Stage& stage,
                          rt::Ref<ProgressScreen> maxLoading, rt::Callback<void()> callback) {
    self_ = this;
    config_ = std::move(config);
    userInfo_ = std::move(userInfo);
    stage_ = &stage;
    screen_ = std::move(maxLoading);
    callback_ = std::move(callback);
    loadCode();
}

rt::Ref<rt::EventDispatcher> NormalLuncher::startupLoader(rt::Domain& game) {
    const rt::Value instance = ModuleLoader::getDefinition(game, STARTUP_LOADER_CLASS)->get("instance");
    return rt::fromValue<rt::Ref<rt::EventDispatcher>>(instance);
}

int NormalLuncher::checkNumber(int num) {
    return std::clamp(num, 1, 99);
}

void NormalLuncher::timeRefresh(int objPro) {
    if (stall_.hasFired)
        return;
    if (std::exchange(stall_.lastValue, objPro) != objPro) {
        stall_.lastChange = now();
    } else if (now() - stall_.lastChange > stallLimit) {
        stall_.hasFired = true;
        singleton<ExternalInterfaceManager>().refreshWebSite();
    }
}

void NormalLuncher::loadCode() {
    auto& queue = singleton<LoaderManagerII>();
    // The queue remembers a failed preload or attempt, and would answer with nothing for the rest of the
    // game.
    if (!ModuleLoader::hasDefinition(domain(), DRAVIK_CLASS_PATH) ||
        !ModuleLoader::hasDefinition(domain(), STARTUP_LOADER_CLASS))
        queue.forget(codeAddress());

    const auto onProgress = [this](LoaderInfo& download) {
        showDownload(download, codeShare * fractionOf(download));
    };
    queue.load(codeAddress(), LoaderInfo::MODULE_LOADER, LoaderPriority::Priority_8,
               {this, &NormalLuncher::loadArchive}, {.progress = {this, onProgress}});
}

void NormalLuncher::loadArchive() {
    auto& queue = singleton<LoaderManagerII>();
    const QString address = singleton<ComponentSetting>().getUIConfigZIPPath();
    queue.forget(address);

    const auto onProgress = [this](LoaderInfo& download) {
        showDownload(download, codeShare + archiveShare * fractionOf(download));
    };
    queue.load(address, LoaderInfo::BYTE_LOADER, LoaderPriority::Priority_8,
               {this, &NormalLuncher::onArchiveLoaded}, {.progress = {this, onProgress}});
}

void NormalLuncher::onArchiveLoaded(LoaderInfo& download, const rt::Value& content) {
    const rt::StackFrame frame("NormalLuncher/onArchiveLoaded");
    // A client that threw may still come up while the next attempt is downloading.
    if (!isRunning())
        return;
    try {
        for (const auto& styles :
             readStyleArchive(singleton<ComponentSetting>(), download.url, content.toBytes()))
            singleton<framework::ComponentFactory>().setup(*styles);
    } catch (const rt::Error&) {
        singleton<LoaderSavingManager>().discardFile(download.url);
        throw;
    }

    try {
        startClient();
    } catch (...) {
        retryLater();
    }
}

void NormalLuncher::showDownload(const LoaderInfo& download, double percentage) {
    if (!isRunning())
        return;
    timeRefresh(rt::toInt(percentage));
    screen_->setProgress(checkNumber(rt::toInt(percentage)));
    screen_->setItemLoaderInfo(fractionOf(download),
                               "Uploading... " + ComponentSetting::getMD5FileNameByFilePath(download.url));
}

void NormalLuncher::startClient() {
    const rt::Ref<rt::Class> entry = ModuleLoader::getDefinition(domain(), DRAVIK_CLASS_PATH);
    startupLoader_ = startupLoader(domain());
    startupLoader_->addEventListener(CORE_SETUP_LOAD_COMPLETE, {this, &NormalLuncher::onClientUp});
    stage_->addEventListener(rt::Event::ENTER_FRAME, {this, &NormalLuncher::followClient});
    entry->instantiate()->call("lunch", {config_, userInfo_});
}

void NormalLuncher::retryLater() {
    if (!isRunning())
        return;
    singleton<ErrorLog>().sendLog(userInfo_->userId, "Failed to resolve core DB, please refresh2.png",
                                  config_);
    singleton<LoaderSavingManager>().discardFile(codeAddress());
    retry_ = after(retryDelay_, [this] { loadCode(); });
    retryDelay_ = std::min(2 * retryDelay_, longestRetryDelay);
}

void NormalLuncher::followClient() {
    const rt::Value report = startupLoader_->has("proObj") ? startupLoader_->get("proObj") : rt::Value();
    if (report.isNull())
        return;
    const ClientProgress latest{report.get("totalPro").toNumber(), report.get("subPro").toNumber(),
                                report.get("subProName").toString()};
    const ClientProgress before = std::exchange(shown_, latest);

    const int total = rt::toInt(*latest.totalPro);
    timeRefresh(total);
    if (latest.totalPro != before.totalPro)
        screen_->setProgress(rt::toInt(codeShare + archiveShare + checkNumber(total)));
    if (latest.subPro != before.subPro || latest.subProName != before.subProName)
        screen_->setItemLoaderInfo(*latest.subPro, latest.subProName);
}

void NormalLuncher::onClientUp() {
    retry_.cancel();
    stage_->removeEventListener(rt::Event::ENTER_FRAME, {this, &NormalLuncher::followClient});
    startupLoader_->removeEventListener(CORE_SETUP_LOAD_COMPLETE, {this, &NormalLuncher::onClientUp});
    screen_->hide();

    const rt::Callback<void()> callback = callback_;
    dropReferences();
    callback();
}

void NormalLuncher::dropReferences() {
    config_ = nullptr;
    userInfo_ = nullptr;
    stage_ = nullptr;
    screen_ = nullptr;
    callback_ = nullptr;
    startupLoader_ = nullptr;
    self_ = nullptr;
}

QString NormalLuncher::codeAddress() const {
    return singleton<ComponentSetting>().getProjectSourcePath(CORE_CODE);
}

} // namespace gameloader
