#pragma once

#include "framework/ui/controls/IconButton.h"
#include "gameloader/register/RoleItem.h"

namespace gameloader {

/// The panel on which a new player picks one of the six roles.
class ChooseView final : public framework::Component {
public:
    using Handler = rt::Callback<void(rt::Event&)>;

    /// The first handler's events have the role item as their current target.
    ChooseView(Handler roleClickHandler, Handler roleConfirmHandler)
        : roleClickHandler_(std::move(roleClickHandler)), roleConfirmHandler_(std::move(roleConfirmHandler)) {
    }

    /// Clicks one of the default roles, at random.
    void initDefault();
    void dispose() override;

private:
    void init() override;
    void onRoleClick(rt::Event& click) { roleClickHandler_(click); }
    void onConfirmClick(rt::Event& click) { roleConfirmHandler_(click); }

    Handler roleClickHandler_;
    Handler roleConfirmHandler_;
    std::vector<rt::Ref<RoleItem>> roleList_;
    rt::Ref<framework::IconButton> confirmButton_;
};

} // namespace gameloader
