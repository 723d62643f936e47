/*
 * Builds the name panel, holds the typed name to its byte limit and passes clicks and key releases
 * to its owner's two handlers. Judging the name is left to the owner, which writes its objections
 * through `setAlertTxt` and locks the buttons. Those calls reach into parts that `init` creates,
 * so it must have run before them.
 */
#include "gameloader/register/InputNameView.h"

#include "framework/utils/ObjectUtils.h"
#include "framework/utils/StringUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/manager/LanguageMgr.h"
#include "gameloader/register/PartStacker.h"
#include "runtime/core/DefineClass.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"

namespace gameloader {

using framework::ObjectUtils;
using framework::StringUtils;

namespace {

const auto registration =
    rt::defineClass<InputNameView, framework::Component>(codeUnit, "register.InputNameView")
        .constructor<InputNameView::Handler, InputNameView::Handler>()
        .property("alertTxt", nullptr, &InputNameView::setAlertTxt)
        .property("nickName", &InputNameView::nickName)
        .property("inputTxt", &InputNameView::inputTxt)
        .property("enterGame", &InputNameView::enterGame)
        .method("setBtnEnable", &InputNameView::setBtnEnable)
        .method("setOtherVisible", &InputNameView::setOtherVisible);

} // namespace

void InputNameView::init() {
    Component::init();
    const PartStacker parts(*this);
    backClip_ = parts.custom<rt::DisplayObject>("asset.mainloadingii.register.InputNameBack");
    parts.bitmap("asset.mainloadingii.register.RoleNameBack");
    parts.component<rt::DisplayObject>("mainloadingii.register.InputBack");
    inputTxt_ = parts.component<framework::FilterFrameText>("mainloadingii.register.InputTxt");
    alertTxt_ = parts.component<framework::FilterFrameText>("mainloadingii.register.AlertTxt");
    enterGame_ = parts.component<framework::IconButton>("mainloadingii.register.EnterBtn");
    backButton_ = parts.component<framework::IconButton>("mainloadingii.register.BackBtn");

    // The prompt is looked up once, here, so it stays empty if the language manager has not been
    // set up by now.
    setAlertTxt(singleton<LanguageMgr>().GetTranslation("noviceII.node.AddUserNameFrame.describt01"));
    addEvents();
}

void InputNameView::addEvents() {
    enterGame_->addEventListener(rt::MouseEvent::CLICK, {this, &InputNameView::onEnter});
    // No key is filtered out here, so the handler has to check for Enter itself.
    inputTxt_->addEventListener(rt::KeyboardEvent::KEY_UP, {this, &InputNameView::onEnter});
    backButton_->addEventListener(rt::MouseEvent::CLICK, {this, &InputNameView::onBack});
    inputTxt_->addEventListener(rt::Event::CHANGE, {this, &InputNameView::guardLength});
}

// Must mirror `addEvents` pair by pair, with the same event type and method, or a listener stays
// behind.
void InputNameView::removeEvents() {
    enterGame_->removeEventListener(rt::MouseEvent::CLICK, {this, &InputNameView::onEnter});
    inputTxt_->removeEventListener(rt::KeyboardEvent::KEY_UP, {this, &InputNameView::onEnter});
    backButton_->removeEventListener(rt::MouseEvent::CLICK, {this, &InputNameView::onBack});
    inputTxt_->removeEventListener(rt::Event::CHANGE, {this, &InputNameView::guardLength});
}

// Takes back the last edit instead of cutting the text: after "abcdefghijkl" a thirteenth letter
// brings those twelve back. Spaces at the ends do not count towards the limit, and they vanish on
// a restore because the trimmed name is what is remembered. Too long a paste into a fresh field
// leaves it empty.
void InputNameView::guardLength() {
    const QString name = StringUtils::trim(nickName());
    if (StringUtils::checkStringLength(name) > maxLength)
        inputTxt_->setText(lastAccepted_);
    else
        lastAccepted_ = name;
}

void InputNameView::setBtnEnable(bool value) {
    enterGame_->setEnable(value);
    backButton_->setEnable(value);
}

void InputNameView::setOtherVisible(bool value) {
    // Walks the children and not the fields, so the parts that `init` adds without keeping a
    // reference are covered too.
    for (const auto& part : children()) {
        if (part != backClip_)
            part->setVisible(value);
    }
}

void InputNameView::dispose() {
    // `removeEvents` reaches into the parts, which the first call has already released. For the
    // same reason the listeners go before the parts below.
    if (isDie)
        return;
    const rt::Ref keepAlive = this;
    removeEvents();
    ObjectUtils::release(backClip_);
    ObjectUtils::release(inputTxt_);
    ObjectUtils::release(alertTxt_);
    ObjectUtils::release(enterGame_);
    ObjectUtils::release(backButton_);
    enterGameHandler_ = backHandler_ = {};
    Component::dispose();
}

} // namespace gameloader
