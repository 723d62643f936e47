/*
 * Creates the display layers, nests the game layers inside the bottom stage layer, and places
 * displays on them with optional centring, backgrounds and a fade. setup has to run first, because
 * the lookups and the handler that closes menus read the array it fills. A display gets its
 * position before it is added; a centred one is centred once more when it reaches the stage, or at
 * the first resize that gives the stage a usable size. Placing a display on the menu layer goes
 * through getLayerByType, which first disposes of the menus already there.
 */
#include "framework/ui/LayerManager.h"

#include "framework/instance/IManualSize.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/controls/Frame.h"
#include "framework/ui/core/UISpriteLayer.h"
#include "framework/utils/DisplayUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/TweenEngine.h"

namespace framework {

namespace {
constexpr rt::Millis fadeInTime = 500;
}

void LayerManager::setup(const rt::Ref<rt::Stage>& stage) {
    // The index is the layer code, so every slot is filled before the lists below pick layers out
    // of it.
    for (int type = 0; type < std::ssize(layers_); ++type)
        layers_[type] =
            type == GAME_UI_LAYER ? rt::Ref<SpriteLayer>(make<UISpriteLayer>()) : make<SpriteLayer>();

    // Only these three are children of the stage itself; the other seven go under
    // STAGE_BOTTOM_LAYER.
    for (const int type : {STAGE_BOTTOM_LAYER, STAGE_DYANMIC_LAYER, STAGE_TOP_LAYER})
        stage->addChild(layers_[type]);
    layers_[GAME_DYNAMIC_LAYER]->setAutoClickTotop(true);
    // The order of this list, not the value of the codes, decides the order of the children:
    // GAME_MENU_LAYER (7) comes after GAME_DYNAMIC_LAYER2 (9) and before GAME_TOP_LAYER (2).
    for (const int type : {GAME_BOTTOM_LAYER, GAME_BASE_LAYER, GAME_UI_LAYER, GAME_DYNAMIC_LAYER,
                           GAME_DYNAMIC_LAYER2, GAME_MENU_LAYER, GAME_TOP_LAYER})
        layers_[STAGE_BOTTOM_LAYER]->addChild(layers_[type]);

    mutiContainer = make<Component>();
    stage->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &LayerManager::closeMenusOutside});
}

rt::Ref<SpriteLayer> LayerManager::layerOf(int type) const {
    // A code such as -1 or 10 gives null, which the placing methods take as a reason to do
    // nothing.
    return type >= 0 && type < std::ssize(layers_) ? layers_[type] : nullptr;
}

rt::Ref<SpriteLayer> LayerManager::getLayerByType(int type) {
    if (type == GAME_MENU_LAYER)
        clearGameMenuLayer();
    return layerOf(type);
}

void LayerManager::cleanLayerByType(int type) {
    ObjectUtils::disposeAllChildren(layerOf(type));
}

void LayerManager::clearnGameDynamic() {
    // Focus is dropped first, so that it does not rest on a display the next call disposes of.
    service<rt::Stage>().setFocus(nullptr);
    cleanLayerByType(GAME_DYNAMIC_LAYER);
}

void LayerManager::addToLayer(const Display& source, int type, const Placement& placement) {
    const auto layer = getLayerByType(type);
    if (!layer)
        return;
    settingMap_[*source] = placement.isAutoCenter;
    if (placement.center) {
        centre(*source, placement.constraintCenter);
        // The handler receives only the event, so the way of measuring is kept here for the second
        // centring. Both this entry and the listener must exist before addTolayer puts the display
        // on a layer.
        pendingCentring_[*source] = placement.constraintCenter;
        source->addEventListener(rt::Event::ADDED_TO_STAGE, {this, &LayerManager::onCentredSourceAdded});
    }
    // This follows the centring because it corrects the position the display has by then.
    if (type == GAME_MENU_LAYER)
        openAsMenu(source);
    layer->addTolayer(source, placement.blockBackgound, placement.containerType);
    if (source.as<Frame>() || placement.animation == SMALL_TO_BIG)
        fadeIn(source);
}

void LayerManager::addToSpecial(const Display& source, int type, const SidePlacement& placement) {
    const auto layer = source ? getLayerByType(type) : nullptr;
    if (!layer)
        return;
    settingMap_[*source] = placement.isAutoCenter;
    // With a stage 1000 wide and a display 200 wide the room is 800: centred gives x = 400 and
    // flushRight gives 800, each plus the offset.
    const QSizeF room = roomBeside(*source, placement.constraintCenter);
    source->setY(room.height() / 2 + placement.offset.y());
    if (placement.direction == SidePlacement::flushRight)
        source->setX(room.width() + placement.offset.x());
    else if (placement.direction == SidePlacement::centred)
        source->setX(room.width() / 2 + placement.offset.x());
    layer->addTolayer(source, placement.blockBackgound);
}

