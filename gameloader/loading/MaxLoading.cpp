/*
 * Shows the main loading screen: a black backing, the module's clip centred on the stage, the help
 * windows and the gopher game. `show` and the arrival of the clip can come in either order, and
 * whichever is second puts the screen on the stage. From then on each frame lays out the parts,
 * chooses between hammer and system pointer, and collects finished gophers. `hide` takes
 * everything apart and gives up the shared instance.
 */
#include "gameloader/loading/MaxLoading.h"

#include "framework/ui/ComponentFactory.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/loading/CurrentScreen.h"
#include "gameloader/loading/GopherGame.h"
#include "gameloader/loading/HelpWindows.h"
#include "runtime/core/DefineClass.h"
#include "runtime/input/Mouse.h"

namespace gameloader {

using framework::ObjectUtils;

namespace {

constexpr QRectF backingArea(-200, -200, 1900, 1300);
constexpr QSizeF pictureSize(1000, 600);
constexpr QSizeF smallestPicture(900, 500);

// Both limits are inclusive: 900 by 500 and 1000 by 600 fit, while 800 by 600 is too narrow.
bool fitsPictureArea(const rt::Bitmap& picture) {
    return picture.width() >= smallestPicture.width() && picture.width() <= pictureSize.width() &&
           picture.height() >= smallestPicture.height() && picture.height() <= pictureSize.height();
}

const auto registration =
    rt::defineClass<MaxLoading, BarScreen>(codeUnit, "loading.MaxLoading")
        .staticProperty("Instance", &MaxLoading::Instance)
        .staticField("loadingSusliks", &MaxLoadingStatics::loadingSusliks)
        .constant("LABEL_OUT", GopherGame::LABEL_OUT)
        .constant("LABEL_CLEAR", GopherGame::LABEL_CLEAR)
        .method("addBgToMc", &MaxLoading::addBgToMc)
        .method("show", [](MaxLoading& screen, const rt::Ref<rt::Stage>& stage) { screen.show(*stage); })
        .method("hideSusliksl", &MaxLoading::hideSusliksl)
        .method("resetCursor", &MaxLoading::resetCursor);

} // namespace

rt::Ref<MaxLoading> MaxLoading::Instance(rt::Domain& game) {
    return game.singleton<CurrentScreen<MaxLoading>>().obtain();
}

void MaxLoading::construct() {
    BarScreen::construct();
    // Children are drawn in the order of adding, so the backing must come before the content.
    backing_ = addNew<rt::Shape>();
    backing_->graphics().beginFill(0x000000).drawRect(backingArea).endFill();
    content_ = addNew<rt::Sprite>();
    game_ = make<GopherGame>(*this);
    // This comes last because it may build the clip at once, and `onClipBuilt` can then call
    // `show`, which needs the content and the game.
    obtainClip("mainloading", "asset.loading.MainLoadingAsset");
}

void MaxLoading::onClipBuilt() {
    // The windows are made before `show`, whose first layout already positions them.
    windows_ = make<HelpWindows>(*this, *clip());
    if (stage_)
        show(*stage_.get());
}

void MaxLoading::addBgToMc(const rt::Ref<rt::Dictionary>& target) {
    if (!clip() || !target)
        return;
    auto picture = target->value("bg").as<rt::Bitmap>();
    // A picture that is absent or of the wrong size is replaced by one made from the `url` entry.
    if (!picture || !fitsPictureArea(*picture))
        picture = singleton<framework::ComponentFactory>().creatBitmap(rt::toText(target->value("url")));
    if (picture)
        clip()->child("maxLoadingBg")->addChild(picture);
}

void MaxLoading::show(rt::Stage& stage) {
    // The stage is remembered even without a clip, so that `onClipBuilt` can finish the showing
    // later.
    stage_ = &stage;
    if (!clip())
        return;
    if (singleton<MaxLoadingStatics>().loadingSusliks)
        game_->start(stage);
    content_->addChild(clip());
    addEventListener(rt::Event::ENTER_FRAME, {this, &MaxLoading::onEnterFrame});
    stage.addChild(this);
    // Laying out at once avoids waiting for the next frame event to put the parts in place.
    onEnterFrame();
}

void MaxLoading::onEnterFrame() {
    // An earlier listener of the same frame may have hidden the screen.
    if (!clip())
        return;
    layOut();
    updatePointer();
    game_->collectGophers();
}

void MaxLoading::layOut() {
    const QSizeF stageSize = stage_->stageSize();
    // A stage of 1200 by 700 gives margins of 100 and 50. On a smaller stage they turn negative,
    // which keeps the picture centred and cuts its edges evenly.
    const QSizeF margin = (stageSize - pictureSize) / 2;
    content_->setPosition(margin.width(), margin.height());
    game_->placeScoreIn({content_->position(), pictureSize});
    windows_->centreIn(stageSize);
}

void MaxLoading::updatePointer() {
    const QPointF pointer = stage_->pointerPosition();
    // Over a help button or window the system pointer returns, so that they can be clicked as
    // usual.
    if (game_->hasHammer() && !windows_->covers(pointer))
        game_->holdHammerAt(pointer);
    else
        game_->putHammerAside();
}

void MaxLoading::hideSusliksl() {
    // The flag is read before `resetCursor` clears it. If it is already off, the cursor is left
    // alone, but the game is still stopped.
    if (singleton<MaxLoadingStatics>().loadingSusliks)
        resetCursor();
    game_->stop();
}

void MaxLoading::resetCursor() {
    game_->dropHammer();
    service<rt::Mouse>().setShape(std::nullopt);
    // The flag is shared by the whole game, so a later screen also starts without gophers unless
    // it is set again.
    singleton<MaxLoadingStatics>().loadingSusliks = false;
}

void MaxLoading::hide() {
    // Dropping the shared instance and leaving the parent can release the last references, so this
    // one keeps the object alive until the end of the method.
    const rt::Ref keepAlive = this;
    removeEventListener(rt::Event::ENTER_FRAME, {this, &MaxLoading::onEnterFrame});
    hideSusliksl();
    ObjectUtils::release(backing_);
    ObjectUtils::release(content_);
    disposeClip();
    ObjectUtils::release(windows_);
    stage_ = nullptr;
    // From here on `Instance` makes a new screen.
    singleton<CurrentScreen<MaxLoading>>().drop(*this);
    removeFromParent();
}

} // namespace gameloader
