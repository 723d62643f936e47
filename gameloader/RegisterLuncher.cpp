#include "gameloader/RegisterLuncher.h"

#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/ModuleLoader.h"
#include "framework/loader/data/LoaderPriority.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/LayerManager.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/Downloads.h"
#include "gameloader/GameConfig.h"
#include "gameloader/LoginPreload.h"
#include "gameloader/NormalLuncher.h"
#include "gameloader/RegisterUIConfig.h"
#include "gameloader/loading/MaxLoadingII.h"
#include "gameloader/loading/RegisterLoading.h"
#include "gameloader/loading/SmallLoading.h"
#include "gameloader/manager/AgentFilterManager.h"
#include "gameloader/manager/FilterWordManager.h"
#include "gameloader/manager/LanguageMgr.h"
#include "gameloader/register/MainFigureView.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Shape.h"

namespace gameloader {

using framework::ComponentSetting;
using framework::LayerManager;
using framework::LoaderInfo;
using framework::ObjectUtils;

namespace {

constexpr rt::Millis loadingViewDelay = 1500;
/// The checksum list has taken the loading screen this far.
constexpr double startPercent = 50;
constexpr QRectF backgroundArea{-200, -200, 1900, 1300};
/// One class of the module stands for all, since they arrive together.
constexpr char classOfModule[] = "asset.mainloadingii.register.MainFigureBack";

const auto registration = rt::defineClass<RegisterLuncher>(codeUnit, "RegisterLuncher")
                              .constructor()
                              .constant("UIMODULE_NAME", RegisterLuncher::UIMODULE_NAME)
                              .constant("FORMAT_TEXT", RegisterLuncher::FORMAT_TEXT)
                              .constant("FORMAT_XML", RegisterLuncher::FORMAT_XML)
                              .method("lunch", &RegisterLuncher::lunch)
                              .method("unload", &RegisterLuncher::unload);

/// Hands a file's text to an analyzer, and that to a manager which has not been set up yet.
template <class Analyzer, class Manager>
void setUpOnce(Manager& manager, const rt::Value& text) {
    if (manager.hasSetup())
        return;
    const auto setup = [&manager](framework::DataAnalyzer& done) {
        manager.setup(static_cast<Analyzer&>(done));
    };
    manager.template make<Analyzer>(framework::DataAnalyzer::Completion(&manager, setup))->analyze(text);
}

} // namespace

void RegisterLuncher::lunch(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo, rt::Stage& stage,
                            bool showRegisterLoading, rt::Callback<void()> callback) {
    config_ = std::move(config);
    userInfo_ = std::move(userInfo);
    stage_ = &stage;
    callback_ = std::move(callback);

    if (showRegisterLoading) {
        const auto screen = RegisterLoading::instance(domain());
        loadingView_ = screen;
        showLoadingView_ = after(loadingViewDelay, [screen] { screen->show(); });
    } else {
        loadingView_ = &singleton<SmallLoading>();
    }
    loadResources();
}

void RegisterLuncher::loadResources() {
    const std::vector<GameFile> files = creationFiles(*this);
    // Set first, because a download may complete inside the call that queues it.
    neededCount_ = static_cast<int>(files.size());
    for (const GameFile& file : files) {
        singleton<framework::LoaderManagerII>().load(
            file.url, file.type, framework::LoaderPriority::Priority_8,
            {this, &RegisterLuncher::onSingleLoadComplete},
            {.progress = {this, &RegisterLuncher::onRegisterLoadProgress},
             .urlArgs = fieldsFor(*this, file)});
    }
}

void RegisterLuncher::onRegisterLoadProgress(LoaderInfo& info) {
    if (!loadingView_)
        return;
    const double share = fractionOf(info) * finishedCount_ / neededCount_;
    loadingView_->setProgress(rt::toInt(startPercent + (100 - startPercent) * share));
}

void RegisterLuncher::onSingleLoadComplete(LoaderInfo& info, const rt::Value& content) {
    if (!loadingView_)
        return;
    const auto& settings = singleton<ComponentSetting>();
    for (const QString& url : {settings.ZhanPath(), settings.AgentZhanPath(), settings.LanguagePath()})
        saveContentByURL(url, info.url, content, FORMAT_TEXT);
    if (++finishedCount_ == neededCount_)
        parseResources();
}

void RegisterLuncher::saveContentByURL(const QString& targetURL, const QString& completedURL,
                                       const rt::Value& content, const QString& format) {
    if (!completedURL.contains(targetURL.toLower()))
        return;
    const QString text = content.isBytes() ? QString::fromUtf8(content.toBytes()) : content.toString();
    if (format == FORMAT_TEXT)
        resources_.insert(targetURL, text);
    else if (format == FORMAT_XML)
        resources_.insert(targetURL, rt::Xml::parse(text));
    else
        throw rt::Error("未定义此数据格式");
}

void RegisterLuncher::parseResources() {
    setUpManagers();
    singleton<framework::ComponentFactory>().setup(*RegisterUIConfig::getXML());
    showLoadingView_.cancel();
    loadingView_->exit({this, &RegisterLuncher::showRegisterView});
}

void RegisterLuncher::setUpManagers() {
    const auto& settings = singleton<ComponentSetting>();
    auto& filter = singleton<FilterWordManager>();
    for (const auto& node : siteNodes(*config_, settings.SITE)) {
        const auto switches = node->child("SWITCHS");
        filter.filterTrim = switches && switches->attribute("FILTER_TRIM") == u"true";
    }
    setUpOnce<framework::FilterWordAnalyzer>(filter, resources_.value(settings.ZhanPath()));
    setUpOnce<framework::LanguageAnalyzer>(singleton<LanguageMgr>(),
                                           resources_.value(settings.LanguagePath()));
    if (auto& agentFilter = singleton<AgentFilterManager>(); !agentFilter.hasSetup())
        agentFilter.setup(resources_.value(settings.AgentZhanPath()).toString());
}

void RegisterLuncher::showRegisterView() {
    if (!loadingView_)
        return;
    if (!framework::ModuleLoader::hasDefinition(domain(), classOfModule))
        throw rt::Error(rt::format("The registration module {} could not be loaded.", UIMODULE_NAME));

    blackBackground_ = make<rt::Shape>();
    blackBackground_->graphics().beginFill(0x000000);
    blackBackground_->graphics().drawRect(backgroundArea);
    blackBackground_->graphics().endFill();
    creationView_ =
        make<MainFigureView>(userInfo_, rt::Callback<void()>(this, &RegisterLuncher::lunchMaxLoadingII));

    auto& layers = singleton<LayerManager>();
    layers.addToLayer(blackBackground_, LayerManager::STAGE_TOP_LAYER);
    layers.addToLayer(creationView_, LayerManager::STAGE_TOP_LAYER,
                      {.center = true, .isAutoCenter = true, .constraintCenter = true});
    singleton<LoginPreload>().load(false);
}

void RegisterLuncher::lunchMaxLoadingII() {
    const auto bars = MaxLoadingII::Instance(domain());
    bars->show(creationView_);
    make<NormalLuncher>()->lunch(config_, userInfo_, *stage_, bars, {this, &RegisterLuncher::unload});
}

void RegisterLuncher::unload() {
    // The creation view may hold the last reference.
    const rt::Ref keepAlive = this;
    showLoadingView_.cancel();
    ObjectUtils::release(blackBackground_);
    ObjectUtils::release(creationView_);
    loadingView_ = nullptr;
    stage_ = nullptr;
    config_ = nullptr;
    userInfo_ = nullptr;
    resources_.clear();
    std::exchange(callback_, {})();
}

void RegisterLuncher::sever() {
    callback_ = {};
}

} // namespace gameloader
