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
};

} // namespace gameloader
