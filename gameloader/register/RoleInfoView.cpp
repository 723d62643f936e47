#include "gameloader/register/RoleInfoView.h"

#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/register/PartStacker.h"
#include "runtime/core/DefineClass.h"

namespace gameloader {

using framework::ObjectUtils;

namespace {

const auto registration =
    rt::defineClass<RoleInfoView, framework::Component>(codeUnit, "register.RoleInfoView")
        .constructor()
        .method("show", &RoleInfoView::show);

} // namespace

void RoleInfoView::init() {
    Component::init();
    changeClip_ = PartStacker(*this).custom<rt::MovieClip>("mainloadingii.register.RoleInfoChangeMC");
}

void RoleInfoView::show(int index) {
    if (index == lastIndex_)
        return;
    releasePortraits();
    changeClip_->gotoAndStop(1);
    leavingPortrait_ = placePortrait(lastIndex_, "contain_1");
    arrivingPortrait_ = placePortrait(index, "contain_2");
    changeClip_->gotoAndPlay(1);
    lastIndex_ = index;
}

rt::Ref<rt::Bitmap> RoleInfoView::placePortrait(int index, const QString& holder) {
    const auto portrait = singleton<framework::ComponentFactory>().creatBitmap(
        rt::format("asset.mainloadingii.register.RoleIcon_{}", index));
    if (portrait)
        changeClip_->child(holder)->addChild(portrait);
    return portrait;
}

void RoleInfoView::releasePortraits() {
    ObjectUtils::release(leavingPortrait_);
    ObjectUtils::release(arrivingPortrait_);
}

void RoleInfoView::dispose() {
    releasePortraits();
    ObjectUtils::release(changeClip_);
    Component::dispose();
}

} // namespace gameloader
