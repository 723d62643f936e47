#pragma once

#include "runtime/display/DisplayObjectContainer.h"

#include <array>

namespace rt {

/// A button that shows one of three pictures as the mouse comes over it and presses it.
class SimpleButton : public InteractiveObject {
public:
    explicit SimpleButton(Ref<DisplayObject> upState = {}, Ref<DisplayObject> overState = {},
                          Ref<DisplayObject> downState = {}, Ref<DisplayObject> hitTestState = {});
    ~SimpleButton() override;

    /// A missing over or down picture is replaced by the up picture.
    const Ref<DisplayObject>& upState() const { return pictures_[Up]; }
    void setUpState(const Ref<DisplayObject>& picture) { setPicture(Up, picture); }
    const Ref<DisplayObject>& overState() const { return pictures_[Over]; }
    void setOverState(const Ref<DisplayObject>& picture) { setPicture(Over, picture); }
    const Ref<DisplayObject>& downState() const { return pictures_[Down]; }
    void setDownState(const Ref<DisplayObject>& picture) { setPicture(Down, picture); }
    /// The shape that takes the mouse; without one, the picture that is shown.
    const Ref<DisplayObject>& hitTestState() const { return hitTestState_; }
    void setHitTestState(const Ref<DisplayObject>& shape) { hitTestState_ = shape; }

    /// A disabled button stays up.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }

    std::span<const Ref<DisplayObject>> childSpan() const override;
    Ref<DisplayObject> mouseShape() const override { return hitTestState_; }
    bool showsHandCursor() const override { return enabled_ && useHandCursor_; }

protected:
    void construct() override;
    void sever() override;

private:
    enum State { Up, Over, Down, StateCount };

    void setPicture(State state, const Ref<DisplayObject>& picture);
    void enter(State state);
    void show(const Ref<DisplayObject>& picture);

    std::array<Ref<DisplayObject>, StateCount> pictures_;
    Ref<DisplayObject> hitTestState_;
    Ref<DisplayObject> shown_;
    State state_ = Up;
    bool enabled_ = true;
    bool useHandCursor_ = true;
};

} // namespace rt
