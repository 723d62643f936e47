#pragma once

#include "framework/ui/controls/IconButton.h"
#include "framework/ui/text/FilterFrameText.h"

namespace gameloader {

/// The panel on which a new player types the character's name.
class InputNameView final : public framework::Component {
public:
    using Handler = rt::Callback<void(rt::Event&)>;

    /// The most bytes that the field accepts.
    static constexpr int maxLength = 12;

    /// The first handler gets the enter button's clicks and all key releases in the name field.
    InputNameView(Handler enterGameHandler, Handler backHandler)
        : enterGameHandler_(std::move(enterGameHandler)), backHandler_(std::move(backHandler)) {}

    void setAlertTxt(const QString& text) { alertTxt_->setText(text); }
    /// As typed.
    QString nickName() const { return inputTxt_->text(); }
    const rt::Ref<framework::FilterFrameText>& inputTxt() const { return inputTxt_; }
    const rt::Ref<framework::IconButton>& enterGame() const { return enterGame_; }

    /// Both buttons together.
    void setBtnEnable(bool value);
    /// Everything but the back clip.
    void setOtherVisible(bool value);
    void dispose() override;

private:
    void init() override;
    void addEvents();
    void removeEvents();
    void onEnter(rt::Event& event) { enterGameHandler_(event); }
    void onBack(rt::Event& click) { backHandler_(click); }
    void guardLength();

    Handler enterGameHandler_;
    Handler backHandler_;
    rt::Ref<rt::DisplayObject> backClip_;
    rt::Ref<framework::FilterFrameText> inputTxt_;
    rt::Ref<framework::FilterFrameText> alertTxt_;
    rt::Ref<framework::IconButton> enterGame_;
    rt::Ref<framework::IconButton> backButton_;
    QString lastAccepted_;
};

} // namespace gameloader
