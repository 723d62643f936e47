/*
 * Stacks windows on a layer and keeps a blocking background directly beneath the newest window
 * that asked for one. addTolayer records the request in one of two lists, black or alpha, then
 * adds the child and calls arrangeBackgrounds. onChildRemoved undoes that entry and arranges
 * again, so the background moves down to the next window that asked, or goes. The layer also
 * centres flagged children when the stage is resized and can raise a child that is pressed.
 */
#include "framework/ui/core/SpriteLayer.h"

#include "framework/CodeUnit.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/LayerManager.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace framework {

namespace {

/// How far a background reaches beyond the stage, so that it still covers it after a resize.
constexpr QMarginsF backgroundReach{1000, 500, 1000, 500};

// autoClickTotop is registered without a getter, so through this registration it can only be
// written.
const auto registration =
    rt::defineClass<SpriteLayer, rt::Sprite>(codeUnit, "com.fennick.ui.core.SpriteLayer")
        .constructor<bool>()
        .property("autoClickTotop", nullptr, &SpriteLayer::setAutoClickTotop)
        .method("addTolayer", &SpriteLayer::addTolayer);

} // namespace

void SpriteLayer::construct() {
    Sprite::construct();
    service<rt::Stage>().addEventListener(rt::Event::RESIZE, {this, &SpriteLayer::onResize});
    onResize();
}

void SpriteLayer::addTolayer(const rt::Ref<rt::DisplayObject>& child, int blockGound, int containerType) {
    // An unknown container type ends the call before any request or listener is recorded.
    if (!containerFor(containerType))
        return;
    if (blockGound == LayerManager::BLCAK_BLOCKGOUND || blockGound == LayerManager::ALPHA_BLOCKGOUND) {
        auto& asked = (blockGound == LayerManager::BLCAK_BLOCKGOUND ? blackGound_ : alphaGound_).children;
        // Erasing before appending keeps a child in the list once and makes it the newest: with A
        // and B listed, adding A again gives B, A.
        std::erase(asked, child.get());
        asked.emplace_back(child);
    }
    child->addEventListener(rt::Event::REMOVED_FROM_STAGE, {this, &SpriteLayer::onChildRemoved});
    if (autoClickTotop_)
        child->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &SpriteLayer::onChildPressed});
    addToContainer(child, containerType);
    // This has to follow the adding, because arrangeBackgrounds drops listed children that have no
    // parent.
    arrangeBackgrounds();
}

void SpriteLayer::addToContainer(const rt::Ref<rt::DisplayObject>& child, int container) {
    if (const auto holder = containerFor(container))
        holder->addChild(child);
}

void SpriteLayer::onResize() {
    const auto& stage = singleton<StageReferance>();
    for (const auto& child : children()) {
        // Only direct children of the layer are looked at, and one without an entry in the setting
        // map stays where it is.
        if (const bool* isAutoCenter = singleton<LayerManager>().settingMap().find(*child);
            isAutoCenter && *isAutoCenter) {
            // On a stage 1000 wide, a child 400 wide goes to x = 300. A child larger than the
            // stage gets a negative position and stays centred.
            child->setPosition((stage.stageWidth() - ObjectUtils::getObjectWidth(*child)) / 2,
                               (stage.stageHeight() - ObjectUtils::getObjectHeight(*child)) / 2);
        }
    }
}

void SpriteLayer::arrangeBackgrounds() {
    // Both backgrounds come off before either is placed, so an old position cannot shift the index
    // that is read below.
    for (Blocker* blocker : {&blackGound_, &alphaGound_}) {
        if (blocker->background)
            blocker->background->removeFromParent();
        // On a layer that is off the stage, children leave without a word.
        std::erase_if(blocker->children, [](const auto& child) { return !child || !child->parent(); });
    }
    for (Blocker* blocker : {&blackGound_, &alphaGound_}) {
        const auto child = blocker->newest();
        if (!child) {
            // Nobody asks for this background any more, so it is let go; makeBackground builds
            // another when it is needed.
            blocker->background = nullptr;
            continue;
        }
        if (!blocker->background)
            blocker->background = makeBackground(*blocker);
        // Inserting at the child's own index pushes the child up by one: a child at 3 moves to 4
        // and the background takes 3. It shares the child's parent, so it covers the siblings
        // below and none above.
        child->parent()->addChildAt(blocker->background, child->parent()->getChildIndex(child));
    }
}

rt::Ref<rt::Sprite> SpriteLayer::makeBackground(Blocker& blocker) {
    const auto background = make<rt::Sprite>();
    const QRectF stageArea(QPointF(), service<rt::Stage>().stageSize());
    // A stage of 1200 by 800 gives a rectangle that starts at (-1000, -500) and measures 3200 by
    // 1800.
    background->graphics().beginFill(0x000000, blocker.alpha).drawRect(stageArea + backgroundReach).endFill();

    const bool isBlack = &blocker == &blackGound_;
    // The newest child is looked up at each press and not when the background is made, because one
    // background is reused as windows come and go. The blocker is captured by reference and is a
    // member of this layer.
    const auto focusNewest = [this, &blocker, isBlack](rt::Event& event) {
        service<rt::Stage>().setFocus(blocker.newest().as<rt::InteractiveObject>());
        // The black background keeps the press from further listeners, while the alpha one lets it
        // go on.
        if (isBlack)
            event.stopImmediatePropagation();
    };
    const auto clearFilters = [&blocker] {
        if (const auto child = blocker.newest())
            child->setFilters({});
    };
    background->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, focusNewest});
    // Only the alpha background does this: releasing the mouse on it clears the filters of the
    // newest child.
    if (!isBlack)
        background->addEventListener(rt::MouseEvent::MOUSE_UP, {this, clearFilters});
    return background;
}

// Undoes what addTolayer set up. The lists are erased here by identity, as the clean-up in
// arrangeBackgrounds goes by the parent alone.
void SpriteLayer::onChildRemoved(rt::Event& event) {
    const auto child = event.currentTargetAs<rt::DisplayObject>();
    child->removeEventListener(rt::Event::REMOVED_FROM_STAGE, {this, &SpriteLayer::onChildRemoved});
    child->removeEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &SpriteLayer::onChildPressed});
    std::erase(blackGound_.children, child.get());
    std::erase(alphaGound_.children, child.get());
    // The centring flag goes with the child, so a window that is added again needs it set anew.
    singleton<LayerManager>().settingMap().remove(*child);
    arrangeBackgrounds();
}

// Adding a child again to the container that holds it raises it above its siblings.
void SpriteLayer::onChildPressed(rt::Event& event) {
    // A listener further down may have closed the window, which must not come back.
    if (const auto child = event.currentTargetAs<rt::DisplayObject>(); contains(child))
        addToContainer(child);
}

} // namespace framework
