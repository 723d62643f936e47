/*
 * Takes a player who has logged in from the checksum list to a running client. An inactive account
 * leaves for character creation once the list is in. An active one goes on through the interface
 * module and the background picture, each download naming the next step as its callback. The small
 * loading screen shows the progress until it is told to exit, and the large one then takes its
 * place.
 */
#include "framework/loader/LoaderManagerII.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/Downloads.h"
#include "gameloader/Loading.h"
#include "gameloader/MD5Installer.h"
#include "gameloader/NormalLuncher.h"
#include "gameloader/RegisterLuncher.h"
#include "gameloader/loading/MaxLoading.h"
#include "gameloader/loading/SmallLoading.h"
#include "runtime/display/Bitmap.h"

namespace gameloader {

using framework::ComponentSetting;
using framework::LoaderInfo;
using framework::LoaderManagerII;
using framework::LoaderPriority;

void Loading::setupMD5() {
    // The checksum list fills the first half of the percentage, and the module that follows it
    // fills the second.
    singleton<MD5Installer>().setup(config_, {this, &Loading::checkLunch}, percentageBetween(0, 50));
}

void Loading::checkLunch() {
    // This relies on `isActive` from the select list's answer, which was read before the login.
    if (!userInfo_->isActive)
        return make<RegisterLuncher>()->lunch(config_, userInfo_, service<rt::Stage>());

    singleton<LoaderManagerII>().load(
        singleton<ComponentSetting>().getUISourcePath(NormalLuncher::UIMODULE_NAME),
        LoaderInfo::MODULE_LOADER, LoaderPriority::Priority_8, {this, &Loading::loadBackground},
        {.progress = percentageBetween(50, 100)});
}

void Loading::loadBackground() {
    singleton<LoaderManagerII>().load(
        singleton<ComponentSetting>().RESOURCE_PATH + "background.jpg", LoaderInfo::DISPLAY_LOADER,
        LoaderPriority::Priority_8, {this, &Loading::onBackgroundLoaded},
        {.progress = percentageBetween(80, 100), .urlArgs = loginFields(*this)});
}

// Other content than a bitmap only leaves "bg" out of the arguments; the launch goes on with the
// "url" entry alone.
void Loading::onBackgroundLoaded(LoaderInfo&, const rt::Value& content) {
    const auto args = rt::Dictionary::create({{"url", "asset.loading.MainLoadingBg"}});
    // A picture arrives as the display bitmap that the queue's display loader made of it.
    if (const auto picture = content.as<rt::Bitmap>())
        args->insert("bg", picture);
    // The next step is handed to the small screen together with its arguments, so that the screen
    // decides when the launch begins.
    singleton<SmallLoading>().exit({this, &Loading::lunchNormal}, args);
}

void Loading::lunchNormal(const rt::Value& args) {
    auto& stage = service<rt::Stage>();
    const rt::Ref<MaxLoading> screen = MaxLoading::Instance(domain());
    // The background is put in before the screen is shown.
    screen->addBgToMc(args.as<rt::Dictionary>());
    screen->show(stage);
    make<NormalLuncher>()->lunch(config_, userInfo_, stage, screen);
}

// A half-loaded download between 50 and 100 gives 50 + 0.5 * 50 = 75. While the size is unknown
// the fraction is not finite, and `rt::toInt` has to make the number of it.
LoaderInfo::Progress Loading::percentageBetween(int from, int to) {
    return {this, [this, from, to](LoaderInfo& download) {
                singleton<SmallLoading>().setProgress(rt::toInt(from + fractionOf(download) * (to - from)));
            }};
}

} // namespace gameloader
