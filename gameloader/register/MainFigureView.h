#pragma once

#include "gameloader/UserInfo.h"
#include "gameloader/register/CharacterRequest.h"
#include "gameloader/register/ChooseView.h"
#include "gameloader/register/InputNameView.h"
#include "gameloader/register/RoleInfoView.h"

namespace gameloader {

/// The creation screen and its controller: takes a role and a name, and has the game server create the
/// character.
class MainFigureView final : public rt::Sprite, public framework::Disposeable {
public:
    /// Of a name, in bytes.
    static constexpr int MAX_LENGTH = InputNameView::maxLength;
    static constexpr int MIN_LENGTH = 4;

    /// `callback` is called when the character exists and the game can start.
    MainFigureView(rt::Ref<UserInfo> userInfo, rt::Callback<void()> callback)
        : userInfo_(std::move(userInfo)), callback_(std::move(callback)) {}

    void dispose() override;

private:
    void construct() override;
    void sever() override;
    void dropReferences();

    void roleClickHandler(rt::Event& click);
    void roleConfirmHandler();
    void backHandler();
    void focusNameField();

    void enterGameHandler(rt::Event& event);
    void loadCheckNickname();
    /// The alert for the first rule that the name breaks.
    std::optional<QString> objectionTo(const QString& name) const;
    void registerCompleteHandler(const CreationAnswer& answer);
    void onNoviceProcessSaveComplete();

    rt::Ref<UserInfo> userInfo_;
    rt::Callback<void()> callback_;
    rt::Ref<ChooseView> chooseView_;
    rt::Ref<RoleInfoView> roleInfoView_;
    rt::Ref<InputNameView> inputNameView_;
    rt::Ref<RoleItem> currentRole_;
};

} // namespace gameloader
