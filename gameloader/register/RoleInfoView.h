#pragma once

#include "framework/ui/core/Component.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace gameloader {

/// The portrait panel: a clip carries the last role's portrait out and the new one in.
class RoleInfoView final : public framework::Component {
public:
    /// Does nothing for the role that is on show.
    void show(int index);
    void dispose() override;

private:
    void init() override;
    rt::Ref<rt::Bitmap> placePortrait(int index, const QString& holder);
    void releasePortraits();

    rt::Ref<rt::MovieClip> changeClip_;
    rt::Ref<rt::Bitmap> leavingPortrait_;
    rt::Ref<rt::Bitmap> arrivingPortrait_;
    int lastIndex_ = 0;
};

} // namespace gameloader
