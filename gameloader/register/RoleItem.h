#pragma once

#include "framework/ui/core/Component.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace gameloader {

/// One role on the choice panel: a mask that dims its picture, and the frame and effect of a selection.
class RoleItem final : public framework::Component {
public:
    explicit RoleItem(int index) : index(index) {}

    /// From 1, left to right.
    int index;

    /// These switch the selected look on and off.
    void show();
    void hide();
    void dispose() override;

private:
    void init() override;
    void addHitShape();
    void fade(double maskAlpha, double selectAlpha, rt::Callback<void()> onComplete = {});
    void cancelFades();
    void playSelection();
    void stopSelection();
    void onMouseOver();
    void onMouseOut();

    rt::Ref<rt::Bitmap> maskPicture_;
    rt::Ref<rt::MovieClip> selectClip_;
    rt::Ref<rt::MovieClip> effectContent_;
};

} // namespace gameloader
