/*
 * Leads a new player from picking a role to a created character. Two panels take turns: the role
 * panel, and the name panel, which starts hidden. An entered name is checked here before the
 * server is asked; once the character exists, it is announced and the progress saved, and then
 * `callback_` hands control back to the owner. Answers may arrive after disposal, so the handlers
 * for them test `inputNameView_` first.
 */
#include "gameloader/register/MainFigureView.h"

#include "framework/toplevel/StageReferance.h"
#include "framework/utils/ObjectUtils.h"
#include "framework/utils/StringUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/manager/FilterWordManager.h"
#include "gameloader/manager/LanguageMgr.h"
#include "gameloader/newbie/NewbieSPHelper.h"
#include "gameloader/register/CreationNotices.h"
#include "gameloader/register/PanelMotion.h"
#include "gameloader/register/PartStacker.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/tween/TweenEngine.h"

namespace gameloader {

using framework::StringUtils;

namespace {

constexpr QPointF choicePlace{342, 89};
constexpr QPointF namePlace{371, 173};

constexpr char nameMissing[] = "noviceII.node.AddUserNameFrame.describt02";
constexpr char nameTooShort[] = "noviceII.node.AddUserNameFrame.describt03";
constexpr char nameTooLong[] = "noviceII.node.AddUserNameFrame.describt04";
constexpr char nameForbidden[] = "noviceII.node.AddUserNameFrame.describt05";
constexpr char lengthHint[] = "noviceII.node.AddUserNameFrame.describt09";

const auto registration = rt::defineClass<MainFigureView, rt::Sprite>(codeUnit, "register.MainFigureView")
                              .constructor<rt::Ref<UserInfo>, rt::Callback<void()>>()
                              .constant("MAX_LENGTH", MainFigureView::MAX_LENGTH)
                              .constant("MIN_LENGTH", MainFigureView::MIN_LENGTH)
                              .method("dispose", &MainFigureView::dispose);

// Trimming reaches only the ends, so a carriage return inside the name is taken out first: "An\rna
// " becomes "Anna".
QString nameAsTested(QString typed) {
    if (const qsizetype carriageReturn = typed.indexOf(u'\r'); carriageReturn >= 0)
        typed.remove(carriageReturn, 1);
    return StringUtils::trim(typed);
}

} // namespace

void MainFigureView::construct() {
    // The panels are created by class name from a list of runtime values, so each handler is
    // wrapped as one. The callback type has to be the `Handler` type that the panels registered
    // for their constructors.
    const auto handler = [this](auto method) {
        return rt::toValue(rt::Callback<void(rt::Event&)>(this, method));
    };
    const PartStacker parts(*this);
    parts.bitmap("asset.mainloadingii.register.MainFigureBack");
    parts.custom<rt::MovieClip>("asset.mainloadingii.register.MainFigureBackStar")->gotoAndPlay(1);
    chooseView_ = parts.custom<ChooseView>(
        "mainloadingii.register.ChooseView",
        {handler(&MainFigureView::roleClickHandler), handler(&MainFigureView::roleConfirmHandler)});
    roleInfoView_ = parts.custom<RoleInfoView>("mainloadingii.register.RoleInfoView");
    inputNameView_ = parts.custom<InputNameView>(
        "mainloadingii.register.InputNameView",
        {handler(&MainFigureView::enterGameHandler), handler(&MainFigureView::backHandler)});
    inputNameView_->setVisible(false);
    // Comes last because the click ends in `roleClickHandler`, which writes to `roleInfoView_`. It
    // also sets `currentRole_`, which the registration later reads without a test.
    chooseView_->initDefault();
}

void MainFigureView::roleClickHandler(rt::Event& click) {
    const auto clicked = click.currentTargetAs<RoleItem>();
    // Without this test, a second click on the chosen role would show the item and then hide it
    // again, since `previous` would be the same one.
    if (clicked == currentRole_)
        return;
    const auto previous = std::exchange(currentRole_, clicked);
    currentRole_->show();
    if (previous)
        previous->hide();
    roleInfoView_->show(currentRole_->index);
}

void MainFigureView::roleConfirmHandler() {
    doHide(chooseView_);
    doShow(inputNameView_, namePlace, {this, &MainFigureView::focusNameField});
}

void MainFigureView::backHandler() {
    doHide(inputNameView_);
    doShow(chooseView_, choicePlace);
}

void MainFigureView::focusNameField() {
    singleton<framework::StageReferance>().stage()->setFocus(inputNameView_->inputTxt());
}

void MainFigureView::enterGameHandler(rt::Event& event) {
    // Clicks and key releases both arrive here. A click leaves `key` null and goes straight on. A
    // key has to be Enter, and the button has to be enabled, because disabling the button does not
    // silence the text field; otherwise Enter could send a second request while the first is under
    // way.
    const auto* key = dynamic_cast<const rt::KeyboardEvent*>(&event);
    if (key && (key->keyCode() != rt::keys::ENTER || !inputNameView_->enterGame()->enable()))
        return;
    loadCheckNickname();
}

void MainFigureView::loadCheckNickname() {
    const QString nickName = nameAsTested(inputNameView_->nickName());
    if (const auto objection = objectionTo(nickName)) {
        inputNameView_->setAlertTxt(*objection);
        return;
    }
    // Stays disabled until the answer comes, and only a refusal enables it again.
    inputNameView_->enterGame()->setEnable(false);
    loadRegister(*userInfo_, nickName, currentRole_->index, {this, &MainFigureView::registerCompleteHandler});
}

std::optional<QString> MainFigureView::objectionTo(const QString& name) const {
    const auto text = [this](const char* key) { return singleton<LanguageMgr>().GetTranslation(key); };
    const int length = StringUtils::checkStringLength(name);
    // Tested before the lengths, so that an empty name gets its own text and is not called too
    // short.
    if (name.isEmpty())
        return text(nameMissing) + text(lengthHint);
    if (length < MIN_LENGTH)
        return text(nameTooShort) + text(lengthHint);
    if (length > MAX_LENGTH)
        return text(nameTooLong) + text(lengthHint);
    const auto& filter = singleton<FilterWordManager>();
    // The word filter serves as a test: a name passes only if it comes back unchanged.
    if (filter.containUnableChar(name) || filter.filterWrod(name) != name)
        return text(nameForbidden);
    return std::nullopt;
}

void MainFigureView::registerCompleteHandler(const CreationAnswer& answer) {
    // The view may have been disposed of while the request ran. `dropReferences` has then cleared
    // this pointer, and `userInfo_` along with it.
    if (!inputNameView_)
        return;
    if (!answer.created) {
        // The message is empty when no readable answer came, which clears the alert. The button
        // works again either way, so the player can retry.
        inputNameView_->setAlertTxt(answer.message);
        inputNameView_->enterGame()->setEnable(true);
        return;
    }
    singleton<CreationNotices>().announce(*userInfo_);
    // This locks the back button too: with the character created, there is no return to the role
    // choice.
    inputNameView_->setBtnEnable(false);
    // A player who skips the newbie part is saved at 19000, others at 0, which `checkIsEnterSP`
    // accepts because it is below 15000.
    NewbieSPHelper::saveNoviceProcess(*userInfo_,
                                      userInfo_->isSkipNewbie ? NewbieSPHelper::NEWBIE_GOTOCASTLE : 0,
                                      {this, &MainFigureView::onNoviceProcessSaveComplete});
}

/// Follows a failed save too: the character exists by now, so the only way is forward.
void MainFigureView::onNoviceProcessSaveComplete() {
    if (!inputNameView_)
        return;
    inputNameView_->setOtherVisible(false);
    // Called last, since the owner may dispose of this view in it and the panels are gone after
    // that.
    callback_();
}

void MainFigureView::dispose() {
    const rt::Ref keepAlive = this;
    // The tweens are looked up by their panels, so they are stopped while the pointers are still
    // set and before the panels are disposed of.
    service<rt::TweenEngine>().stopTweensOf(chooseView_);
    service<rt::TweenEngine>().stopTweensOf(inputNameView_);
    framework::ObjectUtils::disposeAllChildren(this);
    dropReferences();
    removeFromParent();
}

// Clears the same fields as `dispose`, but leaves the tweens and the children to others.
void MainFigureView::sever() {
    dropReferences();
    Sprite::sever();
}

// Shared by `dispose` and `sever`. Clearing `inputNameView_` is what turns late server answers
// away, so it must stay among these.
void MainFigureView::dropReferences() {
    userInfo_ = nullptr;
    callback_ = {};
    chooseView_ = nullptr;
    roleInfoView_ = nullptr;
    inputNameView_ = nullptr;
    currentRole_ = nullptr;
}

} // namespace gameloader
