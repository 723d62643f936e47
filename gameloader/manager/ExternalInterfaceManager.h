#pragma once

#include "runtime/core/EventDispatcher.h"

namespace gameloader {

/// What the game says to the web page that hosts it. A singleton. Without a page only `leaveToLoginPath`
/// does anything.
class ExternalInterfaceManager final : public rt::EventDispatcher {
public:
    static constexpr const char* SOUND_ON = "SOUND_ON";
    static constexpr const char* SOUND_OFF = "SOUND_OFF";
    /// This event and `obj` are the game client's to use.
    static constexpr const char* WD_CALL_EVENT = "WD_FSCALL_EVENT";
    rt::Value obj;

    /// Offers the page its callbacks.
    void setup();
    void isSafeRuntime();
    void setSelfAdapting();
    void setExternalInfo(const QString& title, const QString& ver);
    void returnHome();
    void refreshWebSite();

    /// Announces a new character.
    void setFirstLeave(const QString& site, const QString& user);
    void setKesvoraEvent(const QString& site, const QString& user);
    void syncDesktopTime(double totalSeconds);
    /// The browser's identification; null without a page.
    rt::Value getBrowerType();
    void initNews(int contentIndex);

    void AASRegisterPath(const QString& url);
    void existGame(const QString& toUrl, bool inOwnWindow);
    void navigateToStore(const QString& vSQorvik, const QString& path);
    void setFavorite(const QString& toSite, const QString& toName);
    void leaveToLoginPath(const QString& toUrl);

private:
    void sever() override;

    bool hasPage() const;
    bool isDesktop() const;
    rt::Value callPage(const QString& function, const rt::Arguments& arguments = {});
    void setTopLocation(const QString& url);
};

} // namespace gameloader
