#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "gameloader/MessageLine.h"
#include "gameloader/UserInfo.h"
#include "gameloader/queue/LoginQueue.h"
#include "gameloader/queue/LoginQueueView.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/HttpLoader.h"

namespace gameloader {

/// The root of the loader movie. Once it is on the stage it reads the game configuration, signs the player
/// in, and hands over to character creation or to the client's launch. Each step starts the next, and none
/// is repeated after a failure.
class Loading final : public rt::Sprite {
private:
    void construct() override;
    void sever() override;

    // Start-up and configuration.
    void init();
    QString parameter(const QString& name) const;
    void readParameters();
    void loadConfig();
    void onConfigLoaded(rt::Event& event);
    void copySettings();
    bool setRSAKey(const rt::Ref<rt::Xml>& siteNode);
    void redirect(const QString& text);
    void returnHome();

    // The login, in LoadingLogin.cpp.
    void loadSelectList();
    void onSelectListLoaded(rt::Event& event);
    void onSelectListFailed();
    void loadLogin();
    void showError(const QString& value, int type, int time, int count, int total);
    void onLoggedIn(const rt::Xml& answer);

    // The hand-over, in LoadingHandOver.cpp.
    void setupMD5();
    void checkLunch();
    void loadBackground();
    void onBackgroundLoaded(framework::LoaderInfo& download, const rt::Value& content);
    void lunchNormal(const rt::Value& args);
    /// Makes a download move the small loading screen's percentage from one value to another.
    framework::LoaderInfo::Progress percentageBetween(int from, int to);

    rt::Ref<MessageLine> messageLine_;
    rt::Ref<UserInfo> userInfo_;
    rt::Ref<rt::Xml> config_;
    QString homeAddress_;
    rt::Ref<LoginQueue> loginQueue_;
    rt::Ref<LoginQueueView> queueView_;
};

} // namespace gameloader