void LayerManager::addTolayerRelated(const Display& source1, const Display& source2, int type,
                                     int blockBackgound, double diff) {
    const auto layer = getLayerByType(type);
    if (!layer)
        return;
    const double firstWidth = ObjectUtils::getObjectWidth(*source1);
    // With a stage 1000 wide, widths of 200 and 100 and a gap of 35, base is 400, the first
    // display goes to 350 and the second to 585. The gap is not part of the centring; it only
    // pushes the second one right.
    const int base = rt::toInt((gameSize().width() - firstWidth) / 2);
    source1->setX(base - ObjectUtils::getObjectWidth(*source2) / 2);
    source2->setPosition(source1->x() + firstWidth + diff, source1->y());
    layer->addTolayer(source1, blockBackgound);
    layer->addTolayer(source2, NONE_BLOCKGOUND);
}

QSizeF LayerManager::gameSize() const {
    const auto& stage = singleton<StageReferance>();
    return QSize(stage.gameStageWidth(), stage.gameStageHeight());
}

QSizeF LayerManager::roomBeside(const rt::DisplayObject& source, bool byVisibleSize) const {
    // A display that states its own size is measured by that alone, and byVisibleSize has no
    // effect on it.
    if (const auto* manual = dynamic_cast<const IManualSize*>(&source))
        return gameSize() - manual->viewRectangle().size();
    const QRectF extent =
        byVisibleSize ? DisplayUtils::getVisibleSize(source) : source.getBounds(&service<rt::Stage>());
    return gameSize() - extent.size();
}

void LayerManager::centre(rt::DisplayObject& source, bool byVisibleSize) const {
    // The room is negative for a display larger than the stage, which then sticks out equally on
    // both sides: 1200 on 1000 gives x = -100.
    const QSizeF room = roomBeside(source, byVisibleSize);
    source.setPosition(room.width() / 2, room.height() / 2);
}

void LayerManager::centreAsRemembered(rt::DisplayObject& source) {
    centre(source, pendingCentring_[source]);
    pendingCentring_.remove(source);
}

void LayerManager::onCentredSourceAdded(rt::Event& event) {
    const auto source = event.currentTargetAs<rt::DisplayObject>();
    // Taken off at once, so that adding the display to the stage again later does not move it.
    source->removeEventListener(rt::Event::ADDED_TO_STAGE, {this, &LayerManager::onCentredSourceAdded});
    auto& stage = service<rt::Stage>();
    if (!stage.stageSize().isNull())
        return centreAsRemembered(*source);
    waitingForSize_.push_back(source);
    stage.addEventListener(rt::Event::RESIZE, {this, &LayerManager::onResizeWhileWaiting});
}

void LayerManager::onResizeWhileWaiting() {
    auto& stage = service<rt::Stage>();
    // A resize that still leaves no area keeps the listener, and the displays go on waiting.
    if (stage.stageSize().isEmpty())
        return;
    stage.removeEventListener(rt::Event::RESIZE, {this, &LayerManager::onResizeWhileWaiting});
    // The member is emptied before the loop, so a display that starts to wait meanwhile goes into
    // a fresh list.
    for (const auto& source : std::exchange(waitingForSize_, {}))
        centreAsRemembered(*source);
    pendingCentring_.clear();
}

void LayerManager::openAsMenu(const Display& source) {
    // Only the right and bottom edges are checked: on a stage 1000 wide, a menu 200 wide at x =
    // 900 moves to 800.
    const QSizeF limit = gameSize() - QSizeF(source->width(), source->height());
    if (source->x() > limit.width())
        source->setX(limit.width());
    if (source->y() > limit.height())
        source->setY(limit.height());
    service<rt::Stage>().setFocus(source.as<rt::InteractiveObject>());
}

void LayerManager::closeMenusOutside(rt::MouseEvent& press) {
    // This reads the array directly, since getLayerByType would dispose of every menu. It works on
    // its own copy of the list, which disposing cannot change under the loop. A press inside one
    // menu still closes the others.
    auto missed = layers_[GAME_MENU_LAYER]->children();
    std::erase_if(missed, [&](const Display& menu) {
        return menu->hitTestPoint(press.stageX(), press.stageY(), true);
    });
    for (const auto& menu : missed) {
        if (const auto disposeable = menu.as<Disposeable>())
            disposeable->dispose();
    }
}

void LayerManager::fadeIn(const Display& source) {
    source->setAlpha(0);
    // Runs when the fade completes and takes off the DISPOSE listener, which is needed only while
    // the tween runs.
    const auto stopAll = [this, source] {
        source->removeEventListener(Component::DISPOSE, {this, &LayerManager::onFadingSourceDisposed});
        service<rt::TweenEngine>().stopTweensOf(source);
    };
    service<rt::TweenEngine>().start(
        source, {.duration = fadeInTime, .to = {{"alpha", 1}}, .onComplete = {this, stopAll}});
    // A window that is closed while it fades in would otherwise be kept alive by its tween.
    source->addEventListener(Component::DISPOSE, {this, &LayerManager::onFadingSourceDisposed});
}

void LayerManager::onFadingSourceDisposed(rt::Event& event) {
    service<rt::TweenEngine>().stopTweensOf(event.target());
}

} // namespace framework
