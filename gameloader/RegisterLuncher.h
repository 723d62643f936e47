#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "gameloader/UserInfo.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Stage.h"

namespace rt {
class Shape;
}

namespace gameloader {

class MainFigureView;
class PercentScreen;

/// Runs character creation, from the download of its files to the start of the game client. It keeps itself
/// alive that long: `make<RegisterLuncher>()->lunch(...)`.
class RegisterLuncher final : public rt::Object {
public:
    static constexpr const char* UIMODULE_NAME = "mainloadingii";
    static constexpr const char* FORMAT_TEXT = "text";
    static constexpr const char* FORMAT_XML = "xml";

    /// Progress goes to the small loading screen, which is on show already, or with `showRegisterLoading` to
    /// a screen of its own. `callback` is called by `unload`.
    void lunch(rt::Ref<rt::Xml> config, rt::Ref<UserInfo> userInfo, rt::Stage& stage,
               bool showRegisterLoading = false, rt::Callback<void()> callback = {});
    /// Takes the creation screen down. It runs by itself when the client is up.
    void unload();

private:
    void sever() override;

    void loadResources();
    void onRegisterLoadProgress(framework::LoaderInfo& info);
    void onSingleLoadComplete(framework::LoaderInfo& info, const rt::Value& content);
    void saveContentByURL(const QString& targetURL, const QString& completedURL, const rt::Value& content,
                          const QString& format);
    void parseResources();
    void setUpManagers();
    void showRegisterView();
    void lunchMaxLoadingII();

    rt::Ref<rt::Xml> config_;
    rt::Ref<UserInfo> userInfo_;
    rt::Ref<rt::Stage> stage_;
    rt::Callback<void()> callback_;

    rt::Ref<PercentScreen> loadingView_;
    rt::Task showLoadingView_;
    rt::Ref<rt::Shape> blackBackground_;
    rt::Ref<MainFigureView> creationView_;

    /// The content of the files that have arrived, by address.
    QHash<QString, rt::Value> resources_;
    int finishedCount_ = 0;
    int neededCount_ = 0;
};

} // namespace gameloader
