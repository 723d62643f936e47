/*
 * Shows a tip on the top stage layer while the pointer is over a registered target. A roll-over
 * leads to showTip, which gets the view for the target's style from viewFor and lets present fill
 * it and either place it once beside the target or have it follow the mouse. Views are kept by
 * style, so targets of the same style share one. Hiding detaches the view and ends in stopShowing,
 * which forgets the current target and stops the following. setup must run first, as showTip and
 * hideTip do nothing without a container.
 */
#include "framework/ui/ShowTipManager.h"

#include "framework/CodeUnit.h"
#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/data/LoaderPriority.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/core/ITransformableTipedDisplay.h"
#include "framework/ui/tip/ITransformableTip.h"
#include "framework/ui/tip/TipPlacement.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace framework {

namespace {

// Equals the number of addresses that startLoader requests; the two must change together.
constexpr int tipResourceCount = 2;

const auto registration = rt::defineClass<ShowTipManager>(codeUnit, "com.fennick.ui.ShowTipManager")
                              .singleton("Instance")
                              .staticProperty("StartPoint", [] { return ShowTipManager::StartPoint; })
                              .staticField("TEST_CMD_SWITCH_HIDE", &ShowTipManager::TEST_CMD_SWITCH_HIDE)
                              .method("setup", &ShowTipManager::setup)
                              .method("addTip", &ShowTipManager::addTip)
                              .method("removeTip", &ShowTipManager::removeTip)
                              .method("showTip", &ShowTipManager::showTip)
                              .method("hideTip", &ShowTipManager::hideTip)
                              .method("removeCurrentTip", &ShowTipManager::removeCurrentTip)
                              .method("removeAllTip", &ShowTipManager::removeAllTip)
                              .method("getTipPosByDirction", &ShowTipManager::getTipPosByDirction)
                              .method("setSimpleTip", &ShowTipManager::setSimpleTip);

QSizeF sizeOf(ITip& tip) {
    const auto view = tip.asDisplayObject();
    return {view->width(), view->height()};
}

int usable(int offset) {
    // An offset at or above hopeless is a mark, not a distance, so the tip is not shifted along
    // that axis.
    return offset < DirectionPos::hopeless ? offset : 0;
}

} // namespace

void ShowTipManager::setup() {
    // The layers must exist by now: before LayerManager::setup the lookup gives null, and no tip
    // would show.
    container_ = singleton<LayerManager>().getLayerByType(LayerManager::STAGE_TOP_LAYER);
}

void ShowTipManager::addTip(const rt::Ref<ITipedDisplay>& target) {
    if (!target)
        return;
    target->asDisplayObject()->addEventListener(rt::MouseEvent::ROLL_OVER,
                                                {this, &ShowTipManager::onRollOver});
    target->asDisplayObject()->addEventListener(rt::MouseEvent::ROLL_OUT, {this, &ShowTipManager::onRollOut});
    // A target added again while it is the current one has its tip shown afresh, with the data it
    // holds now.
    if (currentTarget_ == target.get())
        showTip(target);
}

void ShowTipManager::removeTip(const rt::Ref<ITipedDisplay>& target) {
    if (!target)
        return;
    target->asDisplayObject()->removeEventListener(rt::MouseEvent::ROLL_OVER,
                                                   {this, &ShowTipManager::onRollOver});
    target->asDisplayObject()->removeEventListener(rt::MouseEvent::ROLL_OUT,
                                                   {this, &ShowTipManager::onRollOut});
    // With its listeners gone, no roll-out would reach this manager to hide the tip, so it is
    // hidden here.
    if (currentTarget_ == target.get())
        hideTip(target);
}

void ShowTipManager::onRollOver(rt::Event& event) {
    showTip(event.currentTarget());
}

void ShowTipManager::onRollOut(rt::Event& event) {
    // Only in debug mode with the switch on does a tip stay up after the pointer leaves.
    if (!singleton<DisplayLoaderStatics>().isDebug || !TEST_CMD_SWITCH_HIDE)
        hideTip(event.currentTargetAs<ITipedDisplay>());
}

void ShowTipManager::showTip(const rt::Value& target) {
    // The target is either an ITipedDisplay or some other object that has tipData and tipStyle as
    // named properties; tiped is null for the second kind. Data that converts to false means no
    // tip.
    const auto tiped = target.as<ITipedDisplay>();
    if (target.isNull() || !container_ || !(tiped ? tiped->tipData() : target.get("tipData")).toBool())
        return;
    const auto tip = viewFor(tiped ? tiped->tipStyle() : target.get("tipStyle").toString());
    if (!tip)
        return;
    // Data, size and position are read through the interface, so a target without it only gets the
    // view added to the container.
    if (tiped)
        present(tip, tiped);
    container_->addChild(tip->asDisplayObject());
}

rt::Ref<ITip> ShowTipManager::viewFor(const QString& style) {
    if (const auto known = views_.value(style))
        return known;
    try {
        const auto made = rt::fromValue<rt::Ref<ITip>>(singleton<ComponentFactory>().creat(style));
        // Only a view that was really made is kept, so a style that gave null is tried again next
        // time.
        if (made)
            views_.insert(style, made);
        return made;
    } catch (const rt::Error&) {
        // The style or its class may come with the tip resources; a later roll-over tries again.
        startLoader();
        return nullptr;
    }
}

