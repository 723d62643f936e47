/*
 * Builds the role panel and passes its clicks to two handlers of its owner. The panel remembers no
 * choice itself; the owner learns it from the event's current target. `initDefault` sends an
 * artificial click down the same path, so a default role is handled exactly like one that the
 * player picked.
 */
#include "gameloader/register/ChooseView.h"

#include "gameloader/CodeUnit.h"
#include "gameloader/register/PartStacker.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Random.h"
#include "runtime/input/MouseEvent.h"

namespace gameloader {

namespace {

constexpr int roleCount = 6;
constexpr int jobCount = 3;
/// In the role list, which counts from 0.
constexpr std::array defaultPositions{1, 3, 5};

const auto registration = rt::defineClass<ChooseView, framework::Component>(codeUnit, "register.ChooseView")
                              .constructor<ChooseView::Handler, ChooseView::Handler>()
                              .method("initDefault", &ChooseView::initDefault);

} // namespace

void ChooseView::init() {
    Component::init();
    const PartStacker parts(*this);
    parts.bitmap("asset.mainloadingii.register.ChooseBack");
    // Items carry the indices 1 to 6, while their places in `roleList_` run from 0: role 4 is at
    // position 3.
    for (int index = 1; index <= roleCount; ++index)
        roleList_.push_back(
            parts.custom<RoleItem>(rt::format("mainloadingii.register.RoleItem{}", index), {index}));
    for (int job = 1; job <= jobCount; ++job)
        parts.bitmap(rt::format("asset.mainloadingii.register.JobIcon_{}", job));
    parts.custom<rt::DisplayObject>("asset.mainloadingii.register.SelectRoleAlertBack");
    parts.bitmap("asset.mainloadingii.register.SelectRoleAlert");
    confirmButton_ = parts.component<framework::IconButton>("mainloadingii.register.ChooseView.ConfirmBtn");

    for (const auto& role : roleList_)
        role->addEventListener(rt::MouseEvent::CLICK, {this, &ChooseView::onRoleClick});
    confirmButton_->addEventListener(rt::MouseEvent::CLICK, {this, &ChooseView::onConfirmClick});
}

void ChooseView::initDefault() {
    // The random number has to be at least 0 and below 1 for `at` to stay in range. With 0.5 the
    // choice is 1, the position 3 and the role 4; roles 2, 4 and 6 are the ones that can come up.
    const int choice = rt::toInt(service<rt::Random>().next() * defaultPositions.size());
    roleList_.at(defaultPositions.at(choice))->dispatch<rt::MouseEvent>(rt::MouseEvent::CLICK);
}

void ChooseView::dispose() {
    // The steps below may drop the last outside reference to this view, so it holds itself until
    // the end.
    const rt::Ref keepAlive = this;
    // The list and the button are emptied as they are read, so a second call finds no listener to
    // remove.
    for (const auto& role : std::exchange(roleList_, {}))
        role->removeEventListener(rt::MouseEvent::CLICK, {this, &ChooseView::onRoleClick});
    if (const auto button = std::exchange(confirmButton_, nullptr))
        button->removeEventListener(rt::MouseEvent::CLICK, {this, &ChooseView::onConfirmClick});
    roleClickHandler_ = roleConfirmHandler_ = {};
    // This disposes of every child.
    Component::dispose();
}

} // namespace gameloader
