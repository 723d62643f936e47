#pragma once

#include "framework/ui/core/ITipedDisplay.h"
#include "framework/ui/tip/ITip.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <QHash>

namespace framework {

/// Shows a target's tip while the pointer is over it: `singleton<ShowTipManager>()`. There is one view for
/// each tip style, shared by all targets of that style. Nothing is shown or hidden before `setup`.
class ShowTipManager final : public rt::Object {
public:
    static constexpr QPointF StartPoint{0, 0};

    /// In debug mode, keeps a tip on screen after the pointer has left its target.
    bool TEST_CMD_SWITCH_HIDE = false;

    /// For the game client to call once the layers exist.
    void setup();

    /// Registering the target whose tip is on screen shows that tip anew.
    void addTip(const rt::Ref<ITipedDisplay>& target);
    void removeTip(const rt::Ref<ITipedDisplay>& target);

    /// Takes any object with `tipData` and `tipStyle`; only an ITipedDisplay gets its tip filled and placed.
    void showTip(const rt::Value& target);
    void hideTip(const rt::Ref<ITipedDisplay>& target);
    void removeCurrentTip() { hideTip(currentTarget_.lock()); }
    void removeAllTip();

    /// Measured from the target's start point.
    QPointF getTipPosByDirction(const rt::Ref<ITip>& tip, const rt::Ref<ITipedDisplay>& target,
                                int direction) const;
    /// Would give the target the default tip settings, but the framework has none, so it changes nothing.
    void setSimpleTip(const rt::Ref<ITipedDisplay>& /*target*/, const QString& /*tipMsg*/ = {}) {}

private:
    rt::Ref<ITip> viewFor(const QString& style);
    void present(const rt::Ref<ITip>& tip, const rt::Ref<ITipedDisplay>& target);
    void place(ITip& tip, ITipedDisplay& target);
    void followMouse();
    void stopShowing();
    void startLoader();
    void onRollOver(rt::Event& event);
    void onRollOut(rt::Event& event);

    rt::Ref<rt::DisplayObjectContainer> container_;
    QHash<QString, rt::Ref<ITip>> views_;
    rt::Weak<ITipedDisplay> currentTarget_;
    rt::Ref<ITip> followingTip_;
    int completedLoads_ = 0;
};

} // namespace framework