void ShowTipManager::present(const rt::Ref<ITip>& tip, const rt::Ref<ITipedDisplay>& target) {
    currentTarget_ = target;
    const auto sizedTarget = target.as<ITransformableTipedDisplay>();
    // Both sides must support a size of their own; otherwise the view keeps the one it has.
    if (const auto sizedTip = tip.as<ITransformableTip>(); sizedTip && sizedTarget) {
        sizedTip->setTipWidth(sizedTarget->tipWidth());
        sizedTip->setTipHeight(sizedTarget->tipHeight());
    }
    tip->asDisplayObject()->setVisible(true);
    // The data goes in before place or followMouse measures the view, so that they see its size
    // with this content.
    tip->setTipData(target->tipData());

    if (!target->isFollowMouse())
        return place(*tip, *target);
    // Set before the direct call below, which returns at once without a following tip. That call
    // positions the tip now instead of at the first mouse move.
    followingTip_ = tip;
    service<rt::Stage>().addEventListener(rt::MouseEvent::MOUSE_MOVE, {this, &ShowTipManager::followMouse});
    followMouse();
}

void ShowTipManager::place(ITip& tip, ITipedDisplay& target) {
    // The start point is converted to the container's coordinates, because the tip is positioned
    // as a child of the container.
    const QPointF origin =
        DisplayUtils::getPointFromObject(target.startPoint(), *target.asDisplayObject(), *container_);
    const auto choice = getTipPriorityDirction(sizeOf(tip), target, origin);
    // The corner is the origin plus the displacement for the chosen direction, and the usable
    // offsets then shift it. An origin of (300, 200), a displacement of (10, -40) and offsets of
    // -5 and 0 put the tip at (305, 160).
    const QPointF corner = origin + tipPosition(sizeOf(tip), target, choice->direction);
    tip.setDirection(choice->direction);
    tip.asDisplayObject()->setPosition(corner + QPointF(usable(choice->offsetX), usable(choice->offsetY)));
}

void ShowTipManager::followMouse() {
    if (!followingTip_ || !currentTarget_)
        return;
    const auto& logical = singleton<StageReferance>();
    const QSizeF size = sizeOf(*followingTip_);
    // The tip stands off the pointer by the target's gaps and is held back at the right and bottom
    // edges. On a stage 1000 wide, a tip 200 wide with the pointer at 900 and a gap of 10 wants x
    // = 910 and gets 800.
    const QPointF wanted = service<rt::Stage>().pointerPosition() +
                           QPointF(currentTarget_->tipGapH(), currentTarget_->tipGapV());
    followingTip_->asDisplayObject()->setPosition(
        std::min(wanted.x(), logical.stageWidth() - size.width()),
        std::min(wanted.y(), logical.stageHeight() - size.height()));
}

QPointF ShowTipManager::getTipPosByDirction(const rt::Ref<ITip>& tip, const rt::Ref<ITipedDisplay>& target,
                                            int direction) const {
    // Gives the displacement from the target's start point for one direction, without moving the
    // tip or looking for a better direction.
    return tipPosition(sizeOf(*tip), *target, direction);
}

void ShowTipManager::hideTip(const rt::Ref<ITipedDisplay>& target) {
    // When no view was ever made for the style there is nothing to hide, and the current target
    // stays as it was.
    const auto tip = target && container_ ? views_.value(target->tipStyle()) : nullptr;
    if (!tip)
        return;
    const auto view = tip->asDisplayObject();
    view->setVisible(false);
    // The view is detached only from this container, so one that has been put under another parent
    // stays there.
    if (view->parent() == container_)
        view->removeFromParent();
    stopShowing();
}

void ShowTipManager::removeAllTip() {
    // The views are detached but stay in the map, so the next showTip of a style uses its view
    // again.
    for (const auto& tip : views_.values())
        tip->asDisplayObject()->removeFromParent();
    stopShowing();
}

void ShowTipManager::stopShowing() {
    service<rt::Stage>().removeEventListener(rt::MouseEvent::MOUSE_MOVE,
                                             {this, &ShowTipManager::followMouse});
    // followMouse tests both references, so a call that comes after this returns without moving
    // anything.
    currentTarget_ = nullptr;
    followingTip_ = nullptr;
}

void ShowTipManager::startLoader() {
    // Completed loads are counted, not requests, so once two have finished a failed style no
    // longer starts a load.
    if (completedLoads_ >= tipResourceCount)
        return;
    const auto& settings = singleton<ComponentSetting>();
    for (const QString& url : {settings.getProjectSourcePath("16.png"), settings.getUISourcePath("tips")}) {
        singleton<LoaderManagerII>().load(url, LoaderInfo::MODULE_LOADER, LoaderPriority::Priority_8,
                                          {this, [this] { ++completedLoads_; }});
    }
}

} // namespace framework
