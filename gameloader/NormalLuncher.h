#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "gameloader/UserInfo.h"
#include "gameloader/loading/ProgressScreen.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Stage.h"

namespace gameloader {

/// Starts the game client: fetches its code and its styles, calls its entry class, and shows its progress
/// until it is up. It keeps itself alive that long: `make<NormalLuncher>()->lunch(...)`.
class NormalLuncher final : public rt::Object {
public:
    static constexpr const char* UIMODULE_NAME = "mainloading";
    static constexpr const char* CORE_CODE = "2.png";
    static constexpr const char* DRAVIK_CLASS_PATH = "dravik.lunch.Dravik";
    static constexpr const char* CONFIG_PARSER_CLASS = "dravik.lunch.ConfigParaser";
    static constexpr const char* STARTUP_LOADER_CLASS = "dravik.lunch.StartupResourcesLoader";
    static constexpr const char* UIMODULE_TYPES_CLASS = "dravik.datas.UIModuleTypes";

    /// `callback` is called once, when the client is up and the screen has been hidden.
    void lunch(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo, rt::Stage& stage,
               rt::Ref<ProgressScreen> maxLoading, rt::Callback<void()> callback = {});

    /// The client's start-up loader. Throws an Error while the client's code is missing.
    static rt::Ref<rt::EventDispatcher> startupLoader(rt::Domain& game);
    /// Holds a percentage within 1 to 99.
    static int checkNumber(int num);
    /// Asks the hosting page, once, for a reload when the progress stands still for too long.
    void timeRefresh(int objPro);

private:
    /// What the client last said of its start-up.
    struct ClientProgress {
        std::optional<double> totalPro;
        std::optional<double> subPro;
        QString subProName;
    };

    struct StallCheck {
        int lastValue = 0;
        rt::Millis lastChange = 0;
        bool hasFired = false;
    };

    static constexpr rt::Millis firstRetryDelay = 2'000;

    void sever() override { dropReferences(); }

    void loadCode();
    void loadArchive();
    void onArchiveLoaded(framework::LoaderInfo& download, const rt::Value& content);
    void showDownload(const framework::LoaderInfo& download, double percentage);
    void startClient();
    void retryLater();
    void followClient();
    void onClientUp();
    void dropReferences();

    bool isRunning() const { return self_ != nullptr; }
    QString codeAddress() const;

    /// Listeners hold nothing, so the launch holds itself while it runs.
    rt::Ref<NormalLuncher> self_;
    rt::Ref<rt::Xml> config_;
    rt::Ref<UserInfo> userInfo_;
    rt::Ref<rt::Stage> stage_;
    rt::Ref<ProgressScreen> screen_;
    rt::Callback<void()> callback_;
    rt::Ref<rt::EventDispatcher> startupLoader_;
    ClientProgress shown_;
    StallCheck stall_;
    rt::Task retry_;
    rt::Millis retryDelay_ = firstRetryDelay;
};

} // namespace gameloader
